#pragma once

#include <optional>
#include <vector>

#include "engine/display/Group.h"
#include "play/mascot/Player.h"

namespace plimble {

/// How the mascot answers a tap while it stands.
Task hopOnTheSpot(Owner& owner, const Ref<>& mascot);

enum class EffectType {
    zuboBalloons = 1,  ///< The mascot gets a balloon for each right answer, and floats off with them.
    zuboEat,           ///< It grows with each right answer, and then runs across the screen eating the fruit.
};

struct AvatarEffectParams {
    EffectType id = EffectType::zuboBalloons;
    std::optional<Vec2> position;  ///< By default at the left edge, below the middle.
    Vec2 runOff;
    std::string sndName = "hehe";
    PlayerSeqName runSeq = PlayerSeqName::jump;
    bool hideBalloons = false;
    /// Every right answer completes a question and brings the next. Otherwise the whole set is one question.
    bool popQuestionOnCompleteStep = false;
    Millis delayDurationOnComplete = 500ms;
    Callback onComplete;  ///< The run-off is over.
    bool removeOnComplete = false;
};

/// What the effect needs of the scene that it plays in.
struct AvatarHost {
    int setSize = 1;
    Callback onAnswerComplete;
    Callback popQuestion;
    Callback onSetComplete;
    Callback onAvatarTapped;
};

/// Shows a child's way through a set of questions, and drives the set: it completes each question, asks for the next
/// and tells when the set is over. Making one takes the gravity out of the physics world and pauses it.
class AvatarEffect : public Group {
public:
    AvatarEffect() = default;
    AvatarEffect(Group& parent, AvatarEffectParams params, AvatarHost host);

    /// The right answers so far in this set.
    int count() const { return count_; }
    /// From the set's last answer until the set is over. Further answers are ignored meanwhile.
    bool finishing() const { return alive() && finishing_; }

    /// One right answer.
    void stepSpecificEffect();
    /// The run-off, and then the end of the set.
    void runEffect();
    /// Back to the start of a set, whatever it was doing.
    void restart();

private:
    void addBalloons();
    Sequence showStep();
    void onSpecificEffectComplete();
    void endSet();
    void hop();
    bool eats() const { return params_.id == EffectType::zuboEat; }

    AvatarEffectParams params_;
    AvatarHost host_;
    Vec2 home_;
    Ref<PlayerInstance> playerInst_;
    std::vector<Ref<>> balloons_;
    Ref<> mover_;  ///< The mascot, with its balloons if it has any.
    Task hop_;
    int count_ = 0;
    bool finishing_ = false;
};

/// The same effect as a celebration that comes once: it is gone after its run-off, and ends the set in its own time.
AvatarEffectParams asCelebration(AvatarEffectParams params);
/// Runs such a celebration at once, with no answer counted: for a scene that has no host.
Ref<AvatarEffect> showCompleteEffect(const Ref<Group>& parent, AvatarEffectParams params, AvatarHost host);

}  // namespace plimble
