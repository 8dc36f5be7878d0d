#pragma once
// The scene's private state, shared by the engine's own sources only.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio.hpp"
#include "engine/scene.hpp"
#include "engine/tween.hpp"
#include "engine/widgets.hpp"

namespace engine {

// The layers the pointer and the drawing go through: the roots and the outermost canvases
// (engine/ui_input.cpp), bottom first. Kept between frames: built again only after a change that
// can alter them, their sorting orders read again on every use.
struct LayerCache {
    struct Layer {
        int order, id;
        Node* node;
        Canvas* canvas;  // the node's canvas, or null for a root that is none
    };
    std::vector<Layer> layers;
    // Counts the changes that can alter the layers: activity at or above the outermost canvases,
    // parenting, nodes made and destroyed, canvases added and removed.
    std::uint64_t changes = 1;
    std::uint64_t builtAt = 0;
};

struct Scene::Impl {
    struct SequenceEntry {
        Component* owner = nullptr;
        long long startFrame = 0;  // not stepped again in the frame it started
        bool ended = false;        // its frame is freed after the sequence step of the frame
        Sequence sequence;
    };
    struct Delayed {
        int id;
        float remaining;
    };

    std::unordered_map<int, Object*> objects;  // live nodes and components by instance id
    // The same objects by address, so a pointer that may dangle is checked without reading it.
    std::unordered_set<const Object*> live;
    std::set<std::string> tags{"Untagged", "GameManager"};
    std::vector<Component*> components;  // live, kept sorted by execution order then creation
    // The same, less the started ones known to have no Update or LateUpdate of their own: the
    // ones a frame may still call. One on a hidden node is parked (out of this list) until its
    // node shows again.
    std::vector<Component*> runners;
    std::vector<Component*> added;  // since the last frame began, not yet among the runners
    std::vector<Component*> frameList;   // the components shown at a frame's start: those it runs
    bool frameHasUnstarted = false;      // some of them have not started (nor, maybe, woken)
    std::unordered_map<std::type_index, std::vector<Component*>> indexed;  // by IndexedAs, live ones
    std::vector<std::unique_ptr<SequenceEntry>> sequences;
    std::vector<int> endOfFrame;
    std::vector<Delayed> delayed;
    // Destroyed objects are kept until the frame ends so that callers up the stack stay valid.
    std::vector<std::unique_ptr<Node>> deadNodes;
    std::vector<std::unique_ptr<Component>> deadComponents;
    Tweens tweens;
    AudioSystem audio;
    LayerCache layers;
    void ActivityChanged(const Node& n);  // counts a change when n is no canvas's descendant

    struct UiState {  // the pointer gesture in progress, by instance id (0: none)
        int pressedButton = 0;
        Rect pressedRect{};  // where the pressed button was when pressed
        int draggedView = 0;
        float dragLastY = 0, dragTravel = 0;
    } ui;

    void NotifyActivity(Node& root, bool wasActive);
    void Awaken(Component& c);
    static Node& Build(Scene& scene, const Prefab& prefab, Node* parent);
    void AwakenSubtree(Node& root);
    void SortComponents();
    void TakeFrameList();
    void Unpark(const Node& n);  // its parked components run again from the next frame
    static bool Idle(const Component* c);
    void Retire(Component& c, bool wasActive);
    void DestroyComponentNow(Component& c);
    void StepSequences(const Time& t);
};

}  // namespace engine
