/*
 * Builds the store address from two settings values, but only when both pass a character check,
 * and hands it to the platform to open.
 */
#include "core/store_page.hpp"

#include <algorithm>
#include <cctype>

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/settings.hpp"

namespace {
// Empty text fails as well. The cast is needed because std::isalnum is undefined for negative char
// values.
bool OnlyOf(const std::string& text, const std::string& extra) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || extra.find(c) != std::string::npos;
    });
}
}  // namespace

std::optional<std::string> StorePageUrl(const std::string& host, const std::string& packageId) {
    // A host like "a.b/c" fails on its slash, so it cannot change the path.
    if (!OnlyOf(host, ".-") || !OnlyOf(packageId, "._")) return std::nullopt;
    return "https://" + host + "/store/apps/details?id=" + packageId;
}

bool OpenStorePage(engine::Scene& scene) {
    const auto& settings = scene.Get<engine::Settings>();
    const auto url = StorePageUrl(settings.GetString(kStoreHostKey, kDefaultStoreHost),
                                  settings.GetString(kStorePackageKey, kDefaultStorePackage));
    if (!url) {
        engine::LogWarning("the store page settings are not a host name and a package id; nothing opened");
        return false;
    }
    return scene.Get<engine::Platform>().OpenUrl(*url);
}
