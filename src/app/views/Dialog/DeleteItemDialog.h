#pragma once
// The discard confirmation: asks before a whole bag stack is thrown away and,
// on OK, removes it from the bag itself (one of the few screens that write the
// save). OK acts once, and only on the stack the details popup showed (found
// by its sequence number); then the popup is told to close (`onItemDelete`).
//
// Layout nodes: `Panel_1` (body), plate `FileNode_1` (`btnClose` -> "onClose"),
// `Desc`, `btnOK` ("onOK"), `btnCancel` ("onClose"). Events: `onLanguage`.

#include "app/views/Dialog/ItemDetailRecord.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class DeleteItemDialog : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<DeleteItemDialog> RESOURCE_FILENAME{"Dialog.DeleteItemDialog"};
    // The screen name it opens under (top dialog layer).
    static constexpr const char* kScreen = "Dialog.DeleteItemDialog";
    static void describe(mvc::Methods<DeleteItemDialog> m) { m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose)); }

    // The stack to discard, as the details popup showed it.
    void setKey(const ItemDetailRecord& record) { record_ = record; }

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    void onOK();
    bool onClose();
    void onLanguage();

    ItemDetailRecord record_;
    bool closing_ = false;
};

}  // namespace views
