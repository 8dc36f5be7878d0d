#pragma once
// Records for the reset tests and the playthrough: one where every field differs from its new-game value, and the
// names of the fields in which two records differ.
#include <set>
#include <string_view>
#include <type_traits>

#include "core/player_data.hpp"
#include "core/save_system.hpp"

// Every field of a new-game record moved off its value, so that any rewrite shows.
inline void MoveEveryFieldOffItsNewGameValue(PlayerData& d) {
    d.Reset();
    for (const auto& f : PlayerData::Fields())
        std::visit(
            [&](auto ptr) {
                auto& v = d.*ptr;
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) v = !v;
                else if constexpr (std::is_same_v<T, BoolArray>) v = BoolArray(v.size() + 3, true);
                else if constexpr (std::is_same_v<T, std::string>) v += "~";
                else if constexpr (std::is_same_v<T, HugeNumber>) v = v * 3 + HugeNumber(7.5e9);
                else v = v * 3 + 7;
            },
            f.pointer);
}

inline std::set<std::string_view> FieldsThatDiffer(const PlayerData& a, const PlayerData& b) {
    std::set<std::string_view> names;
    for (const auto& f : PlayerData::Fields())
        if (!std::visit([&](auto ptr) { return a.*ptr == b.*ptr; }, f.pointer)) names.insert(f.name);
    return names;
}

inline std::set<std::string_view> SecondRecordFieldsThatDiffer(const SaveSystem& a, const SaveSystem& b) {
    std::set<std::string_view> names;
#define HI_COMPARE(type, name, newRecord) \
    if (!(a.name == b.name)) names.insert(#name);
    HI_UPDATES_DATA_FIELDS(HI_COMPARE)
#undef HI_COMPARE
    return names;
}
