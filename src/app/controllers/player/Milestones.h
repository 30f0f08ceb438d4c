#pragma once
// Achievements the rules complete as the player comes to see the world (`ctr::player`): every place
// open, a place's done events and the tribe's thanks, a long journey, the first departure, all
// research learned, extreme body temperatures and the hours spent in low morale. The screens that
// show these moments call in; the conditions are weighed here, on the save.

#include <optional>
#include <string>

namespace ctr::player {

// The achievements of the shown things.
inline constexpr const char* kAllPlacesOpen = "placeall";
inline constexpr const char* kTribeThanks = "help4";
inline constexpr const char* kLongJourneyDone = "journey";
inline constexpr const char* kFirstDeparture = "leave1";
inline constexpr const char* kAllResearchLearned = "scienceall";
inline constexpr const char* kHot = "temp2";
inline constexpr const char* kCold = "temp1";
inline constexpr const char* kLowMorale = "san";

// A journey of at least this many hours is a long one.
inline constexpr double kLongJourneyHours = 8;
// Above this body temperature the heat's achievement is granted, below its negative the cold's.
inline constexpr double kTemperatureLimit = 30;

// The world map shows the open places: with every place of the table open, "placeall".
void completeAllPlacesOpen();
// The place screen lists the place: every listed achievement whose event is done; at the town,
// "help4" once no people are listed (nobody there needs the elder) in a day part that shows people.
void completePlaceAchievements(const std::string& place, bool peopleListed);
// A journey the rules set out on reached its place after `routeHours`.
void completeJourney(double routeHours);
// The player leaves home: the first departure's achievement.
void completeFirstDeparture();
// The mural offers nothing more: with every research entry learned, hidden ones included (they
// come by gifts in play), "scienceall".
void completeAllResearch();
// The status bar shows the player's states: the temperature achievements, and one count of low
// morale a game hour. `lowMoraleHour` is the hour last counted; every refresh passes the same one,
// so a refresh within the hour counts nothing.
void noteStatusShown(std::optional<long long>& lowMoraleHour);

}  // namespace ctr::player
