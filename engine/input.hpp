#pragma once
// Input state for one frame. The front end (or the headless runner) feeds it before the
// scene's frame; "went down" flags are cleared when the frame ends.
#include <set>
#include <string>
#include <vector>

#include "engine/math.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // reference-canvas pixels
    TouchPhase phase = TouchPhase::Began;
};

enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    LeftAlt, LeftShift, LeftControl, Space, Return, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End,
    Escape,  // also the device back key
};

// "A".."Z", "0".."9", "Keypad0".., "LeftAlt", "Escape", "Back" (= Escape), ...; false when unknown.
bool ParseKey(const std::string& name, Key& out);

class Input {
public:
    // Reading, as the game does.
    bool GetKeyDown(Key k) const { return down_.count(k) > 0; }
    bool GetKey(Key k) const { return held_.count(k) > 0; }
    bool GetKeyUp(Key k) const { return up_.count(k) > 0; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
    Vec2 mousePosition() const { return mouse_; }
    bool GetMouseButtonDown() const { return mouseDown_; }
    bool GetMouseButton() const { return mouseHeld_; }
    bool GetMouseButtonUp() const { return mouseUp_; }
    // The mouse wheel this frame, in notches (y up: away from the player) and where it turned.
    Vec2 mouseScrollDelta() const { return wheel_; }
    Vec2 wheelPosition() const { return wheelAt_; }
    const std::string& typedText() const { return typed_; }  // UTF-8 typed this frame

    bool multiTouchEnabled = true;
    bool backButtonLeavesApp = true;

    // Feeding, by the front end or the headless runner.
    void KeyDown(Key k);
    void KeyUp(Key k);
    void PointerDown(Vec2 p);  // primary touch begins / mouse button goes down
    void PointerMove(Vec2 p);
    void PointerUp(Vec2 p);
    void Type(const std::string& utf8) { typed_ += utf8; }
    void Wheel(Vec2 at, Vec2 notches);  // adds up within a frame
    // Ends a frame: clears the went-down/went-up flags and typed text, drops ended touches and
    // turns Began/Moved into Stationary.
    void EndFrame();

private:
    std::set<Key> down_, held_, up_;
    std::vector<Touch> touches_;
    Vec2 mouse_;
    Vec2 wheel_, wheelAt_;
    bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
    std::string typed_;
};

}  // namespace engine
