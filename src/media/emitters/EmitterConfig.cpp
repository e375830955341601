/*
 * Turns a record of named numbers into emitter parameters, and adapts such a configuration by
 * factors. EmitterConfig::of reads the record through NumberReader, whose overloads lengthen a key
 * until it names one number. EmitterAdjustment::appliedTo multiplies a copy, so one configuration
 * can serve effects of different sizes and colours.
 */
#include "media/emitters/EmitterConfig.h"

namespace plimble {
namespace {

// Files name their blending by OpenGL's numbers for the two factors.
constexpr double kGlOne = 1;
constexpr double kGlOneMinusSourceColor = 769;
constexpr double kGlDestinationColor = 774;

/// Leaves a field as it is where its key is absent.
class NumberReader {
public:
    explicit NumberReader(const std::map<std::string, double>& numbers) : numbers_(numbers) {}

    // For values that are needed at once: an absent key reads as 0, where the overloads below keep
    // what the field holds.
    double operator[](const std::string& key) const { return numbers_.contains(key) ? numbers_.at(key) : 0; }

    void operator()(const std::string& key, double& field) const {
        if (numbers_.contains(key)) field = numbers_.at(key);
    }
    void operator()(const std::string& key, Vec2& field) const {
        (*this)(key + "x", field.x);
        (*this)(key + "y", field.y);
    }
    void operator()(const std::string& key, Color& field) const {
        (*this)(key + "Red", field.r);
        (*this)(key + "Green", field.g);
        (*this)(key + "Blue", field.b);
        (*this)(key + "Alpha", field.a);
    }
    // Each inner call picks the overload that fits the value, so "startColor" reads
    // "startColorRed" and also "startColorVarianceRed".
    template <class Value>
    void operator()(const std::string& key, Varied<Value>& field) const {
        (*this)(key, field.value);
        (*this)(key + "Variance", field.variance);
    }

private:
    // Held by reference, so the record must outlive the reader.
    const std::map<std::string, double>& numbers_;
};

Blend blendOf(double source, double destination) {
    // The source is tested first, so 774 with 769 is Multiply, not Screen. 770 with 1 gives Add,
    // and two absent factors, read as 0, give Normal.
    if (source == kGlDestinationColor) return Blend::Multiply;
    if (destination == kGlOneMinusSourceColor) return Blend::Screen;
    return destination == kGlOne ? Blend::Add : Blend::Normal;
}

// The variance grows with the value, so the relative spread stays: 100 with 20, multiplied by 1.5,
// becomes 150 with 30.
void multiply(Varied<>& range, double factor) { range = {range.value * factor, range.variance * factor}; }

void multiply(Color& color, Color by) { color = {color.r * by.r, color.g * by.g, color.b * by.b, color.a * by.a}; }

}  // namespace

EmitterConfig EmitterConfig::of(const EmitterRecord& record) {
    const NumberReader read{record.numbers};
    EmitterParams params{.mode = read["emitterType"] == 1 ? EmitterParams::Mode::Radial : EmitterParams::Mode::Gravity,
                         .blend = blendOf(read["blendFuncSource"], read["blendFuncDestination"])};
    read("maxParticles", params.maxParticles);
    read("duration", params.duration);
    read("particleLifespan", params.lifespan);
    read("angle", params.angle);
    read("startParticleSize", params.startSize);
    read("finishParticleSize", params.finishSize);
    read("rotationStart", params.startRotation);
    read("rotationEnd", params.finishRotation);
    read("startColor", params.startColor);
    read("finishColor", params.finishColor);
    read("sourcePositionVariance", params.sourceVariance);
    read("speed", params.speed);
    read("gravity", params.gravity);
    // The variance keys shorten the word to "Accel", so the Varied overload, which would look for
    // "radialAccelerationVariance", cannot read them.
    params.radialAcceleration = {read["radialAcceleration"], read["radialAccelVariance"]};
    params.tangentialAcceleration = {read["tangentialAcceleration"], read["tangentialAccelVariance"]};
    read("maxRadius", params.maxRadius);
    read("minRadius", params.minRadius);
    read("rotatePerSecond", params.degreesPerSecond);
    return {.textureFileName = record.textureFileName, .params = params};
}

EmitterAdjustment EmitterAdjustment::scaled(double factor) {
    return {.maxParticles = factor,
            .maxRadius = factor,
            .speed = factor,
            .particleSize = factor,
            .sourcePositionVariance = {factor, factor}};
}

EmitterConfig EmitterAdjustment::appliedTo(EmitterConfig config) const {
    EmitterParams& params = config.params;
    params.maxParticles *= maxParticles;
    // Only the value is multiplied here and for the lifespan and colours; their variance stays as
    // configured.
    params.maxRadius.value *= maxRadius;
    params.lifespan.value *= particleLifespan;
    params.duration *= duration;
    multiply(params.speed, speed);
    multiply(params.startSize, particleSize);
    multiply(params.finishSize, particleSize);
    params.sourceVariance.x *= sourcePositionVariance.x;
    params.sourceVariance.y *= sourcePositionVariance.y;
    multiply(params.startColor.value, startColor);
    multiply(params.finishColor.value, finishColor);
    if (textureFileName) config.textureFileName = *textureFileName;
    return config;
}

}  // namespace plimble
