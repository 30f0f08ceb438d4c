#pragma once
// Filling a list one row per frame: the first row at once, each further row a
// frame after the one before. A fill ends when a newer fill starts, when its
// owner stops it (a tab left, the screen closed) or when the owner is gone, so
// a list always holds the rows of one fill, each once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace views {

class RowFill {
public:
    // Adds the row of one key to the owner's list.
    using AddRow = std::function<void(const std::string& key)>;

    // Ends the fill running, then adds the first key's row now and the others frame by frame.
    void start(std::vector<std::string> keys, AddRow add);
    // Ends the fill running, if any: it adds no row after this.
    void stop() { state_.reset(); }
    // Whether rows are still to come.
    bool running() const { return state_ && state_->next < state_->keys.size(); }

private:
    struct State {
        std::vector<std::string> keys;
        std::size_t next = 0;
        AddRow add;
    };
    // Adds the next row while the fill is still the owner's, and asks for the frame after.
    static void step(const std::weak_ptr<State>& weak);

    // Owned here only: a pending frame holds it weakly, so a stopped or replaced fill ends.
    std::shared_ptr<State> state_;
};

}  // namespace views
