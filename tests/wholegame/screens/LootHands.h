#pragma once
// The real loot dialog played by touches: Get takes what fits into the bag,
// the close button leaves the rest (after the question the dialog asks first
// while goods wait, which the caller answers).

#include "app/views/Dialog/VictoryDialog.h"

namespace wholegame {

class LootHands {
public:
    // The open loot dialog that still takes touches (null: none, or on its way out).
    views::VictoryDialog* dialog() const;
    // Get: true when everything went into the bag and the dialog left.
    bool takeAll();
    // The close button: the goods still there are left behind.
    void leave();
};

}  // namespace wholegame
