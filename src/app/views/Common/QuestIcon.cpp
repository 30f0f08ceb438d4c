/*
 * Sets three pictures together from one quest's flags, so none stays visible from an earlier call.
 */
#include "app/views/Common/QuestIcon.h"

#include "app/views/Common/WidgetSeams.h"

namespace views {

void QuestIcon::onQuest(const std::string& eventKey) {
    key_ = eventKey;
    const QuestFlags flags = questFlags(eventKey);
    show(flags.accept, flags.notDone, flags.done);
}

void QuestIcon::onUsual() {
    // key_ is left alone, so questKey() still returns the last quest.
    show(false, false, false);
}

void QuestIcon::show(bool accept, bool notDone, bool done) {
    if (auto* n = ui("Accept")) n->setVisible(accept);
    if (auto* n = ui("NotDone")) n->setVisible(notDone);
    if (auto* n = ui("Done")) n->setVisible(done);
}

}  // namespace views
