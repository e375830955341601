#include "content/sound/Speech.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <glib.h>

#include "content/core/ScratchFolder.h"
#include "content/sound/BandPass.h"
#include "content/sound/Mp3.h"

namespace plimble::content {
namespace {

constexpr double kNameRate = 0.88;
constexpr Decibels kVoiceLoudness = -17;
constexpr double kPresence = 1.2;
constexpr double kPresencePitch = 3000;
/// How far the sound of a word runs into a pause.
constexpr Seconds kSpill = 0.04;
constexpr Seconds kFadeIn = 0.004;
constexpr Seconds kFadeOut = 0.018;

/// `say` writes the sound, and beside it the start and end of each phoneme with the number of its word (0 in a pause).
constexpr std::string_view kPreamble = R"scheme(
(voice_cmu_us_slt_arctic_hts)
; The post-filter sharpens the vowels, which are otherwise muffled.
(set! voice_params (cons '("-b" 0.3) hts_engine_params))
(define (say name rate text)
  (set! hts_engine_params (cons (list "-r" rate) voice_params))
  (let ((utterance (utt.synth (eval (list 'Utterance 'Text text))))
        (times (fopen (string-append name ".times") "w"))
        (number 0))
    (utt.save.wave utterance (string-append name ".wav") 'riff)
    (mapcar (lambda (token) (or (item.parent token) (item.set_feat token "number" (set! number (+ number 1)))))
            (utt.relation.items utterance 'Token))
    (mapcar (lambda (phoneme)
              (format times "%d %f %f\n"
                      (item.feat phoneme "R:SylStructure.parent.parent.R:Token.parent.number")
                      (item.feat phoneme "segment_start")
                      (item.feat phoneme "segment_end")))
            (utt.relation.items utterance 'Segment))
    (fclose times)))
)scheme";

std::string lexiconEntry(const Pronunciation& pronunciation) {
    std::string syllables;
    for (const auto& syllable : pronunciation.syllables) {
        syllables += fmt::format("(({}) {:d})", fmt::join(syllable.phonemes, " "), syllable.stressed);
    }
    return fmt::format("(lex.add.entry '(\"{}\" nil ({})))\n", pronunciation.word, syllables);
}

std::string program(const std::vector<Phrase>& phrases) {
    std::string scheme(kPreamble);
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        for (const Pronunciation& pronunciation : phrases[i].pronunciations) scheme += lexiconEntry(pronunciation);
        scheme += fmt::format("(say \"{}\" {} \"{}\")\n", i, phrases[i].rate, phrases[i].text);
    }
    return scheme;
}

/// Cuts off the words around the kept ones. Of a pause beside them, whose rest can hold stray breaths, a little stays.
Sound keptWords(const Sound& sentence, const std::string& times, const Phrase& phrase) {
    Seconds lastBefore = 0;
    Seconds firstKept = sentence.duration();
    Seconds lastKept = 0;
    Seconds firstAfter = sentence.duration();
    std::istringstream phonemes(times);
    int word = 0;
    for (Seconds start = 0, end = 0; phonemes >> word >> start >> end;) {
        if (word > phrase.lastWord) {
            firstAfter = std::min(firstAfter, start);
        } else if (word >= phrase.firstWord) {
            firstKept = std::min(firstKept, start);
            lastKept = end;
        } else if (word > 0) {
            lastBefore = end;
        }
    }
    return slice(sentence, std::max(lastBefore, firstKept - kSpill), std::min(firstAfter, lastKept + kSpill));
}

/// Runs a Scheme program, which leaves its results in the folder.
void runFestival(const std::string& scheme, const fs::path& folder) {
    writeFile(folder / "speak.scm", scheme);
    // Only the system's settings count, not those in the user's home folder.
    std::array<const char*, 4> arguments = {"/bin/sh", "-c", "HOME=. festival --batch speak.scm >log 2>&1", nullptr};
    int status = -1;
    g_spawn_sync(folder.c_str(), const_cast<char**>(arguments.data()), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr,
                 nullptr, nullptr, &status, nullptr);
    if (status != 0) {
        throw std::runtime_error("festival failed (scripts/setup installs it and its voice): " +
                                 readFile(folder / "log"));
    }
}

/// Lifts the range from 1.5 to 5 kHz, which tells consonants apart and is what a small speaker plays best.
void addPresence(Sound& voice) {
    BandPass filter;
    for (float& sample : voice.samples)
        sample += static_cast<float>(kPresence * filter.next(sample, kPresencePitch, 1));
}

}  // namespace

std::vector<Sound> speak(const std::vector<Phrase>& phrases) {
    if (phrases.empty()) return {};
    const ScratchFolder scratch;
    runFestival(program(phrases), scratch.path());

    std::vector<Sound> sounds;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        const auto result = [&](const char* kind) { return readFile(scratch.path() / fmt::format("{}.{}", i, kind)); };
        Sound sound = trimmed(keptWords(decodeSound(result("wav")), result("times"), phrases[i]));
        addPresence(sound);
        fade(sound, kFadeIn, kFadeOut);
        level(sound, kVoiceLoudness);
        sounds.push_back(std::move(sound));
    }
    return sounds;
}

std::vector<std::string> speakToMp3(const std::vector<std::string>& texts) {
    std::vector<Phrase> phrases;
    for (const std::string& text : texts) phrases.push_back(parsePhrase(text, kNameRate));
    std::vector<std::string> files;
    for (const Sound& sound : speak(phrases)) files.push_back(encodeMp3(sound));
    return files;
}

}  // namespace plimble::content
