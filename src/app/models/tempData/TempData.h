#pragma once
// The run-time state `mdt`: what the running app needs and never saves (the
// chosen profession's factors, the fly-to-bag queue, one-shot marks, the
// account portal's form). Reached through a replaceable seam; rebuilt from the
// game save by init() whenever a game starts, loads or ends.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/gameData/GameSave.h"

namespace mdt {

// A stack just moved into the bag whose fly-to-bag animation has not run yet.
struct MoveEntry {
    std::string key;
    std::optional<int64_t> seq;

    bool operator==(const MoveEntry&) const = default;
};

// The chosen profession's factors; 0 where it has none.
struct ProfessionEffect {
    double damage = 0;  // damage dealt x (1 + factor)
    double hp = 0;      // health maximum raised by the factor
    double eat = 0;     // food effects x (1 + factor)
    double run = 0;     // escape chance x (1 + factor)
    double injury = 0;  // damage taken x (1 - factor)
    double ps = 0;      // stamina maximum raised by the factor

    bool operator==(const ProfessionEffect&) const = default;
};

// The account portal's form as typed, kept only for the request it is sent with.
struct PortalForm {
    std::string email;
    std::string passwd;
};

// The whole run-time state.
struct TempData {
    std::vector<MoveEntry> move;  // oldest first
    ProfessionEffect professionEffect;
    bool isGotoCity = false;  // a journey runs; a second one is refused
    std::optional<PortalForm> pelmora;
};

// The state in place.
TempData& data();
// Puts a state in place; null puts a fresh one.
void install(std::shared_ptr<TempData> replacement);

// Rebuilds the state from a game save: empties the fly-to-bag queue; once the design tables are
// loaded, takes the factors of the save's profession and, the first time only (while the state
// has no maximum yet), raises the health and stamina maxima and amounts by the `hp` and `ps`
// factors; then dispatches `onPlayerData`. The journey mark is left alone.
void init(mdl::GameSave& save);
// init() over the running game's save.
void init();

// Queues the stack for the fly-to-bag effect when it went into the bag; other boxes queue nothing.
void moveItem(std::string_view to, const mdl::ItemStack& item);

// Empties the account portal's form (once per run, before any login dialog opens).
void resetPortalForm();

}  // namespace mdt
