/*
 * Keeps a tree of nodes with components and drives it frame by frame. Parents own their children
 * and the scene owns the roots, while Scene::Impl holds the registries that Attach and CreateNode
 * fill and that Retire and DestroyImmediate empty. Tick advances time, picks the shown components,
 * then runs Awake, Start, input, Update, sequences, LateUpdate, tweens and finally queued
 * destruction. Destroyed objects are first flagged and unlinked, and their memory is freed only at
 * the end of a Tick, so pointers held further up the call stack stay readable until then.
 */
#include "engine/scene.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>

#include "engine/audio.hpp"
#include "engine/scene_impl.hpp"
#include "engine/tween.hpp"
#include "engine/widgets.hpp"

namespace engine {

namespace {
// One counter for the whole process, so ids never repeat even across scenes.
std::atomic<int> nextInstanceId{10};
}  // namespace

// Ids rise with creation, and RunsBefore uses them to break ties. They start at 10, so each has
// the two digits that FileIdMatchLength asks for.
Object::Object() : instanceId_(nextInstanceId++) {}

// ---- Component ----

Scene& Component::scene() const { return node_->scene(); }

void Component::StartSequence(Sequence seq) {
    if (destroyed_ || !node_ || seq.Done()) return;
    Scene& s = scene();
    auto entry = std::make_unique<Scene::Impl::SequenceEntry>();
    entry->owner = this;
    // StepSequences skips an entry whose start frame is the current one; without this, a sequence
    // started in Update would be stepped twice in that frame.
    entry->startFrame = s.time.frameCount;
    entry->sequence = std::move(seq);
    // The entry lives on the heap, so this pointer stays good even if the first step starts more
    // sequences and the vector grows.
    auto* raw = entry.get();
    s.impl_->sequences.push_back(std::move(entry));
    // The first step runs at once, up to the sequence's first wait.
    raw->sequence.Step(0, 0);
}

// Only marks the entries. A sequence may call this from inside its own step, and erasing it here
// would destroy it while it runs; StepSequences removes it afterwards.
void Component::StopAllSequences() {
    if (!node_) return;
    for (auto& e : scene().impl_->sequences)
        if (e->owner == this) e->ended = true;
}

int Component::runningSequences() const {
    if (!node_) return 0;
    int n = 0;
    for (auto& e : scene().impl_->sequences)
        if (e->owner == this && !e->ended && !e->sequence.Done()) ++n;
    return n;
}

// ---- RectTransform ----

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // The arguments are insets from the parent's edges. In a parent 100 wide with left 10, right
    // 30 and pivot 0.5, sizeDelta is -40 and anchoredPosition -10; RectIn then gives width 60 and
    // x = 50 - 10 - 30 = 10.
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {left - (left + right) * pivot.x, top - (top + bottom) * pivot.y};
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 offset) {
    // Anchors and pivot share one point, so offset is the distance between that point of the
    // parent and the same point of this rect. With anchor 1, size 20 and offset -5 in a parent 100
    // wide, the rect spans 75 to 95.
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    anchoredPosition = offset;
}

// ---- Node ----

Node::Node(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene) {}
Node::~Node() = default;

void Node::SetTag(const std::string& t) {
    if (!scene_->HasTag(t)) throw std::invalid_argument("unknown tag: " + t);
    tag_ = t;
}

// Brings the cached shown_ flag up to date for this node and everything below it. The node is done
// before its children because they read their parent's flag. A node that becomes shown gets its
// parked components back into the frame through Unpark.
void Node::RefreshShown() {
    const bool was = shown_;
    shown_ = !destroyed_ && activeSelf_ && (!parent_ || parent_->shown_);
    if (shown_ && !was) scene_->impl_->Unpark(*this);
    for (Node* c : childView_) c->RefreshShown();
}

void Node::ChangeActive(bool active) {
    // The old state is read before the flag changes, so NotifyActivity can tell whether anything
    // really changed. Switching a node under a hidden parent sends no callbacks.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    scene_->impl_->ActivityChanged(*this);
    RefreshShown();
    scene_->impl_->NotifyActivity(*this, was);
}

