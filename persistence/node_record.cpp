// The generated record of a persistent scene node.
#include "persistence/node_record.hpp"

#include "persistence/record_json.hpp"
#include "persistence/vaultize.hpp"

namespace persistence {

namespace {

// Carries a persistent scene node between the live scene and its JSON record. On a save the
// constructor copies the registered component and its node, and ToJson writes the copy. On a load
// FromJson builds a record from JSON whose references are instance ids again, and RestoreValues
// puts it onto the live component. ToJson and FromJson must agree on member names and nesting.
// Type and PersistentSceneNodeType register the record and the component with the type catalog,
// each on its first call, so that the load pass can reach these functions through TypeInfo.
void WriteVec3(JsonOut& out, const char* key, engine::Vec3 v) {
    out.Key(key);
    out.BeginObject();
    out.Member("x", v.x);
    out.Member("y", v.y);
    out.Member("z", v.z);
    out.EndObject();
}

void WriteEvent(JsonOut& out, const char* key, const PersistentEvent& e) {
    out.Key(key);
    out.BeginObject();
    out.Key("targetVUIDs");
    out.BeginArray();
    for (const auto& v : e.targetVUIDs) out.Value(v);
    out.EndArray();
    out.EndObject();
}

const Json& ObjectMember(const Json& o, const char* key) {
    const Json* v = MemberOf(o, key);
    // A missing member counts as the wrong kind too. WrongKind must not return, because the
    // pointer is dereferenced next.
    if (!v || !v->is_object()) WrongKind(key, "an object");
    return *v;
}

void ReadVec3(const Json& o, const char* key, engine::Vec3& v) {
    const Json& j = ObjectMember(o, key);
    ReadMember(j, "x", v.x);
    ReadMember(j, "y", v.y);
    ReadMember(j, "z", v.z);
}

engine::Object* Resolve(const engine::Scene& scene, const Json& o, const char* key) {
    int id = 0;
    ReadReference(o, key, id);
    // Id 0 stands for no object and is answered without asking the scene.
    return id == 0 ? nullptr : scene.FindObjectFromInstanceID(id);
}

void ReadEvent(const Json& o, const char* key, PersistentEvent& e) {
    const Json& j = ObjectMember(o, key);
    const Json* ids = MemberOf(j, "targetVUIDs");
    // The event itself must be an object, but its list of targets may be absent and then stays
    // empty.
    if (!ids) return;
    if (!ids->is_array()) WrongKind("targetVUIDs", "an array");
    for (const Json& v : *ids) {
        if (!v.is_string()) WrongKind("targetVUIDs", "an array of texts");
        e.targetVUIDs.push_back(v.get<std::string>());
    }
}

}  // namespace

PersistentSceneNodeVaultizer::PersistentSceneNodeVaultizer(Vaultize& vault, std::string vuid, std::string govuid)
    : Vaultizer(std::move(vuid), std::move(govuid)) {
    IdTable& table = vault.CurrentIdTable();
    // The lookups use the members VUID and GOVUID, since the parameters were moved into the base
    // class. The group's id table must already hold both the component and its node.
    auto* nodeComponent = dynamic_cast<PersistentSceneNode*>(Live(vault.scene(), table.Find(VUID)));
    auto* node = dynamic_cast<engine::Node*>(Live(vault.scene(), table.Find(GOVUID)));
    if (!nodeComponent || !node) throw SerializationError("no persistent scene node is registered under " + VUID);
    groupID = nodeComponent->groupID;
    enabled = nodeComponent->enabled;
    hideFlags = nodeComponent->hideFlags;
    // From here on ToJson reads copied values, except that the parent and the listed components
    // are still pointers to live objects.
    sceneNodeData = PGExtensions::Snapshot(nodeComponent->node());
    serializedComponents = nodeComponent->serializedComponents;
    onPreSave = nodeComponent->onPreSave;
    onPostSave = nodeComponent->onPostSave;
    onPreLoad = nodeComponent->onPreLoad;
    onPostLoad = nodeComponent->onPostLoad;
}

void PersistentSceneNodeVaultizer::RestoreValues(engine::Component* component) {
    auto* node = dynamic_cast<PersistentSceneNode*>(component);
    if (!node) throw SerializationError("a PersistentSceneNode record was given another kind of component");
    node->groupID = groupID;
    // The component takes the saved ids, so it is known under the same VUID and GOVUID as in the
    // file. The list of serialized components is not touched in this method:
    // LoadObjectsDynamically has already added what was missing.
    node->RestoreIdentity(VUID, GOVUID);
    node->enabled = enabled;
    node->hideFlags = hideFlags;
    PGExtensions::ApplyValues(node->node(), sceneNodeData);
    // Listeners are bound in code, not saved; only the saved target ids are taken over.
    node->onPreSave.targetVUIDs = onPreSave.targetVUIDs;
    node->onPostSave.targetVUIDs = onPostSave.targetVUIDs;
    node->onPreLoad.targetVUIDs = onPreLoad.targetVUIDs;
    node->onPostLoad.targetVUIDs = onPostLoad.targetVUIDs;
}

void PersistentSceneNodeVaultizer::ToJson(std::string& text) const {
    JsonOut out(text);
    out.BeginObject();
    out.Member("VUID", VUID);
    out.Member("GOVUID", GOVUID);
    out.Member("groupID", groupID);
    out.Member("enabled", enabled);
    out.Member("hideFlags", hideFlags);
    out.Key("sceneNodeData");
    out.BeginObject();
    out.Key("loadingOrder");
    out.BeginObject();
    out.Member("x", sceneNodeData.loadingOrderX);
    out.Member("y", sceneNodeData.loadingOrderY);
    out.EndObject();
    // These are the node's own flags; the member of the same name one level up belongs to the
    // component.
    out.Member("hideFlags", sceneNodeData.hideFlags);
    out.Member("name", sceneNodeData.name);
    out.Member("active", sceneNodeData.active);
    out.Member("isStatic", sceneNodeData.isStatic);
    out.Member("layer", sceneNodeData.layer);
    out.Member("tag", sceneNodeData.tag);
    WriteVec3(out, "localPosition", sceneNodeData.localPosition);
    out.Key("localRotation");
    out.BeginObject();
    out.Member("x", sceneNodeData.localRotation[0]);
    out.Member("y", sceneNodeData.localRotation[1]);
    out.Member("z", sceneNodeData.localRotation[2]);
    out.Member("w", sceneNodeData.localRotation[3]);
    out.EndObject();
    WriteVec3(out, "size", sceneNodeData.size);
    out.Key("parent");
    // Written as an object reference, so the parent can be found again through its VUID rather
    // than by name.
    out.Reference(sceneNodeData.parent);
    out.EndObject();
    out.Key("serializedComponents");
    out.BeginArray();
    for (const auto& e : serializedComponents) {
        out.BeginObject();
        out.Member("typeFullName", e.typeFullName);
        // Stored as a number, so the values of PersistentType are part of the file format.
        // FromJson accepts 0 to 2.
        out.Member("persistenceType", static_cast<int>(e.persistenceType));
        out.Key("component");
        out.Reference(e.component);
        // The id is written as quoted text beside the reference. It still tells which component
        // was meant when the reference resolves to none.
        out.Member("vuid", e.vuid);
        out.EndObject();
    }
    out.EndArray();
    WriteEvent(out, "onPreSave", onPreSave);
    WriteEvent(out, "onPostSave", onPostSave);
    WriteEvent(out, "onPreLoad", onPreLoad);
    WriteEvent(out, "onPostLoad", onPostLoad);
    out.EndObject();
}

std::unique_ptr<PersistentSceneNodeVaultizer> PersistentSceneNodeVaultizer::FromJson(const engine::Scene& scene, const Json& o) {
    std::string vuid, govuid;
    ReadMember(o, "VUID", vuid);
    ReadMember(o, "GOVUID", govuid);
    auto r = std::unique_ptr<PersistentSceneNodeVaultizer>(new PersistentSceneNodeVaultizer(std::move(vuid), std::move(govuid)));
    ReadMember(o, "groupID", r->groupID);
    ReadMember(o, "enabled", r->enabled);
    ReadMember(o, "hideFlags", r->hideFlags);
    // Node data, loading order, position, rotation and size must be present as objects, or the
    // record is refused. The list of components further down may be missing.
    const Json& d = ObjectMember(o, "sceneNodeData");
    SceneNodeData& s = r->sceneNodeData;
    const Json& order = ObjectMember(d, "loadingOrder");
    ReadMember(order, "x", s.loadingOrderX);
    ReadMember(order, "y", s.loadingOrderY);
    ReadMember(d, "hideFlags", s.hideFlags);
    ReadMember(d, "name", s.name);
    ReadMember(d, "active", s.active);
    ReadMember(d, "isStatic", s.isStatic);
    ReadMember(d, "layer", s.layer);
    ReadMember(d, "tag", s.tag);
    ReadVec3(d, "localPosition", s.localPosition);
    const Json& rot = ObjectMember(d, "localRotation");
    // The order matches the indexes ToJson uses: x is element 0 and w is element 3.
    const char* axes[] = {"x", "y", "z", "w"};
    for (int i = 0; i < 4; ++i) ReadMember(rot, axes[i], s.localRotation[i]);
    ReadVec3(d, "size", s.size);
    // A reference to an object that is not a node gives no parent, just like a reference to
    // nothing.
    s.parent = dynamic_cast<engine::Node*>(Resolve(scene, d, "parent"));
    const Json* entries = MemberOf(o, "serializedComponents");
    if (entries) {
        if (!entries->is_array()) WrongKind("serializedComponents", "an array");
        for (const Json& e : *entries) {
            std::string type, v;
            int persistence = 0;
            ReadMember(e, "typeFullName", type);
            ReadMember(e, "persistenceType", persistence);
            ReadMember(e, "vuid", v);
            // Checked before the cast, so that no value outside the enum gets in; 3 or -1 is
            // refused.
            if (persistence < 0 || persistence > 2) WrongKind("persistenceType", "0, 1 or 2");
            // Built without a component, then given the saved type name. That name has to survive
            // even if the component is gone, because LoadObjectsDynamically creates the
            // replacement from it.
            SerializedComponent entry(nullptr, std::move(v), static_cast<PersistentType>(persistence));
            entry.typeFullName = std::move(type);
            entry.component = dynamic_cast<engine::Component*>(Resolve(scene, e, "component"));
            r->serializedComponents.push_back(std::move(entry));
        }
    }
    ReadEvent(o, "onPreSave", r->onPreSave);
    ReadEvent(o, "onPostSave", r->onPostSave);
    ReadEvent(o, "onPreLoad", r->onPreLoad);
    ReadEvent(o, "onPostLoad", r->onPostLoad);
    return r;
}

const TypeInfo& PersistentSceneNodeVaultizer::Type() {
    // A local static registers the type once and returns the same object on each call. Prune and
    // GetTypeFromVaultizerType rely on that, as they compare addresses to recognise this type.
    static const TypeInfo& type = [] () -> const TypeInfo& {
        TypeInfo t;
        t.name = "PersistentSceneNodeVaultizer";
        t.nameSpace = "Vaultizer";
        t.module = TypeNames::kRuntimeModule;
        t.kind = TypeKind::Record;
        t.snapshot = [](Vaultize& vault, const std::string& vuid, const std::string& govuid) -> std::unique_ptr<Vaultizer> {
            return std::make_unique<PersistentSceneNodeVaultizer>(vault, vuid, govuid);
        };
        t.fromJson = [](Vaultize& vault, const std::string& json) {
            std::vector<std::unique_ptr<Vaultizer>> records;
            for (const Json& item : ParseItems(json)) records.push_back(FromJson(vault.scene(), item));
            return records;
        };
        // The cast is unchecked, so the records passed in must be of this class. CompileJson calls
        // this for each record of its list, which must therefore match the type given with it.
        t.toJson = [](const Vaultizer& r, std::string& out) { static_cast<const PersistentSceneNodeVaultizer&>(r).ToJson(out); };
        return TypeCatalog::Register(std::move(t));
    }();
    return type;
}

const TypeInfo& PersistentSceneNodeType() {
    static const TypeInfo& type = [] () -> const TypeInfo& {
        TypeInfo t;
        t.name = "PersistentSceneNode";
        t.nameSpace = "Vaultizer";
        t.module = TypeNames::kRuntimeModule;
        t.kind = TypeKind::PersistentSceneNode;
        t.cppType = std::type_index(typeid(PersistentSceneNode));
        // This lets LoadObjectsDynamically add the component to a node that lacks it, including
        // one it has just created.
        t.addTo = [](engine::Node& n) -> engine::Component& { return n.AddComponent<PersistentSceneNode>(); };
        return TypeCatalog::Register(std::move(t));
    }();
    return type;
}

}  // namespace persistence
