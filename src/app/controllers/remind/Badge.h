#pragma once
// What a badge rule may do to the badge it is given. The rules know no widget:
// the badge widget is wrapped in BadgeOf where a screen or the rule registry
// hands it over.

namespace ctr::remind {

// A badge as the rules see it.
class Badge {
public:
    virtual ~Badge() = default;
    // Hides the badge for n <= 0, else shows it with n as its count.
    virtual void setCount(int n) = 0;
    // Shows or hides the badge without touching its count.
    virtual void setVisible(bool shown) = 0;
};

// Any widget with setCount(int) and setVisible(bool) as a Badge, for the length of one call.
template <class Widget>
class BadgeOf final : public Badge {
public:
    explicit BadgeOf(Widget& widget) : widget_(widget) {}
    void setCount(int n) override { widget_.setCount(n); }
    void setVisible(bool shown) override { widget_.setVisible(shown); }

private:
    Widget& widget_;
};

}  // namespace ctr::remind