void Node::SetParent(Node* p, bool worldPositionStays) {
    if (p == parent_ || destroyed_ || (p && p->destroyed_)) return;  // a destroyed node takes no children
    // The walk starts at the new parent itself, so a node is refused as its own parent as well as
    // under a descendant.
    for (Node* a = p; a; a = a->parent_)
        if (a == this) throw std::invalid_argument("SetParent: a node cannot move under itself");
    // Both values depend on the current parent and must be taken before the links change.
    Vec3 world = position();
    bool was = activeInHierarchy();

    // Each level has two lists in the same order: one owns the nodes, the other holds plain
    // pointers for walking. Every move, insertion or removal has to be made in both.
    auto& fromOwned = parent_ ? parent_->children_ : scene_->ownedRoots_;
    auto& fromView = parent_ ? parent_->childView_ : scene_->roots_;
    auto it = std::find_if(fromOwned.begin(), fromOwned.end(), [&](auto& u) { return u.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    fromOwned.erase(it);
    fromView.erase(std::find(fromView.begin(), fromView.end(), this));

    parent_ = p;
    ++scene_->impl_->layers.changes;
    auto& toOwned = p ? p->children_ : scene_->ownedRoots_;
    auto& toView = p ? p->childView_ : scene_->roots_;
    toOwned.push_back(std::move(self));
    toView.push_back(this);

    // Only the position is kept: a node at world 7 moved under a parent at 5 gets localPosition 2.
    // Otherwise localPosition stays and the node shifts with its new parent.
    if (worldPositionStays) SetPosition(world);
    RefreshShown();
    scene_->impl_->NotifyActivity(*this, was);
}

int Node::GetSiblingIndex() const {
    auto& view = parent_ ? parent_->childView_ : scene_->roots_;
    return static_cast<int>(std::find(view.begin(), view.end(), this) - view.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& owned = parent_ ? parent_->children_ : scene_->ownedRoots_;
    auto& view = parent_ ? parent_->childView_ : scene_->roots_;
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(view.size()) - 1);
    // The target index counts after the removal: moving A to 2 in A B C D leaves B C D and inserts
    // to give B C A D. Since to is at most the old size minus one, the insertion point exists.
    auto move = [&](auto& v) {
        auto item = std::move(v[static_cast<size_t>(from)]);
        v.erase(v.begin() + from);
        v.insert(v.begin() + to, std::move(item));
    };
    move(owned);
    move(view);
}

// The size is one past the last index, and SetSiblingIndex clamps it.
void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>((parent_ ? parent_->childView_ : scene_->roots_).size())); }

Node* Node::Find(std::string_view path) const {
    const Node* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Node* next = nullptr;
        // Takes the first child with the name and does not come back to try a namesake if the rest
        // of the path fails below it. Hidden children are found too.
        for (Node* c : at->childView_)
            if (c->name == part) {
                next = c;
                break;
            }
        at = next;
    }
    // An empty path never leaves this node and counts as not found.
    return at == this ? nullptr : const_cast<Node*>(at);
}

std::string Node::Path() const {
    std::string out = name;
    for (const Node* n = parent_; n; n = n->parent_) out = n->name + "/" + out;
    return out;
}

// Positions add up along the parents; scale has no part in it, and SetPosition undoes exactly this
// sum.
Vec3 Node::position() const { return parent_ ? parent_->position() + localPosition : localPosition; }

void Node::SetPosition(Vec3 world) { localPosition = parent_ ? world - parent_->position() : world; }

Vec3 Node::lossyScale() const {
    Vec3 s = localScale;
    for (const Node* n = parent_; n; n = n->parent_) s = {s.x * n->localScale.x, s.y * n->localScale.y, s.z * n->localScale.z};
    return s;
}

Rect Node::WorldRect() const {
    // A root or a node with a Canvas takes the full canvas size whatever its own anchors say,
    // which also ends the recursion up the parents.
    if (!parent_ || GetComponent<Canvas>()) return {localPosition.x, localPosition.y, kCanvasWidth, kCanvasHeight};
    return RectIn(parent_->WorldRect());
}

