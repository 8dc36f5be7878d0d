#pragma once
// One save group's table from VUID to live scene object, kept in insertion order. An entry
// remembers the object's instance id, so a destroyed object reads as none without touching it.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene.hpp"

namespace persistence {

struct IdEntry {
    engine::Object* object = nullptr;
    int instanceId = 0;
};

class IdTable {
public:
    bool Contains(const std::string& key) const { return index_.count(key) != 0; }
    const IdEntry* Find(const std::string& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    void Set(const std::string& key, engine::Object* object) {
        IdEntry e{object, object ? object->GetInstanceID() : 0};
        auto it = index_.find(key);
        if (it != index_.end()) {
            entries_[it->second].second = e;
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, e);
    }
    const std::vector<std::pair<std::string, IdEntry>>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }

private:
    std::vector<std::pair<std::string, IdEntry>> entries_;
    std::unordered_map<std::string, size_t> index_;
};

// The live object of an entry, or none when it has been destroyed.
inline engine::Object* Live(const engine::Scene& scene, const IdEntry* e) {
    if (!e || !e->object) return nullptr;
    return scene.FindObjectFromInstanceID(e->instanceId) == e->object ? e->object : nullptr;
}

}  // namespace persistence
