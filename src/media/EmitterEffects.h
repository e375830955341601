#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/display/Emitter.h"
#include "engine/storage/File.h"
#include "media/emitters/EmitterConfig.h"

namespace plimble {

class App;
class TrackedScene;

/// Names the file of an emitter configuration.
struct EmitterFile {
    enum class Kind { Json, Pex };

    std::string file;
    Kind kind = Kind::Json;
    std::string folder;
    BaseFolder base = BaseFolder::Resources;  ///< A ".pex" file is always among the resources.
    std::string texturePrefix;                ///< Goes before the name of the texture.
    std::string textureName;                  ///< With a prefix, in place of the configuration's own.
};

/// The effects that are described by files and played by the engine's emitter. The app owns it.
class EmitterEffects {
public:
    explicit EmitterEffects(App& app) : app_(app) {}

    /// By name. Others may add their own.
    std::map<std::string, EmitterConfig> Effects;

    /// Empties `Effects` and loads the seven that the app starts with. One whose file cannot be read is left out.
    void Init();
    /// Nothing for a file that cannot be read, which is reported as missing.
    std::optional<EmitterConfig> loadParams(const EmitterFile& source) const;
    /// Writes the numbers and the texture of a ".pex" file of the resources as JSON. False where that fails.
    bool SavePexAsJson(const std::string& path, const File& json) const;

    /// The scene's ambient effect, placed to suit it. A name that `Effects` lacks shows nothing.
    Ref<Emitter> showBGEffect(const std::string& name, const Ref<Group>& group, TrackedScene& scene);
    /// A burst that emits for `time` and is removed half a second later. A name that `Effects` lacks makes nothing.
    Ref<Emitter> startParticle(const std::string& name, Vec2 position, const Ref<Group>& group, Millis time,
                               TrackedScene& scene);

    /// On the stage. `base` is where its texture lies.
    Ref<Emitter> newEmitter(const EmitterConfig& config, BaseFolder base = BaseFolder::Resources,
                            const EmitterAdjustment& adjustment = {});
    /// In the group, or else in the scene's view. It is paused, resumed and removed with the scene's other emitters.
    Ref<Emitter> addParticle(const EmitterConfig& config, Vec2 position, const EmitterAdjustment& adjustment,
                             const Ref<Group>& group, TrackedScene& scene);
    /// The same by name. One that `Effects` lacks makes nothing.
    Ref<Emitter> addParticle(const std::string& name, Vec2 position, const EmitterAdjustment& adjustment,
                             const Ref<Group>& group, TrackedScene& scene);
    void removeParticle(const Ref<Emitter>& emitter, TrackedScene& scene);

private:
    App& app_;
};

}  // namespace plimble
