#pragma once
// A centred row of action buttons. The host queues buttons, then asks for a
// rebuild, which happens one frame later; each button calls its function with
// the host screen. A dimmed button stays tappable: the host decides what a tap
// on it means (as a rule a toast).
//
// Layout nodes: `List` (the row, anchored at its bottom centre), `Button1`
// (template button, callback "onClick").

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/util/lang.h"
#include "packages/mvc/ViewBase.h"

namespace engine::ui {
class Button;
class ListView;
}  // namespace engine::ui

namespace views {

class ListButton : public mvc::LayoutBase {
public:
    static constexpr mvc::Resource<ListButton> RESOURCE_FILENAME{"Common.ListButton"};
    static void describe(mvc::Methods<ListButton> m) { m.add(WH_CALLBACK(onClick)); }

    // What a button does, told the host screen given to refresh.
    using Action = std::function<void(mvc::View& host)>;

    // Queues a button; nothing is drawn before the next refresh. bright false draws the
    // dimmed picture; gray 1 greys the title, 0 keeps it dark brown.
    void addButton(lang::Text title, Action func, std::optional<bool> bright = {},
                   std::optional<int> gray = {});
    // Takes the queue at once and rebuilds the row from it on the next frame.
    void refresh(mvc::View& host);
    // The row's buttons in order, the template first (the tutorial counts them from 1).
    std::vector<engine::ui::Button*> getChildren() const;
    // Buttons of the last rebuild.
    int listCount() const { return listCount_; }

private:
    struct Entry {
        lang::Text title;
        Action func;
        std::optional<bool> bright;
        std::optional<int> gray;
    };

    void onClick(engine::Node* sender, std::optional<int> kind, const std::string* userData);
    void rebuild(std::vector<Entry> entries);

    engine::ui::ListView* list_ = nullptr;
    engine::ui::Button* template_ = nullptr;
    std::vector<Entry> queue_;
    // The host given to the last refresh; weak, since the host owns the row.
    std::weak_ptr<engine::Node> hostNode_;
    mvc::View* host_ = nullptr;
    int listCount_ = 0;
    // Each built button's function, by the button's number.
    std::vector<Action> actions_;
};

}  // namespace views
