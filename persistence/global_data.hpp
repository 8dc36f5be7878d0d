#pragma once
// Global data: state that belongs to no scene, kept in a file of its own, once per save file or
// once for all of them. A global data class derives from GlobalObject and says where it is kept.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "persistence/record_json.hpp"

namespace persistence {

enum class GlobalDataType { PerSaveFile = 0, Globally = 1 };

class GlobalObject {
public:
    virtual ~GlobalObject() = default;

    std::string name;  // the asset's own name, used in messages

    // The class's simple name; the file is that name + ".vsave".
    virtual std::string TypeName() const = 0;
    // Where the class is kept; none when it does not say (it cannot be saved then).
    virtual std::optional<GlobalDataType> SerializeGlobalData() const = 0;
    virtual void WriteJson(JsonOut& out) const = 0;
    // Overwrites the fields the JSON holds; the others keep their values.
    virtual void ReadJson(const Json& json) = 0;

    // The data assets the game ships, found by class name.
    static void Provide(std::shared_ptr<GlobalObject> asset);
    static GlobalObject* Get(const std::string& typeName);
    template <class T>
    static T* Get() {
        GlobalObject* o = Get(T().TypeName());
        if (!o) return nullptr;
        auto* t = dynamic_cast<T*>(o);
        if (!t) throw std::bad_cast();
        return t;
    }

private:
    static std::map<std::string, std::shared_ptr<GlobalObject>>& Assets();
};

}  // namespace persistence
