/*
 * Exercises the widgets, the rich text parser, and the order in which nodes are drawn and hit.
 * Most widget tests build boxes under a canvas, put pointer, wheel or key events into scene.input
 * and call scene.Tick, after which they read the effects on widgets and counters. Drawing and hit
 * testing belong together: the node drawn last is asked first, so creation order and sorting order
 * decide who gets a tap. Positions are in pixels, with y growing downwards.
 */
#include "engine/widgets.hpp"

#include <cmath>

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

struct WidgetsTest : ::testing::Test {
    Scene scene;
    Node& canvas = scene.CreateNode("Canvas");
    // Hit tests need a canvas above the boxes. The body runs after the members are set up, so
    // `canvas` already refers to a node here.
    WidgetsTest() { canvas.AddComponent<Canvas>(); }

    Node& Box(const std::string& name, Rect r, Node* parent = nullptr) {
        // Without a parent the box goes on the canvas; with one, its position counts from that
        // parent.
        Node& n = scene.CreateNode(name, parent ? parent : &canvas);
        n.rect.Place({0, 0}, {r.w, r.h}, {r.x, r.y});
        return n;
    }
    Button& AddButton(const std::string& name, Rect r, int& clicks, Node* parent = nullptr) {
        auto& b = Box(name, r, parent).AddComponent<Button>();
        // The listener keeps a reference, so the counter has to live as long as clicks can arrive.
        b.onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    void Tap(Vec2 p) {
        // Press and release both come before the one tick, so a tap that begins and ends within a
        // single frame must still click.
        scene.input.PointerDown(p);
        scene.input.PointerUp(p);
        scene.Tick(kFrame);
    }
};

}  // namespace

TEST(ClickEvent, KeepsDuplicatesAndInvokesASnapshot) {
    ClickEvent ev;
    std::vector<int> calls;
    auto one = [&] { calls.push_back(1); };
    ev.AddListener(one);
    ev.AddListener(one);
    // This listener empties the list it is being called from and adds a new one. Invoke goes on
    // with the list as it was at the start, so 3 shows up only in the second call.
    ev.AddListener([&] {
        calls.push_back(2);
        ev.RemoveAllListeners();
        ev.AddListener([&] { calls.push_back(3); });
    });
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 2})) << "changes made during a click apply to the next one";
    calls.clear();
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{3}));
    ev.RemoveAllListeners();
    EXPECT_EQ(ev.listenerCount(), 0u);
}

TEST(Widgets, ImageFillAndSliderClamp) {
    Scene scene;
    Node& n = scene.CreateNode("n");
    auto& img = n.AddComponent<Image>();
    // The first pair names its type because bare braces have none to deduce. Not a number becomes
    // 0, while infinity is clamped to 1 like other values that are too large.
    for (auto [in, out] : {std::pair{0.5f, 0.5f}, {-1.f, 0.f}, {7.f, 1.f}, {NAN, 0.f}, {INFINITY, 1.f}}) {
        img.SetFillAmount(in);
        EXPECT_FLOAT_EQ(img.fillAmount(), out) << in;
    }

    auto& s = n.AddComponent<Slider>();
    Node& fill = scene.CreateNode("fill", &n);
    s.fillRect = &fill;
    s.maxValue = 10;
    std::vector<float> notified;
    s.onValueChanged = [&](float v) { notified.push_back(v); };
    s.SetValue(4);
    s.SetValue(4);  // unchanged: no notification
    s.SetValue(25);
    s.SetValue(NAN);
    // 25 is clamped to the maximum 10 and NAN becomes 0. The callback gets the value after
    // clamping, and the second 4 is missing because nothing changed.
    EXPECT_EQ(notified, (std::vector<float>{4, 10, 0}));
    s.wholeNumbers = true;
    // Rounded to 3 by wholeNumbers, and 3 of 10 puts the right anchor of the fill at 0.3. The list
    // of notifications must stay at three.
    s.SetValueWithoutNotify(2.6f);
    EXPECT_FLOAT_EQ(s.value(), 3);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 0.3f);
    EXPECT_FLOAT_EQ(fill.rect.anchorMax.x, 0.3f);
    EXPECT_EQ(notified.size(), 3u);
}

