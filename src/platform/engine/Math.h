/*
 * Provides plain arithmetic on small structs that are passed and returned by value. Vector2 turns
 * into Vector3 without a cast, so a 2D point can go where a 3D one is expected. The equality
 * operators compare floats exactly, with no tolerance.
 */
#pragma once
// Small value types of the 2D world: vectors, colours and rectangles.
#include <algorithm>
#include <cmath>

namespace brivex {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately not explicit; the missing depth becomes 0, so a round trip through xy() loses
    // the original z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 xy() const { return {x, y}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

struct Color {
    // A default Color is opaque white, not transparent; Clear() gives the latter.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // "#rrggbb" or "#rrggbbaa"; anything else gives white.
    static Color FromHex(const char* hex);
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0; // x, y: bottom-left corner
    // All four edges count as inside: a box at x = 0 of width 2 contains a point at x = 2.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // Strict comparisons, so boxes that only share an edge don't overlap: with x from 0 to 2 and
    // from 2 to 3, the test 2 < 2 fails.
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
};

// t is not limited to [0, 1]: Lerp(10, 20, 1.5) gives 25. Pass it through Clamp01 to stay between
// a and b.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace brivex
