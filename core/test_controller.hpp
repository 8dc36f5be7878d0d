#pragma once
// A demo page switcher, kept from an early prototype; no scene of the game holds it.
#include <vector>

#include "engine/widgets.hpp"

namespace DemoSpace {

class TestController : public engine::Component {
public:
    std::vector<engine::Node*> PageObject;
    engine::Button* NextPageBtn = nullptr;
    int m_CurrentIndex = 0;

    void Start() override;
    void clickNextPage();
};

}  // namespace DemoSpace
