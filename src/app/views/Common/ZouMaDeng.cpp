/*
 * Runs notice texts across a strip as labels that move and remove themselves. Each onPushMessage
 * event reaches push, which copies the template's look, places the label behind the one before it
 * and starts its run. lastTxt_ ties the runs together: push reads it to queue, and finish clears
 * it when the newest label is done and dispatches onPushMessageOver.
 */
#include "app/views/Common/ZouMaDeng.h"

#include <algorithm>

#include "app/util/event.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace views {

void ZouMaDeng::onCreate() {
    addEvent(event::onPushMessage, &ZouMaDeng::onPushMessage);
}

void ZouMaDeng::onEnterView() {
    if (auto* tmpl = ui<engine::ui::Label>("Txt")) tmpl->setString("");
}

void ZouMaDeng::push(const std::string& text) {
    auto* panel = ui("Panel");
    auto* tmpl = ui<engine::ui::Label>("Txt");
    if (!panel || !tmpl) {
        engine::log::error("ZouMaDeng: the layout lacks Panel or Txt; notice not shown");
        return;
    }
    auto label = engine::ui::Label::create(text, tmpl->fontName(), tmpl->fontSize());
    label->setColor(tmpl->color());
    label->setAnchorPoint(tmpl->anchorPoint());
    const float width = label->contentSize().width;
    const float panelWidth = panel->contentSize().width;
    float x = panelWidth;
    // With a 600 wide panel and a last text 200 wide still at x 600, the next one starts at 600 +
    // 200 + 75 = 875.
    if (auto last = lastTxt_.lock()) x = std::max(x, last->position().x + last->contentSize().width + kGap);
    const float y = panel->contentSize().height / 2;
    label->setPosition(x, y);
    panel->addChild(label);

    const engine::ui::Label* raw = label.get();
    std::weak_ptr<engine::Node> self = weak_from_this();
    // Duration is distance over speed, so late starters move no faster: from x 600 with width 150
    // it is 750 / 300 = 2.5 seconds.
    label->runAction(engine::sequence(engine::moveTo((x + width) / kSpeed, {-width, y}),
                                      engine::callFunc([this, self, raw] {
                                          // The lock skips finish when the view is gone and keeps
                                          // the view alive during the dispatch; raw is only
                                          // compared, never dereferenced.
                                          if (engine::Node::Ptr keep = self.lock()) finish(raw);
                                      }),
                                      engine::removeSelf()));
    lastTxt_ = label;
}

void ZouMaDeng::finish(const engine::ui::Label* label) {
    if (lastTxt_.lock().get() != label) return;
    lastTxt_.reset();
    event::dispatch(event::onPushMessageOver);
}

}  // namespace views
