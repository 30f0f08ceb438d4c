#include "app/models/tempData/TempData.h"

#include <utility>

#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/event.h"

namespace mdt {

namespace {

std::shared_ptr<TempData>& slot() {
    static std::shared_ptr<TempData> installed = std::make_shared<TempData>();
    return installed;
}

// The factor of a name in a profession's effect; unknown names are ignored.
double* factorOf(ProfessionEffect& effect, std::string_view name) {
    if (name == "damage") return &effect.damage;
    if (name == "hp") return &effect.hp;
    if (name == "eat") return &effect.eat;
    if (name == "run") return &effect.run;
    if (name == "injury") return &effect.injury;
    if (name == "ps") return &effect.ps;
    return nullptr;
}

// Raises a state's maximum to 100 x (1 + factor), and its amount by the same gain, once: a
// state that already has a maximum was raised before (or has its own).
void raiseOnce(mdl::GameSave& save, std::string_view state, double factor) {
    if (factor <= 0) return;
    auto it = save.player.states.find(state);
    if (it == save.player.states.end() || it->second.max) return;
    // 100 + 100 x factor rather than 100 x (1 + factor): 1 + 0.1 is not exact in doubles.
    const double gain = 100 * factor;
    it->second.max = 100 + gain;
    it->second.amount += gain;
}

}  // namespace

TempData& data() {
    return *slot();
}

void install(std::shared_ptr<TempData> replacement) {
    slot() = replacement ? std::move(replacement) : std::make_shared<TempData>();
}

void init(mdl::GameSave& save) {
    TempData& d = data();
    d.move.clear();
    const staticData::Registry& registry = staticData::get();
    // At the cover, before any game, the design tables are not loaded yet.
    if (registry.profession.empty()) return;

    d.professionEffect = ProfessionEffect{};
    const staticData::ProfessionRow* row =
        save.profession ? registry.profession.find(*save.profession) : nullptr;
    if (row) {
        for (const auto& entry : row->effect) {
            if (double* factor = factorOf(d.professionEffect, entry.key)) *factor = entry.amount;
        }
    }
    raiseOnce(save, "hp", d.professionEffect.hp);
    raiseOnce(save, "ps", d.professionEffect.ps);
    event::dispatch(event::onPlayerData);
}

void init() {
    init(mdl::current());
}

void moveItem(std::string_view to, const mdl::ItemStack& item) {
    if (to != "bag") return;
    data().move.push_back(MoveEntry{item.key, item.seq});
}

void resetPortalForm() {
    data().pelmora = PortalForm{};
}

}  // namespace mdt
