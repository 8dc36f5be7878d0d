#include "engine/sdl/renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/particles.hpp"
#include "engine/palette.hpp"
#include "engine/widgets.hpp"

namespace engine::sdl {

namespace {
constexpr float kOutlineWidth = 4;      // canvas pixels
constexpr float kFieldPadding = 16;     // canvas pixels inside an input field
constexpr float kCaretWidth = 3;        // canvas pixels
constexpr float kCaretMinPixels = 2;    // output pixels
constexpr float kCaretGap = 2;          // canvas pixels between the caret and a letter
constexpr size_t kMaxCornerTextures = 512;
constexpr long long kMaxScaledPixels = 16 << 20;  // 64 MB of scaled copies
// Turned pictures at least this many output pixels on a side are drawn from turned copies
// (smaller ones, such as particles, change too often for a copy to pay).
constexpr float kMinTurnedPixels = 48;

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

SDL_Color ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Polygon RectPolygon(Rect r) { return RoundedRect(r, 0); }

Polygon Shifted(const Polygon& p, Vec2 by) {
    Polygon out = p;
    for (Vec2& v : out) v = v + by;
    return out;
}

Rect Bounds(const Polygon& p) {
    float x0 = p[0].x, y0 = p[0].y, x1 = x0, y1 = y0;
    for (Vec2 v : p) x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The tint a button gives its own image for its state.
Color ButtonTint(const Node& node) {
    const Button* b = node.GetComponent<Button>();
    if (!b) return Color::White();
    return !b->interactable ? b->disabledColor : b->pressed ? b->pressedColor : b->normalColor;
}

// The part of a shape that an image's fill amount shows.
Polygon ApplyFill(const Image& image, const Polygon& shape) {
    float f = image.fillAmount();
    if (image.fillMethod == FillMethod::None || f >= 1) return shape;
    if (f <= 0) return {};
    Rect b = Bounds(shape);
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            return ClipToRect(shape, {image.fillFromEnd ? b.x + b.w * (1 - f) : b.x, b.y, b.w * f, b.h});
        case FillMethod::Vertical:
            return ClipToRect(shape, {b.x, image.fillFromEnd ? b.y + b.h * (1 - f) : b.y, b.w, b.h * f});
        case FillMethod::Radial360:
            return RadialSlice(shape, {b.x + b.w / 2, b.y + b.h / 2}, f, image.fillFromEnd);
        case FillMethod::None: break;
    }
    return shape;
}

// The output pixels a canvas rectangle touches through m.
SDL_Rect CoveringPixels(Rect r, const Affine& m) {
    Polygon corners = RectPolygon(r);
    for (Vec2& v : corners) v = m.Apply(v);
    const Rect b = Bounds(corners);
    return {int(std::floor(b.x)), int(std::floor(b.y)), int(std::ceil(b.x + b.w) - std::floor(b.x)),
            int(std::ceil(b.y + b.h) - std::floor(b.y))};
}

std::vector<TextRun> PlainRuns(const std::string& text, bool italic = false) {
    TextRun run;
    run.text = text;
    run.italic = italic;
    return {run};
}
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, FontCache& fonts)
    : renderer_(renderer), fonts_(fonts), sprites_(renderer, fonts), texts_(renderer), painter_(renderer), boxes_(renderer), scaled_(renderer) {}

const Renderer::NodeLook& Renderer::Look(const Node& node) {
    if (auto it = looks_.find(&node); it != looks_.end()) return it->second;
    NodeLook parent = node.parent() ? Look(*node.parent()) : NodeLook{viewport_.ToOutput(), std::nullopt, 1};
    Rect r = node.WorldRect();
    Vec2 pivot{r.x + node.rect.pivot.x * r.w, r.y + node.rect.pivot.y * r.h};
    NodeLook look{parent.toOutput * Affine::About(pivot, node.localScale.x, node.localScale.y, node.localRotationZ),
                  parent.clip, parent.alpha};
    for (const CanvasGroup* g : node.GetComponents<CanvasGroup>())  // EffectiveAlpha, built on the parent's
        look.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
    if (const Node* p = node.parent(); p && p->GetComponent<ScrollView>()) {
        SDL_Rect view = CoveringPixels(p->WorldRect(), parent.toOutput);
        if (look.clip) {
            SDL_Rect both{0, 0, 0, 0};
            SDL_IntersectRect(&*look.clip, &view, &both);
            view = both;
        }
        look.clip = view;
    }
    return looks_.emplace(&node, look).first->second;
}

namespace {
// The texels of texture that the canvas rectangle p0 (top left) .. p2 (bottom right) shows
// when the texture spans uvRect.
SDL_Rect TexelsShown(SDL_Texture* texture, Rect uvRect, Vec2 p0, Vec2 p2) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    auto u = [&](float x) { return std::clamp((x - uvRect.x) / uvRect.w, 0.0f, 1.0f) * float(tw); };
    auto v = [&](float y) { return std::clamp((y - uvRect.y) / uvRect.h, 0.0f, 1.0f) * float(th); };
    SDL_Rect src{int(std::lround(u(p0.x))), int(std::lround(v(p0.y))), 0, 0};
    src.w = std::max(1, int(std::lround(u(p2.x))) - src.x);
    src.h = std::max(1, int(std::lround(v(p2.y))) - src.y);
    return src;
}

// Whether the points are an upright canvas rectangle, clockwise from its top-left corner.
bool UprightRect(const Polygon& points) {
    return points.size() == 4 && points[1].x == points[2].x && points[1].y == points[0].y &&
           points[3].x == points[0].x && points[3].y == points[2].y;
}
}  // namespace

