/*
 * Computes the transforms, the letterbox fit and the polygons used for drawing. Transforms compose
 * right to left, and Viewport supplies the one that maps the canvas onto the output. The polygon
 * functions take and return plain point lists with y growing downwards, so their results can be
 * chained, for example by slicing a rounded rectangle. No state is kept between calls.
 */
#include "engine/sdl/geometry.hpp"

#include "engine/scene.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {

namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;
// Eight segments give nine points per corner, so 36 for a whole rounded rectangle.
constexpr int kCornerSegments = 8;

// Angle of v swept clockwise on screen from twelve o'clock, 0..2pi.
float SweepAngle(Vec2 v, bool counterClockwise) {
    // With y downwards, straight up (0, -1) gives 0 and right (1, 0) gives a quarter turn.
    float a = std::atan2(v.x, -v.y);
    if (counterClockwise) a = -a;
    return a < 0 ? a + kTau : a;
}

// The inverse of SweepAngle; both must keep the same zero and direction, or slice ends would not
// line up with the sorted points.
Vec2 SweepDirection(float angle, bool counterClockwise) {
    float s = std::sin(angle);
    return {counterClockwise ? -s : s, -std::cos(angle)};
}

// Where the ray from o along dir leaves the polygon.
Vec2 RayHit(const Polygon& poly, Vec2 o, Vec2 dir) {
    // The farthest hit is kept; with no hit the result is o itself.
    float best = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        Vec2 e = q - p;
        float den = dir.x * e.y - dir.y * e.x;
        if (std::fabs(den) < 1e-9f) continue;
        Vec2 w = p - o;
        float t = (w.x * e.y - w.y * e.x) / den;  // along the ray
        float u = (w.x * dir.y - w.y * dir.x) / den;  // along the edge
        // The small tolerance on u keeps a ray through a vertex from slipping between both
        // adjoining edges by rounding.
        if (t > 0 && u >= -1e-4f && u <= 1 + 1e-4f) best = std::max(best, t);
    }
    return o + dir * best;
}
}  // namespace

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::Rotate(float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180;
    float cs = std::cos(r), sn = std::sin(r);
    // The x axis turns to (cs, -sn): at 90 degrees it points to (0, -1), which is up on screen.
    return {cs, -sn, sn, cs, 0, 0};
}

Affine Affine::About(Vec2 pivot, float sx, float sy, float degrees) {
    // Read from the right: the pivot moves to the origin, scaling and then rotation happen there,
    // and the pivot moves back.
    return Translate(pivot) * Rotate(degrees) * Scale(sx, sy) * Translate({-pivot.x, -pivot.y});
}

float Affine::MeanScale() const { return (std::hypot(a, b) + std::hypot(c, d)) / 2; }

Viewport Viewport::Fit(int w, int h) {
    Viewport v;
    v.scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
    // An output of zero width or height would give scale 0, by which ToCanvas divides.
    if (!(v.scale > 0)) v.scale = 1e-3f;
    v.offsetX = (w - kCanvasWidth * v.scale) / 2;
    v.offsetY = (h - kCanvasHeight * v.scale) / 2;
    return v;
}

Polygon RoundedRect(Rect r, float radius) {
    // At half the shorter side neighbouring arcs just meet; a larger radius would make them
    // overlap.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
    if (radius < 0.5f) return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    // Corner centres clockwise from the top-left, each swept from its starting angle.
    const Vec2 centres[4] = {{r.x + radius, r.y + radius},
                             {r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius}};
    Polygon out;
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= kCornerSegments; ++i) {
            // Corner 0 runs from half a turn (its leftmost point) to three quarters (its topmost,
            // as y grows downwards); each later corner starts a quarter turn further on.
            float a = kTau / 2 + (c + float(i) / kCornerSegments) * kTau / 4;  // screen angle, y down
            out.push_back({centres[c].x + radius * std::cos(a), centres[c].y + radius * std::sin(a)});
        }
    }
    return out;
}

