#pragma once
// A strip of tabs: one is current, a listener hears the tab number on every
// tap, and each tab may carry a badge of a per-tab reminder rule. Hosts embed it
// as `TabList` and fill it again on a change of language.
//
// Layout nodes: `List` (the horizontal strip), `Button1` (template tab, callback
// "onClick"), `ButtonName` (caption inside the template), `Info` (badge anchor
// inside the template).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "packages/mvc/ViewBase.h"

namespace engine::ui {
class Button;
class ListView;
}  // namespace engine::ui

namespace views {

class Remind;

class GroupButton : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<GroupButton> RESOURCE_FILENAME{"Common.GroupButton"};
    static void describe(mvc::Methods<GroupButton> m) { m.add(WH_CALLBACK(onClick)); }

    // Hears the number (from 1) of the tab tapped.
    using Listener = std::function<void(int tab)>;

    // One tab per caption (already in the current language); the current tab keeps its number.
    GroupButton& setList(const std::vector<std::string>& captions);
    // Selects tab idx (0: none) without telling the listener; other numbers are ignored.
    GroupButton& setIndex(int idx);
    // One icon texture per tab (empty: that tab keeps its plain look); kept across setList calls.
    GroupButton& setIcons(std::vector<std::string> textures);
    // Replaces the tap listener.
    GroupButton& setListener(Listener listener);
    // One badge per tab bound to the rule with the tab's number; replaces the badges of an earlier call.
    GroupButton& bindInfo(const std::string& method);

    // Tabs of the last caption list.
    int listCount() const { return listCount_; }
    // The current tab's number (0: none).
    int curIndex() const { return curIndex_; }
    // The tabs in order, the template first.
    std::vector<engine::ui::Button*> tabs() const;
    // The badges of the last bindInfo, by tab.
    const std::vector<std::shared_ptr<Remind>>& badges() const { return badges_; }

protected:
    void onCreate() override;

private:
    void onClick(engine::Node* sender, std::optional<int> kind, const std::string* userData);
    engine::ui::Button* tab(int number) const;
    // Shows a tab's icon (or hides it) and places its caption beside it, shrunk to fit.
    void dressTab(engine::ui::Button& button, const std::string& caption, const std::string& icon) const;

    engine::ui::ListView* list_ = nullptr;
    std::shared_ptr<engine::ui::Button> template_;
    float captionSize_ = 0;  // the template caption's font size, before any shrinking
    float captionX_ = 0;     // the template caption's centre without an icon
    std::vector<std::string> icons_;
    int listCount_ = 0;
    int curIndex_ = 1;
    Listener listener_;
    std::vector<std::shared_ptr<Remind>> badges_;
};

}  // namespace views
