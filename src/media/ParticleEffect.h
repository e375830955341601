#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "media/sparkmill/Sparkmill.h"

namespace plimble {

class App;

/// Where a burst is made: a display object, whose particles lie above it in its parent, or `{group, {x, y}}`.
struct EffectSource {
    EffectSource(Ref<Group> group, Vec2 point) : parent(std::move(group)), position(point) {}
    template <class Kind>
    EffectSource(const Ref<Kind>& node) : parent(node ? node->parent() : nullptr), object(node) {
        if (node) position = node->position();
    }

    Ref<Group> parent;
    Vec2 position;
    Ref<> object;
};

/// A burst of small pictures. What is absent has a default that depends on the kind of burst.
struct ImageBurst {
    std::string sheet;  ///< An asset id.
    int firstFrame = 1;
    int frames = 4;
    std::optional<Millis> life;
    std::optional<Millis> fadeDelay;
    std::optional<double> rate;  ///< Particles a second.
    std::optional<Millis> emissionTime;
    double size = 8;
    bool tinted = false;
    std::optional<int> colorIndex;  ///< In the palette, from 1; at random when absent.
    bool follow = false;            ///< Particles are born wherever the source object is.
};

/// A burst of animated sprites, which live for one pass through their frames.
struct SpriteBurst {
    sparkmill::SpriteSource sprite;
    double amount = 0;  ///< Particles a second.
    Millis burst{};     ///< For so long.
    bool follow = false;
    bool isPhysical = false;
};

/// The app's particle bursts, by name. A scene that shows any calls `Begin` when it is entered and `End` when it is
/// left. The app owns it.
class ParticleEffect {
public:
    explicit ParticleEffect(App& app);

    /// Starts the particles' clock, and moves on to the next style of stars.
    void Begin();
    /// Stops the clock and removes every particle, also those of bursts that are still to come.
    void End();
    void RemoveExistingEffects();
    void OnPause();
    void OnResume();

    void addFireworks(const EffectSource& source);
    void addGlobalBoostFireworks(const EffectSource& source);
    void addPuzzleCompleteFireworks(const EffectSource& source);
    void addBalloonPopEffect(const EffectSource& source);
    void addPartPlacementEffect(const EffectSource& source);
    void addPopBubbleEffect(const EffectSource& source);
    void addPopColoredBubbleEffect(const EffectSource& source, std::optional<int> colorIndex = {});
    void addColoredStarsEffect(const EffectSource& source);
    /// `colorId` counts the colours of the sheet "bubblesColor" from 1.
    void addBubbleExplodeEffect(const EffectSource& source, int colorId);
    void addHeartPopEffect(const EffectSource& source);
    void addSunSpeckEffect(const EffectSource& source);
    void addDirtFlowerEffect(const EffectSource& source);

    /// In all directions.
    void AddExpandingParticle(const EffectSource& source, const ImageBurst& burst);
    /// In a fan from 45 degrees before `rotation` to 105 after it, anticlockwise from the right.
    void AddDirectionalParticle(const EffectSource& source, double rotation, const ImageBurst& burst);
    std::shared_ptr<sparkmill::Emitter> AddSpriteParticle(const SpriteBurst& burst, Ref<Group> group,
                                                          const Ref<>& source);
    std::shared_ptr<sparkmill::Emitter> AddDirectionalSpriteParticle(const SpriteBurst& burst, Ref<Group> group,
                                                                     const Ref<>& source, double rotation);

    std::size_t particleCount() const { return engine_.particleCount(); }

private:
    /// What tells one kind of image burst from the other.
    struct Launch;

    void launch(const EffectSource& source, const ImageBurst& burst, const Launch& kind, double rotation);
    std::shared_ptr<sparkmill::Emitter> launch(const SpriteBurst& burst, sparkmill::Emitter emitter,
                                               const Ref<>& source, double spread, Vec2 followOffset);
    std::shared_ptr<sparkmill::Emitter> start(sparkmill::Emitter emitter, sparkmill::ParticleProps prop,
                                              sparkmill::Emission emission);
    void later(Millis delay, const EffectSource& source, std::function<void(const EffectSource&)> effect);

    App& app_;
    sparkmill::Sparkmill engine_;
    Task ticker_;
    Owner delayedBursts_;
    int sceneCount_ = 0;
    int burstCount_ = 0;
};

}  // namespace plimble
