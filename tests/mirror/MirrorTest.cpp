/*
 * Downloads the packs of the catalogue from the mirror in the built content and checks that
 * whatever their data names can be found. A test downloads a pack, which also makes it the current
 * one, then walks through its data files and looks up pictures, levels and sounds. Lookups by
 * picture id go through the asset loader and depend on the current pack, so they must follow the
 * download. Level counts are compared with the catalogue, which catches a pack whose list and
 * contents have drifted apart. The last test fetches from an nginx server at a larger screen size
 * to cover the @2x files.
 */
#include <filesystem>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Nginx.h"
#include "activities/board/maze/MazeFiles.h"
#include "app/App.h"
#include "app/AppState.h"
#include "app/consts/Consts.h"
#include "app/consts/RemotePacks.h"
#include "app/consts/SceneNames.h"
#include "app/json/Fields.h"
#include "app/packs/PackManager.h"
#include "engine/display/Image.h"
#include "engine/storage/Storage.h"
#include "harness/players/PicturePlayer.h"
#include "media/assets/AssetLoader.h"
#include "support/EngineTest.h"

namespace plimble {
namespace {

// The helpers that use ASSERT_ return only from themselves on failure, so tests wrap them in
// ASSERT_NO_FATAL_FAILURE to stop as well.
class MirrorTest : public AppTest {
protected:
    PackManager& packs() { return app().packManager(); }

    void download(const std::string& name) {
        packs().getRemotePack(name);
        // Waits only for the download to end, whether well or badly; the status checked next tells
        // which.
        ASSERT_TRUE(waitUntil([&] { return !packs().isDownloading(name); }));
        ASSERT_EQ(packs().findEntry(name)->status, PackStatus::Available);
        ASSERT_TRUE(packs().SetCurrentPackName(name));
    }

    void openDaily() {
        packs().getDailyGame();
        ASSERT_TRUE(waitUntil([&] { return packs().isDailyPackReady(); }));
        ASSERT_TRUE(packs().SetCurrentPackName(PackManager::dailyDirName));
    }

    /// As whichever picture activity's turn it is.
    bool opens(const std::string& pack, int level) {
        driver().play(pack, level);
        // A level's picture has the id p and its number, such as p18, so its appearance shows that
        // this very level opened.
        return waitFor({.asset = fmt::format("p{}", level)}, 1s);
    }

    // Looks the id up as the app would with the current pack, so the answer can change after
    // another download.
    bool shows(const std::string& id) { return static_cast<bool>(app().assetLoader().NewImage(engine().stage(), id)); }

    // Reads the copy unpacked among the documents, not the one in the mirror. Parsing throws if
    // the file is absent or malformed, which fails the test.
    nlohmann::json packFile(const std::string& pack, const std::string& path) const {
        return nlohmann::json::parse(documents.read(fmt::format("packs/{}/{}", pack, path)));
    }

