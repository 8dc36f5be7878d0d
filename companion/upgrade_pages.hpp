#pragma once
// The upgrade list seen as the Friend's pages: the six family cards and the two charm rows in
// the order the hints name them (0 the bat ... 7 the sleepwalker's critical charm). The page
// shown is the one at the top of the list's view; turning to a page scrolls it there.
#include <vector>

#include "engine/widgets.hpp"

class UpgradePages {
public:
    engine::ScrollView* view = nullptr;
    std::vector<engine::Node*> Pages;

    int Page() const;       // -1 without pages
    void SetPage(int page);  // wraps around at both ends
};
