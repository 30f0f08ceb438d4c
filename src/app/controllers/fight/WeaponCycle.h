#pragma once
// The weapons offered in a fight: bare hands first, then every weapon stack of
// the bag in bag order, with the choice the game save remembers (`fight`).

#include <cstdint>
#include <optional>
#include <vector>

#include "app/models/gameData/GameSave.h"
#include "app/models/staticData/Registry.h"

namespace ctr::fight {

class WeaponCycle {
public:
    // The chosen weapon's sequence number (-1 for bare hands) and its neighbours in the cycle.
    struct Choice {
        int64_t current = -1;
        std::optional<int64_t> prev;
        std::optional<int64_t> next;
    };

    // Lists bare hands and the bag's weapon stacks (giving a stack without a sequence number
    // one) and chooses the stack of `curWeaponSeq`, else the first stack of `curWeapon`, else bare
    // hands; `curWeaponSeq` then names the choice.
    void rebuild(mdl::GameSave& save, const staticData::Registry& data);
    // Whether the cycle was built since the last fight began.
    bool built() const { return !seqs_.empty(); }
    // The choice and its neighbours; bare hands alone before the cycle is built.
    Choice choice() const;
    // Moves the choice one place (-1 back, +1 on) when that place exists, and remembers it in the
    // save (`curWeaponSeq`, and `curWeapon`: the stack's item key, absent for bare hands). False at
    // the ends.
    bool step(mdl::GameSave& save, int by);

private:
    std::vector<int64_t> seqs_;  // -1 first, then the bag's weapon stacks
    std::size_t chosen_ = 0;
};

}  // namespace ctr::fight
