#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activities/stories/LibraryItemView.h"
#include "app/TrackedScene.h"
#include "engine/display/Color.h"

namespace plimble {

class StoryPage;
class Text;
class TextField;
class UiButton;

/// A bar or panel of the editor that slides between a place off the screen and its place on it, along y, or along x
/// for the toolbar. It is open exactly when it stands at its shown place.
struct EditorPanel {
    Ref<Group> group;
    bool sideways = false;
    double hidden = 0, shown = 0;

    bool isOpen() const;
};

/// The page editor, in which a child changes one page of their own story: the page of `currStory` at `pageIndex`,
/// shown as a story page in edit mode under the editor's controls. A toolbar leads to the panels of backgrounds, texts
/// and stickers, which slide down from the top, with a row of pens for colours; photos from the library become
/// backgrounds and stickers. "Done" saves the page's thumbnail and the whole story, and returns to the story maker;
/// the back key leaves without saving.
///
/// The page is a scene of its own, the overlay, which the editor finds each time it needs it: the page that the last
/// visit opened may outlive it, and is never the one changed.
class StoryPageEditor : public TrackedScene {
public:
    using TrackedScene::TrackedScene;

    /// The page being edited, while it is shown.
    StoryPage* pageScene() const;
    int pageIndex() const { return pageIndex_; }
    int bgScaleOption() const { return bgScaleOption_; }
    bool overlayShowing() const { return overlayShowing_; }

    const EditorPanel& toolbar() const { return toolbar_; }
    const EditorPanel& textPanel() const { return textPanel_; }
    const EditorPanel& backgroundPanel() const { return bgPanel_; }
    const EditorPanel& stickerPanel() const { return stickerPanel_; }
    const EditorPanel& penTray() const { return penTray_; }
    const Ref<LibraryItemView>& backgrounds() const { return backgrounds_; }
    const Ref<LibraryItemView>& stickers() const { return stickers_; }
    const std::vector<Ref<>>& pens() const { return pens_; }
    const Ref<TextField>& textField() const { return field_; }
    const Ref<Text>& preview() const { return preview_; }

    // What the controls do.
    void openToolbar();
    void closeToolbar();
    void toggleBackgrounds() { toggle(bgPanel_, true); }
    void toggleText() { toggle(textPanel_, true); }
    void toggleStickers() { toggle(stickerPanel_, false); }
    void pickPen(int pen);
    void setScaleOption(int option);
    void addText();
    void chooseBackground(const LibraryCell& cell);
    void chooseSticker(const LibraryCell& cell);
    void importPhoto(bool forBackground);
    void done();

    /// The toolbar, panels and pens stand at the screen's edges, so they are built again for its new shape, put away
    /// but for the toolbar if it was out; the page and the text being typed are kept.
    void onDeviceSizeChange() override;

private:
    void create() override;
    void enter() override;
    void exit() override;
    void overlayBegan() override;
    void overlayEnded() override;

    void hostPage();
    void buildControls();
    void buildToolbar();
    void buildPens();
    void buildTextPanel();
    void buildBackgroundPanel();
    void buildStickerPanel();
    /// A panel's board, whose origin is the middle of its top edge.
    Ref<Group> addPanel(const std::string& id, double height, bool atTopEdge, EditorPanel& panel);
    void slide(EditorPanel& panel, double to, Ease ease, Callback then = {});
    void closeAll(Callback then = {});
    void toggle(EditorPanel& panel, bool withPens);
    void showPreview(std::string text);
    /// Adds the photo's asset row to the story, unless one with its id is there.
    void addPhotoAsset(const LibraryCell& cell, const std::string& path);
    void failedToSave();
    void leave();

    int pageIndex_ = 1;
    int bgScaleOption_ = 1;
    bool overlayShowing_ = false;
    bool leaving_ = false;
    bool toolsOut_ = false;
    Ref<Group> bgLayer_, interactive_, fg_;
    EditorPanel toolbar_, textPanel_, bgPanel_, stickerPanel_, penTray_;
    Ref<UiButton> settingsButton_, closeButton_;
    Ref<LibraryItemView> backgrounds_, stickers_;
    std::vector<Ref<>> pens_;
    Ref<TextField> field_;
    Ref<Text> preview_;
    double previewY_ = 0;
};

}  // namespace plimble
