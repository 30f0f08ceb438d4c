// The fight screen through the real main scene and fight rules: what it shows of
// the enemy, the hero and the chosen weapon, the skins by weapon type, the arrows
// at the ends of the weapon cycle, a turn that drops input while it plays, the
// cost check, the killing blow, the give handshake, the language and the music.

#include "CustomNodes/RichText.h"
#include "app/controllers/player/Start.h"
#include "app/models/gameData/RequireTexts.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"
#include "app/views/Common/GiveHandshake.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/LoadingBar.h"
#include "support/game/EventRecorder.h"
#include "support/screens/FightSceneStage.h"

namespace {

using fight_test::FightSceneStage;
using views::FightDialog;

// The tests put weapons in the bag, open a fight and read the dialog by node name, then compare it
// with the fight rules' own state, so few expected figures are written out by hand.
class FightDialogTest : public FightSceneStage {
protected:
    static engine::skeleton::SkeletonNode& figure(FightDialog& d, const std::string& name) {
        return *d.ui<engine::skeleton::SkeletonNode>(name);
    }
    static float bar(FightDialog& d, const std::string& name) {
        return d.ui<engine::ui::LoadingBar>(name)->percent();
    }
    // Returns the markup, not just the visible words, so a test can also search it for a colour.
    static std::string costs(FightDialog& d) {
        return d.ui<customNodes::RichText>("Require")->parsingString();
    }
    static std::string itemName(const std::string& key) {
        return lang::get(*staticData::get().item.find(key)->name);
    }
    static bool shown(FightDialog& d, const std::string& name) { return d.ui(name)->isVisible(); }
};

TEST_F(FightDialogTest, ShowsTheEnemyTheHeroAndTheWeaponCycle) {
    start();
    // Whatever start() put in the bag would add steps to the weapon cycle; emptied, it holds just
    // the knife and the bow.
    save().box["bag"].things.clear();
    give("bag", "knife");
    give("bag", "bow");
    FightDialog* d = fight("crow", mdl::KeySet{"fat", "upper"});
    ASSERT_TRUE(d);
    const ctr::fight::FightEnemy& enemy = *fights().enemy();
    EXPECT_EQ(textOf(*d, "mstName"), lang::get(enemy.name));
    const auto& prefixes = staticData::get().prefix;
    EXPECT_EQ(textOf(*d, "mstPrefixName"),
              lang::get(*prefixes.find("upper")->name) + lang::get(*prefixes.find("fat")->name))
        << "in the table's order";
    EXPECT_EQ(textOf(*d, "mstMaxHP"), mdl::numberText(enemy.maxHp));
    // Health is rounded up, so an enemy with 0.2 left shows 1 and not 0 while it still lives.
    EXPECT_EQ(textOf(*d, "mstHP"), mdl::numberText(std::ceil(enemy.hp)));
    EXPECT_FLOAT_EQ(bar(*d, "mstHPPro"), 100);
    EXPECT_EQ(textOf(*d, "HP"), mdl::numberText(std::ceil(hp())));
    EXPECT_EQ(textOf(*d, "Attack"), mdl::numberText(fights().getPlayerDamage()));
    EXPECT_EQ(textOf(*d, "RunChance"), mdl::numberText(fights().getChance().gap));

    // The cycle: bare hands, the knife, the bow; one step per tap, no wrapping.
    struct Step {
        const char* weapon;
        const char* skin;
        bool prev, next;
    };
    // An arrow shows only where there is a weapon to step to: bare hands have no previous one, the
    // bow, as the last, no next one.
    const Step steps[] = {
        {"noWeapon", "1", false, true}, {"knife", "1", true, true}, {"bow", "2", true, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.weapon);
        // The fight opens with bare hands, so the first row is checked without a tap and each
        // later row takes one step.
        if (step.weapon != std::string("noWeapon")) tap(*d->ui("btnNext"));
        EXPECT_EQ(fights().getCurWeaponKey(), step.weapon);
        const std::string label = textOf(*d, "Weapon");
        // The label is the name, then a line break and the wear left. Bare hands have no break, so
        // find gives npos and substr keeps the whole text.
        EXPECT_EQ(label.substr(0, label.find('\n')), itemName(step.weapon));
        EXPECT_EQ(label.find('\n') != std::string::npos, step.weapon != std::string("noWeapon"))
            << "the wear left only for a weapon that wears";
        EXPECT_EQ(figure(*d, "Hero").skinName(), step.skin);
        EXPECT_EQ(shown(*d, "btnPrev"), step.prev);
        EXPECT_EQ(shown(*d, "btnNext"), step.next);
        EXPECT_TRUE(shown(*d, "btnPrev_di") && shown(*d, "btnNext_di")) << "the arrows' backdrops stay";
    }
    // The loop ends on the bow, which is unused, so the wear left equals its maximum.
    EXPECT_EQ(textOf(*d, "Weapon"),
              itemName("bow") + "\n(" + mdl::numberText(mdl::getMaxDurable(save(), "bow")) + ")");
    EXPECT_NE(costs(*d), "--") << "the bow needs an arrow";
}

TEST_F(FightDialogTest, SkinsFollowTheWeaponType) {
    // A weapon without a type and one with an unknown type both fall back to skin "1", the melee
    // one.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"melee", "1"}, {"shoot", "2"}, {"magic", "3"}, {std::nullopt, "1"}, {"other", "1"}};
    for (const auto& [type, skin] : cases)
        EXPECT_EQ(FightDialog::skinFor(type), skin) << type.value_or("none");
}

TEST_F(FightDialogTest, ATurnDropsInputWhileItPlaysAndRefreshesBarsAndFigures) {
    start();
    // With the bag emptied the knife is its first thing, which the wear check further down reads
    // through front().
    save().box["bag"].things.clear();
    give("bag", "knife");
    // Set up before the fight opens, or the events sent on opening would be missed.
    game_support::EventRecorder seen{{::event::onEnableGoBack.name, ::event::onFullDialog.name}};
    FightDialog* d = fight("skeleton");
    ASSERT_TRUE(d);
    EXPECT_EQ(seen.names(),
              (std::vector<std::string>{::event::onFullDialog.name, ::event::onEnableGoBack.name}));
    EXPECT_FALSE(std::any_cast<bool>(seen.entries()[1].payload)) << "Return is disabled for the fight";
    EXPECT_EQ(figure(*d, "Hero").currentAnimation(1), "idle");
    EXPECT_FLOAT_EQ(figure(*d, "Hero").timeScale(), 1.5f);
    EXPECT_TRUE(played("fight.wav")) << "the fight music";

    tap(*d->ui("btnNext"));
    ASSERT_EQ(fights().getCurWeaponKey(), "knife");
    // Copied as a number, because the turn changes the enemy's health in place.
    const double enemyBefore = fights().enemy()->hp;
    tap(*d->ui("btnAttack"));
    EXPECT_TRUE(d->busy());
    // A second attack, a flight and a weapon change, all sent while busy() is true; each has to be
    // dropped, not queued for after the turn.
    for (const char* button : {"btnAttack", "btnClose", "btnPrev"}) tap(*d->ui(button));
    EXPECT_EQ(fights().getCurWeaponKey(), "knife") << "the arrow did nothing during the turn";
    // A short step into the turn: the blow is sampled here, because turn() ends with the figure
    // back at idle.
    advance(0.1);
    const std::string heroMove = figure(*d, "Hero").currentAnimation(1);
    EXPECT_EQ(heroMove, "attack") << "a melee blow";
    turn();
    EXPECT_FALSE(d->busy());
    const double enemyAfter = fights().enemy()->hp;
    // Less or equal, since the blow may miss.
    EXPECT_LE(enemyAfter, enemyBefore);
    EXPECT_EQ(textOf(*d, "mstHP"), mdl::numberText(std::ceil(enemyAfter)));
    // The bar is the share left in percent: 15 of 20 health gives 75.
    EXPECT_FLOAT_EQ(bar(*d, "mstHPPro"), static_cast<float>(enemyAfter / fights().enemy()->maxHp * 100));
    EXPECT_EQ(textOf(*d, "HP"), mdl::numberText(std::ceil(hp())));
    EXPECT_EQ(figure(*d, "Hero").currentAnimation(1), "idle") << "back to idle after the blow";
    EXPECT_EQ(figure(*d, "Mst").currentAnimation(1), "idle");
    // The stored value counts wear upwards from nothing, while the label counts what is left, so
    // one turn makes it 1.
    const double wear = save().box["bag"].things.front().durable.value_or(0);
    EXPECT_EQ(wear, 1) << "one turn, not three: the taps during it were dropped";

    // Fleeing from a skeleton always works: the dialog goes, Return comes back, the music stops.
    seen.clear();
    // Cleared so that a "stop" found below can only come from leaving the fight.
    sounds.clear();
    tap(*d->ui("btnClose"));
    advance(1);
    EXPECT_FALSE(fightDialog());
    // The same two events in the same order as on opening; only the payload differs, now true to
    // enable Return again.
    EXPECT_EQ(seen.names(),
              (std::vector<std::string>{::event::onFullDialog.name, ::event::onEnableGoBack.name}));
    EXPECT_TRUE(std::any_cast<bool>(seen.entries()[1].payload));
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "stop"), sounds.end());
}

