#pragma once
// Writes a label only when its text changes, so a screen refreshed every frame costs no
// string copies while nothing moves. A missing label is skipped.
#include <string>

#include "engine/widgets.hpp"

namespace arena {

inline void SetText(engine::Label* label, std::string text) {
    if (label && label->text != text) label->text = std::move(text);
}

}  // namespace arena
