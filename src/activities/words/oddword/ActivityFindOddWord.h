#pragma once

#include <array>
#include <vector>

#include "activities/words/lib/WordTile.h"
#include "activities/words/oddword/OddWordRules.h"
#include "engine/text/Text.h"
#include "media/Music.h"
#include "play/mascot/AvatarEffect.h"
#include "play/standalone/ActivityDescriptor.h"
#include "play/standalone/ActivityScene.h"

namespace plimble {

/// Odd one out: four word pictures lie round a place in the middle; three share a sound and one does not, and the
/// child drags that one onto the place. The zone chosen on the word packs' page decides the kind of sound. Questions
/// come in sets of five, each answer giving the mascot a balloon; it goes on until the child leaves, and records
/// nothing.
class ActivityFindOddWord : public ActivityScene {
public:
    using ActivityScene::ActivityScene;

    static constexpr int kSetSize = 5;
    static constexpr double kLargestScale = 1.24;
    static constexpr double kDropWithin = 120;

    // What the child sees, for the tests.
    int zone() const { return zone_; }
    int questionNumber() const { return question_; }
    const std::vector<Ref<WordTile>>& tiles() const { return tiles_; }
    const Ref<Image>& placeholder() const { return placeholder_; }
    const Ref<Image>& questionMark() const { return questionMark_; }
    const OddQuestion& question() const { return current_; }
    bool instructionPlaying() const;

private:
    bool build() override;
    void begin() override;
    void stop() override;
    Ref<> addBackControl() override;

    void showQuestion();
    void popQuestion();
    void frame();
    void rightDrop(const Ref<WordTile>& tile);
    void hint();
    void listenForHint();
    void soundQuestion();
    void stopInstruction();
    void leave();

    Ref<Group> centre_, tilesLayer_, front_;
    Ref<AvatarEffect> avatar_;
    Ref<Image> placeholder_, questionMark_;
    std::vector<Ref<WordTile>> tiles_;
    std::vector<OddItem> items_;
    OddQuestion current_;
    Vec2 middle_;
    int zone_ = 1;
    int question_ = 0;
    PlayedSound instruction_;
    Task hintTimer_;
    Task frames_;
    bool leaving_ = false;
    bool clearing_ = false;
};

ActivityDescriptor findOddWord();

}  // namespace plimble
