/*
 * Exercises the scene graph and its frame loop: component callbacks, activation, parenting,
 * lookup, destruction, time and layout. Recorders attached to nodes append their callbacks to one
 * shared list while Tick drives the frames, and the tests compare that list with the expected
 * order. Nodes and components made directly wake in a later Tick, while Instantiate wakes them at
 * once. Destroy waits for a frame's end; DestroyImmediate acts during the call.
 */
#include "engine/scene.hpp"

#include <gtest/gtest.h>

#include "engine/tween.hpp"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// Writes "<name>.<callback>" into a shared log.
struct Recorder : Component {
    // The log is held by reference, so recorders on different nodes write into one list and the
    // order between them can be compared.
    Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    std::vector<std::string>& log;
    std::string name;
    std::function<void()> onUpdate;
    void Note(const char* what) { log.push_back(name + "." + what); }
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    // The note comes before the hook, so the update is on record even when the hook destroys this
    // very component.
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

// Copies the world position at the moment of Awake. Looking at the node afterwards couldn't tell
// whether it was placed before or after waking.
struct PositionProbe : Component {
    explicit PositionProbe(Vec3& seen) : seen(seen) {}
    Vec3& seen;
    void Awake() override { seen = node().position(); }
};

struct SceneTest : ::testing::Test {
    Scene scene;
    std::vector<std::string> log;
    // The order is set after the component is added. That is early enough because a component on a
    // node from CreateNode doesn't wake until a Tick.
    Recorder& Add(Node& n, const std::string& name, int order = 0) {
        auto& r = n.AddComponent<Recorder>(log, name);
        r.executionOrder = order;
        return r;
    }
    // Hands over the entries and leaves the log empty, so an expectation covers just what happened
    // since the previous Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(SceneTest, LifecycleRunsInExecutionOrderThenCreationOrder) {
    Node& n = scene.CreateNode("n");
    // Added first but with the highest order, so it runs last; the two with -1 keep the order they
    // were added in. Awake and OnEnable come as a pair per component, while Start, Update and
    // LateUpdate are separate passes over the components.
    Add(n, "late", 5);
    Add(n, "first", -1);
    Add(n, "second", -1);
    Node& closed = scene.CreateNode("closed");
    closed.SetActive(false);
    Add(closed, "closed", -5);  // never wakes, so it is not asked to save at quit
    scene.Tick(kFrame);
    EXPECT_EQ(Take(), (Log{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable", "late.Awake",
                           "late.OnEnable", "first.Start", "second.Start", "late.Start", "first.Update", "second.Update",
                           "late.Update", "first.LateUpdate", "second.LateUpdate", "late.LateUpdate"}));
    scene.Quit();
    EXPECT_EQ(Take(), (Log{"first.Quit", "second.Quit", "late.Quit"}));
    EXPECT_TRUE(scene.quitRequested());
}

TEST_F(SceneTest, ComponentsAddedDuringAFrameStartOnTheNext) {
    Node& n = scene.CreateNode("n");
    Recorder& a = Add(n, "a");
    a.onUpdate = [&] {
        // The frame count is already 1 during the first Tick, so "b" is added once, in the middle
        // of that frame's updates. It sits out the rest of the frame and does its Awake, OnEnable
        // and Start at the beginning of the next.
        if (scene.time.frameCount == 1) Add(n, "b");
    };
    scene.Tick(kFrame);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b.Awake"), 0);
    Take();
    scene.Tick(kFrame);
    EXPECT_EQ(Take(), (Log{"b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(SceneTest, ActivationDrivesAwakeEnableAndDisable) {
    Node& parent = scene.CreateNode("parent");
    Node& child = scene.CreateNode("child", &parent);
    Add(child, "c");
    // activeSelf is the node's own flag and stays true; activeInHierarchy also depends on its
    // ancestors.
    parent.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    scene.Tick(kFrame);
    EXPECT_TRUE(Take().empty()) << "nothing wakes while inactive";

    parent.SetActive(true);
    EXPECT_TRUE(Take().empty()) << "not awoken yet, so no OnEnable";
    scene.Tick(kFrame);
    EXPECT_EQ(Take()[0], "c.Awake");
    parent.SetActive(false);
    child.SetActive(false);  // already hidden by its parent: no second OnDisable
    EXPECT_EQ(Take(), (Log{"c.OnDisable"}));
    scene.Tick(kFrame);
    EXPECT_TRUE(Take().empty()) << "no Update while inactive";
    // The child's own flag is on again, but its parent still hides it, so nothing is called until
    // the parent shows. Then OnEnable comes at once, without a second Awake.
    child.SetActive(true);
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Log{"c.OnEnable"}));
}

// Components under a hidden node wait out of the frame loops; shown again they take their
// place in the order, also when their order changed while they waited or a deep ancestor shows.
TEST_F(SceneTest, HiddenComponentsRejoinTheFrameInOrder) {
    Node& open = scene.CreateNode("open");
    Add(open, "mid", 0);
    Node& screen = scene.CreateNode("screen");
    Node& row = scene.CreateNode("row", &scene.CreateNode("list", &screen));
    Recorder& deep = Add(row, "deep", 5);
    Node& gone = scene.CreateNode("gone", &screen);
    Add(gone, "gone", 0);
    scene.Tick(kFrame);
    screen.SetActive(false);
    // This frame lets the scene settle after the hiding. The frame measured next must contain
    // nothing but "mid".
    scene.Tick(kFrame);
    Take();
    scene.Tick(kFrame);
    EXPECT_EQ(Take(), (Log{"mid.Update", "mid.LateUpdate"}));

    // The order changes from 5 to -1 while "deep" is out of the loops, so it has to come back
    // ahead of "mid" and not in its old place. "gone" is destroyed while waiting and must not come
    // back.
    deep.executionOrder = -1;
    scene.DestroyImmediate(gone);
    screen.SetActive(true);
    Take();
    scene.Tick(kFrame);
    EXPECT_EQ(Take(), (Log{"deep.Update", "mid.Update", "deep.LateUpdate", "mid.LateUpdate"}));
    screen.SetActive(false);
    screen.SetActive(true);  // hidden and shown again before a frame: runs once
    Take();
    scene.Tick(kFrame);
    EXPECT_EQ(Take(), (Log{"deep.Update", "mid.Update", "deep.LateUpdate", "mid.LateUpdate"}));
}

TEST_F(SceneTest, ParentingKeepsOrReplacesWorldPosition) {
    Node& a = scene.CreateNode("a");
    a.localPosition = {100, 200, 0};
    Node& b = scene.CreateNode("b");
    b.localPosition = {10, 20, 0};
    // Keeping the world position recomputes the local one: 10 - 100 = -90 and 20 - 200 = -180.
    // Without it the local position stays and the node moves, as the next two calls show: first to
    // (-90, -180), then back to (10, 20).
    b.SetParent(&a, true);
    EXPECT_EQ(b.position(), (Vec3{10, 20, 0}));
    EXPECT_EQ(b.localPosition, (Vec3{-90, -180, 0}));
    b.SetParent(nullptr, false);
    EXPECT_EQ(b.position(), (Vec3{-90, -180, 0}));
    b.SetParent(&a, false);
    EXPECT_EQ(b.position(), (Vec3{10, 20, 0}));
    EXPECT_EQ(scene.roots().size(), 1u);
    EXPECT_EQ(a.GetChild(0), &b);
    // b is a child of a, so this would close a loop in the tree.
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
}

TEST_F(SceneTest, TagsAndLookups) {
    Node& canvas = scene.CreateNode("MainCanvas");
    Node& header = scene.CreateNode("header", &canvas);
    Node& coins = scene.CreateNode("coinsText", &header);
    Node& other = scene.CreateNode("other");
    // A tag must be registered with AddTag before use. "GameManager" is known without that.
    EXPECT_THROW(coins.SetTag("Enemy"), std::invalid_argument);
    // Tagged before "coinsText", yet the lookup returns the latter, so the order of tagging
    // doesn't decide.
    other.SetTag("GameManager");
    coins.SetTag("GameManager");
    EXPECT_EQ(scene.FindWithTag("GameManager"), &coins);
    header.SetActive(false);
    EXPECT_EQ(scene.FindWithTag("GameManager"), &other) << "inactive nodes are not found by tag";
    EXPECT_EQ(scene.FindAllWithTag("GameManager").size(), 1u);
    scene.AddTag("Enemy");
    coins.SetTag("Enemy");

    EXPECT_EQ(scene.Find("MainCanvas/header/coinsText"), &coins);
    EXPECT_EQ(scene.Find("coinsText"), &coins) << "by name, inactive included";
    EXPECT_EQ(scene.Find("MainCanvas/nothing"), nullptr);
    // A path given to a node starts below that node, while the scene's paths start at a root.
    EXPECT_EQ(canvas.Find("header/coinsText"), &coins);
    EXPECT_EQ(coins.Path(), "MainCanvas/header/coinsText");
}

TEST_F(SceneTest, FindObjectsOfTypeAndInstanceIds) {
    Node& a = scene.CreateNode("a");
    Node& b = scene.CreateNode("b", &a);
    Recorder& ra = Add(a, "ra");
    Recorder& rb = Add(b, "rb");
    EXPECT_GE(a.GetInstanceID(), 10);
    EXPECT_LT(a.GetInstanceID(), b.GetInstanceID());
    EXPECT_LT(ra.GetInstanceID(), rb.GetInstanceID());
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), &ra);
    b.SetActive(false);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>(true).size(), 2u);

    // The ids are copied before the destruction, so the lookups afterwards need nothing from the
    // dead objects.
    int id = b.GetInstanceID(), cid = rb.GetInstanceID();
    EXPECT_EQ(scene.FindObjectFromInstanceID(id), &b);
    // Takes the node and its component out of the id lookup and the parent's child list at once,
    // though their memory stays until the frame's end.
    scene.DestroyImmediate(b);
    EXPECT_EQ(scene.FindObjectFromInstanceID(id), nullptr);
    EXPECT_EQ(scene.FindObjectFromInstanceID(cid), nullptr);
    EXPECT_EQ(a.childCount(), 0);
    scene.Tick(kFrame);  // the frame's end frees them: asking about a stale pointer must not read it
    EXPECT_FALSE(scene.IsAlive(&b));
    EXPECT_FALSE(scene.IsAlive(&rb));
    EXPECT_TRUE(scene.IsAlive(&ra));
}

