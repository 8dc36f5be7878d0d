/*
 * Runs a two-state timer for the bubble: silence until cooldown reaches randCd, then a drawn line
 * for a newly drawn length, then silence again. Update moves the state and writes the label, while
 * Line composes the sentence from the table. Both timers begin at zero, which is why the first
 * Update opens a line.
 */
#include "companion/player_dialogue.hpp"

#include <array>

#include "core/player_data.hpp"
#include "engine/localization.hpp"
#include "engine/random.hpp"

namespace {
// Each line: its text's key and what follows it; the lines that speak to the Friend open with its name.
struct BoyLine {
    const char* key;  // null: the line is only its tail
    const char* tail;
    bool toFriend = false;
    const char* head = "";
};
constexpr std::array<BoyLine, PlayerDialogue::kLines> kBoyLines = {{
    {"HelloText", "?"},
    {"ImFineText", "."},
    {"WhereIsMyMomText", "?"},
    {"IHateDreadlingsText", "."},
    {"IHeardSomethingText", "."},
    {"HaveSomethingInTheDark", "."},
    {"SaveMeText", "!"},
    {"AreYouOkText", "?", true},
    {"IWantToWakeUp", ".", true},
    {"ImAfraidOfTheDark", "."},
    {"DontLetMorganaCurseYou", "."},
    {"HeyMonsterShowUpText", "!"},
    {"TheLongFingersWillGetYouText", ".", false, "1, 2, 3 "},
    {"LeaveMeAlone", "!!!"},
    {nullptr, "hahaha!"},
    {"Im13YearsOldText", "."},
    {"CryingText", ".", false, "..."},
    {"IWillCollectMonsterHeads", "."},
    {"HasAnyoneSeenMyDiary", "?"},
}};
constexpr int kShortestSeconds = 3, kLongestSeconds = 9;
}  // namespace

std::string PlayerDialogue::Line(int index) const {
    // at() throws on an index outside the table; a negative one becomes huge in the cast and
    // throws too.
    const BoyLine& line = kBoyLines.at(static_cast<size_t>(index));
    // Index 12 gives "1, 2, 3 ", the translation, then "."; index 7 opens with the name and a
    // comma.
    std::string out = line.toFriend ? engine::EscapeRichText(data->friendName) + ", " : "";
    out += line.head;
    if (line.key) out += scene().Get<engine::Localization>().Text(line.key);
    return out + line.tail;
}

float PlayerDialogue::DrawLength() {
    return static_cast<float>(scene().Get<engine::Random>().Range(kShortestSeconds, kLongestSeconds + 1));
}

void PlayerDialogue::Update() {
    cooldown += scene().time.deltaTime;
    if (!wordOn && cooldown >= randCd) {
        rand = scene().Get<engine::Random>().Range(0, kLines);
        randCd = DrawLength();
        wordOn = true;
        cooldown = 0;
    }
    // Composed again on each Update, so a changed name or language reaches a line already showing.
    if (wordOn) words = Line(rand);
    if (wordOn && cooldown >= randCd) {
        words.clear();
        cooldown = 0;
        randCd = DrawLength();
        wordOn = false;
    }
    if (text && text->text != words) text->text = words;
    SetShown(bubble, wordOn);
}
