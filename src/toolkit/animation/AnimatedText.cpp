/*
 * Adds a bitmap text to a group and enters it in the scene's list, through which the scene's stop
 * and pause can find it.
 */
#include "toolkit/animation/AnimatedText.h"

#include "app/TrackedScene.h"

namespace plimble::utils {

Ref<BitmapText> createAnimatedText(TrackedScene& scene, const Ref<Group>& parent, std::string text,
                                   const AnimatedTextOptions& options) {
    const BitmapTextStyle style{.charset = options.font,
                                .wrapWidth = options.wrapWidth,
                                .align = options.align,
                                .characterSpacing = options.characterSpacing,
                                .lineSpacing = options.lineSpacing,
                                .dropShadow = true};
    const auto made = parent->add<BitmapText>(std::move(text), style);
    // Forgets texts that have been removed since, so the list does not keep growing in a scene
    // that shows many in turn.
    std::erase_if(scene.animatedTexts, [](const Ref<>& earlier) { return !earlier; });
    scene.animatedTexts.push_back(made);
    return made;
}

}  // namespace plimble::utils
