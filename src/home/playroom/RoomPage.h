#pragma once

#include "home/HomeScene.h"

namespace plimble {

class Garden;
class RoomHud;
class ShopStrip;
struct Purchase;

/// The playroom: a garden that the current child furnishes with what the stars buy. It writes no file; what is placed
/// is saved with the profile.
class RoomPage : public HomeScene {
public:
    using HomeScene::HomeScene;

    void onDeviceSizeChange() override;

private:
    void create() override;
    void enter() override;
    void exit() override;

    void openShop(SaleCategory category);
    void buy(const Purchase& purchase);
    void goBack();

    Ref<Garden> garden_;
    Ref<RoomHud> hud_;
    Ref<ShopStrip> shop_;  ///< While one is open.
    int balance_ = 0;
};

}  // namespace plimble
