#pragma once
// The notice marquee: each notice text runs from right to left across the strip,
// lined up 75 units behind the text before it, at 300 units per second. When the
// text added last has left, it tells the notice poll with `onPushMessageOver`.
// Texts are plain labels: markup in a notice is shown as written.
//
// Layout nodes: `Panel` (the strip; the running texts are its children),
// `Txt` (the template label, emptied on entering the scene). No callbacks.
// Events: `onPushMessage` (payload: the notice text, a std::string).

#include <memory>
#include <string>

#include "engine/ui/Label.h"
#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class ZouMaDeng : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<ZouMaDeng> RESOURCE_FILENAME{"Common.ZouMaDeng"};

    // Units per second every text moves at.
    static constexpr float kSpeed = 300;
    // Gap between the end of one text and the start of the next.
    static constexpr float kGap = 75;

    // Starts one running text (see the class comment).
    void push(const std::string& text);

protected:
    void onCreate() override;
    // The template's placeholder is not a notice.
    void onEnterView() override;

private:
    void onPushMessage(const std::string& text) { push(text); }
    // Ends one text's run; the last one added reports the strip empty.
    void finish(const engine::ui::Label* label);

    // The text added last while it still runs.
    std::weak_ptr<engine::ui::Label> lastTxt_;
};

}  // namespace views
