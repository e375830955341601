/*
 * Checks how bitmaps are scaled and decoded, and how textures are loaded, shared and freed. The
 * Bitmaps tests stay in memory and compare pixels with a simple reference computed here. The
 * TextureFiles tests write pictures into the fixture's `documents` or `resources` folder, load
 * them through `engine.textures()`, and then look at the texture itself or at a captured screen.
 * Many of them use one colour per file or stripe, so that a single pixel tells which file, frame
 * or side was used.
 */
#include "RenderTest.h"

namespace plimble {
namespace {

using TextureFiles = RenderTest;

std::string png(int width, int height, Color color) { return Bitmap(width, height, color).encode(ImageFormat::Png); }

/// Of the pixels from `left` and `top` up to, but not including, `right` and `bottom`, rounded.
Pixel meanOf(const Bitmap& bitmap, int left, int top, int right, int bottom) {
    // The sums run blue, green, red, alpha, the order in which the returned pixel is filled.
    // Changing one order without the other would swap channels.
    std::array<int, 4> sums{};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Pixel pixel = bitmap.at(x, y);
            sums = {sums[0] + pixel.b, sums[1] + pixel.g, sums[2] + pixel.r, sums[3] + pixel.a};
        }
    }
    const int count = (right - left) * (bottom - top);
    // Adding half the count turns the cutting division into rounding: a sum of 10 over 4 pixels
    // gives (10 + 2) / 4 = 3. The box must hold at least one pixel, or this divides by zero.
    const auto mean = [count](int sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
    return {mean(sums[0]), mean(sums[1]), mean(sums[2]), mean(sums[3])};
}

TEST(Bitmaps, AResizedOneHasTheMeanOfTheBoxThatEachPixelCovers) {
    Bitmap source(37, 23);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            // Neighbouring pixels differ in every channel, alpha included, so a box that is off by
            // one row or column gives another mean.
            const auto level = [&](int seed) { return static_cast<std::uint8_t>((x * seed + y * (seed + 7)) % 256); };
            source.set(x, y, {level(31), level(57), level(83), level(11)});
        }
    }
    // Besides shrinking, the sizes cover the unchanged one, one side alone, enlarging, and a
    // single pixel that takes in the whole source.
    for (const auto& [width, height] : {std::pair{10, 7}, {30, 17}, {36, 22}, {37, 23}, {5, 23}, {50, 30}, {1, 1}}) {
        const Bitmap resized = source.resized(width, height);
        ASSERT_EQ(resized.width(), width);
        ASSERT_EQ(resized.height(), height);
        for (int y = 0; y < height; ++y) {
            // Rows are cut by integer division, so the boxes meet without gaps: at height 7, row 2
            // covers source rows 46 / 7 = 6 up to, but not including, 69 / 7 = 9.
            const int top = y * source.height() / height;
            const int bottom = std::max(top + 1, (y + 1) * source.height() / height);
            for (int x = 0; x < width; ++x) {
                const int left = x * source.width() / width;
                // When enlarging, a box could come out empty, so it is kept at least one pixel
                // wide. At width 50, columns 0 and 1 both take source column 0.
                const int right = std::max(left + 1, (x + 1) * source.width() / width);
                ASSERT_EQ(resized.at(x, y), meanOf(source, left, top, right, bottom)) << width << "x" << height;
            }
        }
    }
}