TEST_F(SceneTest, InstantiateAwakensAtOnceAndPlacesUnderTheParent) {
    Node& parent = scene.CreateNode("parent");
    parent.localPosition = {50, 50, 0};
    Vec3 seenAtAwake;
    Prefab popup = [&](Scene& s, Node* p) -> Node& {
        Node& n = s.CreateNode("popup", p);
        Add(n, "popup");
        n.AddComponent<PositionProbe>(seenAtAwake);
        return n;
    };
    // The position is in world space: under a parent at (50, 50) the local position becomes (250,
    // 350).
    Node& n = scene.Instantiate(popup, &parent, {300, 400, 0});
    EXPECT_EQ(n.parent(), &parent);
    EXPECT_EQ(n.position(), (Vec3{300, 400, 0}));
    EXPECT_EQ(Take(), (Log{"popup.Awake", "popup.OnEnable"}));
    EXPECT_EQ(seenAtAwake, (Vec3{300, 400, 0})) << "placed before it wakes";
    // Start is not part of Instantiate; it waits for the next frame.
    scene.Tick(kFrame);
    EXPECT_EQ(Take()[0], "popup.Start");
}

TEST_F(SceneTest, DestroyAtFrameEndAfterDelayAndImmediately) {
    Node& now = scene.CreateNode("now");
    Node& later = scene.CreateNode("later");
    Node& gone = scene.CreateNode("gone");
    Add(now, "now");
    Add(later, "later");
    Add(gone, "gone");
    scene.Tick(kFrame);
    Take();

    scene.Destroy(now);
    EXPECT_FALSE(now.destroyed()) << "waits for the frame's end";
    // The delay is one second of scaled time, counted over the ticks below. The first Tick adds
    // 1/60 s, and the 120 frames at time scale 0 add nothing.
    scene.Destroy(later, 1.0f);
    scene.DestroyImmediate(gone);
    EXPECT_EQ(Take(), (Log{"gone.OnDisable", "gone.OnDestroy"}));
    scene.Tick(kFrame);
    Log frame = Take();
    EXPECT_EQ(frame.back(), "now.OnDestroy");
    EXPECT_EQ(scene.roots().size(), 1u);

    scene.time.timeScale = 0;
    for (int i = 0; i < 120; ++i) scene.Tick(kFrame);
    EXPECT_EQ(scene.roots().size(), 1u) << "the delay counts scaled time";
    scene.time.timeScale = 1;
    for (int i = 0; i < 58; ++i) scene.Tick(kFrame);  // 59/60 s counted so far
    EXPECT_EQ(scene.roots().size(), 1u);
    // Two ticks, not one: sixty additions of 1/60 may land just short of 1, and the second tick
    // gives room for that rounding.
    scene.Tick(kFrame);
    scene.Tick(kFrame);
    EXPECT_TRUE(scene.roots().empty());
}

