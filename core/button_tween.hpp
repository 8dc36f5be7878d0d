#pragma once
// Scale animations of buttons and panels, bound in the scene; each call first cancels what
// runs on its object. Also the one-second effect that plays the sanity-per-second tweens.
#include "engine/tween.hpp"
#include "engine/scene.hpp"

class ButtonTween : public engine::Component {
public:
    engine::Ease typeTweenOut = engine::Ease::OutBack;
    engine::Ease typeTweenIn = engine::Ease::InBack;
    engine::Ease typeTweenButton = engine::Ease::OutBack;
    float tweenTime = 0.3f;
    float buttonTime = 0.25f;

    void OnOpen(engine::Node& obj);
    void OnClose(engine::Node& obj);
    void ButtonClick(engine::Node& obj);  // unscaled time: it still moves while the game is paused
    void EnemyClick(engine::Node& obj);

private:
    void Punch(engine::Node& obj, float from, float to, bool unscaled);
};

class SanitySecParticle : public engine::Component {
public:
    void Play();
};
