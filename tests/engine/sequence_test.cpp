/*
 * Runs coroutine sequences on a component and moves time on only through scene.Tick with a fixed
 * frame length, so a wait can be checked as an exact number of frames. The coroutines report back
 * through references to counters in the test body. A sequence that would not end by itself
 * therefore has to be stopped, or its component destroyed, before its counter goes away and
 * another tick follows.
 */
#include "engine/sequence.hpp"

#include <gtest/gtest.h>

#include "engine/scene.hpp"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

struct Host : Component {};

Sequence CountAfterWait(int& steps, float seconds, bool realtime) {
    ++steps;
    if (realtime)
        co_await WaitSecondsRealtime{seconds};
    else
        co_await WaitSeconds{seconds};
    ++steps;
}

Sequence CountEveryFrame(int& frames) {
    while (true) {
        ++frames;
        co_await NextFrame{};
    }
}

Sequence Throws() {
    // Suspends first so that the exception comes out of Tick and not out of StartSequence.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

struct SequenceTest : ::testing::Test {
    Scene scene;
    Node& node = scene.CreateNode("host");
    Host& host = node.AddComponent<Host>();
    // Frames until `steps` reaches 2, or -1 within the limit.
    int FramesUntilDone(int& steps, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            scene.Tick(kFrame);
            if (steps == 2) return i;
        }
        return -1;
    }
};

}  // namespace

TEST_F(SequenceTest, WaitSecondsFollowsTheTimeScale) {
    // One second at scale 2 passes in half the frames, 30 instead of 60. At scale 0 it never
    // passes, while the realtime wait takes 60 frames at either scale.
    struct Case {
        float timeScale;
        bool realtime;
        int frames;
    } cases[] = {{1, false, 60}, {2, false, 30}, {0, false, -1}, {0, true, 60}, {2, true, 60}};
    for (auto& c : cases) {
        scene.time.timeScale = c.timeScale;
        int steps = 0;
        host.StartSequence(CountAfterWait(steps, 1.0f, c.realtime));
        EXPECT_EQ(steps, 1) << "runs at once up to its first wait";
        EXPECT_EQ(FramesUntilDone(steps, 200), c.frames) << c.timeScale << " " << c.realtime;
        // At scale 0 the sequence is still waiting and refers to this round's `steps`, which is
        // about to go out of scope.
        host.StopAllSequences();
    }
}

TEST_F(SequenceTest, EndlessLoopsEndWithTheirComponent) {
    int frames = 0;
    host.StartSequence(CountEveryFrame(frames));
    EXPECT_EQ(frames, 1);
    for (int i = 0; i < 5; ++i) scene.Tick(kFrame);
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(host.runningSequences(), 1);
    scene.Destroy(node);
    scene.Tick(kFrame);
    int atDestroy = frames;
    scene.Tick(kFrame);
    EXPECT_EQ(frames, atDestroy);
}

TEST_F(SequenceTest, StopAllSequencesAndErrors) {
    int frames = 0;
    host.StartSequence(CountEveryFrame(frames));
    host.StartSequence(CountEveryFrame(frames));
    EXPECT_EQ(host.runningSequences(), 2);
    host.StopAllSequences();
    EXPECT_EQ(host.runningSequences(), 0);
    scene.Tick(kFrame);
    EXPECT_EQ(frames, 2);

    host.StartSequence(Throws());
    EXPECT_THROW(scene.Tick(kFrame), std::runtime_error);
}

TEST_F(SequenceTest, ASequenceMayDestroyItsOwnNode) {
    // Scene and node are parameters, not captures: parameters are kept with the coroutine, while
    // captures would stay in the lambda object.
    auto selfDestruct = [](Scene& s, Node& n) -> Sequence {
        co_await NextFrame{};
        s.DestroyImmediate(n);
        co_await NextFrame{};
        ADD_FAILURE() << "resumed after its component was destroyed";
    };
    host.StartSequence(selfDestruct(scene, node));
    for (int i = 0; i < 3; ++i) scene.Tick(kFrame);
    EXPECT_TRUE(scene.roots().empty());
}
