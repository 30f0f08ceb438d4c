#include "app/views/Dialog/InputNameDialog.h"

#include <map>
#include <optional>

#include "app/controllers/init/SaveCycle.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/statistics/Funnel.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/lang.h"
#include "app/views/Dialog/NameRules.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/TextField.h"

namespace views {

namespace {

// A word drawn uniformly from the language's list; empty for an empty list.
std::string drawWord(const std::optional<lang::LangTextList>& list) {
    if (!list) return {};
    const auto words = lang::get(*list);
    if (words.empty()) return {};
    return words[static_cast<std::size_t>(
        engine::random().between(0, static_cast<int64_t>(words.size()) - 1))];
}

// The forbidden words of the language's list, read the first time they are asked for and
// kept for the run (the Chinese list is large). Null when the file cannot be read.
const staticData::NameFilter* filterFor(const std::string& language) {
    static std::map<std::string, std::optional<staticData::NameFilter>> loaded;
    const std::string file = staticData::nameFilterFile(language);
    auto it = loaded.find(file);
    if (it == loaded.end()) {
        std::string error;
        it = loaded.emplace(file, staticData::loadNameFilter(ctr::init::files(), file, &error)).first;
        if (!it->second) engine::log::error("name entry: no forbidden-word list: " + error);
    }
    return it->second ? &*it->second : nullptr;
}

void setUiText(engine::Node* node, const char* key) {
    if (const auto* text = staticData::ui().text(key)) lang::setText(node, *text);
}

}  // namespace

void InputNameDialog::onCreate() {
    if (auto* field = ui<engine::ui::TextField>("txtName")) {
        field->setMaxLengthEnabled(true);
        field->setMaxLength(static_cast<int>(names::kFieldMaxChars));
    }
    randomName();
}

void InputNameDialog::onEnterView() {
    setUiText(ui("Text_1"), "id");
    setUiText(ui("newuser"), "newuser");
    setUiText(ui("btnOK"), "ok");
    setUiText(ui("btnRandom"), "random");
    setUiText(ui("input"), "input");
}

void InputNameDialog::randomName() {
    const auto& value = staticData::get().value;
    std::string name = drawWord(value.firstName);
    name += drawWord(value.lastName);
    if (auto* field = ui<engine::ui::TextField>("txtName")) field->setString(names::fitField(name));
}

void InputNameDialog::onInput(engine::Node* sender, std::optional<int> kind, const std::string*) {
    if (!kind) return;
    switch (static_cast<engine::ui::TextFieldEvent>(*kind)) {
        case engine::ui::TextFieldEvent::Attach:
            play("onFocus");
            break;
        case engine::ui::TextFieldEvent::Detach:
            play("loseFocus");
            break;
        case engine::ui::TextFieldEvent::Insert:
            // The field counts characters; the name test bytes: hold it to both.
            if (auto* field = dynamic_cast<engine::ui::TextField*>(sender)) {
                const std::string fitted = names::fitField(field->string());
                if (fitted != field->string()) field->setString(fitted);
            }
            break;
        case engine::ui::TextFieldEvent::Delete:
            break;
    }
}

void InputNameDialog::onOK() {
    auto* field = ui<engine::ui::TextField>("txtName");
    if (accepted_ || !field) return;
    const auto result = names::check(field->string(), filterFor(lang::current()));
    switch (result.verdict) {
        case names::Verdict::Empty:
            return;
        case names::Verdict::Forbidden:
            // The name itself stays out of the console: it may be anything the player typed.
            engine::log::info("name entry: a name was refused by the name filter");
            ctr::notice::pushMessageKey("fobid");
            return;
        case names::Verdict::TooLong:
            ctr::notice::pushMessageKey("lenname");
            return;
        case names::Verdict::Accepted:
            break;
    }
    // Once: a second tap during the fade-out must not open a second profession choice.
    accepted_ = true;
    field->setString(result.name);
    // Before the close range: losing the focus plays "loseFocus", which would replace it.
    field->detach();
    playClose();
    ctr::statistics::onEvent("inputName");
    ctr::player::inputName(result.name);
}

}  // namespace views
