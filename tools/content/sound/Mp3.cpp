/*
 * Turns sounds into MP3 bytes and sound files back into samples without touching the disk.
 * libsndfile works through callbacks on a string that stands in for the file, with a position they
 * share. Both directions open a MemoryFile, which must stay in place until the handle is closed,
 * because libsndfile is given its address.
 */
#include "content/sound/Mp3.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <sndfile.h>

namespace plimble::content {
namespace {

/// From 0, the best quality, to 1, the smallest file.
constexpr double kCompression = 0.4;

/// A file in memory, as libsndfile wants to see one.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    static MemoryFile& of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t length(void* self) { return std::ssize(of(self).bytes); }
    static sf_count_t tell(void* self) { return of(self).position; }

    // Clamping keeps the position within the bytes, as `read` and `write` need: the string's
    // `copy` and `replace` throw when they start past the end. In a file of 10 bytes, -4 from the
    // end gives 6, and 20 from the start gives 10.
    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        if (whence == SEEK_CUR) offset += tell(self);
        if (whence == SEEK_END) offset += length(self);
        return of(self).position = std::clamp<sf_count_t>(offset, 0, length(self));
    }

    static sf_count_t read(void* target, sf_count_t count, void* self) {
        // Near the end this copies fewer bytes than asked, and at the end none.
        const auto copied = static_cast<sf_count_t>(of(self).bytes.copy(static_cast<char*>(target), count, tell(self)));
        of(self).position += copied;
        return copied;
    }

    static sf_count_t write(const void* source, sf_count_t count, void* self) {
        // Overwrites what is there and appends the rest: 4 bytes written at position 8 of 10
        // replace two and grow the file to 12.
        of(self).bytes.replace(tell(self), count, static_cast<const char*>(source), count);
        of(self).position += count;
        return count;
    }

    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> open(int mode, SF_INFO& info) {
        SF_VIRTUAL_IO io{length, seek, read, write, tell};
        SNDFILE* file = sf_open_virtual(&io, mode, &info, this);
        // Without a handle to ask, a null one gives the error of the failed opening.
        if (!file) throw std::runtime_error(fmt::format("libsndfile: {}", sf_strerror(nullptr)));
        return {file, sf_close};
    }
};

}  // namespace

std::string encodeMp3(const Sound& sound) {
    MemoryFile memory;
    SF_INFO info{
        .samplerate = kSampleRate, .channels = sound.channels, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    auto file = memory.open(SFM_WRITE, info);
    double compression = kCompression;
    sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);

    const auto frames = static_cast<sf_count_t>(sound.frames());
    // Counted in frames, not samples: 100 stereo frames are 200 floats.
    if (sf_writef_float(file.get(), sound.samples.data(), frames) != frames) {
        throw std::runtime_error(fmt::format("libsndfile: {}", sf_strerror(file.get())));
    }
    file.reset();  // closing writes the last frames and the header that holds the length
    return std::move(memory.bytes);
}

Sound decodeSound(std::string_view bytes) {
    MemoryFile memory{std::string(bytes)};
    SF_INFO info{};
    const auto file = memory.open(SFM_READ, info);
    if (info.samplerate != kSampleRate) {
        throw std::runtime_error(fmt::format("a sound at {} Hz, not {}", info.samplerate, kSampleRate));
    }
    Sound sound{info.channels, std::vector<float>(info.frames * info.channels)};
    // Fewer frames may be read than were announced. If 990 of 1000 stereo frames arrive, the
    // samples shrink from 2000 to 1980, so no silence is left at the end.
    sound.samples.resize(sf_readf_float(file.get(), sound.samples.data(), info.frames) * info.channels);
    return sound;
}

}  // namespace plimble::content