TEST_F(SceneTest, DestroyingAComponentKeepsItsNode) {
    Node& n = scene.CreateNode("n");
    Recorder& r = Add(n, "r");
    scene.Tick(kFrame);
    Take();
    scene.Destroy(r);
    EXPECT_EQ(n.GetComponent<Recorder>(), &r) << "until the frame ends";
    scene.Tick(kFrame);
    EXPECT_EQ(Take().back(), "r.OnDestroy");
    EXPECT_EQ(n.GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(n.destroyed());
    // "again" is destroyed before it ever wakes, so it gets neither OnDisable nor OnDestroy. The
    // empty log at the end depends on this.
    Add(n, "again");
    scene.DestroyImmediate(n);
    Add(n, "late");  // on a destroyed node: never runs
    scene.Tick(kFrame);
    EXPECT_TRUE(Take().empty());
}

TEST_F(SceneTest, DestroyingDuringUpdateIsSafe) {
    Node& a = scene.CreateNode("a");
    Node& b = scene.CreateNode("b");
    Recorder& ra = Add(a, "a");
    Add(b, "b");
    Node* bp = &b;
    // The hook is stored in ra, which sits on the node it destroys. That works because destroyed
    // objects are freed at the frame's end, so the running function outlives its own removal. "b"
    // would have updated next and must be skipped.
    ra.onUpdate = [&] {
        scene.DestroyImmediate(*bp);  // later in this frame's list
        scene.DestroyImmediate(a);    // itself
    };
    scene.Tick(kFrame);
    Log frame = Take();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "b.Update"), 0);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "a.LateUpdate"), 0);
    EXPECT_TRUE(scene.roots().empty());
    // One more frame shows that no list still refers to the freed components.
    scene.Tick(kFrame);
}