TEST(Widgets, InputFieldCountsCodePoints) {
    Scene scene;
    auto& f = scene.CreateNode("f").AddComponent<InputField>();
    // Counted in characters, not bytes: the accented letters take two bytes each in UTF-8, so the
    // full text of four characters is seven bytes long.
    f.characterLimit = 4;
    std::string changed, ended;
    f.onValueChanged = [&](const std::string& t) { changed = t; };
    f.onEndEdit = [&](const std::string& t) { ended = t; };
    f.Type("ão\n");  // the newline is a control character and is dropped
    f.Type("çé!");   // only two more fit
    EXPECT_EQ(f.text, "ãoçé");
    EXPECT_EQ(changed, "ãoçé");
    // Has to remove both bytes of the last letter, or half a character would stay behind.
    f.Backspace();
    EXPECT_EQ(f.text, "ãoç");
    // The literal is split because the letter a is also a hex digit and would otherwise be read as
    // part of the escape before it.
    f.Type("\xff\xfe" "a");  // malformed bytes are dropped
    EXPECT_EQ(f.text, "ãoça");
    f.focused = true;
    f.Submit();
    EXPECT_FALSE(f.focused);
    EXPECT_EQ(ended, "ãoça");
}

TEST(RichText, ParsesKnownTagsAndKeepsUnknownOnes) {
    // Gives seven runs: a new one starts wherever the style changes, and the line break is a run
    // by itself. The unknown tag joins the text after it instead of splitting it off.
    auto runs = ParseRichText("a<color=#FF0000>b<b>c</b></color>\n<mspace=23px>1.5M</mspace><size=40>x</size><foo>y");
    ASSERT_EQ(runs.size(), 7u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].color);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(*runs[1].color, (Color{1, 0, 0, 1}));
    // The inner bold tag adds to the colour around it and does not replace it.
    EXPECT_TRUE(runs[2].bold);
    EXPECT_TRUE(runs[2].color);
    EXPECT_TRUE(runs[3].lineBreak);
    EXPECT_EQ(runs[4].text, "1.5M");
    EXPECT_FLOAT_EQ(runs[4].monospaceEm, 23);
    EXPECT_FLOAT_EQ(runs[5].size, 40);
    EXPECT_EQ(runs[6].text, "<foo>y");

    // A colour that cannot be read leaves its opening tag in the text, though the closing tag is
    // still taken out. A single < that begins no known tag stays as well.
    struct Case {
        const char* in;
        const char* plain;
    } cases[] = {
        {"<color=#C56767>12</color> left", "12 left"},
        {"<color=red><i>x</i></color>", "x"},
        {"<color=#nothex>x</color>", "<color=#nothex>x"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"line<br>next", "line\nnext"},
        {"unclosed <b", "unclosed <b"},
    };
    for (auto& c : cases) EXPECT_EQ(StripRichText(c.in), c.plain) << c.in;
}

TEST(RichText, EscapedTextShowsAsTyped) {
    // Stripping has to give back exactly what was typed, even if that text contains a closing
    // noparse tag.
    for (std::string typed : {"<color=red>Bob</color>", "a<b", "</noparse><b>x", "plain"})
        EXPECT_EQ(StripRichText(EscapeRichText(typed)), typed);
}

TEST_F(WidgetsTest, CanvasGroupsCombine) {
    Node& panel = Box("panel", {0, 0, 100, 100});
    Node& inner = Box("inner", {0, 0, 10, 10}, &panel);
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& g = inner.AddComponent<CanvasGroup>();
    g.alpha = 0.5f;
    // The alphas along the parents are multiplied: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(EffectiveAlpha(inner), 0.25f);
    EXPECT_TRUE(GroupsAllowInput(inner));
    // One group in the chain that does not block is enough to shut out input, although the outer
    // one still allows it.
    g.blocksRaycasts = false;
    EXPECT_FALSE(GroupsAllowInput(inner));
}

