// The talk before a fight: the boss's call to talk under the timer, and the panel it opens over
// the boss's place, under the bars and the timer, so the fight's header, tabs and way back stay
// free. The boss's portrait and the player's figure face each other across the panel's top; the
// lines follow one another down the panel as they are said, each answer pair side by side, the
// skip button at the foot.
#include <string>

#include "bosses/boss_fight_manager.hpp"
#include "bosses/prefight_dialogue.hpp"
#include "bosses/screen_views.hpp"
#include "core/screen_table.hpp"
#include "core/ui_kit.hpp"

namespace {

using engine::Color;

constexpr Color kTalkPanel{0.045f, 0.025f, 0.04f, 1};
constexpr engine::Vec2 kPanelSize{1000, 920};
constexpr engine::Vec2 kAnswerSize{460, 116};
constexpr float kPortrait = 170;

// Where each line sits, as a fraction of the panel: the second questions share a place, and so
// do the second answers of either question and the four last words.
struct LinePlace {
    float x, y;
};
constexpr LinePlace kPlaces[kDialogueLines] = {
    {0.5f, 0.3f},                                            // question 01
    {0.5f, 0.55f},  {0.5f, 0.55f},                           // questions 02, 03
    {0.5f, 0.81f},  {0.5f, 0.81f},  {0.5f, 0.81f}, {0.5f, 0.81f},  // questions 04 to 07
    {0.26f, 0.425f}, {0.74f, 0.425f},                        // answers to question 01
    {0.26f, 0.675f}, {0.74f, 0.675f},                        // answers to question 02
    {0.26f, 0.675f}, {0.74f, 0.675f},                        // answers to question 03
};

bool IsAnswer(int line) { return line >= kAnswer1_01; }

}  // namespace

void BuildPrefightDialogue(engine::Scene& scene, BossFightManager& fights, BossDialogue& talk) {
    const DialogueRow& row = *talk.row;
    const BossRow& boss = Roster(row.boss);
    const std::string prefix(row.prefix);
    BossFightScene& fight = fights.fights[static_cast<size_t>(boss.index())];
    talk.figure = fight.bossObj->parent();  // the stage
    talk.fight = fight.group;

    engine::Node& panel = ui::Panel(scene, fight.group, prefix + "Panel", kTalkPanel, theme::kCorner);
    ui::At(panel, {0.5f, 0.485f}, kPanelSize);
    panel.GetComponent<engine::Image>()->raycastTarget = true;  // the boss is not there to be hit
    panel.GetComponent<engine::Image>()->outline = true;
    panel.GetComponent<engine::Image>()->outlineColor = theme::kPanelEdge;
    talk.panel = &panel;

    engine::Node& icon = scene.CreateNode(prefix + "Icon", &panel);
    ui::At(icon, {0.13f, 0.1f}, {kPortrait, kPortrait});
    engine::Node& portrait = BossPortrait(scene, icon, boss);
    portrait.localScale = {kPortrait / 700, kPortrait / 700, 1};
    ui::At(portrait, {0.5f, 0.5f}, {700, 700});
    talk.icon = &icon;
    engine::Node& player = scene.CreateNode("playerObj", &panel);
    ui::At(player, {0.87f, 0.1f}, {kPortrait, kPortrait});
    auto& figure = player.AddComponent<engine::Image>();
    figure.sprite = "scaredBoy";
    player.AddComponent<PlayerFigure>();
    talk.playerObj = &player;
    if (row.scaresPlayer) talk.player = &player.AddComponent<engine::Animator>();

    for (int i = 0; i < kDialogueLines; ++i) {
        const std::string name = prefix + "_" + std::string(kDialogueLineNames[static_cast<size_t>(i)]);
        const LinePlace at = kPlaces[i];
        engine::Node* line = nullptr;
        if (IsAnswer(i)) {
            // Answer k of the table's order passes k to Question.
            const int index = i < kAnswer2_01 ? i - kAnswer1_01 + 1 : i - kAnswer2_01 + 3;
            engine::Button& answer =
                ui::MakeButton(scene, &panel, name, [&talk, index] { talk.Question(index); }, theme::kButton);
            answer.disabledColor = Color::White();  // the chosen answer stays as it was said
            ui::At(answer.node(), {at.x, at.y}, kAnswerSize);
            ui::At(ui::Caption(scene, &answer.node(), "label", name, theme::kSmallSize, theme::kCandle).node(),
                   {0.5f, 0.5f}, {kAnswerSize.x - 24, kAnswerSize.y - 10});
            line = &answer.node();
        } else {
            engine::Label& said = ui::Caption(scene, &panel, name, name, theme::kSmallSize + 4, theme::kPaleText);
            ui::At(said.node(), {at.x, at.y}, {940, 130});
            line = &said.node();
        }
        talk.lines[static_cast<size_t>(i)] = line;
    }
    engine::Button& skip = ui::MakeButton(scene, &panel, "Skip()", [&talk] { talk.Skip(); }, theme::kBloodRed);
    ui::At(skip.node(), {0.5f, 0.935f}, {440, 90});
    ui::At(ui::Caption(scene, &skip.node(), "label", "dialogueSkip", theme::kSmallSize).node(), {0.5f, 0.5f}, {420, 80});
    talk.skipButton = &skip.node();
    scene.Get<ScreenTable>().AddPopup(panel, skip);  // no way out until the last word is said

    talk.ResetDialogue();
    panel.SetActive(false);

    // Under the timer, above the boss's head: the boss's call to talk, which the player may
    // take or leave; the fight runs on either way.
    engine::Button& call = ui::MakeButton(scene, fight.group, std::string(row.call), [&talk] {
        talk.ResetDialogue();
        talk.Dialogue();
    });
    ui::At(call.node(), {0.5f, 0.268f}, {700, 84});
    ui::At(ui::Caption(scene, &call.node(), "label", "dialogueListen", theme::kSmallSize, theme::kCandle).node(),
           {0.5f, 0.5f}, {680, 80});
    call.node().SetActive(false);
    talk.talkButton = &call.node();
}
