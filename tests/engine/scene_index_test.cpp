// The scene's lists of components by a base type: what a save finds without walking the nodes.
#include <gtest/gtest.h>

#include "engine/scene.hpp"

namespace {

struct Listed : engine::Component {
    const std::type_info* IndexedAs() const override { return &typeid(Listed); }
};
struct ListedToo : Listed {};
struct NotListed : engine::Component {};

}  // namespace

TEST(SceneIndex, ListsEveryLiveComponentOfTheKindInactiveOnesToo) {
    engine::Scene scene;
    engine::Node& a = scene.CreateNode("a");
    engine::Node& hidden = scene.CreateNode("hidden", &a);
    hidden.SetActive(false);
    Listed& first = a.AddComponent<Listed>();
    a.AddComponent<NotListed>();
    ListedToo& derived = hidden.AddComponent<ListedToo>();
    engine::Node& gone = scene.CreateNode("gone");
    gone.AddComponent<Listed>();
    EXPECT_EQ(scene.Indexed<Listed>(), (std::vector<Listed*>{&first, &derived, scene.Find("gone")->GetComponent<Listed>()}));
    EXPECT_TRUE(scene.Indexed<NotListed>().empty());

    scene.Destroy(gone);
    scene.Tick(1.0f / 60);  // destroyed at the end of the frame
    EXPECT_EQ(scene.Indexed<Listed>(), (std::vector<Listed*>{&first, &derived}));
    scene.Destroy(first);
    scene.Tick(1.0f / 60);
    EXPECT_EQ(scene.Indexed<Listed>(), (std::vector<Listed*>{&derived}));
    scene.DestroyImmediate(a);  // with its hidden child
    EXPECT_TRUE(scene.Indexed<Listed>().empty());
}

namespace {

struct Counts : engine::Component {
    int updates = 0, lateUpdates = 0, starts = 0;
    void Start() override { ++starts; }
};
struct Updating : Counts {
    void Update() override { ++updates; }
};
struct LateUpdating : Counts {
    void LateUpdate() override { ++lateUpdates; }
};

}  // namespace

// Started components without a per-frame callback of their own leave the frame loops; the
// others keep theirs, and a component shown later still starts.
TEST(SceneFrames, OnlyComponentsWithTheirOwnFrameCallbacksKeepRunning) {
    engine::Scene scene;
    engine::Node& node = scene.CreateNode("n");
    node.AddComponent<Counts>();
    auto& updating = node.AddComponent<Updating>();
    auto& late = node.AddComponent<LateUpdating>();
    engine::Node& later = scene.CreateNode("later");
    later.SetActive(false);
    auto& shownLater = later.AddComponent<Updating>();
    for (int i = 0; i < 10; ++i) scene.Tick(1.0f / 60);
    EXPECT_EQ(updating.updates, 10);
    EXPECT_EQ(late.lateUpdates, 10);
    later.SetActive(true);
    for (int i = 0; i < 3; ++i) scene.Tick(1.0f / 60);
    EXPECT_EQ(shownLater.starts, 1);
    EXPECT_EQ(shownLater.updates, 3);
    EXPECT_EQ(updating.updates, 13);
}
