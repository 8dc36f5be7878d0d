#pragma once
// What the skill tree and the monster shop add to the damage of one tap on a boss, as plain
// functions of the record for the boss fights' damage total. In the total's order: the flat
// terms join the sum, the sum is scaled by the Monster World's boost and then by the skill
// factors, and last (outside the Friend's fight and the developer's endless damage) the card
// shares are added.
#include "engine/huge_number.hpp"

class PlayerData;

// scytheCount + hungryEyesCount, + 1000 with "chef", + 2000 with "dead tree", + 10,000 with "poison".
HugeNumber SkillDamageTerms(const PlayerData& data);
// × 1.01 with "dream lord", then × 1.1 with "giant".
HugeNumber ApplySkillDamageFactors(const PlayerData& data, HugeNumber damage);
// + 5 %, 6 %, 12 % and 25 % of the damage for card 6 of monster-shop levels 2, 3, 4 and 5, each
// taken of the damage as it stood before these terms.
HugeNumber AddCardDamageShares(const PlayerData& data, HugeNumber damage);
