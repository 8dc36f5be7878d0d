#pragma once
// The core's lists of the bosses (core/boss_lists.hpp), made from the roster.
struct BossLists;

void FillBossLists(BossLists& lists);
