#pragma once
// A running game scene stepped with a fixed frame time: what the headless runner and the
// tests drive. Input goes through the engine's input state, as a player's would.
#include <memory>
#include <string>

#include "app/game_scene.hpp"
#include "engine/input.hpp"
#include "engine/scene.hpp"

class GameSession {
public:
    GameSession(const GameConfig& config, double dt);

    engine::Scene& scene() { return *scene_; }
    const GameParts& parts() const { return parts_; }
    double dt() const { return dt_; }
    double elapsed() const { return static_cast<double>(frames_) * dt_; }

    void Frames(long long n);
    void Seconds(double s);
    // Presses and releases the pointer on the node (name or path): two frames. False when
    // there is no such node. Of several nodes with one name, the one TapTarget picks is pressed.
    bool Tap(const std::string& node);
    // Key down for one frame, then up: two frames.
    void Key(engine::Key key);
    // The application-quit callbacks (they save).
    void Quit() { scene_->Quit(); }

    // The node a tap on that name or path means: of several with one name, one a player can
    // reach, else a shown one.
    engine::Node* TapTarget(const std::string& node) const;
    // Why a player could not press the node where it is now; empty when they could.
    std::string Unreachable(const engine::Node& n) const;
    // Input for the next frame only.
    bool PointerDownOn(const std::string& node);
    void PointerUp();

private:
    std::unique_ptr<engine::Scene> scene_;
    GameParts parts_;
    double dt_;
    long long frames_ = 0;
    engine::Vec2 pointer_;
};
