#pragma once
// The bosses' random boosts in the two income sums: flats added late, so that only the sums'
// last factors scale them. The driver's sums call these through IncomeTerms.
#include "engine/huge_number.hpp"

class PlayerData;

HugeNumber AddBossTapBoosts(HugeNumber v, const PlayerData& d);
HugeNumber AddBossSecondBoosts(HugeNumber v, const PlayerData& d);
