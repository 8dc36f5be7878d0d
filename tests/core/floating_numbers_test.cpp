// The fan of quick floating numbers, in a small scene of its own: a layer that lies away from
// the canvas's corner and a number of the size the game's pill has.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/floating_numbers.hpp"
#include "engine/platform.hpp"

namespace {

// The tests call FloatingNumbers directly and run no frames, so numbers made in a row count as
// quick ones and stay where they were placed.
class FloatingNumbersTest : public ::testing::Test {
protected:
    FloatingNumbersTest() {
        scene.Provide(std::make_shared<engine::Platform>());
        layer.rect.Place({0, 0}, {1600, 1200}, {100, 300});  // room for three of the largest numbers side by side
    }
    // The scale is captured by value because the prefab runs later, after this call has returned.
    engine::Prefab Number(float scale) {
        return [scale](engine::Scene& s, engine::Node* parent) -> engine::Node& {
            engine::Node& n = s.CreateNode("number", parent);
            n.rect.sizeDelta = {300, 84};
            n.localScale = {scale, scale, 1};
            return n;
        };
    }
    // The number as drawn: its rect scaled about its middle.
    static engine::Rect Drawn(const engine::Node& n) {
        const engine::Vec2 c = n.Center();
        // The layout size stays 300 by 84 whatever the scale, so the drawn size has to be worked
        // out: at 1.6 it is 480 by 134.4.
        const float w = n.rect.sizeDelta.x * n.localScale.x, h = n.rect.sizeDelta.y * n.localScale.y;
        return {c.x - w / 2, c.y - h / 2, w, h};
    }
    // Half a unit of slack keeps touching edges and float rounding from counting as an overlap.
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.w - 0.5f && b.x < a.x + a.w - 0.5f && a.y < b.y + b.h - 0.5f && b.y < a.y + a.h - 0.5f;
    }
    // Members are built in this order, and canvas and layer are nodes of the scene, so the scene
    // has to stay above them.
    engine::Scene scene;
    engine::Node& canvas = scene.CreateNode("canvas");
    engine::Node& layer = scene.CreateNode("layer", &canvas);
    FloatingNumbers numbers;
};

TEST_F(FloatingNumbersTest, QuickNumbersOnOneSpotTakeTurnsOverThreeColumns) {
    for (float scale : {1.0f, 1.6f}) {
        std::vector<engine::Node*> shown;
        for (int i = 0; i < 4; ++i) shown.push_back(&numbers.ShowAt(scene, Number(scale), layer, {900, 900}, HugeNumber(1)));
        EXPECT_FLOAT_EQ(shown[0]->Center().x, 900) << "the first floats from the tap itself";
        EXPECT_FLOAT_EQ(shown[0]->Center().y, 900);
        // Only the first three are compared with each other; the fourth shares the first one's
        // column.
        for (size_t a = 0; a < 3; ++a)
            for (size_t b = a + 1; b < 3; ++b)
                EXPECT_FALSE(Overlap(Drawn(*shown[a]), Drawn(*shown[b]))) << "scale " << scale << ": " << a << " and " << b;
        EXPECT_FLOAT_EQ(shown[3]->Center().x, 900) << "the fourth rises after the first, in its column";
        // The turn is kept in the object, so a new one makes the next scale start again from the
        // tap itself.
        numbers = FloatingNumbers();
    }
}

TEST_F(FloatingNumbersTest, NumbersAtTheEdgesStayWholeInsideTheLayerAndApart) {
    struct Case {
        float layerWidth, x;
        // Three numbers of 480 need 1440 units, which fit in a layer of 1600 but not in one of
        // 700.
        bool roomForThree;
    };
    // The wide layer runs from 100 to 1700, so a number centred on a tap at 100 would stick out by
    // 240 and has to be moved inward. In the narrow layer the numbers may overlap but must still
    // be whole.
    const Case kCases[] = {{1600, 100, true}, {1600, 130, true}, {1600, 1660, true}, {1600, 1700, true}, {700, 400, false}};
    for (const Case& c : kCases) {
        layer.rect.Place({0, 0}, {c.layerWidth, 1200}, {100, 300});
        const engine::Rect area = layer.WorldRect();
        std::vector<engine::Rect> drawn;
        for (int i = 0; i < 3; ++i) drawn.push_back(Drawn(numbers.ShowAt(scene, Number(1.6f), layer, {c.x, 700}, HugeNumber(1))));
        for (const engine::Rect& r : drawn) {
            EXPECT_GE(r.x, area.x - 0.5f) << c.x;
            EXPECT_LE(r.x + r.w, area.x + area.w + 0.5f) << c.x;
        }
        if (c.roomForThree) {
            EXPECT_TRUE(!Overlap(drawn[0], drawn[1]) && !Overlap(drawn[0], drawn[2]) && !Overlap(drawn[1], drawn[2])) << c.x;
        }
        numbers = FloatingNumbers();
    }
}

TEST_F(FloatingNumbersTest, OnAPhoneOnlyALiftedFingerShowsANumber) {
    // Replaces the platform given in the constructor, so the same object now follows the phone's
    // rule.
    scene.Provide(std::make_shared<engine::Platform>(engine::PlatformKind::Android));
    EXPECT_EQ(numbers.Show(scene, Number(1), layer, HugeNumber(1)), nullptr);
    scene.input.PointerDown({900, 800});
    EXPECT_EQ(numbers.Show(scene, Number(1), layer, HugeNumber(1)), nullptr) << "the finger is still down";
    scene.input.PointerUp({900, 800});
    // No frame runs between the press, the lift and this call; the number takes its place from the
    // point where the finger was lifted.
    const engine::Node* shown = numbers.Show(scene, Number(1), layer, HugeNumber(1));
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->Center().x, 900);
}

}  // namespace
