#pragma once
// One row of the build list: a buildable building's name, cost (need only,
// red where the bag and the storage bin hold too few), hours and description,
// with a build button enabled only while the cost can be paid.
//
// Layout nodes: `Layout` (root, 640 x 180), `Image_1`, `Name`, `BuildIcon` (the building's picture),
// `Text_2`, `Require` (RichText), `Text_3`, `Time`, `Desc`, `Btn` ("onClick"). Events: `onLanguage`.

#include <string>

#include "packages/mvc/ViewBase.h"

namespace views {

class BuildItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<BuildItem> RESOURCE_FILENAME{"Build.BuildItem"};
    // The screen name rows are created under.
    static constexpr const char* kScreen = "Build.BuildItem";
    static void describe(mvc::Methods<BuildItem> m) { m.add(WH_CALLBACK(onClick)); }

    // The row's BUILDING key; set before the row enters the list.
    void setKey(const std::string& key) { key_ = key; }
    // The row's BUILDING key.
    const std::string& key() const { return key_; }

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    // A tap on the enabled button: builds (the controller pays and passes the hours).
    void onClick();
    // The language changed: the texts again.
    void onLanguage() { languagePass(); }
    // The name, cost lines, hours, description and headers in the current language.
    void languagePass();

    std::string key_;
};

}  // namespace views
