/*
 * Turns a text key and its arguments into a finished line, and sends finished lines out as an
 * event. The two steps are separate, so a caller builds a line with fightLine and hands it to
 * pushMsg.
 */
#include "app/controllers/fight/FightLines.h"

#include "app/controllers/memory/Markup.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/staticData/TextFormat.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "engine/base/Log.h"

namespace ctr::fight {

std::string fightLine(std::string_view key, const std::vector<std::string>& args) {
    const lang::LangText* text = staticData::get().value.fightText.find(key);
    if (!text) {
        engine::log::warn("fight: no FIGHT text \"" + std::string(key) + "\"");
        return std::string(key);
    }
    std::vector<std::string> safe;
    safe.reserve(args.size());
    // Only the arguments are made safe; the text from the data keeps its own markup.
    for (const std::string& arg : args) safe.push_back(markupSafe(arg));
    return staticData::fillNumbered(lang::get(*text), safe);
}

void pushMsg(const std::string& text) {
    ::event::dispatch(::event::onFightMessage, text);
}

}  // namespace ctr::fight
