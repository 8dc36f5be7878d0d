#pragma once
// What the game asks of the device: the platform kind, the screen size and safe area in pixels
// (set by the front end when the window changes), and opening a web page.
#include <string>
#include <string_view>

#include "engine/math.hpp"

namespace engine {

enum class PlatformKind { Desktop, Android, IPhone, Editor };

class Platform {
public:
    explicit Platform(PlatformKind kind = PlatformKind::Desktop) : kind_(kind) {}

    PlatformKind kind() const { return kind_; }
    bool IsPhone() const { return kind_ == PlatformKind::Android || kind_ == PlatformKind::IPhone; }

    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // The part of the screen clear of notches and bars; the whole screen unless set.
    Rect safeArea() const { return safeAreaSet_ ? safeArea_ : Rect{0, 0, float(width_), float(height_)}; }
    void SetScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void SetSafeArea(Rect area) {
        safeArea_ = area;
        safeAreaSet_ = true;
    }

    // Opens an http:// or https:// page with the desktop's opener (xdg-open), passing the URL as
    // one argument, never through a shell. False, with a log line, for any other URL or when
    // there is no opener. Does not wait for the browser.
    bool OpenUrl(std::string_view url) const;
    // The opener program (a name looked up in PATH, or a path); "xdg-open" unless set.
    void SetUrlOpener(std::string program) { opener_ = std::move(program); }

private:
    PlatformKind kind_;
    int width_ = 540, height_ = 960;
    Rect safeArea_;
    bool safeAreaSet_ = false;
    std::string opener_ = "xdg-open";
};

}  // namespace engine
