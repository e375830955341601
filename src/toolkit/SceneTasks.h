#pragma once

namespace plimble {

class TrackedScene;

enum class StopMode { Cancel, Pause, Resume };

namespace utils {

/// Cancels, pauses or resumes all that the scene owns (frame listeners and connections too) and its emitters. Its
/// animated texts are removed in every mode. A scene that is being left needs no call: it is cancelled anyway.
void stopTransitionsAndTimers(TrackedScene& scene, StopMode mode = StopMode::Cancel);

}  // namespace utils
}  // namespace plimble
