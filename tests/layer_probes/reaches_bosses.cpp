// Compiled as a file of core/ or progression/ it fails; as progression/boss_chain.cpp, whose own
// line names bosses/, it compiles: a file's line is its alone.
#include "bosses/boss_roster.hpp"
