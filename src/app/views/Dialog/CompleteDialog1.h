#pragma once
// The mural's research confirm: the entry's name and description, what
// learning it needs against the bag and the storage bin, and its hours. Learn
// tests the needs and hands over to the opener, which starts the research and
// closes the dialog; the close button calls nothing. The needs and the button's
// look are drawn when the key is set (Learn tests afresh on every tap).
//
// Layout nodes: `ly`, `BG` (touch-taking backdrops), `Panel_5`, the plate `FileNode_1` with
// `Text_13` and `btnClose` ("onClose"), `Desc`, `btnOK` ("onOK"), `Numtxt` (hidden),
// `Text_2_0`, `Require` (RichText), `Text_3`, `Time`. Ranges "show", "close".
// Events: `onLanguage`.

#include <functional>
#include <optional>
#include <string>

#include "packages/mvc/ViewBase.h"

namespace views {

class CompleteDialog1 : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<CompleteDialog1> RESOURCE_FILENAME{"Dialog.CompleteDialog1"};
    static constexpr const char* kScreen = "Dialog.CompleteDialog1";
    static void describe(mvc::Methods<CompleteDialog1> m) { m.add(WH_CALLBACK(onOK), WH_CALLBACK(onClose)); }

    // The research entry (a SCIENCE key); draws its needs, hours and button.
    CompleteDialog1& setKey(const std::string& key);
    // Called with 1 when Learn passes its test; closing calls nothing.
    CompleteDialog1& setOKListener(std::function<void(int quantity)> listener);

protected:
    void onCreate() override;
    void onEnterView() override;

private:
    // The needs once; then the listener.
    void onOK();
    // The close button: nothing of its own; the view base fades the dialog out.
    void onClose() {}
    // Every text again in the new language; the hours and the button's look stay as drawn.
    void onLanguage() { setTexts(); }
    // Headings, and with a key its title, description, needs and button title.
    void setTexts();

    std::optional<std::string> key_;
    std::function<void(int)> okListener_;
};

}  // namespace views
