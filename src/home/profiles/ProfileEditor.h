#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/TrackedScene.h"

namespace plimble {

class PhotoCard;
class TextField;
struct ImageFrame;

/// The overlay in which a child is given a name, an age and a photo. Nothing is stored before Done.
class ProfileEditor : public TrackedScene {
public:
    struct Request {
        std::optional<int> position;  ///< Of the profile, from 1; absent for a new one.
        Callback onComplete;          ///< The profile has been stored. It does not run after Cancel.
    };

    /// Over the current scene.
    static void show(App& app, Request request);

    ProfileEditor(App& app, Request request);
    ~ProfileEditor() override;

private:
    void create() override;
    void enter() override;
    void exit() override;

    void addPhoto(const Ref<Group>& panel, const std::optional<std::string>& fileName);
    void showPhoto(const ImageFrame& photo);
    void addFields(const Ref<Group>& panel);
    Ref<TextField> addField(const Ref<Group>& panel, std::string_view labelKey, double y, Callback onSubmit);
    void check(bool valid, std::string_view faultKey);
    bool nameIsValid() const;
    void finish();
    void store(double age);
    void dismiss();

    Request request_;
    std::string shownName_, shownAge_;
    Ref<PhotoCard> card_;
    Ref<TextField> name_, age_;
    bool photoPicked_ = false;
};

}  // namespace plimble
