#include "engine/sdl/painter.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine::sdl {

namespace {
// Pixels around a call's rectangle that it may still touch (rounding, filtered edges).
constexpr int kMargin = 2;
// A call matched this many calls ahead of the last match is taken as new instead: the calls
// skipped would all count as changed.
constexpr int kMaxSkip = 48;
// More changed rectangles than this are merged; changes over this share of the target paint it whole.
constexpr size_t kMaxAreas = 8;
constexpr double kWholeShare = 0.6;

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

long long Area(const SDL_Rect& r) { return Empty(r) ? 0 : static_cast<long long>(r.w) * r.h; }

SDL_Rect Cover(float x0, float y0, float x1, float y1) {
    const int left = static_cast<int>(std::floor(std::min(x0, x1))) - kMargin;
    const int top = static_cast<int>(std::floor(std::min(y0, y1))) - kMargin;
    const int right = static_cast<int>(std::ceil(std::max(x0, x1))) + kMargin;
    const int bottom = static_cast<int>(std::ceil(std::max(y0, y1))) + kMargin;
    return {left, top, right - left, bottom - top};
}

// Mixes plain values into a hash a machine word at a time.
struct Hasher {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    void Word(std::uint64_t w) {
        h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xFF51AFD7ED558CCDull;
    }
    template <typename T>
    void Add(const T& value) {
        unsigned char bytes[(sizeof(T) + 7) / 8 * 8] = {};
        std::memcpy(bytes, &value, sizeof(T));
        for (size_t i = 0; i < sizeof bytes; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, bytes + i, 8);
            Word(w);
        }
    }
};

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameFRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && SameColor(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}
}  // namespace

void Painter::Begin(int width, int height) {
    if (width != width_ || height != height_) valid_ = false;
    width_ = width;
    height_ = height;
    frame_.clear();
    clip_.reset();
}

void Painter::Add(Command c, SDL_Rect touched) {
    c.clipped = clip_.has_value();
    if (c.clipped) {
        c.clip = *clip_;
        touched = Intersection(touched, c.clip);
    }
    c.bounds = Intersection(touched, {0, 0, width_, height_});
    Hasher h;
    h.Add(c.kind);
    h.Add(c.clipped);
    if (c.clipped) h.Add(c.clip);
    h.Add(c.color);
    h.Add(c.texture);
    h.Add(c.src);
    h.Add(c.dest);
    for (int i = 0; i < c.vertexCount; ++i) h.Add(frame_.vertices[size_t(c.firstVertex + i)]);
    for (int i = 0; i < c.indexCount; ++i) h.Add(frame_.indices[size_t(c.firstIndex + i)]);
    c.hash = h.h;
    frame_.commands.push_back(c);
}

void Painter::Clear(SDL_Color color) {
    Command c;
    c.kind = Kind::Clear;
    c.color = color;
    const std::optional<SDL_Rect> clip = std::exchange(clip_, std::nullopt);
    Add(c, {0, 0, width_, height_});
    clip_ = clip;
}

void Painter::Fill(const SDL_FRect& rect, SDL_Color color) {
    Command c;
    c.kind = Kind::Fill;
    c.color = color;
    c.dest = rect;
    Add(c, Cover(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h));
}

void Painter::Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dest, SDL_Color tint) {
    Command c;
    c.kind = Kind::Copy;
    c.texture = texture;
    c.src = src;
    c.dest = dest;
    c.color = tint;
    c.whole = dest.w != float(src.w) || dest.h != float(src.h);
    Add(c, Cover(dest.x, dest.y, dest.x + dest.w, dest.y + dest.h));
}

void Painter::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) {
    if (vertexCount <= 0) return;
    Command c;
    c.kind = Kind::Geometry;
    c.texture = texture;
    c.whole = texture != nullptr;
    c.firstVertex = int(frame_.vertices.size());
    c.vertexCount = vertexCount;
    c.firstIndex = int(frame_.indices.size());
    c.indexCount = indexCount;
    frame_.vertices.insert(frame_.vertices.end(), vertices, vertices + vertexCount);
    frame_.indices.insert(frame_.indices.end(), indices, indices + indexCount);
    float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
    for (int i = 1; i < vertexCount; ++i) {
        x0 = std::min(x0, vertices[i].position.x), x1 = std::max(x1, vertices[i].position.x);
        y0 = std::min(y0, vertices[i].position.y), y1 = std::max(y1, vertices[i].position.y);
    }
    Add(c, Cover(x0, y0, x1, y1));
}

