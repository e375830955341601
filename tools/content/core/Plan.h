#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/core/Error.h"
#include "content/core/Files.h"
#include "content/core/Key.h"

namespace plimble::content {

struct Folders {
    fs::path sources;  ///< content/
    fs::path code;     ///< tools/content/
    fs::path output;   ///< build/content/
    fs::path cache;    ///< shared by every checkout on the machine
};

/// The files of a running job, in the order of its `inputs` and `outputs`. The outputs' folders exist.
struct JobFiles {
    std::vector<fs::path> inputs;
    std::vector<fs::path> outputs;
};

/// One piece of work. It runs on any thread, and only if the cache has nothing under its key.
struct Job {
    std::string source;                         ///< what an error names: "content/art/ui.xml:12"
    Key key;                                    ///< the plan adds the names of the outputs and the keys of the inputs
    std::vector<std::string> outputs;           ///< relative to the output folder: "res/controls/popup.png"
    std::vector<std::string> inputs;            ///< outputs of jobs planned earlier, which this one waits for and reads
    std::function<void(const JobFiles&)> make;  ///< writes every output, or throws
};

/// Everything to be built. A stage is a function that reads its sources and adds jobs to the plan.
class Plan {
public:
    explicit Plan(Folders folders) : folders_(std::move(folders)) {}

    /// Throws an Error if another job makes one of the outputs, or none makes one of the inputs.
    void add(Job job);

    /// Plans a file whose bytes are known already.
    void addText(std::string source, std::string output, std::string text);

    /// Plans a copy of a source file.
    void addCopy(const fs::path& file, std::string output);

    /// A key of the builder's own code in one of its folders ("sound"), so that changing it remakes what it made.
    Key code(const std::string& folder) const;

    /// A source file as errors name it: "content/art/ui.xml".
    std::string nameOf(const fs::path& file) const;

    const Folders& folders() const { return folders_; }
    const std::vector<Job>& jobs() const { return jobs_; }

    bool makes(const std::string& output) const { return makers_.contains(output); }

    /// The position in jobs() of the job that makes an output.
    std::size_t makerOf(const std::string& output) const { return makers_.at(output); }

private:
    Folders folders_;
    std::vector<Job> jobs_;
    std::map<std::string, std::size_t> makers_;
};

}  // namespace plimble::content
