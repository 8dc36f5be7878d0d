// The small interface pieces and popups, on the real scene.
#include <gtest/gtest.h>

#include <cmath>

#include "core/button_tween.hpp"
#include "core/damage_popup.hpp"
#include "core/drag_and_drop.hpp"
#include "core/page_manager.hpp"
#include "core/popup_text_manager.hpp"
#include "core/safe_area_filter.hpp"
#include "core/singleton.hpp"
#include "core/smooth_bar.hpp"
#include "core/sound_manager.hpp"
#include "core/target_size.hpp"
#include "core/utilities.hpp"
#include "tests/app/game_fixture.hpp"

namespace {

using PiecesTest = GameFixture;

// An int, a string and a double all go through the same tag; with the flag off the text comes back
// bare. The double 1.5 keeps its shortest form, with no padding to a fixed number of decimals.
TEST(Utilities, MonospaceWrapsTheValuesText) {
    EXPECT_EQ(Utilities::Monospace(12, true), "<mspace=23px>12</mspace>");
    EXPECT_EQ(Utilities::Monospace(12, false), "12");
    EXPECT_EQ(Utilities::Monospace(std::string("1.50M"), true), "<mspace=23px>1.50M</mspace>");
    EXPECT_EQ(Utilities::Monospace(1.5, true), "<mspace=23px>1.5</mspace>");
}

TEST_F(PiecesTest, PagesWrapAroundAndBothArrowsSoundAlike) {
    Frames(1);
    auto& pm = scene().CreateNode("carousel").AddComponent<PageManager>();
    for (int i = 0; i < 3; ++i) {
        // Every page starts hidden, so the page found active after the next frame was shown by the
        // manager itself.
        engine::Node& page = scene().CreateNode("page" + std::to_string(i), &pm.node());
        page.SetActive(false);
        pm.Pages.push_back(&page);
    }
    pm.game = &game();
    Frames(1);
    EXPECT_TRUE(pm.Pages[0]->activeSelf());
    audioLog.clear();
    pm.Prev();
    EXPECT_EQ(pm.Page(), 2);
    EXPECT_TRUE(pm.Pages[2]->activeSelf());
    EXPECT_FALSE(pm.Pages[0]->activeSelf());
    pm.Next();
    EXPECT_EQ(pm.Page(), 0);
    // Out-of-range numbers are not taken modulo the page count: 7 and -5 would both give 1 of 3.
    // Anything past the end lands on page 0 and anything below zero on the last page, 2, which is
    // also how the arrows wrap.
    pm.SetPage(7);
    EXPECT_EQ(pm.Page(), 0);
    pm.SetPage(-5);
    EXPECT_EQ(pm.Page(), 2);
    EXPECT_EQ(std::count(pm.Pages.begin(), pm.Pages.end(), pm.m_ActivePage), 1);
    Frames(1);
    // The log was cleared before the first arrow, so the two entries belong to Prev and Next; the
    // two SetPage calls add none.
    EXPECT_EQ(PlayedOn(SoundManager::audioSource), (std::vector<std::string>{"previous", "previous"}));
}

// Declared only here, so the scene cannot already hold one and the first Instance call has to make
// it.
class Lonely : public Singleton<Lonely> {};

TEST_F(PiecesTest, SingletonIsMadeOnceOnDemand) {
    Frames(1);
    Lonely& first = Lonely::Instance(scene());
    EXPECT_EQ(first.node().name, "Lonely");
    EXPECT_EQ(&Lonely::Instance(scene()), &first);
    Frames(1);  // its wake-up keeps it
    EXPECT_TRUE(scene().IsAlive(&first));
    auto& copy = scene().CreateNode("copy").AddComponent<Lonely>();
    // The id is taken while the copy is alive. After the frame the reference may no longer be
    // used, but the id can still be looked up.
    const int copyId = copy.GetInstanceID();
    Frames(1);  // a later copy removes itself when it wakes
    EXPECT_EQ(scene().FindObjectFromInstanceID(copyId), nullptr);
    EXPECT_EQ(&Lonely::Instance(scene()), &first);
}

TEST_F(PiecesTest, FloatingNumberShowsTheTapInNotationThenGoes) {
    Frames(1);
    engine::Node& popup = scene().Instantiate(FloatingNumberPrefab, &node("mainMenuGroup"), {540, 900, 0});
    auto* manager = popup.GetComponent<PopupTextManager>();
    // 1000 is written in full and 1.5e6 with a suffix, both inside the fixed-width tag. The second
    // call replaces the first text.
    manager->SetValueText(1000);
    EXPECT_EQ(manager->text->text, "<mspace=23px>1000</mspace>");
    manager->SetValueText(1.5e6);
    EXPECT_EQ(manager->text->text, "<mspace=23px>1.50M</mspace>");
    const int id = popup.GetInstanceID();
    Seconds(1.2);
    EXPECT_EQ(scene().FindObjectFromInstanceID(id), nullptr);
}

TEST_F(PiecesTest, DamagePopupDriftsFadesAndGoesAfterItsLife) {
    Frames(1);
    engine::Node& n = scene().CreateNode("damage", &node("mainMenuGroup"));
    auto& label = n.AddComponent<engine::Label>();
    auto& popup = n.AddComponent<DamagePopup>();
    popup.text = &label;
    // Equal bounds pin the drift distance to 2, so the expected length below can be one number.
    popup.minDist = popup.maxDist = 2;
    const int id = n.GetInstanceID();
    Frames(1);
    const engine::Vec3 start = popup.iniPos;
    Seconds(0.7);
    // Still fully opaque after 0.7 s: the fade belongs to the later part of the life.
    EXPECT_EQ(label.color.a, 1);
    Seconds(0.88);  // just before the end of its 1.6 s
    ASSERT_NE(scene().FindObjectFromInstanceID(id), nullptr);
    const engine::Vec3 d = n.localPosition - start;
    // The length is compared, so the direction does not matter: 0.841 * 2 * 1.414 is about 2.38,
    // within 0.03.
    EXPECT_NEAR(std::hypot(d.x, d.y), 0.841 * 2 * std::sqrt(2.0), 0.03);
    EXPECT_LT(label.color.a, 0.2f);
    // 0.7 + 0.88 + 0.1 = 1.68 s, past the 1.6 s life.
    Seconds(0.1);
    EXPECT_EQ(scene().FindObjectFromInstanceID(id), nullptr);
}

TEST_F(PiecesTest, SmoothBarEasesTowardsAClampedTarget) {
    Frames(1);
    engine::Node& n = scene().CreateNode("bar", &node("mainMenuGroup"));
    auto& slider = n.AddComponent<engine::Slider>();
    auto& bar = n.AddComponent<SmoothBar>();
    bar.slider = &slider;
    // -3 is clamped to 0, and 7 further down to 1. Only the target is clamped at once: a slider
    // set straight to 0 would fail the bounds checked after a second.
    bar.SetValue(-3);
    EXPECT_EQ(bar.targetValue, HugeNumber(0));
    Seconds(1);
    EXPECT_GT(slider.value(), 0.85f);
    EXPECT_LT(slider.value(), 0.95f);
    bar.SetValue(7);
    EXPECT_EQ(bar.targetValue, HugeNumber(1));
}

}  // namespace

