/*
 * Tests in a fixed order so that one flag is set: a met want wins, and otherwise the save's visit
 * mark decides between notDone and accept.
 */
#include "app/controllers/questicon/QuestIcon.h"

#include "app/controllers/quest/QuestRules.h"
#include "app/models/gameData/Current.h"

namespace ctr::questicon {

Flags event(std::string_view eventKey) {
    Flags flags;
    // An unknown key fails here and, without a progress entry, ends as accept.
    if (quest::checkQuest(std::string(eventKey))) {
        flags.done = true;
        return flags;
    }
    const mdl::GameSave& save = mdl::current();
    auto progress = save.event.value.find(eventKey);
    const bool visited = progress != save.event.value.end() && progress->second.visited;
    (visited ? flags.notDone : flags.accept) = true;
    return flags;
}

}  // namespace ctr::questicon
