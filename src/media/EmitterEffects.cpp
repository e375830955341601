/*
 * Loads particle effects from JSON and PEX files into Effects, and starts them by name in a scene.
 * Init() must run before the calls that take a name, since they look it up in Effects and give an
 * empty reference if it is absent. Both ways of starting, as a background or as a timed burst,
 * lead through addParticle() to newEmitter(), which adjusts the settings and loads the texture. An
 * emitter so made is listed in scene.emitters, and has to leave that list when it is removed.
 */
#include "media/EmitterEffects.h"

#include "app/AppState.h"
#include "app/TrackedScene.h"
#include "app/consts/Names.h"
#include "app/json/Fields.h"
#include "engine/Engine.h"
#include "engine/render/Textures.h"
#include "engine/storage/Storage.h"
#include "media/emitters/Pex.h"

namespace plimble {
namespace {

constexpr const char* kTextureKey = "textureFileName";
constexpr Millis kBurstAfterlife = 500ms;
/// The width for which the fireflies' spread is given.
constexpr double kFireflyWidth = 1024;

struct Ambience {
    double y;
    EmitterAdjustment adjustment;
};

Ambience ambienceOf(const std::string& name, const ScreenMetrics& screen) {
    const double middle = screen.center.y;
    const double above = screen.sceneOriginY - 50;
    // The fireflies' spread is stretched with the screen: a full width of 2048 gives 2048 / 1024 =
    // 2 across, and 1 leaves the height as it is.
    const std::map<std::string, Ambience> known{
        {"firefly", {middle, {.sourcePositionVariance = {screen.screenFullW / kFireflyWidth, 1}}}},
        {"snow", {above}},
        {"air_stars", {screen.maxContentFullY + 100}},
        {"confetti", {above, {.maxParticles = 0.1}}},
        {"fallingStars", {above, {.maxParticles = 0.25}}},
        {"enchantedArea", {middle, {.maxParticles = 0.15, .sourcePositionVariance = {5, 4}}}},
        {"blueGalaxy", {middle + 100, {.maxRadius = 4, .particleLifespan = 4}}},
        {"shimmeringLine", {middle, {.duration = -1}}},
    };
    return known.contains(name) ? known.at(name) : Ambience{middle};
}

std::optional<EmitterRecord> loadJson(Engine& engine, const File& file) {
    // A file that cannot be read counts as empty text, so the test below reports it just like one
    // that holds no object.
    const Json json = Json::parse(engine.storage().read(file).value_or(""));
    if (!json.isObject()) {
        engine.reportMissing(file.path);
        return {};
    }
    return EmitterRecord{decoded<std::map<std::string, double>>(json), decoded<std::string>(json[kTextureKey])};
}

}  // namespace

EmitterEffects& App::emitterEffects() { return module<EmitterEffects>(); }

void EmitterEffects::Init() {
    Effects.clear();
    const auto load = [this](const std::string& name, EmitterFile::Kind kind, const char* extension) {
        auto config =
            loadParams({name + extension, kind, consts::effectsDir, BaseFolder::Resources, consts::effectsDir});
        // An effect that fails to load is left out, and the others still load.
        if (!config) return;
        config->name = name;
        Effects[name] = *std::move(config);
    };
    for (const char* name : {"firefly", "air_stars"}) load(name, EmitterFile::Kind::Json, ".json");
    for (const char* name : {"confetti", "snow", "heart", "fallingStars", "enchantedArea"}) {
        load(name, EmitterFile::Kind::Pex, ".pex");
    }
}

std::optional<EmitterConfig> EmitterEffects::loadParams(const EmitterFile& source) const {
    const std::string path = source.folder + source.file;
    const bool isJson = source.kind == EmitterFile::Kind::Json;
    const auto record = isJson ? loadJson(app_.engine(), {source.base, path}) : pex::load(app_.engine(), path);
    if (!record) return {};
    EmitterConfig config = EmitterConfig::of(*record);
    // Without a prefix the name in the file stands as it is, and textureName is not looked at.
    // With the prefix "fx/" and a file that names "dot.png" the result is "fx/dot.png", unless
    // textureName replaces the latter part.
    if (!source.texturePrefix.empty()) {
        config.textureFileName =
            source.texturePrefix + (source.textureName.empty() ? config.textureFileName : source.textureName);
    }
    return config;
}

bool EmitterEffects::SavePexAsJson(const std::string& path, const File& json) const {
    const auto record = pex::load(app_.engine(), path);
    if (!record) return false;
    // Numbers at the top level, with the texture's name beside them under its own key, are the
    // shape that loadJson() reads.
    const std::string text = encode(record->numbers).set(kTextureKey, encode(record->textureFileName)).text();
    return static_cast<bool>(app_.engine().storage().write(json, text));
}

Ref<Emitter> EmitterEffects::showBGEffect(const std::string& name, const Ref<Group>& group, TrackedScene& scene) {
    const auto [y, adjustment] = ambienceOf(name, app_.state());
    // Lives until the method returns, and so covers the making of the emitter in the next line.
    const Engine::IdleMotion idle(app_.engine(), true);
    return addParticle(name, {app_.state().center.x, y}, adjustment, group, scene);
}

Ref<Emitter> EmitterEffects::startParticle(const std::string& name, Vec2 position, const Ref<Group>& group, Millis time,
                                           TrackedScene& scene) {
    const Ref<Emitter> emitter = addParticle(name, position, {}, group, scene);
    if (!emitter) return emitter;
    // This callback reaches into the scene, so it goes through scene.guard; stopping and removing
    // need the emitter alone.
    auto forget = scene.guard([&scene, emitter] { std::erase(scene.emitters, emitter); });
    emitter->after(time, [emitter] { emitter->stop(); });
    // Particles already out get 500 ms to die away: with a time of 1 s, emission stops at 1 s and
    // the emitter goes at 1.5 s.
    emitter->after(time + kBurstAfterlife, [emitter, forget]() mutable {
        forget();
        emitter->remove();
    });
    return emitter;
}

Ref<Emitter> EmitterEffects::newEmitter(const EmitterConfig& config, BaseFolder base,
                                        const EmitterAdjustment& adjustment) {
    Engine& engine = app_.engine();
    // The result is a separate config, so the one kept in Effects serves the next start
    // unadjusted.
    const EmitterConfig adjusted = adjustment.appliedTo(config);
    const TextureRef texture = engine.textures().load(engine.storage().absolutePath({base, adjusted.textureFileName}));
    if (!texture) {
        engine.reportMissing(adjusted.textureFileName);
        return {};
    }
    // The stage is just a first parent; addParticle() moves the emitter to its group.
    return engine.stage()->add<Emitter>(adjusted.params, texture).with({.id = config.name.c_str()});
}

Ref<Emitter> EmitterEffects::addParticle(const EmitterConfig& config, Vec2 position,
                                         const EmitterAdjustment& adjustment, const Ref<Group>& group,
                                         TrackedScene& scene) {
    const Ref<Emitter> emitter = newEmitter(config, BaseFolder::Resources, adjustment).at(position);
    emitter.into(group.get() ? group : scene.view());
    // An emitter whose texture was missing is empty, and is not listed.
    if (emitter) scene.emitters.emplace_back(emitter);
    return emitter;
}

Ref<Emitter> EmitterEffects::addParticle(const std::string& name, Vec2 position, const EmitterAdjustment& adjustment,
                                         const Ref<Group>& group, TrackedScene& scene) {
    const auto found = Effects.find(name);
    return found != Effects.end() ? addParticle(found->second, position, adjustment, group, scene) : nullptr;
}

void EmitterEffects::removeParticle(const Ref<Emitter>& emitter, TrackedScene& scene) {
    std::erase(scene.emitters, emitter);
    emitter->remove();
}

}  // namespace plimble
