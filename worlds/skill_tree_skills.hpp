#pragma once
// The thirty skills of the souls tree, one row each: the key its button passes, the texts, the
// price in souls, the parent that must be bought first, the record's flag and what the purchase
// does at once. Most skills only set their flag; the income formulas, the boss fights, the
// upgrade shop and the prestiges read it.
#include <array>
#include <string_view>

class PlayerData;

struct Skill {
    const char* key;         // the id the tree's buttons pass
    const char* nameKey;     // localisation key of the title
    const char* nameSuffix;  // written after the title ("stalker2" is "stalker" + " 2")
    const char* textKey;     // localisation key of the description
    int price;               // souls
    int parent;              // row of the parent skill; -1 for the root
    bool PlayerData::*flag;
    const char* sprite;
    const char* filter;      // name of its lock overlay
    void (*onPurchase)(PlayerData&);  // nullptr: the flag is all
};

inline constexpr int kSkillCount = 30;
extern const std::array<Skill, kSkillCount> kSkills;

// The row of a key, -1 when no skill has it.
int SkillIndex(std::string_view key);
