// The two income formulas, in their least form until the economy brings every term.
#include "core/idle_game.hpp"
#include "core/player_data.hpp"

// Income per tap in its least form: the tap value times the constant factor 10.
HugeNumber IdleGame::TotalClickValue() { return data->coinsClickValue * HugeNumber(10); }

// Income per second in its least form: nothing is produced before the production upgrades.
HugeNumber IdleGame::TotalCoinsPerSecond() { return HugeNumber(0); }
