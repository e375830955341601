/*
 * Plays musicians through FluidSynth into stereo samples in memory. Each player gets the channel
 * of its place in the list and is first heard alone, without reverb, to find the gain it needs;
 * then the controls are set and all play together. Notes become key events timed in frames, and
 * the sound is rendered piece by piece between them. One synthesiser serves the checks and the
 * performance, so each playing must end in silence.
 */
#include "content/sound/Band.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <fluidsynth.h>
#include <fmt/core.h>

namespace plimble::content {
namespace {

constexpr std::array kSoundFonts = {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/FluidR3_GS.sf2"};
constexpr int kChannels = 32;
constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr int kFullControl = 127;
constexpr int kReverbSend = 70;
constexpr Seconds kSoundCheckLength = 4;

/// FluidSynth fills tables of its own the first time that it is used, without a lock.
std::mutex setUpMutex;

std::string hyphenated(std::string name) {
    for (char& c : name) c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

/// A key going down or, with no velocity, coming up.
struct Event {
    // The comparison goes through the members in this order, so velocity has to stay second: a
    // release has velocity 0 and thus sorts before a strike in the same frame.
    std::size_t frame;
    int velocity;
    int channel;
    int key;

    /// In order of time, and releases first so that a repeated key is not cut off by its own last release.
    auto operator<=>(const Event&) const = default;
};

class Synthesiser {
public:
    Synthesiser() {
        const std::scoped_lock lock(setUpMutex);
        std::array<const char*, 1> noDrivers{};
        // A list with nothing but its closing null leaves FluidSynth without audio drivers; the
        // samples go to memory and no sound device is needed.
        fluid_audio_driver_register(noDrivers.data());
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);

        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_.get(), "synth.midi-channels", kChannels);
        // Samples are loaded when a preset is selected, instead of both whole fonts at the start.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.5);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        synth_.reset(new_fluid_synth(settings_.get()));
        for (const char* font : kSoundFonts) {
            if (!std::filesystem::exists(font) || fluid_synth_sfload(synth_.get(), font, 0) == FLUID_FAILED) {
                throw std::runtime_error(fmt::format("the sound font {} is missing: run scripts/setup", font));
            }
        }
    }

    void select(int channel, const std::string& instrument) {
        // Index 0 is the top of the stack, the font loaded last, so that font wins when both have
        // an instrument of this name. Names are compared in lower case with hyphens: "Slap Bass 1"
        // is chosen as "slap-bass-1".
        for (int index = 0; index < fluid_synth_sfcount(synth_.get()); ++index) {
            fluid_sfont_t* font = fluid_synth_get_sfont(synth_.get(), index);
            fluid_sfont_iteration_start(font);
            while (fluid_preset_t* preset = fluid_sfont_iteration_next(font)) {
                if (hyphenated(fluid_preset_get_name(preset)) != instrument) continue;
                fluid_synth_program_select(synth_.get(), channel, fluid_sfont_get_id(font),
                                           fluid_preset_get_banknum(preset), fluid_preset_get_num(preset));
                return;
            }
        }
        throw std::runtime_error(fmt::format("unknown instrument \"{}\"", instrument));
    }

    void control(int channel, int control, double value) {
        fluid_synth_cc(synth_.get(), channel, control, static_cast<int>(std::lround(value)));
    }

    /// Plays from silence, and leaves silence.
    Sound play(std::vector<Event> events, Seconds length) {
        std::ranges::sort(events);
        Sound sound{.channels = 2};
        for (const Event& event : events) {
            // The events are sorted, so the rest lie past the end too. Notes still held then are
            // cut off below.
            if (event.frame >= frameAt(length)) break;
            renderUntil(sound, event.frame);
            // A velocity of 0 makes this a release, so one call serves both kinds of event.
            fluid_synth_noteon(synth_.get(), event.channel, event.key, event.velocity);
        }
        renderUntil(sound, frameAt(length));
        // Channel -1 means all of them. Without this, one player's notes would ring on into the
        // next one's sound check.
        fluid_synth_all_sounds_off(synth_.get(), -1);
        return sound;
    }

    void enableReverb(bool enabled) { fluid_synth_reverb_on(synth_.get(), -1, enabled); }

private:
    void renderUntil(Sound& sound, std::size_t end) {
        const std::size_t start = sound.frames();
        // Events in the same frame, such as the notes of a chord, have nothing to render between
        // them.
        if (end == start) return;
        sound.samples.resize(end * 2);
        float* target = &sound.samples[start * 2];
        // Left and right go into one interleaved buffer, at offsets 0 and 1 with a step of 2. The
        // pointer is taken after the resize, which may move the samples.
        fluid_synth_write_float(synth_.get(), static_cast<int>(end - start), target, 0, 2, target, 1, 2);
    }

    // Members are destroyed in reverse order, so the synthesiser goes before the settings it was
    // made from.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
};

void addEvents(std::vector<Event>& events, int channel, const Musician& player, Seconds from) {
    for (const Note& note : player.notes) {
        events.push_back({frameAt(note.start - from), note.velocity, channel, note.key});
        events.push_back({frameAt(note.start + note.length - from), 0, channel, note.key});
    }
}

/// Listens to the player's first notes alone, and gives the gain that brings them to the player's level.
float soundCheck(Synthesiser& synthesiser, int channel, const Musician& player) {
    std::vector<Event> events;
    // Counting time from the first note spares the check any silence before it. That note must be
    // the player's earliest, since frames are unsigned, and there must be at least one.
    addEvents(events, channel, player, player.notes.front().start);
    const float heard = loudness(synthesiser.play(events, kSoundCheckLength));
    // Silence would make the division below fail; it also shows that the instrument has no sound
    // for these keys.
    if (heard == 0) throw std::runtime_error(fmt::format("\"{}\" cannot play its notes", player.instrument));
    return gainOf(player.level) / heard;
}

}  // namespace

Sound perform(const std::vector<Musician>& players, Seconds length) {
    if (std::ssize(players) > kChannels) throw std::runtime_error(fmt::format("more than {} players", kChannels));
    Synthesiser synthesiser;
    // Reverb would add to what the sound check measures.
    synthesiser.enableReverb(false);
    std::vector<float> gains;
    for (int channel = 0; const Musician& player : players) {
        synthesiser.select(channel, player.instrument);
        gains.push_back(soundCheck(synthesiser, channel++, player));
    }

    synthesiser.enableReverb(true);
    std::vector<Event> events;
    for (int channel = 0; const Musician& player : players) {
        // MIDI's volume control is squared on its way to a gain.
        synthesiser.control(channel, kVolumeControl,
                            kFullControl * std::sqrt(gains[channel] / std::ranges::max(gains)));
        // Pan runs from -1 at the left to 1 at the right: -1 gives 0, the centre 64 and 1 gives
        // 127.
        synthesiser.control(channel, kPanControl, kFullControl * (player.pan + 1) / 2);
        synthesiser.control(channel, kReverbControl, kReverbSend);
        addEvents(events, channel++, player, 0);
    }
    return synthesiser.play(events, length);
}

}  // namespace plimble::content
