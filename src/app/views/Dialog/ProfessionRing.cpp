/*
 * Maps ring portraits to sort positions counted from 1, wrapping at both ends.
 */
#include "app/views/Dialog/ProfessionRing.h"

namespace views::ring {

int shownPosition(int index, int portrait, int delta) {
    int n = index - portrait + delta;
    // With arguments in range n lies between -5 and 8, so one correction is enough: index 1,
    // portrait 3, delta 1 gives -1, then 6.
    if (n > kSlots) n -= kSlots;
    if (n < 1) n += kSlots;
    return n;
}

int prevIndex(int index) {
    return index <= 1 ? kSlots : index - 1;
}

int nextIndex(int index) {
    return index >= kSlots ? 1 : index + 1;
}

}  // namespace views::ring
