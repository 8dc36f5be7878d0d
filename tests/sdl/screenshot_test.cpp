// A scene with every widget kind, drawn headless to a PNG, then read back and probed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

#include "engine/particles.hpp"
#include "engine/palette.hpp"
#include "engine/sdl/screenshot.hpp"
#include "engine/sprite_recipes.hpp"
#include "tests/sdl/widget_scene.hpp"

namespace {
using namespace engine;
using sdl_test::Box;
using sdl_test::SolidBox;
namespace pal = engine::palette;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Multiplies the alpha the colour already has instead of replacing it, so 0.5 on a colour of alpha
// 0.5 gives 0.25.
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }
// Blends onto a background taken as opaque: the background's own alpha is ignored and the result
// has alpha 1. White at alpha 0.5 over a channel of 0.1 gives 0.5 + 0.05 = 0.55.
Color Over(Color fg, Color bg) {
    float a = fg.a;
    return {fg.r * a + bg.r * (1 - a), fg.g * a + bg.g * (1 - a), fg.b * a + bg.b * (1 - a), 1};
}

// The process id keeps test processes running at the same time from overwriting each other's
// pictures.
std::string TempPng(const std::string& tag) {
    return (std::filesystem::temp_directory_path() / ("hi_sdl_" + tag + "_" + std::to_string(getpid()) + ".png")).string();
}

// Draws the scene at w x h into a PNG and reads it back as RGBA pixels.
SurfacePtr Shoot(const Scene& scene, int w, int h, const std::string& tag) {
    std::string path = TempPng(tag), error;
    int code = sdl::SaveScreenshot(scene, path, error, w, h);
    EXPECT_EQ(code, 0) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    // Removed before the null check, so a picture that fails to load leaves no file behind.
    std::filesystem::remove(path);
    // The failure is already recorded above; callers test the empty pointer and stop before
    // probing it.
    if (!loaded) return {nullptr, SDL_FreeSurface};
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which PixelAt
    // relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return {rgba, SDL_FreeSurface};
}

// Does no bounds check, so x and y must lie inside the surface. The pitch is the row length in
// bytes, and each pixel takes 4.
Color PixelAt(SDL_Surface* s, int x, int y) {
    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Compares the three colours and ignores alpha. The default tolerance of 0.05 allows a difference
// of 12 out of 255 in each.
bool Near(Color a, Color b, float tolerance = 0.05f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// The right and bottom edges are exclusive and fractions are cut off. The rectangle must lie
// inside the surface, since PixelAt does not check.
int CountPixels(SDL_Surface* s, Rect r, const std::function<bool(Color)>& match) {
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.h); ++y)
        for (int x = int(r.x); x < int(r.x + r.w); ++x) n += match(PixelAt(s, x, y)) ? 1 : 0;
    return n;
}

std::string Show(Color c) {
    return "(" + std::to_string(int(c.r * 255)) + "," + std::to_string(int(c.g * 255)) + "," +
           std::to_string(int(c.b * 255)) + ")";
}

