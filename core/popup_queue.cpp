#include "core/popup_queue.hpp"

void PopupQueue::Show(engine::Node* popup, std::function<void()> open) {
    waiting_.push_back({popup, std::move(open)});
    Advance();
}

// Its own hiding closes a popup: a hidden parent (another screen over it) only hides it for a while.
void PopupQueue::Advance() {
    if (current_ && !current_->activeSelf()) current_ = nullptr;
    while (!current_ && !waiting_.empty()) {
        Entry next = std::move(waiting_.front());
        waiting_.pop_front();
        next.open();
        // One that chose not to show (the prompt already answered) gives its turn away.
        if (next.popup && next.popup->activeSelf()) current_ = next.popup;
    }
}
