#pragma once
// The build confirmation: a building's name, description, cost (counted over
// the bag and the storage bin) and hours, with the button that starts it. It
// reports nothing to its opener; the build's effects arrive as events.
//
// Layout nodes: `ly`, `BG` (touch-taking backdrops), `Panel_5` (body), the plate
// `FileNode_1` with `Text_13` and `btnClose` ("onClose"), `BuildDesc`, `xiaohao`,
// `BuildNeed` (RichText), `Time`, `BuildTime` (RichText), `btnBuild` ("onBuild").
// Ranges 'show' and 'close'. Events: `onLanguage`.

#include <string>

#include "packages/mvc/ViewBase.h"

namespace views {

class BuildInformation : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<BuildInformation> RESOURCE_FILENAME{"Dialog.BuildInformation"};
    // The screen name openers pass to showTopDialog.
    static constexpr const char* kScreen = "Dialog.BuildInformation";
    static void describe(mvc::Methods<BuildInformation> m) {
        m.add(WH_CALLBACK(onBuild), WH_CALLBACK(onClose));
    }

    // Shows the building of that BUILDING key; called once, right after opening.
    void setKey(const std::string& key);
    // The building shown.
    const std::string& key() const { return key_; }

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    // The build button: builds and fades out when the cost can be paid, else toasts `notenough`.
    void onBuild();
    // The close button: nothing of its own; the view base then fades the dialog out.
    void onClose() {}
    // The language changed: the building's texts again.
    void onLanguage() { fillTexts(); }
    // The name, cost lines, hours, description and cost header in the current language.
    void fillTexts();

    std::string key_;
    // Set by a build tap: the dialog is fading out and must not start (and pay for) a second build.
    bool building_ = false;
};

}  // namespace views