    /// What a board pack's data and level files name, in its folder: the files of its asset rows and, for dot-to-dot,
    /// each level's file, thumbnail, hidden picture and spoken name.
    std::set<std::string> filesNamedBy(const std::string& pack) const {
        const nlohmann::json data = packFile(pack, "levels.json");
        std::set<std::string> files;
        for (const nlohmann::json& row : data["assets"]) files.insert(row[1]);
        const std::array<std::string, 3> sizes{"small", "medium", "large"};
        // A pack without "maze" gets an empty list here, so only its asset rows count. The lists
        // come in the order of the sizes above, and there may be no more than three.
        for (std::size_t size = 0; size < data.value("maze", nlohmann::json::array()).size(); ++size) {
            for (const nlohmann::json& entry : data["maze"][size]) {
                // Cuts the five characters of ".json": elephant.json gives elephant, and from that
                // player/elephantthumb.png.
                const std::string name = entry.get<std::string>().substr(0, entry.get<std::string>().size() - 5);
                const std::string file = "maze/" + sizes[size] + "/" + name + ".json";
                const nlohmann::json level = packFile(pack, file);
                // The player's id already carries its file extension, while the display name needs
                // .mp3 added.
                files.insert({file, "player/" + name + "thumb.png",
                              "player/" + level["player"]["id"].get<std::string>(),
                              "sound/" + level["displayName"].get<std::string>() + ".mp3"});
            }
        }
        return files;
    }
};

TEST_F(MirrorTest, EveryPicturePackOfTheCatalogueComesFromTheBundledMirror) {
    for (const RemotePackEntry& entry : consts::remotePacks) {
        if (entry.group != std::string_view("Puzzle")) continue;
        SCOPED_TRACE(entry.name);
        ASSERT_NO_FATAL_FAILURE(download(entry.name));

        const PackData& data = *packs().GetCurrentPackData();
        EXPECT_EQ(std::ssize(data.levelZones), entry.levels);
        // The first and the last level stand for the whole range; a catalogue that counts too many
        // levels fails on the last.
        EXPECT_TRUE(opens(entry.name, 1) && opens(entry.name, entry.levels));
        EXPECT_TRUE(shows("intro1") && shows(data.players.at(0).id));
        // The mirror must hold a double-size archive exactly when the catalogue says so; one too
        // many fails like one missing.
        EXPECT_EQ(std::filesystem::exists(fmt::format("{}/mirror/data/packs/{}@2x.zip", builtContent(), entry.name)),
                  entry.hasLib2x);
    }
}

/// With each board pack current, every picture that its game and level page name is found, the pack's own first.
TEST_F(MirrorTest, TheBoardPacksComeFromItWithEveryFileTheirDataNames) {
    const std::pair<std::string, std::vector<std::string>> packsAndPictures[] = {
        {"zubodots",
         {"dotsbg1", "dotsbg6", "point", "line1", "line8", "ring", "consumeEffect", "popup2", "placeholder"}},
        {"balloonPop",
         {"bg", "balloonBack", "balloonOverlay", "arrow", "border", "bubbles", "stripPoint", "clock", "zap", "Colors",
          "Shapes", "LearnNumbers", "LearnABC", "MemoryGame"}}};
    for (const auto& [pack, pictures] : packsAndPictures) {
        SCOPED_TRACE(pack);
        ASSERT_NO_FATAL_FAILURE(download(pack));
        // First the files the data names must be on disk; then the pictures the game asks for by
        // id must be found with this pack current.
        for (const std::string& file : filesNamedBy(pack))
            EXPECT_TRUE(documents.has("packs/" + pack + "/" + file)) << file;
        for (const std::string& picture : pictures) EXPECT_TRUE(shows(picture)) << picture;
        EXPECT_EQ(std::filesystem::exists(fmt::format("{}/mirror/data/packs/{}@2x.zip", builtContent(), pack)),
                  packs().findEntry(pack)->hasLib2x.value_or(false));
    }
    // The loop ended with balloonPop, so that is the pack whose arrow is looked up. The path shows
    // that it has an arrow of its own.
    EXPECT_EQ(packs().GetCurrentPackData()->findAsset("arrow")->path, "images/arrow.png");
    // Flattening the nested size lists leaves one entry for each level name, so the size is the
    // number of levels in all three together.
    EXPECT_EQ(packFile("zubodots", "levels.json")["maze"].flatten().size(), packs().findEntry("zubodots")->levels);
}

TEST_F(MirrorTest, TheMazePacksComeWithEveryMazeAndPicture) {
    const Storage& storage = engine().storage();
    for (const char* name : {"zubomaze", "christmasmaze"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(download(name));
        const PackData& data = *packs().GetCurrentPackData();
        ASSERT_TRUE(data.isCountedBySize());
        const int perSize = data.num_levels_per_size.value_or(0);
        // The data counts levels for one size and the catalogue for all three: 20 per size would
        // have to be listed as 60. A missing count becomes 0 and fails here.
        EXPECT_EQ(perSize * 3, packs().findEntry(name)->levels);
        EXPECT_EQ(std::filesystem::exists(fmt::format("{}/mirror/data/packs/{}@2x.zip", builtContent(), name)),
                  packs().findEntry(name)->hasLib2x.value_or(false));

        const FileTypes& types = app().consts().fileTypes;
        for (const SizeOption size : {SizeOption::Starter, SizeOption::Advanced, SizeOption::Expert}) {
            // The thumbnails drive the check: each one's id leads to the maze file of the same
            // size, and the maze in turn names its pictures.
            for (const MazeThumbnail& thumbnail :
                 mazeFiles::thumbnails(packs().currentPackFolder(), types.mazeThumb, size, perSize, {})) {
                EXPECT_TRUE(storage.isFile(thumbnail.file)) << thumbnail.file.path;
                const MazeLevelRef level{std::to_string(thumbnail.id), true, size};
                const auto maze = mazeFiles::loadMaze(storage, mazeFiles::mazeFile(level, packs().currentPackFolder()));
                // Stops the test on a maze that did not load, since its pictures are read from it
                // next.
                ASSERT_TRUE(maze && !maze->maze.empty()) << thumbnail.id;
                const auto pictures = mazeFiles::mazePictures(*maze, types, name, {1280, 742});
                for (const auto* picture : {&pictures.bg, &pictures.player, &pictures.home}) {
                    // A maze must name all three of background, player and home; an absent one
                    // ends the test before it is dereferenced.
                    ASSERT_TRUE(*picture);
                    EXPECT_TRUE(shows((*picture)->assetId)) << (*picture)->assetId;
                }
            }
        }
    }
}

TEST_F(MirrorTest, ThePathJoiningPackComesWithEveryLevelPictureAndVoice) {
    ASSERT_NO_FATAL_FAILURE(download("flow"));
    // Its path piece has the pack's name, which is also the id of the picture on its card.
    gotoScene(consts::NewPacksPageName, {.fromScene = consts::NewMenuScreenName, .section = "Games"});
    ASSERT_TRUE(waitFor({.asset = "flow"}));
    const Size card = static_cast<const Image*>(find({.asset = "flow"}).get())->imageFrame().size;
    // The frame's shape is the check that the card shows its own picture and not the path piece
    // with the same id.
    EXPECT_EQ(card.width, card.height);

    const Json data = packs().readPackFile();
    int levels = 0;
    // Parts are numbered from 1, unlike the lists they are matched with: part 2 reads its levels
    // from levels/pack2 and its description from packsInfo at index 1.
    for (const auto& [part, subPacks] : numberedIn(data["levels"])) {
        const std::vector<Json> sizes = data["packageSizes"].items();
        int subPack = 0;
        for (const Json& files : subPacks.items()) {
            for (const Json& file : files.items()) {
                // The position of a file list within its part picks the folder name from
                // packageSizes, so the two must keep the same order.
                const std::string path = fmt::format(
                    "levels/pack{}/{}/{}", part, decoded<std::string>(sizes.at(subPack)), decoded<std::string>(file));
                EXPECT_TRUE(packs().readPackFile(path)["lines"].isList()) << path;
                ++levels;
            }
            ++subPack;
        }
        const Json info = data["packsInfo"].items().at(static_cast<std::size_t>(part - 1));
        EXPECT_TRUE(shows(fmt::format("bg{}", part)) && shows(decoded<std::string>(info["bg"])));
        // Figures count from 1 up to playerNum, and the number is appended to the part's prefix to
        // form the picture id. pic2sound then gives the file name of the voice for that id.
        for (int figure = 1; figure <= decoded<int>(info["playerNum"]); ++figure) {
            const std::string id = decoded<std::string>(info["fg"]) + std::to_string(figure);
            EXPECT_TRUE(shows(id)) << id;
            const std::string sound = decoded<std::string>(data["pic2sound"][id]);
            EXPECT_TRUE(engine().storage().isFile(packs().currentPackFolder() / ("sound/" + sound + ".mp3"))) << id;
        }
    }
    // Compares the files actually visited with the catalogue, so a list that came out empty cannot
    // pass unnoticed.
    EXPECT_EQ(levels, packs().findEntry("flow")->levels);
    EXPECT_TRUE(std::filesystem::exists(builtContent() + "/mirror/data/packs/flow@2x.zip"));
    // Looked up once more with the pack current, since here the id should lead to the path piece.
    EXPECT_TRUE(shows("flow"));
}

/// Its two archive parts together hold both pictures and the difference file of every level that its zones list.
TEST_F(MirrorTest, TheSpotTheDifferencePackComesInTwoPartsWithEveryLevelItsZonesList) {
    const std::string mirror = builtContent() + "/mirror/data/packs/";
    // A second part and no third: the download below has to join exactly two archives, and there
    // is no double-size one.
    EXPECT_TRUE(std::filesystem::exists(mirror + "SpotDiff2.zip"));
    EXPECT_FALSE(std::filesystem::exists(mirror + "SpotDiff3.zip") ||
                 std::filesystem::exists(mirror + "SpotDiff@2x.zip"));
    ASSERT_NO_FATAL_FAILURE(download("SpotDiff"));

    const PackData& pack = *packs().GetCurrentPackData();
    EXPECT_EQ(pack.pack_type, "SpotDiff");
    EXPECT_EQ(pack.num_levels_per_size, 20);
    const Json data = packs().readPackFile();
    int levels = 0;
    for (const Json& zone : data["levels"].items()) {
        for (const Json& entry : zone.items()) {
            const int level = decoded<int>(entry["level"]);
            for (const int side : {1, 2}) {
                // The two sides of level 7 are im7_1.jpg and im7_2.jpg, all in one folder, while
                // the difference files are sorted into a folder for each pack number.
                const std::string picture = fmt::format("packs/SpotDiff/levels/im{}_{}.jpg", level, side);
                EXPECT_TRUE(documents.has(picture)) << picture;
            }
            const std::string record = fmt::format("pack{}/level{}.json", decoded<int>(entry["pack"]), level);
            // A level without any recorded difference could not be finished, so an empty list
            // counts as a failure too.
            EXPECT_FALSE(packs().readPackFile(record)["dots"].items().empty()) << record;
            ++levels;
        }
    }
    EXPECT_EQ(levels, packs().findEntry("SpotDiff")->levels);
}

/// Each story pack that the mirror holds comes down as a story whose every picture the app finds, and with the
/// narration and the sounds that its pages name.
TEST_F(MirrorTest, TheStoryPacksComeWithEveryPictureAndSoundOfTheirPages) {
    int stories = 0;
    for (const RemotePackEntry& entry : consts::remotePacks) {
        if (entry.group != std::string_view("Story")) continue;
        // Stories in the catalogue without an archive in the mirror are passed over; the count at
        // the end keeps this from skipping too many.
        if (!std::filesystem::exists(fmt::format("{}/mirror/data/packs/{}.zip", builtContent(), entry.name))) continue;
        SCOPED_TRACE(entry.name);
        ASSERT_NO_FATAL_FAILURE(download(entry.name));
        EXPECT_EQ(packs().GetCurrentPackData()->pack_type, "Story");
        const nlohmann::json data = packFile(entry.name, "levels.json");
        for (const nlohmann::json& row : data["assets"]) EXPECT_TRUE(shows(row[0])) << row[0];
        for (std::size_t n = 0; n < data["pages"].size(); ++n) {
            const nlohmann::json& page = data["pages"][n];
            for (const nlohmann::json& object : page["objs"]) {
                // Objects on a page may be silent; only those that name a sound need a file.
                if (!object.contains("sound")) continue;
                const std::string sound =
                    fmt::format("packs/{}/sound/{}.mp3", entry.name, object["sound"].get<std::string>());
                EXPECT_TRUE(documents.has(sound)) << sound;
            }
            // Narration files count pages from 1, so the page at index 0 needs page1l1.mp3.
            const std::string narration = fmt::format("packs/{}/sound/page{}l1.mp3", entry.name, n + 1);
            EXPECT_TRUE(documents.has(narration)) << narration;
        }
        ++stories;
    }
    // A lower bound, so that stories can be added to the mirror without touching the test.
    EXPECT_GE(stories, 11);
}

TEST_F(MirrorTest, ThePictureOfTheDayNeedsNoNetwork) {
    // The daily picture is opened without openDaily() or a download first, then played through to
    // the end.
    ASSERT_TRUE(opens(PackManager::dailyDirName, 1));
    players::finishPicture(*this);
}

TEST_F(MirrorTest, NginxServesItToASharpScreen) {
    const Nginx nginx(builtContent() + "/mirror");
    // The address and the screen size are set before the first use of the app, which takes them
    // from the options. The folder /data/ matches the layout under mirror.
    options.server = nginx.url() + "/data/";
    options.size = {1920, 1080};

    ASSERT_NO_FATAL_FAILURE(download("christmaspuzzle"));
    // The larger screen makes the pack arrive with @2x files, while the picture is still asked for
    // by its plain id, p18.
    EXPECT_TRUE(documents.has("packs/christmaspuzzle/levels/p18@2x.jpg"));
    EXPECT_TRUE(shows("p18"));
    ASSERT_NO_FATAL_FAILURE(openDaily());
    EXPECT_TRUE(shows("p1"));

    // Repeated with a board pack, whose pictures lie in folders of their own, such as player and
    // bgs.
    ASSERT_NO_FATAL_FAILURE(download("zubodots"));
    EXPECT_TRUE(documents.has("packs/zubodots/player/elephant@2x.png"));
    EXPECT_TRUE(documents.has("packs/zubodots/bgs/dotsbg1@2x.jpg"));
}

}  // namespace
}  // namespace plimble
