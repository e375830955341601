#pragma once

#include "home/parents/ParentsScene.h"
#include "home/profiles/ProfileView.h"

namespace plimble {

/// The children's cards: a tap edits one, its cross removes it, and a button adds another.
class ProfilePage : public ParentsScene {
public:
    using ParentsScene::ParentsScene;

private:
    void create() override;

    void addShelf();
    void edit(int position);
    void addProfile();

    Ref<ProfileView> cards_;
};

}  // namespace plimble
