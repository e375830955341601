#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activities/words/trace/TraceObject.h"
#include "play/standalone/ActivityScene.h"

namespace plimble {

/// The words of the zone being played, and the one to write, by its place in the zone's list from 1.
struct WriteWordsLevel {
    std::vector<std::string> words;
    int index = 1;

    /// The zone of the current game and the current level, in the pack's "levels": one list of words for each zone.
    /// A word that has a letter which cannot be traced is left out; nothing when no word is left.
    static std::optional<WriteWordsLevel> current(App& app);
};

namespace writeWords {

/// Of the letters of a word with so many of them: the longer the word, the smaller its letters.
double letterScale(std::size_t letters);

}  // namespace writeWords

/// Word writing: on a chalkboard, a word is shown as a row of letters with its picture in the corner, and the child
/// traces the letters in turn with the mascot as the marker. Each letter's name is said as it is done, then the word,
/// and praise; then the next word of the zone follows, round and round, until the child leaves. Each word is marked
/// done as it is written.
class ActivityWriteWords : public LevelActivity<WriteWordsLevel> {
public:
    using LevelActivity::LevelActivity;

    // What the child sees, for the tests.
    const std::string& word() const { return word_; }
    int wordIndex() const { return index_; }
    double scale() const { return scale_; }
    const std::vector<Ref<TraceObject>>& letters() const { return letters_; }
    /// The letter to be traced now, from 1; 0 while none is.
    int activeLetter() const { return active_; }
    const Ref<Image>& picture() const { return picture_; }

private:
    bool build(const WriteWordsLevel& level) override;
    void begin() override;
    void stop() override;
    Ref<> addBackControl() override;
    /// Word writing plays no music of its own: the voice leads.
    void startMusic() override {}

    void setWord(int index);
    void buildWord();
    void addLetter(const std::string& letter, Color ink);
    void layOut();
    void makePicture();
    void hopPicture();
    void activate(int letter);
    void letterDone(const Ref<TraceObject>& trace);
    void wordDone();
    void celebrate();
    void nextWord();
    void say(std::string_view clip, std::string_view folder);

    Ref<Group> background_, lettersGroup_;
    std::vector<std::string> words_;
    int index_ = 1;
    std::string word_;
    double scale_ = 1;
    std::vector<Ref<TraceObject>> letters_;
    int active_ = 0;
    Ref<Image> picture_;
    Vec2 pictureHome_;
    double pictureScale_ = 1;
    Task sway_, hop_;
    bool hopping_ = false;
    bool alive_ = false;  ///< From the making of the scene until the back button or the way out; no step runs outside.
};

ActivityDescriptor wordWriting();

}  // namespace plimble
