#pragma once
// Animation state-machine parameters. The front end may show the state; the game sets and
// reads parameters only.
#include <map>
#include <string>

#include "engine/scene.hpp"

namespace engine {

class Animator : public Component {
public:
    void SetBool(const std::string& name, bool v) { bools_[name] = v; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
    // Takes a trigger (true once per SetTrigger); the front end's animation step consumes them.
    bool ConsumeTrigger(const std::string& name);
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int v) { ints_[name] = v; }
    int GetInteger(const std::string& name) const;
    bool enabledAnimation = true;

private:
    std::map<std::string, bool> bools_, triggers_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
};

}  // namespace engine
