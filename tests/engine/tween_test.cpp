/*
 * Checks the easing curves as plain functions, then runs tweens on the nodes of a scene by ticking
 * it 60 times per second of game time. Tweens added under an id are kept there and steered by
 * calls with that id or through a group, while direct calls such as ScaleTo start at once and
 * remove themselves when done. Both kinds write into the target node or a widget on it, so
 * progress is read from there.
 */
#include "engine/tween.hpp"

#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "engine/widgets.hpp"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

struct TweenTest : ::testing::Test {
    Scene scene;
    Node& node = scene.CreateNode("n");
    Tweens& tweens = scene.tweens();
    void Run(float seconds) {
        // Rounded, not cut off: the float quotient may fall just below a whole number, and a cut
        // would then lose a frame. Run(0.25f) gives 15 ticks.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) scene.Tick(kFrame);
    }
    // A linear one-second scale tween under an id.
    TweenSpec Linear(const std::string& id, Vec3 from, Vec3 to) {
        // Delay, loops and autoPlay keep their defaults, so a tween added from this waits for
        // Play.
        TweenSpec s;
        s.id = id;
        s.target = &node;
        s.from = from;
        s.to = to;
        s.duration = 1;
        s.ease = Ease::Linear;
        return s;
    }
    int RegisterGrow(float delay = 0) {
        TweenSpec s = Linear("grow", {0, 0, 0}, {1, 1, 1});
        s.delay = delay;
        return tweens.Add(s);
    }
};

}  // namespace

TEST(Ease, EndpointsAndShapes) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::OutBack,
                   Ease::InBack, Ease::OutCirc, Ease::InOutSine, Ease::OutBounce}) {
        // The Back curves leave the range 0 to 1 on the way but still have to meet both ends.
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5) << static_cast<int>(e);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-5) << static_cast<int>(e);
    }
    struct Case {
        Ease ease;
        float t, v;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},    {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},  {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutSine, 0.5f, 0.5f},   {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBack, 0.5f, -0.0876975f},
    };
    // For example InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and OutCubic at 0.5 is 1 - 0.5 *
    // 0.5 * 0.5 = 0.875.
    for (auto& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.v, 1e-5) << static_cast<int>(c.ease);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1) << "overshoots";
}

TEST_F(TweenTest, IdTweensWaitForPlayAndRewindPausesAtTheStart) {
    RegisterGrow(0.5f);
    EXPECT_TRUE(tweens.Exists("grow"));
    EXPECT_FALSE(tweens.IsPlaying("grow"));
    Run(1);
    EXPECT_EQ(node.localScale, (Vec3{1, 1, 1})) << "untouched until played";

    tweens.Play("grow");
    Run(0.5f);
    EXPECT_NEAR(node.localScale.x, 0, 1e-4) << "the delay runs first";
    // One second has now passed since Play: half of it was the delay, the rest is half of the
    // linear run.
    Run(0.5f);
    EXPECT_NEAR(node.localScale.x, 0.5f, 1e-3);

    tweens.Rewind("grow");
    EXPECT_FLOAT_EQ(node.localScale.x, 0);
    EXPECT_FALSE(tweens.IsPlaying("grow"));
    tweens.Play("grow");
    Run(0.5f);
    EXPECT_NEAR(node.localScale.x, 0, 1e-4) << "Rewind with its delay: the delay runs again";

    // With false the delay is skipped, so a quarter of a second of play already shows as 0.25.
    tweens.Rewind("grow", false);
    tweens.Play("grow");
    Run(0.25f);
    EXPECT_NEAR(node.localScale.x, 0.25f, 1e-3);

    tweens.Restart("grow");
    EXPECT_FLOAT_EQ(node.localScale.x, 0);
    Run(0.25f);
    EXPECT_TRUE(tweens.IsPlaying("grow")) << "playing while its delay runs";
    EXPECT_NEAR(node.localScale.x, 0, 1e-4);

    tweens.Restart("grow", false);
    // Longer than the duration of one second, so that rounding in the summed frame times cannot
    // leave the tween a frame short.
    Run(1.2f);
    EXPECT_FLOAT_EQ(node.localScale.x, 1);
    EXPECT_FALSE(tweens.IsPlaying("grow"));
    tweens.Play("grow");
    EXPECT_FALSE(tweens.IsPlaying("grow")) << "a completed tween stays complete";

    // Runs from the end towards the start: 1 - 0.25 = 0.75. The Play below turns it round from
    // there and needs the same quarter of a second to finish.
    tweens.PlayBackwards("grow");
    Run(0.25f);
    EXPECT_NEAR(node.localScale.x, 0.75f, 1e-3);
    tweens.Play("grow");
    Run(0.25f);
    EXPECT_FLOAT_EQ(node.localScale.x, 1);

    // Unlike Rewind this goes back at playing speed: from 1 to 0.5 in half a second, and the next
    // 0.6 seconds are more than enough to reach 0 and stop.
    tweens.SmoothRewind("grow");
    Run(0.5f);
    EXPECT_NEAR(node.localScale.x, 0.5f, 1e-3);
    Run(0.6f);
    EXPECT_FLOAT_EQ(node.localScale.x, 0);
    EXPECT_FALSE(tweens.IsPlaying("grow"));

    tweens.Complete("grow");
    EXPECT_FLOAT_EQ(node.localScale.x, 1);
    tweens.Kill("grow");
    EXPECT_FALSE(tweens.Exists("grow"));
    tweens.Play("unknown");  // unknown ids do nothing
}

