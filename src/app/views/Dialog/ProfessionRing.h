#pragma once
// The arithmetic of the profession choice's ring of seven portraits: which
// profession of the sort list each portrait shows, and how the front index turns.

namespace views::ring {

// Portraits in the ring, and professions in the sort list it turns through.
inline constexpr int kSlots = 7;

// The sort position (1 to 7) that portrait `portrait` (1 to 7) shows while `index` is in
// front. `delta` is 1 when the portraits stand at rest (after Next) and 2 when they stand one
// slot on (the start of "left", after Prev), so a tap changes no slot's picture.
int shownPosition(int index, int portrait, int delta);
// The index after Prev (1 wraps to 7) and after Next (7 wraps to 1).
int prevIndex(int index);
int nextIndex(int index);

}  // namespace views::ring
