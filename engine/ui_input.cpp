#include <algorithm>
#include <cmath>

#include "engine/scene_impl.hpp"
#include "engine/widgets.hpp"

namespace engine {

namespace {

// A drag longer than this over a scroll view scrolls it instead of clicking what it began on.
constexpr float kDragCancelsClick = 24;

using Layer = LayerCache::Layer;

// Roots and the outermost canvases are layers; a canvas below a canvas draws with its parent.
void CollectLayers(Node& n, bool isRoot, std::vector<Layer>& out) {
    if (!n.activeSelf()) return;
    auto* canvas = n.GetComponent<Canvas>();
    if (isRoot || canvas) out.push_back({canvas ? canvas->sortingOrder : 0, n.GetInstanceID(), &n, canvas});
    if (canvas) return;
    for (Node* c : n.children()) CollectLayers(*c, false, out);
}

// Bottom first: by sorting order, then by creation (a total order, so the result does not
// depend on the order the layers were in before).
const std::vector<Layer>& SortedLayers(const Scene& scene, LayerCache& cache) {
    auto bottomFirst = [](const Layer& a, const Layer& b) { return a.order != b.order ? a.order < b.order : a.id < b.id; };
    bool sorted = true;
    std::vector<Layer>& layers = cache.layers;
    if (cache.builtAt != cache.changes) {
        layers.clear();
        for (Node* r : scene.roots()) CollectLayers(*r, true, layers);
        cache.builtAt = cache.changes;
        sorted = false;
    } else {
        for (Layer& l : layers)
            if (l.canvas && l.canvas->sortingOrder != l.order) {
                l.order = l.canvas->sortingOrder;
                sorted = false;
            }
    }
    if (!sorted) std::sort(layers.begin(), layers.end(), bottomFirst);
    return layers;
}

void AppendLayer(Node& n, const Layer& layer, std::vector<Node*>& out) {
    if (!n.activeSelf()) return;
    if (&n != layer.node && !layer.canvas && n.GetComponent<Canvas>()) return;  // a layer of its own
    out.push_back(&n);
    for (Node* c : n.children()) AppendLayer(*c, layer, out);
}

bool AcceptsPointer(const Node& n) {
    if (auto* b = n.GetComponent<Button>(); b && b->enabled && b->interactable) return true;
    if (auto* i = n.GetComponent<Image>(); i && i->enabled && i->raycastTarget) return true;
    if (auto* f = n.GetComponent<InputField>(); f && f->enabled && f->interactable) return true;
    return n.GetComponent<ScrollView>() != nullptr;
}

bool BlocksRaycasts(const Node& node) {
    for (const Node* n = &node; n; n = n->parent())
        for (CanvasGroup* g : n->GetComponents<CanvasGroup>())
            if (!g->blocksRaycasts) return false;
    return true;
}

// Scroll views clip their content: a point outside a view misses everything inside it.
bool InsideViewports(const Node& node, Vec2 p) {
    for (const Node* a = node.parent(); a; a = a->parent())
        if (a->GetComponent<ScrollView>() && !a->WorldRect().Contains(p)) return false;
    return true;
}

// The last node of the layer's draw order (as AppendLayer lists it) that takes p: a node draws
// before its children, and children draw in order, so the walk goes through the children from the
// last and their parent last. Each node's rect is worked out from its parent's on the way down.
Node* HitInLayer(Node& n, const Layer& layer, const Rect& parentRect, Vec2 p) {
    if (!n.activeSelf()) return nullptr;
    const bool canvas = &n != layer.node && n.GetComponent<Canvas>();
    if (canvas && !layer.canvas) return nullptr;  // a layer of its own
    const Rect rect = &n == layer.node || canvas ? n.WorldRect() : n.RectIn(parentRect);
    const std::vector<Node*>& children = n.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Node* hit = HitInLayer(**it, layer, rect, p)) return hit;
    return rect.Contains(p) && AcceptsPointer(n) && BlocksRaycasts(n) && InsideViewports(n, p) ? &n : nullptr;
}

template <class T>
T* Resolve(const Scene& scene, int id) {
    return id ? dynamic_cast<T*>(scene.FindObjectFromInstanceID(id)) : nullptr;
}

ScrollView* EnclosingScrollView(Node* n) {
    for (; n; n = n->parent())
        if (auto* sv = n->GetComponent<ScrollView>()) return sv;
    return nullptr;
}

void FeedKeyboard(Scene& scene) {
    const Input& in = scene.input;
    bool backspace = in.GetKeyDown(Key::Backspace), submit = in.GetKeyDown(Key::Return);
    if (in.typedText().empty() && !backspace && !submit) return;
    for (InputField* f : scene.Indexed<InputField>()) {
        if (!f->focused || !f->interactable || !f->enabled || !f->node().activeInHierarchy()) continue;
        if (!in.typedText().empty()) f->Type(in.typedText());
        if (backspace) f->Backspace();
        if (submit) f->Submit();
        break;
    }
}

}  // namespace

