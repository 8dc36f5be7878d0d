/*
 * Keeps widget state within its limits and carries it over to the nodes. The setters of Slider and
 * ScrollView store a bounded value and then call ApplyLayout, which LateUpdate repeats so that
 * outside changes show too. Text enters an InputField code point by code point, and a change
 * relights the caret before the listener is called. The canvas group functions walk from a node up
 * to its root.
 */
#include "engine/widgets.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Counts the bytes that start a code point: "é" is C3 A9, A9 is a continuation byte, so the length
// is 1.
size_t Utf8Length(const std::string& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuation(static_cast<unsigned char>(c)); }));
}

// Splits UTF-8 into code points, dropping malformed bytes (typed text is outside input).
std::vector<std::string> Utf8CodePoints(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        auto lead = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length: 0xC3 >> 5 is 0x6, so 2 bytes. A stray
        // continuation byte matches no case and gets 0.
        size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // C0 and C1 could only start overlong forms, and leads above F4 lie past U+10FFFF. The
        // size test must come before the loop that reads s[i + k].
        bool ok = len > 0 && i + len <= s.size() && lead != 0xC0 && lead != 0xC1 && lead <= 0xF4;
        for (size_t k = 1; ok && k < len; ++k) ok = IsContinuation(static_cast<unsigned char>(s[i + k]));
        if (!ok) {
            // Skips one byte, not len, so a good character after a broken lead survives: E2 41
            // loses E2 and keeps "A".
            ++i;
            continue;
        }
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}

template <class... Kinds>
unsigned KindsAmong(const Component& c, std::tuple<Kinds...>*) {
    // The tuple pointer is null and only carries the types. dynamic_cast also matches classes
    // derived from a widget, which an exact type comparison would miss.
    return ((dynamic_cast<const Kinds*>(&c) ? ComponentKind<Kinds>::bit : 0u) | ...);
}
}  // namespace

unsigned ComponentKindsOf(const Component& c) { return KindsAmong(c, static_cast<WidgetKinds*>(nullptr)); }

void Image::SetFillAmount(float f) { fill_ = std::isnan(f) ? 0 : std::clamp(f, 0.0f, 1.0f); }

bool Button::Click() {
    if (!interactable || !enabled || !node().activeInHierarchy()) return false;
    onClick.Invoke();
    return true;
}

// ---- Slider ----

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compares stored values, not the argument: at a maximum of 1, SetValue(5) on a slider already
    // at 1 notifies nobody.
    if (value_ != before && onValueChanged) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    // std::clamp needs low <= high; with maxValue below minValue the range shrinks to minValue
    // alone.
    float hi = std::max(minValue, maxValue);
    v = std::isnan(v) ? minValue : std::clamp(v, minValue, hi);
    if (wholeNumbers) v = std::round(v);
    value_ = v;
    ApplyLayout();
}

float Slider::normalizedValue() const {
    float span = maxValue - minValue;
    // An empty or inverted range gives 0 instead of a division by zero. In 2..10 the value 4 gives
    // 0.25.
    return span > 0 ? std::clamp((value_ - minValue) / span, 0.0f, 1.0f) : 0;
}

void Slider::ApplyLayout() {
    float t = normalizedValue();
    if (fillRect) fillRect->rect.anchorMax.x = t;
    // Both anchors move together, so the handle shifts without stretching, unlike the fill, whose
    // right edge alone moves.
    if (handleRect) handleRect->rect.anchorMin.x = handleRect->rect.anchorMax.x = t;
}

// ---- ScrollView ----

void ScrollView::SetVerticalNormalizedPosition(float v) {
    vpos_ = std::isnan(v) ? 1 : std::clamp(v, 0.0f, 1.0f);
    ApplyLayout();
}

void ScrollView::ScrollBy(float pixels) {
    float overflow = ContentOverflow();
    // With an overflow of 400, scrolling by 100 from the top takes the position from 1 to 0.75,
    // and ApplyLayout sets the content's y to -100.
    if (overflow > 0) SetVerticalNormalizedPosition(vpos_ - pixels / overflow);
}

float ScrollView::ContentOverflow() const {
    if (!content) return 0;
    return std::max(0.0f, content->WorldRect().h - node().WorldRect().h);
}

void ScrollView::ApplyLayout() {
    if (content) content->localPosition.y = -(1 - vpos_) * ContentOverflow();
}

// ---- InputField ----

void InputField::Type(const std::string& utf8) {
    size_t count = Utf8Length(text);
    std::string before = text;
    for (const std::string& cp : Utf8CodePoints(utf8)) {
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        if (cp.size() == 1 && (static_cast<unsigned char>(cp[0]) < 0x20 || cp[0] == 0x7F)) continue;  // controls
        text += cp;
        ++count;
    }
    if (text == before) return;
    RelightCaret();
    if (onValueChanged) onValueChanged(text);
}

void InputField::Backspace() {
    if (text.empty()) return;
    // Walks back over continuation bytes to the lead byte, so a whole code point goes; end > 0
    // stops the walk in malformed text.
    size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
    RelightCaret();
    if (onValueChanged) onValueChanged(text);
}

void InputField::Submit() {
    // Cleared before the callback, so a listener that focuses the field again is not undone.
    focused = false;
    if (onEndEdit) onEndEdit(text);
}

bool InputField::CaretShown() const {
    if (!focused) return false;
    const double lit = scene().time.realtimeSinceStartup - caretLitAt_;
    // One cycle is 1.06 s, lit in its first half: 0.6 s after relighting the caret is hidden, at
    // 1.2 s it shows again.
    return std::fmod(std::max(0.0, lit), 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
}

void InputField::Update() {
    if (focused && !wasFocused_) RelightCaret();
    wasFocused_ = focused;
}

void InputField::RelightCaret() { caretLitAt_ = scene().time.realtimeSinceStartup; }

// ---- Canvas groups ----

float EffectiveAlpha(const Node& node) {
    float a = 1;
    // Alphas multiply, so 0.5 inside 0.5 gives 0.25; clamping each one keeps a group above 1 from
    // brightening its parents.
    for (const Node* n = &node; n; n = n->parent())
        for (CanvasGroup* g : n->GetComponents<CanvasGroup>()) a *= std::clamp(g->alpha, 0.0f, 1.0f);
    return a;
}

bool GroupsAllowInput(const Node& node) {
    // One refusing group on the way up decides; an inner group cannot allow input again.
    for (const Node* n = &node; n; n = n->parent())
        for (CanvasGroup* g : n->GetComponents<CanvasGroup>())
            if (!g->interactable || !g->blocksRaycasts) return false;
    return true;
}

}  // namespace engine
