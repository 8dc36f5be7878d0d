/*
 * Turns key names into Key values and gathers key, pointer and wheel events into the state the
 * game reads. Events are fed first, then read, and EndFrame closes the frame: the went-down and
 * went-up marks last one frame, while held keys, the pointer position and an unreleased touch
 * carry over.
 */
#include "engine/input.hpp"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
const std::pair<const char*, Key> kNamedKeys[] = {
    {"Keypad0", Key::Keypad0}, {"Keypad1", Key::Keypad1}, {"Keypad2", Key::Keypad2}, {"Keypad3", Key::Keypad3},
    {"Keypad4", Key::Keypad4}, {"Keypad5", Key::Keypad5}, {"Keypad6", Key::Keypad6}, {"Keypad7", Key::Keypad7},
    {"Keypad8", Key::Keypad8}, {"Keypad9", Key::Keypad9}, {"LeftAlt", Key::LeftAlt}, {"LeftShift", Key::LeftShift},
    {"LeftControl", Key::LeftControl}, {"Space", Key::Space}, {"Return", Key::Return}, {"Enter", Key::Return},
    {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"Tab", Key::Tab}, {"Left", Key::Left},
    {"Right", Key::Right}, {"Up", Key::Up}, {"Down", Key::Down}, {"Home", Key::Home}, {"End", Key::End},
    {"Escape", Key::Escape}, {"Back", Key::Escape},
};
}  // namespace

// Writes out only on success. "Alpha7" loses its prefix and becomes Alpha0 + 7, as plain "7" does,
// so the letters and the Alpha digits must stay consecutive in the enum.
bool ParseKey(const std::string& name, Key& out) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        out = static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
        return true;
    }
    std::string digit = name.rfind("Alpha", 0) == 0 ? name.substr(5) : name;
    if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') {
        out = static_cast<Key>(static_cast<int>(Key::Alpha0) + (digit[0] - '0'));
        return true;
    }
    for (auto& [text, key] : kNamedKeys)
        if (name == text) {
            out = key;
            return true;
        }
    return false;
}

void Input::KeyDown(Key k) {
    down_.insert(k);
    held_.insert(k);
}

// A key pressed and released within one frame still shows in down_ and up_, though no longer in
// held_.
void Input::KeyUp(Key k) {
    held_.erase(k);
    up_.insert(k);
}

void Input::PointerDown(Vec2 p) {
    mouse_ = p;
    mouseDown_ = mouseHeld_ = true;
    touches_.clear();  // one primary pointer
    touches_.push_back({0, p, TouchPhase::Began});
}

void Input::PointerMove(Vec2 p) {
    mouse_ = p;
    for (Touch& t : touches_) {
        t.position = p;
        // A touch that began this frame stays Began when it moves, so its start is not lost to the
        // reader.
        if (t.phase == TouchPhase::Stationary) t.phase = TouchPhase::Moved;
    }
}

void Input::PointerUp(Vec2 p) {
    mouse_ = p;
    mouseHeld_ = false;
    mouseUp_ = true;
    // The touch stays listed as Ended until EndFrame, so the game can see the release.
    for (Touch& t : touches_) {
        t.position = p;
        t.phase = TouchPhase::Ended;
    }
}

void Input::Wheel(Vec2 at, Vec2 notches) {
    wheelAt_ = at;
    wheel_ = wheel_ + notches;
}

void Input::EndFrame() {
    wheel_ = {};
    down_.clear();
    up_.clear();
    mouseDown_ = mouseUp_ = false;
    typed_.clear();
    // Ended touches must go before the phases are reset, or they would turn Stationary and linger.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
}

}  // namespace engine
