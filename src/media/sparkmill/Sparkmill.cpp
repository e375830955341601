/*
 * Runs a particle engine in which emitters and types are kept by name and joined by links. Each
 * `update` moves the particles, drops the dead ones and then lets the running links of active
 * emitters add up their own time and give birth. The step of the latest frame is kept in
 * `deltaT_`, which the links' clocks and the birth count both read. An emitter knows from
 * `runningLinks` when its last link has ended, and then stops or, if it loops, starts them all
 * again.
 */
#include "media/sparkmill/Sparkmill.h"

#include <algorithm>
#include <stdexcept>

#include "engine/motion/Scheduler.h"

namespace plimble::sparkmill {
namespace {

/// Keeps 300 a second at exactly 5 a frame, whichever way a sixtieth is rounded.
constexpr double kCountTolerance = 1e-9;

/// Overwrites in place, so that whatever holds the old one has the new one.
template <class Item>
std::shared_ptr<Item> put(std::map<std::string, std::shared_ptr<Item>>& pool, Item item) {
    // A new name gets an empty slot here. A known one keeps its object, so the links and particles
    // that share it need no update.
    std::shared_ptr<Item>& slot = pool[item.name];
    if (!slot) slot = std::make_shared<Item>();
    *slot = std::move(item);
    return slot;
}

}  // namespace

std::shared_ptr<Emitter> Sparkmill::newEmitter(Emitter params, const std::string& name) {
    // Without a separate name, the one already in `params` is the key.
    if (!name.empty()) params.name = name;
    return put(emitters_, std::move(params));
}

std::shared_ptr<ParticleType> Sparkmill::newParticleType(ParticleType params) { return put(types_, std::move(params)); }

std::vector<std::string> Sparkmill::listEmitters() const {
    std::vector<std::string> names;
    for (const auto& [name, emitter] : emitters_) names.push_back(name);
    return names;
}

std::shared_ptr<Emitter> Sparkmill::getEmitter(const std::string& name) const {
    const auto found = emitters_.find(name);
    return found != emitters_.end() ? found->second : nullptr;
}

std::optional<double> Sparkmill::getEmitterScale(const std::string& name) const {
    const auto emitter = getEmitter(name);
    return emitter ? std::optional{emitter->emitterScale} : std::nullopt;
}

void Sparkmill::deleteEmitter(const std::string& name) {
    // The links share ownership of the emitter and `update` walks the links, so erasing the map
    // entry alone would leave it emitting.
    std::erase_if(links_, [&](const EmissionLink& link) { return link.emitter->name == name; });
    emitters_.erase(name);
}

bool Sparkmill::emitterIsActive(const std::string& name) const {
    const auto emitter = getEmitter(name);
    return emitter && emitter->active;
}

void Sparkmill::setEmitterTarget(const std::string& name, FollowInfo follow) {
    const auto emitter = getEmitter(name);
    if (!emitter) throw std::invalid_argument("emiiter not exist");
    if (!follow.target) throw std::invalid_argument("the target must be a display object");
    emitter->followObjInfo = std::move(follow);
}

// An unknown name is ignored here, where `setEmitterTarget` and the attaching methods throw. With
// `once`, the links advance by the step of the latest `update`, or by 33 ms before the first one,
// so a link with a longer delay than that emits nothing.
void Sparkmill::startEmitter(const std::string& name, bool once) {
    const auto emitter = getEmitter(name);
    if (!emitter) return;
    restart(*emitter);
    if (!once) return;
    for (EmissionLink& link : links_) {
        if (link.emitter == emitter) advance(link);
    }
    // Links may still be marked as running, but `update` passes over them while their emitter is
    // inactive.
    emitter->active = false;
    emitter->runningLinks = 0;
}

// Sets every link of the emitter back to time zero and counts them afresh. `advance` counts down
// from this number, so it has to match the links that are marked as running.
void Sparkmill::restart(Emitter& emitter) {
    emitter.active = true;
    emitter.runningLinks = 0;
    for (EmissionLink& link : links_) {
        if (link.emitter.get() != &emitter) continue;
        link.elapsed = {};
        link.running = true;
        ++emitter.runningLinks;
    }
}

// The links' clocks halt with it, since `update` no longer advances them. `startEmitter` begins
// again from zero and does not resume.
void Sparkmill::stopEmitter(const std::string& name) {
    if (const auto emitter = getEmitter(name)) emitter->active = false;
}

void Sparkmill::attachParticleType(const std::string& emitterName, const std::string& typeName, Emission emission) {
    const auto emitter = getEmitter(emitterName);
    if (!emitter || !types_.contains(typeName)) throw std::invalid_argument("emiiter or particle type not exist");
    const auto type = types_.at(typeName);
    const auto linked = [&](const EmissionLink& link) { return link.emitter == emitter && link.type == type; };
    const auto found = std::ranges::find_if(links_, linked);
    // A new link is not running until the emitter is next started. A known one keeps its elapsed
    // time and goes on under the new emission.
    EmissionLink& link = found != links_.end() ? *found : links_.emplace_back(emitter, type);
    link.emission = emission;
    // Frames that were skipped at the old rate must not count towards the new one.
    link.skipCount = 1;
}

void Sparkmill::detachParticleTypes(const std::string& emitterName, const std::string& typeName) {
    const auto emitter = getEmitter(emitterName);
    if (!emitter) throw std::invalid_argument("emiiter not exist");
    std::erase_if(links_, [&](const EmissionLink& link) {
        const bool detached = link.emitter == emitter && (link.type->name == typeName || !types_.contains(typeName));
        // Otherwise the count would not come to zero when the remaining links end, and the emitter
        // would neither stop nor loop.
        if (detached && link.running) --emitter->runningLinks;
        return detached;
    });
}

void Sparkmill::cleanUp() {
    // The newest first, as a group finds those soonest.
    for (; !particles_.empty(); particles_.pop_back()) particles_.back().remove();
    links_.clear();
    types_.clear();
    emitters_.clear();
    wakeup();
}

void Sparkmill::update(Millis deltaT) {
    if (!active_) return;
    deltaT_ = deltaT;
    for (Particle& particle : particles_) particle.advance(deltaT);
    // Before the births, so a new particle is first moved in the next frame.
    std::erase_if(particles_, [](const Particle& particle) { return !particle.alive(); });

    // Chosen first, so that a link that another's end restarts waits for the next frame.
    std::vector<EmissionLink*> due;
    for (EmissionLink& link : links_) {
        if (link.running && link.emitter->active) due.push_back(&link);
    }
    // The pointers hold because `advance` changes links in place and neither adds nor erases any.
    for (EmissionLink* link : due) advance(*link);
}

// Takes a link through its delay, its emission and its end. With a delay of 1 s and a duration of
// 2 s, it waits for the first second, emits until 3 s have elapsed and then ends.
void Sparkmill::advance(EmissionLink& link) {
    link.elapsed += deltaT_;
    const bool waiting = hasReached(link.emission.delay, link.elapsed);
    if (waiting) return;
    if (!hasReached(link.elapsed, link.emission.delay + link.emission.duration)) return emit(link);

    link.running = false;
    Emitter& emitter = *link.emitter;
    // Links of different lengths end at different times, and only the last one ends the emitter.
    if (--emitter.runningLinks > 0) return;
    emitter.active = false;
    if (emitter.loop) restart(emitter);
}

void Sparkmill::emit(EmissionLink& link) {
    // A slow rate gathers skipped frames until they are worth a whole particle. At 10 a second and
    // 60 frames a second, a frame is worth 1/6: five frames give 0, the sixth gives 6/6 = 1, and
    // `skipCount` goes back to 1.
    const int count = static_cast<int>(link.emission.emissionRate * (deltaT_ / 1s) * link.skipCount + kCountTolerance);
    link.skipCount = count == 0 ? link.skipCount + 1 : 1;
    for (int born = 0; born < count; ++born) {
        // A particle can be dead as soon as it is made, and is then not kept.
        if (Particle particle{link.emitter, link.type, deltaT_}; particle.alive())
            particles_.push_back(std::move(particle));
    }
}

}  // namespace plimble::sparkmill
