#include "app/views/Dialog/DialogSteps.h"

#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/util/audio.h"
#include "engine/layout/Timeline.h"
#include "packages/mvc/LayoutUi.h"

namespace views {

// Opens the shared confirmation through the dialog host and turns its numeric answer into a bool;
// 1 alone counts as yes. A missing host or confirmation gives false, and the answer is then never
// called.
bool askFirst(mvc::View& owner, const std::string& key, std::function<void(bool)> answer) {
    auto* host = ctr::screens::host();
    auto* confirm = host ? ctr::screens::screenAs<ctr::screens::ConfirmScreen>(
                               host->showTopDialog(ctr::screens::kContinueDialog))
                         : nullptr;
    if (!confirm) return false;
    // Held weakly: the answer may come after the owner is gone, and it is dropped then.
    std::weak_ptr<engine::Node> alive = owner.nodePtr();
    confirm->setKey(key).setOKListener([alive, answer = std::move(answer)](int ok) {
        if (alive.lock()) answer(ok == 1);
    });
    return true;
}

void playLooped(const std::string& name) {
    audio::SoundInfo sound;
    sound.name = name;
    // Zero means endless repetition here, not a single play.
    sound.loop = 0;
    audio::playInfo(std::move(sound));
}

bool isClosing(const mvc::View& dialog) {
    // A dialog without a layout or an animation counts as not closing.
    const mvc::LayoutUi* layout = dialog.getResourceUI();
    return layout && layout->animation() && layout->animation()->currentRange() == "close";
}

}  // namespace views
