#pragma once
// The outside services' fixed values in one place: store ids, addresses and the
// account portal's ids. Builds for another store or portal change them here only.

#include <string>

namespace sdkcfg {

// The game's store id, digits only: a placeholder until the store assigns one.
inline constexpr const char* kAppleId = "1000000001";
// The maker's web site: the default link of a share.
inline constexpr const char* kMakerSite = "https://www.example.com/";
// The more-games page; only an HTTPS address is ever opened.
inline constexpr const char* kMoreGamesUrl = "https://www.example.com/moregames/";
// The social post's picture and the game's store page.
inline constexpr const char* kSharePicture = "https://www.example.com/share.png";
inline constexpr const char* kStorePage = "https://apps.apple.com/app/id1000000001";
// Where the social network serves a user's public picture ("<base>/<uid>/picture").
inline constexpr const char* kSocialPictureBase = "https://graph.example.com";

// The account portal: its endpoint (the query follows the "?") and this game's ids there.
struct Portal {
    std::string host = "https://portal.example.com/platform/php/?";
    int gameId = 17;
    int gameServerId = 65;
};

}  // namespace sdkcfg
