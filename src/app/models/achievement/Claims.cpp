/*
 * Works out which achievements are open, claimed or claimable in one game, and turns claims into
 * page points and gifts. Completion is read from the lasting progress through isCompleted, while
 * claims live in the game save's click set, which holds achievement keys and gift signs alike.
 * Points are not stored: they are summed again from the claims on each request, so claim and
 * takeGift have no total to keep in step.
 */
#include "app/models/achievement/Claims.h"

#include "app/models/achievement/Progress.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/ValidLists.h"
#include "app/models/staticData/StaticData.h"

namespace achievement {

namespace {

using staticData::AchievementRow;

// Page -1 matches every row. A row without a page counts as page 0, the same default takeGift
// uses.
bool onPage(const AchievementRow& row, int page) {
    return page == -1 || row.page.value_or(0) == page;
}

mdl::ValidList<AchievementRow> validList(const mdl::GameSave& save) {
    return mdl::getAchievementValidList(save, staticData::get().achievement);
}

// The key under which a taken gift is remembered. Without a sign of its own the row's key serves,
// and rows that share a sign also share one claim.
std::string signOf(const std::string& key, const AchievementRow& row) {
    return row.sign.value_or(key);
}

}  // namespace

bool isListed(const mdl::GameSave& save, std::string_view key) {
    return validList(save).contains(key);
}

// Takes keys out of the open map as the display order names them, so a key repeated in that order
// is listed once and what remains is exactly what the order left out.
std::vector<std::string> listed(const mdl::GameSave& save) {
    mdl::ValidList<AchievementRow> open = validList(save);
    std::vector<std::string> out;
    for (const std::string& key : staticData::get().sortOf("ACHIEVEMENT")) {
        auto it = open.find(key);
        if (it == open.end()) continue;
        out.push_back(key);
        open.erase(it);
    }
    // The rest follow in key order, which the map already keeps.
    for (const auto& [key, row] : open) out.push_back(key);
    return out;
}

bool isClaimed(const mdl::GameSave& save, std::string_view key) {
    return save.achievement.click.contains(key);
}

// The tests come before the insert, so a refusal leaves the save untouched.
bool claim(mdl::GameSave& save, std::string_view key) {
    if (!isListed(save, key) || !isCompleted(key) || isClaimed(save, key)) return false;
    save.achievement.click.emplace(key);
    return true;
}

int claimableCount(const mdl::GameSave& save, int page) {
    int count = 0;
    for (const auto& [key, row] : validList(save)) {
        if (onPage(*row, page) && isCompleted(key) && !isClaimed(save, key)) ++count;
    }
    return count;
}

double pagePoints(const mdl::GameSave& save, int page) {
    double points = 0;
    for (const auto& [key, row] : validList(save)) {
        if (onPage(*row, page) && isClaimed(save, key)) points += row->point.value_or(0);
    }
    // Spending does not exist here: taking a gift leaves the points as they are.
    return points;
}

// With a maximum of 300, 150 points give 50 and 360 points give 120; the result is not clamped.
double barPercent(double points) {
    return points / kPagePointsMax * 100;
}

std::vector<Gift> pageGifts(const mdl::GameSave& save, int page) {
    const double points = pagePoints(save, page);
    std::vector<Gift> out;
    for (const auto& [key, row] : staticData::get().achievement) {
        if (!row.isGift() || !onPage(row, page)) continue;
        const std::string sign = signOf(key, row);
        // Despite its name, percent is compared with points and not with the bar's fill: a value
        // of 150 asks for 150 points, which is half the bar.
        out.push_back(Gift{key, row.key.value_or(""), row.count.value_or(1), row.percent.value_or(0), points,
                           sign, isClaimed(save, sign)});
    }
    return out;
}

GiftResult takeGift(mdl::GameSave& save, std::string_view giftRow) {
    const AchievementRow* row = staticData::get().achievement.find(giftRow);
    if (!row || !row->isGift() || !row->key) return GiftResult::NoGift;
    const std::string sign = signOf(std::string(giftRow), *row);
    if (isClaimed(save, sign)) return GiftResult::AlreadyTaken;
    if (pagePoints(save, row->page.value_or(0)) < row->percent.value_or(0))
        return GiftResult::NotEnoughPoints;
    const double count = row->count.value_or(1);
    // Every piece must fit: a gift of several pieces that do not stack needs a slot each.
    if (!mdl::checkAddItemList(save, "bag", {{*row->key, count}})) return GiftResult::BagFull;
    // The sign is recorded only after the room check has passed, so a full bag leaves the gift
    // available for a later try.
    mdl::addItem(save, "bag", *row->key, count);
    save.achievement.click.insert(sign);
    return GiftResult::Taken;
}

}  // namespace achievement
