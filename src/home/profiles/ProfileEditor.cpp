/*
 * Lays out a form over a dimmed scene and writes its content to the list of profiles when Done is
 * tapped. create() reads the old values if the request names a position, and these serve twice:
 * they fill the fields, and later they tell store() and nameIsValid() what has been changed. Done
 * runs finish(), which validates, stores, dismisses and then calls onComplete; Cancel goes
 * straight to dismiss(). A photo that is picked stays on the card until store() captures it to a
 * file.
 */
#include "home/profiles/ProfileEditor.h"

#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/language/I10l.h"
#include "app/profiles/Character.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "engine/widgets/Alerts.h"
#include "engine/widgets/TextField.h"
#include "home/profiles/PhotoCard.h"
#include "home/profiles/PhotoMgr.h"
#include "home/profiles/ProfileRules.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "toolkit/Buttons.h"
#include "toolkit/Furniture.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

// From the panel's centre.
constexpr Vec2 kCardPlace{-160, -54};
constexpr double kFieldsLeft = -16;
constexpr double kNameY = -84;
constexpr double kAgeY = 24;
constexpr Vec2 kCancelPlace{130, 116};

constexpr Size kField{280, 48};
constexpr double kFieldFontSize = 26;
constexpr double kLabelSize = 30;
constexpr double kLabelRise = 50;  // above the middle of its field
constexpr double kButtonScale = 0.85;

}  // namespace

void ProfileEditor::show(App& app, Request request) {
    // A finger that is still on an erase button would renumber the profiles behind the editor's back.
    app.engine().input().releaseAll();
    app.engine().scenes().showOverlay(
        consts::profileEditorScreenName,
        [&app, request = std::move(request)] { return std::make_unique<ProfileEditor>(app, request); },
        {.modal = true, .fade = 400ms, .zoom = true});
}

ProfileEditor::ProfileEditor(App& app, Request request) : TrackedScene(app, {}), request_(std::move(request)) {}
ProfileEditor::~ProfileEditor() = default;

void ProfileEditor::create() {
    std::optional<std::string> photoFile;
    if (const auto position = request_.position) {
        // Positions count from 1 and the list from 0. For a new profile this block is skipped, so
        // the shown name and age stay empty.
        const CharacterProfile& profile = app().character().GetList().at(*position - 1);
        shownName_ = profile.name;
        // The age is kept as the text shown, not as the exact number: 4.583333333 becomes
        // "4.58333", and store() compares the entry with the value of that text, so rounding alone
        // does not count as a change.
        shownAge_ = formatAge(app().character().CalculateCurrentAge(*position));
        photoFile = profile.imageURL;
    }

    utils::addDimmer(app(), view())->swallowInput();
    const auto panel = view()->add().at(app().state().center);
    app().assetLoader().NewImage(panel, "popup");
    addPhoto(panel, photoFile);
    addFields(panel);
    ui::newDefaultButton(app(), panel, "DoneButtonText", [this] { finish(); }, {.scale = kButtonScale})
        .at(-kCancelPlace.x, kCancelPlace.y);
    ui::newDefaultButton(app(), panel, "CancelButtonText", [this] { dismiss(); },
                         {.scale = kButtonScale, .id = "cancel"})
        .at(kCancelPlace);
    app().music().playEventSound("eqPop");
}

void ProfileEditor::enter() { app().state().runMode = false; }

void ProfileEditor::exit() {
    TextField::dismissKeyboard(engine());
    app().music().playEventSound("pop");
}

void ProfileEditor::addPhoto(const Ref<Group>& panel, const std::optional<std::string>& fileName) {
    card_ = panel->add<PhotoCard>().at(kCardPlace).with({.id = "photoFrame"});
    showPhoto(photoMgr::readPhoto(app(), fileName));
    card_->whenTapped([this] {
        photoMgr::loadPhoto(app(), *this, [this](const ImageFrame& photo) {
            photoPicked_ = true;
            showPhoto(photo);
        });
    });
}

void ProfileEditor::showPhoto(const ImageFrame& photo) {
    card_->setPhoto(photo);
    card_->setCaption(app().i10l().getString(photo ? "replaceLabel" : "addLabel"));
}

void ProfileEditor::addFields(const Ref<Group>& panel) {
    name_ = addField(panel, "nameLabel", kNameY, [this] { check(nameIsValid(), "newUserInvalidName"); });
    name_->setText(shownName_);
    age_ =
        addField(panel, "ageLabel", kAgeY, [this] { check(parseAge(age_->text()).has_value(), "newUserInvalidAge"); });
    age_->setText(shownAge_);
}

Ref<TextField> ProfileEditor::addField(const Ref<Group>& panel, std::string_view labelKey, double y,
                                       Callback onSubmit) {
    // The label's middle is 50 above the field's and it may be 2 * 50 - 48 = 52 high, so its lower
    // edge stops 24 above the field's middle, just at the field's top.
    ui::newText(app(), panel, app().i10l().getString(labelKey),
                {.size = kLabelSize,
                 .color = consts::getColorDarkGrey(),
                 .maxWidth = kField.width,
                 .maxHeight = 2 * kLabelRise - kField.height})
        .with({.anchor = anchor::kLeft})
        .at(kFieldsLeft, y - kLabelRise);
    const auto field = panel->add<TextField>(
        TextFieldOptions{.size = kField, .fontSize = kFieldFontSize, .onSubmit = std::move(onSubmit)});
    field->setId(std::string{labelKey});
    // A field is placed by its centre: -16 + 280 / 2 = 124 brings its left edge under that of its
    // label.
    return field.at(kFieldsLeft + kField.width / 2, y);
}

void ProfileEditor::check(bool valid, std::string_view faultKey) {
    if (valid) return TextField::dismissKeyboard(engine());
    engine().alerts().show({app().i10l().getString("newUserTitle"), app().i10l().getString(faultKey)});
}

/// The name that the app gave the first child may be in any script, and need not be changed.
bool ProfileEditor::nameIsValid() const {
    // A new profile has an empty shownName_, and the middle test keeps an empty field from passing
    // as unchanged.
    return isValidName(name_->text()) || (!shownName_.empty() && name_->text() == shownName_);
}

void ProfileEditor::finish() {
    // Both fields are tested again, because check() runs on submitting a field and blocks nothing.
    // A bad value leaves the editor open.
    const auto age = parseAge(age_->text());
    if (!age || !nameIsValid()) return;
    store(*age);
    dismiss();
    request_.onComplete();
}

void ProfileEditor::store(double age) {
    Character& character = app().character();
    // The window is captured rather than the whole card, which keeps the background and the
    // caption out of the file.
    const auto photoFile = photoPicked_ ? photoMgr::savePhoto(app(), card_->photoWindow()) : std::nullopt;
    if (const auto position = request_.position) {
        character.UpdateName(*position, name_->text());
        // Setting an age also moves the day from which the child grows older.
        if (age != parseAge(shownAge_)) character.UpdateAge(*position, age);
        // No file means that no photo was picked or that writing failed; the old picture then
        // stays in place.
        if (photoFile) character.UpdateImage(*position, photoFile);
    } else {
        character.New(name_->text(), age, photoFile);
    }
}

void ProfileEditor::dismiss() {
    // Or a second finger, already on Done, would store the profile again.
    engine().input().releaseAll();
    engine().scenes().hideOverlay(500ms);
}

}  // namespace plimble
