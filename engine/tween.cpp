/*
 * Animates values on nodes over time. Add stores a TweenSpec as a Running, Tick moves the position
 * of playing ones by the frame time, and Apply turns that position into an eased mix of from and
 * to on the target node. Control by id goes through ForId, or through a Group that caches its
 * members. Killing only sets a flag; Tick erases flagged tweens after its loop, so callbacks may
 * add or kill tweens while a loop runs. Targets are raw pointers, so a node's tweens must be
 * killed before it goes away.
 */
#include "engine/tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/scene.hpp"
#include "engine/widgets.hpp"

namespace engine {

float EaseValue(Ease ease, float t) {
    constexpr float kBack = 1.70158f;
    constexpr float pi = std::numbers::pi_v<float>;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
        // The back curves pass outside 0..1: OutBack at 0.5 gives about 1.088 before settling at
        // 1, and InBack at 0.5 about -0.088.
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
        case Ease::OutBounce: {
            constexpr float n = 7.5625f, d = 2.75f;
            if (t < 1 / d) return n * t * t;
            // The comma first shifts t to the middle of this bounce, then the right-hand value is
            // returned: t = 0.5 becomes about -0.045 and gives about 0.766.
            if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
            if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
            return t -= 2.625f / d, n * t * t + 0.984375f;
        }
    }
    return t;
}

struct Tweens::Running {
    int handle = 0;
    TweenSpec def;
    float pos = 0;  // seconds into the tween, all loops together, delay excluded
    float delayLeft = 0;
    bool playing = false, backwards = false, killed = false;
    bool started = false;  // "from" was taken from the target (fromCurrent tweens)

    // Endless tweens have an infinite length, so the end test in Tick does not stop them.
    float total() const {
        return def.loops < 0 ? std::numeric_limits<float>::infinity() : def.duration * static_cast<float>(std::max(1, def.loops));
    }
    bool atEnd() const { return pos >= total(); }

    // The eased progress 0..1 (may overshoot for back eases) at the current position.
    float Progress() const {
        if (def.duration <= 0) return pos > 0 || atEnd() ? 1.0f : 0.0f;
        float loop = std::floor(pos / def.duration);
        // At the very end the division gives one loop too many: duration 2, 3 loops and pos 6 give
        // 3. Capping it at 2 makes local 1, so the tween rests on its end and not on a new start.
        if (def.loops > 0) loop = std::min(loop, static_cast<float>(def.loops - 1));
        float local = std::clamp((pos - loop * def.duration) / def.duration, 0.0f, 1.0f);
        // Odd loops run mirrored, so a yoyo tween with an even number of loops ends where it
        // began.
        if (def.yoyo && static_cast<long long>(loop) % 2 == 1) local = 1 - local;
        return EaseValue(def.ease, local);
    }

    Image* image() const { return def.target->GetComponent<Image>(); }
    Label* label() const { return def.target->GetComponent<Label>(); }
    Color* colorSlot() const {
        if (auto* i = image()) return &i->color;
        if (auto* l = label()) return &l->color;
        return nullptr;
    }

    // A missing component leaves the spec's own from value in place. Alpha prefers a CanvasGroup
    // over the colour, and Apply has to choose in the same order, or it would write to something
    // other than what was read here.
    void TakeFrom() {
        Node* n = def.target;
        if (!n) return;
        switch (def.kind) {
            case TweenKind::Scale: def.from = n->localScale; break;
            case TweenKind::Move: def.from = n->localPosition; break;
            case TweenKind::Rotate: def.from.x = n->localRotationZ; break;
            case TweenKind::Color:
                if (Color* c = colorSlot()) def.fromColor = *c;
                break;
            case TweenKind::Alpha:
                if (auto* g = n->GetComponent<CanvasGroup>())
                    def.from.x = g->alpha;
                else if (Color* c = colorSlot())
                    def.from.x = c->a;
                break;
            case TweenKind::Fill:
                if (auto* i = image()) def.from.x = i->fillAmount();
                break;
        }
    }

    // Takes the start value once. started is not reset, so Restart and Rewind go back to the first
    // captured value, not to wherever the node is now.
    void Begin() {
        if (def.fromCurrent && !started) TakeFrom();
        started = true;
    }

    void Apply() {
        Node* n = def.target;
        // Without this test, a Rewind before the first tick would write a from value that was not
        // yet taken from the node.
        if (!n || (def.fromCurrent && !started)) return;
        float e = Progress();
        auto mix = [e](float a, float b) { return a + (b - a) * e; };
        switch (def.kind) {
            case TweenKind::Scale: n->localScale = def.from + (def.to - def.from) * e; break;
            case TweenKind::Move: n->localPosition = def.from + (def.to - def.from) * e; break;
            case TweenKind::Rotate: n->localRotationZ = mix(def.from.x, def.to.x); break;
            case TweenKind::Color:
                if (Color* c = colorSlot()) *c = Color::Lerp(def.fromColor, def.toColor, e);
                break;
            // Clamped because back eases overshoot; scale, move and rotate keep the overshoot.
            case TweenKind::Alpha:
                if (auto* g = n->GetComponent<CanvasGroup>())
                    g->alpha = std::clamp(mix(def.from.x, def.to.x), 0.0f, 1.0f);
                else if (Color* c = colorSlot())
                    c->a = std::clamp(mix(def.from.x, def.to.x), 0.0f, 1.0f);
                break;
            case TweenKind::Fill:
                if (auto* i = image()) i->SetFillAmount(mix(def.from.x, def.to.x));
                break;
        }
    }