Polygon ClipToRect(const Polygon& poly, Rect clip) {
    struct Edge {
        int axis;  // 0: x, 1: y
        float limit;
        bool keepAbove;
    };
    const Edge edges[4] = {{0, clip.x, true}, {0, clip.x + clip.w, false}, {1, clip.y, true}, {1, clip.y + clip.h, false}};
    Polygon cur = poly;
    // Each pass cuts the previous pass's result against one side, which is enough because the clip
    // area is convex.
    for (const Edge& e : edges) {
        Polygon next;
        auto coord = [&](Vec2 p) { return e.axis == 0 ? p.x : p.y; };
        auto inside = [&](Vec2 p) { return e.keepAbove ? coord(p) >= e.limit : coord(p) <= e.limit; };
        for (size_t i = 0; i < cur.size(); ++i) {
            Vec2 p = cur[i], q = cur[(i + 1) % cur.size()];
            bool pin = inside(p), qin = inside(q);
            if (pin) next.push_back(p);
            if (pin != qin) {
                // The ends lie on different sides of the limit, so the divisor is not zero. From 4
                // to 16 with limit 10, t is 0.5.
                float t = (e.limit - coord(p)) / (coord(q) - coord(p));
                next.push_back(p + (q - p) * t);
            }
        }
        cur = std::move(next);
        if (cur.empty()) break;
    }
    return cur;
}

Polygon RadialSlice(const Polygon& outline, Vec2 centre, float fraction, bool counterClockwise) {
    // Written as a negation so that NaN also yields an empty slice.
    if (outline.size() < 3 || !(fraction > 0)) return {};
    Polygon fan{centre};
    if (fraction >= 1) {
        fan.insert(fan.end(), outline.begin(), outline.end());
        // The first point is repeated to close the fan's last triangle.
        fan.push_back(outline.front());
        return fan;
    }
    // Sorting by angle makes the outline's starting point and winding irrelevant, but needs it
    // star-shaped around the centre.
    std::vector<std::pair<float, Vec2>> byAngle;
    for (Vec2 p : outline) byAngle.push_back({SweepAngle(p - centre, counterClockwise), p});
    std::sort(byAngle.begin(), byAngle.end(), [](auto& x, auto& y) { return x.first < y.first; });
    float end = fraction * kTau;
    fan.push_back(RayHit(outline, centre, SweepDirection(0, counterClockwise)));
    // The strict bounds leave both end directions to the ray hits. For a quarter of a square, the
    // fan is centre, top middle, top-right corner, right middle.
    for (auto& [angle, p] : byAngle)
        if (angle > 0 && angle < end) fan.push_back(p);
    fan.push_back(RayHit(outline, centre, SweepDirection(end, counterClockwise)));
    return fan;
}

Rect FitAspect(Rect r, float aspect) {
    if (!(aspect > 0) || r.h <= 0) return r;
    // Too wide, so the height stays: 200 x 100 at aspect 0.5 becomes 50 x 100, moved right by 75.
    if (r.w / r.h > aspect) {
        float w = r.h * aspect;
        return {r.x + (r.w - w) / 2, r.y, w, r.h};
    }
    float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) / 2, r.w, h};
}

std::vector<Polygon> OutlineBand(const Polygon& convex, float width) {
    std::vector<Polygon> pieces;
    const size_t n = convex.size();
    if (n < 3) return pieces;
    // The average of the points lies within a convex polygon, so it can tell outward from inward.
    Vec2 centre{0, 0};
    for (Vec2 v : convex) centre = centre + v;
    centre = {centre.x / float(n), centre.y / float(n)};
    // The outward normal of the edge from point i to the next, scaled to the width.
    std::vector<Vec2> normals(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = convex[i], b = convex[(i + 1) % n];
        Vec2 d{b.x - a.x, b.y - a.y};
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        if (len <= 0) continue;  // a repeated point: its neighbours' wedge covers it
        Vec2 nrm{d.y / len * width, -d.x / len * width};
        Vec2 mid{(a.x + b.x) / 2 - centre.x, (a.y + b.y) / 2 - centre.y};
        // Flipping a normal that points towards the centre makes either winding work.
        if (nrm.x * mid.x + nrm.y * mid.y < 0) nrm = {-nrm.x, -nrm.y};
        normals[i] = nrm;
        pieces.push_back({a, b, b + nrm, a + nrm});
    }
    for (size_t i = 0; i < n; ++i) {
        Vec2 in = normals[(i + n - 1) % n], out = normals[i];
        // Edges in line share a normal and leave no gap to fill.
        if (in.x == out.x && in.y == out.y) continue;
        pieces.push_back({convex[i], convex[i] + in, convex[i] + out});
    }
    return pieces;
}

}  // namespace engine::sdl
