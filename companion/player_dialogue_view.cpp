// The boy's speech bubble, over his head in the room.
#include "companion/player_dialogue.hpp"
#include "companion/screen_views.hpp"
#include "core/idle_game.hpp"
#include "core/ui_kit.hpp"
#include "core/screen_table.hpp"

// Builds the boy's bubble on the main canvas and hands its label and shape to the PlayerDialogue
// component. The component sits on the outer node, so hiding the bubble between lines leaves its
// own node active. The data pointer is not set here, and lines that name the Friend read it.
PlayerDialogue& BuildBoyBubble(engine::Scene& scene, IdleGame& game) {
    engine::Node& n = scene.CreateNode("PlayerDialogue", game.scene().Get<ScreenTable>().Canvas("main"));
    ui::At(n, {0.5f, 0.5f}, {560, 130}, {0, -420});
    auto& dialogue = n.AddComponent<PlayerDialogue>();
    engine::Node& bubble = ui::Panel(scene, &n, "bubble", {0.88f, 0.85f, 0.8f, 0.92f}, 40);
    bubble.rect.Stretch();
    engine::Label& text = ui::Text(scene, &bubble, "text", "", 34, {0.1f, 0.07f, 0.09f, 1});
    text.shadow = false;
    text.node().rect.Stretch(28, 10, 28, 10);
    bubble.SetActive(false);
    dialogue.text = &text;
    dialogue.bubble = &bubble;
    return dialogue;
}
