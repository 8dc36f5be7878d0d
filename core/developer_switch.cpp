/*
 * Reads an integer setting as a flag; without a settings store it is off.
 */
#include "core/developer_switch.hpp"

#include "engine/settings.hpp"

bool DeveloperSwitchOn(const engine::Scene& scene) {
    const auto* settings = scene.TryGet<engine::Settings>();
    return settings && settings->GetInt(std::string(kDeveloperSwitchKey), 0) != 0;
}
