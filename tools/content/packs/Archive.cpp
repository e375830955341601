/*
 * Plans jobs that pack built files into zip archives, and writes those archives so that equal
 * inputs give equal entries. Planning picks the outputs of jobs already in the plan, splits them
 * into parts and adds one job for each part. When such a job runs, it stores its inputs under
 * their planned names, with a fixed date and fixed permissions.
 */
#include "content/packs/Archive.h"

#include <algorithm>
#include <ctime>
#include <memory>

#include <zip.h>

namespace plimble::content {

namespace {

// The upper 16 bits of the attributes hold the Unix mode, here a regular file with permissions
// 644.
constexpr zip_uint32_t kPlainFile = 0100644U << 16;

/// An archive holds local times, so the same date must be given as local time to come out the same everywhere.
std::time_t fixedDate() {
    // Years count from 1900 and the month is left at 0, so this is noon on 1 January 2000; -1 lets
    // mktime work out daylight saving.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

void addEntry(zip_t* archive, const std::string& name, const fs::path& file) {
    zip_source_t* bytes = zip_source_file(archive, file.c_str(), 0, 0);
    const zip_int64_t index = bytes ? zip_file_add(archive, name.c_str(), bytes, 0) : -1;
    // The archive owns the source only once the entry is added, so until then it must be freed
    // here; freeing a null source does nothing.
    if (index < 0) {
        zip_source_free(bytes);
        throw std::runtime_error(name + ": " + zip_strerror(archive));
    }
    // Pictures and sounds are compressed already.
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive, index, fixedDate(), 0);
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, kPlainFile);
}

void writeArchive(const std::vector<std::string>& names, const JobFiles& files) {
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(files.outputs[0].c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive) throw std::runtime_error("cannot make " + files.outputs[0].string());
    for (std::size_t i = 0; i < names.size(); ++i) addEntry(archive.get(), names[i], files.inputs[i]);

    // A successful zip_close frees the archive, so the pointer must give it up first. After a
    // failure the archive still exists and goes back to the pointer, which discards it once the
    // message has been read.
    zip_t* const written = archive.release();
    if (zip_close(written) == 0) return;
    archive.reset(written);
    throw std::runtime_error(zip_strerror(written));
}

/// Plans the files as `parts` archives named `archive`, `archive` + "2" and so on, then `suffix`.
void planParts(Plan& plan, const std::string& source, const std::vector<std::string>& files, const std::string& archive,
               const std::string& suffix, int parts) {
    // Each part begins where the last one ended, so no file is lost or doubled: 10 files in 3
    // parts split at 3 and 6, giving 3, 3 and 4.
    for (int part = 0; part < parts; ++part) {
        const auto first = files.begin() + static_cast<std::ptrdiff_t>(files.size() * part / parts);
        const auto last = files.begin() + static_cast<std::ptrdiff_t>(files.size() * (part + 1) / parts);
        const std::string name = archive + (part == 0 ? "" : std::to_string(part + 1)) + suffix;
        plan.add(archiveJob(plan, source, {first, last}, name));
    }
}

}  // namespace

// The names serve both as the job's inputs and as the entry names, and writeArchive pairs the two
// by position.
Job archiveJob(const Plan& plan, const std::string& source, std::vector<std::string> files, std::string archive) {
    return {.source = source,
            .key = plan.code("packs"),
            .outputs = {std::move(archive)},
            .inputs = files,
            .make = [names = files](const JobFiles& job) { writeArchive(names, job); }};
}

// Sees only jobs planned before this call, and takes `folder` as a plain prefix of the output's
// name.
void planPackArchives(Plan& plan, const std::string& source, const std::string& folder, const std::string& archive,
                      bool hasTwins, int parts) {
    std::vector<std::string> files;
    for (const Job& job : plan.jobs()) {
        std::ranges::copy_if(job.outputs, std::back_inserter(files),
                             [&folder](const std::string& file) { return file.starts_with(folder); });
    }
    if (hasTwins) planParts(plan, source, files, archive, "@2x.zip", parts);
    std::erase_if(files, [](const std::string& file) { return fs::path(file).stem().string().ends_with("@2x"); });
    planParts(plan, source, files, archive, ".zip", parts);
}

}  // namespace plimble::content
