#pragma once
// What every quest page shares: the person's name as title, one page text, the
// answer buttons and the plate's close button. The quest flow keys the page
// again and again; each keying re-sets everything shown and replaces the
// listener. A page never closes itself: its close button answers "close" and
// the flow closes it. The texts follow a change of language.
//
// Layout nodes every page has: `ly`, `BG` (touch-taking backdrops), `Panel_1`
// (the faded body), the plate `FileNode_1` with `Text_13` and `btnClose`
// ("onClose"), and `Desc`. Ranges "show" and "close".

#include <optional>
#include <string>

#include "app/controllers/screens/QuestPage.h"
#include "app/models/staticData/StoryRows.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class QuestPageView : public mvc::ViewBase, public ctr::screens::QuestPage {
public:
    QuestPage& setKey(const std::string& eventKey, const lang::Text& text,
                      const lang::Text& caption) override;
    QuestPage& setListener(Listener listener) override;
    // The event key given last; none before the first keying.
    const std::optional<std::string>& key() const { return key_; }

protected:
    // Which taps report an analytics condition ("<class>:onOK_<key>", "<class>:onClose_<key>").
    struct Reports {
        const char* page = nullptr;  // the class part of the condition; null: nothing is reported
        bool ok = false;
        bool close = false;
    };
    QuestPageView() = default;
    explicit QuestPageView(Reports reports) : reports_(reports) {}

    // Listens to `onLanguage` for the page's life (pages add their own events).
    void onCreate() override;
    // Sets the page's fixed captions (it may be entered before it is keyed).
    void onEnterView() override;

    // The fixed captions of the page's buttons and headings, in the current language.
    virtual void setCaptions() {}
    // Shows what the keyed page shows beside title and text (goods, time, panels); also run
    // on a change of language.
    virtual void refreshPage() {}
    // Shows the page text in `Desc` (a plain or a rich-text label).
    virtual void refreshDesc();
    // Whether a positive tap may answer now (hand-over pages test their want and say why not).
    virtual bool mayAnswer() { return true; }

    // The positive answer: reports, then answers unless the page holds it back.
    void answerOk(const std::string& answer = "ok");
    // The plate's close button and every button wired to "onClose": answers "close" and keeps
    // the page open (true) for the flow to close.
    bool onClose();
    // Re-sets every text in the new language; the listener and the page stay.
    void onLanguage();

    // Gives the answer to a copy of the listener: the listener may key the page again, with a
    // new listener, during its own call.
    void answer(const std::string& value);
    // Reports the condition of a handler ("onOK", "onClose") when the page reports it.
    void report(const char* handler) const;
    // The EVENT row of the key; null before keying or for an unknown key.
    const staticData::EventRow* row() const;
    // Whether the bag can take everything the keyed quest gives (true when it gives nothing).
    bool rewardFits() const;

    lang::Text text_ = std::string();     // the page text
    lang::Text caption_ = std::string();  // the caption the flow gave

private:
    // The person's name of the keyed quest.
    void showTitle();

    Reports reports_;
    std::optional<std::string> key_;
    Listener listener_;
};

}  // namespace views
