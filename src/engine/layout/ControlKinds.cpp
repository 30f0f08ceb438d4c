// Kinds of the plain controls: panels, images, buttons, check boxes, loading
// bars and text fields.

#include "engine/layout/KindTables.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextField.h"

namespace engine::layout {
namespace {

using ui::Button;
using ui::CheckBox;
using ui::Image;
using ui::LoadingBar;
using ui::Panel;
using ui::TextField;

// Builds the background and clipping properties that the panel shares with the scrolling
// containers. The order of the entries matters, since later ones are applied over earlier ones:
// keep "backgroundColorType" behind the colour and the gradient.
PropertyGroup makePanelProperties() {
    using Type = Panel::BackgroundType;
    // A colour or gradient picks its background type; an explicit type, applied after, wins.
    return {
        prop<Panel>("backgroundColor",
                    [](Panel& p, const Json& v, PropertyReader& r) {
                        // The reader hands back an empty result for a value it cannot use, so the
                        // setters are skipped and the panel keeps its state. The other properties
                        // here follow the same pattern.
                        if (auto c = r.color3(v)) {
                            p.setBackgroundColor(*c);
                            // Lets a layout give a colour without naming a type. With
                            // backgroundColor [255, 0, 0] alone the type ends as Solid; with
                            // backgroundColorType "none" beside it, the colour is still set but
                            // the type ends as None.
                            p.setBackgroundColorType(Type::Solid);
                        }
                    }),
        prop<Panel>("backgroundGradient",
                    [](Panel& p, const Json& v, PropertyReader& r) {
                        // The shape is checked before v[0] and v[1] are touched. A single colour
                        // such as [255, 0, 0] has three elements and fails here, and so does an
                        // array holding just one colour.
                        if (!v.is_array() || v.size() != 2) {
                            r.fail("must be [[r, g, b] top, [r, g, b] bottom]");
                            return;
                        }
                        auto top = r.color3(v[0]);
                        auto bottom = r.color3(v[1]);
                        // Both halves are read before either is used: one bad colour leaves the
                        // previous gradient and type in place, never a half-changed pair.
                        if (top && bottom) {
                            p.setBackgroundGradient(*top, *bottom);
                            // The gradient entry comes after the plain colour, so a layout that
                            // gives both ends with the Gradient type unless it names a type
                            // itself.
                            p.setBackgroundColorType(Type::Gradient);
                        }
                    }),
        prop<Panel>("backgroundColorType",
                    [](Panel& p, const Json& v, PropertyReader& r) {
                        if (auto t = r.choice<Type>(
                                v,
                                {{"none", Type::None}, {"solid", Type::Solid}, {"gradient", Type::Gradient}}))
                            p.setBackgroundColorType(*t);
                    }),
        prop<Panel>("backgroundColorOpacity",
                    [](Panel& p, const Json& v, PropertyReader& r) {
                        // An opacity of 0 is applied like any other, because the test is on the
                        // presence of a value and not on the value.
                        if (auto o = r.byte(v)) p.setBackgroundColorOpacity(*o);
                    }),
        prop<Panel>("backgroundImageScale9",
                    [](Panel& p, const Json& v, PropertyReader& r) {
                        if (auto b = r.boolean(v)) p.setBackgroundImageScale9Enabled(*b);
                    }),
        prop<Panel>("backgroundImageCapInsets",
                    [](Panel& p, const Json& v, PropertyReader& r) {
                        if (auto c = r.rect(v)) p.setBackgroundImageCapInsets(*c);
                    }),
        prop<Panel>("backgroundImage",
                    [](Panel& p, const Json& v, PropertyReader& r) {
                        // An empty string still counts as a value and is passed on to the setter.
                        if (auto s = r.string(v)) p.setBackgroundImage(*s);
                    }),
        prop<Panel>("clipping",
                    [](Panel& p, const Json& v, PropertyReader& r) {
                        if (auto b = r.boolean(v)) p.setClippingEnabled(*b);
                    }),
    };
}

// Has no properties of its own beyond the shared groups. The texture function casts without a
// check, which holds because the factory beside it creates a Panel.
KindSpec panelKind() {
    return makeKind(
        "Panel", [] { return Panel::create(); },
        joined({&nodeProperties(), &widgetProperties(), &panelProperties()}),
        [](Node& n, const std::string& t) { static_cast<Panel&>(n).setBackgroundImage(t); });
}

// The "texture" property and the texture function handed to makeKind both end in loadTexture, so a
// change to how an image takes its picture must cover both. Scale and cap insets stand before the
// texture in the list and are therefore set before it is loaded.
KindSpec imageKind() {
    PropertyGroup own = {
        prop<Image>("scale9",
                    [](Image& i, const Json& v, PropertyReader& r) {
                        if (auto b = r.boolean(v)) i.setScale9Enabled(*b);
                    }),
        prop<Image>("capInsets",
                    [](Image& i, const Json& v, PropertyReader& r) {
                        if (auto c = r.rect(v)) i.setCapInsets(*c);
                    }),
        prop<Image>("texture",
                    [](Image& i, const Json& v, PropertyReader& r) {
                        if (auto s = r.string(v)) i.loadTexture(*s);
                    }),
        prop<Image>("blend",
                    [](Image& i, const Json& v, PropertyReader& r) {
                        // Only these three names select a blend mode; for another value the image
                        // keeps the mode it has.
                        if (auto b = r.choice<BlendMode>(v, {{"normal", BlendMode::Normal},
                                                             {"additive", BlendMode::Additive},
                                                             {"multiply", BlendMode::Multiply}}))
                            i.setBlendMode(*b);
                    }),
    };
    return makeKind(
        "Image", [] { return Image::create(); }, joined({&nodeProperties(), &widgetProperties(), &own}),
        [](Node& n, const std::string& t) { static_cast<Image&>(n).loadTexture(t); });
}

// A button has three pictures, one for each state, and every one is set by its own property. The
// texture function at the end fills the normal picture alone; the pressed and disabled ones are
// reached through their properties.
KindSpec buttonKind() {
    PropertyGroup own = {
        prop<Button>("scale9",
                     [](Button& b, const Json& v, PropertyReader& r) {
                         if (auto on = r.boolean(v)) b.setScale9Enabled(*on);
                     }),
        prop<Button>("capInsets",
                     [](Button& b, const Json& v, PropertyReader& r) {
                         if (auto c = r.rect(v)) b.setCapInsets(*c);
                     }),
        prop<Button>("normalTexture",
                     [](Button& b, const Json& v, PropertyReader& r) {
                         if (auto s = r.string(v)) b.loadTextureNormal(*s);
                     }),
        prop<Button>("pressedTexture",
                     [](Button& b, const Json& v, PropertyReader& r) {
                         if (auto s = r.string(v)) b.loadTexturePressed(*s);
                     }),
        prop<Button>("disabledTexture",
                     [](Button& b, const Json& v, PropertyReader& r) {
                         if (auto s = r.string(v)) b.loadTextureDisabled(*s);
                     }),
        prop<Button>("title",
                     [](Button& b, const Json& v, PropertyReader& r) {
                         if (auto s = r.string(v)) b.setTitleText(*s);
                     }),
        prop<Button>("titleColor",
                     [](Button& b, const Json& v, PropertyReader& r) {
                         if (auto c = r.color3(v)) b.setTitleColor(*c);
                     }),
        prop<Button>("titleFontSize",
                     [](Button& b, const Json& v, PropertyReader& r) {
                         // The size goes through nonNegative, so a negative one is not set,
                         // whereas "zoomScale" below uses the plain number reader and has no such
                         // bound here.
                         if (auto s = r.nonNegative(v)) b.setTitleFontSize(*s);
                     }),
        prop<Button>("titleFont",
                     [](Button& b, const Json& v, PropertyReader& r) {
                         if (auto s = r.string(v)) b.setTitleFontName(*s);
                     }),
        prop<Button>("pressedAction",
                     [](Button& b, const Json& v, PropertyReader& r) {
                         // This switches the press effect on or off and "zoomScale" sets a number;
                         // the two are independent entries, and giving one does not set the other.
                         if (auto on = r.boolean(v)) b.setPressedActionEnabled(*on);
                     }),
        prop<Button>("zoomScale",
                     [](Button& b, const Json& v, PropertyReader& r) {
                         if (auto s = r.number(v)) b.setZoomScale(*s);
                     }),
    };
    return makeKind(
        "Button", [] { return Button::create(); }, joined({&nodeProperties(), &widgetProperties(), &own}),
        [](Node& n, const std::string& t) { static_cast<Button&>(n).loadTextureNormal(t); });
}

// Five of the six properties differ just in their key and setter, so a small local function makes
// them from a pair of the two.
KindSpec checkBoxKind() {
    // One texture setter per look, all taking a string.
    using Load = void (CheckBox::*)(const std::string&);
    auto texture = [](std::string key, Load load) {
        // The member pointer is captured by value because the property function runs long after
        // this lambda's parameters are gone. The key is moved, since nothing here needs it
        // afterwards.
        return prop<CheckBox>(std::move(key), [load](CheckBox& c, const Json& v, PropertyReader& r) {
            // Calls the chosen setter on the check box being filled in: for "crossTexture", load
            // points to loadTextureFrontCross, so this amounts to c.loadTextureFrontCross(*s).
            if (auto s = r.string(v)) (c.*load)(*s);
        });
    };
    PropertyGroup own = {
        texture("backgroundTexture", &CheckBox::loadTextureBackground),
        texture("backgroundSelectedTexture", &CheckBox::loadTextureBackgroundSelected),
        texture("crossTexture", &CheckBox::loadTextureFrontCross),
        texture("backgroundDisabledTexture", &CheckBox::loadTextureBackgroundDisabled),
        texture("crossDisabledTexture", &CheckBox::loadTextureFrontCrossDisabled),
        prop<CheckBox>("selected",
                       [](CheckBox& c, const Json& v, PropertyReader& r) {
                           // Stands after the textures in the list, so the state is set once the
                           // pictures have been. A value of false is applied too and clears the
                           // mark.
                           if (auto b = r.boolean(v)) c.setSelected(*b);
                       }),
    };
    // A lone texture name becomes the plain background; the cross and the other looks need their
    // own keys.
    return makeKind(
        "CheckBox", [] { return CheckBox::create(); }, joined({&nodeProperties(), &widgetProperties(), &own}),
        [](Node& n, const std::string& t) { static_cast<CheckBox&>(n).loadTextureBackground(t); });
}

KindSpec loadingBarKind() {
    using D = LoadingBar::Direction;
    PropertyGroup own = {
        prop<LoadingBar>("scale9",
                         [](LoadingBar& b, const Json& v, PropertyReader& r) {
                             if (auto on = r.boolean(v)) b.setScale9Enabled(*on);
                         }),
        prop<LoadingBar>("capInsets",
                         [](LoadingBar& b, const Json& v, PropertyReader& r) {
                             if (auto c = r.rect(v)) b.setCapInsets(*c);
                         }),
        prop<LoadingBar>("texture",
                         [](LoadingBar& b, const Json& v, PropertyReader& r) {
                             if (auto s = r.string(v)) b.loadTexture(*s);
                         }),
        prop<LoadingBar>("percent",
                         [](LoadingBar& b, const Json& v, PropertyReader& r) {
                             auto p = r.number(v);
                             // Three outcomes: no usable number does nothing further here, a
                             // number out of range is reported, and the rest is set. Both ends are
                             // allowed: 0 and 100 are set, while -1 and 100.5 fail and leave the
                             // bar's percent as it was.
                             if (p && (*p < 0 || *p > 100)) {
                                 r.fail("must lie in 0..100");
                             } else if (p) {
                                 b.setPercent(*p);
                             }
                         }),
        prop<LoadingBar>("direction",
                         [](LoadingBar& b, const Json& v, PropertyReader& r) {
                             // Only "left" and "right" exist here; the scroll view's "direction"
                             // shares the key but has its own set of names and its own enum.
                             if (auto d = r.choice<D>(v, {{"left", D::Left}, {"right", D::Right}}))
                                 b.setDirection(*d);
                         }),
    };
    return makeKind(
        "LoadingBar", [] { return LoadingBar::create(); },
        joined({&nodeProperties(), &widgetProperties(), &own}),
        [](Node& n, const std::string& t) { static_cast<LoadingBar&>(n).loadTexture(t); });
}

// The entries run from the look of the text to its content, with "text" last, so that font, length
// limit and password settings are in place when the string is set. Keep new settings that affect
// the string ahead of it.
KindSpec textFieldKind() {
    using H = TextStyle::HAlign;
    PropertyGroup own = {
        prop<TextField>("font",
                        [](TextField& f, const Json& v, PropertyReader& r) {
                            if (auto s = r.string(v)) f.setFontName(*s);
                        }),
        prop<TextField>("fontSize",
                        [](TextField& f, const Json& v, PropertyReader& r) {
                            if (auto s = r.nonNegative(v)) f.setFontSize(*s);
                        }),
        prop<TextField>("textColor",
                        [](TextField& f, const Json& v, PropertyReader& r) {
                            // Text and placeholder colours are read with color4, unlike the button
                            // title and the panel colours, which use color3.
                            if (auto c = r.color4(v)) f.setTextColor(*c);
                        }),
        prop<TextField>("placeholderColor",
                        [](TextField& f, const Json& v, PropertyReader& r) {
                            if (auto c = r.color4(v)) f.setPlaceholderColor(*c);
                        }),
        prop<TextField>(
            "hAlign",
            [](TextField& f, const Json& v, PropertyReader& r) {
                if (auto a = r.choice<H>(v, {{"left", H::Left}, {"center", H::Center}, {"right", H::Right}}))
                    f.setTextHorizontalAlignment(*a);
            }),
        prop<TextField>("placeholder",
                        [](TextField& f, const Json& v, PropertyReader& r) {
                            if (auto s = r.string(v)) f.setPlaceholder(*s);
                        }),
        // The limit comes before the text so that the text is cut to it.
        prop<TextField>("maxLength",
                        [](TextField& f, const Json& v, PropertyReader& r) {
                            // The accepted range is 1 to 1000000, so 0 cannot be used to mean no
                            // limit; a layout that wants none leaves the key out.
                            if (auto n = r.integer(v, 1, 1000000)) {
                                f.setMaxLength(*n);
                                // Setting the number is not enough, as the limit has a switch of
                                // its own. With maxLength 5 and an eight-letter text, the limit is
                                // 5 and on before setString runs, so the text is cut to five
                                // letters.
                                f.setMaxLengthEnabled(true);
                            }
                        }),
        prop<TextField>("password",
                        [](TextField& f, const Json& v, PropertyReader& r) {
                            if (auto b = r.boolean(v)) f.setPasswordEnabled(*b);
                        }),
        prop<TextField>("passwordMask",
                        [](TextField& f, const Json& v, PropertyReader& r) {
                            // Independent of "password": giving a mask does not turn password
                            // display on.
                            if (auto s = r.string(v)) f.setPasswordStyleText(*s);
                        }),
        prop<TextField>("text",
                        [](TextField& f, const Json& v, PropertyReader& r) {
                            if (auto s = r.string(v)) f.setString(*s);
                        }),
    };
    // No texture function is passed, unlike for the other controls, because none of a text field's
    // own properties loads a picture.
    return makeKind(
        "TextField", [] { return TextField::create(); },
        joined({&nodeProperties(), &widgetProperties(), &own}));
}

}  // namespace

// Built on the first call and kept until the program ends, so its address stays valid for the
// container kinds as well, which pass it to joined. Being a function-local static, it also does
// not depend on the order in which files are initialised.
const PropertyGroup& panelProperties() {
    static const PropertyGroup group = makePanelProperties();
    return group;
}

// Calls each builder afresh, so every call returns a new list the caller owns. A new control needs
// its entry here besides its builder function.
std::vector<KindSpec> controlKinds() {
    return {panelKind(), imageKind(), buttonKind(), checkBoxKind(), loadingBarKind(), textFieldKind()};
}

}  // namespace engine::layout
