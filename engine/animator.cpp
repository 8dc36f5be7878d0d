/*
 * Looks parameters up in one map per type; a name that was never set reads as false or zero and is
 * not added.
 */
#include "engine/animator.hpp"

namespace engine {

namespace {
template <class Map>
auto ValueOr(const Map& m, const std::string& key, typename Map::mapped_type fallback) {
    auto it = m.find(key);
    return it == m.end() ? fallback : it->second;
}
}  // namespace

bool Animator::GetBool(const std::string& name) const { return ValueOr(bools_, name, false); }
float Animator::GetFloat(const std::string& name) const { return ValueOr(floats_, name, 0.0f); }
int Animator::GetInteger(const std::string& name) const { return ValueOr(ints_, name, 0); }

// A trigger is set while its key exists, so erasing it both tests and clears it.
bool Animator::ConsumeTrigger(const std::string& name) { return triggers_.erase(name) > 0; }

}  // namespace engine
