// The ranking screen over the cover with a fake ranking client whose pages go
// through the network client's own reading: paging by the rows received, the
// end of the ranking, rows with odd areas and long names kept and fitted, the
// own row and the ranking id, time-outs and replies after closing, and the time
// texts.

#include <gtest/gtest.h>

#include "app/controllers/screens/RankingClient.h"
#include "app/models/gameData/Current.h"
#include "app/net/RankReply.h"
#include "app/views/Ranking/RankTexts.h"
#include "app/views/Ranking/RankingItem.h"
#include "app/views/Ranking/RankingView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "support/screens/FlowStage.h"

namespace {

using engine::json::Json;

// Remembers each request; the test answers them.
class FakeRanking : public ctr::screens::RankingClient {
public:
    // begin and end are both inclusive ranks, so 1 and 10 ask for ten rows.
    struct Request {
        int begin, end;
        PageReply reply;
    };
    // The reply is stored and not called, so the screen stays in its loading state until a test
    // answers. That is what lets a test run into the time-out or answer after the screen has
    // closed.
    void getrank(int begin, int end, PageReply reply) override {
        requests.push_back({begin, end, std::move(reply)});
    }
    // Requests pile up over all the openings in one test, so back() is the latest one and the
    // counts in the tests run from SetUp.
    std::vector<Request> requests;
};

// Builds count rows with consecutive ranks from first on: rows(11, 7) gives p11 to p17. Each has
// an area with a flag and a time of 30 hours, so a test only changes the fields it is about.
Json rows(int first, int count) {
    Json data = Json::array();
    for (int i = 0; i < count; ++i)
        data.push_back(
            {{"name", "p" + std::to_string(first + i)}, {"rank", first + i}, {"time", 30}, {"area", "CN"}});
    return data;
}

class RankingViewTest : public flow_test::FlowStage {
protected:
    void SetUp() override {
        FlowStage::SetUp();
        // The fixture keeps its own share of the client, so the tests can read what the screen
        // asked for through the installed one.
        client = std::make_shared<FakeRanking>();
        ctr::screens::installRanking(client);
        makeGame();
        app->enterScene("CoverScene");
        // An empty id lets the first reply bring one. The tests on malformed and late ids also
        // need it: they check that the id is still empty at the end.
        mdl::current().playerid = "";
    }
    void TearDown() override {
        ctr::screens::installRanking(nullptr);
        FlowStage::TearDown();
    }
    // Has to run before items(), listed(), tips() and scrollToEnd(), which all read the view it
    // stores. It throws because a fatal gtest assertion cannot be used in a function that returns
    // a value.
    views::RankingView& open() {
        auto* host = ctr::screens::host();
        view = dynamic_cast<views::RankingView*>(host->showTopDialog("Ranking.RankingView").get());
        if (!view) throw std::logic_error("no ranking screen");
        return *view;
    }
    // Answers the last request with the body as the server would send it.
    void answer(const Json& body) {
        const auto& asked = client->requests.back();
        // The callback is copied out first: if the call makes the screen ask for another page, the
        // push_back may move the vector that asked refers into. The page size is worked out before
        // the call begins, so a request for 18 to 27 passes 10.
        auto reply = asked.reply;
        reply(netreply::readRankPage(body, static_cast<std::size_t>(asked.end - asked.begin + 1)));
        advance(0.5);
    }
    // Gives only the entries that are ranking rows, while listed() counts whatever is in the list.
    std::vector<views::RankingItem*> items() const {
        std::vector<views::RankingItem*> out;
        for (const auto& item : view->ui<engine::ui::ListView>("List")->items())
            if (auto* row = dynamic_cast<views::RankingItem*>(item.get())) out.push_back(row);
        return out;
    }
    // Scrolls the list to its end; the screen watches the position every frame.
    void scrollToEnd() {
        // The scroll takes 0.1 s and 0.3 s pass, so frames are left after it for the screen to
        // notice the end and ask for the next page.
        view->ui<engine::ui::ListView>("List")->scrollToPercentVertical(100, 0.1f, false);
        advance(0.3);
    }
    std::size_t listed() const { return view->ui<engine::ui::ListView>("List")->items().size(); }
    // A hidden label counts as no tip, whatever text it still holds.
    std::string tips() const {
        auto* tips = view->ui<engine::ui::Label>("Tips");
        return tips->isVisible() ? tips->string() : "";
    }

