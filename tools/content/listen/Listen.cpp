#include "content/listen/Listen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/core/ScratchFolder.h"

namespace plimble::content {

namespace {

constexpr const char* kModels = "/usr/share/pocketsphinx/model/en-us/";
/// The acoustic model was trained on speech at this rate, half the rate of our clips.
constexpr int kModelRate = 16000;
/// Taps of the low-pass filter that keeps the halved rate free of aliases.
constexpr int kTaps = 63;
constexpr double kCutoff = 7000;
/// A line of a story begins with its first word, which the recogniser, free to hear any word, hears better after a
/// moment of quiet; the grammars of single words were tuned without it.
constexpr std::chrono::milliseconds kLineSilence{100};

/// Mixed down to one channel and halved in rate, behind a windowed-sinc low-pass filter.
std::vector<short> modelRate(const Sound& sound) {
    if (kSampleRate != 2 * kModelRate) throw std::logic_error("the clips are no longer at twice the model's rate");
    std::vector<float> mono(sound.frames());
    for (std::size_t i = 0; i < mono.size(); ++i) {
        for (int c = 0; c < sound.channels; ++c) mono[i] += sound.samples[i * sound.channels + c] / sound.channels;
    }
    std::array<double, kTaps> taps{};
    const double cut = kCutoff / kSampleRate;
    for (int k = 0; k < kTaps; ++k) {
        const double t = k - (kTaps - 1) / 2.0;
        const double sinc = t == 0 ? 2 * cut : std::sin(2 * std::numbers::pi * cut * t) / (std::numbers::pi * t);
        taps[k] = sinc * (0.54 - 0.46 * std::cos(2 * std::numbers::pi * k / (kTaps - 1)));
    }
    std::vector<short> halved;
    for (std::size_t i = 0; i < mono.size(); i += 2) {
        double sum = 0;
        for (int k = 0; k < kTaps; ++k) {
            const auto at = static_cast<std::ptrdiff_t>(i) + k - (kTaps - 1) / 2;
            if (at >= 0 && at < std::ssize(mono)) sum += taps[k] * mono[at];
        }
        halved.push_back(static_cast<short>(std::lround(std::clamp(sum, -1.0, 1.0) * 32767)));
    }
    return halved;
}

void putLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

std::string wavOf(const std::vector<short>& samples) {
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    putLittleEndian(bytes, 36 + data, 4);
    bytes += "WAVEfmt ";
    putLittleEndian(bytes, 16, 4);
    putLittleEndian(bytes, 1, 2);  // plain samples
    putLittleEndian(bytes, 1, 2);  // one channel
    putLittleEndian(bytes, kModelRate, 4);
    putLittleEndian(bytes, kModelRate * 2, 4);
    putLittleEndian(bytes, 2, 2);
    putLittleEndian(bytes, 16, 2);
    bytes += "data";
    putLittleEndian(bytes, data, 4);
    for (const short sample : samples) putLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

/// Runs the recogniser without a shell, so that no name in its arguments is ever read as a command, and returns what
/// it printed: one line for each stretch of speech.
std::string recognise(const std::vector<std::string>& arguments) {
    std::array<int, 2> ends{};
    // Not inherited by the recognisers that other threads start meanwhile, which would keep the pipe open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string output;
    if (spawned == 0) {
        std::array<char, 4096> buffer{};
        for (ssize_t got = 0; (got = read(ends[0], buffer.data(), buffer.size())) > 0;)
            output.append(buffer.data(), got);
    }
    close(ends[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("pocketsphinx_continuous failed (scripts/setup --tests installs it)");
    }
    return output;
}

std::string joinedLines(const std::string& output) {
    std::istringstream lines(output);
    std::vector<std::string> words;
    for (std::string word; lines >> word;) {
        if (word != "SIL") words.push_back(word);
    }
    return words.empty() ? "(nothing)" : fmt::format("{}", fmt::join(words, " "));
}

/// One rule that takes any of the candidates; a candidate of several words is said as a whole.
std::string grammarOf(const std::vector<std::string>& candidates) {
    std::vector<std::string> choices;
    for (const std::string& candidate : candidates) {
        std::string lower = candidate;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        choices.push_back(lower);
    }
    return fmt::format("#JSGF V1.0;\ngrammar clip;\npublic <clip> = {};\n", fmt::join(choices, " | "));
}

/// The clip as the recogniser reads it, in a folder of its own, with as much silence before and after it as asked.
fs::path writeClip(const ScratchFolder& scratch, const Sound& clip, std::chrono::milliseconds silence = {}) {
    const fs::path wav = scratch.path() / "clip.wav";
    const auto pause = static_cast<std::size_t>(silence.count() * kModelRate / 1000);
    std::vector<short> samples(pause);
    const std::vector<short> sound = modelRate(clip);
    samples.insert(samples.end(), sound.begin(), sound.end());
    samples.resize(samples.size() + pause);
    writeFile(wav, wavOf(samples));
    return wav;
}

std::vector<std::string> commonArguments(const fs::path& wav) {
    return {"pocketsphinx_continuous", "-infile", wav.string(), "-logfn", "/dev/null"};
}

}  // namespace

std::string heardWords(const Sound& clip, const std::vector<std::string>& candidates) {
    const ScratchFolder scratch;
    const fs::path grammar = scratch.path() / "clip.gram";
    writeFile(grammar, grammarOf(candidates));
    std::vector<std::string> arguments = commonArguments(writeClip(scratch, clip));
    arguments.insert(arguments.end(), {"-jsgf", grammar.string()});
    return joinedLines(recognise(arguments));
}

std::string heardPhonemes(const Sound& clip) {
    const ScratchFolder scratch;
    std::vector<std::string> arguments = commonArguments(writeClip(scratch, clip));
    arguments.insert(arguments.end(), {"-allphone", std::string(kModels) + "en-us-phone.lm.bin", "-backtrace", "yes",
                                       "-beam", "1e-20", "-pbeam", "1e-20", "-lw", "2.0"});
    return joinedLines(recognise(arguments));
}

std::string heardFreely(const Sound& clip) {
    const ScratchFolder scratch;
    std::string heard = joinedLines(recognise(commonArguments(writeClip(scratch, clip, kLineSilence))));
    if (heard == "(nothing)") return {};
    for (char& c : heard) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return heard;
}

std::vector<std::string> spokenWords(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        kept += (lower >= 'a' && lower <= 'z') || lower == '\'' ? lower : ' ';
    }
    std::istringstream stream(kept);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

std::size_t wordDistance(const std::vector<std::string>& said, const std::vector<std::string>& heard) {
    std::vector<std::size_t> row(heard.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= said.size(); ++i) {
        std::size_t diagonal = std::exchange(row[0], i);
        for (std::size_t j = 1; j <= heard.size(); ++j) {
            const std::size_t changed = diagonal + (said[i - 1] == heard[j - 1] ? 0 : 1);
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, changed}));
        }
    }
    return row.back();
}

std::string measured(const Sound& clip) {
    double peak = 0;
    double energy = 0;
    for (const float sample : clip.samples) {
        peak = std::max(peak, static_cast<double>(std::abs(sample)));
        energy += static_cast<double>(sample) * sample;
    }
    const auto decibels = [](double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); };
    const double rms = clip.samples.empty() ? 0 : std::sqrt(energy / static_cast<double>(clip.samples.size()));
    return fmt::format("{:.2f} s, peak {:.1f} dB, level {:.1f} dB", clip.duration(), decibels(peak), decibels(rms));
}

}  // namespace plimble::content