bool Painter::Same(const Command& a, const Frame& fa, const Command& b, const Frame& fb) const {
    if (a.hash != b.hash || a.kind != b.kind || a.clipped != b.clipped || a.texture != b.texture ||
        !SameColor(a.color, b.color) || !SameRect(a.src, b.src) || !SameFRect(a.dest, b.dest) ||
        (a.clipped && !SameRect(a.clip, b.clip)) || a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
        return false;
    for (int i = 0; i < a.vertexCount; ++i)
        if (!SameVertex(fa.vertices[size_t(a.firstVertex + i)], fb.vertices[size_t(b.firstVertex + i)])) return false;
    for (int i = 0; i < a.indexCount; ++i)
        if (fa.indices[size_t(a.firstIndex + i)] != fb.indices[size_t(b.firstIndex + i)]) return false;
    return true;
}

void Painter::FindChanges() {
    // The calls both frames share, in the same order, draw the same pixels outside the changed
    // calls' rectangles; whatever lies inside those is painted again. Each call is matched to
    // the first equal one after the last match, within kMaxSkip.
    matched_.assign(last_.size(), false);
    int lastMatch = -1;
    const int oldCount = int(last_.size());
    for (const Command& c : frame_.commands) {
        bool found = false;
        for (int old = lastMatch + 1; old < oldCount && old - lastMatch - 1 <= kMaxSkip; ++old) {
            if (!Same(c, frame_, last_.commands[size_t(old)], last_)) continue;
            matched_[size_t(old)] = true;
            lastMatch = old;
            found = true;
            break;
        }
        if (!found) AddDamage(c.bounds);
    }
    for (size_t i = 0; i < last_.size(); ++i)
        if (!matched_[i]) AddDamage(last_.commands[i].bounds);
}

void Painter::AddDamage(SDL_Rect r) {
    if (Empty(r)) return;
    // Absorb into an overlapping area, and keep absorbing while the grown area meets others.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < damage_.size(); ++i) {
            if (!SDL_HasIntersection(&damage_[i], &r)) continue;
            r = Union(r, damage_[i]);
            damage_.erase(damage_.begin() + long(i));
            merged = true;
            break;
        }
    }
    damage_.push_back(r);
    while (damage_.size() > kMaxAreas) {  // merge the pair that grows least
        size_t bi = 0, bj = 1;
        long long best = -1;
        for (size_t i = 0; i < damage_.size(); ++i)
            for (size_t j = i + 1; j < damage_.size(); ++j) {
                long long growth = Area(Union(damage_[i], damage_[j])) - Area(damage_[i]) - Area(damage_[j]);
                if (best < 0 || growth < best) best = growth, bi = i, bj = j;
            }
        const SDL_Rect both = Union(damage_[bi], damage_[bj]);
        damage_.erase(damage_.begin() + long(bj));
        damage_.erase(damage_.begin() + long(bi));
        AddDamage(both);
    }
}

void Painter::WidenToWholeCommands() {
    // A stretched picture samples its texture from where its clip starts: clipped to part of
    // it, the pixels may land one off from a frame that paints it whole. Such a call that a
    // changed area cuts is painted whole: the area grows over it, until no area cuts one.
    for (bool grown = true; grown;) {
        grown = false;
        for (const Command& c : frame_.commands) {
            if (!c.whole || Empty(c.bounds)) continue;
            for (const SDL_Rect& d : damage_) {
                const SDL_Rect cut = Intersection(c.bounds, d);
                if (Empty(cut) || SameRect(cut, c.bounds)) continue;
                AddDamage(c.bounds);
                grown = true;
                break;
            }
        }
    }
}

void Painter::Issue(const Command& c, const SDL_Rect& clip) {
    SDL_RenderSetClipRect(renderer_, &clip);
    switch (c.kind) {
        case Kind::Clear:
        case Kind::Fill: {
            SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_SetRenderDrawBlendMode(renderer_, c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            if (c.kind == Kind::Clear) {
                const SDL_Rect all{0, 0, width_, height_};
                SDL_RenderFillRect(renderer_, &all);
            } else {
                SDL_RenderFillRectF(renderer_, &c.dest);
            }
            break;
        }
        case Kind::Copy:
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_RenderCopyF(renderer_, c.texture, &c.src, &c.dest);
            break;
        case Kind::Geometry:  // the vertices' colours tint it, not the texture's modulation
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer_, c.texture, frame_.vertices.data() + c.firstVertex, c.vertexCount,
                               frame_.indices.data() + c.firstIndex, c.indexCount);
            break;
    }
}

bool Painter::Covers(const Command& c, const SDL_Rect& area) const {
    if (c.clipped && !Contains(c.clip, area)) return false;
    if (c.kind == Kind::Clear) return true;
    if (c.kind != Kind::Fill || c.color.a != 255 || c.dest.x < 0 || c.dest.y < 0) return false;
    // The pixels SDL fills for the rectangle: from its corner, rounded down, as many as its size rounded down.
    const SDL_Rect filled{int(c.dest.x), int(c.dest.y), int(c.dest.w), int(c.dest.h)};
    return Contains(filled, area);
}

void Painter::Paint(const SDL_Rect& area) {
    // What an opaque fill over the whole area covers is never seen: painting starts at the last such fill.
    size_t first = frame_.commands.size();
    while (first > 0 && !Covers(frame_.commands[first - 1], area)) --first;
    if (first > 0) --first;
    for (size_t i = first; i < frame_.commands.size(); ++i) {
        const Command& c = frame_.commands[i];
        if (!SDL_HasIntersection(&c.bounds, &area)) continue;
        const SDL_Rect clip = c.clipped ? Intersection(c.clip, area) : area;
        if (!Empty(clip)) Issue(c, clip);
    }
}

const std::vector<SDL_Rect>& Painter::Finish(bool inPlace) {
    damage_.clear();
    const SDL_Rect whole{0, 0, width_, height_};
    if (inPlace && valid_) {
        FindChanges();
        WidenToWholeCommands();
        long long changed = 0;
        for (const SDL_Rect& r : damage_) changed += Area(r);
        if (double(changed) > kWholeShare * double(Area(whole))) damage_.assign(1, whole);
    } else {
        damage_.assign(1, whole);
    }
    for (const SDL_Rect& area : damage_) Paint(area);
    SDL_RenderSetClipRect(renderer_, nullptr);
    std::swap(last_, frame_);
    valid_ = inPlace;
    return damage_;
}

}  // namespace engine::sdl
