/*
 * Shows a folder of the user's pictures as tiles on a modal card. `open` builds a whole page for a
 * folder, and a tap on a folder tile or `goBack` replaces it with another. Picture tiles start
 * blank and queue in `waiting_`, from which `loadThumbnails`, run each frame, serves one at a
 * time. A tapped picture, the close button or going back from the top folder ends in `onDone_`,
 * with an empty bitmap when nothing was chosen.
 */
#include "engine/widgets/PhotoPicker.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/render/Textures.h"
#include "engine/storage/Storage.h"
#include "engine/text/Text.h"
#include "engine/widgets/PhotoFile.h"
#include "engine/widgets/PushButton.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Theme.h"

namespace plimble {
namespace {

constexpr int kColumns = 5;
constexpr double kTile = 156;
// From centre to centre, so the gap is 14. Five columns take 4 * 170 + 156 = 836 of the grid's 854
// units.
constexpr double kPitch = 170;
constexpr double kTileRadius = 16;
constexpr Size kCard{910, 660};
constexpr double kHeader = 100;
constexpr double kFooter = 28;
constexpr int kThumbnailPixels = 420;
constexpr Color kFolderBack = Color::hex(0xf0a52a);
constexpr Color kFolderFront = Color::hex(0xffc94d);

bool isPicture(const File& file) {
    const std::string extension = file.extension();
    return imageFormatOf(extension) == ImageFormat::Jpeg || extension == ".png" || extension == ".PNG";
}

/// The folders first.
std::vector<File> entriesOf(const Storage& storage, const File& folder) {
    std::vector<File> entries;
    for (const std::string& name : storage.list(folder)) {
        if (const File entry = folder / name; isPicture(entry) || storage.isFolder(entry)) entries.push_back(entry);
    }
    // Stable, so folders and pictures each keep the order in which the storage lists them.
    std::ranges::stable_partition(entries, [&](const File& entry) { return storage.isFolder(entry); });
    return entries;
}

void addFolderIcon(Group& tile, const std::string& name) {
    tile.add<RoundedRect>(Size{44, 30}, 8, kFolderBack).at(-24, -40);
    tile.add<RoundedRect>(Size{92, 66}, 9, kFolderBack).at(0, -12);
    tile.add<RoundedRect>(Size{92, 56}, 9, kFolderFront).at(0, -7);
    const TextStyle style{.size = 17, .color = theme::kInk, .width = kTile - 16, .height = 42, .align = Align::Center};
    tile.add<Text>(name, style).at(0, 52);
}

/// Hills and a sun in a frame.
Ref<Group> addPictureIcon(Group& parent) {
    const Ref<Group> icon = parent.add();
    icon->add<RoundedRect>(Size{76, 60}, 9, theme::kEdge);
    const auto view = icon->add<Container>(Size{64, 48});
    view->add<Rect>(view->size(), theme::kTint);
    view->add<Circle>(6, theme::kEdge).at(17, -10);
    for (const Vec2 hill : {Vec2{-11, 26}, Vec2{14, 36}}) {
        view->add<RoundedRect>(Size{48, 48}, 4, theme::kEdge).at(hill).with({.rotation = 45});
    }
    return icon;
}

/// Fills the tile with the middle of the picture.
void showThumbnail(Group& tile, const ImageFrame& picture) {
    // The scale is relative to the tile: a 300 by 200 picture gets 1.5 by 1, so its height fills
    // the tile and a quarter of the tile's width is cut off at either side.
    const double shorter = std::min(picture.size.width, picture.size.height);
    tile.add<RoundedRect>(Size{kTile, kTile}, kTileRadius)
        ->setFill({.frame = picture, .scale = {picture.size.width / shorter, picture.size.height / shorter}});
}

}  // namespace

PhotoPicker::PhotoPicker(Group& stage, std::launch loading, std::function<void(Bitmap)> onDone)
    : Modal(stage, 0.5), loading_(loading), onDone_(std::move(onDone)), card_(addCard(kCard)) {
    setId("photoPicker");
    whenKeyPressed([this](Key key) {
        if (key == Key::Back) goBack();
    });
    eachFrame([this] { loadThumbnails(); });
    open(File::picture());
}

// An empty path is the top folder, above which the picker does not go.
void PhotoPicker::goBack() { folder_.path.empty() ? onDone_({}) : open(folder_.parent()); }

void PhotoPicker::open(const File& folder) {
    // Copied first, and only the copy is used below: `folder` may belong to the tap listener of a
    // tile on the page that is about to be removed.
    folder_ = folder;
    // The queue holds tiles of the old page. A read already under way is not cancelled;
    // `loadThumbnails` still collects it before it starts the next.
    waiting_.clear();
    if (page_) page_->remove();
    page_ = card_->add();
    addHeader();

    const Size window{kCard.width - 2 * kFooter, kCard.height - kHeader - kFooter};
    // The header is taller than the footer, so the grid's centre lies (100 - 28) / 2 = 36 below
    // the card's.
    grid_ = page_->add<ScrollView>(ScrollViewOptions{.size = window}).at(0, (kHeader - kFooter) / 2);
    const std::vector<File> entries = entriesOf(engine().storage(), folder_);
    for (int position = 0; const File& entry : entries) addTile(position++, entry);
    // Fixed once all tiles are in, so the scroll view need not measure the content again for each
    // offset.
    grid_->setScrollHeight(grid_->content()->localBounds().bottom);
    if (entries.empty()) addPictureIcon(*page_).at(grid_->position()).with({.scale = 2.5});
}

void PhotoPicker::addHeader() {
    // The middle of the header's height, 64 in from the right edge: (391, -280) from the card's
    // centre.
    const Vec2 corner{kCard.width / 2 - 64, (kHeader - kCard.height) / 2};
    PushButton::addClose(*page_, [this] { onDone_({}); }).at(corner);

    const std::string path = engine().storage().absolutePath(folder_);
    // Without the slashes at its end, "/a/Pictures/" gives the title "Pictures"; with them, the
    // text after the last slash would be empty.
    const std::string trimmed = path.substr(0, path.find_last_not_of('/') + 1);
    const TextStyle style{.size = 34, .color = theme::kInk};
    page_->add<Text>(trimmed.substr(trimmed.rfind('/') + 1), style).at(0, corner.y)->shrinkToWidth(2 * corner.x - 100);
    if (folder_.path.empty()) return;

    const auto back = page_->add<PushButton>(Size{60, 60}, theme::kAccent, [this] { goBack(); });
    back.at(-corner.x, corner.y).with({.id = "back"});
    back->addStroke({4, -12}, {-8, 0});
    back->addStroke({4, 12}, {-8, 0});
}

void PhotoPicker::addTile(int position, const File& file) {
    // Measured from the content's origin at the grid's top left. The first centre is (87, 78),
    // which leaves 9 units free on both sides of the row. Position 7 is column 2 of row 1, at
    // (427, 248).
    const Vec2 first{grid_->width() / 2 - kPitch * (kColumns - 1) / 2, kTile / 2};
    const Ref<Group> tile = grid_->content()->add().at(first + Vec2{position % kColumns, position / kColumns} * kPitch);
    tile->setId(file.name());
    tile->add<RoundedRect>(Size{kTile, kTile}, kTileRadius, theme::kTint);
    if (engine().storage().isFolder(file)) {
        addFolderIcon(*tile, file.name());
        tile->whenTapped([this, file] { open(file); });
    } else {
        // The file is read again on the tap, up to `loadPhoto`'s default size, since the thumbnail
        // is too small to hand out.
        tile->whenTapped([this, file] { onDone_(loadPhoto(engine().storage().absolutePath(file))); });
        waiting_.push_back({tile, file});
    }
}

void PhotoPicker::loadThumbnails() {
    // A valid future means a read is under way; `get` makes it invalid again. A deferred read is
    // never reported as a timeout, so it runs inside `get`, on this thread.
    if (thumbnail_.valid()) {
        if (thumbnail_.wait_for(0s) == std::future_status::timeout) return;
        if (Bitmap bitmap = thumbnail_.get(); !bitmap.empty()) {
            showThumbnail(*served_, engine().textures().fromBitmap(std::move(bitmap)));
        } else {
            // What could not be read keeps its place in the grid with an icon, but can no longer
            // be chosen.
            addPictureIcon(*served_);
            served_->onTap(nullptr);
        }
    }
    // One pitch beyond the grid, so that the neighbouring row is read before it scrolls into view.
    // Tiles farther off wait until they come near.
    const Bounds inReach = grid_->bounds().grown(kPitch);
    const auto next =
        std::ranges::find_if(waiting_, [&](const Tile& tile) { return inReach.contains(tile.view->toScreen()); });
    if (next == waiting_.end()) return;
    // The tile and its path are taken before the erase, which makes `next` invalid.
    served_ = next->view;
    // The future of an asynchronous read waits in its destructor, so a picker destroyed during a
    // read lasts until that read is done.
    thumbnail_ = std::async(loading_, loadPhoto, engine().storage().absolutePath(next->file), kThumbnailPixels);
    waiting_.erase(next);
}

}  // namespace plimble
