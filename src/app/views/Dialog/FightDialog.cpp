/*
 * Draws the running fight and passes the player's taps to the fight controller. Taps go through
 * acting(), which drops them while a turn plays or when this dialog's fight is not the running
 * one. The controller's results come back as events: messages are printed, actions animate the
 * figures, and player data triggers refresh(), which reads everything anew. Entering and leaving
 * are a pair: the full-dialog state, going back and the music are switched on entry and restored
 * on exit.
 */
#include "app/views/Dialog/FightDialog.h"

#include <cmath>

#include "CustomNodes/RichText.h"
#include "app/controllers/fight/Fight.h"
#include "app/controllers/player/Start.h"
#include "app/controllers/player/Views.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/gameData/Requirements.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/audio.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/views/Common/GiveHandshake.h"
#include "app/views/Common/KeyIcon.h"
#include "app/views/Dialog/DialogSteps.h"
#include "app/views/Home/UiText.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/LoadingBar.h"

namespace views {

namespace {

// Two tracks let the hero's "health" animation play without replacing what his body is doing.
constexpr int kBodyTrack = 1;
constexpr int kHealthTrack = 2;
const char* const kDie = "die";

ctr::fight::FightController* rules() {
    return ctr::fight::fights();
}

const staticData::ItemRow* itemRow(const std::string& key) {
    return staticData::get().item.find(key);
}

// Fills a bar with part of whole, kept within 0 to 100: 30 of 40 gives 75, 120 of 100 gives 100. A
// whole of zero or less gives an empty bar instead of a division by zero.
void setPercent(engine::Node* node, double part, double whole) {
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(node);
    if (!bar) return;
    const double percent = whole > 0 ? part / whole * 100 : 0;
    bar->setPercent(static_cast<float>(std::clamp(percent, 0.0, 100.0)));
}

void show(engine::Node* node, const lang::Text& text) {
    if (node) lang::setText(node, text);
}

// Must use the name given to playLooped, as the endless loop is stopped by name.
void stopFightMusic() {
    audio::stopInfo("fight");
}

}  // namespace

// An empty type equals neither literal, so a weapon without a type or without an item row ends at
// "1".
std::string FightDialog::skinFor(const std::optional<std::string>& weaponType) {
    if (weaponType == "shoot") return "2";
    if (weaponType == "magic") return "3";
    return "1";
}

void FightDialog::onCreate() {
    addEvent(event::onFightMessage, &FightDialog::onFightMessage);
    addEvent(event::onPlayerData, &FightDialog::onPlayerData);
    addEvent(event::onCheckGive, &FightDialog::onCheckGive);
    addEvent(event::onHeroAction, &FightDialog::onHeroAction);
    addEvent(event::onMstAction, &FightDialog::onMstAction);
    addEvent(event::onFightProcess, &FightDialog::onFightProcess);
    addEvent(event::onLanguage, &FightDialog::onLanguage);
    addEvent(event::onSound, &FightDialog::onSound);
}

ctr::screens::FightScreen& FightDialog::setFight(int64_t fightId) {
    fightId_ = fightId;
    // The id decides which enemy ownEnemy() returns, so the names and values are drawn again at
    // once.
    texts();
    return *this;
}

engine::skeleton::SkeletonNode* FightDialog::hero() const {
    return ui<engine::skeleton::SkeletonNode>("Hero");
}
engine::skeleton::SkeletonNode* FightDialog::mst() const {
    return ui<engine::skeleton::SkeletonNode>("Mst");
}

void FightDialog::onEnterView() {
    // Opened before setFight: the fight that runs now is this dialog's.
    if (fightId_ == 0 && rules()) fightId_ = rules()->fightId();
    event::dispatch(event::onFullDialog, true);
    if (auto* scene = ctr::screens::host()) scene->onBagHide();
    ctr::player::enableGoBack(false);
    // Figures run at the fight's own time scale; without a controller the default constant stands
    // in.
    const float scale =
        static_cast<float>(rules() ? rules()->timeScale() : ctr::fight::FightController::kTimeScale);
    for (engine::skeleton::SkeletonNode* figure : {hero(), mst()}) {
        if (!figure) continue;
        figure->setAnimation(kBodyTrack, "idle", true);
        // Sounds are cued by the skeleton's own animation events, whose string value names the
        // sound; other events and empty names are ignored.
        figure->setEventListener([](engine::skeleton::SkeletonNode*, const engine::skeleton::EventRecord& e) {
            if (e.name == "sound" && !e.stringValue.empty()) audio::playInfo(e.stringValue);
        });
        figure->setTimeScale(scale);
    }
    texts();
    playLooped("fight");
}

// Undoes what onEnterView set up, and clears the bag status that texts() set to "statusFight". The
// exit carries this dialog's id, so the controller can tell which fight is being left.
void FightDialog::onExitView() {
    stopFightMusic();
    event::dispatch(event::onFullDialog, false);
    ctr::player::enableGoBack(true);
    event::dispatch(event::onBagStatusChange, std::string());
    if (rules()) rules()->exit(fightId_);
}

// All three tests matter: a controller exists, a fight runs, and its id is ours. Without the id
// test, a dialog still fading out could draw or steer the next fight. The enemy belongs to the
// controller, so fetch it anew rather than keep the pointer.
const ctr::fight::FightEnemy* FightDialog::ownEnemy() const {
    ctr::fight::FightController* fight = rules();
    return fight && fight->isFighting() && fight->fightId() == fightId_ ? fight->enemy() : nullptr;
}

// True also implies that rules() is not null, which is why the button handlers use it unchecked.
bool FightDialog::acting() const {
    return !isFightProcess_ && ownEnemy();
}

void FightDialog::texts() {
    const ctr::fight::FightEnemy* enemy = ownEnemy();
    if (enemy) {
        std::string prefixes;
        // Walks the prefix table, not the enemy, so several prefixes are joined in table order.
        for (const auto& entry : staticData::get().prefix)
            if (enemy->hasPrefix(entry.key) && entry.row.name) prefixes += lang::get(*entry.row.name);
        show(ui("mstPrefixName"), prefixes);
        show(ui("mstName"), enemy->name);
    }
    showKeyIcon(ui("mstIcon"), "monsters", enemy ? std::optional(enemy->key) : std::nullopt);
    show(ui("mstatk"), uiText("atk"));
    show(ui("myatk"), uiText("atk"));
    show(ui("Text_4_0"), uiText("me"));
    show(ui("Text_25"), uiText("weapon"));
    show(ui("Text_28_0"), uiText("need"));
    show(ui("Text_26"), uiText("success"));
    show(ui("btnClose"), uiText("run"));
    show(ui("btnAttack"), uiText("attack"));
    event::dispatch(event::onBagStatusChange, std::string("statusFight"));
    refresh();
}

// Once the fight is over this returns early, and the last values drawn stay on screen during the
// fade. Past that check the controller is known to exist.
void FightDialog::refresh() {
    const ctr::fight::FightEnemy* own = ownEnemy();
    if (!own) return;
    ctr::fight::FightController* fight = rules();
    const ctr::fight::FightEnemy& enemy = *own;
    show(ui("mstMaxHP"), mdl::numberText(enemy.maxHp));
    // Rounded up, so 0.4 health reads 1 and a living enemy never shows 0. The bar below uses the
    // exact value.
    show(ui("mstHP"), mdl::numberText(std::ceil(enemy.hp)));
    setPercent(ui("mstHPPro"), enemy.hp, enemy.maxHp);
    show(ui("mstAttack"), mdl::numberText(enemy.damage));

    mdl::GameSave& save = mdl::current();
    // A save without an "hp" state counts as 0 of 100, which also lays the hero down below; a
    // state without a maximum uses 100.
    const auto hp = save.player.states.find("hp");
    const double amount = hp != save.player.states.end() ? hp->second.amount : 0;
    const double max = hp != save.player.states.end() ? hp->second.max.value_or(100) : 100;
    show(ui("Attack"), mdl::numberText(fight->getPlayerDamage()));
    show(ui("HP"), mdl::numberText(std::ceil(amount)));
    show(ui("MaxHP"), mdl::numberText(max));
    setPercent(ui("HPPro"), amount, max);

    const ctr::fight::WeaponCycle::Choice choice = fight->getCurWeapon();
    const std::string key = fight->getCurWeaponKey();
    const staticData::ItemRow* row = itemRow(key);
    const std::string costs = mdl::getRequireStr(save, fight->getRequire());
    if (auto* require = ui<customNodes::RichText>("Require"))
        require->setString(costs.empty() ? "--" : costs);
    if (auto* figure = hero()) {
        const std::string skin = skinFor(row ? row->weaponType : std::nullopt);
        // Refresh runs on every player data event, so the skin is touched only when it changes.
        // The slots must then return to the setup pose, or they could keep attachments of the old
        // skin.
        if (figure->skinName() != skin) {
            figure->setSkin(skin);
            figure->setSlotsToSetupPose();
        }
    }
    std::string label = row && row->name ? lang::get(*row->name) : key;
    const std::optional<mdl::StackAt> stack = mdl::getItemBySeq(save, "bag", choice.current);
    // The stack stores wear, not what is left: a maximum of 50 with 12 worn shows "(38)" under the
    // name. Weapons without a durable value or without a stack in the bag show the name alone.
    if (row && row->durable && stack) {
        const double wear = stack->stack->durable.value_or(0);
        label += "\n(" + mdl::numberText(mdl::getMaxDurable(save, key) - wear) + ")";
    }
    show(ui("Weapon"), label);
    if (auto* prev = ui("btnPrev")) prev->setVisible(choice.prev.has_value());
    if (auto* next = ui("btnNext")) next->setVisible(choice.next.has_value());
    show(ui("RunChance"), mdl::numberText(fight->getChance().gap));
    // Checked on each refresh with the exact health, not the rounded number shown.
    dieIfSpent(mst(), enemy.hp);
    dieIfSpent(hero(), amount);
}

void FightDialog::onAttack() {
    // The rules weigh the turn's cost and say when it cannot be paid.
    if (acting()) rules()->attack();
}

void FightDialog::onRunAway() {
    if (acting()) rules()->runAway();
}

void FightDialog::onPrevWeapon() {
    if (acting()) rules()->prevWeapon();
}

void FightDialog::onNextWeapon() {
    if (acting()) rules()->nextWeapon();
}

void FightDialog::playOnce(engine::skeleton::SkeletonNode* figure, int track, const std::string& name) {
    // The body track is tested even when the animation is meant for the health track, so a dead
    // figure stays still on both.
    if (!figure || figure->currentAnimation(kBodyTrack) == kDie) return;
    figure->setAnimation(track, name, false);
}

void FightDialog::dieIfSpent(engine::skeleton::SkeletonNode* figure, double health) {
    // The last test keeps repeated refreshes from starting "die" over again.
    if (!figure || health > 0 || figure->currentAnimation(kBodyTrack) == kDie) return;
    // Otherwise a running "health" animation would go on over the dying body.
    figure->clearTrack(kHealthTrack);
    figure->setAnimation(kBodyTrack, kDie, false);
}

void FightDialog::onHeroAction(const std::string& animation) {
    playOnce(hero(), animation == "health" ? kHealthTrack : kBodyTrack, animation);
}

void FightDialog::onMstAction(const std::string& animation) {
    playOnce(mst(), kBodyTrack, animation);
}

// Brings the hero back to idle after a one-shot body animation. "health" ran on its own track and
// must not disturb the body, "idle" already loops, and "die" has to hold its last pose.
void FightDialog::onHeroAcitonOver(engine::Node* sender, std::optional<int>, const std::string*) {
    auto* figure = dynamic_cast<engine::skeleton::SkeletonNode*>(sender);
    if (!figure || !figure->lastCompletion()) return;
    const std::string& done = figure->lastCompletion()->animation;
    if (done != "health" && done != "idle" && done != kDie) figure->setAnimation(kBodyTrack, "idle", true);
}

void FightDialog::onMstAcitonOver(engine::Node* sender, std::optional<int>, const std::string*) {
    auto* figure = dynamic_cast<engine::skeleton::SkeletonNode*>(sender);
    if (!figure || !figure->lastCompletion()) return;
    // No "health" exception here, because onMstAction puts every animation on the body track.
    const std::string& done = figure->lastCompletion()->animation;
    if (done != "idle" && done != kDie) figure->setAnimation(kBodyTrack, "idle", true);
}

void FightDialog::onFightMessage(const event::Line& line) {
    // A line is either finished text or a language entry, which is resolved in the language
    // current at printing.
    if (const auto* text = std::get_if<std::string>(&line)) {
        ctr::player::print(*text);
    } else {
        ctr::player::print(lang::get(std::get<lang::LangText>(line)));
    }
}

// Refuses every give during the fight. Stopping the event keeps later listeners from answering it
// as well.
void FightDialog::onCheckGive(engine::EventCustom& event, const GiveAnswer& answer) {
    event.stopPropagation();
    if (answer) answer(false, std::nullopt);
}

// This flag alone blocks input during a turn, so each true must be followed by a false or the
// buttons stay dead.
void FightDialog::onFightProcess(bool busy) {
    isFightProcess_ = busy;
}

void FightDialog::onSound() {
    playLooped("fight");
}

}  // namespace views
