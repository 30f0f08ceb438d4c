#pragma once
// One ranking row: flag, rank, name and survival time in days and hours; the
// time words follow a change of language. A long name is fitted into its box.
//
// Layout nodes: `Layout` (root, 690 x 134), `Image_1`, `Area`, `Num`, `Name`, `Time`.
// Events: `onLanguage`.

#include "app/controllers/screens/RankReplies.h"
#include "packages/mvc/Methods.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class RankingItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<RankingItem> RESOURCE_FILENAME{"Ranking.RankingItem"};
    // The screen name rows are created under.
    static constexpr const char* kScreen = "Ranking.RankingItem";

    // Shows a checked ranking row.
    void setData(const ctr::screens::RankRow& row);
    // The row shown.
    const ctr::screens::RankRow& data() const { return row_; }

protected:
    void onCreate() override;

private:
    void onLanguage() { show(); }
    void show();

    ctr::screens::RankRow row_;
    float nameSize_ = 0;  // the layout's font size of `Name`
};

}  // namespace views
