/*
 * Builds a row of numbered tabs from one template button, marks the chosen one and reports taps to
 * a listener. The template serves as tab 1 and is cloned for the others; tags hold the tab
 * numbers, counted from 1, and both selection and taps rely on them. Captions and icons may be set
 * in either order, because setting icons rebuilds the tabs with the captions they already show.
 * Badges lie on this view rather than on the tabs, so they are placed after the list has its final
 * size.
 */
#include "app/views/Common/GroupButton.h"

#include <utility>

#include "app/views/Common/Remind.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "packages/mvc/AppBase.h"

namespace views {

namespace {

constexpr engine::Color4B kCaptionOutline{63, 20, 38, 255};
constexpr float kCaptionOutlineWidth = 2;
// Room kept between the icon, the caption and the tab's right edge.
constexpr float kCaptionGap = 6;

}  // namespace

void GroupButton::onCreate() {
    list_ = ui<engine::ui::ListView>("List");
    if (auto* button = ui<engine::ui::Button>("Button1"))
        template_ = std::static_pointer_cast<engine::ui::Button>(button->shared_from_this());
    if (template_)
        if (auto* caption = dynamic_cast<engine::ui::Label*>(template_->childByName("ButtonName").get())) {
            // Size and place are noted before `dressTab` alters them, since tab 1 is the template
            // itself.
            captionSize_ = caption->fontSize();
            const engine::LayoutRule& rule = caption->layoutRuleRef();
            // A percent rule is turned into units: 0.5 on a tab 160 wide gives 80.
            captionX_ = rule.percentX ? rule.positionPercent.x * template_->contentSize().width
                                      : caption->position().x;
        }
}

GroupButton& GroupButton::setIcons(std::vector<std::string> textures) {
    icons_ = std::move(textures);
    if (!list_ || !template_) return *this;
    // The tabs themselves are the only store of the captions, so they are read back before the
    // rebuild.
    std::vector<std::string> captions;
    for (int i = 1; i <= listCount_; ++i) {
        engine::ui::Button* button = tab(i);
        auto* caption =
            button ? dynamic_cast<engine::ui::Label*>(button->childByName("ButtonName").get()) : nullptr;
        captions.push_back(caption ? caption->string() : std::string());
    }
    return setList(captions);
}

void GroupButton::dressTab(engine::ui::Button& button, const std::string& text,
                           const std::string& texture) const {
    auto* icon = dynamic_cast<engine::ui::Image*>(button.childByName("TabIcon").get());
    const bool shown = icon && !texture.empty();
    if (icon) {
        if (shown) icon->loadTexture(texture);
        icon->setVisible(shown);
    }
    auto* caption = dynamic_cast<engine::ui::Label*>(button.childByName("ButtonName").get());
    if (!caption) return;
    caption->setString(text);
    caption->enableOutline(kCaptionOutline, kCaptionOutlineWidth);
    // Back to full size first: a clone may carry tab 1's shrunken font, and the width below has to
    // be measured unshrunk.
    if (captionSize_ > 0) caption->setFontSize(captionSize_);
    const float width = button.contentSize().width;
    // Without an icon the caption keeps its centre; with one it is centred in the room to its right.
    float left = 0;
    if (shown)
        left = icon->position().x + (1 - icon->anchorPoint().x) * icon->contentSize().width + kCaptionGap;
    // With a tab 160 wide and a centred icon 40 wide at x 30, `left` is 30 + 20 + 6 = 56, the room
    // is 160 - 56 - 6 = 98 and the caption's centre lands at 105.
    const float room = width - left - (shown ? kCaptionGap : 0);
    // Placed here per tab: a copy of a tab with an icon must not keep the moved caption.
    caption->layoutRuleRef().percentX = false;
    caption->setPosition(shown ? left + room / 2 : captionX_, caption->position().y);
    const float wide = caption->contentSize().width;
    // A caption 140 wide at size 28 in a room of 98 drops to 28 * 98 / 140 = 19.6. Tabs without an
    // icon are not shrunk.
    if (shown && wide > room && wide > 0 && captionSize_ > 0)
        caption->setFontSize(captionSize_ * room / wide);
}

GroupButton& GroupButton::setList(const std::vector<std::string>& captions) {
    if (!list_ || !template_) return *this;
    listCount_ = static_cast<int>(captions.size());
    while (list_->items().size() > 1) list_->removeLastItem();
    for (int i = 1; i <= listCount_; ++i) {
        engine::ui::Button* button = template_.get();
        if (i > 1) {
            auto copy = std::static_pointer_cast<engine::ui::Button>(template_->clone());
            list_->pushBackCustomItem(copy);
            button = copy.get();
        }
        button->setTag(i);
        // The template may be dimmed as the chosen tab, and its clones would copy that.
        button->setBright(true);
        const auto at = static_cast<size_t>(i - 1);
        // Tabs beyond the end of the icon list get an empty name, which hides their icon.
        dressTab(*button, captions[at], at < icons_.size() ? icons_[at] : std::string());
    }
    const engine::Size tabSize = template_->contentSize();
    const float n = static_cast<float>(listCount_);
    // Three tabs of 160 with a margin of 10 make 500; an empty list gives 0 rather than a negative
    // margin.
    const float width = n * tabSize.width + (n > 0 ? (n - 1) * list_->itemsMargin() : 0);
    list_->setContentSize({width, tabSize.height});
    list_->relayout();
    const int current = curIndex_;
    // Selection starts from 0 so that no previous tab is looked up. If tab 5 was chosen and only 3
    // remain, `setIndex` refuses and no tab is dimmed, but the 5 is put back and applies again
    // once the list is long enough.
    curIndex_ = 0;
    setIndex(current);
    curIndex_ = current;
    return *this;
}

// Index 0 means no tab is chosen, and numbers outside the list change nothing. The listener is not
// called from here.
GroupButton& GroupButton::setIndex(int idx) {
    if (idx < 0 || idx > listCount_) return *this;
    // The old tab is brightened before the new one is dimmed, so choosing the same tab again
    // leaves it dimmed.
    if (auto* previous = tab(curIndex_)) previous->setBright(true);
    if (auto* next = tab(idx)) next->setBright(false);
    curIndex_ = idx;
    return *this;
}

GroupButton& GroupButton::setListener(Listener listener) {
    listener_ = std::move(listener);
    return *this;
}

GroupButton& GroupButton::bindInfo(const std::string& method) {
    // A host binds again on every change of language: the earlier set goes first,
    // so the badges never pile up.
    for (auto& badge : badges_) badge->removeFromParent();
    badges_.clear();
    if (!list_ || !template_) return *this;
    // Adds up the template's lower left corner, the `Info` node's offset inside it and the list's
    // own corner, which gives the first badge's place in this view.
    engine::Vec2 anchor = template_->position();
    anchor.x -= template_->anchorPoint().x * template_->contentSize().width;
    anchor.y -= template_->anchorPoint().y * template_->contentSize().height;
    if (auto info = template_->childByName("Info")) {
        anchor.x += info->position().x;
        anchor.y += info->position().y;
    }
    anchor.x += list_->position().x - list_->anchorPoint().x * list_->contentSize().width;
    anchor.y += list_->position().y - list_->anchorPoint().y * list_->contentSize().height;
    const float step = template_->contentSize().width + list_->itemsMargin();
    for (int i = 1; i <= listCount_; ++i) {
        auto badge = getApp().createViewAs<Remind>("Common.Remind");
        if (!badge) continue;
        // With tabs of 160 and a margin of 10 the step is 170, so the third badge sits 340 to the
        // right of the first.
        badge->setPosition(anchor.x + step * static_cast<float>(i - 1), anchor.y);
        addChild(badge, 1);
        badges_.push_back(badge);
        badge->bind(method, i);
    }
    return *this;
}

// The pointers are not owning; a later `setList` removes tabs, so they should not be kept across
// it.
std::vector<engine::ui::Button*> GroupButton::tabs() const {
    std::vector<engine::ui::Button*> out;
    if (!list_) return out;
    for (const auto& item : list_->items())
        if (auto* button = dynamic_cast<engine::ui::Button*>(item.get())) out.push_back(button);
    return out;
}

engine::ui::Button* GroupButton::tab(int number) const {
    if (!list_ || number < 1) return nullptr;
    // Searches by tag rather than by place in the list, and gives null when no item has the
    // number.
    for (const auto& item : list_->items())
        if (item->tag() == number) return dynamic_cast<engine::ui::Button*>(item.get());
    return nullptr;
}

void GroupButton::onClick(engine::Node* sender, std::optional<int>, const std::string*) {
    if (!sender) return;
    // Selected before the listener runs, so it already sees the new index; tapping the chosen tab
    // again still calls it.
    setIndex(sender->tag());
    // A copy: the listener may set a new listener or caption list while it runs.
    if (Listener listener = listener_) listener(curIndex_);
}

}  // namespace views