// A file is read row by row, which may be padded, and a picture to be shrunk is shrunk as it is read: it has the pixels
// of one read whole and then shrunk.
TEST(Bitmaps, ReadShrunkAreThoseReadWholeAndThenShrunk) {
    // At three bytes a pixel, a row of 31 is 93 bytes long, no multiple of four, so a reader that
    // ignores padding would slip from row to row.
    constexpr int kWidth = 31, kHeight = 18;
    Bitmap source(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Smooth ramps lose little in a JPEG. Alpha falls from 1 at the top and left edges to
            // 0.5 in the bottom right corner.
            const double across = x / (kWidth - 1.0), down = y / (kHeight - 1.0);
            source.set(x, y, Pixel::of(Color{across, down, 0.5, 1 - across * down / 2}));
        }
    }
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Jpeg}) {
        const std::string bytes = source.encode(format);
        // A failed decode becomes an empty bitmap, which the size check below catches.
        const Bitmap whole = Bitmap::decode(bytes).value_or(Bitmap{});
        ASSERT_EQ(whole.size(), source.size());
        if (format == ImageFormat::Png) {
            EXPECT_EQ(whole, source);
        } else {
            // Near enough, over white, for a photo; a row out of place would be far off.
            int worst = 0;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    const Pixel read = whole.at(x, y), written = source.at(x, y);
                    // A JPEG has no alpha, so the written pixel is expected as laid over white.
                    // Its colours are already multiplied by alpha, and white adds the rest: a
                    // level of 64 at alpha 128 should be read as 64 + 127 = 191.
                    const auto off = [gap = 255 - written.a](int got, int level) {
                        return std::abs(got - level - gap);
                    };
                    worst = std::max({worst, off(read.r, written.r), off(read.g, written.g), off(read.b, written.b)});
                }
            }
            EXPECT_LE(worst, 16);
        }
        for (const Size size : {Size{30, 17}, Size{11, 5}, Size{kWidth, 9}, Size{1, 1}}) {
            const auto shrunk = Bitmap::decode(bytes, [&](Size upright) {
                EXPECT_EQ(upright, source.size());
                return size;
            });
            // Compared with the whole picture as read, not with the source, so what the JPEG lost
            // plays no part and the match must be exact. An empty result equals no bitmap and
            // fails as well.
            EXPECT_EQ(shrunk, whole.resized(static_cast<int>(size.width), static_cast<int>(size.height)))
                << size.width << "x" << size.height;
        }
    }
}

TEST_F(TextureFiles, AreSharedWhileUsedAndLoadAfreshWhenOverwritten) {
    const std::string path = documents.write("photo.png", png(10, 10, kRed));
    const auto first = stage->add<Image>(engine.textures().load(path)).at(20, 20);
    EXPECT_EQ(engine.textures().load(path), first->imageFrame().texture);
    // 10 by 10 pixels of 4 bytes: the two loads count once.
    EXPECT_EQ(engine.textures().bytes(), 400);

    // The first image still holds its texture when the file changes, so the old and the new
    // picture must show side by side in one shot.
    documents.write("photo.png", png(200, 10, kBlue));
    stage->add<Image>(engine.textures().load(path)).at(200, 20);
    const Bitmap shot = screen();
    EXPECT_THAT(shot.at(20, 20), Is(kRed));
    EXPECT_THAT(shot.at(200, 20), Is(kBlue));

    stage->removeChildren();
    // Only the images kept the textures alive; `first`, though still in scope, does not.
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
    // This pixel exists only in the 60 by 40 file, while the laid out size above stays that of the
    // plain one.
    EXPECT_THAT(sun->imageFrame().texture->pixels().at(59, 39), Is(kBlue));
    // Without an @2x file beside it, a picture keeps its own size on the large screen too.
    EXPECT_EQ(engine.textures().load(resources.write("moon.png", png(7, 5, kRed)))->size(), Size(7, 5));
}

// A thumbnail of thousands of pixels a side takes what the window can show, and lays out as large as it is.
TEST_F(TextureFiles, FromOutsideTakeNoMoreMemoryThanTheWindowCanShow) {
    const std::string path = documents.write("huge.png", png(6000, 3000, kGreen));
    const auto huge = stage->add<Image>(engine.textures().load(path)).with({.scale = 0.1}).at(300, 150);
    EXPECT_EQ(huge->size(), Size(6000, 3000));
    const Size kept = huge->imageFrame().texture->pixelSize();
    EXPECT_LE(std::max(kept.width, kept.height), std::max(engine.screen().pixels.width, engine.screen().pixels.height));
    // The sides are whole pixels, so the ratio may be slightly off.
    EXPECT_NEAR(kept.width / kept.height, 2, 0.01);
    EXPECT_THAT(screen().at(300, 150), Is(kGreen));
    // In full it would take 6000 * 3000 * 4 = 72,000,000 bytes; the limit is 4,194,304.
    EXPECT_LT(engine.textures().bytes(), 4u << 20);
    // Shrunk, it is still the one picture of that file, and is not read again.
    EXPECT_EQ(engine.textures().load(path), huge->imageFrame().texture);
    EXPECT_EQ(engine.textures().loadTogether(std::vector{path}).front(), huge->imageFrame().texture);
}

