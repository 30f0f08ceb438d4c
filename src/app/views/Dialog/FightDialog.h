#pragma once
// The fight: the enemy's prefixes, name, health and attack over its figure, the
// hero's figure with his health and the damage of his next hit, the chosen
// weapon with its wear, the cost of one attack and the range gap, and Run and
// Attack. It keeps no fight state but the busy flag of a turn: every refresh
// reads the running fight, and the turns' events play the figures. Input is
// dropped while a turn plays and once its own fight is over (the close fade).
// A figure whose health is gone plays "die" and holds it.
//
// Layout nodes: `ly` (takes touches), `mstPanel` with `mstPrefixName`, `mstName`,
// `mstHPPro`, `mstHP`, `mstMaxHP`, `mstatk`, `mstAttack`, `mstIcon` (the monster's portrait) and the skeleton
// `Mst`
// (-> "onMstAcitonOver"); the skeleton `Hero` (-> "onHeroAcitonOver"); `myPanel`
// with `Text_4_0`, `HPPro`, `HP`, `MaxHP`, `myatk`, `Attack`; `Text_25`, `Weapon`,
// `btnPrev` ("onPrevWeapon"), `btnNext` ("onNextWeapon"), `Text_28_0`, `Require`
// (RichText), `Text_26`, `RunChance`, `btnClose` ("onRunAway"), `btnAttack`
// ("onAttack"). Ranges "show" and "close".

#include <cstdint>
#include <optional>
#include <string>

#include "app/controllers/screens/FightScreen.h"
#include "app/util/EventIds.h"
#include "packages/mvc/ViewBase.h"

namespace ctr::fight {
struct FightEnemy;
}

namespace engine::skeleton {
class SkeletonNode;
}

namespace views {

class FightDialog : public mvc::ViewBase, public ctr::screens::FightScreen {
public:
    static constexpr mvc::Resource<FightDialog> RESOURCE_FILENAME{"Dialog.FightDialog"};
    static void describe(mvc::Methods<FightDialog> m) {
        m.add(WH_CALLBACK(onAttack), WH_CALLBACK(onRunAway), WH_CALLBACK(onPrevWeapon),
              WH_CALLBACK(onNextWeapon), WH_CALLBACK(onHeroAcitonOver), WH_CALLBACK(onMstAcitonOver));
    }

    ctr::screens::FightScreen& setFight(int64_t fightId) override;
    // Attack: a turn when its cost can be paid, else the toast `neednotenough`.
    void onAttack();
    // Run: one flee attempt.
    void onRunAway();
    // The neighbouring weapons of the cycle.
    void onPrevWeapon();
    void onNextWeapon();
    // Whether a turn plays now (input is dropped meanwhile).
    bool busy() const { return isFightProcess_; }
    // The skin the hero wears for a weapon type: "2" shooting, "3" magic, "1" anything else.
    static std::string skinFor(const std::optional<std::string>& weaponType);

protected:
    void onCreate() override;
    void onEnterView() override;
    void onExitView() override;

private:
    void onHeroAcitonOver(engine::Node* sender, std::optional<int> track, const std::string*);
    void onMstAcitonOver(engine::Node* sender, std::optional<int> track, const std::string*);
    void onFightMessage(const event::Line& line);
    void onPlayerData() { refresh(); }
    void onCheckGive(engine::EventCustom& event, const event::GiveAnswer& answer);
    void onHeroAction(const std::string& animation);
    void onMstAction(const std::string& animation);
    void onFightProcess(bool busy);
    void onLanguage() { texts(); }
    void onSound();

    // Captions, titles and the enemy's names in the current language, then refresh.
    void texts();
    // Bars, figures, weapon, costs, skin, arrows and range gap, read afresh.
    void refresh();
    // The enemy of this dialog's own fight while it runs; null once it is over (the close fade).
    const ctr::fight::FightEnemy* ownEnemy() const;
    // Whether this dialog's own fight still runs and no turn plays: the buttons act only then.
    bool acting() const;
    // Plays a figure's animation once, unless it lies dead.
    void playOnce(engine::skeleton::SkeletonNode* figure, int track, const std::string& name);
    // Lays a figure down once its health is gone.
    void dieIfSpent(engine::skeleton::SkeletonNode* figure, double health);

    engine::skeleton::SkeletonNode* hero() const;
    engine::skeleton::SkeletonNode* mst() const;

    int64_t fightId_ = 0;
    bool isFightProcess_ = false;
};

}  // namespace views
