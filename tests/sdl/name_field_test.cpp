// The naming of the Friend as the player sees it: a blinking caret shows the field takes typing,
// at the place where the next letter goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/sdl/fonts.hpp"
#include "engine/sdl/renderer.hpp"
#include "engine/sdl/sdl_session.hpp"
#include "tests/app/game_fixture.hpp"
#include "tests/sdl/software_target.hpp"

namespace {
using namespace engine::sdl;

constexpr int kWidth = 540, kHeight = 960;  // the window's default size: half the canvas
constexpr float kOutputPerCanvas = 0.5f;

// The box starts inside out, so the first Add sets all four edges and a box that was never added
// to counts as empty. Both edges are inclusive: the width is x1 - x0 + 1.
struct PixelBox {
    int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0; }
    void Add(int x, int y) { x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y); }
};

class NameField : public GameFixture {
protected:
    // Set in the constructor so it is in place before SetUp runs. The tests then go through the
    // policy and the naming screens themselves.
    NameField() { enterGame = false; }
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(sdl.ok()) << sdl.error();
        std::string error;
        files = FindFonts(error);
        ASSERT_TRUE(files) << error;
    }
    // Target, fonts and renderer are new for each picture, so nothing carries over from one to the
    // next. The flush makes SDL carry out its queued drawing before the pixels are read.
    std::unique_ptr<sdl_test::SoftwareTarget> Draw() {
        auto target = std::make_unique<sdl_test::SoftwareTarget>(kWidth, kHeight);
        FontCache fonts(*files);
        Renderer renderer(target->renderer, fonts);
        renderer.Draw(scene());
        SDL_RenderFlush(target->renderer);
        return target;
    }
    // The field's inside, in output pixels, clear of its outline.
    PixelBox Inside() {
        const engine::Rect r = node("friendName").WorldRect();
        PixelBox b;
        b.Add(int(r.x * kOutputPerCanvas) + 4, int(r.y * kOutputPerCanvas) + 4);
        b.Add(int((r.x + r.w) * kOutputPerCanvas) - 5, int((r.y + r.h) * kOutputPerCanvas) - 5);
        return b;
    }
    // Collects the bounding box of the pixels the test picks, looking only inside the field. A
    // change elsewhere on the screen, such as an animation, is never taken for the caret.
    template <class Differs>
    PixelBox Where(Differs differs) {
        const PixelBox in = Inside();
        PixelBox out;
        for (int y = in.y0; y <= in.y1; ++y)
            for (int x = in.x0; x <= in.x1; ++x)
                if (differs(x, y)) out.Add(x, y);
        return out;
    }

    SdlSession sdl{true};
    std::optional<FontFiles> files;
};

TEST_F(NameField, ACaretBlinksWhereTheNextLetterGoes) {
    Frames(1);
    Tap("AcepptPolity");
    Tap("Play");
    auto& field = *node("friendName").GetComponent<engine::InputField>();
    ASSERT_TRUE(field.focused) << "the naming takes the typing at once";
    const PixelBox inside = Inside();
    // The empty string leaves the hint showing. "Ann" replaces it, so both places of the caret are
    // covered in one run.
    for (const char* typed : {"", "Ann"}) {
        scene().input.Type(typed);
        Frames(1);
        // The blink is awaited and not timed, so the test does not depend on its rhythm.
        ASSERT_TRUE(FramesUntil([&] { return field.CaretShown(); }, 5)) << typed;
        const auto lit = Draw();
        ASSERT_TRUE(FramesUntil([&] { return !field.CaretShown(); }, 5)) << typed;
        const auto dark = Draw();

        // The two pictures differ inside the field only by the caret, so their difference is its
        // shape.
        const PixelBox caret = Where([&](int x, int y) { return lit->At(x, y) != dark->At(x, y); });
        ASSERT_FALSE(caret.empty()) << "no caret drawn after '" << typed << "'";
        EXPECT_LE(caret.x1 - caret.x0, 4) << "a thin upright bar";
        // The background is sampled near the right edge at mid-height, which the hint and a short
        // name do not reach. In the picture without the caret, any other colour is then lettering.
        EXPECT_GE(caret.y1 - caret.y0, 20) << "about the height of a letter";
        // Where the typing stands: the field's start, before the hint; or just past the last letter.
        const Uint32 ground = dark->At(inside.x1 - 2, (inside.y0 + inside.y1) / 2);
        const PixelBox letters = Where([&](int x, int y) { return dark->At(x, y) != ground; });
        ASSERT_FALSE(letters.empty()) << "the hint or the name shows";
        if (*typed) {
            EXPECT_GE(caret.x0, letters.x1) << "past the last letter of '" << typed << "'";
            EXPECT_LE(caret.x0, letters.x1 + 6) << "right after '" << typed << "'";
        } else {
            EXPECT_LE(caret.x0, inside.x0 + 10) << "at the field's start";
            EXPECT_LT(caret.x1, letters.x0) << "clear of the hint, which stays readable";
        }
    }
}

// A name of wide letters is wider than the field: it slides left so its end and the caret stay
// in sight, and nothing of it is drawn outside the field.
TEST_F(NameField, ALongNameKeepsItsEndInSightAndStaysInside) {
    Frames(1);
    Tap("AcepptPolity");
    Tap("Play");
    auto& field = *node("friendName").GetComponent<engine::InputField>();
    scene().input.Type("WWWWWWWWWWWWWWWW");
    Frames(1);
    // All 16 letters must have been taken, or the name might be too short to overflow the field.
    ASSERT_EQ(field.text.size(), 16u);
    ASSERT_TRUE(FramesUntil([&] { return field.CaretShown(); }, 5));
    const auto lit = Draw();
    ASSERT_TRUE(FramesUntil([&] { return !field.CaretShown(); }, 5));
    const auto dark = Draw();
    const PixelBox inside = Inside();
    const PixelBox caret = Where([&](int x, int y) { return lit->At(x, y) != dark->At(x, y); });
    ASSERT_FALSE(caret.empty()) << "the caret is in sight";
    EXPECT_LE(caret.x1, inside.x1);

    const engine::Rect r = node("friendName").WorldRect();
    // Three pixels of slack on each side leave room for the field's outline.
    const int left = int(r.x * kOutputPerCanvas) - 3, right = int((r.x + r.w) * kOutputPerCanvas) + 3;
    for (int y = inside.y0; y <= inside.y1; ++y) {
        // The background is read again for each row at the window's last column, so it may change
        // from row to row but must be even along a row.
        const Uint32 ground = dark->At(kWidth - 1, y);
        for (int x = 0; x < kWidth; ++x) {
            if (x >= left && x <= right) continue;
            ASSERT_EQ(dark->At(x, y), ground) << "a letter drawn outside the field at " << x << "," << y;
        }
    }
}

}  // namespace
