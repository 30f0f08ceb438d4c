#pragma once
// The toast: one line on a dark strip across the middle of the screen that rises
// for its "show" animation and closes itself at that animation's end. The toast
// queue of the notice rules creates it and adds it above the current scene.
//
// Layout nodes: `Panel` (the band that rises), `Image_1` (the strip), `txtMessage`
// (a rich-text label). Frame event "onEnd" at the end of "show". No callbacks.

#include "app/controllers/screens/Toast.h"
#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class Message : public mvc::ViewBase, public ctr::screens::Toast {
public:
    static constexpr mvc::Resource<Message> RESOURCE_FILENAME{"Common.Message"};
    static void describe(mvc::Methods<Message> m) { m.add(WH_FRAME(onEnd)); }

    // Shows a plain text or rich-text line (an empty one shows as a blank).
    Message& setString(const std::string& text) override;
    // Shows the text in the current language.
    Message& setString(const lang::LangText& text) override;

protected:
    // Restarts "show", so the toast's time counts from when it is added.
    void onEnterView() override;

private:
    // The base closes the toast once this has run.
    void onEnd(engine::Node*, int) {}
};

}  // namespace views
