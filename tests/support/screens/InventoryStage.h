#pragma once
// A stage for the inventory screens: the game's real screens on the shipped
// layouts and design data, a fresh new game in English, a scene with the
// dialog layers (lower, bag panel, top) on the scenes' own bookkeeping, and a
// toast and a confirmation that record what they were given.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CustomNodes/CustomNodes.h"
#include "app/controllers/notice/Notice.h"
#include "app/controllers/screens/BagPanel.h"
#include "app/controllers/screens/ConfirmScreen.h"
#include "app/controllers/screens/DialogHost.h"
#include "app/controllers/screens/DialogList.h"
#include "app/controllers/screens/Toast.h"
#include "app/init/Screens.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/gameData/NewGame.h"
#include "app/models/gameData/SaveStore.h"
#include "app/models/gameData/Services.h"
#include "app/models/romData/SettingsSave.h"
#include "app/models/staticData/FileSource.h"
#include "app/models/staticData/Loader.h"
#include "app/models/staticData/StaticData.h"
#include "app/models/tempData/TempData.h"
#include "app/util/event.h"
#include "app/util/lang.h"
#include "app/util/smart.h"
#include "app/util/util.h"
#include "engine/core/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "packages/mvc/ViewBase.h"
#include "support/ViewStage.h"

namespace inventory_test {

// What the stage's stand-ins saw.
struct Seen {
    std::vector<std::string> toasts;         // toast texts, in order
    std::vector<std::string> confirms;       // keys asked by the confirmation
    std::function<void(int)> confirmAnswer;  // the last confirmation's listener
};
inline Seen& seen() {
    static Seen s;
    return s;
}

class RecordedToast : public mvc::ViewBase, public ctr::screens::Toast {
public:
    Toast& setString(const std::string& text) override {
        seen().toasts.push_back(text);
        return *this;
    }
    Toast& setString(const lang::LangText& text) override { return setString(lang::get(text)); }
};

class RecordedConfirm : public mvc::ViewBase, public ctr::screens::ConfirmScreen {
public:
    ConfirmScreen& setKey(const std::string& key) override {
        seen().confirms.push_back(key);
        return *this;
    }
    ConfirmScreen& setOKListener(std::function<void(int)> listener) override {
        seen().confirmAnswer = std::move(listener);
        return *this;
    }
};

// The scene: three layers in front of one another (the lower one where the main
// scene has it), dialogs remembered by name.
class InvScene : public mvc::ViewBase, public ctr::screens::DialogHost {
public:
    std::shared_ptr<mvc::View> showDialog(const std::string& name) override { return open(0, name); }
    std::shared_ptr<mvc::View> showBottom(const std::string& name) override { return open(1, name); }
    std::shared_ptr<mvc::View> showTopDialog(const std::string& name) override { return open(2, name); }
    std::shared_ptr<mvc::View> showStatueDialog(const std::string& name) override { return open(0, name); }
    void closeDialog(const std::string& name) override { dialogs_.close(name); }
    void closeAllDialog() override { dialogs_.closeAll(); }
    mvc::View* findDialog(const std::string& name) const override { return dialogs_.find(name); }
    void onBagHide() override { closeDialog(ctr::screens::kBagView); }
    void onBagShowNow(bool noMask) override {
        mvc::View* bag = findDialog(ctr::screens::kBagView);
        if (!bag) bag = showBottom(ctr::screens::kBagView).get();
        if (auto* panel = dynamic_cast<ctr::screens::BagPanel*>(bag)) panel->showMask(!noMask);
    }

    std::vector<std::string> opened;  // screen names, as opened

protected:
    void onCreate() override {
        for (int i = 0; i < 3; ++i) {
            layers_[i] = engine::Node::create();
            layers_[i]->setContentSize({1080, 1920});
            addChild(layers_[i], i);
        }
        // The lower layer lies between the status bar and the bottom bar, as in the main scene.
        layers_[0]->setContentSize({1080, 1300});
        layers_[0]->setPosition(0, 436);
        hide_ = event::addNodeEvent(
            event::onBagHide, [this](engine::EventCustom&) { onBagHide(); }, this);
    }

private:
    std::shared_ptr<mvc::View> open(int layer, const std::string& name) {
        opened.push_back(name);
        auto dialog = getApp().createView(name);
        layers_[layer]->addChild(dialog->nodePtr());
        dialogs_.remember(name, dialog);
        return dialog;
    }

