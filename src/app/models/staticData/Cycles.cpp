/*
 * Groups keys that need one another by following next from each key. findCycles() visits the keys
 * through one Components object, whose indexes carry over between visits so that no key is opened
 * twice, then drops groups that are no cycle and sorts the rest by the order of keys. When a needs
 * b and b needs a, b finds a still on the stack and takes over its index 0, so the group closes at
 * a as {b, a} and is sorted to {a, b}.
 */
#include "app/models/staticData/Cycles.h"

#include <algorithm>
#include <map>

namespace staticData {

namespace {

// Tarjan's strongly connected components, iterative so deep chains cannot exhaust the stack.
class Components {
public:
    explicit Components(const NextKeys& next) : next_(next) {}

    void visit(const std::string& root) {
        if (index_.count(root)) return;
        struct Frame {
            std::string key;
            std::vector<std::string> next;
            std::size_t pos = 0;
        };
        std::vector<Frame> frames;
        auto open = [&](const std::string& key) {
            index_[key] = low_[key] = counter_++;
            stack_.push_back(key);
            onStack_[key] = true;
            frames.push_back(Frame{key, next_(key), 0});
        };
        open(root);
        while (!frames.empty()) {
            Frame& frame = frames.back();
            if (frame.pos < frame.next.size()) {
                // The key is copied and pos moved on before open() runs: open() may reallocate
                // frames and leave frame dangling, so nothing may read it afterwards until the
                // loop fetches it again.
                std::string to = frame.next[frame.pos++];
                if (!index_.count(to)) {
                    open(to);
                } else if (onStack_[to]) {
                    low_[frame.key] = std::min(low_[frame.key], index_[to]);
                }
                continue;
            }
            std::string key = frame.key;
            frames.pop_back();
            if (!frames.empty()) low_[frames.back().key] = std::min(low_[frames.back().key], low_[key]);
            // A smaller low_ means the key reaches one opened earlier; it stays on the stack until
            // that group's first opened key pops it.
            if (low_[key] != index_[key]) continue;
            std::vector<std::string> group;
            std::string member;
            do {
                member = stack_.back();
                stack_.pop_back();
                onStack_[member] = false;
                group.push_back(member);
            } while (member != key);
            groups_.push_back(std::move(group));
        }
    }

    const std::vector<std::vector<std::string>>& groups() const { return groups_; }

private:
    const NextKeys& next_;
    std::map<std::string, int> index_;
    std::map<std::string, int> low_;
    std::map<std::string, bool> onStack_;
    std::vector<std::string> stack_;
    std::vector<std::vector<std::string>> groups_;
    int counter_ = 0;
};

bool needsItself(const std::string& key, const NextKeys& next) {
    std::vector<std::string> direct = next(key);
    return std::find(direct.begin(), direct.end(), key) != direct.end();
}

}  // namespace

std::vector<std::vector<std::string>> findCycles(const std::vector<std::string>& keys, const NextKeys& next) {
    Components components(next);
    for (const std::string& key : keys) components.visit(key);
    std::map<std::string, std::size_t> order;
    for (std::size_t i = 0; i < keys.size(); ++i) order.emplace(keys[i], i);
    auto rank = [&](const std::string& key) {
        auto found = order.find(key);
        return found == order.end() ? keys.size() : found->second;
    };
    std::vector<std::vector<std::string>> cycles;
    for (std::vector<std::string> group : components.groups()) {
        // A lone key forms a group too, and is a cycle only if it names itself.
        if (group.size() == 1 && !needsItself(group.front(), next)) continue;
        std::sort(group.begin(), group.end(), [&](const std::string& a, const std::string& b) {
            return rank(a) < rank(b) || (rank(a) == rank(b) && a < b);
        });
        // Keys outside the list rank last, so a front with that rank means the group holds no
        // listed key.
        if (rank(group.front()) == keys.size()) continue;
        cycles.push_back(std::move(group));
    }
    std::sort(cycles.begin(), cycles.end(),
              [&](const auto& a, const auto& b) { return rank(a.front()) < rank(b.front()); });
    return cycles;
}

}  // namespace staticData