bool Renderer::AxisAlignedRect(const Polygon& points, const Affine& m, SDL_Color c, SDL_Texture* texture, Rect uvRect) {
    // Rectangles that stay upright (most of a frame: text, sprites, panels) take SDL's far
    // cheaper rectangle paths; everything else goes through triangles.
    if (!UprightRect(points) || m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
    Vec2 p0 = points[0], p2 = points[2];
    Vec2 o0 = m.Apply(p0), o2 = m.Apply(p2);
    if (texture && (o2.x < o0.x || o2.y < o0.y)) return false;  // a mirrored picture: the triangles draw it
    SDL_FRect dest{std::min(o0.x, o2.x), std::min(o0.y, o2.y), std::fabs(o2.x - o0.x), std::fabs(o2.y - o0.y)};
    if (!texture) {  // a plain fill: the same from whichever corner it starts
        painter_.Fill(dest, c);
        return true;
    }
    if (uvRect.w == 0 || uvRect.h == 0) return false;
    SDL_Rect src = TexelsShown(texture, uvRect, p0, p2);
    if (std::fabs(dest.w - float(src.w)) < 1 && std::fabs(dest.h - float(src.h)) < 1) {  // unscaled: SDL's plain blit
        dest = {std::round(dest.x), std::round(dest.y), float(src.w), float(src.h)};
    } else {
        const int w = std::max(1, int(std::lround(dest.w))), h = std::max(1, int(std::lround(dest.h)));
        if (SDL_Texture* scaled = Copies().Get(texture, src, w, h)) {
            texture = scaled;
            src = {0, 0, w, h};
            dest = {std::round(dest.x), std::round(dest.y), float(w), float(h)};
        }
    }
    painter_.Copy(texture, src, dest, c);
    return true;
}

bool Renderer::TurnedPicture(const Polygon& points, const Affine& m, SDL_Color c, SDL_Texture* texture, Rect uvRect) {
    // A large picture turned (a boss swaying) is drawn from a copy turned and scaled once for
    // each step of its angle and size that shows, and placed on whole pixels: a plain copy costs
    // a fraction of its triangles, and while it sways by less than a step the frame repaints
    // nothing of it. A step turns its corners by about a pixel.
    if (!texture || !UprightRect(points) || uvRect.w == 0 || uvRect.h == 0) return false;
    const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d), det = m.a * m.d - m.b * m.c;
    if (sx == 0 || sy == 0 || std::fabs(m.a * m.c + m.b * m.d) > 1e-4f * sx * sy) return false;  // sheared
    const Vec2 p0 = points[0], p2 = points[2];
    // Its size in steps of two pixels of its longer side (its edges a pixel out), both sides at once.
    const float fw = (p2.x - p0.x) * sx, fh = (p2.y - p0.y) * sy, longer = std::max(fw, fh);
    if (std::min(fw, fh) < kMinTurnedPixels) return false;
    const float side = 2 * std::round(longer / 2);
    const int w = int(std::lround(fw / longer * side)), h = int(std::lround(fh / longer * side));
    const bool mirrored = det < 0;  // its x axis points back: the angle is that of the unmirrored axis
    const float radians = mirrored ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a);
    const float step = 2 / std::hypot(float(w), float(h));
    const int turns = int(std::lround(radians / step));
    // Tinted first, the copy draws with SDL's plain blend.
    ScaledTextures& copies = Copies();
    SDL_Texture* tinted = copies.Tinted(texture, c);
    SDL_Texture* turned =
        tinted ? copies.Turned(tinted, TexelsShown(texture, uvRect, p0, p2), w, h, mirrored, turns, step) : nullptr;
    if (!turned) return false;
    const SDL_Point size = ScaledTextures::TurnedSize(w, h, float(turns) * step);
    const Vec2 centre = m.Apply({(p0.x + p2.x) / 2, (p0.y + p2.y) / 2});
    painter_.Copy(turned, {0, 0, size.x, size.y},
                  {std::round(centre.x - float(size.x) / 2), std::round(centre.y - float(size.y) / 2), float(size.x),
                   float(size.y)},
                  {255, 255, 255, 255});
    return true;
}

