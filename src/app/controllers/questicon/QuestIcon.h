#pragma once
// The quest icon controller (`ctr::questicon`): the state a quest shows beside
// its row on the place screen and in the journal.

#include <string>
#include <string_view>

namespace ctr::questicon {

// A quest's three exclusive states; exactly one is set.
struct Flags {
    bool accept = false;   // never opened
    bool notDone = false;  // opened, its wants not at hand
    bool done = false;     // wants nothing, or the bag holds what it wants
};

// The state of a quest by its event key: done whenever the quest controller's checkQuest holds
// (even before a first visit), else accept until it was opened and not done after.
Flags event(std::string_view eventKey);

// Gives the query to a registry of the form install(function(const std::string&) -> Out), Out
// being the registry's own record of the three flags in this order.
template <class Out, class Install>
void installQuery(Install&& install) {
    install([](const std::string& eventKey) {
        const Flags flags = event(eventKey);
        return Out{flags.accept, flags.notDone, flags.done};
    });
}

}  // namespace ctr::questicon
