#pragma once
// Popups that one moment opens together (a boss's last words, its souls, the rating prompt) wait
// in line: each opens once the one before it is closed, so the player meets them one at a time.
#include <deque>
#include <functional>

#include "engine/scene.hpp"

class PopupQueue : public engine::Component {
public:
    // `open` shows `popup` (or decides not to); it runs now when no queued popup is up, else once
    // those before it have closed. A popup's turn ends when it is hidden.
    void Show(engine::Node* popup, std::function<void()> open);
    // A queued popup is up or waiting.
    bool Busy() const { return current_ || !waiting_.empty(); }
    void Update() override { Advance(); }

private:
    struct Entry {
        engine::Node* popup;
        std::function<void()> open;
    };
    void Advance();

    std::deque<Entry> waiting_;
    engine::Node* current_ = nullptr;
};

// For a caller with no queue wired (a test's own scene): the popup opens at once.
inline void ShowInTurn(PopupQueue* queue, engine::Node* popup, std::function<void()> open) {
    if (queue)
        queue->Show(popup, std::move(open));
    else
        open();
}