namespace {

// The camera shows the whole sprite: its height on a screen wider than the sprite, else its width.
TEST_F(PiecesTest, TargetSizeFitsTheMainCameraToTheSprite) {
    Frames(1);
    // halfHeight is half of the world height the camera shows. A 2000x1000 screen with a 20x10
    // sprite fits the height, 10 / 2 = 5. A 1000x2000 screen with the same sprite fits the width,
    // 20 / 2 * 2000 / 1000 = 20.
    struct Case {
        int screenW, screenH;
        float spriteW, spriteH, halfHeight;
    } cases[] = {{2000, 1000, 20, 10, 5}, {1000, 2000, 20, 10, 20}, {1080, 1920, 10, 10, 5 * 1920.0f / 1080}, {3000, 1000, 10, 10, 5}};
    for (const Case& c : cases) {
        scene().Get<engine::Platform>().SetScreenSize(c.screenW, c.screenH);
        auto& camera = scene().CreateNode("camera").AddComponent<engine::Camera>();
        engine::Node& sprite = scene().CreateNode("sprite", &node("mainMenuGroup"));
        sprite.rect.Place({0, 0}, {c.spriteW, c.spriteH});
        auto& fit = scene().CreateNode("fit").AddComponent<TargetSize>();
        fit.targetSize = &sprite.AddComponent<engine::Image>();
        Frames(1);
        EXPECT_FLOAT_EQ(camera.orthographicSize, c.halfHeight) << c.screenW << "x" << c.screenH;
        // Each case makes its own camera, sprite and fitter, so these must be gone before the next
        // case, or two sets would stand in the scene together.
        scene().Destroy(camera.node());
        scene().Destroy(sprite);
        scene().Destroy(fit.node());
        Frames(1);
    }
}

TEST_F(PiecesTest, SafeAreaFilterFitsTheRectangleToTheSafeArea) {
    Frames(1);
    auto& platform = scene().Get<engine::Platform>();
    platform.SetScreenSize(1000, 2000);
    platform.SetSafeArea({0, 100, 1000, 1800});
    engine::Node& n = scene().CreateNode("safe");
    n.AddComponent<SafeAreaFilter>();
    Frames(1);
    // The anchors are fractions of the screen: 100 / 2000 = 0.05 at the bottom and (100 + 1800) /
    // 2000 = 0.95 at the top, while the full width gives 0 and 1.
    EXPECT_EQ(n.rect.anchorMin, (engine::Vec2{0, 0.05f}));
    EXPECT_EQ(n.rect.anchorMax, (engine::Vec2{1, 0.95f}));
}

}  // namespace

