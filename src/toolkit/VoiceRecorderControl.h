#pragma once

#include <optional>
#include <string>

#include "engine/audio/Recorder.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/display/Group.h"

namespace plimble {

class Text;

struct VoiceRecorderOptions {
    File file;  ///< Among the user's documents.
    double scale = 1;
    std::string titleKey;  ///< Empty for no title.
    Callback onRecorded;   ///< When a recording has been written, and only then.
};

/// Three buttons, placed by their centre, that record a voice into one file and play it back. The music is silent
/// while the microphone is on. A recording that is under way is finished when the control or its scene goes.
///
///     panel->add<VoiceRecorderControl>(VoiceRecorderOptions{.file = File::document("voice/v1.aif")});
class VoiceRecorderControl : public Group {
public:
    VoiceRecorderControl();
    VoiceRecorderControl(Group& parent, VoiceRecorderOptions options);
    ~VoiceRecorderControl() override;

    /// Starts a recording, or ends the one under way.
    void record();
    /// Ends a recording, or pauses the playback.
    void stop();
    /// Plays or resumes the file, once `record` has been used.
    void play();

    bool recording() const { return recorder_ && recorder_->recording(); }

private:
    void finishRecording();
    void refresh();
    void onRemove() override;

    VoiceRecorderOptions options_;
    std::optional<Recorder> recorder_;
    std::optional<SoundPlayer> player_;
    Ref<> recordIcon_, playIcon_;
    Ref<Text> status_;
};

}  // namespace plimble
