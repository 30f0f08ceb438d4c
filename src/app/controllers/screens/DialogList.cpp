/*
 * Tracks open dialogs by name through weak pointers, so an entry never keeps its dialog alive, and
 * drops entries before running the closer on their dialogs.
 */
#include "app/controllers/screens/DialogList.h"

#include <vector>

#include "app/util/util.h"

namespace ctr::screens {

DialogList::DialogList(Closer closer)
    : closer_(closer ? std::move(closer) : Closer([](mvc::View& view) { util::playClose(view); })) {}

void DialogList::remember(const std::string& name, std::shared_ptr<mvc::View> dialog) {
    dialogs_[name] = dialog;
}

void DialogList::close(const std::string& name) {
    auto it = dialogs_.find(name);
    if (it == dialogs_.end()) return;
    auto dialog = it->second.lock();
    // Erased before the closer runs, so an entry the closer adds under this name survives.
    dialogs_.erase(it);
    if (dialog) closer_(*dialog);
}

void DialogList::closeAll() {
    // Closing may open or close other dialogs: take the list first.
    std::vector<std::shared_ptr<mvc::View>> open;
    for (auto& [name, weak] : dialogs_) {
        if (auto dialog = weak.lock()) open.push_back(std::move(dialog));
    }
    dialogs_.clear();
    for (auto& dialog : open) closer_(*dialog);
}

mvc::View* DialogList::find(const std::string& name) const {
    auto it = dialogs_.find(name);
    // The locked pointer is gone on return; the result lasts only while another owner holds the
    // dialog.
    return it == dialogs_.end() ? nullptr : it->second.lock().get();
}

void DialogList::forget(const std::string& name, const mvc::View* dialog) {
    auto it = dialogs_.find(name);
    // When B has replaced A under a name, A's late forget leaves B's entry alone.
    if (it != dialogs_.end() && it->second.lock().get() == dialog) dialogs_.erase(it);
}

}  // namespace ctr::screens
