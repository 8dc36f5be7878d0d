/*
 * A button steps through the pages, showing one at a time and wrapping to the first.
 */
#include "core/test_controller.hpp"

namespace DemoSpace {

void TestController::Start() {
    if (NextPageBtn) NextPageBtn->onClick.AddListener([this] { clickNextPage(); });
}

void TestController::clickNextPage() {
    // Three pages give 1, 2, 0; an empty list gives 0.
    if (++m_CurrentIndex >= static_cast<int>(PageObject.size())) m_CurrentIndex = 0;
    for (size_t i = 0; i < PageObject.size(); ++i)
        if (PageObject[i]) PageObject[i]->SetActive(static_cast<int>(i) == m_CurrentIndex);
}

}  // namespace DemoSpace
