#pragma once

#include "home/parents/ParentsScene.h"

namespace plimble {

/// Who made what, in a list that rolls to its end by itself. A double tap on the copyright line writes to support with
/// both saved files attached.
class CreditsPage : public ParentsScene {
public:
    using ParentsScene::ParentsScene;

private:
    void create() override;

    void addList();
    Ref<> addRightsLine(std::string_view key, int line);
    void mailOnDoubleTap(const Ref<>& line);
};

}  // namespace plimble
