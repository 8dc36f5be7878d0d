/*
 * Builds the burst that a buy throws out and drives the sprites in it. BuyBurstPrefab makes one
 * node with a particle spray and two sprite children, then schedules that node's destruction. The
 * children move by the flight inherited from DamagePopup; Start adds a random pick between two
 * sprites and Update adds the fade.
 */
#include "progression/upgrade_popup.hpp"

#include <algorithm>

#include "core/theme.hpp"
#include "engine/particles.hpp"
#include "engine/random.hpp"

void UpgradePopup::Start() {
    DamagePopup::Start();
    // The result indexes the two entries of sprite_, so it has to stay 0 or 1.
    rotateDir = scene().Get<engine::Random>().Range(0, 2);
    if (image_) image_->sprite = sprite_[static_cast<size_t>(rotateDir)];
}

// The flight, then the image's fade over the second half of its life, from last frame's colour.
void UpgradePopup::Update() {
    DamagePopup::Update();
    const float half = lifeTime / 2;
    // The fade compounds, because it starts from the colour already reached. With a lifeTime of
    // 1.6, half is 0.8, and at timer 1.2 the factor is 0.5, which halves what is left in that
    // single frame.
    if (image_ && timer > half && timer <= lifeTime)
        image_->color = engine::Color::Lerp(image_->color, engine::Color::Clear(),
                                            std::clamp((timer - half) / (lifeTime - half), 0.0f, 1.0f));
}

engine::Node& BuyBurstPrefab(engine::Scene& scene, engine::Node* parent) {
    constexpr float kLife = 1.6f;
    engine::Node& n = scene.CreateNode("burstFx", parent);
    auto& emitter = n.AddComponent<engine::ParticleEmitter>();
    emitter.startColor = theme::kCandle;
    emitter.endColor = {theme::kBloodRed.r, theme::kBloodRed.g, theme::kBloodRed.b, 0};
    emitter.burstCount = 18;
    emitter.minSpeed = 180;
    emitter.maxSpeed = 520;
    emitter.startSize = 22;
    emitter.gravity = 500;
    for (int i = 0; i < 2; ++i) {
        engine::Node& sprite = scene.CreateNode("upgradePopup", &n);
        sprite.rect.sizeDelta = {110, 110};
        auto& image = sprite.AddComponent<engine::Image>();
        image.color = theme::kPaleText;
        auto& popup = sprite.AddComponent<UpgradePopup>();
        popup.image_ = &image;
        popup.sprite_ = {"ghost", "skull"};
        popup.lifeTime = kLife;
        popup.minDist = 90;  // canvas pixels
        popup.maxDist = 170;
    }
    // The extra 0.1 lets both sprites finish their 1.6 of life before the parent takes them away.
    scene.Destroy(n, kLife + 0.1f);
    return n;
}
