/*
 * Collects jobs so that each comes after the makers of its inputs, and completes their keys on the
 * way; texts and copies go through the same checks in `add`. Since a maker's key already covers
 * its own inputs, a change at the start of a chain alters every key after it.
 */
#include "content/core/Plan.h"

#include <algorithm>

namespace plimble::content {

namespace {

bool staysInsideOutputFolder(const fs::path& output) {
    // "a/../b" is refused because it normalises to "b"; "../b" is already normal, so the search
    // for ".." catches it.
    return output.is_relative() && output == output.lexically_normal() && std::ranges::count(output, "..") == 0;
}

}  // namespace

void Plan::add(Job job) {
    for (const std::string& input : job.inputs) {
        if (!makes(input)) throw Error(job.source, "needs " + input + ", which nothing makes");
        job.key.add(input).add(jobs_[makerOf(input)].key);
    }
    for (const std::string& output : job.outputs) {
        if (!staysInsideOutputFolder(output)) throw Error(job.source, output + " is not a plain relative path");
        if (makes(output)) throw Error(job.source, output + " is also made by " + jobs_[makerOf(output)].source);
        if (std::ranges::count(job.outputs, output) > 1) throw Error(job.source, output + " is named twice");
        job.key.add(output);
    }
    // Done only after all checks have passed, and before the job is appended, while the size is
    // still the index it will get.
    for (const std::string& output : job.outputs) makers_[output] = jobs_.size();
    jobs_.push_back(std::move(job));
}

void Plan::addText(std::string source, std::string output, std::string text) {
    const Key key = Key().add(text);
    add({.source = std::move(source),
         .key = key,
         .outputs = {std::move(output)},
         .make = [text = std::move(text)](const JobFiles& files) { writeFile(files.outputs[0], text); }});
}

void Plan::addCopy(const fs::path& file, std::string output) {
    addText(nameOf(file), std::move(output), readFile(file));
}

Key Plan::code(const std::string& folder) const {
    Key key;
    for (const fs::path& file : filesUnder(folders_.code / folder)) key.addFile(file);
    return key;
}

std::string Plan::nameOf(const fs::path& file) const {
    return file.lexically_proximate(folders_.sources.parent_path()).string();
}

}  // namespace plimble::content
