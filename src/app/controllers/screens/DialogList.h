#pragma once
// The bookkeeping of a dialog host: open dialogs by screen name, one entry per
// name, and closing with the close animation. The main scene, the cover and the
// test scene share it, so the rules meet the same behaviour everywhere.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "packages/mvc/View.h"

namespace ctr::screens {

class DialogList {
public:
    // How a forgotten dialog leaves the screen; the default plays its close
    // animation (util::playClose).
    using Closer = std::function<void(mvc::View&)>;

    explicit DialogList(Closer closer = {});

    // Remembers the dialog under its name, replacing an earlier entry (which stays open).
    void remember(const std::string& name, std::shared_ptr<mvc::View> dialog);
    // Forgets the entry of the name and closes its dialog; nothing when none.
    void close(const std::string& name);
    // Forgets and closes every entry.
    void closeAll();
    // The dialog remembered under the name, or null.
    mvc::View* find(const std::string& name) const;
    // Forgets the entry of the name when it is this dialog (a dialog that closed itself).
    void forget(const std::string& name, const mvc::View* dialog);

private:
    Closer closer_;
    std::map<std::string, std::weak_ptr<mvc::View>> dialogs_;
};

}  // namespace ctr::screens