TEST_F(WidgetsTest, TapClicksTheTopmostInteractableButton) {
    int under = 0, over = 0, other = 0;
    // The point tapped below, 100 by 100, lies inside all three buttons. `over` is created after
    // `under` on the same canvas and therefore lies on top.
    AddButton("under", {0, 0, 200, 200}, under);
    Button& top = AddButton("over", {50, 50, 100, 100}, over);
    Node& second = scene.CreateNode("Second");
    second.AddComponent<Canvas>().sortingOrder = -1;  // drawn below the first canvas
    AddButton("otherCanvas", {0, 0, 200, 200}, other, &second);

    Tap({100, 100});
    EXPECT_EQ((std::vector<int>{under, over, other}), (std::vector<int>{0, 1, 0}));
    // A button that is not interactable does not swallow the tap; it falls through to the one
    // below.
    top.interactable = false;
    Tap({100, 100});
    EXPECT_EQ((std::vector<int>{under, over, other}), (std::vector<int>{1, 1, 0}));
    top.node().AddComponent<CanvasGroup>().blocksRaycasts = false;
    // Switched back on so that the group alone can be the reason the tap passes through.
    top.interactable = true;
    Tap({100, 100});
    EXPECT_EQ(under, 2) << "a group that does not block lets the pointer through";
    // Hides both buttons of the first canvas at once, which leaves the one on the lower canvas to
    // take the tap.
    canvas.SetActive(false);
    Tap({100, 100});
    EXPECT_EQ(other, 1) << "a hidden canvas takes no input";
}

TEST_F(WidgetsTest, ReleasingElsewhereDoesNotClick) {
    int clicks = 0;
    Button& b = AddButton("b", {0, 0, 100, 100}, clicks);
    scene.input.PointerDown({50, 50});
    // Ticks between press and release so that the held state can be seen.
    scene.Tick(kFrame);
    EXPECT_TRUE(b.pressed);
    scene.input.PointerMove({500, 500});
    scene.input.PointerUp({500, 500});
    scene.Tick(kFrame);
    EXPECT_FALSE(b.pressed);
    EXPECT_EQ(clicks, 0);
}

