#pragma once

#include <compare>
#include <map>

#include "engine/display/Filter.h"
#include "engine/display/Geometry.h"

namespace plimble {

struct Batch;

/// The shader programs of one graphics context. Each does only what its batches need, since a software renderer pays
/// for every instruction at every pixel; each is compiled when it is first wanted.
class Shaders {
public:
    enum Attribute : unsigned { kPosition, kFraction, kColor };
    enum Unit : unsigned { kPicture, kMask, kSoftLight };

    /// Readies the program for a batch. `toClipSpace` leads from the target's pixels to the square from -1 to 1.
    void use(const Batch& batch, const Transform& toClipSpace);

private:
    struct Features {
        bool textured = false;
        bool minified = false;
        bool masked = false;
        bool softLight = false;
        Filter::Kind filter = Filter::Kind::None;
        auto operator<=>(const Features&) const = default;
    };

    static Features featuresOf(const Batch& batch);
    static unsigned build(const Features& features);

    std::map<Features, unsigned> programs_;
};

}  // namespace plimble
