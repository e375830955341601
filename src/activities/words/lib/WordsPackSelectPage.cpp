/*
 * Lets a player choose a zone of the current word pack, then one of its levels. The page lays out
 * a picture, name and progress for the zones; a tap stores the zone in the character and, after a
 * short turn, opens the level select screen, or the level itself for the odd-word pack.
 * wordsLevelSelectView is built separately and reads the zone back through wordPacks::currentZone,
 * so the zone must be set before it is created. Taps and the back button share leaving_, so one
 * exit runs at a time.
 */
#include "activities/words/lib/WordsPackSelectPage.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "activities/words/lib/WordPacks.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Colors.h"
#include "app/consts/Consts.h"
#include "app/consts/Names.h"
#include "app/consts/Numbers.h"
#include "app/consts/SceneNames.h"
#include "app/language/I10l.h"
#include "app/packs/PackManager.h"
#include "app/profiles/Character.h"
#include "media/Music.h"
#include "media/assets/AssetLoader.h"
#include "play/levels/LevelSelectUtil.h"
#include "toolkit/Furniture.h"
#include "toolkit/Loading.h"
#include "toolkit/Texts.h"

namespace plimble {
namespace {

constexpr double kRaise = 40;
constexpr double kLargestZone = 1.25, kZoneRoom = 0.88, kNameRoom = 0.85, kSpareRoom = 0.5;
// Shares of the picture's height, measured from its position.
constexpr double kNameDrop = 0.55, kCountRise = 0.6;
constexpr Millis kTurn = 300ms;
constexpr double kTurnTo = 10, kShrinkTo = 0.7;
constexpr Millis kLeaveAfter = 10ms;

/// The zones of the current pack: a picture, which is also its spoken name among the buttons' sounds, and the key
/// of its name.
struct ZoneEntry {
    std::string picture;
    std::string nameKey;
};

// An entry is a list of a picture and, optionally, a name key; without the key the zone is drawn
// with no name, and an empty entry is skipped.
std::vector<ZoneEntry> zonesOfCurrentPack(App& app) {
    std::vector<ZoneEntry> zones;
    for (const Json& entry : app.packManager().readPackFile()["zones"].items()) {
        const std::vector<Json> parts = entry.items();
        if (parts.empty()) continue;
        zones.push_back({decoded<std::string>(parts[0]), parts.size() > 1 ? decoded<std::string>(parts[1]) : ""});
    }
    return zones;
}

bool isOddWordPack(App& app) { return app.packManager().GetCurrentPackName() == consts::FindOddWordPackName; }

}  // namespace

void WordsPackSelectPage::create() {
    const AppState& state = app().state();
    backTarget_ = app().navigation().backTargetFrom(params().fromScene);
    utils::createBG(app(), view());

    const std::vector<ZoneEntry> zones = zonesOfCurrentPack(app());
    const std::vector<Json> levels = wordPacks::packLevels(app()).items();
    // The zones share the screen's width, with half a zone's room to spare at either end.
    const double spacing = state.screenW / (static_cast<double>(zones.size()) + kSpareRoom);
    const Vec2 middle = state.center - Vec2{0, kRaise};
    const auto group = view()->add();
    // The names share one size, the largest at which the longest fits.
    nameSize_ = consts::titleFontSize;
    for (const ZoneEntry& zone : zones) {
        if (zone.nameKey.empty()) continue;
        nameSize_ = std::min(nameSize_, ui::fittedSize(app(), app().i10l().getString(zone.nameKey),
                                                       {.size = consts::titleFontSize,
                                                        .maxWidth = kNameRoom * spacing,
                                                        .font = app().consts().fontName}));
    }
    for (int i = 1; i <= std::ssize(zones); ++i) {
        const std::size_t index = static_cast<std::size_t>(i - 1);
        const int count = index < levels.size() ? static_cast<int>(levels[index].items().size()) : 0;
        addZone(group, i, zones[index].picture, zones[index].nameKey, spacing, count);
    }
    // Centred on what it holds.
    group->setPosition(middle - group->bounds().center());
    utils::addBackButton(app(), view(), [this] { goBack(); });
}

void WordsPackSelectPage::addZone(const Ref<Group>& zones, int zone, const std::string& picture,
                                  const std::string& nameKey, double spacing, int levels) {
    const auto image = zones->add<Image>(
        app().assetLoader().loadTexture(File::resource(std::string{consts::wordsDir} + picture + ".png")));
    // At a spacing of 300 the picture has 264: one 400 wide is scaled to 0.66, while one 100 wide
    // stops at 1.25 instead of 2.64. The test avoids dividing by zero.
    if (image->width() > 0) image->setScale(std::min(kLargestZone, kZoneRoom * spacing / image->width()));
    // Three zones on a screen 1050 wide stand at 300, 600 and 900 here; create() then centres the
    // whole group.
    image->setPosition({spacing * zone, 0});
    const std::string zoneId = Zone::subPack(zone).key();
    image->setId(zoneId);
    const double height = image->contentHeight();

    if (!nameKey.empty()) {
        const Ref<Text> name = ui::newText(app(), zones, app().i10l().getString(nameKey),
                                           {.size = nameSize_,
                                            .color = consts::titleColor,
                                            .maxWidth = kNameRoom * spacing,
                                            .font = app().consts().fontName});
        name->setPosition(image->position() + Vec2{0, kNameDrop * height + name->contentHeight() / 2});
    }
    if (!isOddWordPack(app())) {
        const std::string progress = fmt::format(
            "{}/{}", app().character().GetPackNumCompletedItems(app().packManager().GetCurrentPackName(), zoneId),
            levels);
        ui::newText(app(), zones, progress,
                    {.size = consts::messageTitleFontSize - 4,
                     .color = consts::getMenuSkyColor(),
                     .font = app().consts().fontName})
            ->setPosition(image->position() - Vec2{0, kCountRise * height});
    }
    // The handler copies the zone and picture name, because the list they come from ends with
    // create().
    image->whenTapped([this, image = Ref<>{image}, zone, picture] { choose(image, zone, picture); });
}

void WordsPackSelectPage::choose(const Ref<>& picture, int zone, const std::string& sound) {
    // The exchange sets the flag and tells whether it was already set, so a second tap during the
    // turn does nothing.
    if (std::exchange(leaving_, true)) return;
    app().character().SetZone(Zone::subPack(zone));
    app().music().playEventSoundOnce(sound, "buttons");
    // Both scales are worked out while the sequence is being built, before the picture shrinks:
    // from 0.66 it goes to 0.462 and back to 0.66.
    sequence()
        .tween(picture, {.scale = kShrinkTo * picture->xScale(), .rotation = kTurnTo, .time = kTurn})
        .tween(picture, {.scale = picture->xScale(), .rotation = 0, .time = kTurn})
        .call([this] {
            if (isOddWordPack(app())) {
                // The game reads only the zone: the pack has one level in each.
                LevelSelectUtil::onItemSelected(app(), {.id = 1});
                leaving_ = false;
                return;
            }
            after(kLeaveAfter, [this] {
                leaving_ = false;
                app().navigation().gotoScene(consts::LevelSelectScreenName, {.fromScene = name()});
            });
        });
}

// The loading cover goes up first, and the scene changes a moment later, to the target worked out
// in create().
void WordsPackSelectPage::goBack() {
    if (std::exchange(leaving_, true)) return;
    utils::showLoading(app(), view());
    after(kLeaveAfter, [this] { app().navigation().gotoScene(backTarget_); });
}

std::map<std::string, Navigation::Maker, std::less<>> wordsPackPages() {
    return {{consts::wordsPackSelectScreenName, [](App& app, SceneParams params) {
                 return std::make_unique<WordsPackSelectPage>(app, std::move(params));
             }}};
}

// Lays the current zone's levels out in pages of rows by columns, left to right and then down,
// with each level a tappable item of the strip.
Ref<PagedStrip> wordsLevelSelectView::create(App& app, const LevelViewParams& params, int rows, int columns) {
    constexpr double kButtonScale = 0.9, kStarScale = 0.65, kStarInset = 8, kPictureScale = 0.34;
    constexpr Color kDotColor{0.6, 0.1, 0.1};
    const AppState& state = app.state();
    int zone = 1;
    const std::vector<Json> levels = [&] {
        const std::vector<Json> zones = wordPacks::packLevels(app).items();
        zone = wordPacks::currentZone(app, zones.size());
        // currentZone gives 1 even when there are no zones, so the empty list has to be caught
        // before indexing.
        return zones.empty() ? std::vector<Json>{} : zones[static_cast<std::size_t>(zone - 1)].items();
    }();
    // Must not be 0, since level numbers are divided by it to find their page and slot.
    const int perPage = rows * columns;
    const int count = static_cast<int>(levels.size());
    // Dividing by one more than the number of columns leaves a full gap at both edges: 4 columns
    // on a screen 1000 wide, centred at 500, stand at 200, 400, 600 and 800.
    const Vec2 spacing{state.screenW / (columns + 1), (state.screenH - 2 * consts::rectButtonSize) / (rows + 1)};
    const Vec2 first =
        Vec2{state.center.x, params.center.y} - Vec2{(columns - 1) * spacing.x, (rows - 1) * spacing.y} / 2;
    const auto strip = params.parent->add<PagedStrip>(
        StripLayout{.band = Bounds::around({state.center.x, params.center.y}, {state.screenFullW, state.screenFullH}),
                    .pageWidth = state.screenW,
                    .pageCount = std::max(1, pagesFor(count, perPage)),
                    .dotsY = first.y + rows * spacing.y - spacing.y / 2 + consts::rectButtonSize / 2 + 24,
                    .dotColor = kDotColor});
    const std::string pack = app.packManager().GetCurrentPackName();
    for (int level = 1; level <= count; ++level) {
        // With 2 rows of 4, level 10 has slot 1 on page 1: the second column of the top row, one
        // screen to the right of the first page.
        const int slot = (level - 1) % perPage;
        const int page = (level - 1) / perPage;
        const Vec2 place =
            first + Vec2{state.screenW * page + spacing.x * (slot % columns), spacing.y * (slot / columns)};
        // The pack's name is set again on a tap, so the level opens in the pack this strip was
        // built for even if another became current since.
        const auto item = strip->addItem(place, [&app, params, level, pack] {
            app.music().playEventSound("buttonSelect");
            app.packManager().SetCurrentPackName(pack);
            params.choose(app, {.id = level});
        });
        item->setId("level" + std::to_string(level));
        const auto tile = app.assetLoader().NewImage(item, "rectButton2", {.scale = kButtonScale});
        tile->setColor(consts::getMenuColor(level));
        const Json& entry = levels[static_cast<std::size_t>(level - 1)];
        // A level comes in three shapes: a list of categories, shown as their letters ("a b "), an
        // object whose "file" is the word, or the bare word itself.
        if (entry.isList()) {
            std::string letters;
            for (const Json& category : entry.items()) letters += decoded<std::string>(category["letter"]) + " ";
            ui::newText(app, item, letters,
                        {.size = consts::messageTitleFontSize,
                         .color = consts::titleColor,
                         .maxWidth = tile->contentWidth(),
                         .font = app.consts().fontName});
        } else {
            const std::string word =
                entry.isObject() ? decoded<std::string>(entry["file"]) : decoded<std::string>(entry);
            if (!word.empty()) {
                const auto picture = item->add<Image>(app.assetLoader().loadTexture(
                    File::resource(std::string{consts::wordsSpritesDir} + word + ".png")));
                picture->setScale(kPictureScale);
            }
        }
        const Ref<> star = addCompletedStar(app, item, level, kStarScale);
        const Bounds box = tile->bounds();
        // Near the lower right corner: a tile 100 by 80 puts the star at 42, 32 from the item's
        // origin.
        star->setPosition(Vec2{box.width() / 2 - kStarInset, box.height() / 2 - kStarInset});
    }
    if (params.visible) strip->Show();
    return strip;
}

// The lambda leaves rows and columns at their defaults and hands the strip back as a plain Ref<>.
LevelSelectView wordsLevelView() {
    return {[](App& app, const LevelViewParams& params) -> Ref<> { return wordsLevelSelectView::create(app, params); },
            {0, 0}};
}

}  // namespace plimble