ScaledTextures& Renderer::Copies() {
    // A text texture dropped may come back at the same address with other pixels.
    if (texts_.evicted() != scaledEvictions_) DropScaled();
    scaledEvictions_ = texts_.evicted();
    return scaled_;
}

void Renderer::DropScaled() {
    scaled_.Clear();
    painter_.Invalidate();  // a new texture may take a dropped one's address
}

void Renderer::Fan(const Polygon& points, const Affine& m, Color color, SDL_Texture* texture, Rect uvRect) {
    if (points.size() < 3 || color.a <= 0) return;
    SDL_Color c = ToSdl(color);
    if (AxisAlignedRect(points, m, c, texture, uvRect) || TurnedPicture(points, m, c, texture, uvRect)) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (Vec2 p : points) {
        Vec2 o = m.Apply(p);
        SDL_FPoint uv{0, 0};
        if (texture && uvRect.w != 0 && uvRect.h != 0)  // SDL refuses the whole shape for a uv a hair beyond 0..1
            uv = {std::clamp((p.x - uvRect.x) / uvRect.w, 0.0f, 1.0f), std::clamp((p.y - uvRect.y) / uvRect.h, 0.0f, 1.0f)};
        vertices.push_back({{o.x, o.y}, c, uv});
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < int(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    painter_.Geometry(texture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

void Renderer::DrawImage(const Image& image, const Node& node, const Affine& m, float alpha) {
    Rect r = node.WorldRect();
    Color color = WithAlpha(Mul(image.color, ButtonTint(node)), alpha);
    SDL_Texture* texture = nullptr;
    Polygon shape;
    float radius = 0;  // of a plain shape
    if (image.sprite.empty()) {
        radius = image.cornerRadius;
        shape = RoundedRect(r, radius);
    } else {
        const SpriteImage& sprite = sprites_.Get(image.sprite);
        if (!sprite.recipe) color = {1, 1, 1, color.a};  // the placeholder keeps its own colours
        else color = Mul(color, sprite.recipe->tint);
        texture = sprite.texture;
        if (!texture) {
            radius = sprite.recipe->cornerRadius < 0 ? std::min(r.w, r.h) / 2 : sprite.recipe->cornerRadius;
            shape = RoundedRect(r, radius);
        } else {
            shape = RectPolygon(image.preserveAspect ? FitAspect(r, sprite.aspect) : r);
        }
    }
    const bool wholeShape = image.fillMethod == FillMethod::None || image.fillAmount() >= 1;
    if (!texture && wholeShape && radius >= 0.5f && RoundBoxes::Upright(m)) {
        if (image.outline && image.outlineColor.a * alpha > 0)
            boxes_.Ring(painter_, r, radius, kOutlineWidth, m, ToSdl(WithAlpha(image.outlineColor, alpha)));
        if (color.a > 0) boxes_.Fill(painter_, r, radius, m, ToSdl(color));
        return;
    }
    Rect uv = Bounds(shape);
    shape = ApplyFill(image, shape);
    if (shape.empty()) return;
    if (image.outline) {
        Color oc = WithAlpha(image.outlineColor, alpha);
        if (!texture) {  // a plain shape: a band around it, so a clear or faint fill stays see-through
            for (const Polygon& piece : OutlineBand(shape, kOutlineWidth)) Fan(piece, m, oc);
        } else {  // a picture: its silhouette shifted four ways
            for (Vec2 by : {Vec2{kOutlineWidth, 0}, Vec2{-kOutlineWidth, 0}, Vec2{0, kOutlineWidth}, Vec2{0, -kOutlineWidth}})
                Fan(Shifted(shape, by), m, oc, texture, {uv.x + by.x, uv.y + by.y, uv.w, uv.h});
        }
    }
    Fan(shape, m, color, texture, uv);
}

void Renderer::DrawText(const TextLayout& layout, const Affine& m, float alpha, bool shadow, float shadowOffset) {
    for (int pass = shadow ? 0 : 1; pass < 2; ++pass) {
        Vec2 by = pass == 0 ? Vec2{shadowOffset, shadowOffset} : Vec2{0, 0};
        for (const PlacedText& piece : layout.pieces) {
            const TextCache::Entry* e = texts_.Get(piece.font, piece.text);
            if (!e) continue;
            float w = e->w * piece.scale, h = e->h * piece.scale;
            float x = piece.x + (piece.cellWidth > 0 ? (piece.cellWidth - w) / 2 : 0) + by.x, y = piece.y + by.y;
            Color c = pass == 0 ? Color{0, 0, 0, 0.6f * piece.color.a} : piece.color;
            Rect box{x, y, w, h};
            Fan(RectPolygon(box), m, WithAlpha(c, alpha), e->texture, box);
        }
    }
}

void Renderer::DrawLabel(const Label& label, const Node& node, const Affine& m, float alpha) {
    if (label.text.empty()) return;
    const TextStyle style{label.font, label.fontSize, label.color, label.alignment, label.wrap};
    const Rect box = node.WorldRect();
    LaidOut& laid = layouts_[&label];
    if (laid.frame == 0 || laid.text != label.text || laid.richText != label.richText || !(laid.style == style) ||
        !(laid.box == box) || laid.scale != viewport_.scale) {
        std::vector<TextRun> runs = label.richText ? ParseRichText(label.text) : PlainRuns(label.text);
        laid = {label.text, label.richText, style, box, viewport_.scale,
                LayoutText(runs, style, box, fonts_, viewport_.scale), 0};
    }
    laid.frame = frame_;
    DrawText(laid.layout, m, alpha, label.shadow, std::max(1.5f, label.fontSize * 0.05f));
}

void Renderer::DrawInputField(const InputField& field, const Node& node, const Affine& m, float alpha) {
    Rect r = node.WorldRect();
    Rect box{r.x + kFieldPadding, r.y, std::max(0.0f, r.w - 2 * kFieldPadding), r.h};
    TextStyle style{FontFace::Sans, r.h * 0.45f, palette::kPale, TextAlign::Left, false};
    if (const Label* own = node.GetComponent<Label>())  // a label on the field gives it its look
        style = {own->font, own->fontSize, own->color, own->alignment, false};

    bool empty = field.text.empty();
    TextStyle shown = style;
    if (empty) shown.color = WithAlpha(style.color, 0.5f);
    TextLayout layout = LayoutText(empty ? PlainRuns(field.placeholder, true) : PlainRuns(field.text), shown, box,
                                   fonts_, viewport_.scale);
    const float caretWidth = std::max(kCaretWidth, kCaretMinPixels / viewport_.scale);  // never a hairline in a small window
    // A text wider than the field slides left so its end, where the caret stands, stays in sight;
    // the field clips what slides out.
    if (const float overflow = layout.caret.x + kCaretGap + caretWidth - (box.x + box.w); !empty && overflow > 0) {
        for (PlacedText& piece : layout.pieces) piece.x -= overflow;
        layout.caret.x -= overflow;
    }
    SDL_Rect inside = CoveringPixels({r.x + kFieldPadding / 2, r.y, std::max(0.0f, r.w - kFieldPadding), r.h}, m);
    if (const std::optional<SDL_Rect>& outer = Look(node).clip) SDL_IntersectRect(&*outer, &inside, &inside);
    painter_.Clip(inside);
    DrawText(layout, m, alpha, false, 0);

    if (field.CaretShown()) {
        TextLayout caretAt = empty ? LayoutText({}, style, box, fonts_, viewport_.scale) : layout;
        float h = caretAt.lastLineHeight;
        // Just past the last letter; in an empty field just before the first, clear of the hint.
        const float x = empty ? caretAt.caret.x - kCaretGap - caretWidth : caretAt.caret.x + kCaretGap;
        Fan(RectPolygon({x, caretAt.caret.y + h * 0.1f, caretWidth, h * 0.8f}), m, WithAlpha(style.color, alpha));
    }
    painter_.Clip(Look(node).clip);
}

void Renderer::DrawSliderTrack(const Slider& slider, const Node& node, const Affine& m, float alpha) {
    if (slider.fillRect) return;  // the fill node draws itself, its anchors follow the value
    Rect r = node.WorldRect();
    Polygon pill = RoundedRect(r, std::min(r.w, r.h) / 2);
    if (!node.GetComponent<Image>()) Fan(pill, m, WithAlpha(palette::kAsh, alpha));
    Fan(ClipToRect(pill, {r.x, r.y, r.w * slider.normalizedValue(), r.h}), m, WithAlpha(palette::kBlood, alpha));
}

void Renderer::DrawParticles(const ParticleEmitter& emitter, float alpha) {
    SDL_Texture* texture = sprites_.softDot();
    Color tint = Color::White();
    if (!emitter.sprite.empty()) {
        const SpriteImage& sprite = sprites_.Get(emitter.sprite);
        texture = sprite.texture;
        if (sprite.recipe) tint = sprite.recipe->tint;
    }
    for (const Particle& p : emitter.particles()) {
        Affine m = viewport_.ToOutput() * Affine::About(p.position, 1, 1, p.rotation);
        Rect box{p.position.x - p.size / 2, p.position.y - p.size / 2, p.size, p.size};
        Fan(RectPolygon(box), m, WithAlpha(Mul(p.color, tint), alpha), texture, box);
    }
}

const std::vector<SDL_Rect>& Renderer::Draw(const Scene& scene, bool inPlace) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    viewport_ = Viewport::Fit(w, h);
    const SpriteBook* book = scene.TryGet<SpriteBook>();
    if (book != book_) DropScaled();  // its textures go, others may take their addresses
    book_ = book;
    sprites_.UseBook(book);
    if (viewport_.scale != fontScale_) {  // text is rendered at output size: start again
        texts_.Clear();
        fonts_.Clear();
        layouts_.clear();  // they hold the fonts
        DropScaled();
        fontScale_ = viewport_.scale;
    }
    if (boxes_.size() > kMaxCornerTextures) {  // boxes of ever new sizes: start again
        boxes_.Clear();
        painter_.Invalidate();
    }
    if (scaled_.pixels() > kMaxScaledPixels) DropScaled();  // pictures at ever new sizes
    looks_.clear();
    ++frame_;
    if (frame_ % 256 == 0)  // labels gone (or not drawn) for a while
        std::erase_if(layouts_, [&](const auto& kv) { return kv.second.frame + 256 < frame_; });
    painter_.Begin(w, h);
    painter_.Clear({0, 0, 0, 255});
    Fan(RectPolygon({0, 0, kCanvasWidth, kCanvasHeight}), viewport_.ToOutput(), palette::kNearBlack);

    for (Node* node : DrawOrder(scene)) {
        const NodeLook& look = Look(*node);
        const float alpha = look.alpha;
        if (alpha <= 0.002f) continue;
        if (look.clip && (look.clip->w <= 0 || look.clip->h <= 0)) continue;
        painter_.Clip(look.clip);
        bool isField = node->GetComponent<InputField>() != nullptr;
        for (const auto& c : node->components()) {
            if (!c->enabled) continue;
            const Component* comp = c.get();
            if (auto* image = dynamic_cast<const Image*>(comp)) DrawImage(*image, *node, look.toOutput, alpha);
            else if (auto* label = dynamic_cast<const Label*>(comp); label && !isField)
                DrawLabel(*label, *node, look.toOutput, alpha);
            else if (auto* field = dynamic_cast<const InputField*>(comp))
                DrawInputField(*field, *node, look.toOutput, alpha);
            else if (auto* slider = dynamic_cast<const Slider*>(comp)) DrawSliderTrack(*slider, *node, look.toOutput, alpha);
            else if (auto* emitter = dynamic_cast<const ParticleEmitter*>(comp)) DrawParticles(*emitter, alpha);
        }
    }
    painter_.Clip(std::nullopt);
    texts_.NextFrame();
    // A texture dropped from the text cache may come back at the same address with other pixels.
    if (texts_.evicted() != textsEvicted_) painter_.Invalidate();
    textsEvicted_ = texts_.evicted();
    const std::vector<SDL_Rect>& painted = painter_.Finish(inPlace);
    scaled_.NextFrame();
    return painted;
}

}  // namespace engine::sdl
