// The tap's effects over the main screen's room.
#include "core/critical_animation.hpp"
#include "core/critical_click.hpp"
#include "core/economy_views.hpp"
#include "core/idle_game.hpp"
#include "core/popup_text_manager.hpp"
#include "core/random_boost_click.hpp"
#include "core/ui_kit.hpp"
#include "engine/particles.hpp"

namespace {
// Boost pictures in kind order: luck, bomb, diamond, grape, poison.
const std::vector<std::string> kBoostSprites = {"clover", "bomb", "gem", "grapes", "potion"};
// Streak pictures, a growing fright, then the calm one shown between streaks. The two languages'
// sets are drawn from the same glyphs, which read the same in both.
constexpr std::array<const char*, 7> kStreakSprites = {"eye", "eyes", "ghost", "skull", "fire", "devil", "candle"};
// The ten boost places, as fractions of the room, around the boy.
constexpr engine::Vec2 kBoostPlaces[] = {{0.12f, 0.12f}, {0.5f, 0.08f}, {0.88f, 0.12f}, {0.1f, 0.4f},  {0.9f, 0.4f},
                                         {0.1f, 0.66f},  {0.9f, 0.66f}, {0.15f, 0.9f},  {0.5f, 0.93f}, {0.85f, 0.9f}};
constexpr engine::Vec2 kBoostSize{170, 170};
constexpr float kCritDriftMin = 60, kCritDriftMax = 110;  // canvas pixels
constexpr float kCritTextSize = 128;

constexpr float kBurstSeconds = 1.2f;  // the burst's longest particle life, then it goes

engine::Node& Burst(engine::Scene& scene, engine::Node* parent) {
    engine::Node& n = scene.CreateNode("clickFx", parent);
    n.rect.anchorMin = n.rect.anchorMax = {0, 0};
    n.rect.sizeDelta = {10, 10};
    auto& burst = n.AddComponent<engine::ParticleEmitter>();
    burst.startColor = theme::kBloodRed;
    burst.endColor = {theme::kDusk.r, theme::kDusk.g, theme::kDusk.b, 0};
    burst.burstCount = 14;
    burst.minSpeed = 260;
    burst.maxSpeed = 720;
    burst.maxLife = kBurstSeconds * 0.75f;
    burst.seed = static_cast<unsigned>(n.GetInstanceID());
    scene.Destroy(n, kBurstSeconds);
    return n;
}

engine::Node& BoostObject(engine::Scene& scene, engine::Node* parent) {
    engine::Node& n = scene.CreateNode("CollectBoost", parent);
    n.rect.Place({0.5f, 0.5f}, kBoostSize);
    auto& image = n.AddComponent<engine::Image>();
    image.raycastTarget = true;
    auto& boost = n.AddComponent<RandomBoostClick>();
    n.AddComponent<engine::Button>().onClick.AddListener([&boost] { boost.CollectBoost(); });
    return n;
}

engine::Node& CritText(engine::Scene& scene, engine::Node* parent) {
    engine::Node& n = scene.CreateNode("crit", parent);
    n.rect.Place({0.5f, 0.5f}, {760, 170});
    auto& label = n.AddComponent<engine::Label>();
    label.font = engine::FontFace::Display;
    label.fontSize = kCritTextSize;  // the flight shows it at most at 0.84 of this
    label.color = theme::kBloodRed;
    n.AddComponent<CriticalClick>();
    auto& flight = n.AddComponent<CriticalAnimation>();
    flight.text = &label;
    flight.minDist = kCritDriftMin;
    flight.maxDist = kCritDriftMax;
    return n;
}

// The floating number is placed at a canvas point, so it hangs from its parent's top-left corner.
engine::Node& TapNumber(engine::Scene& scene, engine::Node* parent) {
    engine::Node& n = FloatingNumberPrefab(scene, parent);
    n.rect.anchorMin = n.rect.anchorMax = {0, 0};
    return n;
}
}  // namespace

void BuildTapEffects(engine::Scene& scene, engine::Node& mainGroup, IdleGame& game) {
    // Over the room and the tap area, so that a boost object takes the tap meant for it.
    engine::Node& places = scene.CreateNode("randSpawn", &mainGroup);
    places.rect.Stretch(0, theme::kHeaderHeight, 0, theme::kNavHeight);
    game.randSpawn.clear();
    for (int i = 0; i < static_cast<int>(std::size(kBoostPlaces)); ++i) {
        engine::Node& place = scene.CreateNode("randSpawn" + std::to_string(i), &places);
        place.rect.Place(kBoostPlaces[i], kBoostSize);
        game.randSpawn.push_back(&place);
    }
    game.randSprite = kBoostSprites;
    game.randClick = BoostObject;

    engine::Node& critSpawn = scene.CreateNode("critSpawn", &mainGroup);
    critSpawn.rect.Place({0.5f, 0.32f}, {600, 140});
    game.critSpawn = &critSpawn;
    game.crit = CritText;

    engine::Node& feedback = scene.CreateNode("feedbackImage", &mainGroup);
    feedback.rect.Place({0.8f, 0.68f}, {180, 180});
    game.feedbackImage = &feedback.AddComponent<engine::Image>();
    for (std::size_t k = 0; k < kStreakSprites.size(); ++k)
        game.feebackSprites[k] = game.feebackSpritesEn_US[k] = kStreakSprites[k];
    game.feedbackImage->sprite = game.feebackSprites[6];
    scene.tweens().Add(ui::IdTween("feedback", feedback, engine::TweenKind::Scale, {1.6f, 1.6f, 1}, {1, 1, 1}, 0.45f,
                                   engine::Ease::OutBack));

    // Floating numbers go last, over everything else on the main screen.
    engine::Node& numbers = scene.CreateNode("sanityTarget", &mainGroup);
    numbers.rect.Stretch();
    game.sanityTarget = &numbers;
    game.sanityValueText = TapNumber;
    game.clickFx = Burst;
    if (engine::Node* tapArea = mainGroup.Find("Click")) {
        game.clickTarget = tapArea;
        tapArea->GetComponent<engine::Button>()->onClick.AddListener([&game] { game.ParticleFx(); });
    }
}
