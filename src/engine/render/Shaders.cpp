/*
 * Chooses, compiles and feeds the GL program that draws a batch. `use` reduces the batch to a set
 * of features, looks up the program kept for that set, and builds it on the first request by
 * putting `#define` lines before the one fragment source. Attribute locations and sampler units
 * are settled while building; transforms and effect values are set anew at each use. The map of
 * programs is the only state that lasts between calls.
 */
#include "engine/render/Shaders.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES2/gl2.h>

#include "engine/render/DrawList.h"

namespace plimble {
namespace {

// Both matrices are affine, so `maskFraction` can be worked out at the corners and interpolated
// between them. `aColor.bgra` swaps the first and third components.
constexpr const char* kVertexSource = R"(
attribute vec2 aPosition;
attribute vec2 aFraction;
attribute vec4 aColor;
uniform mat3 toClipSpace;
uniform mat3 toMask;
varying vec2 fraction;
varying vec2 maskFraction;
varying vec4 tint;

void main() {
    gl_Position = vec4((toClipSpace * vec3(aPosition, 1.0)).xy, 0.0, 1.0);
    fraction = aFraction;
    maskFraction = (toMask * vec3(aPosition, 1.0)).xy;
    tint = aColor.bgra;
}
)";

// Colours are premultiplied from end to end: soft light divides by alpha and multiplies it back,
// duotone scales `dark` by it, and exposure stops at it. The order is soft light, tint, filter,
// mask. Pixelating takes the middle of a block: with `amount` 8, a point at 13 gives (1 + 0.5) * 8
// = 12. A wholly transparent soft light texel makes `lift` zero and leaves the colour alone.
// Outside the mask's unit square `inside` is zero, so nothing is painted there.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform sampler2D mask;
uniform sampler2D softLight;
uniform mat3 toMaskRegion;
uniform bool maskByAlpha;
uniform mat3 toSoftLight;
uniform mat3 toUnits;
uniform mat3 fromUnits;
uniform vec2 halfSize;
uniform float amount;
uniform vec3 dark;
uniform vec3 light;
varying vec2 fraction;
varying vec2 maskFraction;
varying vec4 tint;

const vec3 luminance = vec3(0.299, 0.587, 0.114);

// Where the filter takes this pixel from. It reckons in content units from the frame's centre.
vec2 source() {
#if defined(PIXELATE) || defined(WOBBLE) || defined(SWIRL)
    vec2 point = (toUnits * vec3(fraction, 1.0)).xy;
#if defined(PIXELATE)
    float block = max(amount, 0.01);
    point = (floor(point / block) + 0.5) * block;
#elif defined(WOBBLE)
    point += 0.1 * amount * sin(0.04 * point.yx + 0.25 * amount);
#else
    float nearness = max(1.0 - length(point) / min(halfSize.x, halfSize.y), 0.0);
    float angle = 6.2831853 * amount * nearness * nearness;
    point = mat2(cos(angle), -sin(angle), sin(angle), cos(angle)) * point;
#endif
    return (fromUnits * vec3(clamp(point, 0.5 - halfSize, halfSize - 0.5), 1.0)).xy;
#else
    return fraction;
#endif
}

vec4 paint() {
#if !defined(TEXTURED)
    return vec4(1.0);
#elif defined(PIXELATE)
    // From block to block the source leaps, which must not be taken for a picture shown small.
    return texture2D(picture, source(), -16.0);
#elif defined(MINIFIED)
    // The bias takes the sharper of the two nearest mipmaps.
    return texture2D(picture, source(), -0.45);
#else
    return texture2D(picture, source());
#endif
}

vec4 softlyLit(vec4 color) {
    vec4 second = texture2D(softLight, (toSoftLight * vec3(fraction, 1.0)).xy);
    vec3 base = color.rgb / max(color.a, 0.001);
    vec3 lift = 2.0 * second.rgb - second.a;
    vec3 range = mix(base * (1.0 - base), sqrt(base) - base, step(0.0, lift));
    return vec4((base + lift * range) * color.a, color.a);
}

void main() {
    vec4 color = paint();
#ifdef SOFT_LIGHT
    color = softlyLit(color);
#endif
    color *= tint;
#if defined(GRAYSCALE)
    color.rgb = vec3(dot(color.rgb, luminance));
#elif defined(DUOTONE)
    color.rgb = dark * color.a + (light - dark) * dot(color.rgb, luminance);
#elif defined(EXPOSURE)
    color.rgb = min(color.rgb * exp2(amount), color.a);
#endif
#ifdef MASKED
    vec2 inside = step(abs(maskFraction - 0.5), vec2(0.5));
    vec4 stencil = texture2D(mask, (toMaskRegion * vec3(maskFraction, 1.0)).xy);
    color *= (maskByAlpha ? stencil.a : stencil.g) * inside.x * inside.y;
#endif
    gl_FragColor = color;
}
)";

