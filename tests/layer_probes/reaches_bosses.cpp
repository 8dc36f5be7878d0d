// Compiled as a file of core/ it fails; as core/idle_game.cpp, whose own line names bosses/,
// it compiles: a file's line is its alone.
#include "bosses/boss_roster.hpp"
