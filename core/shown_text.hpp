#pragma once
// One label's text, made and written again only when the values it is made of (its key) change:
// a screen refreshed every frame formats only what moved.
#include <optional>

#include "engine/widgets.hpp"

template <class Key>
struct ShownText {
    std::optional<Key> key;
    template <class Make>
    void Show(engine::Label* label, const Key& now, Make&& make) {
        if (!label || key == now) return;
        label->text = make();
        key = now;
    }
};
