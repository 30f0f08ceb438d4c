#include "app/controllers/quest/QuestFlows.h"

#include <functional>
#include <optional>
#include <utility>

#include "app/controllers/fight/FightApi.h"
#include "app/controllers/quest/QuestRules.h"
#include "app/controllers/quest/Talk.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/LootScreen.h"
#include "app/controllers/screens/QuestPage.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "engine/base/Log.h"

namespace ctr::quest {

namespace {

namespace scr = ctr::screens;
using staticData::EventRow;
using staticData::Pages;

// The monster of the thief quest.
constexpr const char* kThiefMonster = "thief";

// The close control (and the camp page's leave) ends the conversation.
bool refused(const std::string& answer) {
    return answer == "close";
}

// Captions stay design texts, so that an open page follows a change of language.
lang::Text uiText(const char* key) {
    if (const lang::LangText* text = staticData::ui().text(key)) return *text;
    return std::string(key);
}

lang::Text textOf(const std::optional<lang::LangText>& text) {
    if (text) return *text;
    return std::string();
}

const Pages& pagesOf(const std::optional<Pages>& pages) {
    static const Pages none;
    return pages ? *pages : none;
}

// The closing screen follows from what the quest wants and gives.
const char* closingScreen(const EventRow& row) {
    if (!row.want.empty()) return row.get.empty() ? scr::kQuestNeedItemDialog : scr::kQuestNeedGiveDialog;
    return row.get.empty() ? scr::kQuestNormal : scr::kQuestGiveDialog;
}

// A fight with a result callback and no elite prefixes: it costs no time and answers once.
// Without a fight controller no fight can start, which counts as not won.
void startFight(std::string monster, std::function<void(bool)> done) {
    if (fight::FightApi* fights = fight::controller()) {
        fights->tofight(std::move(monster), mdl::KeySet{}, std::move(done));
        return;
    }
    engine::log::error("quest: no fight controller");
    done(false);
}

// The loot dialog over the register box; answers once it has been left.
void openLoot(std::function<void()> done) {
    scr::DialogHost* host = scr::host();
    auto* loot = host ? scr::screenAs<scr::LootScreen>(host->showDialog(scr::kVictoryDialog)) : nullptr;
    if (!loot) {
        done();
        return;
    }
    loot->setListener(std::move(done));
}

// A wait on a page of the conversation: its answer.
async::AsyncFunc<std::string> page(const TalkRef& talk, const char* screen, const std::string& key,
                                   const lang::LangText& text, const lang::Text& caption) {
    return ask(talk, screen, key, text, caption);
}

// The rows are copied: a game loaded during a conversation installs new tables.
std::optional<EventRow> rowOf(const std::string& key) {
    const EventRow* row = staticData::get().event.find(key);
    if (!row) return std::nullopt;
    return *row;
}

// Shows pages [from, to) in the plain page with the caption; false once one is refused
// (the conversation is then closed).
async::Flow plainPages(TalkRef talk, std::string key, Pages pages, std::size_t from, std::size_t to,
                       lang::Text caption, bool& goOn) {
    goOn = true;
    for (std::size_t i = from; i < to && i < pages.size(); ++i) {
        if (refused(co_await async::call(page(talk, scr::kQuestNormal, key, pages[i], caption)))) {
            endTalk(talk);
            goOn = false;
            co_return;
        }
    }
}

// Shows a page until the player refuses it (false, the conversation closed) or gives an
// answer that passes check (that answer).
async::Flow untilChecked(TalkRef talk, const char* screen, std::string key, lang::LangText text,
                         lang::Text caption, std::optional<std::string>& answer) {
    while (true) {
        std::string given = co_await async::call(page(talk, screen, key, text, caption));
        if (refused(given)) {
            endTalk(talk);
            answer.reset();
            co_return;
        }
        if (check(key)) {
            answer = std::move(given);
            co_return;
        }
    }
}

lang::LangText lastOf(const Pages& pages) {
    return pages.empty() ? lang::LangText{} : pages.back();
}

std::size_t allButLast(const Pages& pages) {
    return pages.empty() ? 0 : pages.size() - 1;
}

async::Flow ordinaryFlow(TalkRef talk, std::string key, EventRow row) {
    const Pages& d1 = pagesOf(row.d1);
    bool goOn = true;
    co_await plainPages(talk, key, d1, 0, allButLast(d1), uiText("next"), goOn);
    if (!goOn) co_return;
    std::optional<std::string> answer;
    co_await untilChecked(talk, closingScreen(row), key, lastOf(d1), uiText("yes"), answer);
    if (!answer) co_return;
    complete(key);
    const Pages& d2 = pagesOf(row.d2);
    co_await plainPages(talk, key, d2, 0, d2.size(), uiText("next"), goOn);
    if (goOn) endTalk(talk);
}

async::Flow thiefFlow(TalkRef talk, std::string key, EventRow row) {
    const bool beaten = mdl::current().event.value[key].killingRobber.value_or(false);
    bool goOn = true;
    if (!beaten) {
        const Pages& d1 = pagesOf(row.d1);
        co_await plainPages(talk, key, d1, 0, allButLast(d1), uiText("next"), goOn);
        if (!goOn) co_return;
        std::optional<std::string> answer;
        co_await untilChecked(talk, scr::kQuestThiefDialog, key, lastOf(d1), uiText("next"), answer);
        if (!answer) co_return;
        if (*answer != "fight") {
            endTalk(talk);
            co_return;
        }
        const bool won =
            co_await async::call(async::bind(startFight, std::string(kThiefMonster), async::callback));
        if (!won) {
            endTalk(talk);
            co_return;
        }
        // The thief is beaten: that and its reward stand even if the conversation is left
        // meanwhile, or the quest could never be completed.
        mdl::current().event.value[key].killingRobber = true;
        co_await async::call(async::bind(openLoot, async::callback));
        complete(key);
        if (!isCurrent(talk)) co_return;
    }
    const Pages& d2 = pagesOf(row.d2);
    co_await plainPages(talk, key, d2, 0, d2.size(), uiText("next"), goOn);
    if (goOn) endTalk(talk);
}

async::Flow graveFlow(TalkRef talk, std::string key, EventRow row) {
    mdl::current().event.value.try_emplace(key);
    const Pages& d1 = pagesOf(row.d1);
    const Pages& d2 = pagesOf(row.d2);
    bool goOn = true;
    co_await plainPages(talk, key, d1, 0, allButLast(d1), uiText("next"), goOn);
    if (!goOn) co_return;
    if (!d1.empty()) co_await plainPages(talk, key, d1, d1.size() - 1, d1.size(), textOf(row.giveDesc), goOn);
    if (!goOn) co_return;
    co_await plainPages(talk, key, d2, 0, allButLast(d2), uiText("next"), goOn);
    if (!goOn) co_return;
    if (!d2.empty()) co_await plainPages(talk, key, d2, d2.size() - 1, d2.size(), textOf(row.btn), goOn);
    if (!goOn) co_return;
    const bool won = co_await async::call(async::bind(startFight, row.mst.value_or(""), async::callback));
    if (!won) {
        endTalk(talk);
        co_return;
    }
    complete(key);
    co_await async::call(async::bind(openLoot, async::callback));
    endTalk(talk);
}

async::Flow campFlow(TalkRef talk, std::string key, EventRow row) {
    const Pages& d1 = pagesOf(row.d1);
    bool goOn = true;
    co_await plainPages(talk, key, d1, 0, allButLast(d1), uiText("next"), goOn);
    if (!goOn) co_return;
    std::optional<std::string> answer;
    co_await untilChecked(talk, scr::kQuestCampDialog, key, lastOf(d1), textOf(row.btn), answer);
    if (!answer) co_return;
    talkJoin(key);
    const Pages& d2 = pagesOf(row.d2);
    co_await plainPages(talk, key, d2, 0, d2.size(), uiText("next"), goOn);
    if (goOn) endTalk(talk);
}

using FlowFn = async::Flow (*)(TalkRef, std::string, EventRow);

void run(FlowFn flow, const std::string& key) {
    std::optional<EventRow> row = rowOf(key);
    if (!row) {
        engine::log::error("quest: no EVENT row " + key);
        return;
    }
    TalkRef talk = startTalk();
    async::create(
        [flow, talk, key, row = std::move(*row)]() mutable { return flow(talk, key, std::move(row)); });
}

}  // namespace

void begin(const std::string& key) {
    if (!staticData::get().event.find(key)) {
        engine::log::error("quest: no EVENT row " + key);
        return;
    }
    eventVisited(key);
    if (key == kThiefEvent) {
        begin_thief(key);
    } else if (key == kGraveEvent) {
        begin_graveEvent(key);
    } else if (key == kIceCampEvent || key == kFireCampEvent) {
        begin_camp(key);
    } else {
        run(ordinaryFlow, key);
    }
}

void begin_thief(const std::string& key) {
    run(thiefFlow, key);
}

void begin_graveEvent(const std::string& key) {
    run(graveFlow, key);
}

void begin_camp(const std::string& key) {
    run(campFlow, key);
}

}  // namespace ctr::quest
