#pragma once
// Tweens: eased changes of a node's scale, position, rotation, colour, alpha or fill, either
// registered under a string id by a screen's builder (then played, restarted, rewound by id)
// or started directly on a node.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.hpp"

namespace engine {

class Node;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack, InBack, OutCirc, InOutSine, OutBounce };
float EaseValue(Ease ease, float t);  // t in 0..1

enum class TweenKind {
    Scale,     // node localScale
    Move,      // node localPosition
    Rotate,    // node localRotationZ (x of from/to)
    Color,     // Image colour, or Label colour when the node has no Image
    Alpha,     // CanvasGroup alpha (x of from/to), else the colour's alpha
    Fill,      // Image fill amount (x of from/to)
};

struct TweenSpec {
    std::string id;  // may be empty for direct tweens
    Node* target = nullptr;
    TweenKind kind = TweenKind::Scale;
    Vec3 from{0, 0, 0}, to{1, 1, 1};
    Color fromColor, toColor;
    bool fromCurrent = false;  // take "from" from the target when the tween starts
    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    bool unscaledTime = false;
    int loops = 1;         // -1 repeats forever
    bool yoyo = false;     // odd loops run backwards
    bool autoPlay = false; // id tweens wait for Play/Restart unless set
    bool autoKill = false; // removed once complete (direct tweens are)
    std::function<void()> onComplete;
    std::function<void()> onRewind;
};

class Tweens {
    struct Running;

public:
    // The tweens registered under one id, found once, and found again only after a tween is
    // registered under any id: for a caller that plays or rewinds them every frame, where a
    // search by id walks every tween. Does what the calls by id do.
    class Group {
    public:
        Group() = default;
        void Play();
        void Rewind(bool includeDelay = true);

    private:
        friend class Tweens;
        Group(Tweens& tweens, std::string id) : tweens_(&tweens), id_(std::move(id)) {}
        template <class Fn>
        void ForEach(Fn fn);

        Tweens* tweens_ = nullptr;
        std::string id_;
        std::vector<std::weak_ptr<Running>> members_;
        std::uint64_t registrations_ = 0;  // the registrations it was found after (0: never found)
    };
    Group Find(std::string id) { return Group(*this, std::move(id)); }

    void SetCapacity(int capacity) { capacity_ = capacity; }
    int capacity() const { return capacity_; }

    // Registers a tween; returns its handle.
    int Add(TweenSpec tween);

    // By id: every tween registered under it. Unknown ids do nothing.
    void Play(const std::string& id);                              // forward from where it is
    void PlayBackwards(const std::string& id);
    void Restart(const std::string& id, bool includeDelay = true);  // to the start, then forward
    void Rewind(const std::string& id, bool includeDelay = true);   // to the start at once, paused
    void SmoothRewind(const std::string& id);                       // eases back to the start, then paused
    void Complete(const std::string& id);                           // jumps to the end
    void Kill(const std::string& id);
    bool IsPlaying(const std::string& id) const;
    bool Exists(const std::string& id) const;

    // Direct tweens on a node; they remove themselves when complete.
    int ScaleTo(Node& n, Vec3 to, float duration, Ease ease = Ease::OutQuad, float delay = 0, bool unscaled = false,
                std::function<void()> onComplete = {});
    int ScaleFromTo(Node& n, Vec3 from, Vec3 to, float duration, Ease ease = Ease::OutQuad, float delay = 0,
                    bool unscaled = false, std::function<void()> onComplete = {});
    int MoveTo(Node& n, Vec3 to, float duration, Ease ease = Ease::OutQuad, float delay = 0, bool unscaled = false,
               std::function<void()> onComplete = {});
    int ColorTo(Node& n, Color to, float duration, Ease ease = Ease::Linear, float delay = 0, bool unscaled = false,
                std::function<void()> onComplete = {});
    int FadeTo(Node& n, float alpha, float duration, Ease ease = Ease::Linear, float delay = 0,
               bool unscaled = false, std::function<void()> onComplete = {});
    void KillTweensOn(const Node& n);
    int activeCount() const;

    // Advances every playing tween; called by the scene once per frame.
    void Tick(float scaledDt, float unscaledDt);
    // Drops tweens whose target node is being destroyed.
    void ForgetNode(const Node& n);

private:
    std::vector<std::shared_ptr<Running>> tweens_;
    std::uint64_t registrations_ = 1;  // tweens registered under an id, plus one
    int capacity_ = 200;
    int nextHandle_ = 1;
};

}  // namespace engine
