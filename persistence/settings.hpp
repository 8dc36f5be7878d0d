#pragma once
// The persistence package's settings, loaded once at start-up, and the per-type data that
// hangs off them. Types are named by their qualified names (see type_names.hpp).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace persistence {

class Vaultizer;

enum class DebugMode { Off = 0, Informational = 1, Developer = 2 };
enum class SerializationType { Sync = 0, Async = 1 };

struct CustomVariableEntry {
    std::string variableType;  // e.g. "Vector2"
    std::string variableName;
};

// Settings entry of one engine component type: properties its record leaves out, extra
// variables its record carries, and callbacks around its snapshot and restore.
struct EngineComponentData {
    using RecordCallback = std::function<void(Vaultizer&, engine::Component&)>;

    EngineComponentData(std::string type, std::string componentName);
    EngineComponentData(std::string type, std::string variableType, std::string variableName);

    std::string typeFullName;
    std::vector<std::string> componentNames;
    std::vector<CustomVariableEntry> customVariableEntries;
    RecordCallback OnSerialize;
    RecordCallback OnDeserialize;
};

struct SceneGroup {
    std::string name;
    std::vector<std::string> scenePaths;
};

struct PersistentComponentTypeData {
    bool isOn = true;
    int groupID = 0;
};

// Two parallel lists; reading a type that has no entry appends a new one.
struct PersistentComponentTypeDataDictionary {
    std::vector<std::string> keys;
    std::vector<PersistentComponentTypeData> values;
    PersistentComponentTypeData& operator[](const std::string& typeName);
};

struct ComponentDataDictionary {
    PersistentComponentTypeDataDictionary typeDatas;
    PersistentComponentTypeData& operator[](const std::string& typeName) { return typeDatas[typeName]; }
};

using AesKey = std::array<std::uint8_t, 16>;

// The key that saves are made with unless the settings name another; also the CBC IV.
inline constexpr AesKey kDefaultEncryptionKey = {0x4e, 0x69, 0x67, 0x68, 0x74, 0x53, 0x61, 0x6e,
                                                 0x69, 0x74, 0x79, 0x56, 0x61, 0x75, 0x6c, 0x74};

struct VaultizerSettings {
    bool packageInitialized = false;  // authoring-time state
    DebugMode debugMode = DebugMode::Off;
    bool autoRebuildSerializers = false;  // authoring-time state
    int selectedSaveFile = 0;
    bool encryptData = false;
    bool advancedSerialization = false;
    SerializationType serializationType = SerializationType::Sync;
    int maxBatchCount = 50;
    std::vector<SceneGroup> sceneGroups;
    std::vector<std::string> engineComponentTypes;  // authoring-time state
    std::vector<EngineComponentData> engineComponentDataList;
    std::vector<std::string> saveGroups = DefaultSaveGroups();
    ComponentDataDictionary componentDataDictionary;
    // AES key and IV of the save files; a build used to carry it as a constant.
    AesKey encryptionKey = kDefaultEncryptionKey;

    static std::vector<std::string> DefaultSaveGroups();
    // Replaces engineComponentDataList with the default black list and custom variables.
    void DefaultComponentData();
};

// Black list and custom variables of engine component types. An entry matches a type when its
// typeFullName names that type and the name still resolves; the first matching entry counts.
namespace Extensions {
void SafeAdd(std::vector<EngineComponentData>& list, const std::string& type, const std::string& name);
void SafeAdd(std::vector<EngineComponentData>& list, const std::string& type, const std::string& variableType,
             const std::string& variableName);
void SafeRemove(std::vector<EngineComponentData>& list, const std::string& type, const std::string& name);
void SafeRemove(std::vector<EngineComponentData>& list, const std::string& type, int customEntryIndex);
bool IsInBlackList(const std::vector<EngineComponentData>& list, const std::string& type, const std::string& name);
}  // namespace Extensions

}  // namespace persistence
