#pragma once

#include "home/parents/ParentsScene.h"

namespace plimble {

/// Every setting on one page. A control takes effect at once, and the files are written when the page is left.
class SettingsPage : public ParentsScene {
public:
    using ParentsScene::ParentsScene;

    void onDeviceSizeChange() override;

private:
    void create() override;
    void exit() override;

    void addLeftColumn();
    void addRightColumn();
    void addLanguageMenu();
    void placeLanguageMenu();
    void confirmReset();

    Ref<> languageMenu_;
    Ref<> resetBox_;
};

}  // namespace plimble
