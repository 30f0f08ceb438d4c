/*
 * Tests a save for faults and keeps watch on the engine's log and event listeners. The save checks
 * change nothing and answer with the first fault as text, or with no value when none is found. The
 * error log works over its own lifetime: it gathers error lines through the engine's log sink, and
 * its queries read from that one growing list.
 */
#include "wholegame/Invariants.h"

#include <algorithm>

#include "app/models/gameData/SaveJson.h"
#include "app/util/EventIds.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace wholegame {

std::optional<std::string> checkRoundTrip(const mdl::GameSave& save) {
    const std::string text = mdl::encodeSave(save);
    mdl::GameSave back;
    if (std::optional<std::string> error = mdl::decodeSave(text, back))
        return "the save does not read back: " + *error;
    if (!(back == save)) return "the save read back differs from the one written";
    // Comparing the texts as well catches a difference that the equality above does not look at.
    if (mdl::encodeSave(back) != text) return "the save read back writes another text";
    return std::nullopt;
}

std::optional<std::string> checkAmounts(const mdl::GameSave& save) {
    for (const auto& [boxKey, box] : save.box) {
        for (const mdl::ItemStack& stack : box.things) {
            // An empty stack of 0 passes; only an amount below zero is a fault.
            if (stack.amount < 0) return boxKey + " holds " + std::to_string(stack.amount) + " " + stack.key;
        }
    }
    for (const auto& [placeKey, place] : save.place.places) {
        if (place.resource) {
            for (const auto& [spot, pool] : *place.resource) {
                if (pool.amount < 0)
                    return placeKey + "'s spot " + spot + " holds " + std::to_string(pool.amount);
            }
        }
        if (place.things) {
            for (const auto& entry : *place.things) {
                if (entry.amount < 0)
                    return placeKey + "'s stock holds " + std::to_string(entry.amount) + " " + entry.key;
            }
        }
    }
    return std::nullopt;
}

ErrorLog::ErrorLog() {
    // The sink keeps this object's address, so the object must stay where it is until its
    // destructor clears the sink.
    engine::log::setSink([this](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
}

ErrorLog::~ErrorLog() {
    engine::log::setSink({});
}

std::vector<std::string> ErrorLog::takeFlowFailures() {
    std::vector<std::string> failures;
    for (; seen_ < errors.size(); ++seen_) {
        if (errors[seen_].rfind("async:", 0) == 0) failures.push_back(errors[seen_]);
    }
    return failures;
}

std::vector<std::string> ErrorLog::distinct() const {
    std::vector<std::string> unique;
    for (const std::string& line : errors) {
        // The linear search keeps the lines in the order they first came.
        if (std::find(unique.begin(), unique.end(), line) == unique.end()) unique.push_back(line);
    }
    return unique;
}

std::map<std::string, std::size_t> listenerCounts() {
    static const char* const kNames[] = {
        ::event::onItemChange.name,   ::event::onPlayerData.name,  ::event::onBuildData.name,
        ::event::onFightProcess.name, ::event::onHeroAction.name,  ::event::onMstAction.name,
        ::event::onFightMessage.name, ::event::onDungeonItem.name, ::event::onDungeonData.name,
        ::event::onEnterView.name,    ::event::onGoto.name,        ::event::onEnableGoBack.name};
    std::map<std::string, std::size_t> counts;
    for (const char* name : kNames) counts[name] = engine::director().events().listenerCount(name);
    return counts;
}

}  // namespace wholegame