// Anchors are fractions of the parent rect, and sizeDelta is added to the span between them. With
// a parent from 0 to 200, anchors 0.25 and 0.75, sizeDelta 20 and pivot 0.5, the span is 50 to
// 150, the width 120, the pivot at 100 and x is 40. The node's localPosition shifts the result on
// top of anchoredPosition.
Rect Node::RectIn(const Rect& p) const {
    Vec2 offset{localPosition.x, localPosition.y};
    Vec2 aMin{p.x + rect.anchorMin.x * p.w, p.y + rect.anchorMin.y * p.h};
    Vec2 aMax{p.x + rect.anchorMax.x * p.w, p.y + rect.anchorMax.y * p.h};
    Vec2 size{aMax.x - aMin.x + rect.sizeDelta.x, aMax.y - aMin.y + rect.sizeDelta.y};
    Vec2 pivotAt{aMin.x + (aMax.x - aMin.x) * rect.pivot.x + rect.anchoredPosition.x + offset.x,
                 aMin.y + (aMax.y - aMin.y) * rect.pivot.y + rect.anchoredPosition.y + offset.y};
    return {pivotAt.x - size.x * rect.pivot.x, pivotAt.y - size.y * rect.pivot.y, size.x, size.y};
}

Vec2 Node::Center() const {
    Rect r = WorldRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

void Node::Attach(std::unique_ptr<Component> c) {
    c->node_ = this;
    c->kinds_ = ComponentKindsOf(*c);
    if (c->kinds_ & ComponentKind<Canvas>::bit) ++scene_->impl_->layers.changes;
    if (destroyed_) {  // it goes with its node at the end of the frame and never runs
        c->destroyed_ = true;
        components_.push_back(std::move(c));
        return;
    }
    // Whatever is registered here has to be taken out again in Retire. Awake does not run yet:
    // AwakenSubtree calls it for a prefab, otherwise a later Tick does.
    scene_->impl_->objects[c->GetInstanceID()] = c.get();
    scene_->impl_->live.insert(c.get());
    scene_->impl_->components.push_back(c.get());
    scene_->impl_->added.push_back(c.get());
    kinds_ |= c->kinds_;
    if (const std::type_info* kind = c->IndexedAs()) scene_->impl_->indexed[*kind].push_back(c.get());
    components_.push_back(std::move(c));
}

void Node::Visit(bool includeInactive, const std::function<bool(const Node&)>& fn) const {
    // Checks the node's whole chain of parents once; below it, VisitImpl needs only each node's
    // own flag.
    if (!includeInactive && !activeInHierarchy()) return;
    VisitImpl(includeInactive, fn);
}

// Parents come before children. False from fn ends the whole walk, while a skipped inactive node
// returns true so that its siblings are still visited.
bool Node::VisitImpl(bool includeInactive, const std::function<bool(const Node&)>& fn) const {
    if (!includeInactive && !activeSelf_) return true;
    if (!fn(*this)) return false;
    for (Node* c : childView_)
        if (!c->VisitImpl(includeInactive, fn)) return false;
    return true;
}

// ---- Scene::Impl ----

void Scene::Impl::ActivityChanged(const Node& n) {
    // The search starts at the parent, so a node that carries the Canvas itself still counts as a
    // change unless another Canvas lies above it.
    for (const Node* a = n.parent_; a; a = a->parent_)
        if (a->GetComponent<Canvas>()) return;  // inside a layer: the layers stay
    ++layers.changes;
}

void Scene::Impl::NotifyActivity(Node& root, bool wasActive) {
    bool now = root.activeInHierarchy();
    if (now == wasActive) return;
    // Root and the descendants that are active by their own flag: the nodes whose state follows root's.
    std::vector<Component*> affected;
    // The components are gathered before any callback runs, because callbacks may change the lists
    // being walked. Those not yet awake are left out; Awaken sends their first OnEnable.
    auto collect = [&](const Node& n) {
        for (auto& c : n.components_)
            if (c->awoken_ && !c->destroyed_ && c->enabled) affected.push_back(c.get());
        return true;
    };
    // Root is collected directly because, when it has just been switched off, VisitImpl would skip
    // it by its own flag.
    collect(root);
    for (Node* child : root.childView_) child->VisitImpl(false, collect);
    for (Component* c : affected) {
        // An earlier callback may have destroyed this one; its memory lasts until the end of a
        // Tick, so the flag can still be read.
        if (c->destroyed_) continue;
        if (now)
            c->OnEnable();
        else
            c->OnDisable();
    }
}

void Scene::Impl::Awaken(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    // Set before the call, so an Awake that leads back here does not run twice. The conditions for
    // OnEnable are read afterwards, as Awake may disable, hide or destroy the component.
    c.awoken_ = true;
    c.Awake();
    if (c.enabled && !c.destroyed_ && c.node().activeInHierarchy()) c.OnEnable();
}

namespace {
bool RunsBefore(const Component* a, const Component* b) {
    if (a->executionOrder != b->executionOrder) return a->executionOrder < b->executionOrder;
    return a->GetInstanceID() < b->GetInstanceID();
}
}  // namespace

// Such a component has nothing left to do in Tick, so TakeFrameList drops it from runners without
// parking it, and Unpark does not bring it back.
bool Scene::Impl::Idle(const Component* c) { return c->started_ && c->updateIsEmpty_ && c->lateUpdateIsEmpty_; }

void Scene::Impl::SortComponents() {
    if (!std::is_sorted(components.begin(), components.end(), RunsBefore))
        std::stable_sort(components.begin(), components.end(), RunsBefore);
}

void Scene::Impl::TakeFrameList() {
    // The components added since the last frame go into their places (their execution order
    // is set by then); the few whose order changed later are caught by the check below.
    if (!added.empty()) {
        std::stable_sort(added.begin(), added.end(), RunsBefore);
        // Both halves are sorted at this point, so a merge is enough and the long list need not be
        // sorted again.
        const auto middle = runners.insert(runners.end(), added.begin(), added.end());
        std::inplace_merge(runners.begin(), middle, runners.end(), RunsBefore);
        added.clear();
    }
    // Only the components shown at the frame's start run in it. The hidden ones are parked
    // until their node shows again (most of a game's components sit on closed screens, and
    // looking at each of them every frame cost more than the frame's own work); checking the
    // order on the way is cheaper than checking every component's.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The first pass may find that an execution order changed, for example 0, 5, 3; runners is
        // then sorted and the list rebuilt as 0, 3, 5 by the second pass.
        frameList.clear();
        frameHasUnstarted = false;
        bool sorted = true;
        std::erase_if(runners, [this, &sorted](Component* c) {
            if (Idle(c)) return true;
            // The assignment is intended: it marks the component as parked and its value, true,
            // removes it from runners.
            if (!c->node_->activeInHierarchy()) return c->parked_ = true;
            if (!frameList.empty() && RunsBefore(c, frameList.back())) sorted = false;
            frameHasUnstarted |= !c->started_;
            frameList.push_back(c);
            return false;
        });
        if (sorted) return;
        std::stable_sort(runners.begin(), runners.end(), RunsBefore);
    }
}

