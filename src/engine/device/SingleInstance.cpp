#include "engine/device/SingleInstance.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/UserFolders.h"

namespace plimble {

// The lock is on the folder itself, and the kernel drops it with a killed app. Later launches write a line each to a
// named pipe in the folder, which only its user can open.
SingleInstance::SingleInstance(std::string documents) {
    if (documents.empty()) documents = defaultDocumentsFolder();
    std::error_code ignored;
    std::filesystem::create_directories(documents, ignored);
    pipePath_ = documents + "/.launches";

    lock_ = open(documents.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    first_ = flock(lock_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    if (!first_) return;
    unlink(pipePath_.c_str());
    if (mkfifo(pipePath_.c_str(), S_IRUSR | S_IWUSR) == 0) {
        pipe_ = open(pipePath_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }
}

SingleInstance::~SingleInstance() {
    if (pipe_ >= 0) {
        unlink(pipePath_.c_str());
        close(pipe_);
    }
    if (lock_ >= 0) close(lock_);
}

bool SingleInstance::handOver(const std::string& url) const {
    const std::string line = url.substr(0, url.find('\n')) + '\n';
    if (line.size() > PIPE_BUF) return false;  // it could be torn by another launch's
    const int pipe = open(pipePath_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (pipe < 0) return false;
    const bool written = write(pipe, line.data(), line.size()) == std::ssize(line);
    close(pipe);
    return written;
}

std::vector<std::string> SingleInstance::receive() {
    std::stringstream lines;
    char buffer[PIPE_BUF];
    for (ssize_t count = 0; (count = read(pipe_, buffer, sizeof buffer)) > 0;) lines.write(buffer, count);

    std::vector<std::string> urls;
    for (std::string url; std::getline(lines, url);) urls.push_back(url);
    return urls;
}

}  // namespace plimble
