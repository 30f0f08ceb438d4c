#pragma once
// The settings save: what belongs to the device rather than to one game (sound
// and language, lasting achievement progress, rewards received, the rating
// answer and the outside services' small records), as typed records. Its JSON
// text (RomJson.h) keeps these field names: that text is the stored format.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace mdr {

// `settings`: the sound switch and the interface language ("cn", "en" or "tn").
struct Settings {
    bool sound = true;
    std::string lang = "cn";

    bool operator==(const Settings&) const = default;
};

// One entry of the lasting completion marks: true once an achievement is complete (false after a
// test that fell short), or a text for the clock's bookkeeping entries "time" and "season".
using Mark = std::variant<bool, std::string>;
using Marks = std::map<std::string, Mark, std::less<>>;
// Achievement counters by name.
using Counters = std::map<std::string, double, std::less<>>;

// `achievement`: completion marks and counters, outliving games. Either map is absent in a
// settings save written before the progress moved here; loading a game then takes it over.
struct AchievementProgress {
    std::optional<Marks> things;
    std::optional<Counters> value;

    bool operator==(const AchievementProgress&) const = default;
};

// A reward received on this device: how often, and the time stamp of the last one (-1: none given).
struct RewardEntry {
    double count = 1;
    double time = -1;

    bool operator==(const RewardEntry&) const = default;
};

// `evaluate`: the answer to the store-rating prompt.
struct Evaluate {
    std::optional<bool> isEvaluate;

    bool operator==(const Evaluate&) const = default;
};

// `pelmora`: the account portal's record of this installation. It has no field for a password:
// none is ever kept in the settings save (the typed form drops one that an old text carries).
struct PortalRecord {
    std::optional<bool> isInstalled;
    std::optional<std::string> userId;
    std::optional<bool> isNewAccount;
    std::optional<int> loginType;      // 1 social, 2 e-mail
    std::optional<std::string> email;  // pre-fills the login form

    bool operator==(const PortalRecord&) const = default;
};

// `quarnexbi`: whether the install was reported to the business-intelligence service.
struct BiRecord {
    std::optional<bool> registered;  // written as `register`

    bool operator==(const BiRecord&) const = default;
};

// The whole settings save. The member defaults are what a load starts from; init() also gives
// the achievement maps their empty start.
struct RomData {
    Settings settings;
    AchievementProgress achievement;
    std::map<std::string, RewardEntry, std::less<>> reward;  // by reward key
    Evaluate evaluate;
    std::optional<bool> isClickMoreGame;
    std::optional<double> isClickMoreGameTime;  // seconds of the device clock
    std::optional<PortalRecord> pelmora;
    std::optional<BiRecord> quarnexbi;
    std::optional<std::set<std::string, std::less<>>> statistics;  // analytics ids sent, written id -> true

    bool operator==(const RomData&) const = default;
};

}  // namespace mdr