    std::shared_ptr<FakeRanking> client;
    views::RankingView* view = nullptr;
};

TEST_F(RankingViewTest, PagesFollowWhatCameAndAnEmptyPageEndsTheFetching) {
    open();
    ASSERT_EQ(client->requests.size(), 1u);
    EXPECT_EQ(client->requests[0].begin, 1);
    EXPECT_EQ(client->requests[0].end, 10);
    EXPECT_EQ(tips(), "正在读取排行榜……");
    answer({{"data", rows(1, 10)}});
    EXPECT_EQ(listed(), 10u);
    EXPECT_EQ(tips(), "");
    view->onListScrolled();
    EXPECT_EQ(client->requests.size(), 1u) << "the end of the list is not in view yet";
    scrollToEnd();
    ASSERT_EQ(client->requests.size(), 2u);
    EXPECT_EQ(client->requests[1].begin, 11);
    EXPECT_EQ(client->requests[1].end, 20);
    view->onListScrolled();
    EXPECT_EQ(client->requests.size(), 2u) << "nothing more while a page is out";
    // A page shorter than the ten rows asked for does not end the ranking. The next request starts
    // after the rows received: 10 + 7 = 17, so from 18.
    answer({{"data", rows(11, 7)}});
    scrollToEnd();
    ASSERT_EQ(client->requests.size(), 3u);
    EXPECT_EQ(client->requests[2].begin, 18);
    EXPECT_EQ(client->requests[2].end, 27);
    // Only the empty page stops the paging: the scroll after it sends no fourth request, and the
    // list keeps its 17 rows.
    answer({{"data", Json::array()}});
    scrollToEnd();
    EXPECT_EQ(client->requests.size(), 3u) << "the end of the ranking";
    EXPECT_EQ(listed(), 17u);
}

TEST_F(RankingViewTest, RowsWithOddAreasOrLongNamesStayAndPagingCountsEveryRowReceived) {
    open();
    Json data = rows(1, 10);
    // Rows 0, 4 and 8 get "x/y", rows 2 and 6 the ten-letter area, and row 0 then loses its area
    // altogether. The odd rows keep "CN", so a flag is expected exactly where i % 2 is 1.
    for (std::size_t i = 0; i < data.size(); i += 2)
        data[i]["area"] = i % 4 ? Json("ABCDEFGHIJ") : Json("x/y");
    data[0].erase("area");
    data[3]["name"] = std::string(300, 'W');
    // A time with a fraction must not cost the row its place in the list.
    data[5]["time"] = 49.5;
    answer({{"data", data}, {"id", "bad id;drop table"}});
    std::vector<views::RankingItem*> shown = items();
    ASSERT_EQ(shown.size(), 10u) << "no row is lost";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->data().rank, static_cast<long long>(i + 1));
        EXPECT_EQ(shown[i]->ui("Area")->isVisible(), i % 2 == 1) << "an odd area shows no flag, row " << i;
    }
    auto* name = shown[3]->ui<engine::ui::Label>("Name");
    // The 300 letters may wrap, but all the lines together must fit the height of the box.
    EXPECT_LE(name->lines().size() * name->lineHeight(), name->contentSize().height)
        << "a long name stays inside its box";
    EXPECT_EQ(mdl::current().playerid.value_or(""), "") << "a malformed id is not taken";

    // A row that cannot be read still took its rank: the next page starts after it.
    scrollToEnd();
    ASSERT_EQ(client->requests.size(), 2u);
    EXPECT_EQ(client->requests[1].begin, 11);
    Json next = rows(11, 10);
    // Index 4 of this page is rank 15. It is left out of the list, giving 10 + 9 = 19 rows, yet it
    // counts for the paging, so the next request starts at 21 and not at 20.
    next[4] = "not a row";
    answer({{"data", next}});
    EXPECT_EQ(items().size(), 19u);
    scrollToEnd();
    ASSERT_EQ(client->requests.size(), 3u);
    EXPECT_EQ(client->requests[2].begin, 21) << "no rank is asked for twice";

    struct Flag {
        const char* area;
        bool shown;
    };
    // Letters with a digit still name a flag. Path characters, an empty area and an overlong one
    // give no image at all.
    for (const Flag f : {Flag{"CN", true}, Flag{"us1", true}, Flag{"../x", false}, Flag{"", false},
                         Flag{"ABCDEFGHIJ", false}})
        EXPECT_EQ(views::flagImage(f.area).has_value(), f.shown) << f.area;
}

