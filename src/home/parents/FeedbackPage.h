#pragma once

#include <array>
#include <string_view>

#include "engine/display/Group.h"
#include "home/HomeScene.h"

namespace plimble {

/// Asks for one to five stars, and then offers the store to a parent who is pleased and a mail to one who is not. It
/// is a page of its own, or a card when it is shown as an overlay.
class FeedbackPage : public HomeScene {
public:
    using HomeScene::HomeScene;

private:
    static constexpr int kStars = 5;

    void create() override;

    void addCard();
    void addStars();
    void setHeading(std::string_view titleKey, std::string_view subtitleKey);
    void rate(int stars);
    Ref<> offerStore(bool gated);
    Ref<> offerMail(bool gated);
    Callback thenDismiss(void (*action)(App&));
    void dismiss();

    bool isOverlay_ = false;
    Ref<Group> heading_;
    std::array<Ref<>, kStars> fullStars_;
    Ref<> offer_;
};

}  // namespace plimble