TEST_F(FightDialogTest, AnAttackThatCannotBePaidToastsWhatIsMissingAndPlaysNoTurn) {
    start();
    save().box["bag"].things.clear();
    give("bag", "bow");
    // Emptied first so that the five arrows are the only entry and front() below reads them.
    save().box["bigBox"].things.clear();
    give("bigBox", "arrow", 5);  // at home, not in the bag
    FightDialog* d = fight("crow");
    ASSERT_TRUE(d);
    tap(*d->ui("btnNext"));
    ASSERT_EQ(fights().getCurWeaponKey(), "bow");
    EXPECT_NE(costs(*d).find("ff0202"), std::string::npos) << "the missing arrow in red";
    const double before = fights().enemy()->hp;
    tap(*d->ui("btnAttack"));
    EXPECT_FALSE(d->busy());
    // Half a second passes before the check, so a blow that landed late would still be noticed.
    advance(0.5);
    EXPECT_EQ(fights().enemy()->hp, before);
    // The fight rules weigh the cost and name what is missing: the arrow.
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_NE(toasts().front().find(lang::get(*staticData::get().item.find("arrow")->name)),
              std::string::npos)
        << toasts().front();
    EXPECT_EQ(save().box["bigBox"].things.front().amount, 5) << "nothing paid";
}