// A button that moves while it is held (a panel folding under the finger) takes the press that
// began on it, released where it was; released away from there, or over a button that stayed, it does not.
TEST_F(WidgetsTest, AButtonThatMovesWhileHeldTakesThePress) {
    int clicks = 0;
    Button& b = AddButton("b", {0, 0, 100, 100}, clicks);
    // The tick after the press lets the button take it where it stands, 0 to 100, before it slides
    // to 300 to 400. The release then comes at the given point, and the reset at the end gives the
    // next call the same start.
    auto pressAndMove = [&](Vec2 release) {
        scene.input.PointerDown({50, 50});
        scene.Tick(kFrame);
        b.node().localPosition.y += 300;  // slides away before the release
        scene.input.PointerMove(release);
        scene.input.PointerUp(release);
        scene.Tick(kFrame);
        b.node().localPosition.y = 0;
    };
    pressAndMove({50, 60});
    EXPECT_EQ(clicks, 1);
    pressAndMove({50, 150});  // outside where it was, and not over it now
    EXPECT_EQ(clicks, 1);
    // 360 is outside the old place but inside 300 to 400, so the release counts as over the
    // button.
    pressAndMove({50, 360});  // over it where it went
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, RaycastImageBlocksWhatIsBelow) {
    int clicks = 0;
    AddButton("b", {0, 0, 100, 100}, clicks);
    // Created after the button and therefore drawn over it; it covers the whole area.
    auto& veil = Box("veil", {0, 0, 1080, 1920}).AddComponent<Image>();
    veil.raycastTarget = true;
    EXPECT_EQ(HitTest(scene, {50, 50}), &veil.node());
    Tap({50, 50});
    EXPECT_EQ(clicks, 0);
    // Hiding the node takes it out of hit testing too, although raycastTarget is still set.
    veil.node().SetActive(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    // The two are the canvas and the button.
    EXPECT_EQ(DrawOrder(scene).size(), 2u) << "hidden nodes are not drawn";
}

TEST_F(WidgetsTest, TappedInputFieldTakesTypedText) {
    auto& name = Box("name", {0, 0, 400, 100}).AddComponent<InputField>();
    std::string ended;
    name.onEndEdit = [&](const std::string& t) { ended = t; };
    // Typed before any field has focus, so it must be lost and not saved up for the field that is
    // tapped later.
    scene.input.Type("ignored");
    scene.Tick(kFrame);
    EXPECT_EQ(name.text, "") << "not focused yet";
    Tap({10, 10});
    EXPECT_TRUE(name.focused);
    scene.input.Type("Abc");
    scene.Tick(kFrame);
    // Sent in a frame of its own, after the typed text has arrived, so it removes the c.
    scene.input.KeyDown(Key::Backspace);
    scene.Tick(kFrame);
    EXPECT_EQ(name.text, "Ab");
    scene.input.KeyDown(Key::Return);
    scene.Tick(kFrame);
    EXPECT_FALSE(name.focused);
    EXPECT_EQ(ended, "Ab");
}

TEST_F(WidgetsTest, TheCaretBlinksWhileFocusedAndIsLitByEachKey) {
    auto& name = Box("name", {0, 0, 400, 100}).AddComponent<InputField>();
    // Ticks until the caret shows `lit`, within a generous count of frames.
    auto until = [&](bool lit) {
        // The bound of 600 frames, ten seconds, keeps a caret that never changes from hanging the
        // test. The state is read again afterwards because the loop may have ended at the bound.
        for (int i = 0; i < 600 && name.CaretShown() != lit; ++i) scene.Tick(kFrame);
        return name.CaretShown() == lit;
    };
    scene.Tick(0.8f);  // a while into the game: the blink counts from the focus, not from the start
    EXPECT_FALSE(name.CaretShown()) << "no caret without focus";
    Tap({10, 10});
    ASSERT_TRUE(name.focused);
    EXPECT_TRUE(name.CaretShown()) << "lit as the field takes focus";
    ASSERT_TRUE(until(false)) << "it blinks off";
    ASSERT_TRUE(until(true)) << "and on again";
    // Leaves the caret dark, so that the light after the next key can only come from that key and
    // not from the blink.
    ASSERT_TRUE(until(false));
    scene.input.Type("A");
    scene.Tick(kFrame);
    EXPECT_TRUE(name.CaretShown()) << "a key lights it at once";
    ASSERT_TRUE(until(false));
    scene.input.KeyDown(Key::Backspace);
    scene.Tick(kFrame);
    EXPECT_TRUE(name.CaretShown()) << "and so does a deletion";
    scene.input.KeyDown(Key::Return);
    scene.Tick(kFrame);
    // Watched for two seconds of frames, since a single dark look might be nothing but the off
    // half of a blink.
    for (int i = 0; i < 120; ++i, scene.Tick(kFrame)) ASSERT_FALSE(name.CaretShown()) << "gone with the focus";
}

TEST_F(WidgetsTest, DraggingAScrollViewScrollsAndCancelsTheClick) {
    Node& view = Box("view", {0, 0, 500, 1000});
    auto& sv = view.AddComponent<ScrollView>();
    Node& content = Box("content", {0, 0, 500, 3000}, &view);
    sv.content = &content;
    int clicks = 0;
    AddButton("row", {0, 0, 500, 100}, clicks, &content);
    // Content of 3000 in a view of 1000 leaves 2000 to scroll.
    EXPECT_FLOAT_EQ(sv.ContentOverflow(), 2000);

    scene.input.PointerDown({250, 50});
    scene.Tick(kFrame);
    scene.input.PointerMove({250, -450});  // finger up by 500 px: content moves up
    scene.Tick(kFrame);
    scene.input.PointerUp({250, -450});
    scene.Tick(kFrame);
    // The row moves along with the finger to between -500 and -400, so the release at -450 is
    // still inside its rectangle. After a drag that must not count as a click.
    EXPECT_EQ(clicks, 0);
    // The position is 1 at the top and 0 at the bottom: 1 - 500 / 2000 = 0.75.
    EXPECT_FLOAT_EQ(sv.verticalNormalizedPosition(), 0.75f);
    EXPECT_FLOAT_EQ(content.WorldRect().y, -500);

    // Far more than the overflow, so the view stops at the bottom. The position 2 below is
    // likewise brought back to 1, the top.
    sv.ScrollBy(1e6f);
    EXPECT_FLOAT_EQ(sv.verticalNormalizedPosition(), 0);
    sv.SetVerticalNormalizedPosition(2);
    EXPECT_FLOAT_EQ(sv.verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(content.WorldRect().y, 0);
    // With the content back at the top this row lies at 1400 to 1500, below the edge of the view
    // at 1000.
    AddButton("farRow", {0, 1400, 500, 100}, clicks, &content);
    EXPECT_EQ(HitTest(scene, {250, 1450}), nullptr) << "content outside the view is clipped";
}

// The wheel scrolls the view under the pointer, over its rows too, and leaves other views alone.
TEST_F(WidgetsTest, TheMouseWheelScrollsTheViewUnderIt) {
    Node& view = Box("view", {0, 0, 500, 1000});
    auto& sv = view.AddComponent<ScrollView>();
    Node& content = Box("content", {0, 0, 500, 3000}, &view);
    sv.content = &content;
    int clicks = 0;
    AddButton("row", {0, 0, 500, 100}, clicks, &content);
    Node& other = Box("other", {500, 0, 500, 1000});
    auto& otherView = other.AddComponent<ScrollView>();
    otherView.content = &Box("otherContent", {0, 0, 500, 3000}, &other);

    scene.input.Wheel({250, 50}, {0, -5});  // five notches towards the player, over a row
    scene.Tick(kFrame);
    // Five notches move the content by 600, which is 120 pixels for each. A negative turn moves it
    // up, as a finger dragging upwards does.
    EXPECT_FLOAT_EQ(content.WorldRect().y, -600);
    EXPECT_FLOAT_EQ(otherView.verticalNormalizedPosition(), 1);
    EXPECT_EQ(clicks, 0);
    scene.Tick(kFrame);
    EXPECT_FLOAT_EQ(content.WorldRect().y, -600) << "a turn counts in its own frame only";
    // Both turns fall into one frame. Two notches alone would bring the content only from -600 to
    // -360, so the second turn has to count as well to reach the top.
    scene.input.Wheel({250, 500}, {0, 2});
    scene.input.Wheel({250, 500}, {0, 100});  // past the top: it stops there
    scene.Tick(kFrame);
    EXPECT_FLOAT_EQ(sv.verticalNormalizedPosition(), 1);
    // The views cover x from 0 to 500 and from 500 to 1000, so 1200 is over neither.
    scene.input.Wheel({1200, 500}, {0, -5});  // beside every view
    scene.Tick(kFrame);
    EXPECT_FLOAT_EQ(sv.verticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(otherView.verticalNormalizedPosition(), 1);
}

// A root holding canvases by sorting order, one of them inside another, a plain node and a hidden one.
namespace {

// The member order matters: `scene` has to come before the nodes made from it, and the nodes are
// created in the order they are declared, which decides their place among equals. The constructor
// hides `hidden` once all nodes exist.
struct LayeredScene {
    Scene scene;
    Node& ui = scene.CreateNode("UI");
    Node& front = WithCanvas(scene.CreateNode("front", &ui), 5);
    Node& frontChild = scene.CreateNode("frontChild", &front);
    Node& nested = WithCanvas(scene.CreateNode("nested", &front), -10);  // inside a canvas: drawn with it
    Node& back = WithCanvas(scene.CreateNode("back", &ui), 1);
    Node& plain = scene.CreateNode("plain", &ui);
    Node& hidden = scene.CreateNode("hidden", &back);
    LayeredScene() { hidden.SetActive(false); }

    static Node& WithCanvas(Node& n, int sortingOrder) {
        n.AddComponent<Canvas>().sortingOrder = sortingOrder;
        return n;
    }
};

}  // namespace

TEST(DrawOrder, CanvasesBySortingOrderThenCreation) {
    LayeredScene s;
    // Nodes outside every canvas come first here, then the canvas at 1, then the one at 5 with
    // everything in it. The -10 of `nested` has no effect on its place while it is inside another
    // canvas.
    EXPECT_EQ(DrawOrder(s.scene), (std::vector<Node*>{&s.ui, &s.plain, &s.back, &s.front, &s.frontChild, &s.nested}));
}

// The layers are kept between calls: every change that can move them shows in the next answer.
TEST(DrawOrder, FollowsEveryChangeOfTheLayers) {
    LayeredScene s;
    // Filled in by the step that adds the canvas and needed again after the loop to destroy it.
    Canvas* plainCanvas = nullptr;
    // The steps build on each other, so each expected order includes the changes before it and
    // their sequence cannot be altered. Nodes without a canvas count as order 0: a canvas at 0
    // comes after them, and `nested` at -10 comes before them once it is no longer inside `front`.
    const struct {
        const char* change;
        std::function<void()> make;
        std::vector<Node*> order;
    } steps[] = {
        {"a sorting order", [&] { s.front.GetComponent<Canvas>()->sortingOrder = 0; },
         {&s.ui, &s.plain, &s.front, &s.frontChild, &s.nested, &s.back}},
        {"a canvas hidden", [&] { s.back.SetActive(false); }, {&s.ui, &s.plain, &s.front, &s.frontChild, &s.nested}},
        {"a canvas added", [&] { plainCanvas = &s.plain.AddComponent<Canvas>(); plainCanvas->sortingOrder = 9; },
         {&s.ui, &s.front, &s.frontChild, &s.nested, &s.plain}},
        {"a canvas moved out of its canvas", [&] { s.nested.SetParent(&s.ui); },
         {&s.nested, &s.ui, &s.front, &s.frontChild, &s.plain}},
        {"a canvas shown", [&] { s.back.SetActive(true); }, {&s.nested, &s.ui, &s.front, &s.frontChild, &s.back, &s.plain}},
        {"a node shown inside a layer", [&] { s.hidden.SetActive(true); },
         {&s.nested, &s.ui, &s.front, &s.frontChild, &s.back, &s.hidden, &s.plain}},
    };
    // Fills the kept layers first; without this call the first step would be answered from scratch
    // and would prove nothing about noticing a change.
    DrawOrder(s.scene);
    for (const auto& step : steps) {
        step.make();
        EXPECT_EQ(DrawOrder(s.scene), step.order) << step.change;
    }
    Node& root = LayeredScene::WithCanvas(s.scene.CreateNode("root"), -20);
    EXPECT_EQ(DrawOrder(s.scene), (std::vector<Node*>{&root, &s.nested, &s.ui, &s.front, &s.frontChild, &s.back, &s.hidden, &s.plain}));
    s.scene.Destroy(*plainCanvas);
    // Destroy is followed by a tick before its effect is checked. Without its canvas `plain` goes
    // back to the nodes at order 0, next to `ui`.
    s.scene.Tick(kFrame);
    EXPECT_EQ(DrawOrder(s.scene), (std::vector<Node*>{&root, &s.nested, &s.ui, &s.plain, &s.front, &s.frontChild, &s.back, &s.hidden}));
    // Takes effect without a tick and takes `frontChild` with it. `nested` stays, because an
    // earlier step moved it under `ui`.
    s.scene.DestroyImmediate(s.front);
    EXPECT_EQ(DrawOrder(s.scene), (std::vector<Node*>{&root, &s.nested, &s.ui, &s.plain, &s.back, &s.hidden}));
}

// Children over their parents too: the pointer finds the last node drawn that takes it, and the
// one below it once that one lets it through.
TEST(HitTest, TakesTheTopmostOfTheDrawOrder) {
    LayeredScene s;
    // Adds a child to four visible nodes, one of them in a nested canvas and one outside every
    // canvas. With the six visible nodes of the scene that makes the ten expected below.
    for (Node* parent : {&s.nested, &s.back, &s.plain, &s.frontChild}) s.scene.CreateNode(parent->name + "Child", parent);
    std::vector<Image*> peeled;
    for (Node* n : DrawOrder(s.scene)) {
        // Stretched over its parent, so that the one point tested below lies inside every node and
        // only the order decides.
        n->rect.Stretch();
        // Put in at the front, which turns the draw order round: the node drawn last becomes the
        // first entry.
        peeled.insert(peeled.begin(), &n->AddComponent<Image>());
        peeled.front()->raycastTarget = true;
    }
    ASSERT_EQ(peeled.size(), 10u);
    for (Image* top : peeled) {
        EXPECT_EQ(HitTest(s.scene, {500, 900}), &top->node()) << top->node().name;
        // Lets the pointer through this image, so the next round must find the one directly below
        // it. After the last round nothing is left to hit.
        top->raycastTarget = false;
    }
    EXPECT_EQ(HitTest(s.scene, {500, 900}), nullptr);
}
