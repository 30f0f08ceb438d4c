/*
 * Scans the list from the front; findAmount() answers a pointer into the caller's list, which is
 * valid only until that list changes.
 */
#include "app/models/staticData/Amounts.h"

namespace staticData {

const Amount* findAmount(const RequireList& list, std::string_view key) {
    for (const Amount& entry : list) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

double amountOf(const RequireList& list, std::string_view key) {
    const Amount* entry = findAmount(list, key);
    return entry ? entry->amount : 0;
}

}  // namespace staticData
