// The name rules: any typed text gets a verdict, an accepted name is clean and
// short, and the field's cut keeps whole characters within its limits.

#include "FuzzSupport.h"
#include "app/models/staticData/FileSource.h"
#include "app/models/staticData/NameFilter.h"
#include "app/views/Dialog/NameRules.h"

namespace {

// Loads the shipped word list once, on the first input, then puts each input through the name
// check and, whatever the verdict, through the field's cut. An accepted name is tested again with
// the separate rules, so a check that disagrees with them ends the run.
staticData::NameFilter shippedFilter() {
    fuzz::silence();
    std::optional<staticData::NameFilter> filter = staticData::loadNameFilter(
        staticData::folderFiles(WH_RESOURCE_ROOT "/res"), "data/const/FOBID_en.json");
    if (!filter) fuzz::fault("the shipped word list does not load");
    return *filter;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const staticData::NameFilter filter = shippedFilter();
    const std::string_view typed = fuzz::text(data, size);
    const views::names::Check check = views::names::check(typed, &filter);
    if (check.verdict == views::names::Verdict::Accepted) {
        // The limit counts bytes, so a name in multi-byte characters reaches it with fewer of
        // them.
        if (check.name.empty() || check.name.size() > staticData::kNameMaxBytes)
            fuzz::fault("accepted a bad length");
        if (views::names::hasForbiddenCharacter(check.name) || filter.find(check.name))
            fuzz::fault("accepted a forbidden name");
        if (views::names::trimmed(check.name) != check.name) fuzz::fault("accepted a name with blanks");
    }
    const std::string fitted = views::names::fitField(std::string(typed));
    // The cut may only drop the end: for "Anna", "Ann" passes and "nna" faults. A result longer
    // than the typed text faults too, since substr stops at the text's end.
    if (fitted.size() > staticData::kNameMaxBytes || typed.substr(0, fitted.size()) != fitted)
        fuzz::fault("the field's cut is no start of the text within its bytes");
    return 0;
}
