// The rating prompt: a small card over the game with its three answers.
#include "core/front_door_views.hpp"
#include "core/rate_manager.hpp"
#include "core/screen_table.hpp"
#include "core/ui_kit.hpp"

namespace {
// The three answers stand one under another with room between them, the last clear of the edge.
constexpr float kFirstAnswer = 530, kAnswerHeight = 120, kAnswerGap = 36;
constexpr float kCardHeight = kFirstAnswer + 3 * kAnswerHeight + 2 * kAnswerGap + 48;
}  // namespace

RateBox& BuildRateBox(engine::Scene& scene, engine::Node& canvas) {
    engine::Node& veil = ui::Panel(scene, &canvas, "RateBox", theme::kVeil);
    veil.rect.Stretch();
    veil.GetComponent<engine::Image>()->raycastTarget = true;
    RateBox& box = veil.AddComponent<RateBox>();
    // Opaque, so nothing behind it reads through; laid out from its top edge.
    engine::Node& card = ui::Panel(scene, &veil, "rateCard", {theme::kPanel.r, theme::kPanel.g, theme::kPanel.b, 1},
                                   theme::kCorner);
    card.rect.Place({0.5f, 0.5f}, {900, kCardHeight});
    const auto fromTop = [](engine::Node& n, float top, engine::Vec2 size) { n.rect.Place({0.5f, 0}, size, {0, top}); };
    fromTop(ui::Text(scene, &card, "rateIcon", "\u2605", 140, theme::kCandle, engine::FontFace::Symbol).node(), 40, {300, 180});
    fromTop(ui::Caption(scene, &card, "rateText", "rateText", theme::kTextSize).node(), 230, {800, 280});
    struct Answer {
        const char* call;
        const char* key;
        void (RateBox::*handler)();
        engine::Color color;
    };
    const Answer answers[] = {{"RateNow", "rateNow", &RateBox::RateNow, theme::kBloodRed},
                              {"Later", "rateLater", &RateBox::Later, theme::kButton},
                              {"NoThanks", "rateNoThanks", &RateBox::NoThanks, theme::kButton}};
    float top = kFirstAnswer;
    for (const Answer& a : answers) {
        auto handler = a.handler;
        engine::Button& b = ui::MakeButton(scene, &card, a.call, [&box, handler] { (box.*handler)(); }, a.color);
        fromTop(b.node(), top, {640, kAnswerHeight});
        ui::Caption(scene, &b.node(), std::string(a.call) + "Text", a.key, theme::kSmallSize).node().rect.Stretch();
        if (a.handler == &RateBox::Later)
            scene.Get<ScreenTable>().AddPopup(veil, b);  // asked again at the next victory
        top += kAnswerHeight + kAnswerGap;
    }
    veil.SetActive(false);
    return box;
}