namespace {

TEST_F(PiecesTest, ButtonPressesMoveInUnscaledTimeAndEnemyHitsInGameTime) {
    Frames(1);
    auto& tweens = node("GameManager").AddComponent<ButtonTween>();
    engine::Node& button = node("Click");
    engine::Node& enemy = scene().CreateNode("enemy", &node("mainMenuGroup"));
    // With game time stopped, only a tween on unscaled time can move. The button gets back to 1
    // while the enemy stays at its hit scale of 6, and settles at 5 once time runs again.
    scene().time.timeScale = 0;
    tweens.ButtonClick(button);
    tweens.EnemyClick(enemy);
    EXPECT_EQ(button.localScale.x, 1.15f);
    Seconds(1);
    EXPECT_FLOAT_EQ(button.localScale.x, 1);
    EXPECT_FLOAT_EQ(enemy.localScale.x, 6);
    scene().time.timeScale = 1;
    Seconds(1);
    EXPECT_FLOAT_EQ(enemy.localScale.x, 5);
}

}  // namespace

namespace {

TEST_F(PiecesTest, DraggedElementsFollowThePointerWithinTheirBounds) {
    Frames(1);
    engine::Node& card = scene().CreateNode("card", &node("mainMenuGroup"));
    auto& drag = card.AddComponent<DragAndDrop>();
    drag.minX = 100, drag.maxX = 900, drag.minY = 200, drag.maxY = 1500;
    Frames(1);
    drag.OnBeginDrag();
    EXPECT_FLOAT_EQ(card.localScale.x, 0.75f);
    const float startX = card.position().x;
    // One drag call covers only part of the way to the pointer, so the card ends between its start
    // and 600.
    drag.OnDrag({600, 800});
    EXPECT_GT(card.position().x, startX);
    EXPECT_LT(card.position().x, 600);
    // Because each call moves the card part of the way, many are needed to arrive. The pointer at
    // (2000, -50) lies outside the bounds, so the card stops at maxX 900 and minY 200. Its scale
    // is back at 1 by then, without the drag having been ended.
    for (int i = 0; i < 120; ++i) {
        drag.OnDrag({2000, -50});
        Frames(1);
    }
    EXPECT_FLOAT_EQ(card.position().x, 900);
    EXPECT_FLOAT_EQ(card.position().y, 200);
    EXPECT_FLOAT_EQ(card.localScale.x, 1);
}

}  // namespace
