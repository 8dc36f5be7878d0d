// The notice of save files that could not be used: a small card low over the main screen, the
// message and the button that puts it away, on a canvas of its own over the Friend's panel.
// The screen around it stays usable.
#include "core/file_notice.hpp"
#include "core/screen_table.hpp"
#include "core/screen_views.hpp"
#include "core/ui_kit.hpp"

namespace {
constexpr int kNoticeCanvasOrder = 24;  // over the screens and the Friend, under the title's popups
}  // namespace

void BuildFileNotice(engine::Scene& scene, FileNotice& notice) {
    engine::Node& canvas = scene.CreateNode("FileNoticeCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = kNoticeCanvasOrder;
    canvas.rect.Stretch();
    engine::Node& card = ui::Panel(scene, &canvas, "fileNotice", theme::kPanel, theme::kCorner);
    card.rect.Place({0.5f, 0.7f}, {960, 640});
    card.GetComponent<engine::Image>()->outline = true;
    card.GetComponent<engine::Image>()->outlineColor = theme::kPanelEdge;
    notice.fileNotice = &card;

    engine::Label& title = ui::Caption(scene, &card, "title", "fileNoticeTitle", theme::kTextSize, theme::kCandle);
    title.node().rect.Place({0.5f, 0.09f}, {900, 80});
    notice.fileNoticeTitle = title.node().GetComponent<ui::LocalizedText>();
    engine::Label& text = ui::Text(scene, &card, "fileNoticeText", "", theme::kSmallSize);
    text.node().rect.Place({0.5f, 0.49f}, {900, 400});
    notice.fileNoticeText = &text;

    engine::Button& close = ui::MakeButton(scene, &card, "DismissFileNotice", [&notice] { notice.DismissFileNotice(); });
    close.node().rect.Place({0.5f, 0.9f}, {420, 96});
    ui::Caption(scene, &close.node(), "caption", "fileNoticeClose", theme::kTextSize).node().rect.Stretch();
    scene.Get<ScreenTable>().AddPopup(card, close);
    card.SetActive(false);
}
