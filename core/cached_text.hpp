#pragma once
// A label's text made again only when what it shows changes (the key: its values, and the
// language where it writes numbers or words), and written only when it differs from the label's.
#include <optional>
#include <string>
#include <tuple>

#include "engine/huge_number.hpp"
#include "engine/widgets.hpp"

template <class Key>
class CachedText {
public:
    template <class Make>
    void Write(engine::Label* label, const Key& key, Make make) {
        if (!label) return;
        if (!key_ || !(*key_ == key)) {
            text_ = make();
            key_ = key;
        }
        if (label->text != text_) label->text = text_;
    }

private:
    std::optional<Key> key_;
    std::string text_;
};

// A number's text in the language shown (the key's string: the language's name).
using NumberText = CachedText<std::tuple<HugeNumber, std::string>>;
