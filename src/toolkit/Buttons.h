#pragma once

#include <string_view>

#include "toolkit/Button.h"

/// The kinds of button that the screens use. Each is made at the origin of `parent`:
///
///     ui::newRoundImageButton(app(), view(), "next", [this] { turnPage(); }, {.scale = 0.8}).at(900, 650);
///
/// A `textKey` is translated, and is the button's id unless it has an icon, whose asset id then is. With an empty key,
/// `params.text` is shown as it stands.
namespace plimble::ui {

using Parent = const Ref<Group>&;

Ref<UiButton> newButton(App& app, Parent parent, ButtonParams params);

/// A text on the standard skins.
Ref<UiButton> newDefaultButton(App& app, Parent parent, std::string_view textKey, Callback onRelease,
                               ButtonParams params = {});
/// A text on `params.skin` and `params.over`, by default the standard skins.
Ref<UiButton> newTextButton(App& app, Parent parent, std::string_view textKey, Callback onRelease,
                            ButtonParams params = {});
/// Underlined text.
Ref<UiButton> newLinkButton(App& app, Parent parent, std::string_view textKey, Callback onRelease,
                            ButtonParams params = {});

/// The picture is the whole button.
Ref<UiButton> newImageButton(App& app, Parent parent, std::string_view image, Callback onRelease,
                             ButtonParams params = {});
Ref<UiButton> newRoundImageButton(App& app, Parent parent, std::string_view icon, Callback onRelease,
                                  ButtonParams params = {});
Ref<UiButton> newRectImageButton(App& app, Parent parent, std::string_view icon, Callback onRelease,
                                 ButtonParams params = {});
/// An icon, which may be empty, on `params.skin` and `params.over`, by default the standard skins.
Ref<UiButton> newCustomImageButton(App& app, Parent parent, std::string_view icon, Callback onRelease,
                                   ButtonParams params = {});

/// An icon and a text, by default on the large skins.
Ref<UiButton> newTextImageButton(App& app, Parent parent, std::string_view textKey, std::string_view icon,
                                 Callback onRelease, ButtonParams params = {});
/// The same, with the round skin that `Highlight` shows.
Ref<UiButton> newHighlightedTextImageButton(App& app, Parent parent, std::string_view textKey, std::string_view icon,
                                            Callback onRelease, ButtonParams params = {});

}  // namespace plimble::ui
