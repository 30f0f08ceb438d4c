#include "app/views/Dialog/QuestPageView.h"

#include "CustomNodes/RichText.h"
#include "app/controllers/statistics/Funnel.h"
#include "app/models/gameData/Boxes.h"
#include "app/models/gameData/Current.h"
#include "app/models/staticData/StaticData.h"
#include "app/util/EventIds.h"

namespace views {

void QuestPageView::onCreate() {
    addEvent(event::onLanguage, &QuestPageView::onLanguage);
}

void QuestPageView::onEnterView() {
    // The page covers the layer it opens in, and its body is centred in it.
    if (engine::Node* layer = parent(); layer && layer->contentSize().width > 0) {
        setContentSize(layer->contentSize());
        doLayout();
    }
    setCaptions();
}

ctr::screens::QuestPage& QuestPageView::setKey(const std::string& eventKey, const lang::Text& text,
                                               const lang::Text& caption) {
    key_ = eventKey;
    text_ = text;
    caption_ = caption;
    showTitle();
    refreshDesc();
    refreshPage();
    return *this;
}

ctr::screens::QuestPage& QuestPageView::setListener(Listener listener) {
    listener_ = std::move(listener);
    return *this;
}

const staticData::EventRow* QuestPageView::row() const {
    return key_ ? staticData::get().event.find(*key_) : nullptr;
}

bool QuestPageView::rewardFits() const {
    const staticData::EventRow* event = row();
    return !event || event->get.empty() || mdl::checkAddItemList(mdl::current(), "bag", event->get);
}

void QuestPageView::showTitle() {
    const staticData::EventRow* event = row();
    if (event && event->name) lang::setText(ui("Text_13"), *event->name);
}

void QuestPageView::refreshDesc() {
    engine::Node* desc = ui("Desc");
    if (auto* rich = dynamic_cast<customNodes::RichText*>(desc)) {
        rich->setString(text_.resolve());
    } else if (desc) {
        lang::setText(desc, text_);
    }
}

void QuestPageView::onLanguage() {
    setCaptions();
    if (!key_) return;
    showTitle();
    refreshDesc();
    refreshPage();
}

void QuestPageView::report(const char* handler) const {
    if (!reports_.page || !key_) return;
    ctr::statistics::onEvent(std::string(reports_.page) + ":" + handler + "_" + *key_);
}

void QuestPageView::answer(const std::string& value) {
    if (!listener_) return;
    // A copy: the flow may key this page again, and replace the listener, inside the call.
    Listener current = listener_;
    // Held: the flow may close this page (and the scene let go of it) inside the call.
    auto keep = nodePtr();
    current(value);
}

void QuestPageView::answerOk(const std::string& value) {
    if (reports_.ok) report("onOK");
    if (mayAnswer()) answer(value);
}

bool QuestPageView::onClose() {
    if (reports_.close) report("onClose");
    answer("close");
    return true;
}

}  // namespace views
