#include "RenderTest.h"

namespace plimble {
namespace {

using TextureFiles = RenderTest;

std::string png(int width, int height, Color color) { return Bitmap(width, height, color).encode(ImageFormat::Png); }

TEST_F(TextureFiles, AreSharedWhileUsedAndLoadAfreshWhenOverwritten) {
    const std::string path = documents.write("photo.png", png(10, 10, kRed));
    const auto first = stage->add<Image>(engine.textures().load(path)).at(20, 20);
    EXPECT_EQ(engine.textures().load(path), first->imageFrame().texture);
    EXPECT_EQ(engine.textures().bytes(), 400);

    documents.write("photo.png", png(200, 10, kBlue));
    stage->add<Image>(engine.textures().load(path)).at(200, 20);
    const Bitmap shot = screen();
    EXPECT_THAT(shot.at(20, 20), Is(kRed));
    EXPECT_THAT(shot.at(200, 20), Is(kBlue));

    stage->removeChildren();
    EXPECT_EQ(engine.textures().bytes(), 0);
}

TEST_F(TextureFiles, AreSharperOnALargeScreenAtTheSameSize) {
    const std::string path = resources.write("v1.0/sun.jpg", Bitmap(30, 20, kRed).encode(ImageFormat::Jpeg));
    resources.write("v1.0/sun@2x.jpg", Bitmap(60, 40, kBlue).encode(ImageFormat::Jpeg));
    EXPECT_EQ(engine.textures().load(path)->pixelSize(), Size(30, 20));

    engine.resize({1920, 1080});
    const auto sun = stage->add<Image>(engine.textures().load(path));
    EXPECT_EQ(sun->size(), Size(30, 20));
    EXPECT_EQ(sun->asset(), "sun");
    EXPECT_THAT(sun->imageFrame().texture->pixels().at(59, 39), Is(kBlue));
    EXPECT_EQ(engine.textures().load(resources.write("moon.png", png(7, 5, kRed)))->size(), Size(7, 5));
}

// A thumbnail of thousands of pixels a side takes what the window can show, and lays out as large as it is.
TEST_F(TextureFiles, FromOutsideTakeNoMoreMemoryThanTheWindowCanShow) {
    const std::string path = documents.write("huge.png", png(6000, 3000, kGreen));
    const auto huge = stage->add<Image>(engine.textures().load(path)).with({.scale = 0.1}).at(300, 150);
    EXPECT_EQ(huge->size(), Size(6000, 3000));
    const Size kept = huge->imageFrame().texture->pixelSize();
    EXPECT_LE(std::max(kept.width, kept.height), std::max(engine.screen().pixels.width, engine.screen().pixels.height));
    EXPECT_NEAR(kept.width / kept.height, 2, 0.01);
    EXPECT_THAT(screen().at(300, 150), Is(kGreen));
    EXPECT_LT(engine.textures().bytes(), 4u << 20);
}

TEST_F(TextureFiles, GiveNothingWhenBroken) {
    const std::string sound = stripes(64, 64, {kRed, kGreen, kBlue}).encode(ImageFormat::Png);
    const std::string photo = stripes(64, 64, {kRed, kGreen, kBlue}).encode(ImageFormat::Jpeg);
    const std::string vast = std::string(sound).replace(16, 4, "\x7f\xff\xff\xff");
    for (const std::string& bytes :
         {std::string(), std::string("not a picture"), sound.substr(0, sound.size() / 2), photo.substr(0, 200), vast}) {
        EXPECT_FALSE(engine.textures().load(resources.write("broken.png", bytes))) << bytes.size();
        EXPECT_FALSE(engine.textures().load(documents.write("broken.png", bytes))) << bytes.size();
    }
    EXPECT_FALSE(engine.textures().load(documents / "absent.png"));
    EXPECT_FALSE(engine.textures().load(documents.path()));

    // Of a shipped file only the ends are looked at beforehand.
    const std::string rotten = std::string(sound).replace(45, 8, "rottenness", 8);
    EXPECT_FALSE(engine.textures().load(documents.write("rotten.png", rotten)));
    stage->add<Image>(engine.textures().load(resources.write("rotten.png", rotten))).with({.scale = 0.3});
    engine.renderer().setBackground(kWhite);
    EXPECT_THAT(screen().at(2, 2), Is(kWhite));
}

TEST_F(TextureFiles, AreTurnedUprightWhereACameraWasHeldOnItsSide) {
    using namespace std::string_literals;
    const std::string bigEndian = "MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"s;
    const std::string littleEndian = "II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x08\0\0\0"s;
    for (const auto& [block, top] : {std::pair{bigEndian, kRed}, {littleEndian, kBlue}}) {
        std::string photo = stripes(64, 32, {kRed, kBlue}).encode(ImageFormat::Jpeg);
        photo.insert(2, "\xff\xe1\0\x1e"s + "Exif\0\0"s + block);
        const TextureRef upright = engine.textures().load(resources.write(block.substr(0, 2) + ".jpg", photo));
        EXPECT_EQ(upright->size(), Size(32, 64));
        EXPECT_THAT(upright->pixels().at(16, 8), Is(top));
    }
}

TEST_F(TextureFiles, AreCutAsIfScaledToTheSheetsContentSize) {
    const auto sheet = ImageSheet::uniform(striped(300, 300, {kRed, kGreen, kBlue}), {20, 30}, 6, Size{61, 60});
    const auto tile = stage->add<Image>(sheet.frame(5));
    EXPECT_EQ(tile->size(), Size(20, 30));
    EXPECT_EQ(tile->describe().frame, 5);
    EXPECT_THAT(engine.renderer().capture(tile).at(10, 15), Is(kGreen));
}

}  // namespace
}  // namespace plimble
