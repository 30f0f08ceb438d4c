/*
 * Holds the text, focus and drawing of a single-line input. One file-wide pointer names the
 * focused field; attach and detach move it, point the input dispatcher's sink at the new holder
 * and then report the change. Typed input reaches a field only while it has the focus. New text is
 * cleaned before it is counted against the limit, and text still in composition is kept apart from
 * text_, joined to it only for display.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Dirty.h"
#include "engine/ui/Utf8Edit.h"

namespace engine::ui {
namespace {

// Non-owning, so detach and the destructor both have to clear it before the field it names can go
// away.
TextField* g_focused = nullptr;

// Typed text goes to the focused field through the input dispatcher.
void tellObserver(TextField* field) {
    director().input().setTextInputSink(field);
}

// The unit is a string, not a char, because one mask character may take several UTF-8 bytes.
std::string repeat(const std::string& unit, size_t n) {
    std::string out;
    out.reserve(unit.size() * n);
    for (size_t i = 0; i < n; ++i) out += unit;
    return out;
}

}  // namespace

TextField::Ptr TextField::create(const std::string& placeholder, const std::string& font, float size) {
    auto f = std::make_shared<TextField>();
    f->setPlaceholder(placeholder);
    f->setFontName(font);
    f->setFontSize(size);
    return f;
}

TextField::TextField() {
    setTouchEnabled(true);
}

// The outside watch calls back through a raw this and g_focused is a raw pointer, so neither may
// outlive the field.
TextField::~TextField() {
    // No events from a destructor: only the focus and the back end are told.
    if (outsideWatch_) director().input().remove(outsideWatch_);
    if (g_focused == this) {
        g_focused = nullptr;
        tellObserver(nullptr);
    }
}

// --- text -------------------------------------------------------------------

void TextField::setString(const std::string& utf8) {
    // Cleaning comes before cutting so that dropped characters use up none of the limit. A
    // composition in progress is left as it is.
    text_ = utf8edit::clean(utf8);
    cutToLimit();
    markDirty(*this);
}

size_t TextField::length() const {
    return utf8edit::count(text_);
}

void TextField::setPlaceholder(std::string utf8) {
    placeholder_ = std::move(utf8);
    markDirty(*this);
}

// Takes effect on the text at once. The maximum starts at 0, so turning the limit on before
// setMaxLength empties the field.
void TextField::setMaxLengthEnabled(bool on) {
    maxLengthEnabled_ = on;
    cutToLimit();
}

void TextField::setMaxLength(int n) {
    // Negative limits become 0, which also keeps the cast to size_t in cutToLimit from wrapping to
    // a huge number.
    maxLength_ = std::max(0, n);
    cutToLimit();
}

void TextField::cutToLimit() {
    if (!maxLengthEnabled_ || length() <= static_cast<size_t>(maxLength_)) return;
    text_ = utf8edit::prefix(text_, static_cast<size_t>(maxLength_));
    markDirty(*this);
}

void TextField::setPasswordEnabled(bool on) {
    password_ = on;
    markDirty(*this);
}

void TextField::setPasswordStyleText(std::string mask) {
    // One character, so the mask shows exactly one mark per character typed.
    std::string c = utf8edit::prefix(utf8edit::clean(mask), 1);
    // An empty mask would make a password field look empty however much was typed, so it falls
    // back to an asterisk.
    mask_ = c.empty() ? "*" : c;
    markDirty(*this);
}

// --- look -------------------------------------------------------------------

void TextField::setFontName(std::string font) {
    font_ = std::move(font);
    markDirty(*this);
}

void TextField::setFontSize(float size) {
    fontSize_ = size;
    markDirty(*this);
}

void TextField::setTextColor(Color4B c) {
    textColor_ = c;
    markDirty(*this);
}

void TextField::setPlaceholderColor(Color4B c) {
    placeholderColor_ = c;
    markDirty(*this);
}

void TextField::setTextHorizontalAlignment(TextStyle::HAlign a) {
    hAlign_ = a;
    markDirty(*this);
}

// The composition is masked as well: 3 committed characters and 2 in composition show 5 marks.
std::string TextField::displayText() const {
    if (!password_) return text_ + composition_;
    return repeat(mask_, length() + utf8edit::count(composition_));
}

// --- focus ------------------------------------------------------------------

TextField* TextField::focused() {
    return g_focused;
}

bool TextField::attach() {
    // Off stage nobody could see what is typed: refused like a disabled field.
    if (!isEnabled() || !isRunning()) return false;
    if (g_focused == this) return true;
    // Holds a reference to this field while listeners run, since the old field's Detach or this
    // one's Attach handler may drop the last one. Locking the weak pointer gives null, not an
    // exception, when no shared_ptr owns the field.
    auto keep = weak_from_this().lock();
    // The old field lets go first: its detach sets the sink to null, which would undo
    // tellObserver(this) if it ran later.
    if (g_focused) g_focused->detach();
    g_focused = this;
    watchOutsideTouches();
    markDirty(*this);
    tellObserver(this);
    report(TextFieldEvent::Attach);
    return true;
}

void TextField::detach() {
    if (g_focused != this) return;
    auto keep = weak_from_this().lock();
    // Cleared before anything is reported, so a listener that calls detach again returns at the
    // first line and one that asks for the focus sees it free.
    g_focused = nullptr;
    if (outsideWatch_) director().input().remove(outsideWatch_);
    outsideWatch_.reset();
    // Text in composition was never committed: it goes with the focus.
    composition_.clear();
    markDirty(*this);
    tellObserver(nullptr);
    report(TextFieldEvent::Detach);
}

void TextField::watchOutsideTouches() {
    if (!isRunning()) return;
    auto l = std::make_shared<TouchListener>();
    l->swallow = false;
    // Claims nothing, so the touch still reaches whatever it landed on.
    l->onBegan = [this](const Touch& t) {
        if (!isTouchInside(t.location)) detach();
        return false;
    };
    outsideWatch_ = director().input().addTouchListener(l, this);
}

void TextField::onTapped() {
    attach();
    Widget::onTapped();
}

// Focus is given up before the base class leaves the stage, so the listener still hears Detach and
// the sink no longer points here.
void TextField::onExit() {
    detach();
    Widget::onExit();
}

// --- input ------------------------------------------------------------------

void TextField::insertText(const std::string& utf8) {
    if (!isAttached()) return;
    // The composition ends even if nothing of the new text can be taken, hence the redraw before
    // the empty check below.
    composition_.clear();
    std::string add = utf8edit::clean(utf8);
    if (maxLengthEnabled_) {
        size_t have = length(), cap = static_cast<size_t>(maxLength_);
        // Testing have against cap first keeps the unsigned subtraction from wrapping. With a cap
        // of 5 and 3 characters present, "abcd" adds only "ab".
        add = have >= cap ? std::string() : utf8edit::prefix(add, cap - have);
    }
    markDirty(*this);
    if (add.empty()) return;
    text_ += add;
    report(TextFieldEvent::Insert);
}

void TextField::deleteBackward() {
    if (!isAttached() || !utf8edit::popBack(text_)) return;
    markDirty(*this);
    report(TextFieldEvent::Delete);
}

void TextField::setComposition(std::string utf8) {
    if (!isAttached()) return;
    composition_ = utf8edit::clean(utf8);
    markDirty(*this);
}

void TextField::report(TextFieldEvent e) {
    if (!onEvent_) return;
    // Calls a copy, because the listener may replace or remove itself through addEventListener
    // while it is running.
    auto fn = onEvent_;
    fn(this, e);
}

// --- drawing ----------------------------------------------------------------

void TextField::draw(Canvas& canvas, const Affine& m, uint8_t opacity, Color3B color) {
    Rect box = localBounds();
    if (box.size.width <= 0 || box.size.height <= 0) return;
    auto tinted = [&](Color4B c) {
        // Multiplies two 0 to 255 channels and rounds to the nearest: 200 by 128 gives 25727 /
        // 255, which is 100.
        auto mul = [](int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); };
        return Color4B{mul(c.r, color.r), mul(c.g, color.g), mul(c.b, color.b), mul(c.a, opacity)};
    };
    TextStyle ts;
    ts.font = font_;
    ts.size = fontSize_;
    ts.vAlign = TextStyle::VAlign::Center;
    ts.hAlign = TextStyle::HAlign::Left;

    std::string shown = displayText();
    bool attached = isAttached();
    float caretX = 2;
    canvas.pushClip(m, box);
    if (shown.empty()) {
        ts.hAlign = hAlign_;
        ts.color = tinted(placeholderColor_);
        if (!placeholder_.empty()) canvas.drawText(m, placeholder_, box, ts);
    } else {
        // Placed by hand so the caret and the composition's underline can follow it;
        // while typing, a long text scrolls so that its end stays in view.
        float width = canvas.measureText(shown, ts).width;
        float x = hAlign_ == TextStyle::HAlign::Left     ? 0
                  : hAlign_ == TextStyle::HAlign::Center ? (box.size.width - width) / 2
                                                         : box.size.width - width;
        // Keeps the end of the text and the caret inside the box. In a box 200 wide, a text of 260
        // starts at -64 and ends at 196, with the caret at 197; a left-aligned text of 50 stays at
        // 0.
        if (attached) x = std::min(x, box.size.width - width - 4);
        ts.color = tinted(textColor_);
        canvas.drawText(m, shown, {x, 0, width + 1, box.size.height}, ts);
        float base = box.size.height / 2 - fontSize_ / 2;
        if (!composition_.empty()) {
            // Measured in the form it is drawn in, masks included, so the underline starts exactly
            // where the composition does.
            std::string committed = password_ ? repeat(mask_, length()) : text_;
            float from = x + canvas.measureText(committed, ts).width;
            canvas.drawLine(m, {from, base}, {x + width, base}, ts.color, 2);
        }
        caretX = x + width + 1;
    }
    if (attached) {
        float half = fontSize_ * 0.55f, mid = box.size.height / 2;
        canvas.drawLine(m, {caretX, mid - half}, {caretX, mid + half}, tinted(textColor_), 2);
    }
    canvas.popClip();
}

// The copy starts without focus, composition or outside watch, which belong to the field being
// typed in. The event listener is copied, so it hears from both fields and tells them apart by its
// first argument.
Node::Ptr TextField::cloneSelf() const {
    auto f = std::make_shared<TextField>();
    f->copyPropertiesFrom(*this);
    f->copyWidgetProperties(*this);
    f->text_ = text_;
    f->placeholder_ = placeholder_;
    f->maxLengthEnabled_ = maxLengthEnabled_;
    f->maxLength_ = maxLength_;
    f->password_ = password_;
    f->mask_ = mask_;
    f->font_ = font_;
    f->fontSize_ = fontSize_;
    f->textColor_ = textColor_;
    f->placeholderColor_ = placeholderColor_;
    f->hAlign_ = hAlign_;
    f->onEvent_ = onEvent_;
    return f;
}

}  // namespace engine::ui
