#include "app/controllers/quest/Talk.h"

#include <utility>

#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/QuestPage.h"
#include "engine/base/Log.h"

namespace ctr::quest {

struct Talk {
    std::weak_ptr<mvc::View> page;  // the page shown last; may have left since
    std::string screen;             // its screen name
    // The completion of the flow waiting for an answer. The conversation owns the
    // waiting flow through it: dropping the conversation destroys the flow.
    async::AsyncFunc<std::string>::Completion pending;
};

namespace {

std::shared_ptr<Talk>& running() {
    static std::shared_ptr<Talk> talk;
    return talk;
}

// The page is still on screen as far as the scene knows: not closed and not
// forgotten by a scene that closed every dialog.
bool pageOpen(const Talk& talk) {
    auto page = talk.page.lock();
    auto* host = screens::host();
    return page && host && host->findDialog(talk.screen) == page.get();
}

void closePage(Talk& talk) {
    if (pageOpen(talk)) screens::host()->closeDialog(talk.screen);
    talk.page.reset();
}

// An answer from a page. Only the conversation's own page, still open, answers,
// and only while the conversation waits for it.
void deliver(const TalkRef& ref, const std::weak_ptr<mvc::View>& sender, const std::string& answer) {
    std::shared_ptr<Talk> talk = ref.lock();
    if (!talk || talk != running() || talk->page.lock() != sender.lock()) return;
    if (!pageOpen(*talk)) {
        // Closed behind our back: the conversation is over, and its waiting flow with it.
        running().reset();
        return;
    }
    auto done = std::exchange(talk->pending, nullptr);
    if (done) done(answer);
}

void showPage(const TalkRef& ref, const std::string& screen, const std::string& eventKey,
              const lang::Text& text, const lang::Text& caption,
              async::AsyncFunc<std::string>::Completion done) {
    std::shared_ptr<Talk> talk = ref.lock();
    // Taken over: dropping the completion ends the flow here.
    if (!talk || talk != running()) return;
    auto* host = screens::host();
    if (!host) return;
    std::shared_ptr<mvc::View> page;
    if (talk->screen == screen && pageOpen(*talk)) {
        page = talk->page.lock();
    } else {
        closePage(*talk);
        page = host->showDialog(screen);
    }
    auto* quest = screens::screenAs<screens::QuestPage>(page);
    if (!quest) {
        engine::log::error("quest: " + screen + " is no quest page");
        return;
    }
    talk->page = page;
    talk->screen = screen;
    talk->pending = std::move(done);
    std::weak_ptr<mvc::View> sender = page;
    quest->setKey(eventKey, text, caption).setListener([ref, sender](const std::string& answer) {
        deliver(ref, sender, answer);
    });
}

}  // namespace

TalkRef startTalk() {
    auto next = std::make_shared<Talk>();
    std::shared_ptr<Talk> old = std::exchange(running(), next);
    if (old && pageOpen(*old)) {
        next->page = old->page;
        next->screen = old->screen;
    }
    // The replaced conversation, and the flow waiting in it, end here.
    old.reset();
    return next;
}

bool isCurrent(const TalkRef& talk) {
    auto held = talk.lock();
    return held && held == running();
}

async::AsyncFunc<std::string> ask(TalkRef talk, std::string screen, std::string eventKey, lang::Text text,
                                  lang::Text caption) {
    return async::AsyncFunc<std::string>(
        [talk = std::move(talk), screen = std::move(screen), eventKey = std::move(eventKey),
         text = std::move(text),
         caption = std::move(caption)](async::AsyncFunc<std::string>::Completion done) {
            showPage(talk, screen, eventKey, text, caption, std::move(done));
        });
}

void endTalk(const TalkRef& ref) {
    std::shared_ptr<Talk> talk = ref.lock();
    if (!talk || talk != running()) return;
    closePage(*talk);
    running().reset();
}

void resetTalks() {
    running().reset();
}

}  // namespace ctr::quest
