#pragma once
// Base of every generated record: a plain snapshot of one persistent component, named after
// it with the suffix "Vaultizer". The identities come first in every record's JSON.
#include <string>

namespace engine {
class Component;
}

namespace persistence {

class Vaultizer {
public:
    Vaultizer(std::string vuid, std::string govuid) : VUID(std::move(vuid)), GOVUID(std::move(govuid)) {}
    virtual ~Vaultizer() = default;

    // Writes the recorded values into the live component.
    virtual void RestoreValues(engine::Component* component) = 0;

    std::string VUID;
    std::string GOVUID;
};

}  // namespace persistence