// The exchange clears the mark, so a component returns once. Those not marked are left alone,
// since one still in runners would otherwise be listed twice and run twice a frame.
void Scene::Impl::Unpark(const Node& n) {
    for (auto& c : n.components_)
        if (std::exchange(c->parked_, false)) added.push_back(c.get());
}

// ---- Scene ----

Scene::Scene() : impl_(std::make_unique<Impl>()) {}

// The counter is shared by the whole process and atomic, so no two calls get the same slot, even
// from different threads.
std::size_t Scene::NextServiceSlot() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

Scene::~Scene() {
    // Coroutine frames may hold references into nodes: end them first.
    impl_->sequences.clear();
    roots_.clear();
    ownedRoots_.clear();
    impl_->deadNodes.clear();
    impl_->deadComponents.clear();
}

Tweens& Scene::tweens() { return impl_->tweens; }
AudioSystem& Scene::audio() { return impl_->audio; }
const AudioSystem& Scene::audio() const { return impl_->audio; }

Node& Scene::CreateNode(std::string name, Node* parent) {
    std::unique_ptr<Node> owned(new Node(*this, std::move(name)));
    Node& n = *owned;
    // A node made under a destroyed parent is not registered, so IsAlive and
    // FindObjectFromInstanceID do not know it.
    if (parent && parent->destroyed_)
        n.destroyed_ = true;  // freed with its parent at the end of the frame
    else {
        impl_->objects[n.GetInstanceID()] = &n;
        impl_->live.insert(&n);
    }
    n.parent_ = parent;
    n.shown_ = !n.destroyed_ && (!parent || parent->shown_);
    ++impl_->layers.changes;
    if (parent) {
        parent->childView_.push_back(&n);
        parent->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(&n);
        ownedRoots_.push_back(std::move(owned));
    }
    return n;
}

