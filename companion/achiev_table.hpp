#pragma once
// The 108 achievements, one row each in book order: the record's flag, the title, the test
// over the records and the tap streak, and the icon. The book's chapters hold nine rows each.
#include <array>
#include <string>

#include "core/player_data.hpp"
#include "engine/huge_number.hpp"
#include "engine/math.hpp"

inline constexpr int kAchievCount = 108;
inline constexpr int kAchievChapters = 12;
inline constexpr int kAchievPerChapter = kAchievCount / kAchievChapters;

// What a test reads, gathered once per frame: income per second is the one costly term.
struct AchievFacts {
    const PlayerData& d;
    HugeNumber perSecond;
    float timeClicking = 0;  // the tap streak, seconds
    int clickTimes = 0;      // taps in the streak
};

struct Achievement {
    int PlayerData::*flag;
    const char* title;  // a translation key, or the name itself when fixedTitle
    bool fixedTitle;
    bool (*holds)(const AchievFacts&);
    char32_t glyph;  // the icon, a glyph of the symbol font
    engine::Color tint;
    // While this boss lives the row does nothing, earned or not.
    bool PlayerData::*gateAlive = nullptr;
};

const std::array<Achievement, kAchievCount>& AchievementTable();

// "achiev01" ... "achiev108": the key of a row's description.
std::string AchievTextKey(int index);
// "achievIcon01" ... "achievIcon108": the sprite of a row's icon.
std::string AchievIconSprite(int index);
