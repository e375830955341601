#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/Sound.h"

namespace plimble {

class Engine;

/// Knows the file of every sound id, and keeps each sound from its first use on.
class SoundTable {
public:
    using Assets = std::map<std::string, std::string, std::less<>>;

    SoundTable(Engine& engine, int praiseCount, int encouragementCount);

    /// The path in the sound folder of each id.
    const Assets& assets() const { return assets_; }
    bool has(std::string_view id) const { return assets_.contains(id) || loaded(id); }

    /// Null, and reported missing, when there is no such sound.
    Sound load(std::string_view id);
    Sound loaded(std::string_view id) const;
    /// Makes a file the sound of an id.
    void replace(std::string_view id, const File& file);
    /// Does not keep it. Only a file that the app ships is reported missing.
    Sound loadFile(const File& file) const;

private:
    Engine& engine_;
    Assets assets_;
    std::map<std::string, Sound, std::less<>> cache_;
};

}  // namespace plimble
