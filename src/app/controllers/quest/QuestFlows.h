#pragma once
// The conversations with the people met at places (`ctr::quest`): the place
// screen calls begin with an event key, and the person's pages follow one
// after the other in the quest pages, each waiting for the player's answer.
// The thief, the grave and the two camps have flows of their own.

#include <string>

#include "app/models/staticData/DesignKeys.h"

namespace ctr::quest {

// Event keys with flows of their own.
inline constexpr const char* kThiefEvent = staticData::eventKey::kThief2;
inline constexpr const char* kGraveEvent = staticData::eventKey::kGraveEvent;
inline constexpr const char* kIceCampEvent = staticData::eventKey::kIceTownEvent;
inline constexpr const char* kFireCampEvent = staticData::eventKey::kFireTownEvent;

// Starts the conversation of an event and returns at once; it runs on as a flow and
// takes over a conversation already running. A key without an EVENT row is refused
// with a console line.
void begin(const std::string& eventKey);
// The flows of the special events; only begin starts them.
void begin_thief(const std::string& eventKey);
void begin_graveEvent(const std::string& eventKey);
void begin_camp(const std::string& eventKey);

}  // namespace ctr::quest