std::vector<Node*> DrawOrder(const Scene& scene) {
    std::vector<Node*> out;
    for (const Layer& l : SortedLayers(scene, scene.impl_->layers)) AppendLayer(*l.node, l, out);
    return out;
}

// The topmost of DrawOrder's nodes that takes p, found from the top layer down without building it.
Node* HitTest(const Scene& scene, Vec2 p) {
    const std::vector<Layer>& layers = SortedLayers(scene, scene.impl_->layers);
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        if (Node* hit = HitInLayer(*it->node, *it, Rect{}, p)) return hit;
    return nullptr;
}

void ProcessUiInput(Scene& scene) {
    const Input& in = scene.input;
    auto& ui = scene.impl_->ui;
    Vec2 p = in.mousePosition();

    if (in.GetMouseButtonDown()) {
        Node* hit = HitTest(scene, p);
        auto* field = hit ? hit->GetComponent<InputField>() : nullptr;
        for (InputField* f : scene.Indexed<InputField>())
            if (f->focused && f != field) f->Submit();
        bool allowed = hit && GroupsAllowInput(*hit);
        if (field && field->interactable && allowed) field->focused = true;
        auto* button = hit ? hit->GetComponent<Button>() : nullptr;
        if (button && button->interactable && button->enabled && allowed) {
            button->pressed = true;
            ui.pressedButton = button->GetInstanceID();
            ui.pressedRect = button->node().WorldRect();
        }
        if (ScrollView* sv = EnclosingScrollView(hit)) {
            ui.draggedView = sv->GetInstanceID();
            ui.dragLastY = p.y;
            ui.dragTravel = 0;
        }
    }

    if (auto* sv = Resolve<ScrollView>(scene, ui.draggedView)) {
        float dy = p.y - ui.dragLastY;
        if (dy != 0) {
            sv->ScrollBy(-dy);
            ui.dragTravel += std::fabs(dy);
            ui.dragLastY = p.y;
        }
        if (ui.dragTravel > kDragCancelsClick)
            if (auto* b = Resolve<Button>(scene, ui.pressedButton)) {
                b->pressed = false;
                ui.pressedButton = 0;
            }
    }

    if (in.GetMouseButtonUp()) {
        if (auto* b = Resolve<Button>(scene, ui.pressedButton)) {
            b->pressed = false;
            // A button that moved while held (a panel folding away under the finger) still takes
            // the press that began on it, when the pointer is still where the button was.
            const Rect now = b->node().WorldRect();
            const bool stayedOn = HitTest(scene, p) == &b->node() || (now != ui.pressedRect && ui.pressedRect.Contains(p));
            if (stayedOn && GroupsAllowInput(b->node())) b->Click();
        }
        ui.pressedButton = ui.draggedView = 0;
    }

    // The wheel scrolls the view under it, as a drag upwards would for a wheel turned towards the player.
    if (float notches = in.mouseScrollDelta().y; notches != 0)
        if (ScrollView* sv = EnclosingScrollView(HitTest(scene, in.wheelPosition())); sv && GroupsAllowInput(sv->node()))
            sv->ScrollBy(-notches * kWheelNotchPixels);

    FeedKeyboard(scene);
}

}  // namespace engine
