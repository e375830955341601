/*
 * Finds the file that an asset id stands for and builds images, sprites and fills from it. A
 * request goes through getAssetById, which gives an Asset, then through load, which pairs a sheet
 * with a frame number, and last into a display object in the caller's group. Failure travels along
 * this path as an empty value and is reported where the sheet or frame turns out to be empty. The
 * registry is filled in the constructor and only read afterwards, while sheetData_ grows as packed
 * sheets are first used.
 */
#include "media/assets/AssetLoader.h"

#include <algorithm>

#include "app/App.h"
#include "app/consts/Names.h"
#include "app/json/Fields.h"
#include "app/packs/PackManager.h"
#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "engine/render/Textures.h"
#include "engine/storage/Storage.h"

namespace plimble {
namespace {

constexpr const char* kRegistryFile = "res/assets.json";

Json readJson(const App& app, const File& file) { return Json::parse(app.engine().storage().read(file).value_or("")); }

// The image and its frame table share the sheet's name: sheet "ui" gives "ui.png" in one folder
// and "ui.json" in the other. A filled data file is what later tells load that this is a packed
// sheet.
Asset packedAsset(std::string id, const std::string& sheet, const File& imageFolder, const File& dataFolder) {
    return {{.id = std::move(id), .sheetName = sheet}, imageFolder / (sheet + ".png"), dataFolder / (sheet + ".json")};
}

}  // namespace

AssetLoader& App::assetLoader() { return module<AssetLoader>(); }

AssetLoader::AssetLoader(App& app) : app_(app) {
    const Json registry = readJson(app, File::resource(kRegistryFile));
    for (const Json& sheet : registry["sheets"].items()) {
        const File folder = File::resource(decoded<std::string>(sheet["dir"]));
        for (const auto& id : decoded<std::vector<std::string>>(sheet["frames"])) {
            // emplace keeps an entry that is already there, so of two rows with one id the first
            // wins, and a sheet's frame wins over a single image listed below.
            registry_.emplace(id, packedAsset(id, decoded<std::string>(sheet["name"]), folder, folder));
        }
    }
    for (const auto& row : decoded<std::vector<AssetRecord>>(registry["images"])) {
        registry_.emplace(row.id, Asset{row, File::resource(row.path)});
    }
}

std::optional<Asset> AssetLoader::getAssetById(std::string_view id, const ImageOptions& options) const {
    // A user's file that does not load falls through to the pack and the registry, so a custom
    // request can still end in a shipped picture.
    if (auto own = options.isCustom ? findUserFile(id, options.customPath) : std::nullopt) return own;
    if (auto packs = options.isShipped ? std::nullopt : findInPack(id)) return packs;
    const auto shipped = registry_.find(id);
    if (shipped == registry_.end()) return {};
    return shipped->second;
}

std::optional<Asset> AssetLoader::findUserFile(std::string_view id, const std::string& folder) const {
    const PackManager& packs = app_.packManager();
    const PackData* pack = packs.GetCurrentPackData();
    const bool inPack = folder.empty() && pack && !pack->isPreloadedPack;
    // The parts are joined without a separator, so the folder has to end in its own: "mine/" and
    // "a.png" give "mine/a.png". With neither a folder nor a downloaded pack, the id alone is the
    // path.
    const File file = File::document((inPack ? packs.GetCurrentPackPath() : folder) + std::string{id});
    const auto texture = tryTexture(file);
    if (!texture) return {};
    return Asset{AssetRecord::picture(std::string{id}, file.path, texture->size()), file};
}

std::optional<Asset> AssetLoader::findInPack(std::string_view id) const {
    const PackManager& packs = app_.packManager();
    const PackData* pack = packs.GetCurrentPackData();
    const AssetRecord* row = pack ? pack->findAsset(id) : nullptr;
    if (!row) return {};
    if (row->sheetName.empty()) return Asset{*row, packs.currentPackFolder() / row->path};

    const auto sheet = std::ranges::find(pack->sheets, row->sheetName, &SheetRecord::name);
    // A row that names a sheet the pack does not list counts as not found, and getAssetById goes
    // on to the registry.
    if (sheet == pack->sheets.end()) return {};
    // A downloaded pack's frame tables still ship with the app.
    const File shipped = File::resource(consts::packsDir + packs.GetCurrentPackName());
    return packedAsset(row->id, sheet->name, packs.currentPackFolder() / sheet->folder, shipped / sheet->folder);
}

AssetLoader::Found AssetLoader::load(const Asset& asset, const ImageOptions& options) {
    const std::string_view suffix = options.mask ? "Mask" : "";
    const auto texture = tryTexture(asset.file.withSuffix(suffix));
    if (!asset.data)
        return {ImageSheet::uniform(texture, asset.frameSize, asset.frameCount, asset.sheetSize), options.frame};

    const auto& table = sheetData(asset.data->withSuffix(suffix));
    if (!table) return {};
    const auto& [frames, contentSize] = table->getSheet();
    // A name absent from the table becomes frame 0. Frames count from 1, so getFrame rejects it,
    // while GetImageSheet can still hand out the sheet.
    return {ImageSheet{texture, frames, contentSize}, table->getFrameIndex(asset.id).value_or(0)};
}

const std::optional<SheetDataModule>& AssetLoader::sheetData(const File& file) {
    // A failed read is stored as well, as an empty optional, so a bad table is not read again at
    // every request. The returned reference stays valid while other files are added, because
    // std::map does not move its elements.
    if (!sheetData_.contains(file)) sheetData_[file] = SheetDataModule::fromJson(readJson(app_, file));
    return sheetData_[file];
}

ImageSheet AssetLoader::GetImageSheet(std::string_view id, const ImageOptions& options) {
    const auto asset = getAssetById(id, options);
    ImageSheet sheet = asset ? load(*asset, options).sheet : ImageSheet{};
    if (!sheet) noteMissing(id, options);
    return sheet;
}

ImageFrame AssetLoader::getFrame(std::string_view id, const ImageOptions& options) {
    const auto asset = getAssetById(id, options);
    const auto [sheet, frame] = asset ? load(*asset, options) : Found{};
    // This range check catches frame 0 from load as well as a number in the options beyond the
    // sheet's end.
    if (frame >= 1 && frame <= sheet.count()) return sheet.frame(frame);
    noteMissing(sheet ? std::string{id} + " frame " + std::to_string(frame) : id, options);
    return {};
}

Ref<Image> AssetLoader::NewImage(const Ref<Group>& parent, std::string_view id, const ImageOptions& options) {
    const ImageFrame frame = getFrame(id, options);
    if (!frame) return {};
    auto image = parent->add<Image>(frame, frame.size * options.scale);
    image->setAsset(std::string{id} + (options.mask ? "Mask" : ""));
    return image;
}

Ref<Image> AssetLoader::NewImageRect(const Ref<Group>& parent, std::string_view id, Size size,
                                     const ImageOptions& options) {
    return NewImage(parent, id, options).with({.size = size});
}

Ref<Sprite> AssetLoader::NewSprite(const Ref<Group>& parent, std::string_view id, std::vector<SpriteSequence> sequences,
                                   const ImageOptions& options) {
    const ImageSheet sheet = GetImageSheet(id, options);
    if (!sheet) return {};
    auto sprite = parent->add<Sprite>(sheet, std::move(sequences));
    sprite->setAsset(std::string{id});
    return sprite;
}

void AssetLoader::FillObj(const Ref<Shape>& shape, std::string_view id, const ImageOptions& options) {
    const ImageFrame frame = getFrame(id, options);
    // The scale below divides by the shape's sides, so neither may be 0. A texture 64 wide on a
    // shape 256 wide gives 0.25, the tile's share of the shape.
    if (!frame || !shape || shape->width() == 0 || shape->height() == 0) return;
    const Size tile = frame.texture->size();
    shape->setFill({.frame = frame.texture,
                    .wrap = Wrap::MirrorDown,
                    .scale = {tile.width / shape->width(), tile.height / shape->height()}});
}

std::shared_ptr<Texture> AssetLoader::loadTexture(const File& file) {
    auto texture = tryTexture(file);
    if (!texture) noteMissing(file.path, {});
    return texture;
}

std::vector<std::shared_ptr<Texture>> AssetLoader::readAhead(std::span<const File> files) {
    std::vector<std::string> paths;
    for (const File& file : files) paths.push_back(app_.engine().storage().absolutePath(file));
    return app_.engine().textures().loadTogether(paths);
}

std::vector<std::shared_ptr<Texture>> AssetLoader::readAhead(std::span<const std::string> ids) {
    std::vector<File> files;
    // Ids that resolve to nothing are skipped, so the result can be shorter than the list and must
    // not be matched to it by position.
    for (const std::string& id : ids) {
        if (const auto asset = getAssetById(id)) files.push_back(asset->file);
    }
    return readAhead(files);
}

std::shared_ptr<Texture> AssetLoader::tryTexture(const File& file) const {
    return app_.engine().textures().load(app_.engine().storage().absolutePath(file));
}

void AssetLoader::noteMissing(std::string_view id, const ImageOptions& options) const {
    if (!options.mayBeMissing) app_.engine().reportMissing("image " + std::string{id});
}

}  // namespace plimble
