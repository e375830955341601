#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Playback.h"
#include "engine/audio/Sound.h"
#include "engine/motion/Task.h"
#include "engine/storage/File.h"

namespace plimble {

class App;
class Owner;

/// A link of a spoken chain: a sound id, or a file.
struct SpokenLine {
    SpokenLine(const char* id) : name(id) {}
    SpokenLine(std::string id) : name(std::move(id)) {}
    /// The folder lies in "res/sound/" unless a base is given.
    static SpokenLine file(std::string folder, std::string name, std::optional<BaseFolder> base = {});

    bool operator==(const SpokenLine&) const = default;

    std::string name;
    std::optional<std::string> folder;
    std::optional<BaseFolder> base;
};

/// The one voice that says chains of lines and remarks, so that no two are heard at once. Part of `Music`.
class Speaker {
public:
    explicit Speaker(App& app) : app_(app) {}

    Task speak(Owner& owner, std::vector<SpokenLine> lines, Callback onDone);
    /// Says a word of praise or comfort once the voice is free, and is heard out. A later chain or remark drops one
    /// that is still waiting, as it would come too late.
    void remark(const std::string& id, double volume);

private:
    using Lines = std::deque<SpokenLine>;

    void takeOver(Lines& lines);
    /// False once all has been said.
    bool keepSpeaking(Lines& lines);
    bool say(const SpokenLine& line, double volume);
    bool isSpeaking() const;

    App& app_;
    std::weak_ptr<Lines> chain_;      ///< What is still to be said. The chain's timer keeps it.
    std::optional<SpokenLine> line_;  ///< The last one begun, if a new chain may cut it short.
    Task waitingRemark_;
    Sound sound_;
    int channel_ = kNoChannel;
};

}  // namespace plimble