    void JumpTo(float p) {
        pos = p;
        Apply();
    }

    void Play() {
        backwards = false;
        // A tween at its end stays there; it must be moved back before it can play forward again.
        playing = !atEnd();
    }

    void Rewind(bool includeDelay) {
        JumpTo(0);
        delayLeft = includeDelay ? def.delay : 0;
        backwards = false;
        playing = false;
        if (def.onRewind) def.onRewind();
    }

    // Begin comes first because a tween can be finished during its delay, before its start value
    // was read. The kill flag is set before onComplete, so the callback already finds the tween
    // gone from Exists and activeCount. Callers must rule out endless tweens, whose total() is
    // infinite.
    void Finish() {
        Begin();
        JumpTo(total());
        playing = false;
        if (def.autoKill) killed = true;
        if (def.onComplete) def.onComplete();
    }
};

int Tweens::Add(TweenSpec def) {
    auto r = std::make_shared<Running>();
    r->def = std::move(def);
    r->delayLeft = r->def.delay;
    // Stopped tweens take up room too, since only killed ones are left out of the count. When
    // full, onComplete runs inside this call and the tween is not stored.
    if (activeCount() >= capacity_) {
        // Full: a playing tween ends at once so what waits on it (onComplete) still happens.
        if (r->def.autoPlay && r->def.loops >= 0) r->Finish();
        return 0;
    }
    r->handle = nextHandle_++;
    // Tells each Group that its cached member list may be out of date.
    if (!r->def.id.empty()) ++registrations_;
    if (r->def.autoPlay) {
        r->playing = true;
        if (!r->def.fromCurrent) r->JumpTo(0);  // the start shows during the delay
    }
    tweens_.push_back(r);
    return r->handle;
}

namespace {
template <class List, class Fn>
void ForId(List& tweens, const std::string& id, Fn fn) {
    // The count is fixed before the loop, so tweens added by callbacks are not visited, and
    // indexes stay valid when push_back moves the storage.
    for (size_t i = 0, n = tweens.size(); i < n; ++i) {
        if (tweens[i]->killed || tweens[i]->def.id != id) continue;
        auto r = tweens[i];  // held: a callback may add tweens
        fn(*r);
    }
}
}  // namespace

void Tweens::Play(const std::string& id) {
    ForId(tweens_, id, [](Running& r) { r.Play(); });
}

void Tweens::PlayBackwards(const std::string& id) {
    ForId(tweens_, id, [](Running& r) {
        r.backwards = true;
        r.playing = r.pos > 0;
    });
}

// Unlike Rewind, this leaves the tween running and does not call onRewind.
void Tweens::Restart(const std::string& id, bool includeDelay) {
    ForId(tweens_, id, [&](Running& r) {
        r.JumpTo(0);
        r.delayLeft = includeDelay ? r.def.delay : 0;
        r.backwards = false;
        r.playing = true;
    });
}

void Tweens::Rewind(const std::string& id, bool includeDelay) {
    ForId(tweens_, id, [&](Running& r) { r.Rewind(includeDelay); });
}

template <class Fn>
void Tweens::Group::ForEach(Fn fn) {
    if (!tweens_) return;
    // Collects the members again only after a named tween was added. Killed ones need no refresh:
    // they are skipped below, and their weak pointers expire after Tick erases them.
    if (registrations_ != tweens_->registrations_) {
        members_.clear();
        for (const auto& r : tweens_->tweens_)
            if (r->def.id == id_) members_.push_back(r);
        registrations_ = tweens_->registrations_;
    }
    for (size_t i = 0, n = members_.size(); i < n; ++i)
        if (std::shared_ptr<Running> r = members_[i].lock(); r && !r->killed) fn(*r);  // held: a callback may add tweens
}

void Tweens::Group::Play() {
    ForEach([](Running& r) { r.Play(); });
}

void Tweens::Group::Rewind(bool includeDelay) {
    ForEach([&](Running& r) { r.Rewind(includeDelay); });
}

// Plays back to the start instead of jumping there; Tick calls onRewind on arrival. A tween
// already at 0 just stops, without the callback.
void Tweens::SmoothRewind(const std::string& id) {
    ForId(tweens_, id, [](Running& r) {
        r.backwards = true;
        r.playing = r.pos > 0;
    });
}

