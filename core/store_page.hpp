#pragma once
// The game's page in the app store, where players rate it. The store's host and the game's
// package id are deployment values kept in the settings store; the path and the query key are
// the store's own.
#include <optional>
#include <string>

#include "engine/scene.hpp"

inline constexpr const char* kStoreHostKey = "StoreHost";
inline constexpr const char* kStorePackageKey = "StorePackageId";
inline constexpr const char* kDefaultStoreHost = "store.example.com";
inline constexpr const char* kDefaultStorePackage = "com.example.nightsanity";

// https://<host>/store/apps/details?id=<package>; nothing when either value holds characters
// a host name or a package id cannot have (the settings file is outside input).
std::optional<std::string> StorePageUrl(const std::string& host, const std::string& packageId);
// Opens the store page from the settings through the platform's opener; false when it cannot.
bool OpenStorePage(engine::Scene& scene);
