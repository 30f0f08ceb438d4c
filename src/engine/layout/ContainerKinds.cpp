// Kinds that scroll their children: the scroll view (children go into its
// inner container), the list view (children become its items, in order) and
// the page view (children become its pages).

#include "engine/layout/KindTables.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"

namespace engine::layout {
namespace {

using ui::ListView;
using ui::PageView;
using ui::ScrollView;

// Shared by the three kinds below, which all scroll. The test asks whether the reader produced a
// value, not whether it is true, so false is applied and switches the bar off, while an unreadable
// value leaves the bar as it was.
PropertySpec scrollBarProperty() {
    return prop<ScrollView>("scrollBar", [](ScrollView& s, const Json& v, PropertyReader& r) {
        if (auto b = r.boolean(v)) s.setScrollBarEnabled(*b);
    });
}

PropertySpec directionProperty() {
    using D = ScrollView::Direction;
    // The names are matched to enumerators here, and a value that yields no choice leaves the
    // direction alone. The page view does not list this property.
    return prop<ScrollView>("direction", [](ScrollView& s, const Json& v, PropertyReader& r) {
        if (auto d = r.choice<D>(v, {{"none", D::None},
                                     {"vertical", D::Vertical},
                                     {"horizontal", D::Horizontal},
                                     {"both", D::Both}}))
            s.setDirection(*d);
    });
}

// The cast is unchecked, so this may serve as content only for kinds whose node is a ScrollView or
// derives from it; the list and page views do.
Node& innerContainer(Node& n) {
    return *static_cast<ScrollView&>(n).innerContainer();
}

KindSpec scrollViewKind() {
    PropertyGroup own = {
        directionProperty(),
        scrollBarProperty(),
        prop<ScrollView>("innerSize",
                         [](ScrollView& s, const Json& v, PropertyReader& r) {
                             if (auto size = r.size(v)) s.setInnerContainerSize(*size);
                         }),
    };
    // The view's own properties are joined after the node, widget and panel groups. The last
    // argument takes a texture name and makes it the background image, the same setter the panel
    // property "backgroundImage" uses.
    KindSpec k = makeKind(
        "ScrollView", [] { return ScrollView::create(); },
        joined({&nodeProperties(), &widgetProperties(), &panelProperties(), &own}),
        [](Node& n, const std::string& t) { static_cast<ScrollView&>(n).setBackgroundImage(t); });
    // No addChild is set for this kind, unlike the two below: content alone tells where children
    // belong.
    k.content = innerContainer;
    return k;
}

KindSpec listViewKind() {
    using G = ListView::Gravity;
    PropertyGroup own = {
        directionProperty(),
        scrollBarProperty(),
        prop<ListView>("itemsMargin",
                       [](ListView& l, const Json& v, PropertyReader& r) {
                           // Read as non-negative, so a margin of 0 is applied and a negative one
                           // never reaches the list.
                           if (auto g = r.nonNegative(v)) l.setItemsMargin(*g);
                       }),
        prop<ListView>("gravity",
                       [](ListView& l, const Json& v, PropertyReader& r) {
                           if (auto g = r.choice<G>(v, {{"left", G::Left},
                                                        {"right", G::Right},
                                                        {"centerHorizontal", G::CenterHorizontal},
                                                        {"top", G::Top},
                                                        {"bottom", G::Bottom},
                                                        {"centerVertical", G::CenterVertical}}))
                               l.setGravity(*g);
                       }),
    };
    KindSpec k = makeKind(
        "ListView", [] { return ListView::create(); },
        joined({&nodeProperties(), &widgetProperties(), &panelProperties(), &own}),
        [](Node& n, const std::string& t) { static_cast<ListView&>(n).setBackgroundImage(t); });
    k.content = innerContainer;
    // Children must enter as items rather than as plain children of the inner container. Each is
    // appended at the back, so the order in which they are added is the order of the items;
    // ownership moves to the list.
    k.addChild = [](Node& n, Node::Ptr child) {
        static_cast<ListView&>(n).pushBackCustomItem(std::move(child));
    };
    return k;
}

KindSpec pageViewKind() {
    PropertyGroup own = {
        scrollBarProperty(),
        prop<PageView>("turnThreshold",
                       [](PageView& p, const Json& v, PropertyReader& r) {
                           // A threshold of 0 passes, a negative one is not set.
                           if (auto t = r.nonNegative(v)) p.setCustomScrollThreshold(*t);
                       }),
    };
    KindSpec k = makeKind(
        "PageView", [] { return PageView::create(); },
        joined({&nodeProperties(), &widgetProperties(), &panelProperties(), &own}),
        [](Node& n, const std::string& t) { static_cast<PageView&>(n).setBackgroundImage(t); });
    k.content = innerContainer;
    // Each child becomes one page of its own, and its ownership moves to the view.
    k.addChild = [](Node& n, Node::Ptr child) { static_cast<PageView&>(n).addPage(std::move(child)); };
    return k;
}

}  // namespace

// A kind exists for the loader's tables only when listed here; writing its function is not enough.
std::vector<KindSpec> containerKinds() {
    return {scrollViewKind(), listViewKind(), pageViewKind()};
}

}  // namespace engine::layout