// Lays out one example of each widget at fixed places on a canvas. The tests find them again by
// those same coordinates, so moving or resizing a box here means changing its probe or region too.
class EveryWidget : public ::testing::Test {
protected:
    void SetUp() override {
        Node& canvas = sdl_test::MakeCanvas(scene);
        auto sprites = std::make_shared<SpriteBook>();
        // The book holds only this one sprite, so the name given to the "unknown" box below is not
        // found and its placeholder is drawn.
        sprites->Add({{"ghost", GlyphSprite(U'\U0001F47B', pal::kPale)}});
        scene.Provide(sprites);
        SolidBox(scene, &canvas, "solid", {40, 40, 200, 100}, red);
        // The arc's centre is at (360, 100). The corner probe at (303, 43) is about 81 pixels from
        // it, beyond the radius of 60, so the background must show there.
        SolidBox(scene, &canvas, "rounded", {300, 40, 200, 200}, green).cornerRadius = 60;
        Image& half = SolidBox(scene, &canvas, "fillH", {560, 40, 200, 100}, Color::White());
        half.fillMethod = FillMethod::Horizontal;
        half.SetFillAmount(0.5f);
        Image& bottom = SolidBox(scene, &canvas, "fillV", {800, 40, 100, 200}, Color::White());
        bottom.fillMethod = FillMethod::Vertical;
        // Fills from the bottom: a quarter of 200 is 50, so y 190 to 240 is painted. The probe at
        // 220 is inside it and the one at 60 is not.
        bottom.fillFromEnd = true;
        bottom.SetFillAmount(0.25f);
        Image& quarter = SolidBox(scene, &canvas, "radial", {40, 300, 200, 200}, Color::White());
        quarter.fillMethod = FillMethod::Radial360;
        // The box's centre is (140, 400). The filled quarter is the upper right one, probed at
        // (190, 350); the lower left, at (90, 450), stays empty.
        quarter.SetFillAmount(0.25f);

        // The image is white so that the colour seen is the disabled tint itself.
        Image& buttonImage = SolidBox(scene, &canvas, "button", {300, 300, 200, 100}, Color::White());
        buttonImage.node().AddComponent<Button>().interactable = false;

        Slider& slider = Box(scene, &canvas, "slider", {560, 300, 400, 40}).AddComponent<Slider>();
        // The fill ends at 560 + 0.75 * 400 = 860, between the probes at 760 and 920.
        slider.SetValue(0.75f);

        Node& group = Box(scene, &canvas, "group", {40, 560, 200, 100});
        group.AddComponent<CanvasGroup>().alpha = 0.5f;
        SolidBox(scene, &group, "groupChild", {0, 0, 200, 100}, Color::White());

        // Half scale leaves 300 to 400 across and 560 to 660 down. The probe at (450, 710) would
        // be inside the box if the scale were not applied.
        SolidBox(scene, &canvas, "scaled", {300, 560, 200, 200}, blue).node().localScale = {0.5f, 0.5f, 1};

        Node& view = Box(scene, &canvas, "scroll", {560, 560, 400, 200});
        ScrollView& scroll = view.AddComponent<ScrollView>();
        // The content is 600 high in a view of 200, so anything it paints below y 760 must be
        // clipped; the probe at 790 checks that.
        scroll.content = &SolidBox(scene, &view, "content", {0, 0, 400, 600}, yellow).node();

        Label& label = Box(scene, &canvas, "label", {40, 820, 500, 120}).AddComponent<Label>();
        label.text = "<color=#FF0000>RED</color> pale";
        label.fontSize = 80;
        label.color = pal::kPale;

        Box(scene, &canvas, "ghost", {600, 820, 200, 200}).AddComponent<Image>().sprite = "ghost";
        Box(scene, &canvas, "unknown", {850, 820, 150, 150}).AddComponent<Image>().sprite = "noSuchSprite";

        Node& field = Box(scene, &canvas, "field", {40, 1100, 600, 100});
        field.AddComponent<Image>().color = pal::kAsh;
        field.AddComponent<InputField>().placeholder = "Name your friend";
        Node& typing = Box(scene, &canvas, "typing", {40, 1250, 600, 100});
        typing.AddComponent<Image>().color = pal::kAsh;
        typing.AddComponent<InputField>().focused = true;  // empty: only the caret, just before the start

        ParticleEmitter& burst = Box(scene, &canvas, "particles", {700, 1100, 200, 200}).AddComponent<ParticleEmitter>();
        burst.startColor = burst.endColor = green;
        // Without speed the particles stay near where they appear, inside the region that the
        // second test counts.
        burst.minSpeed = burst.maxSpeed = 0;
        burst.burstCount = 30;

        scene.Tick(1.0f / 60);
    }

    Scene scene;
    const Color bg = pal::kNearBlack;
    const Color red{0.8f, 0.1f, 0.1f, 1}, green{0.2f, 0.7f, 0.3f, 1}, blue{0.15f, 0.2f, 0.85f, 1}, yellow{0.9f, 0.85f, 0.1f, 1};
};

// Each probe reads a single pixel well inside a flat area or clearly beyond an edge, so smoothing
// at the edges cannot decide the result.
TEST_F(EveryWidget, DrawsEachWidgetWhereItBelongs) {
    SurfacePtr shot = Shoot(scene, 1080, 1920, "widgets");  // the reference size: pixels are canvas pixels
    ASSERT_TRUE(shot);
    // The tint is read from the button itself, so the expected colour follows the component's
    // default.
    Button& button = *scene.Find("MainCanvas/button")->GetComponent<Button>();
    struct Probe {
        const char* what;
        int x, y;
        Color expected;
    } probes[] = {
        {"solid image", 140, 90, red},
        {"rounded corner cut away", 303, 43, bg},
        {"rounded image inside", 400, 140, green},
        {"horizontal fill, filled half", 600, 90, Color::White()},
        {"horizontal fill, empty half", 720, 90, bg},
        {"vertical fill from the bottom", 850, 220, Color::White()},
        {"vertical fill, empty top", 850, 60, bg},
        {"radial fill, first quarter", 190, 350, Color::White()},
        {"radial fill, last quarter empty", 90, 450, bg},
        {"disabled button tint", 400, 350, Over(button.disabledColor, bg)},
        {"slider fill up to its value", 760, 320, pal::kBlood},
        {"slider track beyond its value", 920, 320, pal::kAsh},
        {"canvas group alpha", 140, 610, Over({1, 1, 1, 0.5f}, bg)},
        {"node scaled about its top-left pivot", 350, 610, blue},
        {"node scaled, shrunk away", 450, 710, bg},
        {"scroll view content", 760, 660, yellow},
        {"scroll view clips its content", 820, 790, bg},
        {"input field background", 600, 1190, pal::kAsh},
        {"caret of the focused field, before where the first letter goes", 52, 1300, pal::kPale},
        {"nothing after the caret", 80, 1300, pal::kAsh},
    };
    for (const Probe& p : probes) {
        Color got = PixelAt(shot.get(), p.x, p.y);
        EXPECT_TRUE(Near(got, p.expected)) << p.what << ": got " << Show(got) << ", expected " << Show(p.expected);
    }
}

