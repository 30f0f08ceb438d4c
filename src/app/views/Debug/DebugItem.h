#pragma once
// One row of the developer panel: the item's name (a typed Chinese name picks
// another item), the amount to add and the add button.
//
// Layout nodes: `Layout` (root, 1060 x 200), `Name`, `Num` (text fields), `Btn` ("onClick").
// Events: `onLanguage`.

#include <string>

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class DebugItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<DebugItem> RESOURCE_FILENAME{"Debug.DebugItem"};
    static constexpr const char* kScreen = "Debug.DebugItem";
    static void describe(mvc::Methods<DebugItem> m) { m.add(WH_CALLBACK(onClick)); }

    // The row's item.
    void setKey(const std::string& key) { key_ = key; }
    const std::string& key() const { return key_; }
    // Adds the amount of the item named to the bag; a bad amount is refused with a toast.
    void onClick();

protected:
    void onCreate() override;
    void onEnterView() override { showTexts(); }

private:
    void onLanguage() { showTexts(); }
    void showTexts();

    std::string key_;
};

}  // namespace views
