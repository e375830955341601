/*
 * Runs a program as a child process, with a pipe for its input and a file in memory for its
 * output. The constructor forks; the child connects its streams and becomes the command, while the
 * parent keeps the pipe's writing end. The output stays readable after finish(), until the
 * destructor closes it. finish() collects the exit status and sets id_ to -1, after which signal()
 * does nothing and another finish() returns -1.
 */
#include "desktop/Process.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plimble {
namespace {

[[noreturn]] void become(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    // The kernel kills the child when the thread that started it ends, so a crashed parent leaves
    // no process behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);  // so that a read-only folder is one to root too
    for (const std::string& entry : environment) {
        const std::size_t equals = entry.find('=');
        const std::string name = entry.substr(0, equals);
        // "NAME=value" sets a variable, "NAME=" makes it empty and "NAME" alone removes it.
        equals == std::string::npos ? unsetenv(name.c_str()) : setenv(name.c_str(), entry.c_str() + equals + 1, 1);
    }
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    // Reached only if execvp failed; 127 is what shells return for an unknown command. _exit skips
    // the exit handlers and buffers copied from the parent.
    _exit(127);
}

}  // namespace

bool eventually(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{4});
    }
    return true;
}

std::string siblingProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment)
    : output_(memfd_create("output", MFD_CLOEXEC)) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start " + command.front());
    if (id_ == 0) {
        // The copies lose the close-on-exec flag and survive into the program, while the originals
        // close. Otherwise the child would hold its own input open and never see it end.
        dup2(ends[0], STDIN_FILENO);
        dup2(output_, STDOUT_FILENO);
        dup2(output_, STDERR_FILENO);
        become(command, environment);
    }
    close(ends[0]);
    input_ = ends[1];
}

Process::~Process() {
    signal(SIGKILL);
    finish();
    close(output_);
}

void Process::write(const std::string& input) const {
    if (::write(input_, input.data(), input.size()) < 0) throw std::runtime_error("the process takes no input");
}

void Process::signal(int number) const {
    if (id_ > 0) kill(id_, number);
}

int Process::finish() {
    if (id_ < 0) return -1;
    // Ends the child's input, so a program that reads to the end can stop by itself before the
    // time runs out and it is killed.
    close(input_);
    int status = 0;
    if (!eventually([&] { return waitpid(id_, &status, WNOHANG) != 0; })) {
        signal(SIGKILL);
        waitpid(id_, &status, 0);
    }
    id_ = -1;
    // Follows the shells: a child killed by SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Process::output() const {
    std::ostringstream text;
    // Opening the file anew gives a separate read position, so the place where the child writes
    // next is not moved.
    text << std::ifstream{"/proc/self/fd/" + std::to_string(output_)}.rdbuf();
    return text.str();
}

std::chrono::duration<double> Process::cpuTime() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(id_, &clock) == 0) clock_gettime(clock, &time);
    return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
}

double Process::peakMebibytes() const {
    std::ifstream status{"/proc/" + std::to_string(id_) + "/status"};
    double kibibytes = 0;
    // VmHWM is the peak resident memory in kibibytes; if it is not found, the result is 0.
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    status >> kibibytes;
    return kibibytes / 1024;
}

}  // namespace plimble
