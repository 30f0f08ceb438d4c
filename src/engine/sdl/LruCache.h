#pragma once
// A bounded map that forgets the least recently used entry when full; used for
// rendered text and opened fonts, which are cheap to recreate but costly to keep.

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

    // The value for key, marked as just used; null when absent.
    Value* get(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }

    // Stores (or replaces) the value and returns it; may drop the oldest entry.
    Value& put(const Key& key, Value value) {
        if (auto it = index_.find(key); it != index_.end()) {
            it->second->second = std::move(value);
            order_.splice(order_.begin(), order_, it->second);
            return it->second->second;
        }
        if (order_.size() >= capacity_) {
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        order_.emplace_front(key, std::move(value));
        index_.emplace(key, order_.begin());
        return order_.front().second;
    }

    size_t size() const { return order_.size(); }
    size_t capacity() const { return capacity_; }
    void clear() {
        index_.clear();
        order_.clear();
    }

private:
    using Entry = std::pair<Key, Value>;
    size_t capacity_;
    std::list<Entry> order_;  // most recent first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace engine
