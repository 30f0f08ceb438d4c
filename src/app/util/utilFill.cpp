// Filling list containers with rich-text chips, one chip per font run.

#include <string_view>
#include <vector>

#include "app/util/RichTextChip.h"
#include "app/util/util.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/ItemContainer.h"
#include "packages/mvc/AppBase.h"

namespace util {

// Scans for an opening tag and looks at the very next '<' after it; the run counts only if that
// '<' starts the closing tag. "<font a>x</font>y<font b>z<br></font>" yields just "<font
// a>x</font>", because the second run meets "<br>" first.
std::vector<std::string> fontRuns(std::string_view text) {
    static constexpr std::string_view kOpen = "<font ";
    static constexpr std::string_view kClose = "</font>";
    std::vector<std::string> runs;
    size_t pos = 0;
    while ((pos = text.find(kOpen, pos)) != std::string_view::npos) {
        const size_t nextTag = text.find('<', pos + 1);
        // Without another '<' no closing tag can follow, so an unclosed last run is dropped.
        if (nextTag == std::string_view::npos) break;
        if (text.compare(nextTag, kClose.size(), kClose) == 0) {
            runs.emplace_back(text.substr(pos, nextTag + kClose.size() - pos));
            pos = nextTag + kClose.size();
        } else {
            // Moving to the inner tag instead of past it lets a nested run be found: "<font
            // a><font b>x</font></font>" yields "<font b>x</font>". The position still grows on
            // each pass, so the loop ends.
            pos = nextTag;  // this run encloses a tag; a run may begin there
        }
    }
    return runs;
}

namespace {

// Clearing happens before the text is read, so the container may end up empty when there are no
// runs or no application.
void fill(const char* chipScreen, engine::Node* container, const std::string& text, bool clearFirst) {
    if (!container) return;
    // Old chips go first, also for a text without runs: a list whose goods are gone shows none.
    if (clearFirst) engine::ui::removeItemsFrom(*container);
    const std::vector<std::string> runs = fontRuns(text);
    if (runs.empty()) return;
    mvc::AppBase* app = getApp();
    if (!app) {
        engine::log::error(std::string("no application to create \"") + chipScreen + "\" chips");
        return;
    }
    for (const std::string& run : runs) {
        std::shared_ptr<mvc::View> chip = app->createView(chipScreen);
        // The cast also gives null for a null chip, so one test covers a failed creation and a
        // screen of another type. Chips added before the failure stay in the container.
        auto* rich = dynamic_cast<RichTextChip*>(chip.get());
        if (!rich) {
            engine::log::error(std::string("\"") + chipScreen + "\" is not a rich-text chip");
            return;
        }
        rich->setRichTextString(run);
        engine::ui::addItemTo(*container, chip->nodePtr());
    }
}

}  // namespace

void fillTableView(engine::Node* container, const std::string& text, bool clearFirst) {
    fill("Common.ItemList", container, text, clearFirst);
}

void fillTableViewPlace(engine::Node* container, const std::string& text, bool clearFirst) {
    fill("Common.ItemList_Place", container, text, clearFirst);
}

void fillTableViewNew(engine::Node* container, const std::string& text, bool clearFirst) {
    fill("Common.ItemType", container, text, clearFirst);
}

}  // namespace util
