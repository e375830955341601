/*
 * Taps the rings that the running scene lists for its differences, alternating between the
 * pictures; a scene of another kind throws.
 */
#include "harness/players/SpotDiffPlayer.h"

#include "engine/scenes/SceneManager.h"

namespace plimble::players {

ActivitySpotDiff& spotDiffScene(AppTest& test) {
    auto* scene = dynamic_cast<ActivitySpotDiff*>(test.engine().scenes().current());
    if (!scene) throw std::logic_error(test.sceneName() + " is no spot the difference");
    return *scene;
}

void tapRing(AppTest& test, const Ref<>& ring) {
    // Checked before the ring's bounds are read, so a missing ring fails the test instead.
    ASSERT_TRUE(ring) << "no ring";
    test.tap(ring->bounds().center());
}

void findEveryDifference(AppTest& test) {
    const ActivitySpotDiff& scene = spotDiffScene(test);
    bool onLeft = true;
    for (const ActivitySpotDiff::Difference& difference : scene.differences()) {
        tapRing(test, onLeft ? difference.left : difference.right);
        onLeft = !onLeft;
    }
}

}  // namespace plimble::players
