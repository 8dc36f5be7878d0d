#include "bosses/boss_lists.hpp"

#include <algorithm>

#include "bosses/boss_roster.hpp"
#include "core/boss_lists.hpp"

namespace {

// The idle rotation begins with three main themes; the second main theme follows the first
// boss's. A boss without a theme has no entry.
void AddMusicRotation(std::vector<BossLists::Theme>& rotation) {
    rotation = {{"tutorialTheme", nullptr, nullptr}, {"mainTheme01", nullptr, nullptr}, {"mainTheme03", nullptr, nullptr}};
    for (const BossRow& boss : kBosses) {
        if (boss.theme.empty()) continue;
        const int i = boss.index();
        rotation.push_back({boss.theme, boss.alive, i == 0 ? nullptr : kBosses[static_cast<size_t>(i - 1)].alive});
        if (i == 0) rotation.push_back({"mainTheme02", nullptr, nullptr});
    }
}

// Bravery points a random boost grants besides its level, by boss.
std::array<int, BossLists::kBoosts> BraveryPoints(Boss boss) {
    if (boss == Boss::Edward) return {30, 15, 0, 0, 30};
    if (boss == Boss::Fate) return {75, 50, 0, 0, 75};
    return {};
}

}  // namespace

void FillBossLists(BossLists& lists) {
    for (const BossRow& boss : kBosses) {
        lists.alive.push_back(boss.alive);
        lists.story.push_back(boss.story);
        for (std::string_view track : {boss.theme, boss.fightMusic})
            if (!track.empty() && std::ranges::find(lists.tracks, track) == lists.tracks.end())
                lists.tracks.push_back(track);
        if (!boss.boostTexts.empty())
            lists.boostChapters.push_back({boss.alive, boss.boostTexts, boss.boosts, BraveryPoints(boss.id)});
    }
    AddMusicRotation(lists.musicRotation);
}