Node& Scene::Instantiate(const Prefab& prefab, Node* parent, Vec3 position) {
    Node& n = impl_->Build(*this, prefab, parent);
    n.SetPosition(position);  // before Awake, which may read it
    impl_->AwakenSubtree(n);
    return n;
}

Node& Scene::Instantiate(const Prefab& prefab, Node* parent) {
    Node& n = impl_->Build(*this, prefab, parent);
    impl_->AwakenSubtree(n);
    return n;
}

Node& Scene::Impl::Build(Scene& scene, const Prefab& prefab, Node* parent) {
    Node& n = prefab(scene, parent);
    // A prefab may have put its node elsewhere; it is moved with its local position unchanged.
    if (n.parent() != parent) n.SetParent(parent, false);
    return n;
}

void Scene::Impl::AwakenSubtree(Node& root) {
    // Gathered first because Awake may add nodes and components. Components on hidden nodes are
    // not visited; Tick wakes them once they are shown.
    std::vector<Component*> fresh;
    root.Visit(false, [&](const Node& each) {
        for (auto& c : each.components_) fresh.push_back(c.get());
        return true;
    });
    for (Component* c : fresh) Awaken(*c);
}

// Queues the id instead of a pointer, so an object that is gone before its turn is simply not
// found. The delay runs on scaled time and stands still while timeScale is 0.
void Scene::Destroy(Node& node, float delaySeconds) {
    if (node.destroyed_) return;
    if (delaySeconds > 0)
        impl_->delayed.push_back({node.GetInstanceID(), delaySeconds});
    else
        impl_->endOfFrame.push_back(node.GetInstanceID());
}

void Scene::Destroy(Component& component) {
    if (!component.destroyed_) impl_->endOfFrame.push_back(component.GetInstanceID());
}

void Scene::Impl::Retire(Component& c, bool wasActive) {
    if (c.destroyed_) return;
    c.destroyed_ = true;  // first, so callbacks that destroy again do nothing
    if (c.kinds_ & ComponentKind<Canvas>::bit) ++layers.changes;
    // The node's mask is rebuilt from the remaining components, since another of them may carry
    // the same bit.
    if (c.kinds_) {
        Node& n = *c.node_;
        n.kinds_ = 0;
        for (auto& each : n.components_)
            if (!each->destroyed_) n.kinds_ |= each->kinds_;
    }
    if (c.awoken_ && c.enabled && wasActive) c.OnDisable();
    if (c.awoken_) c.OnDestroy();
    // Undoes the registrations of Attach. The component must still be in the components list here;
    // one attached to a destroyed node never was, but it returned at the top as already destroyed.
    objects.erase(c.GetInstanceID());
    live.erase(&c);
    components.erase(std::find(components.begin(), components.end(), &c));
    std::erase(runners, &c);
    std::erase(added, &c);
    if (const std::type_info* kind = c.IndexedAs()) std::erase(indexed[*kind], &c);
    for (auto& e : sequences)
        if (e->owner == &c) e->ended = true;
}

