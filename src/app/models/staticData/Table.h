#pragma once
// A design table: rows keyed by name, kept in the order of their data file so
// that walks over a table (and seeded draws over it) repeat run to run.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace staticData {

// Rows in file order with lookup by key. Filled once by the loader, then read only.
template <class Row>
class Table {
public:
    // One row and its key.
    struct Entry {
        std::string key;
        Row row;
    };

    // Adds a row at the end; a key given again replaces the earlier row in place.
    void add(std::string key, Row row) {
        auto found = index_.find(key);
        if (found != index_.end()) {
            entries_[found->second].row = std::move(row);
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.push_back(Entry{std::move(key), std::move(row)});
    }

    // The row of a key, or null.
    const Row* find(std::string_view key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].row;
    }

    bool contains(std::string_view key) const { return index_.find(key) != index_.end(); }

    // Rows in file order.
    const std::vector<Entry>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace staticData