TEST_F(SceneTest, TimeFollowsTheTimeScale) {
    scene.time.timeScale = 2;
    scene.Tick(0.5f);
    scene.time.timeScale = 0;
    scene.Tick(0.25f);
    EXPECT_FLOAT_EQ(scene.time.deltaTime, 0);
    EXPECT_FLOAT_EQ(scene.time.unscaledDeltaTime, 0.25f);
    // Scaled time is 0.5 × 2 + 0.25 × 0 = 1.0, and unscaled time is 0.5 + 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(scene.time.time, 1.0);
    EXPECT_DOUBLE_EQ(scene.time.unscaledTime, 0.75);
    EXPECT_DOUBLE_EQ(scene.time.realtimeSinceStartup, 0.75);
    EXPECT_EQ(scene.time.frameCount, 2);
    scene.Tick(-1);  // a bogus frame time counts as none
    EXPECT_DOUBLE_EQ(scene.time.unscaledTime, 0.75);
}

TEST_F(SceneTest, RectLayoutFromAnchorsPivotAndOffsets) {
    Node& root = scene.CreateNode("root");
    // A root that has no layout of its own set covers the whole canvas, which the rectangles below
    // measure from.
    EXPECT_EQ(root.WorldRect(), (Rect{0, 0, kCanvasWidth, kCanvasHeight}));
    Node& panel = scene.CreateNode("panel", &root);
    // The margins are 40 and 100 from the lower corner and 40 and 200 from the upper one: 1080 -
    // 80 = 1000 wide and 1920 - 300 = 1620 high.
    panel.rect.Stretch(40, 100, 40, 200);
    EXPECT_EQ(panel.WorldRect(), (Rect{40, 100, 1000, 1620}));
    Node& box = scene.CreateNode("box", &panel);
    struct Case {
        Vec2 anchor, size, offset;
        Rect expected;
    } cases[] = {
        {{0, 0}, {100, 50}, {0, 0}, {40, 100, 100, 50}},
        {{1, 1}, {100, 50}, {0, 0}, {940, 1670, 100, 50}},
        {{0.5f, 0.5f}, {100, 50}, {10, -20}, {500, 865, 100, 50}},
    };
    for (auto& c : cases) {
        // The anchor also serves as the pivot. With {1, 1} the box's upper corner meets the
        // panel's at (1040, 1720), so it starts at (940, 1670). With {0.5, 0.5} its centre is (540
        // + 10, 910 - 20), so it starts at (500, 865).
        box.rect.Place(c.anchor, c.size, c.offset);
        EXPECT_EQ(box.WorldRect(), c.expected);
    }
    // The local position is added on top of the layout and is not part of rect, which is why it is
    // cleared separately further down.
    box.localPosition = {5, 5, 0};
    EXPECT_EQ(box.WorldRect(), (Rect{505, 870, 100, 50}));
    EXPECT_EQ(box.Center(), (Vec2{555, 895}));
    box.rect = RectTransform{};  // default: 100 x 100 centred, pivot centre
    // The anchors span the panel's full 1000 in width and nothing in height. Adding the default
    // 100 gives 1100 by 100 around the centre (540, 910), hence the start at (-10, 860).
    box.rect.anchorMin = {0, 0.5f};
    box.rect.anchorMax = {1, 0.5f};
    box.localPosition = {};
    EXPECT_EQ(box.WorldRect(), (Rect{-10, 860, 1100, 100})) << "sizeDelta adds to the anchors' span";
}

