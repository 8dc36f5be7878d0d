#pragma once
// UI widgets as plain state on nodes. The front end draws them; the game only sets them.
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/math.hpp"
#include "engine/scene.hpp"

namespace engine {

class Canvas;
class Image;
class Label;
class Button;
class Slider;
class ScrollView;
class InputField;
class CanvasGroup;
// The widgets with a ComponentKind bit (engine/scene.hpp): each one's bit is its place here.
using WidgetKinds = std::tuple<Canvas, Image, Label, Button, Slider, ScrollView, InputField, CanvasGroup>;
template <class T, class... Kinds>
constexpr unsigned BitAmong(std::tuple<Kinds...>*) {
    unsigned bit = 0, next = 1;
    ((bit |= std::is_same_v<T, Kinds> ? next : 0, next <<= 1), ...);
    return bit;
}
template <class T>
    requires(BitAmong<T>(static_cast<WidgetKinds*>(nullptr)) != 0)
struct ComponentKind<T> {
    static constexpr unsigned bit = BitAmong<T>(static_cast<WidgetKinds*>(nullptr));
};

// Marks a node as the root of a screen. A canvas fills the reference canvas; canvases draw in
// sortingOrder, then creation order.
class Canvas : public Component {
public:
    int sortingOrder = 0;
};

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Component {
public:
    std::string sprite;  // a name in the sprite registry; empty draws a solid rectangle
    Color color = Color::White();
    FillMethod fillMethod = FillMethod::None;
    bool fillFromEnd = false;  // fill from right / bottom / counter-clockwise
    bool raycastTarget = false;
    bool preserveAspect = true;
    float cornerRadius = 0;  // rounded corners for solid rectangles, in canvas pixels
    bool outline = false;
    Color outlineColor = Color::Black();

    float fillAmount() const { return fill_; }
    void SetFillAmount(float f);  // clamped to 0..1; NaN becomes 0

private:
    float fill_ = 1;
};

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class FontFace { Sans, Display, Mono, Symbol };

// A run of rich text: "<color=#FF0000>red</color>", "<mspace=23px>1.5M</mspace>", "<b>", "<i>",
// "<size=40>" are understood; unknown tags stay as text.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    float monospaceEm = 0;  // 0: proportional; otherwise the fixed advance in pixels
    bool bold = false, italic = false;
    float size = 0;  // 0: the label's size
    bool lineBreak = false;  // a run that is just a line break
};
std::vector<TextRun> ParseRichText(const std::string& text);
std::string StripRichText(const std::string& text);
// Escapes '<' so the text shows as typed inside a rich-text label.
std::string EscapeRichText(const std::string& text);

class Label : public Component {
public:
    std::string text;  // rich text
    Color color = Color::White();
    float fontSize = 48;
    FontFace font = FontFace::Sans;
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    bool richText = true;
    bool shadow = true;  // a dark drop shadow for readability on any background
};

// A list of listeners that keeps duplicates. Invoke runs the list as it stood when it began.
class ClickEvent {
public:
    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void Invoke() const {
        auto snapshot = listeners_;
        for (auto& fn : snapshot) fn();
    }

private:
    std::vector<std::function<void()>> listeners_;
};

class Button : public Component {
public:
    bool interactable = true;
    ClickEvent onClick;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 0.6f};
    bool pressed = false;  // the pointer is down on it (set by the UI input step)

    // Clicks when interactable and active in hierarchy; returns whether it clicked.
    bool Click();
};

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    bool wholeNumbers = false;
    Node* fillRect = nullptr;  // the fill image's node; its width follows the value
    Node* handleRect = nullptr;
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);  // clamped to min..max (and rounded when wholeNumbers); calls onValueChanged on change
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void LateUpdate() override { ApplyLayout(); }  // the fill follows min/max changes too

private:
    void ApplyLayout();
    float value_ = 0;
};

// Canvas pixels one notch of the mouse wheel scrolls a view by.
constexpr float kWheelNotchPixels = 120;

class ScrollView : public Component {
public:
    Node* content = nullptr;  // child whose height exceeds the view; it is shifted, the view clips
    bool vertical = true;
    bool horizontal = false;
    float verticalNormalizedPosition() const { return vpos_; }  // 1 top, 0 bottom
    void SetVerticalNormalizedPosition(float v);  // clamped 0..1
    void ScrollBy(float pixels);  // positive moves the content up
    float ContentOverflow() const;  // content height beyond the view's (>= 0)
    void ApplyLayout();  // places content according to the position
    void LateUpdate() override { ApplyLayout(); }

private:
    float vpos_ = 1;
};

class InputField : public Component {
public:
    // Listed by the scene: a press looks for the focused field without walking the nodes.
    const std::type_info* IndexedAs() const override { return &typeid(InputField); }
    std::string text;
    std::string placeholder;
    int characterLimit = 0;  // 0: none; counts UTF-8 code points
    bool interactable = true;
    bool focused = false;
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;
    // Typing while focused: appends (within the limit), Backspace removes one code point,
    // Return ends the edit.
    void Type(const std::string& utf8);
    void Backspace();
    void Submit();

    // The caret marks the insertion point (the end of the text) while the field is focused.
    // It blinks, and comes back lit whenever the field takes focus or its text changes, so it
    // is in sight while the player types.
    static constexpr double kCaretBlinkSeconds = 0.53;
    bool CaretShown() const;
    void Update() override;  // notices the focus coming

private:
    void RelightCaret();
    double caretLitAt_ = 0;  // unscaled seconds since start-up
    bool wasFocused_ = false;
};

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Alpha of a node after every CanvasGroup above it (itself included).
float EffectiveAlpha(const Node& node);
// Whether clicks reach the node: every CanvasGroup above is interactable and blocks raycasts.
bool GroupsAllowInput(const Node& node);

// UI input step, run by the scene each frame before Update: pointer down marks the topmost
// interactable button under it as pressed; pointer up over that button clicks it; focuses an
// input field that is tapped; feeds typed text to the focused field; scrolls a dragged scroll view.
void ProcessUiInput(Scene& scene);
// The topmost shown, interactable button (or raycast-target image, input field, scroll view)
// under p, in draw order. Nodes under a CanvasGroup that does not block raycasts let the
// pointer through; a non-interactable group still catches it (the caller checks GroupsAllowInput).
// Scroll views clip: a point outside a view misses its content.
Node* HitTest(const Scene& scene, Vec2 p);
// Nodes in draw order: canvases by sortingOrder then creation, each in hierarchy order; shown only.
std::vector<Node*> DrawOrder(const Scene& scene);

}  // namespace engine
