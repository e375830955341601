/*
 * Plays sprites against the engine's clock and checks which frame, event or pixel results.
 * Sequences are compared as strings with one digit for each tenth of a second, so timing, looping
 * and direction can be read at a glance.
 */
#include "RenderTest.h"
#include "engine/display/Sprite.h"

namespace plimble {
namespace {

using testing::ElementsAre;

class Sprites : public RenderTest {
protected:
    /// The sheet's frame in the middle of each of so many tenths of a second.
    std::string framesShown(const Ref<Sprite>& sprite, int tenths) {
        // Reading 50ms into each tenth keeps clear of the moments when frames change. Frame
        // numbers must stay below 10 to take one digit each.
        std::string shown;
        for (int i = 0; i < tenths; ++i) {
            wait(50ms);
            shown += std::to_string(*sprite->describe().frame);
            wait(50ms);
        }
        return shown;
    }

    ImageSheet sheet = ImageSheet::uniform(striped(60, 10, {kRed}), {10, 10}, 6);
};

TEST_F(Sprites, PlayTheirSequences) {
    // Time covers one pass forwards: 300ms over 3 frames is 100ms each, and going back adds steps
    // at the same pace, 1232. After its last loop a sequence rests on its final frame, or on its
    // first if it went back; zero loops means endless.
    const std::vector<std::pair<SpriteSequence, std::string>> cases{
        {{.start = 2, .count = 3, .time = 300ms}, "2342342342"},
        {{.start = 2, .count = 3, .time = 300ms, .loops = 2}, "2342344444"},
        {{.count = 3, .time = 300ms, .backAndForth = true}, "1232123212"},
        {{.count = 3, .time = 300ms, .loops = 1, .backAndForth = true}, "1232111111"},
        {{.frames = {6, 1, 6, 2}, .time = 400ms, .loops = 0}, "6162616261"},
        {{.start = 4, .time = 100ms, .backAndForth = true}, "4444444444"},
    };
    for (const auto& [sequence, expected] : cases) {
        const auto sprite = stage->add<Sprite>(sheet, std::vector{sequence});
        sprite->play();
        EXPECT_EQ(framesShown(sprite, 10), expected);
    }
}

TEST_F(Sprites, PauseChangeSequenceAndKeepTheirTimeScale) {
    const auto sprite = stage->add<Sprite>(sheet, std::vector<SpriteSequence>{
                                                      {.name = "run", .count = 4, .time = 800ms},
                                                      {.name = "jump", .start = 5, .count = 2, .time = 400ms},
                                                  });
    // At double speed the 200ms frames of both sequences last 100ms. The final 565 shows that
    // changing sequence keeps the scale.
    sprite->setTimeScale(2);
    EXPECT_EQ(framesShown(sprite, 2), "11");
    sprite->play();
    EXPECT_EQ(framesShown(sprite, 2), "12");
    sprite->pause();
    EXPECT_EQ(framesShown(sprite, 2), "33");
    sprite->play("jump");
    EXPECT_EQ(framesShown(sprite, 3), "565");
}

TEST_F(Sprites, TellOfEachStepAndMayBeRemovedByAListener) {
    using enum SpriteEvent;
    // The frames run 1, 2, 3, 2, 1: Bounce comes on reaching 3, and Loop on returning to 1, just
    // before Ended.
    const auto sprite =
        stage->add<Sprite>(sheet, std::vector<SpriteSequence>{{.count = 3, .loops = 1, .backAndForth = true}});
    std::vector<SpriteEvent> events;
    sprite->played.connect(owner, [&](SpriteEvent event) { events.push_back(event); });
    sprite->play();
    wait(1s);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(Began, Next, Bounce, Next, Loop, Ended));

    // The first listener stays connected and still records Began; nothing may follow once the
    // sprite is gone.
    sprite->played.connect(owner, [&](SpriteEvent) { sprite->remove(); });
    sprite->play();
    wait(1s);
    EXPECT_THAT(events, ElementsAre(Began));
}

TEST_F(Sprites, KeepTrimmedFramesInTheirPlaces) {
    const ImageSheet packed(striped(20, 10, {kRed, kBlue}),
                            {{{0, 0, 10, 10}, Size{40, 40}, {0, 0}}, {{10, 0, 20, 10}, Size{40, 40}, {30, 20}}});
    const auto sprite = stage->add<Sprite>(packed);
    sprite->setFrame(2);
    const Bitmap seen = engine.renderer().capture(sprite);
    EXPECT_EQ(seen.size(), Size(40, 40));
    EXPECT_THAT(seen.at(35, 25), Is(kBlue));
    EXPECT_THAT(seen.at(20, 20), Is(kTransparent));
}

}  // namespace
}  // namespace plimble
