#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/packs/AssetRecord.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/Sprite.h"
#include "engine/storage/File.h"
#include "media/assets/SheetData.h"

namespace plimble {

class App;
class Shape;

struct ImageOptions {
    int frame = 1;      ///< Ignored for an id that names a frame of a packed sheet.
    double scale = 1;   ///< Multiplies the image's size; its own scale stays 1.
    bool mask = false;  ///< Its silhouette, from the "…Mask" twin of its file.
    /// Looks first for a file of that name among the user's documents: under `customPath`, or else in a downloaded
    /// pack's folder.
    bool isCustom = false;
    std::string customPath;
    bool mayBeMissing = false;  ///< Its absence is by design, and is not reported.
    /// Only among what ships with the app, for a picture that stands for a pack beside the others: the current pack's
    /// own rows may give its id to one of its own pictures.
    bool isShipped = false;
};

/// What an asset id stands for.
struct Asset : AssetRecord {
    File file;                 ///< The picture, or the packed sheet that holds it.
    std::optional<File> data;  ///< The frame table of a packed sheet.
};

/// Makes images by asset id. An id is looked for among the user's files (on request), then in the current pack, then in
/// the registry of what ships with the app. One that is nowhere gives an empty handle, which is harmless, and is
/// reported missing. The app owns it.
///
///     auto sun = app.assetLoader().NewImage(sky, "sun", {.scale = 0.5}).at(900, 80);
class AssetLoader {
public:
    explicit AssetLoader(App& app);
    /// Has nothing to do: the registry is read when the loader is made, and a pack's pictures when they are asked for.
    void Init() {}

    Ref<Image> NewImage(const Ref<Group>& parent, std::string_view id, const ImageOptions& options = {});
    /// Stretched to a size.
    Ref<Image> NewImageRect(const Ref<Group>& parent, std::string_view id, Size size, const ImageOptions& options = {});
    Ref<Sprite> NewSprite(const Ref<Group>& parent, std::string_view id, std::vector<SpriteSequence> sequences,
                          const ImageOptions& options = {});
    /// Fills a shape with the picture, repeated across and mirrored down.
    void FillObj(const Ref<Shape>& shape, std::string_view id, const ImageOptions& options = {});

    /// The whole sheet that the id lies in.
    ImageSheet GetImageSheet(std::string_view id, const ImageOptions& options = {});
    /// The one picture that `NewImage` would show, such as for `Image::setImageFrame`.
    ImageFrame getFrame(std::string_view id, const ImageOptions& options = {});
    /// Reports nothing.
    std::optional<Asset> getAssetById(std::string_view id, const ImageOptions& options = {}) const;

    // The few pictures that are named by file, such as "res/controls/slider.png".
    std::shared_ptr<Texture> loadTexture(const File& file);
    Mask loadMask(const File& file) { return {loadTexture(file)}; }
    /// Reads these pictures together, to be kept while a scene that shows them is built, so that each is then found at
    /// once. It is far sooner for the large pictures of a downloaded pack, each of which is read in full when it is
    /// loaded. Those that are missing are left for the scene to report.
    std::vector<std::shared_ptr<Texture>> readAhead(std::span<const File> files);
    /// The same by asset id.
    std::vector<std::shared_ptr<Texture>> readAhead(std::span<const std::string> ids);

private:
    /// A sheet with the number of the frame that was asked for.
    struct Found {
        ImageSheet sheet;
        int frame = 1;
    };

    std::optional<Asset> findUserFile(std::string_view id, const std::string& folder) const;
    std::optional<Asset> findInPack(std::string_view id) const;
    Found load(const Asset& asset, const ImageOptions& options);
    const std::optional<SheetDataModule>& sheetData(const File& file);
    std::shared_ptr<Texture> tryTexture(const File& file) const;
    void noteMissing(std::string_view id, const ImageOptions& options) const;

    App& app_;
    std::map<std::string, Asset, std::less<>> registry_;
    std::map<File, std::optional<SheetDataModule>> sheetData_;
};

}  // namespace plimble