    engine::Node::Ptr layers_[3];
    ctr::screens::DialogList dialogs_;
    event::Listener hide_;
};

// The shipped design data, loaded once.
inline const staticData::LoadResult& shippedData() {
    static const staticData::LoadResult loaded =
        staticData::loadAll(staticData::folderFiles(WH_RESOURCE_ROOT "/res"));
    return loaded;
}

class InventoryStage : public testing_support::ViewStage {
protected:
    void SetUp() override {
        ViewStage::SetUp();
        useShippedResources();
        seen() = Seen{};
        staticData::installUi(shippedData().ui);
        staticData::install(shippedData().registry);
        auto services = std::make_shared<mdl::MemoryServices>();
        services->lang = "en";
        mdl::installServices(services);
        mdl::installStore(engine::KeyValueStore::open(":memory:"));
        // Texts follow the settings save, as in the game; the stage plays in English.
        mdr::setup();
        mdr::init();
        mdr::data().settings.lang = "en";
        mdt::install(nullptr);
        ctr::notice::reset();
        auto fresh = std::make_shared<mdl::GameSave>();
        ASSERT_TRUE(mdl::init(*fresh));
        mdl::install(fresh);

        mvc::ViewRegistry screens = app::screens();
        screens.add<InvScene>("test.views.Test.InvScene")
            .add<RecordedToast>("test.views.Common.Message")
            .add<RecordedConfirm>("test.views.Dialog.ContinueDialog");
        addScreens(screens);
        mvc::AppOverrides roots;
        roots.viewsRoot = std::vector<std::string>{"test.views", "app.views", "app.scenes"};
        makeApp(std::move(screens), roots);
        customNodes::registerAll(app->customKinds());
        util::setApp(app.get());
        scene = dynamic_cast<InvScene*>(app->enterScene("Test.InvScene").get());
        ASSERT_TRUE(scene);
    }
    void TearDown() override {
        // Pooled cells belong to this test's application: none may serve the next test.
        smart::setup();
        ctr::notice::reset();
        engine::director().reset();
        util::setApp(nullptr);
        mdl::install(nullptr);
        mdt::install(nullptr);
        staticData::install(nullptr);
        staticData::installUi(nullptr);
        mdl::installServices(nullptr);
        mdl::installStore(nullptr);
        mdr::install(nullptr);
        ViewStage::TearDown();
    }

    // A test's own screens, registered under the root "test.views".
    virtual void addScreens(mvc::ViewRegistry&) {}

    static mdl::GameSave& game() { return mdl::current(); }
    static mdl::ItemBox& box(const std::string& key) { return game().box[key]; }
    // Puts a stack at the end of a box and answers its position.
    static int put(const std::string& boxKey, const std::string& item, double amount = 1,
                   std::optional<double> wear = std::nullopt) {
        mdl::ItemBox& b = box(boxKey);
        b.things.push_back(mdl::ItemStack{item, amount, mdl::nextSeq(game()), wear});
        return static_cast<int>(b.things.size());
    }
    // Fills the box to its size with single stacks of an item that does not stack.
    static void fillUp(const std::string& boxKey, const std::string& item = "knife") {
        while (static_cast<int>(box(boxKey).things.size()) < box(boxKey).size) put(boxKey, item);
    }
    static std::vector<std::string> keys(const std::string& boxKey) {
        std::vector<std::string> out;
        for (const auto& s : box(boxKey).things) out.push_back(s.key);
        return out;
    }
    // The dialog remembered under the name as T.
    template <class T>
    T* dialog(const std::string& name) const {
        return dynamic_cast<T*>(scene->findDialog(name));
    }
    static void frames(int n = 1) { engine::director().stepFrames(n); }
    static const std::vector<std::string>& toasts() { return seen().toasts; }

    InvScene* scene = nullptr;
};

}  // namespace inventory_test
