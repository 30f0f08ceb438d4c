#pragma once
// The language picker: one row per interface language (cn, en, tn, top to
// bottom, none marked). A row switches the language, which the settings save
// keeps, and the picker fades out; the close button changes nothing.
//
// Layout nodes: `BG` (dims and takes stray taps), `Panel_1` (fades) with
// `Image_1`, `Image_2`, `List`, `btnClose` ("onClose"). Ranges "show", "close".

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class Language : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<Language> RESOURCE_FILENAME{"Setting.Language"};
    static void describe(mvc::Methods<Language> m) { m.add(WH_CALLBACK(onClose)); }

protected:
    // The rows, built once.
    void onEnterView() override { BuildData(); }

private:
    // Empties the list and adds the rows of cn, en and tn.
    void BuildData();
    // Fades out; nothing changes.
    void onClose() {}
};

}  // namespace views
