/*
 * Opens web pages by checking the URL, finding the opener program and starting it without waiting.
 * A true result means that the opener was started, not that a page was shown.
 */
#include "engine/platform.hpp"

#include <unistd.h>

#include "engine/log.hpp"
#include "engine/process.hpp"

namespace engine {
namespace {

bool IsWebUrl(std::string_view url) {
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    // The cast keeps bytes from 0x80 up out of this test; as signed chars they would be negative
    // and refused.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;  // no blanks or control characters
    return web && url.size() > std::string_view("https://").size();
}

}  // namespace

bool Platform::OpenUrl(std::string_view url) const {
    if (!IsWebUrl(url)) {
        LogWarning("not opening '" + std::string(url) + "': only http and https pages are opened");
        return false;
    }
    // An opener with a slash is tested as a path, because FindProgram takes bare names only.
    bool opener = opener_.find('/') != std::string::npos ? ::access(opener_.c_str(), X_OK) == 0
                                                         : FindProgram(opener_).has_value();
    if (!opener || !StartProgram({opener_, std::string(url)})) {
        LogWarning("cannot open " + std::string(url) + ": no program '" + opener_ + "' to open web pages");
        return false;
    }
    LogInfo("opened " + std::string(url));
    return true;
}

}  // namespace engine
