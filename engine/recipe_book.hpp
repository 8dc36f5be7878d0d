#pragma once
// Named recipes of one kind (sprites, sounds), provided to the scene: the game adds its tables'
// rows, one table per subsystem, and the front end reads them by name.
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

template <class Recipe>
class RecipeBook {
public:
    using Rows = std::map<std::string, Recipe, std::less<>>;

    // A name that is already in the book is a mistake of the tables and throws.
    void Add(std::initializer_list<std::pair<std::string_view, Recipe>> rows) {
        for (const auto& [name, recipe] : rows)
            if (!rows_.emplace(std::string(name), recipe).second)
                throw std::logic_error("two recipes for \"" + std::string(name) + "\"");
    }
    const Recipe* Find(std::string_view name) const {
        auto it = rows_.find(name);
        return it == rows_.end() ? nullptr : &it->second;
    }
    const Rows& rows() const { return rows_; }

private:
    Rows rows_;
};

}  // namespace engine
