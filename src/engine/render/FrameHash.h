#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/display/Color.h"
#include "engine/display/Geometry.h"

namespace plimble {

struct Batch;

/// A running 64-bit hash, in which order counts. Two drawings that hash alike are taken to give the same pixels.
class FrameHash {
public:
    constexpr explicit FrameHash(std::uint64_t seed = kSeed) : value_(seed) {}

    /// A key for pixels that come from no list: a file, a bitmap, a draw that nobody hashed.
    static std::uint64_t unique();
    /// All that a batch's triangles are drawn with: its material and the shader's choices, not the triangles.
    static std::uint64_t ofLooks(const Batch& batch);

    constexpr FrameHash& add(std::uint64_t word) {
        value_ = std::rotl(value_ ^ (word * kMultiplier), kTurn) * kOtherMultiplier;
        return *this;
    }
    FrameHash& add(double number) { return add(std::bit_cast<std::uint64_t>(number)); }
    FrameHash& add(const Bounds& b) { return add(b.left).add(b.top).add(b.right).add(b.bottom); }
    FrameHash& add(const Transform& t) { return add(t.a).add(t.b).add(t.c).add(t.d).add(t.tx).add(t.ty); }
    FrameHash& add(Size size) { return add(size.width).add(size.height); }
    FrameHash& add(const Color& c) { return add(c.r).add(c.g).add(c.b).add(c.a); }
    /// Of plain data without padding, such as a vertex, eight bytes at a time.
    template <class Plain>
    requires std::is_trivially_copyable_v<Plain> &&(sizeof(Plain) % 4 == 0) FrameHash& addBytes(const Plain& plain) {
        std::array<std::uint32_t, (sizeof plain + 7) / 8 * 2> words{};
        std::memcpy(words.data(), &plain, sizeof plain);
        for (std::size_t i = 0; i < words.size(); i += 2) add(std::uint64_t{words[i]} << 32U | words[i + 1]);
        return *this;
    }

    /// Spread over all the bits, so that keys that differ a little differ everywhere.
    constexpr std::uint64_t value() const {
        std::uint64_t mixed = value_;
        mixed ^= mixed >> kShift;
        mixed *= kMultiplier;
        mixed ^= mixed >> kShift;
        return mixed;
    }

private:
    static constexpr std::uint64_t kSeed = 0x27d4eb2f165667c5;
    static constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15;
    static constexpr std::uint64_t kOtherMultiplier = 0xc2b2ae3d27d4eb4f;
    static constexpr int kTurn = 31;
    static constexpr int kShift = 32;

    std::uint64_t value_;
};

}  // namespace plimble
