/*
 * Implements colour blending, conversion between colours and HTML hex text, gradient lookup and
 * smooth damping. The functions keep no state; SmoothDamp leaves its velocity with the caller, who
 * passes the same variable on each step.
 */
#include "engine/math.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace engine {

Color Color::Lerp(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    std::string_view hex = text.substr(1);
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    auto nibble = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10); };
    auto byteAt = [&](size_t i) { return (nibble(hex[i]) * 16 + nibble(hex[i + 1])) / 255.0f; };
    switch (hex.size()) {
        case 3:
        case 4: {
            float v[4] = {1, 1, 1, 1};
            // Times 17 doubles the digit: 8 becomes 136, which is 0x88, and F becomes 255. With
            // three digits alpha keeps its 1.
            for (size_t i = 0; i < hex.size(); ++i) v[i] = nibble(hex[i]) * 17 / 255.0f;
            return Color{v[0], v[1], v[2], v[3]};
        }
        case 6: return Color{byteAt(0), byteAt(2), byteAt(4), 1};
        case 8: return Color{byteAt(0), byteAt(2), byteAt(4), byteAt(6)};
        default: return std::nullopt;
    }
}

std::string ToHtmlColor(Color c) {
    // Clamping first keeps each component at two digits; 0.5 gives 127.5, rounded to 128 and
    // written as 80.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char buf[16];
    if (c.a < 1)
        std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    else
        std::snprintf(buf, sizeof buf, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    t = std::clamp(t, 0.0f, 1.0f);
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        // Keys must be in ascending time order. Two keys at one time make a hard step: with times
        // 0, 0.5, 0.5 and 1, t = 0.5 gives the second key's colour, while 0.6 blends from the
        // third with f = 0.2.
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float f = span > 0 ? (t - keys[i - 1].time) / span : 1;
            return Color::Lerp(keys[i - 1].color, keys[i].color, f);
        }
    }
    return keys.back().color;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e^-x by a polynomial, which stays between 0 and 1 for a long frame too.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
    // The goal moves along with the clamped distance, so a far target is approached no faster than
    // maxSpeed allows.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Both sides agree when the step has passed the real target: from 0 towards 10, an output of
    // 10.2 is set to 10 and the velocity to 0.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0;
    }
    return output;
}

}  // namespace engine
