/*
 * Turns each kind of button into a `Kind`, a small set of default skins, text key and icon, and
 * merges it with the caller's `ButtonParams`. Nearly all the makers go through `make`, which fills
 * the gaps and hands the result to `newButton`; that one adds the button just as it is described.
 * A maker that wants its own default for a field has to set it before calling on, because `make`
 * fills only what is still empty.
 */
#include "toolkit/Buttons.h"

#include "app/App.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"

namespace plimble::ui {
namespace {

// These are views, of constants or of a maker's argument, so a `Kind` is good only for the
// duration of the call. `make` copies them into the strings of `params`.
struct Skins {
    std::string_view rest, pressed;
};

constexpr Skins kStandard{consts::ButtonImageName, consts::ButtonOverImageName};
constexpr Skins kRound{consts::RoundButtonImageName, consts::RoundButtonOverImageName};
constexpr Skins kRect{consts::RectButtonImageName, consts::RectButtonOverImageName};
constexpr Skins kLarge{consts::LargeButtonImageName, consts::LargeButtonOverImageName};

/// What one kind of button is made of, unless its caller says otherwise.
struct Kind {
    Skins skins;
    std::string_view textKey;
    std::string_view icon;
};

Ref<UiButton> make(App& app, Parent parent, const Kind& kind, Callback onRelease, ButtonParams params) {
    // This has to come before the resting skin is filled in, as it asks whether the caller gave
    // one. A caller's skin without an `over` serves for both states, rather than being paired with
    // the kind's pressed picture.
    if (params.over.empty()) params.over = params.skin.empty() ? kind.skins.pressed : params.skin;
    if (params.skin.empty()) params.skin = kind.skins.rest;
    if (!kind.icon.empty()) params.overlay = kind.icon;
    if (!kind.textKey.empty()) params.text = app.i10l().getString(kind.textKey);
    // An id from the caller wins, then the icon, then the text key. If all three are empty, the id
    // stays empty.
    if (params.id.empty()) params.id = kind.icon.empty() ? kind.textKey : kind.icon;
    params.size = params.size.value_or(consts::buttonFontSize);
    params.textColor = params.textColor.value_or(consts::titleColor);
    // The argument replaces any `onRelease` in `params`. An `onEvent` there is kept, and the
    // button then calls that instead.
    params.onRelease = std::move(onRelease);
    return newButton(app, parent, std::move(params));
}

}  // namespace

Ref<UiButton> newButton(App& app, Parent parent, ButtonParams params) {
    return parent->add<UiButton>(app, std::move(params));
}

Ref<UiButton> newDefaultButton(App& app, Parent parent, std::string_view textKey, Callback onRelease,
                               ButtonParams params) {
    return newTextButton(app, parent, textKey, std::move(onRelease), std::move(params));
}

Ref<UiButton> newTextButton(App& app, Parent parent, std::string_view textKey, Callback onRelease,
                            ButtonParams params) {
    return make(app, parent, {.skins = kStandard, .textKey = textKey}, std::move(onRelease), std::move(params));
}

Ref<UiButton> newLinkButton(App& app, Parent parent, std::string_view textKey, Callback onRelease,
                            ButtonParams params) {
    // The large skins are still loaded, because the button stretches them, transparent, over the
    // words to catch touches.
    params.isLink = true;
    return make(app, parent, {.skins = kLarge, .textKey = textKey}, std::move(onRelease), std::move(params));
}

Ref<UiButton> newImageButton(App& app, Parent parent, std::string_view image, Callback onRelease, ButtonParams params) {
    // The picture is passed on as a skin and not as an icon, so `make` would find nothing to take
    // the id from.
    if (params.id.empty()) params.id = image;
    // With one picture for both states, a press shows only in the sinking of the face.
    return make(app, parent, {.skins = {image, image}}, std::move(onRelease), std::move(params));
}

Ref<UiButton> newRoundImageButton(App& app, Parent parent, std::string_view icon, Callback onRelease,
                                  ButtonParams params) {
    return make(app, parent, {.skins = kRound, .icon = icon}, std::move(onRelease), std::move(params));
}

Ref<UiButton> newRectImageButton(App& app, Parent parent, std::string_view icon, Callback onRelease,
                                 ButtonParams params) {
    return make(app, parent, {.skins = kRect, .icon = icon}, std::move(onRelease), std::move(params));
}

Ref<UiButton> newCustomImageButton(App& app, Parent parent, std::string_view icon, Callback onRelease,
                                   ButtonParams params) {
    return make(app, parent, {.skins = kStandard, .icon = icon}, std::move(onRelease), std::move(params));
}

Ref<UiButton> newTextImageButton(App& app, Parent parent, std::string_view textKey, std::string_view icon,
                                 Callback onRelease, ButtonParams params) {
    return make(app, parent, {kLarge, textKey, icon}, std::move(onRelease), std::move(params));
}

Ref<UiButton> newHighlightedTextImageButton(App& app, Parent parent, std::string_view textKey, std::string_view icon,
                                            Callback onRelease, ButtonParams params) {
    params.highlight = consts::RoundButtonSelectedImageName;
    // Set ahead of `make`, which would otherwise choose `titleColor`. A colour from the caller
    // still wins over both.
    params.textColor = params.textColor.value_or(consts::headerColor);
    return newTextImageButton(app, parent, textKey, icon, std::move(onRelease), std::move(params));
}

}  // namespace plimble::ui
