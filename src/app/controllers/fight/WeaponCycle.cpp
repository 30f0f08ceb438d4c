/*
 * Keeps a list of sequence numbers with an index into it, and writes the choice back to the save
 * whenever either is set. rebuild must run before the other methods have weapons to offer, and
 * again when the bag's stacks change. With weapon stacks 4, 7 and 9 the list is -1, 4, 7, 9.
 */
#include "app/controllers/fight/WeaponCycle.h"

#include "app/models/gameData/Boxes.h"

namespace ctr::fight {

void WeaponCycle::rebuild(mdl::GameSave& save, const staticData::Registry& data) {
    seqs_.assign(1, -1);
    chosen_ = 0;
    const int64_t wanted = save.fight.curWeaponSeq.value_or(-1);
    bool exact = false;
    if (mdl::ItemBox* bag = mdl::findBox(save, "bag")) {
        for (mdl::ItemStack& stack : bag->things) {
            const staticData::ItemRow* row = data.item.find(stack.key);
            if (!row || row->type != "weapon") continue;
            if (!stack.seq) stack.seq = mdl::nextSeq(save);
            seqs_.push_back(*stack.seq);
            // An exact match replaces an earlier match by key, and nothing replaces an exact one.
            // If 7 is wanted and stack 4 has the remembered key, 4 is taken first and then 7.
            if (!exact && *stack.seq == wanted) {
                chosen_ = seqs_.size() - 1;
                exact = true;
            } else if (chosen_ == 0 && !exact && save.fight.curWeapon == stack.key) {
                chosen_ = seqs_.size() - 1;
            }
        }
    }
    save.fight.curWeaponSeq = seqs_[chosen_];
}

WeaponCycle::Choice WeaponCycle::choice() const {
    Choice choice;
    // Before rebuild the list is empty, and reading it at chosen_ would be out of bounds.
    if (seqs_.empty()) return choice;
    choice.current = seqs_[chosen_];
    if (chosen_ > 0) choice.prev = seqs_[chosen_ - 1];
    if (chosen_ + 1 < seqs_.size()) choice.next = seqs_[chosen_ + 1];
    return choice;
}

bool WeaponCycle::step(mdl::GameSave& save, int by) {
    // The sum is signed, so a step back from place 0 gives -1 and is refused instead of wrapping
    // to a huge index.
    const auto target = static_cast<std::ptrdiff_t>(chosen_) + by;
    if (target < 0 || target >= static_cast<std::ptrdiff_t>(seqs_.size())) return false;
    chosen_ = static_cast<std::size_t>(target);
    const int64_t seq = seqs_[chosen_];
    save.fight.curWeaponSeq = seq;
    std::optional<mdl::StackAt> stack = seq >= 0 ? mdl::getItemBySeq(save, "bag", seq) : std::nullopt;
    // The key is cleared for bare hands; otherwise the next rebuild would pick a stack of the old
    // key.
    save.fight.curWeapon = stack ? std::optional<std::string>(stack->stack->key) : std::nullopt;
    return true;
}

}  // namespace ctr::fight