/// In the order of `Filter::Kind`.
constexpr std::array kFilterNames{"UNFILTERED", "GRAYSCALE", "DUOTONE", "EXPOSURE", "PIXELATE", "WOBBLE", "SWIRL"};

// The newline is needed, as a preprocessor directive runs to the end of its line.
std::string defineIf(bool wanted, const std::string& name) { return wanted ? "#define " + name + "\n" : ""; }

// Deleting the shader only flags it: it lives for as long as it is attached, and goes with the
// program. A compile error is not looked at here, but makes the link in `build` fail.
void attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

template <class... Numbers>
std::array<float, sizeof...(Numbers)> floats(Numbers... numbers) {
    // The casts are needed because braces refuse to narrow a double to a float. The array is
    // returned by value, so its `data()` holds only to the end of the caller's full expression.
    return {static_cast<float>(numbers)...};
}

void setUniform(GLuint program, const char* name, const Transform& t) {
    // GL reads matrices column by column, so (x, y) becomes (a * x + c * y + tx, b * x + d * y +
    // ty). ES 2 accepts only GL_FALSE for transposing.
    const auto columns = floats(t.a, t.b, 0, t.c, t.d, 0, t.tx, t.ty, 1);
    glUniformMatrix3fv(glGetUniformLocation(program, name), 1, GL_FALSE, columns.data());
}

void setUniform(GLuint program, const char* name, Color color) {
    glUniform3fv(glGetUniformLocation(program, name), 1, floats(color.r, color.g, color.b).data());
}

// Sets every effect uniform whatever the program was built with. One that the program lacks has
// location -1, and GL silently ignores values set there.
void setEffects(GLuint program, const Effects& effects) {
    // Centred on zero, so its right and bottom edges are half the size: a region of 200 by 100
    // gives a `halfSize` of 100 by 50.
    const Bounds units = Bounds::around({}, effects.regionSize);
    setUniform(program, "toMask", effects.mask.toPixels.inverse());
    setUniform(program, "toMaskRegion", Transform::mapping(kUnitSquare, effects.mask.frame.region));
    glUniform1i(glGetUniformLocation(program, "maskByAlpha"), effects.mask.byAlpha);
    setUniform(program, "toSoftLight", effects.toSoftLight);
    setUniform(program, "toUnits", Transform::mapping(effects.region, units));
    setUniform(program, "fromUnits", Transform::mapping(units, effects.region));
    setUniform(program, "dark", effects.filter.dark);
    setUniform(program, "light", effects.filter.light);
    glUniform2fv(glGetUniformLocation(program, "halfSize"), 1, floats(units.right, units.bottom).data());
    glUniform1f(glGetUniformLocation(program, "amount"), static_cast<float>(effects.filter.amount));
}

}  // namespace

void Shaders::use(const Batch& batch, const Transform& toClipSpace) {
    const Features features = featuresOf(batch);
    // A new entry starts as 0, which GL never gives to a program. Should `build` throw, the 0
    // stays and the next use tries again.
    GLuint& program = programs_[features];
    if (!program) program = build(features);
    // Must come before the uniforms, which go to the program in use.
    glUseProgram(program);
    setUniform(program, "toClipSpace", toClipSpace);
    if (batch.material.effects) setEffects(program, *batch.material.effects);
}

Shaders::Features Shaders::featuresOf(const Batch& batch) {
    Features features{.textured = batch.material.texture != nullptr, .minified = batch.minified};
    // Without effects the features keep their defaults, so the program has no code for a mask,
    // soft light or filter.
    if (const auto& effects = batch.material.effects) {
        features.masked = effects->mask.frame.texture != nullptr;
        features.softLight = effects->softLight != nullptr;
        features.filter = effects->filter.kind;
    }
    return features;
}

unsigned Shaders::build(const Features& features) {
    // Exactly one filter name is defined each time. `at` throws for a kind beyond the end of the
    // table.
    const std::string defines = defineIf(features.textured, "TEXTURED") + defineIf(features.minified, "MINIFIED") +
                                defineIf(features.masked, "MASKED") + defineIf(features.softLight, "SOFT_LIGHT") +
                                defineIf(true, kFilterNames.at(static_cast<std::size_t>(features.filter)));
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexSource);
    attach(program, GL_FRAGMENT_SHADER, defines + kFragmentSource);
    // Bindings take effect at the next link, so they have to precede it.
    glBindAttribLocation(program, kPosition, "aPosition");
    glBindAttribLocation(program, kFraction, "aFraction");
    glBindAttribLocation(program, kColor, "aColor");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver refuses the shaders");
    // Sampler units are kept in the program, so once is enough. `picture` is left at 0, the value
    // uniforms have after linking, which is `kPicture`.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "mask"), kMask);
    glUniform1i(glGetUniformLocation(program, "softLight"), kSoftLight);
    return program;
}

}  // namespace plimble