TEST_F(TweenTest, DirectTweensWithDelayEaseUnscaledTimeAndCompletion) {
    int done = 0;
    tweens.ScaleFromTo(node, {0, 0, 0}, {2, 2, 2}, 1, Ease::OutQuad, 0.5f, false, [&] { ++done; });
    EXPECT_EQ(node.localScale, (Vec3{0, 0, 0})) << "the start value shows at once";
    Run(1.0f);
    // Half of the second went into the delay, so the tween is at 0.5 of its run: OutQuad gives
    // 0.75 there, times 2 is 1.5.
    EXPECT_NEAR(node.localScale.x, 2 * EaseValue(Ease::OutQuad, 0.5f), 1e-3);
    Run(0.6f);
    EXPECT_EQ(node.localScale, (Vec3{2, 2, 2}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.activeCount(), 0) << "direct tweens remove themselves";

    scene.time.timeScale = 0;
    tweens.MoveTo(node, {100, 0, 0}, 1, Ease::Linear, 0, true);
    tweens.ScaleTo(node, {5, 5, 5}, 1, Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(node.localPosition.x, 50, 0.1f) << "unscaled time runs at time scale 0";
    EXPECT_EQ(node.localScale.x, 2) << "scaled time does not";
    // Needed for the scale tween, which would stay active for as long as the time scale is 0.
    tweens.KillTweensOn(node);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, ColourAndFadeTargetTheWidgets) {
    auto& label = node.AddComponent<Label>();
    label.color = Color::Black();
    tweens.ColorTo(node, Color::White(), 1);
    Run(0.5f);
    EXPECT_NEAR(label.color.g, 0.5f, 1e-3);
    Node& panel = scene.CreateNode("panel");
    auto& group = panel.AddComponent<CanvasGroup>();
    tweens.FadeTo(panel, 0, 0.5f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(group.alpha, 0);
}

TEST_F(TweenTest, LoopsAndYoyo) {
    TweenSpec s = Linear("pulse", {1, 1, 1}, {2, 2, 2});
    // Three passes of one second with yoyo go 1 to 2, 2 to 1 and 1 to 2. The value is thus 1.5 at
    // both 1.5 and 2.5 seconds, and it ends on 2.
    s.loops = 3;
    s.yoyo = true;
    s.autoPlay = true;
    int completed = 0;
    s.onComplete = [&] { ++completed; };
    tweens.Add(s);
    Run(1.5f);
    EXPECT_NEAR(node.localScale.x, 1.5f, 1e-3) << "second loop runs backwards";
    Run(1.0f);
    EXPECT_NEAR(node.localScale.x, 1.5f, 1e-3);
    Run(1.0f);
    EXPECT_FLOAT_EQ(node.localScale.x, 2);
    // Completion is reported once after the last loop, not after each.
    EXPECT_EQ(completed, 1);

    // The spec is reused, so autoPlay stays on and no Play call is needed for the second tween.
    s.id = "spin";
    s.kind = TweenKind::Rotate;
    s.from = {0, 0, 0};
    s.to = {360, 0, 0};
    // -1 loops without end: 10.25 seconds are ten full turns and a quarter, which leaves 90
    // degrees.
    s.loops = -1;
    s.yoyo = false;
    tweens.Add(s);
    Run(10.25f);
    EXPECT_NEAR(node.localRotationZ, 90, 0.5f);
    EXPECT_TRUE(tweens.IsPlaying("spin"));
}

TEST_F(TweenTest, BeyondCapacityATweenEndsAtOnce) {
    tweens.SetCapacity(2);
    Node& other = scene.CreateNode("other");
    tweens.ScaleTo(node, {2, 2, 2}, 1);
    tweens.ScaleTo(node, {2, 2, 2}, 1);
    bool done = false;
    // With both places taken there is no tween to return, so the answer is 0, and the end value
    // and the callback come within the call itself.
    EXPECT_EQ(tweens.ScaleTo(other, {3, 3, 3}, 1, Ease::OutQuad, 0, false, [&] { done = true; }), 0);
    EXPECT_EQ(other.localScale, (Vec3{3, 3, 3}));
    EXPECT_TRUE(done);
    EXPECT_EQ(tweens.activeCount(), 2);
}

// A group found by id plays and rewinds every tween under it, those registered after it was
// found included, and skips one killed since.
TEST_F(TweenTest, AGroupDoesWhatTheCallsByIdDo) {
    // The group is taken before anything is registered, so it has to look up its tweens by id
    // later and cannot hold a fixed list.
    Tweens::Group grow = tweens.Find("grow");
    grow.Play();  // nothing under the id yet
    RegisterGrow();
    Node& other = scene.CreateNode("other");
    TweenSpec second = Linear("grow", {0, 0, 0}, {2, 2, 2});
    second.target = &other;
    tweens.Add(second);
    grow.Play();
    Run(0.5f);
    // Both tweens are halfway, one towards 1 and the other towards 2.
    EXPECT_NEAR(node.localScale.x, 0.5f, 1e-3f);
    EXPECT_NEAR(other.localScale.x, 1.0f, 1e-3f);
    grow.Rewind();
    EXPECT_FALSE(tweens.IsPlaying("grow"));
    EXPECT_EQ(node.localScale.x, 0);
    EXPECT_EQ(other.localScale.x, 0);
    tweens.KillTweensOn(other);
    grow.Play();
    Run(0.25f);
    EXPECT_NEAR(node.localScale.x, 0.25f, 1e-3f);
    EXPECT_EQ(other.localScale.x, 0) << "killed: left alone";
}
