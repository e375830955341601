#include "content/sound/Speech.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <glib.h>

#include "content/core/ScratchFolder.h"
#include "content/sound/Mp3.h"

namespace plimble::content {
namespace {

constexpr double kNameRate = 0.88;
constexpr Decibels kVoiceLoudness = -17;
constexpr Seconds kFadeIn = 0.004;
constexpr Seconds kFadeOut = 0.012;

/// `say` writes the sound, and beside it the start and end of each phoneme with the number of its word (0 in a pause).
constexpr std::string_view kPreamble = R"scheme(
(voice_cmu_us_slt_arctic_hts)
(set! voice_params hts_engine_params)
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

/// Cuts off the words around the kept ones. A pause beside them stays, as a word's last breath may run into it.
Sound keptWords(const Sound& sentence, const std::string& times, const Phrase& phrase) {
    Seconds from = 0;
    Seconds to = sentence.duration();
    std::istringstream phonemes(times);
    int word = 0;
    for (Seconds start = 0, end = 0; phonemes >> word >> start >> end;) {
        if (word > 0 && word < phrase.firstWord) from = end;
        if (word > phrase.lastWord) to = std::min(to, start);
    }
    return slice(sentence, from, to);
}

/// Runs a Scheme program, which leaves its results in the folder.
void runFestival(const std::string& scheme, const fs::path& folder) {
    writeFile(folder / "speak.scm", scheme);
    // Only the system's settings count, not those in the user's home folder.
    const std::string command = "exec env HOME=. festival --batch speak.scm >log 2>&1";
    std::array<const char*, 4> arguments = {"/bin/sh", "-c", command.c_str(), nullptr};
    int status = -1;
    g_spawn_sync(folder.c_str(), const_cast<char**>(arguments.data()), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr,
                 nullptr, nullptr, &status, nullptr);
    if (status != 0) {
        throw std::runtime_error("festival failed (scripts/setup installs it and its voice): " +
                                 readFile(folder / "log"));
    }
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
