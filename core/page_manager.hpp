#pragma once
// A wrap-around page carousel: one page shown at a time, arrows that step through them.
#include <vector>

#include "engine/scene.hpp"

class IdleGame;

class PageManager : public engine::Component {
public:
    std::vector<engine::Node*> Pages;
    int m_Page = 0;
    engine::Node* m_ActivePage = nullptr;
    IdleGame* game = nullptr;
    engine::Node* upgradeLevelTab = nullptr;  // the upgrade screen's level panel

    int Page() const { return m_Page; }
    void SetPage(int v);  // wraps around at both ends

    void Prev();
    void Next();

    void Start() override;

private:
    void Step(int by);
    void ShowPage();
};
