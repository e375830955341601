#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Playback.h"
#include "engine/audio/Sound.h"
#include "engine/motion/Task.h"

namespace plimble {

class App;
class Owner;

/// A link of a spoken chain: a sound id, or a file in one of the sound folders.
struct SpokenLine {
    SpokenLine(const char* id) : name(id) {}
    SpokenLine(std::string id) : name(std::move(id)) {}
    static SpokenLine file(std::string folder, std::string name);

    bool operator==(const SpokenLine&) const = default;

    std::string name;
    std::optional<std::string> folder;
};

/// The one voice that says chains of lines, so that no two are heard at once. Part of `Music`.
class Speaker {
public:
    explicit Speaker(App& app) : app_(app) {}

    Task speak(Owner& owner, std::vector<SpokenLine> lines, Callback onDone);

private:
    using Lines = std::deque<SpokenLine>;

    void takeOver(Lines& lines);
    /// False once all has been said.
    bool keepSpeaking(Lines& lines);
    bool say(const SpokenLine& line);
    bool isSpeaking() const;

    App& app_;
    std::weak_ptr<Lines> chain_;      ///< What is still to be said. The chain's timer keeps it.
    std::optional<SpokenLine> line_;  ///< The last one begun, unless it is being cut short.
    Sound sound_;
    int channel_ = kNoChannel;
};

}  // namespace plimble
