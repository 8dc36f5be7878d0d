#pragma once
// Small value types shared by the scene, the widgets and the front end.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3, Vec3) = default;
};

// Axis-aligned rectangle in reference-canvas pixels (1080 x 1920, y grows downwards).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    friend bool operator==(Rect, Rect) = default;
};

// Colour with components in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
    static Color Lerp(Color a, Color b, float t);  // t clamped to 0..1
    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
};

// "#RGB", "#RRGGBB", "#RRGGBBAA" (leading '#' required); nullopt on anything else.
std::optional<Color> ParseHtmlColor(std::string_view text);
// "RRGGBB" or "RRGGBBAA" when alpha is below 1, upper case, no '#'.
std::string ToHtmlColor(Color c);

// Colour keys evaluated by linear interpolation; Evaluate clamps t to 0..1.
struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;
    Color Evaluate(float t) const;
};

// Critically damped smoothing towards a target, as the engine's smooth-damp does.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);

}  // namespace engine
