#pragma once
// The state dialog, opened from a gauge of the status bar: the state's name and
// what it means. Keyed "temp" it describes the band of the body temperature and
// keyed "time" the part of the day with its hours, though the gauges pass neither.
// It follows a change of language.
//
// Layout nodes: `ly`, `BG` (touch-taking veils), `Panel_1` (faded), the plate
// `FileNode_1` (`Text_13`, `btnClose` -> "onClose"), `Desc`, `time` (hidden) with
// `from`, `connect`, `to`, `hour`. Ranges "show", "close". Events: `onLanguage`.

#include <string>

#include "app/util/EventIds.h"
#include "app/views/Common/StateKeyScreen.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class StatueDialog : public mvc::ViewBase, public StateKeyScreen {
public:
    static constexpr mvc::Resource<StatueDialog> RESOURCE_FILENAME{"Dialog.StatueDialog"};
    static void describe(mvc::Methods<StatueDialog> m) { m.add(WH_CALLBACK(onClose)); }

    void setKey(const std::string& key) override;

protected:
    void onCreate() override { addEvent(event::onLanguage, &StatueDialog::onLanguage); }
    void onEnterView() override;

private:
    void onClose() {}
    void onLanguage();

    std::string key_;
};

}  // namespace views
