#pragma once
// The story's end as the Friend leads it: Reflex's defeat opens the long talk, the talk's end
// opens the Friend's own fight, and the Friend's defeat the arena's lesson. Frame checks the
// companion's driver hooks run after the income (companion/driver_tutorial_hooks.hpp).
#include "companion/driver_tutorial_hooks.hpp"

namespace engine {
class Node;
}

void FinalTalkAndFight(const FriendLessonParts& p);
void ArenaLesson(const FriendLessonParts& p, const engine::Node* underworldScreen);