// The figures shown before a turn are the ones it uses: a hit deals the shown attack, and the
// enemy's shown attack is what worn armour then lessens.
TEST_F(FightDialogTest, AHitDealsTheShownAttackAndWornArmourLessensTheEnemysShownAttack) {
    start();
    save().box["bag"].things.clear();
    give("bag", "knife");
    save().equip.clear();
    save().equip["ironArm"] = "ironArm";  // worn as the equipment screen wears it
    FightDialog* d = fight("skeleton");
    ASSERT_TRUE(d);
    tap(*d->ui("btnNext"));
    ASSERT_EQ(fights().getCurWeaponKey(), "knife");
    bool dealt = false, taken = false;
    // Either side can miss, so turns repeat until each has landed a hit, at most twelve times. The
    // fightDialog() test ends the loop early if the fight closes.
    for (int i = 0; i < 12 && fightDialog() && !(dealt && taken); ++i) {
        // Reset each turn, so the drop from 1000 is the damage of that turn alone. The rules hand
        // the enemy out as const, hence the cast.
        const_cast<ctr::fight::FightEnemy*>(fights().enemy())->hp = 1000;  // outlives the turns
        save().player.states["hp"].amount = 100;
        // Health was written straight into the save; the event makes the dialog refresh before its
        // figures are read.
        event::dispatch(event::onPlayerData);
        // Both figures are read before the tap, since the promise is about what the player sees
        // when choosing to attack.
        const double attack = std::stod(textOf(*d, "Attack"));
        const double enemyAttack = std::stod(textOf(*d, "mstAttack"));
        tap(*d->ui("btnAttack"));
        turn();
        ASSERT_TRUE(fights().enemy());
        if (fights().enemy()->hp < 1000) {
            dealt = true;
            // With a shown attack of 7, a hit leaves 993 and 1000 - 993 must be exactly 7.
            EXPECT_EQ(1000 - fights().enemy()->hp, attack) << "the blow is the shown attack";
        }
        if (hp() < 100) {
            taken = true;
            // Strictly less: if the enemy shows 10, a loss of 10 would mean the armour had done
            // nothing.
            EXPECT_LT(100 - hp(), enemyAttack) << "the armour takes its share of the shown attack";
        }
    }
    // Guards against an empty pass, as the two comparisons above run only when a hit lands.
    EXPECT_TRUE(dealt && taken) << "a hit each way within twelve turns";
}

