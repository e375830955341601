#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "media/sparkmill/Emitter.h"
#include "media/sparkmill/Particle.h"
#include "media/sparkmill/ParticleType.h"

namespace plimble::sparkmill {

/// How an emitter emits one type.
struct Emission {
    double emissionRate = 0;  ///< Particles a second.
    Millis duration{};
    Millis delay{};
};

/// The app's engine for particles that are display objects. It keeps named emitters and types, the links that make an
/// emitter emit a type, and the live particles. Its only time is what `update` is given. `ParticleEffect` owns it.
class Sparkmill {
public:
    /// These two replace what has the same name: its links and particles carry on with the new one.
    std::shared_ptr<Emitter> newEmitter(Emitter params, const std::string& name = {});
    std::shared_ptr<ParticleType> newParticleType(ParticleType params);

    std::vector<std::string> listEmitters() const;
    /// Null for an unknown name.
    std::shared_ptr<Emitter> getEmitter(const std::string& name) const;
    std::optional<double> getEmitterScale(const std::string& name) const;
    /// With its links. Its particles live on.
    void deleteEmitter(const std::string& name);
    bool emitterIsActive(const std::string& name) const;
    /// Throws for an unknown emitter, or a target that is not on the display.
    void setEmitterTarget(const std::string& name, FollowInfo follow);
    // Emitters tell nobody, make no sound and emit from a point, so these three have no effect.
    void setEmitterListener(const std::string& /*name*/, const std::function<void()>& /*listener*/) {}
    void SetEmitterSound(const std::string& /*name*/, const std::string& /*sound*/) {}
    void defineEmissionShape(const std::string& /*name*/, const Bounds& /*shape*/) {}

    /// With `once`, it emits for a single frame, now.
    void startEmitter(const std::string& name, bool once = false);
    /// Its particles live on.
    void stopEmitter(const std::string& name);

    /// Links the two, or changes their link. Throws where either is unknown.
    void attachParticleType(const std::string& emitterName, const std::string& typeName, Emission emission);
    /// Unlinks one type, or all of them where there is no type of that name. Throws for an unknown emitter.
    void detachParticleTypes(const std::string& emitterName, const std::string& typeName = {});

    /// Removes every particle, link, type and emitter, and wakes.
    void cleanUp();
    /// Time stands still for particles and links until `wakeup`.
    void freez() { active_ = false; }
    void wakeup() { active_ = true; }
    bool active() const { return active_; }

    /// One frame: the particles move, then new ones are born.
    void update(Millis deltaT);
    /// An update would change nothing: no particle is left and no emitter emits, or time stands still.
    bool still() const;
    std::size_t particleCount() const { return particles_.size(); }

private:
    struct EmissionLink {
        std::shared_ptr<Emitter> emitter;
        std::shared_ptr<ParticleType> type;
        Emission emission;
        int skipCount = 1;  ///< Frames since it last emitted.
        Millis elapsed{};
        bool running = false;
    };

    void restart(Emitter& emitter);
    void advance(EmissionLink& link);
    void emit(EmissionLink& link);

    std::map<std::string, std::shared_ptr<Emitter>> emitters_;
    std::map<std::string, std::shared_ptr<ParticleType>> types_;
    std::vector<EmissionLink> links_;
    std::vector<Particle> particles_;
    Millis deltaT_ = 33ms;
    bool active_ = true;
};

inline bool Sparkmill::still() const {
    return !active_ || (particles_.empty() && std::ranges::none_of(links_, [](const EmissionLink& link) {
                            return link.running && link.emitter->active;
                        }));
}

}  // namespace plimble::sparkmill
