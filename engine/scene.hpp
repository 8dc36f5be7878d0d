#pragma once
// The scene model: nodes in a hierarchy, components with lifecycle callbacks, templates
// (prefabs) as builder functions, destruction now / at frame end / after a delay, lookup by
// tag, name, type and instance id, and services provided by the composition root.
//
// Coordinates: reference-canvas pixels (1080 x 1920), origin top-left, y grows downwards.
// World positions and canvas positions are the same space.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/input.hpp"
#include "engine/math.hpp"
#include "engine/sequence.hpp"
#include "engine/time.hpp"

namespace engine {

class Scene;
class Node;
class Component;
class Tweens;
class AudioSystem;
void ProcessUiInput(Scene& scene);  // in widgets.hpp

// The widget kinds that the engine and the screens look up on a node every frame each have a bit,
// set once when the component is attached, so GetComponent of one tests a bit instead of running
// a dynamic_cast (which compares type names) on every component of the node. Types without a bit
// (0) are found by dynamic_cast; widgets.hpp gives the widgets theirs.
template <class T>
struct ComponentKind {
    static constexpr unsigned bit = 0;
};
unsigned ComponentKindsOf(const Component& c);  // in widgets.cpp

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;

// Everything in the scene has a stable instance id; ids start at 10 so they have two digits or more.
class Object {
public:
    virtual ~Object() = default;
    int GetInstanceID() const { return instanceId_; }

protected:
    Object();

private:
    int instanceId_;
};

class Component : public Object {
public:
    Node& node() const { return *node_; }
    Scene& scene() const;
    bool enabled = true;

    // Called by the scene. Awake runs once, in component order, at the first frame the node is
    // active in the hierarchy (or at once for Instantiate); Start runs once, before the
    // component's first Update; Update every frame while enabled and active in hierarchy.
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() { updateIsEmpty_ = true; }
    virtual void LateUpdate() { lateUpdateIsEmpty_ = true; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    // Timed step sequences run after Update each frame, in start order.
    void StartSequence(Sequence seq);
    void StopAllSequences();
    int runningSequences() const;

    // Execution order: lower runs first (Awake, Start, Update, quit); ties run in creation order.
    int executionOrder = 0;

    // A base type under which the scene lists this component from the moment it is added until
    // it is destroyed (Scene::Indexed), so its kind is found without walking the nodes. None by
    // default; a base class that wants it returns &typeid(itself).
    virtual const std::type_info* IndexedAs() const { return nullptr; }

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    // Set when the base's empty Update or LateUpdate ran: once started, a component with
    // neither of its own (most widgets) is left out of the frame loops.
    bool updateIsEmpty_ = false;
    bool lateUpdateIsEmpty_ = false;
    bool parked_ = false;  // left out of the frame's runners while its node is hidden
    unsigned kinds_ = 0;   // its ComponentKind bits
};

// Rect layout of a node in its parent's rect, as UI anchors work.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent rect, (0,0) top-left
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};  // pivot's offset from the anchors' reference point
    Vec2 sizeDelta{100, 100};     // size added to the anchors' span

    // Convenience: fill the parent with the given insets.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // Convenience: fixed size at a point of the parent given as anchor fractions; the pivot is
    // the same point, so {0,0} sits in the top-left corner and {0.5,0.5} is centred.
    void Place(Vec2 anchor, Vec2 size, Vec2 offset = {0, 0});
};

class Node : public Object {
public:
    ~Node() override;
    std::string name;
    int layer = 0;
    bool dontDestroyOnLoad = false;

