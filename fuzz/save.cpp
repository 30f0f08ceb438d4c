// The game save's text: reading any text either applies it or changes nothing,
// and what was read writes a text that reads back to the same text.

#include "FuzzSupport.h"
#include "app/models/gameData/SaveJson.h"

namespace {

// A save with something in the fields a refused text must leave alone.
mdl::GameSave filledSave() {
    mdl::GameSave save;
    save.playerName = "Ann";
    save.profession = "hunter";
    save.cook["soup"] = 1;
    save.statistics = {"day1"};
    save.box["bag"].things.push_back({});
    save.box["bag"].things.back().key = "wood";
    save.box["bag"].things.back().amount = 3;
    return save;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const mdl::GameSave before = (fuzz::silence(), filledSave());
    mdl::GameSave save = before;
    if (mdl::decodeSave(fuzz::text(data, size), save)) {
        if (!(save == before)) fuzz::fault("a refused save changed the game");
        return 0;
    }
    const std::string once = mdl::encodeSave(save);
    mdl::GameSave back;
    if (std::optional<std::string> error = mdl::decodeSave(once, back)) {
        std::fprintf(stderr, "%s\n", error->c_str());
        fuzz::fault("a written save does not read back");
    }
    if (!(back == save)) fuzz::fault("a written save reads back as another game");
    if (mdl::encodeSave(back) != once) fuzz::fault("a save read back writes another text");
    return 0;
}
