// VUIDs: runtime ids, the id of any object a record names, and the per-group id tables.
#include <fmt/format.h>

#include <cctype>

#include "engine/files.hpp"

#include "persistence/persistent_behaviour.hpp"
#include "persistence/persistent_scene_node.hpp"
#include "persistence/vaultize.hpp"

namespace persistence {

namespace {

// Hands out runtime ids, finds the id under which a record names an object, and fills the id table
// of each save group. UpdateIDMap walks the persistent objects, gives ids to those without, and
// has each add itself to the id map; TryAddToDictionary settles clashes by renewing ids until a
// key is free. New ids come from one counter on the Vaultize, checked against the ids live objects
// carry. CurrentIdTable depends on the running pass's group, so that group and its table must be
// set first.
std::string Capitals(const std::string& typeShortName) {
    std::string out;
    for (char c : typeShortName)
        if (std::isupper(static_cast<unsigned char>(c))) out += c;
    return out;
}

// Casts across from the engine's object type to the interface, so the result is null both for a
// null object and for one that is not persistent.
IVaultizable* AsVaultizable(engine::Object* o) { return dynamic_cast<IVaultizable*>(o); }

// A repair renews the ids of every persistent component on a node; components registered
// before it would otherwise stay known only by ids they no longer carry.
void RegisterAnew(IdTable& table, engine::Node& node) {
    for (auto* c : node.GetComponents<engine::Component>()) {
        auto* v = dynamic_cast<IVaultizable*>(c);
        if (!v) continue;
        bool known = false;
        for (const auto& [key, entry] : table.entries())
            if (entry.object == c) known = true;
        // Components the table has not met stay out of it; only entries that already existed are
        // moved to their new key.
        if (!known) continue;
        // Outdated keys are gathered first, so that the table is not changed while its entries are
        // being walked.
        std::vector<std::string> stale;
        for (const auto& [key, entry] : table.entries())
            if (entry.object == c && key != v->VUID()) stale.push_back(key);
        for (const auto& key : stale) table.Set(key, nullptr);
        table.Set(v->VUID(), c);
    }
}

}  // namespace

std::string TextForm(const engine::Object* object) {
    if (!object) return "null";
    if (auto* node = dynamic_cast<const engine::Node*>(object)) return node->name;
    if (auto* c = dynamic_cast<const engine::Component*>(object)) {
        const TypeInfo* info = TypeCatalog::Of(*c);
        // A component type missing from the catalog falls back to the name the C++ runtime gives
        // it.
        return fmt::format("{} ({})", c->node().name, info ? info->FullName() : typeid(*c).name());
    }
    return fmt::format("object {}", object->GetInstanceID());
}

std::string Vaultize::GetRuntimeSafeVUID(const std::string& typeShortName) {
    std::vector<IVaultizable*> live;
    for (auto* b : scene_.Indexed<PersistentBehaviour>())
        if (b->node().activeInHierarchy()) live.push_back(b);
    for (auto* n : scene_.Indexed<PersistentSceneNode>())
        if (n->node().activeInHierarchy()) live.push_back(n);
    const std::string letters = Capitals(typeShortName);
    for (;;) {
        // With the counter at 7, "PersistentSceneNode" gives "R7PSN"; if a live object holds that
        // id, the next try is "R8PSN". The counter advances on refused candidates too, so the loop
        // does not test the same number twice.
        std::string candidate = fmt::format("R{}{}", runtimeIDs_++, letters);
        bool taken = false;
        for (auto* v : live) {
            for (const auto& id : v->GetVUIDList())
                if (id == candidate) taken = true;
            if (taken) break;
        }
        if (!taken) return candidate;
    }
}

// Throws when no group is current (-1) or the map has no table for it. The reference points into
// idMap_, so it must not be kept across a resize of that vector.
IdTable& Vaultize::CurrentIdTable() {
    if (currentGroupID_ < 0 || static_cast<size_t>(currentGroupID_) >= idMap_.size())
        throw std::out_of_range(fmt::format("no id table for save group {}", currentGroupID_));
    return idMap_[static_cast<size_t>(currentGroupID_)];
}

// Registers the object under the key, renewing the object's own ids when another object holds it.
// Each renewed key goes round the loop again, since it might be taken as well. Registering the
// same object twice under one key is harmless.
void Vaultize::TryAddToDictionary(IdTable& table, std::string key, engine::Object* object) {
    for (;;) {
        const IdEntry* held = table.Find(key);
        if (!held) break;
        engine::Object* other = Live(scene_, held);
        if (other == object) break;
        if (auto* node = dynamic_cast<engine::Node*>(object)) {
            IVaultizable* first = nullptr;
            // A node has no id of its own to renew: the first persistent component found on it or
            // below it does so, and that component's GOVUID becomes the node's key.
            for (auto* c : node->GetComponentsInChildren<engine::Component>(false))
                if ((first = dynamic_cast<IVaultizable*>(c))) break;
            if (!first) throw SerializationError(fmt::format("{} has no persistent component to renew its VUID", TextForm(node)));
            first->GenerateRuntimeVUIDs(*this, true);
            RegisterAnew(table, first->AsComponent().node());
            key = first->GOVUID();
        } else if (auto* v = AsVaultizable(object)) {
            v->GenerateRuntimeVUIDs(*this, true);
            RegisterAnew(table, v->AsComponent().node());
            key = v->VUID();
        } else {
            // Objects that are neither nodes nor persistent cannot renew an id, so here a clash
            // ends in an error.
            throw SerializationError(fmt::format(
                "{} and {} have the same VUID ({}). Reset both PersistentSceneNode components to fix it.",
                TextForm(object), TextForm(other), key));
        }
    }
    table.Set(key, object);
}

std::optional<std::string> Vaultize::GetVUID(const engine::Object* object) const {
    auto* o = const_cast<engine::Object*>(object);
    // Persistent components answer with their own id. This must precede the general component
    // branch, which would look them up in the node's PersistentSceneNode instead.
    if (auto* v = AsVaultizable(o)) return v->VUID();
    if (!o) return std::nullopt;
    if (auto* node = dynamic_cast<engine::Node*>(o)) {
        for (auto* c : node->GetComponents<engine::Component>())
            if (auto* v = dynamic_cast<IVaultizable*>(c)) return v->GOVUID();
        throw SerializationError(fmt::format("{} carries no persistent component", TextForm(node)));
    }
    if (auto* c = dynamic_cast<engine::Component*>(o)) {
        auto* psn = c->node().GetComponent<PersistentSceneNode>();
        // "-1" marks a component whose node has no PersistentSceneNode, whereas a null object
        // yields no value at all.
        if (!psn) return std::string("-1");
        auto map = psn->ComponentVuidMap();
        auto it = map.find(c);
        if (it == map.end()) throw std::out_of_range(fmt::format("{} has no entry in its PersistentSceneNode", TextForm(c)));
        return it->second;
    }
    return std::nullopt;
}

// The vector is held by reference and read again after each awaited frame, so the caller must keep
// it and its objects alive until the task completes.
Task<> Vaultize::UpdateIDMap(const std::vector<IVaultizable*>& objects) {
    int count = 0;
    for (IVaultizable* s : objects) {
        // Filling empty ids first also makes the front() call below valid, as it needs a non-empty
        // string.
        if (s->VUID().empty() || s->GOVUID().empty()) {
            LogWarning(fmt::format("{} found with empty VUID, if this is not an instanced object, please go to "
                                   "Tools/Vaultizer/Reset Project VUIDs",
                                   TextForm(&s->AsComponent())),
                       DebugMode::Informational);
            s->GenerateRuntimeVUIDs(*this, false);
        }
        if (s->VUID().front() != 'R') {
            bool runtimeSibling = false;
            for (auto* c : s->AsComponent().node().GetComponents<engine::Component>())
                if (auto* v = dynamic_cast<IVaultizable*>(c); v && !v->VUID().empty() && v->VUID().front() == 'R')
                    runtimeSibling = true;
            // The mismatch is only logged; the object is still added to the id map.
            if (runtimeSibling)
                LogError(fmt::format("Found non-matching VUID types. {}'s VUID is an editor VUID when it should be a "
                                     "runtime VUID. Reset the VUID in the prefab to solve the issue",
                                     TextForm(&s->AsComponent())));
        }
        s->AddVUIDsToIDMap(*this);
        if (BatchFull(count)) co_await NextFrame();
    }
}

std::vector<int> Vaultize::GetIDList() const {
    std::vector<int> ids;
    for (const std::string& path : saveFiles_) {
        std::vector<std::string> pieces = engine::SplitPath(path);  // "\\" counts as "/"
        // The save group is the folder directly above the file: "Game/Enemies/data.txt" gives the
        // id of "Enemies". A path without a folder gives -1, which keeps the list in step with
        // saveFiles_, index by index.
        ids.push_back(pieces.size() < 2 ? -1 : NameToSaveGroupID(pieces[pieces.size() - 2]));
    }
    return ids;
}

std::vector<int> Vaultize::GetIDListFromGroupID(int groupID) const {
    std::vector<int> ids;
    const auto& groups = settings_.saveGroups;
    if (groupID == -1) {
        for (const auto& name : groups)
            if (!name.empty()) ids.push_back(NameToSaveGroupID(name));
    } else {
        for (size_t i = 0; i < groups.size(); ++i) ids.push_back(static_cast<int>(i));
    }
    return ids;
}

}  // namespace persistence
