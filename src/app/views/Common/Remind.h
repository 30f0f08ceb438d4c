#pragma once
// The badge beside a button or tab (a red dot with a count, a pulsing dot, or a
// wobbling "new" picture, chosen by the layout it is built on). It only carries
// the verdict of its reminder rule and asks the rule again whenever the game
// state may have changed.
//
// Layout nodes: plain and flash looks `Sprite_1`, `Sprite_1_0`, `Text_1` (the count);
// new look `Image_1`. Each look has a "loop" range. No callbacks.
// Events: `onRemindChange`, `onBuildData` (both re-evaluate the bound rule).

#include <optional>
#include <string>

#include "app/views/Common/WidgetSeams.h"
#include "packages/mvc/ViewBase.h"

namespace views {

class Remind : public mvc::ViewBase {
public:
    static constexpr mvc::Resource<Remind> RESOURCE_FILENAME{"Common.Remind"};
    // The layouts of the other two looks, passed as createView's second argument.
    static constexpr const char* kFlashLayout = "Common.RemindFlash";
    static constexpr const char* kNewLayout = "Common.RemindNew";

    // Follows the named rule with its key from now on, evaluating it at once; replaces an earlier binding.
    void bind(std::string method, RemindKey key = {});
    // Hides the badge for n <= 0, else shows it with n as its count.
    void setCount(int n);
    // Marks the reminded thing seen through the bound rule's "_hide" rule; nothing when unbound.
    void hide();
    // The bound rule's name; none before bind.
    const std::optional<std::string>& method() const { return method_; }
    // The bound rule's key.
    const RemindKey& key() const { return key_; }

protected:
    void onCreate() override;

private:
    void onRemindChange() { evaluate(); }
    void onBuildData() { evaluate(); }
    // Calls the bound rule on this badge; an unbound badge or a missing rule changes nothing.
    void evaluate();
    // Calls the named rule with the bound key, when it is installed.
    void run(const std::string& name);

    std::optional<std::string> method_;
    RemindKey key_;
};

}  // namespace views
