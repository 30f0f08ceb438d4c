#pragma once
// One row of the language picker: the name of its language (in the current
// interface language); a tap switches to it, saves, closes the picker through
// the scene and empties the message log.
//
// Layout nodes: `Layout` (root, 480 x 100), `Btn` ("onClick"), `Name`. Events: `onLanguage`.

#include <string>

#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class LanguageItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<LanguageItem> RESOURCE_FILENAME{"Setting.LanguageItem"};
    // The screen name rows are created under.
    static constexpr const char* kScreen = "Setting.LanguageItem";
    static void describe(mvc::Methods<LanguageItem> m) { m.add(WH_CALLBACK(onClick)); }

    // Stores the language code and shows its name at once.
    void setkey(const std::string& code);
    // The row's language code.
    const std::string& key() const { return key_; }

protected:
    void onCreate() override;

private:
    // Switches to the row's language (also the one in use), closes the picker, clears the log.
    void onClick();
    void onLanguage() { showName(); }
    // The language's name in the current interface language.
    void showName();

    std::string key_;
};

}  // namespace views
