#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace plimble {

/// Polls in real time; false if the condition has not come true within the limit.
bool eventually(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds{120});

/// The path of another program that was built beside this one.
std::string siblingProgram(const std::string& name);

/// A child process, which is killed with the object.
class Process {
public:
    /// `environment` holds "NAME=value" to set, or "NAME" to remove.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void write(const std::string& input) const;
    void signal(int number) const;
    /// Closes its input and waits for it, but not for ever: its exit status, or 128 and the signal that ended it.
    int finish();
    /// All that it has printed so far, on both streams.
    std::string output() const;

    std::chrono::duration<double> cpuTime() const;
    double peakMebibytes() const;

private:
    int id_ = -1;
    int input_ = -1;
    int output_ = -1;
};

}  // namespace plimble
