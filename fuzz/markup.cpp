// The rich-text markup: any text parses into runs, and the text of its plain
// runs is the text itself when it holds no tag opening.

#include "CustomNodes/RichTextMarkup.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::text(data, size);
    const std::vector<customNodes::MarkupRun> runs = customNodes::parseMarkup(text);
    if (text.find('<') != std::string_view::npos) return 0;
    std::string joined;
    for (const customNodes::MarkupRun& run : runs) {
        if (run.kind != customNodes::MarkupRun::Kind::Font) fuzz::fault("an image run without a tag");
        joined += run.text.value_or("");
    }
    if (joined != text) fuzz::fault("plain text lost or changed characters");
    return 0;
}
