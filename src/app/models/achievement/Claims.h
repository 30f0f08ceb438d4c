#pragma once
// Achievement claims: per game, in the game save's `click`. A completed
// achievement is claimed once per game; claims make the page's points, and the
// points open the page's milestone gifts. A new game starts with no claims, so
// chains open from their first step again and every gift can be taken anew.
// Like every game-save operation these dispatch nothing: the screen does.

#include <string>
#include <string_view>
#include <vector>

#include "app/models/gameData/GameSave.h"

namespace achievement {

// The points that fill a page's bar.
inline constexpr double kPagePointsMax = 300;

// Whether an achievement is listed in this game: it has a row, is no gift row, and its `require`
// is absent or claimed. Only listed achievements count, complete, show and can be claimed.
bool isListed(const mdl::GameSave& save, std::string_view key);
// The listed achievements in display order; keys missing from the order follow in key order.
std::vector<std::string> listed(const mdl::GameSave& save);

// Whether the key (an achievement or a gift's sign) is claimed in this game.
bool isClaimed(const mdl::GameSave& save, std::string_view key);
// Claims a completed, listed, unclaimed achievement. False, changing nothing, otherwise.
bool claim(mdl::GameSave& save, std::string_view key);
// How many listed achievements of a page (every page for -1) are complete and not yet claimed.
int claimableCount(const mdl::GameSave& save, int page);

// The points of a page: the `point` of its listed, claimed achievements.
double pagePoints(const mdl::GameSave& save, int page);
// The bar's fill in percent for some points (above 100 for more than the maximum).
double barPercent(double points);

// One milestone gift of a page as the slots show it.
struct Gift {
    std::string row;   // the gift row's key
    std::string item;  // the item given
    double count = 0;
    double percent = 0;  // the page points it needs
    double points = 0;   // the page's points now
    std::string sign;    // its claim key
    bool taken = false;

    // Whether it can be taken now, bag room aside.
    bool ready() const { return !taken && points >= percent; }
};
// The gift rows of a page, in table order.
std::vector<Gift> pageGifts(const mdl::GameSave& save, int page);

// What taking a gift came to.
enum class GiftResult {
    Taken,            // the items are in the bag and the sign is claimed
    AlreadyTaken,     // taken before in this game
    NotEnoughPoints,  // the page's points are below the gift's threshold
    BagFull,          // the bag has no room for the item
    NoGift,           // the key names no gift row
};
// Takes a gift into the bag when its page has the points and the bag has room.
GiftResult takeGift(mdl::GameSave& save, std::string_view giftRow);

}  // namespace achievement
