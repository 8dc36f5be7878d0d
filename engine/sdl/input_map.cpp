/*
 * Translates each SDL event into calls on an Input, with keys going through a lookup and mouse,
 * wheel and touch positions through the viewport onto the canvas. The one thing kept between
 * events is the finger that stands for the pointer, so all events of a touch must go through the
 * same EventFeeder. The result is false only for a quit or a window close; events with no use here
 * are dropped and give true.
 */
#include "engine/sdl/input_map.hpp"

#include <utility>

namespace engine::sdl {

std::optional<Key> KeyFromSdl(SDL_Keycode key) {
    // The three ranges rely on Key listing its letters and digits in SDL's order without gaps:
    // SDLK_c lands on Key::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) return Key(int(Key::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return Key(int(Key::Alpha0) + (key - SDLK_0));
    // Keypad zero is in the table below because SDL numbers it after nine, not before one.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return Key(int(Key::Keypad1) + (key - SDLK_KP_1));
    static const std::pair<SDL_Keycode, Key> named[] = {
        {SDLK_KP_0, Key::Keypad0},       {SDLK_LALT, Key::LeftAlt},     {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_LCTRL, Key::LeftControl},  {SDLK_SPACE, Key::Space},      {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return},    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_TAB, Key::Tab},            {SDLK_LEFT, Key::Left},        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},              {SDLK_DOWN, Key::Down},        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},            {SDLK_ESCAPE, Key::Escape},    {SDLK_AC_BACK, Key::Escape},
    };
    for (auto [sdl, engineKey] : named)
        if (sdl == key) return engineKey;
    return std::nullopt;
}

bool EventFeeder::Feed(const SDL_Event& e, Input& input, const Viewport& view, Vec2 windowSize) {
    auto canvas = [&](float x, float y) { return view.ToCanvas({x, y}); };
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
            return e.window.event != SDL_WINDOWEVENT_CLOSE;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches come as finger events; SDL's mouse copies of them are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN) input.PointerDown(canvas(float(e.button.x), float(e.button.y)));
            else input.PointerUp(canvas(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) input.PointerMove(canvas(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch positions run from 0 to 1 across the window: x 0.5 in a window 800 wide
            // becomes 400 before the canvas mapping.
            Vec2 p = canvas(e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y);
            // A second finger landing while one is held fails both tests, so it cannot move or
            // release the pointer.
            if (e.type == SDL_FINGERDOWN && finger_ < 0) {
                finger_ = e.tfinger.fingerId;
                input.PointerDown(p);
            } else if (e.tfinger.fingerId == finger_) {
                if (e.type == SDL_FINGERMOTION) {
                    input.PointerMove(p);
                } else if (e.type == SDL_FINGERUP) {
                    input.PointerUp(p);
                    // Without this reset no later touch could become the pointer.
                    finger_ = -1;
                }
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (auto k = KeyFromSdl(e.key.keysym.sym)) {
                if (e.type == SDL_KEYUP) input.KeyUp(*k);
                else if (!e.key.repeat || *k == Key::Backspace) input.KeyDown(*k);  // held backspace keeps erasing
            }
            break;
        case SDL_TEXTINPUT: input.Type(e.text.text); break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports its deltas with the opposite sign; multiplying by -1
            // restores the usual direction.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.Wheel(canvas(float(e.wheel.mouseX), float(e.wheel.mouseY)), {flip * e.wheel.preciseX, flip * e.wheel.preciseY});
            break;
        }
        default: break;
    }
    return true;
}

}  // namespace engine::sdl