void Tweens::Complete(const std::string& id) {
    ForId(tweens_, id, [](Running& r) {
        // An infinite pos would make Progress subtract infinity from infinity, so endless tweens
        // are left as they are.
        if (r.def.loops >= 0) r.Finish();
    });
}

void Tweens::Kill(const std::string& id) {
    ForId(tweens_, id, [](Running& r) { r.killed = true; });
}

bool Tweens::IsPlaying(const std::string& id) const {
    // A tween waiting out its delay counts as playing.
    return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& r) { return !r->killed && r->playing && r->def.id == id; });
}

bool Tweens::Exists(const std::string& id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& r) { return !r->killed && r->def.id == id; });
}

namespace {
// Common setup of the one-off tweens, which remove themselves when done. With fromCurrent the
// start value is normally read when the delay is over, so changes made to the node meanwhile are
// respected.
TweenSpec Direct(Node& n, TweenKind kind, float duration, Ease ease, float delay, bool unscaled, std::function<void()> done) {
    TweenSpec s;
    s.target = &n;
    s.kind = kind;
    s.duration = duration;
    s.ease = ease;
    s.delay = delay;
    s.unscaledTime = unscaled;
    s.autoPlay = true;
    s.autoKill = true;
    s.fromCurrent = true;
    s.onComplete = std::move(done);
    return s;
}
}  // namespace

int Tweens::ScaleTo(Node& n, Vec3 to, float duration, Ease ease, float delay, bool unscaled, std::function<void()> onComplete) {
    TweenSpec s = Direct(n, TweenKind::Scale, duration, ease, delay, unscaled, std::move(onComplete));
    s.to = to;
    return Add(std::move(s));
}

int Tweens::ScaleFromTo(Node& n, Vec3 from, Vec3 to, float duration, Ease ease, float delay, bool unscaled,
                        std::function<void()> onComplete) {
    TweenSpec s = Direct(n, TweenKind::Scale, duration, ease, delay, unscaled, std::move(onComplete));
    // With a given start, Add writes it to the node at once, so it shows during the delay too.
    s.fromCurrent = false;
    s.from = from;
    s.to = to;
    return Add(std::move(s));
}

int Tweens::MoveTo(Node& n, Vec3 to, float duration, Ease ease, float delay, bool unscaled, std::function<void()> onComplete) {
    TweenSpec s = Direct(n, TweenKind::Move, duration, ease, delay, unscaled, std::move(onComplete));
    s.to = to;
    return Add(std::move(s));
}

int Tweens::ColorTo(Node& n, Color to, float duration, Ease ease, float delay, bool unscaled, std::function<void()> onComplete) {
    TweenSpec s = Direct(n, TweenKind::Color, duration, ease, delay, unscaled, std::move(onComplete));
    s.toColor = to;
    return Add(std::move(s));
}

int Tweens::FadeTo(Node& n, float alpha, float duration, Ease ease, float delay, bool unscaled, std::function<void()> onComplete) {
    TweenSpec s = Direct(n, TweenKind::Alpha, duration, ease, delay, unscaled, std::move(onComplete));
    s.to.x = alpha;
    return Add(std::move(s));
}

// Once killed, a tween no longer has its raw target pointer followed, because Tick, ForId and
// Group skip it.
void Tweens::KillTweensOn(const Node& n) {
    for (auto& r : tweens_)
        if (r->def.target == &n) r->killed = true;
}

void Tweens::ForgetNode(const Node& n) { KillTweensOn(n); }

int Tweens::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& r) { return !r->killed; }));
}

void Tweens::Tick(float scaledDt, float unscaledDt) {
    // Tweens added by callbacks during this tick start moving on the next one.
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        Running& r = *tweens_[i];
        if (r.killed || !r.playing) continue;
        float dt = r.def.unscaledTime ? unscaledDt : scaledDt;
        if (!r.backwards && r.delayLeft > 0) {
            r.delayLeft -= dt;
            if (r.delayLeft > 0) continue;
            // Time left over from the delay goes into the motion: with 0.01 left, a frame of 0.016
            // moves the tween by 0.006.
            dt = -r.delayLeft;
            r.delayLeft = 0;
        }
        r.Begin();
        if (r.backwards) {
            r.JumpTo(std::max(0.0f, r.pos - dt));
            if (r.pos <= 0) {
                r.playing = false;
                if (r.def.onRewind) {
                    const std::shared_ptr<Running> held = tweens_[i];  // a callback may add tweens
                    r.def.onRewind();
                }
            }
        } else if (r.pos + dt >= r.total()) {
            const std::shared_ptr<Running> held = tweens_[i];  // a callback may add tweens
            r.Finish();
        } else {
            r.JumpTo(r.pos + dt);
        }
    }
    // Erasing waits until here so that no index shifts during the loop; tweens killed by callbacks
    // go in the same tick.
    std::erase_if(tweens_, [](auto& r) { return r->killed; });
}

}  // namespace engine