    const std::string& tag() const { return tag_; }
    void SetTag(const std::string& tag);  // throws std::invalid_argument for a tag the scene does not know
    bool CompareTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return shown_; }
    // Runs OnEnable/OnDisable of the affected components. Inline for the common call that
    // changes nothing: screens set their nodes' activity every frame.
    void SetActive(bool active) {
        if (activeSelf_ != active) ChangeActive(active);
    }

    Node* parent() const { return parent_; }
    // Moves this node under p (nullptr: a root). With worldPositionStays the world position is kept.
    void SetParent(Node* p, bool worldPositionStays = true);
    const std::vector<Node*>& children() const { return childView_; }
    int childCount() const { return static_cast<int>(childView_.size()); }
    Node* GetChild(int i) const { return childView_.at(static_cast<size_t>(i)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Descendant by name path "a/b/c" relative to this node (nullptr if none).
    Node* Find(std::string_view path) const;
    // Path from the root: "MainCanvas/header/coinsText".
    std::string Path() const;

    // Transform. Positions are canvas pixels; rotation is degrees about z.
    Vec3 localPosition{0, 0, 0};
    Vec3 localScale{1, 1, 1};
    float localRotationZ = 0;
    // World position (parent's world position + local position, unscaled). localPosition also
    // shifts WorldRect, so a UI node anchored at its parent's top-left corner under a canvas has
    // its pivot at position().
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;

    // UI rect. WorldRect is the node's rect on the reference canvas, before scale is applied;
    // a node whose nearest ancestor is a root uses the full canvas as its parent rect.
    RectTransform rect;
    Rect WorldRect() const;
    // WorldRect of a node that is no canvas, given its parent's: for walks down the tree.
    Rect RectIn(const Rect& parentWorldRect) const;
    Vec2 Center() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        if (ComponentKind<T>::bit != 0 && !(kinds_ & ComponentKind<T>::bit)) return nullptr;
        for (auto& c : components_)
            if (T* t = As<T>(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        if (ComponentKind<T>::bit != 0 && !(kinds_ & ComponentKind<T>::bit)) return out;
        for (auto& c : components_)
            if (T* t = As<T>(*c)) out.push_back(t);
        return out;
    }
    // Depth first, this node included; skips inactive nodes unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Visit(includeInactive, [&](const Node& n) {
            if (!found) found = n.GetComponent<T>();
            return !found;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Visit(includeInactive, [&](const Node& n) {
            for (T* t : n.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Scene& scene() const { return *scene_; }
    bool destroyed() const { return destroyed_; }

    // Depth-first walk in hierarchy order; fn returns false to stop. Inactive subtrees are
    // skipped unless includeInactive.
    void Visit(bool includeInactive, const std::function<bool(const Node&)>& fn) const;

private:
    friend class Scene;
    explicit Node(Scene& scene, std::string name);
    // The live component as a T, or null.
    template <class T>
    static T* As(Component& c) {
        if (c.destroyed_) return nullptr;
        if constexpr (ComponentKind<T>::bit != 0)
            return c.kinds_ & ComponentKind<T>::bit ? static_cast<T*>(&c) : nullptr;
        else
            return dynamic_cast<T*>(&c);
    }
    void Attach(std::unique_ptr<Component> c);
    void ChangeActive(bool active);
    bool VisitImpl(bool includeInactive, const std::function<bool(const Node&)>& fn) const;

    Scene* scene_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<Node*> childView_;
    std::vector<std::unique_ptr<Component>> components_;
    unsigned kinds_ = 0;  // the ComponentKind bits of its live components
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool shown_ = true;  // active here and in every ancestor; kept up to date as flags and parents change
    bool destroyed_ = false;
    void RefreshShown();
};

// A template: builds a fresh node (with children and components) under parent.
using Prefab = std::function<Node&(Scene& scene, Node* parent)>;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& CreateNode(std::string name, Node* parent = nullptr);
    // Builds the template under parent at the given world position; its components are awoken at once.
    Node& Instantiate(const Prefab& prefab, Node* parent, Vec3 position);
    Node& Instantiate(const Prefab& prefab, Node* parent = nullptr);

    // Destroy at the end of this frame (delay 0) or after delay seconds of scaled time.
    void Destroy(Node& node, float delaySeconds = 0);
    void Destroy(Component& component);
    void DestroyImmediate(Node& node);

    void AddTag(const std::string& tag);  // "Untagged" and "GameManager" exist from the start
    bool HasTag(const std::string& tag) const;
    Node* FindWithTag(std::string_view tag) const;  // active nodes only
    std::vector<Node*> FindAllWithTag(std::string_view tag) const;
    // By path from a root ("MainCanvas/header/coinsText") or, failing that, the first node
    // anywhere with that name (inactive included).
    Node* Find(std::string_view pathOrName) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Node* r : roots_)
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Node* r : roots_)
            for (T* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }
    // The live components listed under T (see Component::IndexedAs), in the order they were
    // added, inactive ones included.
    template <class T>
    std::vector<T*> Indexed() const {
        std::vector<T*> out;
        for (Component* c : IndexedComponents(typeid(T))) out.push_back(static_cast<T*>(c));
        return out;
    }
    Object* FindObjectFromInstanceID(int id) const;  // nullptr once destroyed
    // True while the object lives; safe on a pointer to one already destroyed.
    bool IsAlive(const Object* o) const;
    const std::vector<Node*>& roots() const { return roots_; }
    // Every node in hierarchy order (roots in creation order), inactive included.
    void ForEachNode(const std::function<void(Node&)>& fn) const;

    // One frame: time, Awake and Start of new components, UI input, Update, sequences, LateUpdate,
    // tweens, delayed and end-of-frame destruction, then the input frame ends. The components that
    // run are those on nodes shown when the frame begins; one shown or added later waits a frame.
    void Tick(float unscaledDeltaTime);
    // Application quit: OnApplicationQuit of every awoken component in execution order (one that
    // never woke has loaded nothing, so it has nothing to save).
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    Time time;
    Input input;
    Tweens& tweens();
    AudioSystem& audio();
    const AudioSystem& audio() const;

    // Services the composition root provides (settings store, localisation, random, clock ...).
    template <class T>
    void Provide(std::shared_ptr<T> service) {
        const std::size_t slot = ServiceSlot<T>();
        if (services_.size() <= slot) services_.resize(slot + 1);
        services_[slot] = std::move(service);
    }
    template <class T>
    T& Get() const {
        T* t = TryGet<T>();
        if (!t) throw std::logic_error(std::string("service not provided: ") + typeid(T).name());
        return *t;
    }
    template <class T>
    T* TryGet() const {
        const std::size_t slot = ServiceSlot<T>();
        return slot < services_.size() ? static_cast<T*>(services_[slot].get()) : nullptr;
    }
    // A share in a service, for work that may outlive the scene's own hold on it (a write on a
    // worker thread); null when it is not provided.
    template <class T>
    std::shared_ptr<T> Share() const {
        const std::size_t slot = ServiceSlot<T>();
        return slot < services_.size() ? std::static_pointer_cast<T>(services_[slot]) : nullptr;
    }

private:
    friend class Node;
    friend class Component;
    friend void ProcessUiInput(Scene& scene);
    friend Node* HitTest(const Scene& scene, Vec2 p);  // they keep the layers in impl_
    friend std::vector<Node*> DrawOrder(const Scene& scene);
    const std::vector<Component*>& IndexedComponents(std::type_index type) const;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<std::unique_ptr<Node>> ownedRoots_;
    std::vector<Node*> roots_;
    // Each service type's place in services_, the same in every scene: a frame asks for services
    // hundreds of times, and hashing a type's name each time cost microseconds a frame.
    template <class T>
    static std::size_t ServiceSlot() {
        static const std::size_t slot = NextServiceSlot();
        return slot;
    }
    static std::size_t NextServiceSlot();
    std::vector<std::shared_ptr<void>> services_;
    bool quitRequested_ = false;
};

// Shown state of an optional node: a missing node counts as hidden and ignores SetShown. Found
// by argument lookup, so any component writes Shown(node) and SetShown(node, on).
inline bool Shown(const Node* n) { return n && n->activeInHierarchy(); }
inline void SetShown(Node* n, bool shown) {
    if (n) n->SetActive(shown);
}

}  // namespace engine
