#pragma once
// Components that exist in the game but hold nothing and do nothing; kept so the names stay
// taken for what they were meant to become.
#include "engine/scene.hpp"

class QuestManager : public engine::Component {};
class Teste : public engine::Component {
public:
    void Start() override {}
    void Update() override {}
};
class TowerDefense : public engine::Component {
public:
    void Start() override {}
    void Update() override {}
};
class TutorialManager : public engine::Component {};
class ChapterCutscene : public engine::Component {};
class DiaryManager : public engine::Component {};
class EventManager : public engine::Component {};
class GameQuest : public engine::Component {};
class AttackEnemy : public engine::Component {};
class MinigameManager : public engine::Component {};
