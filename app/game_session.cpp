#include "app/game_session.hpp"

#include <cmath>

#include "engine/widgets.hpp"

namespace {

bool Within(const engine::Node* n, const engine::Node& ancestor) {
    for (; n; n = n->parent())
        if (n == &ancestor) return true;
    return false;
}

}  // namespace

GameSession::GameSession(const GameConfig& config, double dt) : scene_(std::make_unique<engine::Scene>()), dt_(dt) {
    parts_ = BuildGameScene(*scene_, config);
}

void GameSession::Frames(long long n) {
    for (long long i = 0; i < n; ++i) {
        scene_->Tick(static_cast<float>(dt_));
        ++frames_;
    }
}

void GameSession::Seconds(double s) { Frames(static_cast<long long>(std::llround(s / dt_))); }

// By path, or by name; names repeat across screens (every popup has its "GetBoost"), and the one
// the player can see, and reach, is the one a tap is for.
engine::Node* GameSession::TapTarget(const std::string& node) const {
    engine::Node* n = scene_->Find(node);
    if (!n || (n->activeInHierarchy() && Unreachable(*n).empty())) return n;
    engine::Node* shown = nullptr;
    engine::Node* reachable = nullptr;
    scene_->ForEachNode([&](engine::Node& each) {
        if (reachable || each.name != node || !each.activeInHierarchy()) return;
        if (!shown) shown = &each;
        if (Unreachable(each).empty()) reachable = &each;
    });
    if (reachable) return reachable;
    if (n->activeInHierarchy()) return n;
    return shown ? shown : n;
}

bool GameSession::PointerDownOn(const std::string& node) {
    engine::Node* n = TapTarget(node);
    if (!n) return false;
    pointer_ = n->Center();
    scene_->input.PointerDown(pointer_);
    return true;
}

void GameSession::PointerUp() { scene_->input.PointerUp(pointer_); }

bool GameSession::Tap(const std::string& node) {
    if (!PointerDownOn(node)) return false;
    Frames(1);
    PointerUp();
    Frames(1);
    return true;
}

void GameSession::Key(engine::Key key) {
    scene_->input.KeyDown(key);
    Frames(1);
    scene_->input.KeyUp(key);
    Frames(1);
}

// Why a player could not reach the node where it is now; empty when they could. A player
// reaches a shown node whose middle lies inside every view that clips it, with nothing else
// on top there (the node itself, a part of it or what it is part of takes the press).
std::string GameSession::Unreachable(const engine::Node& n) const {
    if (!n.activeInHierarchy()) return "it is not shown";
    const engine::Vec2 p = n.Center();
    for (const engine::Node* a = n.parent(); a; a = a->parent())
        if (a->GetComponent<engine::ScrollView>() && !a->WorldRect().Contains(p))
            return "it is scrolled out of its view '" + a->Path() + "' (--scroll it into sight)";
    const engine::Node* hit = engine::HitTest(*scene_, p);
    if (hit && !Within(hit, n) && !Within(&n, *hit)) return "'" + hit->Path() + "' covers it";
    if (!engine::GroupsAllowInput(n)) return "its screen takes no input now";
    return {};
}
