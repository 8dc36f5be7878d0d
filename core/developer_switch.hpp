#pragma once
// The developer switch: a setting, off unless a developer turns it on in the settings store.
// The reset key and the developer keys work only while it is on.
#include <string_view>

#include "engine/scene.hpp"

inline constexpr std::string_view kDeveloperSwitchKey = "DeveloperSwitch";

bool DeveloperSwitchOn(const engine::Scene& scene);
