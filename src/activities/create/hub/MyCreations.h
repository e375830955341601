#pragma once

#include <string>
#include <string_view>

#include "app/TrackedScene.h"
#include "app/consts/Enums.h"
#include "app/consts/FileTypes.h"
#include "app/documents/CreationId.h"
#include "play/levels/MyCreationsItemSelectView.h"
#include "toolkit/Button.h"

namespace plimble {

/// What the hub does for one create pack: which creations it lists, how, and where a new one is made.
struct CreationKind {
    std::string_view pack;
    MyCreationType type;
    FileType FileTypes::*thumbs;  ///< The thumbnails that the grid shows, and their size.
    const char* invitationKey;    ///< Shown while there are none.
    const char* makerScene;       ///< Where New and Edit go.
    int rows;
};

/// The kind of the current pack; the painting pack's when the current one is no create pack.
const CreationKind& creationKindOf(std::string_view pack);

/// The creations of one create pack, the current one, in the order of their custom levels: a tap plays one, the pencil
/// opens it in its maker, the trash erases it, and New makes another. It is built afresh on every visit.
class MyCreations : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

    const CreationKind& kind() const { return *kind_; }
    /// Null while there are no creations, or before the grid is built.
    const Ref<CreationsGrid>& grid() const { return grid_; }

    void play(const std::string& id);
    void edit(const std::string& id);
    void erase(const std::string& id);
    /// The grid is laid out for the screen's width, so the page is built again.
    void onDeviceSizeChange() override;

private:
    void create() override;
    void exit() override;

    void build();
    std::vector<GridItem> collectItems();
    GridItem storyCard(const CreationId& id);
    GridItem placeholder(const std::string& id) const;
    void addButtons(const Ref<>& invitation);
    void goBack();
    void makeNew();
    /// The creation's position among its kind now, from 1; none for one that is gone.
    std::optional<int> positionOf(const std::string& id) const;
    void showLoadingText();

    const CreationKind* kind_ = nullptr;
    std::string backTarget_;
    Ref<CreationsGrid> grid_;
    Ref<UiButton> backButton_;
    bool leaving_ = false;  ///< Back or New is under way.
};

}  // namespace plimble