TEST_F(FightDialogTest, AKillingBlowThatOvershootsShowsANegativeHealthAndLaysTheEnemyDown) {
    start();
    bool won = false;
    FightDialog* d = fight("crow", mdl::KeySet{}, [&](bool w) { won = w; });
    ASSERT_TRUE(d);
    // The enemy as the rules hold it: one blow from death.
    const_cast<ctr::fight::FightEnemy*>(fights().enemy())->hp = 0.5;
    tap(*d->ui("btnAttack"));
    // Long enough for the blow to land but short of the turn's end, so the enemy can still be
    // inspected while its "die" animation plays.
    advance(0.45);
    ASSERT_TRUE(fights().enemy());
    EXPECT_LT(fights().enemy()->hp, 0);
    // The text is not cut off at zero: -3.5 health shows as -3. The bar beneath it does stop at 0.
    EXPECT_EQ(textOf(*d, "mstHP"), mdl::numberText(std::ceil(fights().enemy()->hp)));
    EXPECT_FLOAT_EQ(bar(*d, "mstHPPro"), 0);
    EXPECT_EQ(figure(*d, "Mst").currentAnimation(1), "die");
    // Only when the turn has played out does the result callback report the win and the dialog
    // close.
    turn();
    EXPECT_TRUE(won);
    EXPECT_FALSE(fightDialog());
}

TEST_F(FightDialogTest, RefusesTheGiveHandshakeAndFollowsTheLanguage) {
    start();
    FightDialog* d = fight("crow", mdl::KeySet{"atk"});
    ASSERT_TRUE(d);
    // Starts empty so that no reply differs from a refusal: an empty optional does not equal
    // false.
    std::optional<bool> answer;
    event::dispatch(event::onCheckGive,
                    views::GiveAnswer([&](bool can, std::optional<std::string>) { answer = can; }));
    // Checked right after the dispatch, so the dialog has to reply within the event itself.
    EXPECT_EQ(answer, false);

    // Kept from before the switches: a new language changes the words but must leave the numbers
    // alone.
    const std::string hpShown = textOf(*d, "mstHP");
    for (const char* language : {"cn", "tn", "en"}) {
        SCOPED_TRACE(language);
        mdr::data().settings.lang = language;
        // The setting alone is written directly above; this event is what tells the open dialog to
        // read its texts again.
        event::dispatch(event::onLanguage);
        EXPECT_EQ(textOf(*d, "mstName"), lang::get(fights().enemy()->name));
        EXPECT_EQ(textOf(*d, "mstPrefixName"), lang::get(*staticData::get().prefix.find("atk")->name));
        EXPECT_EQ(textOf(*d, "btnAttack"), ui("attack"));
        EXPECT_EQ(textOf(*d, "Text_26"), ui("success"));
        EXPECT_EQ(textOf(*d, "mstHP"), hpShown);
    }
}

}  // namespace