TEST_F(SceneTest, SiblingOrder) {
    Node& p = scene.CreateNode("p");
    Node& a = scene.CreateNode("a", &p);
    Node& b = scene.CreateNode("b", &p);
    Node& c = scene.CreateNode("c", &p);
    a.SetAsLastSibling();
    EXPECT_EQ(p.children(), (std::vector<Node*>{&b, &c, &a}));
    // Moving "c" to the front shifts "b" along; no node is swapped out of its relative order.
    c.SetSiblingIndex(0);
    EXPECT_EQ(p.children(), (std::vector<Node*>{&c, &b, &a}));
    EXPECT_EQ(b.GetSiblingIndex(), 1);
}

TEST_F(SceneTest, DestroyForgetsTweensOnTheNode) {
    Node& n = scene.CreateNode("n");
    scene.tweens().ScaleTo(n, {2, 2, 2}, 1);
    EXPECT_EQ(scene.tweens().activeCount(), 1);
    // The tween refers to the node, so it has to go during the destruction itself. The Tick
    // afterwards would otherwise move a destroyed node.
    scene.DestroyImmediate(n);
    EXPECT_EQ(scene.tweens().activeCount(), 0);
    scene.Tick(kFrame);
}

TEST_F(SceneTest, ServicesAreProvidedByType) {
    // Get throws when nothing of the type was provided, while TryGet returns null, which suits
    // optional services.
    EXPECT_THROW(scene.Get<std::string>(), std::logic_error);
    scene.Provide(std::make_shared<std::string>("hello"));
    EXPECT_EQ(scene.Get<std::string>(), "hello");
    EXPECT_EQ(scene.TryGet<int>(), nullptr);
}
