#pragma once
// The Friend's states as data: one row a state, its guards and its steps in order, the steps
// drawn from a small set of kinds (open, panel, speaker, clear, show, grant, listener ...).
#include <functional>
#include <vector>

class FriendManager;

namespace tutorial {

using Effect = std::function<void(FriendManager&)>;
using Condition = std::function<bool(const FriendManager&)>;

struct State {
    Condition ignoredWhen;  // when it holds the state does nothing at all
    Condition idleWhen;     // when it holds the Friend goes to rest (state 8) instead
    std::vector<Effect> steps;
};

// The row of a state, nullptr for a number the table does not hold.
const State* Find(int state);

}  // namespace tutorial
