#pragma once
// What a second copy of the game says in its window when another copy holds the data folder: in
// the language the player chose, which it reads from the settings file without writing anything.
#include <filesystem>
#include <string>

#include "engine/files.hpp"

std::string FolderInUseMessage(const engine::DataFolder& folder, const std::filesystem::path& assets);
