#pragma once
// One bait of the trap screen: its cost as have/need, its chance and what it
// may catch, on a button as wide as the row. A tap sets it in the first free
// slot when it can be paid (a full set of slots takes nothing and says nothing),
// else toasts `notenough`. A dimmed row still answers a tap.
//
// Layout nodes: `Btn` ("onClick"), `Require` (RichText), `Chance`, `ItemGet`
// (RichText), `Name` (hidden). Events: `onLanguage`.

#include <string>

#include "app/util/EventIds.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class TrapItem : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<TrapItem> RESOURCE_FILENAME{"Trap.TrapItem"};
    static constexpr const char* kScreen = "Trap.TrapItem";
    static void describe(mvc::Methods<TrapItem> m) { m.add(WH_CALLBACK(onClick)); }

    // The bait (a TRAP key) the row shows; before it joins the list.
    void setKey(const std::string& bait);
    // The chance as the row writes it: a whole percentage with a percent sign.
    static std::string chanceText(double chance);

protected:
    void onCreate() override { addEvent(event::onLanguage, &TrapItem::onLanguage); }
    void onEnterView() override;

private:
    void onClick();
    void onLanguage() { languagePass(); }
    void languagePass();

    std::string key_;
};

}  // namespace views
