#pragma once
// Helpers for tests of the second player record, for UpdatesData and SaveSystem alike (both
// declare the same fields).
#include <gtest/gtest.h>

#include <type_traits>

#include "core/updates_data_fields.hpp"

namespace test {

// Gives every field a value of its own, so that a swapped or dropped field shows.
template <class Record>
void SetDistinctValues(Record& r) {
    int n = 1;
    auto set = [&n](auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, bool>) field = n % 2 == 0;
        else if constexpr (std::is_same_v<T, HugeNumber>) field = HugeNumber::FromParts(1.25, 100 + n);
        else if constexpr (std::is_same_v<T, float>) field = 0.5f + static_cast<float>(n);
        else field = 1000 + n;
        ++n;
    };
#define HI_SET_FIELD(type, name, newRecord) set(r.name);
    HI_UPDATES_DATA_FIELDS(HI_SET_FIELD)
#undef HI_SET_FIELD
}

template <class A, class B>
void ExpectSameFields(const A& a, const B& b) {
#define HI_EXPECT_FIELD(type, name, newRecord) EXPECT_EQ(a.name, b.name) << #name;
    HI_UPDATES_DATA_FIELDS(HI_EXPECT_FIELD)
#undef HI_EXPECT_FIELD
}

}  // namespace test