// Glyphs and text must show at the window's default size too, where everything is scaled down.
TEST_F(EveryWidget, DrawsTextAndSpritesAtEverySize) {
    // Returns a matcher that holds its own copy of the colour, since it is called after this
    // lambda has returned. The tolerance is wider than for the probes, because thin strokes are
    // mostly smoothed edge.
    auto near = [](Color c) { return [c](Color p) { return Near(p, c, 0.12f); }; };
    struct Region {
        const char* what;
        Rect r;
        std::function<bool(Color)> match;
        int atLeast;  // at the reference size
    } regions[] = {
        {"red rich-text run", {40, 820, 500, 120}, [](Color p) { return p.r > 0.6f && p.g < 0.3f && p.b < 0.3f; }, 150},
        {"pale label text", {40, 820, 500, 120}, near(pal::kPale), 150},
        {"ghost glyph in pale", {600, 820, 200, 200}, near(pal::kPale), 800},
        {"placeholder of an unknown sprite", {850, 820, 150, 150}, near(pal::kPlaceholder), 300},
        {"placeholder text of the input field", {40, 1100, 600, 100}, near(Over(WithAlpha(pal::kPale, 0.5f), pal::kAsh)), 100},
        {"particles", {650, 1050, 300, 300}, near(Color{0.2f, 0.7f, 0.3f, 1}), 20},
    };
    // Half the size leaves a quarter of the pixels, so the least count shrinks with the square of
    // the scale: 800 becomes 200, and 150 becomes 37 after rounding down.
    for (float scale : {1.0f, 0.5f}) {
        SurfacePtr shot = Shoot(scene, int(1080 * scale), int(1920 * scale), "regions");
        ASSERT_TRUE(shot);
        for (const Region& r : regions) {
            Rect scaled{r.r.x * scale, r.r.y * scale, r.r.w * scale, r.r.h * scale};
            int n = CountPixels(shot.get(), scaled, r.match);
            EXPECT_GE(n, int(r.atLeast * scale * scale)) << r.what << " at scale " << scale;
        }
    }
}

// A frame is an outlined image with a clear fill over something else: only its edge is drawn.
TEST(Screenshot, AnOutlineOnlyFrameLeavesItsInsideSeeThrough) {
    Scene scene;
    Node& canvas = sdl_test::MakeCanvas(scene);
    const Color red{0.8f, 0.1f, 0.1f, 1}, green{0.2f, 0.7f, 0.3f, 1};
    SolidBox(scene, &canvas, "behind", {100, 100, 400, 200}, red);
    // The square frame lies exactly over the red box, the round one over bare canvas further down.
    // Their insides must therefore show red and the canvas colour.
    for (auto [name, radius] : {std::pair{"frame", 0.0f}, std::pair{"roundFrame", 30.0f}}) {
        Image& frame = SolidBox(scene, &canvas, name, {100, radius > 0 ? 400.0f : 100.0f, 400, 200}, Color::Clear());
        frame.cornerRadius = radius;
        frame.outline = true;
        frame.outlineColor = green;
    }
    scene.Tick(1.0f / 60);
    SurfacePtr shot = Shoot(scene, 1080, 1920, "outline");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 300, 200), red)) << Show(PixelAt(shot.get(), 300, 200));
    // The frame spans x 100 to 500 and y 100 to 300, so 98 and 502 are about two pixels outside
    // it: the outline is drawn around the box, not within it.
    EXPECT_TRUE(Near(PixelAt(shot.get(), 300, 98), green)) << "the band just outside the top edge";
    EXPECT_TRUE(Near(PixelAt(shot.get(), 502, 200), green)) << "and the right edge";
    EXPECT_TRUE(Near(PixelAt(shot.get(), 98, 98), green)) << "square corners are closed";
    EXPECT_TRUE(Near(PixelAt(shot.get(), 300, 500), pal::kNearBlack)) << Show(PixelAt(shot.get(), 300, 500));
    EXPECT_TRUE(Near(PixelAt(shot.get(), 300, 398), green)) << "the rounded frame's top edge";
}

// A canvas of 1080 x 1920 fitted into 1000 x 1000 is scaled by 1000 / 1920 and becomes 562.5 wide.
// That leaves a bar of about 219 pixels on each side, so x 10 is in the bar and x 500 on the
// canvas.
TEST(Screenshot, LetterboxesTheCanvasIntoAnyShape) {
    Scene scene;
    sdl_test::MakeCanvas(scene);
    SurfacePtr shot = Shoot(scene, 1000, 1000, "letterbox");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(PixelAt(shot.get(), 10, 500), Color::Black())) << "bar left of the canvas";
    EXPECT_TRUE(Near(PixelAt(shot.get(), 500, 500), pal::kNearBlack)) << "the canvas itself";
}

// The folder does not exist, so saving must fail with its own exit code and a message that names
// the path.
TEST(Screenshot, ReportsAFileItCannotWrite) {
    Scene scene;
    std::string error;
    EXPECT_EQ(sdl::SaveScreenshot(scene, "/nonexistent-folder/shot.png", error), sdl::kExitScreenshotFailed);
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}

}  // namespace
