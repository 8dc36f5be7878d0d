#include "app/game_session.hpp"

#include <cmath>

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
// the player can see is the one a tap is for.
engine::Node* GameSession::TapTarget(const std::string& node) const {
    engine::Node* n = scene_->Find(node);
    if (!n || n->activeInHierarchy()) return n;
    engine::Node* shown = nullptr;
    scene_->ForEachNode([&](engine::Node& each) {
        if (!shown && each.name == node && each.activeInHierarchy()) shown = &each;
    });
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
