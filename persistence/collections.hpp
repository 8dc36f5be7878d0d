#pragma once
// Serialisable stand-ins for dictionaries, queues and stacks: the content in plain lists, with
// conversions both ways. A record holds such a member as its stand-in (ParseFieldType).
#include <map>
#include <queue>
#include <stack>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace persistence {

template <class K, class V>
struct VaultDictionary {
    std::vector<K> keys;
    std::vector<V> values;  // values[i] belongs to keys[i]

    VaultDictionary() = default;
    template <class Map>
        requires requires(const Map& m) { m.begin()->first; m.begin()->second; }
    VaultDictionary(const Map& map) {
        for (const auto& [k, v] : map) {
            keys.push_back(k);
            values.push_back(v);
        }
    }
    // Values beyond the keys are ignored; a repeated key or a missing value is an error.
    template <class Map = std::map<K, V>>
    Map ToDictionary() const {
        Map map;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (i >= values.size()) throw std::out_of_range("a dictionary key has no value");
            if (!map.emplace(keys[i], values[i]).second) throw std::invalid_argument("a dictionary key is repeated");
        }
        return map;
    }
};

template <class T>
struct VaultQueue {
    std::vector<T> backingField;  // front to back

    VaultQueue() = default;
    VaultQueue(std::queue<T> queue) {
        for (; !queue.empty(); queue.pop()) backingField.push_back(queue.front());
    }
    std::queue<T> ToQueue() const {
        std::queue<T> q;
        for (const T& t : backingField) q.push(t);
        return q;
    }
};

template <class T>
struct VaultStack {
    std::vector<T> backingField;  // bottom to top

    VaultStack() = default;
    VaultStack(std::stack<T> stack) {
        for (; !stack.empty(); stack.pop()) backingField.insert(backingField.begin(), stack.top());
    }
    std::stack<T> ToStack() const {
        std::stack<T> s;
        for (const T& t : backingField) s.push(t);
        return s;
    }
};

// The type a record holds for a member of type T: the stand-in for the three collection kinds,
// T itself for everything else.
template <class T>
struct ParseFieldType {
    using type = T;
};
template <class K, class V, class... Rest>
struct ParseFieldType<std::map<K, V, Rest...>> {
    using type = VaultDictionary<K, V>;
};
template <class K, class V, class... Rest>
struct ParseFieldType<std::unordered_map<K, V, Rest...>> {
    using type = VaultDictionary<K, V>;
};
template <class T>
struct ParseFieldType<std::queue<T>> {
    using type = VaultQueue<T>;
};
template <class T>
struct ParseFieldType<std::stack<T>> {
    using type = VaultStack<T>;
};
template <class T>
using ParseFieldTypeT = typename ParseFieldType<T>::type;

}  // namespace persistence
