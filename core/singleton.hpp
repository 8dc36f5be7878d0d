#pragma once
// A scene component with one instance per type: found or made on demand, and a later copy
// removes itself when it wakes.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene.hpp"

template <class T>
class Singleton : public engine::Component {
public:
    bool dontDestroy = false;  // keep the object when another scene is loaded

    static T& Instance(engine::Scene& scene) {
        T* instance = Recorded(scene);
        if (!instance) instance = scene.FindObjectOfType<T>(true);
        if (!instance) instance = &scene.CreateNode(TypeName()).AddComponent<T>();
        m_instance = instance->GetInstanceID();
        return *instance;
    }

    void Awake() override {
        T* recorded = Recorded(scene());
        if (recorded && recorded != this) {
            scene().Destroy(node());
            return;
        }
        m_instance = GetInstanceID();
        if (dontDestroy) {
            node().SetParent(nullptr);
            node().dontDestroyOnLoad = true;
        }
    }

    // The name a made object gets: the type's own name, without its namespaces.
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
        std::string name = status == 0 && full ? full.get() : typeid(T).name();
        const size_t colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }

private:
    // The instance is kept by id, so a destroyed one (or one of an ended scene) counts as none.
    static T* Recorded(engine::Scene& scene) { return dynamic_cast<T*>(scene.FindObjectFromInstanceID(m_instance)); }
    static inline int m_instance = 0;
};