// Read on several threads, they are what one load after another gives, broken and missing files too.
TEST_F(TextureFiles, ReadTogetherAreThoseLoadedOneByOne) {
    const std::string wide = documents.write("wide.png", png(4000, 1000, kGreen));
    const std::string small = documents.write("small.jpg", Bitmap(30, 20, kRed).encode(ImageFormat::Jpeg));
    const std::string shipped = resources.write("moon.png", png(7, 5, kBlue));
    const std::string broken = documents.write("broken.png", png(64, 64, kRed).substr(0, 100));
    const std::string missing = documents / "absent.png";
    // `small` comes twice and must give one texture, and the results must keep the order of the
    // paths, failed ones included.
    const std::vector paths{wide, small, broken, shipped, missing, small};
    const std::vector<TextureRef> together = engine.textures().loadTogether(paths);
    ASSERT_EQ(together.size(), paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(engine.textures().load(paths[i]), together[i]) << i;
    EXPECT_FALSE(together[2]);
    EXPECT_FALSE(together[4]);
    EXPECT_EQ(together[1], together[5]);
    EXPECT_EQ(together[0]->size(), Size(4000, 1000));
    EXPECT_EQ(together[3]->pixelSize(), Size(7, 5));
    EXPECT_THAT(together[0]->pixels().at(10, 10), Is(kGreen));
}

TEST_F(TextureFiles, GiveNothingWhenBroken) {
    const std::string sound = stripes(64, 64, {kRed, kGreen, kBlue}).encode(ImageFormat::Png);
    const std::string photo = stripes(64, 64, {kRed, kGreen, kBlue}).encode(ImageFormat::Jpeg);
    // In a PNG the width stands at byte 16, behind the signature and the first chunk's length and
    // type. This one claims 2,147,483,647 pixels a row, about 550 billion bytes for 64 rows.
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
    // Unlike the document, the shipped file is not expected to be turned down by `load`; what
    // counts is that drawing it leaves the background bare.
    stage->add<Image>(engine.textures().load(resources.write("rotten.png", rotten))).with({.scale = 0.3});
    engine.renderer().setBackground(kWhite);
    EXPECT_THAT(screen().at(2, 2), Is(kWhite));
}

TEST_F(TextureFiles, AreTurnedUprightWhereACameraWasHeldOnItsSide) {
    using namespace std::string_literals;
    // The suffix keeps the zero bytes; a plain literal would end at the first of them.
    const std::string bigEndian = "MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"s;
    const std::string littleEndian = "II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x08\0\0\0"s;
    for (const auto& [block, top] : {std::pair{bigEndian, kRed}, {littleEndian, kBlue}}) {
        std::string photo = stripes(64, 32, {kRed, kBlue}).encode(ImageFormat::Jpeg);
        // The segment goes right behind the two bytes that open a JPEG. Its length, 0x1e = 30,
        // counts its own 2 bytes, the 6 of the Exif mark and the 22 of the block, so a block of
        // another length needs another number here.
        photo.insert(2, "\xff\xe1\0\x1e"s + "Exif\0\0"s + block);
        const TextureRef upright = engine.textures().load(resources.write(block.substr(0, 2) + ".jpg", photo));
        EXPECT_EQ(upright->size(), Size(32, 64));
        // Red is stored on the left and blue on the right, so the two quarter turns bring
        // different colours to the top half, where this pixel lies.
        EXPECT_THAT(upright->pixels().at(16, 8), Is(top));
    }
}

TEST_F(TextureFiles, AreCutAsIfScaledToTheSheetsContentSize) {
    // A content width of 61 holds three columns of 20, so frame 5, counted from 1, is the middle
    // one of the second row. Its centre, x = 30, lies at 30 * 300 / 61 = 147 in the picture,
    // within the green stripe.
    const auto sheet = ImageSheet::uniform(striped(300, 300, {kRed, kGreen, kBlue}), {20, 30}, 6, Size{61, 60});
    const auto tile = stage->add<Image>(sheet.frame(5));
    EXPECT_EQ(tile->size(), Size(20, 30));
    EXPECT_EQ(tile->describe().frame, 5);
    EXPECT_THAT(engine.renderer().capture(tile).at(10, 15), Is(kGreen));
}

}  // namespace
}  // namespace plimble
