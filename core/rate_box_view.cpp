// The rating prompt: a small card over the game with its three answers.
#include "core/front_door_views.hpp"
#include "core/rate_manager.hpp"
#include "core/ui_kit.hpp"

RateBox& BuildRateBox(engine::Scene& scene, engine::Node& canvas) {
    engine::Node& veil = ui::Panel(scene, &canvas, "RateBox", theme::kVeil);
    veil.rect.Stretch();
    veil.GetComponent<engine::Image>()->raycastTarget = true;
    RateBox& box = veil.AddComponent<RateBox>();
    engine::Node& card = ui::Panel(scene, &veil, "rateCard", theme::kPanel, theme::kCorner);
    card.rect.Place({0.5f, 0.5f}, {900, 900});
    ui::Text(scene, &card, "rateIcon", "\u2605", 140, theme::kCandle, engine::FontFace::Symbol)
        .node().rect.Place({0.5f, 0.15f}, {300, 180});
    ui::Caption(scene, &card, "rateText", "rateText", theme::kTextSize).node().rect.Place({0.5f, 0.38f}, {800, 300});
    struct Answer {
        const char* call;
        const char* key;
        void (RateBox::*handler)();
        float y;
        engine::Color color;
    };
    const Answer answers[] = {{"RateNow", "rateNow", &RateBox::RateNow, 0.62f, theme::kBloodRed},
                              {"Later", "rateLater", &RateBox::Later, 0.76f, theme::kButton},
                              {"NoThanks", "rateNoThanks", &RateBox::NoThanks, 0.9f, theme::kButton}};
    for (const Answer& a : answers) {
        auto handler = a.handler;
        engine::Button& b = ui::MakeButton(scene, &card, a.call, [&box, handler] { (box.*handler)(); }, a.color);
        b.node().rect.Place({0.5f, a.y}, {600, 110});
        ui::Caption(scene, &b.node(), std::string(a.call) + "Text", a.key, theme::kSmallSize).node().rect.Stretch();
    }
    veil.SetActive(false);
    return box;
}
