/*
 * Finds the upgrade page nearest the top of the scroll view, and scrolls the view to bring a
 * chosen page there, wrapping page numbers at both ends.
 */
#include "companion/upgrade_pages.hpp"

#include <cmath>

int UpgradePages::Page() const {
    if (!view || Pages.empty()) return -1;
    const float top = view->node().WorldRect().y;
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(Pages.size()); ++i)
        if (std::fabs(Pages[i]->WorldRect().y - top) < std::fabs(Pages[nearest]->WorldRect().y - top)) nearest = i;
    return nearest;
}

void UpgradePages::SetPage(int page) {
    if (!view || !view->content || Pages.empty()) return;
    const int count = static_cast<int>(Pages.size());
    page = page < 0 ? count - 1 : (page >= count ? 0 : page);
    const float overflow = view->ContentOverflow();
    if (overflow <= 0) return;
    const float offset = Pages[static_cast<size_t>(page)]->WorldRect().y - view->content->WorldRect().y;
    // A page at the content's top gives 1; an offset of 300 in an overflow of 1200 gives 0.75.
    view->SetVerticalNormalizedPosition(1 - offset / overflow);
    view->ApplyLayout();
}