TEST_F(RankingViewTest, TheOwnRowAndTheIdComeFromTheFirstReplyOnly) {
    open();
    answer(
        {{"data", rows(1, 10)}, {"id", "abc123"}, {"ownRank", {{"name", "me"}, {"rank", 57}, {"time", 49}}}});
    EXPECT_EQ(mdl::current().playerid, "abc123");
    // The id goes into the running game and into the store, under its own key.
    EXPECT_EQ(store.get("PlayerID"), "abc123");
    ASSERT_EQ(view->ui("Person")->children().size(), 1u);
    scrollToEnd();
    ASSERT_EQ(client->requests.size(), 2u);
    // The second page brings another id and another own row. Had either been used, the id would
    // read "other" or Person would hold two children.
    answer(
        {{"data", rows(11, 3)}, {"id", "other"}, {"ownRank", {{"name", "me"}, {"rank", 50}, {"time", 60}}}});
    EXPECT_EQ(mdl::current().playerid, "abc123") << "a known id stays";
    EXPECT_EQ(view->ui("Person")->children().size(), 1u) << "the own line is placed once";
}

TEST_F(RankingViewTest, FailureTimeOutAndAReplyAfterClosingEndTheLoadingSafely) {
    open();
    // An empty optional is how a failed request reaches the screen. There is no body to read, so
    // answer() is not used.
    client->requests.back().reply(std::nullopt);
    EXPECT_FALSE(view->isLoading());
    EXPECT_EQ(tips(), "排行榜暂时连不上，请稍后再试。");
    EXPECT_FALSE(view->scrollEnable());

    tap(*view->ui("btnClose"));
    advance(0.5);
    open();
    EXPECT_EQ(client->requests.back().begin, 1) << "opening again starts from rank 1";
    // Half a second beyond the limit makes sure that a frame runs after it has passed.
    advance(views::RankingView::kReplyTimeout + 0.5);
    EXPECT_FALSE(view->isLoading()) << "the server never answered";
    EXPECT_EQ(tips(), "排行榜暂时连不上，请稍后再试。");
    answer({{"data", rows(1, 10)}});
    EXPECT_EQ(listed(), 0u) << "a reply after the time-out is dropped";

    open();
    // The callback is copied while the screen is open and called after it has closed. From then on
    // the test looks only at the model, since view may point to a screen that is gone.
    auto late = client->requests.back().reply;
    tap(*view->ui("btnClose"));
    advance(0.5);
    late(netreply::readRankPage(Json{{"data", rows(1, 10)}, {"id", "late"}}, 10));
    advance(0.5);
    EXPECT_EQ(mdl::current().playerid.value_or(""), "") << "a reply after closing is dropped";
}

TEST_F(RankingViewTest, TimesShowDaysAndHoursInTheCurrentLanguage) {
    struct Case {
        long long hours;
        const char* cn;
    };
    // Whole days come first and the rest stays as hours: 49 = 2 x 24 + 1. Zero parts are still
    // written out.
    for (const Case c : {Case{0, "0天\n0小时"}, Case{24, "1天\n0小时"}, Case{49, "2天\n1小时"}})
        EXPECT_EQ(views::survivalTime(c.hours, "天", "小时"), c.cn);
    open();
    answer({{"data", rows(1, 1)}});
    auto* row = dynamic_cast<views::RankingItem*>(view->ui<engine::ui::ListView>("List")->items()[0].get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ui<engine::ui::Label>("Time")->string(), "1天\n6小时");
    // The row is already in the list when the language changes, so its 30 hours have to be written
    // anew without a reload.
    mdr::setLanguage("en");
    EXPECT_EQ(row->ui<engine::ui::Label>("Time")->string(), "1d\n6h");
}

TEST_F(RankingViewTest, AddressedNodesExist) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"Ranking.RankingView",
         {"BG", "Ranking", "Text_13", "btnClose", "Panel_2", "Text_9", "Text_1", "Text_2", "List", "Person",
          "Tips"}},
        {"Ranking.RankingItem", {"Area", "Num", "Name", "Time"}},
    };
    for (const auto& [screen, names] : cases) {
        auto made = app->createView(screen);
        // Nodes are looked up by name at run time, so a name missing from a layout shows up only
        // as a null pointer.
        for (const auto& name : names) EXPECT_NE(made->ui(name), nullptr) << screen << ": " << name;
    }
}

}  // namespace