void Scene::DestroyImmediate(Node& node) {
    if (node.destroyed_) return;
    ++impl_->layers.changes;
    // Callbacks first, leaves last, while the hierarchy is still whole.
    std::vector<std::pair<Node*, bool>> subtree;  // node, was active in hierarchy
    // The active state is noted for every node before any flag changes, because Retire needs it to
    // decide on OnDisable.
    node.VisitImpl(true, [&](const Node& n) {
        subtree.emplace_back(const_cast<Node*>(&n), n.activeInHierarchy());
        return true;
    });
    // The whole subtree is flagged before the first callback, so a callback cannot destroy part of
    // it again or move nodes into it.
    for (auto [n, active] : subtree) {
        n->destroyed_ = true;
        n->shown_ = false;
        impl_->objects.erase(n->GetInstanceID());
        impl_->live.erase(n);
        impl_->tweens.ForgetNode(*n);
    }
    // Indexed because a callback may attach a component and make the vector grow. Such a late one
    // is already marked destroyed, so Retire passes over it.
    for (auto [n, active] : subtree)
        for (size_t i = 0; i < n->components_.size(); ++i) impl_->Retire(*n->components_[i], active);
    // Detach; memory is freed at the end of the frame, so callers up the stack stay valid.
    auto& owned = node.parent_ ? node.parent_->children_ : ownedRoots_;
    auto& view = node.parent_ ? node.parent_->childView_ : roots_;
    auto it = std::find_if(owned.begin(), owned.end(), [&](auto& u) { return u.get() == &node; });
    impl_->deadNodes.push_back(std::move(*it));
    owned.erase(it);
    view.erase(std::find(view.begin(), view.end(), &node));
}

void Scene::Impl::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    // Retire runs while the component is still in its node's list, so its callbacks find the node
    // complete.
    Retire(c, c.node_->activeInHierarchy());
    auto& list = c.node_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == &c; });
    deadComponents.push_back(std::move(*it));
    list.erase(it);
}

void Scene::AddTag(const std::string& tag) { impl_->tags.insert(tag); }
bool Scene::HasTag(const std::string& tag) const { return impl_->tags.count(tag) > 0; }

Node* Scene::FindWithTag(std::string_view tag) const {
    Node* found = nullptr;
    for (Node* r : roots_) {
        r->Visit(false, [&](const Node& n) {
            if (n.CompareTag(tag)) found = const_cast<Node*>(&n);
            return !found;
        });
        if (found) break;
    }
    return found;
}

std::vector<Node*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<Node*> out;
    for (Node* r : roots_)
        r->Visit(false, [&](const Node& n) {
            if (n.CompareTag(tag)) out.push_back(const_cast<Node*>(&n));
            return true;
        });
    return out;
}

// Tries the text as a path from the roots first, moving on to the next root of the same name if
// the rest is not found. Only then is the whole text taken as a single node name.
Node* Scene::Find(std::string_view pathOrName) const {
    size_t slash = pathOrName.find('/');
    std::string_view first = pathOrName.substr(0, slash);
    for (Node* r : roots_) {
        if (r->name != first) continue;
        if (slash == std::string_view::npos) return r;
        if (Node* n = r->Find(pathOrName.substr(slash + 1))) return n;
    }
    // Searches every level, hidden nodes included, and takes the first match with parents before
    // children.
    Node* found = nullptr;
    for (Node* r : roots_) {
        r->VisitImpl(true, [&](const Node& n) {
            if (n.name == pathOrName) found = const_cast<Node*>(&n);
            return !found;
        });
        if (found) break;
    }
    return found;
}

bool Scene::IsAlive(const Object* o) const { return o && impl_->live.count(o) > 0; }

Object* Scene::FindObjectFromInstanceID(int id) const {
    auto it = impl_->objects.find(id);
    return it == impl_->objects.end() ? nullptr : it->second;
}

const std::vector<Component*>& Scene::IndexedComponents(std::type_index type) const {
    // An empty list to refer to when the type has no entry, so callers can loop without a check.
    static const std::vector<Component*> none;
    auto it = impl_->indexed.find(type);
    return it == impl_->indexed.end() ? none : it->second;
}

