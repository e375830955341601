/*
 * Wraps libsndfile for decoding files to 16-bit samples, writing a WAV from floats, and encoding
 * samples into bytes in memory. Reading goes through floats, so that `toSample` decides what
 * happens beyond full scale. Each opened handle passes to a `SoundFile`, which closes it when
 * destroyed.
 */
#include "engine/audio/SoundFile.h"

#include <algorithm>

#include <sys/mman.h>
#include <unistd.h>

namespace plimble {
namespace {

SF_INFO describe(int sampleRate, int channelCount, SoundFormat format) {
    const int container = format == SoundFormat::Wav ? SF_FORMAT_WAV : SF_FORMAT_AIFF;
    return {.samplerate = sampleRate, .channels = channelCount, .format = container | SF_FORMAT_PCM_16};
}

// A level of 1.0 scales to 32768, one more than fits, and is held at 32767; -1.0 fits exactly as
// -32768.
std::int16_t toSample(float level) { return static_cast<std::int16_t>(std::clamp(level * 32768.f, -32768.f, 32767.f)); }

}  // namespace

std::unique_ptr<SoundFile> SoundFile::open(const std::string& path) {
    SF_INFO info{};
    SNDFILE* opened = sf_open(path.c_str(), SFM_READ, &info);
    if (!opened) return nullptr;
    auto file = std::make_unique<SoundFile>(opened, info);
    // `file` owns the handle by now, so a refused file is closed on return.
    return info.frames > 0 && info.samplerate > 0 && info.channels <= 2 ? std::move(file) : nullptr;
}

std::unique_ptr<SoundFile> SoundFile::create(const std::string& path, int sampleRate, int channelCount) {
    SF_INFO info = describe(sampleRate, channelCount, SoundFormat::Wav);
    SNDFILE* opened = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!opened) return nullptr;
    // Without clipping, floats beyond full scale would wrap round when converted to 16 bits.
    sf_command(opened, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return std::make_unique<SoundFile>(opened, info);
}

int SoundFile::read(int frameCount, std::vector<std::int16_t>& samples) {
    // A loud MP3 overshoots full scale, which the library's own conversion would wrap into a crack.
    std::vector<float> levels(static_cast<std::size_t>(frameCount) * channelCount());
    const auto framesRead = static_cast<int>(sf_readf_float(file_.get(), levels.data(), frameCount));
    // Near the end fewer frames arrive than were asked for, and the rest of `levels` is left out.
    std::transform(levels.begin(), levels.begin() + framesRead * channelCount(), std::back_inserter(samples), toSample);
    return framesRead;
}

std::vector<std::int16_t> SoundFile::readAll() {
    constexpr int kFramesAtOnce = 8192;
    std::vector<std::int16_t> samples;
    while (read(kFramesAtOnce, samples) > 0) continue;
    return samples;
}

void SoundFile::rewind() { sf_seek(file_.get(), 0, SEEK_SET); }

void SoundFile::write(std::span<const float> samples) {
    sf_write_float(file_.get(), samples.data(), std::ssize(samples));
}

std::optional<std::string> encodeSound(std::span<const std::int16_t> samples, int sampleRate, int channelCount,
                                       SoundFormat format) {
    SF_INFO info = describe(sampleRate, channelCount, format);
    const int memory = memfd_create("sound", MFD_CLOEXEC);
    // The last argument gives the descriptor to the library, which closes it along with the sound
    // file.
    SNDFILE* opened = sf_open_fd(memory, SFM_WRITE, &info, SF_TRUE);
    if (!opened) return std::nullopt;
    const SoundFile closesMemory(opened, info);
    // Counts samples, not frames, so the span must hold whole frames.
    if (sf_write_short(opened, samples.data(), std::ssize(samples)) != std::ssize(samples)) return std::nullopt;
    // The header holds the sizes, and is otherwise completed only on closing, which comes after
    // the bytes are copied.
    sf_command(opened, SFC_UPDATE_HEADER_NOW, nullptr, 0);

    std::string bytes(lseek(memory, 0, SEEK_END), '\0');
    if (pread(memory, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) return std::nullopt;
    return bytes;
}

}  // namespace plimble
