/*
 * Makes the jobs of a plan wave by wave. The glob, if there is one, first narrows the plan to the
 * jobs it selects and those they depend on; these are grouped by depth, and the threads of one
 * wave are joined before the next wave starts. A job is made in the cache unless it is held there,
 * then installed in the output folder, where later jobs read it as input. The workers share the
 * set of failed outputs and the result under one mutex. Stale files go last, when no worker is
 * left.
 */
#include "content/core/Build.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "content/core/Cache.h"

namespace plimble::content {

namespace {

/// Marks a folder as the builder's own: only there may it remove files that it does not know.
constexpr const char* kMarker = ".built-content";

using Wave = std::vector<const Job*>;

std::vector<bool> wantedJobs(const Plan& plan, const std::string& only) {
    const auto matches = [&](const std::string& output) { return only.empty() || matchesGlob(output, only); };
    std::vector<bool> wanted(plan.jobs().size());
    // Goes backwards because the maker of an input has a lower index than the job that needs it:
    // when a job is reached, every job that could want it has been looked at.
    for (std::size_t i = wanted.size(); i-- > 0;) {
        const Job& job = plan.jobs()[i];
        if (!wanted[i] && std::ranges::none_of(job.outputs, matches)) continue;
        wanted[i] = true;
        for (const std::string& input : job.inputs) wanted[plan.makerOf(input)] = true;
    }
    return wanted;
}

/// Groups the wanted jobs so that each needs only jobs of earlier waves.
std::vector<Wave> wavesOf(const Plan& plan, const std::string& only) {
    const std::vector<bool> wanted = wantedJobs(plan, only);
    std::vector<std::size_t> depths(wanted.size());
    std::vector<Wave> waves;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (!wanted[i]) continue;
        const Job& job = plan.jobs()[i];
        // A job without inputs has depth 0; one that reads outputs from depths 0 and 2 gets depth
        // 3. Makers come earlier in the plan, so their depths are final here.
        for (const std::string& input : job.inputs) depths[i] = std::max(depths[i], depths[plan.makerOf(input)] + 1);
        waves.resize(std::max(waves.size(), depths[i] + 1));
        waves[depths[i]].push_back(&job);
    }
    return waves;
}

class Builder {
public:
    Builder(const Plan& plan, const Progress& progress)
        : plan_(plan), output_(plan.folders().output), cache_(plan.folders().cache), progress_(progress) {}

    BuildResult run(const BuildOptions& options) {
        // A folder that already holds something but no marker does not get one, and so is not
        // swept at the end.
        if (!fs::exists(output_) || fs::is_empty(output_)) writeFile(output_ / kMarker, "");

        const std::vector<Wave> waves = wavesOf(plan_, options.only);
        if (waves.empty() && !options.only.empty()) throw Error(options.only, "matches no output");
        // The total is fixed before any job runs, so it also counts jobs that a failed input later
        // holds back.
        for (const Wave& wave : waves) {
            for (const Job* job : wave) toMake_ += cache_.holds(*job) ? 0 : 1;
        }
        for (const Wave& wave : waves) runWave(wave, options.threads);

        if (options.only.empty() && fs::exists(output_ / kMarker)) removeStaleFiles();
        // Threads add errors in the order they happen to fail; sorting makes the report
        // repeatable.
        std::ranges::sort(result_.errors);
        return result_;
    }

private:
    void runWave(const Wave& wave, int threads) {
        std::atomic<std::size_t> next = 0;
        // Declared after `next`, so that the threads are joined before the counter they refer to
        // goes away. That join is also what makes the next wave wait.
        std::vector<std::jthread> workers;
        for (int i = 0; i < std::max(threads, 1); ++i) {
            workers.emplace_back([&] {
                for (std::size_t job = next++; job < wave.size(); job = next++) runJob(*wave[job]);
            });
        }
    }

    void runJob(const Job& job) {
        try {
            // A job held back this way adds no error of its own, but its outputs count as failed
            // too, so the hold passes on down the chain.
            if (needsFailedJob(job)) return discard(job);
            const bool reused = cache_.holds(job);
            if (!reused) cache_.make(job, output_);
            cache_.install(job, output_);
            count(job, reused);
        } catch (const std::exception& error) {
            // Must come before the lock below: discard takes the same mutex, which is not
            // recursive.
            discard(job);
            const std::scoped_lock lock(mutex_);
            result_.errors.push_back(job.source + ": " + error.what());
        }
    }

    bool needsFailedJob(const Job& job) {
        const std::scoped_lock lock(mutex_);
        return std::ranges::any_of(job.inputs, [this](const std::string& input) { return failed_.contains(input); });
    }

    void discard(const Job& job) {
        const std::scoped_lock lock(mutex_);
        for (const std::string& output : job.outputs) {
            // When runJob's catch block calls this, an exception would leave the thread and end
            // the program, so a failed removal is dropped.
            std::error_code ignored;
            fs::remove(output_ / output, ignored);
            failed_.insert(output);
        }
    }

    void count(const Job& job, bool reused) {
        const std::scoped_lock lock(mutex_);
        ++(reused ? result_.reused : result_.made);
        if (!reused && progress_) progress_(job, result_.made, toMake_);
    }

    void removeStaleFiles() {
        // The list is complete before the first removal, so the walk never meets a folder that
        // vanishes under it.
        for (const fs::path& file : filesUnder(output_)) {
            const std::string name = file.lexically_relative(output_);
            if (name == kMarker || plan_.makes(name)) continue;
            fs::remove(file);
            ++result_.removed;
            // The marker keeps the output folder itself from ever being empty.
            for (fs::path folder = file.parent_path(); fs::is_empty(folder); folder = folder.parent_path()) {
                fs::remove(folder);
            }
        }
    }

    const Plan& plan_;
    const fs::path& output_;
    const Cache cache_;
    const Progress& progress_;
    int toMake_ = 0;

    std::mutex mutex_;
    std::set<std::string> failed_;
    BuildResult result_;
};

}  // namespace

BuildResult build(const Plan& plan, const BuildOptions& options, const Progress& progress) {
    return Builder(plan, progress).run(options);
}

}  // namespace plimble::content