void Scene::ForEachNode(const std::function<void(Node&)>& fn) const {
    // The root list is copied because fn may create, move or destroy roots.
    for (Node* r : std::vector<Node*>(roots_))
        r->VisitImpl(true, [&](const Node& n) {
            fn(const_cast<Node&>(n));
            return true;
        });
}

void Scene::Tick(float unscaledDeltaTime) {
    Impl& s = *impl_;
    // Negative, infinite and NaN steps become 0. The frame still runs and is counted, but no time
    // passes.
    float dt = std::isfinite(unscaledDeltaTime) && unscaledDeltaTime > 0 ? unscaledDeltaTime : 0;
    time.unscaledDeltaTime = dt;
    time.deltaTime = dt * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += dt;
    time.realtimeSinceStartup += dt;
    ++time.frameCount;

    // Components added during this frame wait for the next one.
    s.TakeFrameList();
    std::vector<Component*>& frame = s.frameList;
    // Asked again before each callback, because an earlier one in the same frame may have hidden
    // or destroyed the component.
    auto live = [](Component* c) { return !c->destroyed_ && c->node_->activeInHierarchy(); };

    // Two loops, so that every Awake of this frame's list comes before its first Start. A disabled
    // component is awoken but gets its Start only in a frame where it is enabled.
    if (s.frameHasUnstarted) {
        for (Component* c : frame)
            if (!c->awoken_ && live(c)) s.Awaken(*c);
        for (Component* c : frame)
            if (c->awoken_ && !c->started_ && c->enabled && live(c)) {
                c->started_ = true;
                c->Start();
            }
    }
    ProcessUiInput(*this);
    for (Component* c : frame)
        if (c->started_ && c->enabled && live(c)) c->Update();
    s.StepSequences(time);
    for (Component* c : frame)
        if (c->started_ && c->enabled && live(c)) c->LateUpdate();
    // The pointers are dropped before the components behind them can be freed below.
    frame.clear();

    s.tweens.Tick(time.deltaTime, time.unscaledDeltaTime);

    for (auto& d : s.delayed) {
        d.remaining -= time.deltaTime;
        if (d.remaining <= 0) s.endOfFrame.push_back(d.id);
    }
    std::erase_if(s.delayed, [](const Impl::Delayed& d) { return d.remaining <= 0; });
    // OnDestroy may queue more destruction; keep going until the queue is empty.
    while (!s.endOfFrame.empty()) {
        // The queue is swapped out, so ids added by callbacks go into a fresh list for the next
        // round and do not disturb this loop.
        std::vector<int> ids = std::exchange(s.endOfFrame, {});
        for (int id : ids) {
            // An id queued twice, or already destroyed with its parent, gives null here; both
            // casts then fail and it is skipped.
            Object* o = FindObjectFromInstanceID(id);
            if (auto* n = dynamic_cast<Node*>(o))
                DestroyImmediate(*n);
            else if (auto* c = dynamic_cast<Component*>(o))
                s.DestroyComponentNow(*c);
        }
    }
    s.deadNodes.clear();
    s.deadComponents.clear();
    input.EndFrame();
}

void Scene::Impl::StepSequences(const Time& t) {
    // Index loop: a step may start new sequences, which run from the next frame.
    for (size_t i = 0; i < sequences.size(); ++i) {
        // The reference survives growth of the vector because entries are held by pointer. The
        // owner's visibility is not checked, so a sequence goes on while its node is hidden.
        SequenceEntry& e = *sequences[i];
        if (e.ended || e.startFrame == t.frameCount || e.sequence.Done()) continue;
        e.sequence.Step(t.deltaTime, t.unscaledDeltaTime);
    }
    std::erase_if(sequences, [](auto& e) { return e->ended || e->sequence.Done(); });
}

void Scene::Quit() {
    quitRequested_ = true;
    impl_->SortComponents();
    // A copy, since callbacks may add or destroy components. It includes the hidden and idle ones
    // that the frame list leaves out.
    std::vector<Component*> all = impl_->components;
    for (Component* c : all)
        if (c->awoken_ && !c->destroyed_) c->OnApplicationQuit();
}

}  // namespace engine
