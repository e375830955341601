// Tells what a speech recogniser hears in the voice clips: a word out of a list of candidates, or the phonemes.
// It is a check for whoever makes the voice: a misheard clip is mended in its script and made again.

#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "content/core/Files.h"
#include "content/listen/Listen.h"
#include "content/sound/Mp3.h"

using namespace plimble::content;

namespace {

struct Options {
    std::vector<std::string> candidates;
    bool phonemes = false;
    bool measure = false;
    std::vector<std::string> files;
};

int run(const Options& options) {
    int failed = 0;
    for (const std::string& file : options.files) {
        std::string line = file;
        try {
            const Sound clip = decodeSound(readFile(file));
            if (options.measure) line += "\t" + measured(clip);
            if (!options.candidates.empty()) line += "\theard: " + heardWords(clip, options.candidates);
            if (options.phonemes) line += "\tphonemes: " + heardPhonemes(clip);
        } catch (const std::exception& error) {
            line += fmt::format("\terror: {}", error.what());
            ++failed;
        }
        fmt::print("{}\n", line);
    }
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Tells what a speech recogniser hears in each clip: one of the candidate words, or the phonemes.");
    std::string candidates;
    command.add_option("--words", candidates, "The words or phrases it may hear, between commas");
    command.add_flag("--phonemes", options.phonemes, "Also give the phonemes it hears, in the dictionary's spelling");
    command.add_flag("--measure", options.measure, "Also give each clip's length, peak and loudness");
    command.add_option("files", options.files, "MP3 or WAV clips as the content builder writes them")->required();
    CLI11_PARSE(command, argc, argv);
    std::istringstream list(candidates);
    for (std::string candidate; std::getline(list, candidate, ',');) {
        if (!candidate.empty()) options.candidates.push_back(candidate);
    }
    if (options.candidates.empty() && !options.phonemes && !options.measure) options.phonemes = true;
    return run(options);
}
