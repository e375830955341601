#include "engine/device/SingleInstance.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/UserFolders.h"

namespace plimble {

namespace {

/// The runtime folder is the user's own, and emptied at each login; the cache is the next best.
std::string lockFolderOf(std::string folder) {
    if (folder.empty()) {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        folder = runtime && std::filesystem::is_directory(runtime) ? std::string{runtime} + "/plimble"
                                                                   : defaultTemporaryFolder();
    }
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

/// Names the documents folder, however it was written.
std::string keyOf(const std::string& documents) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(documents, error);
    return std::to_string(std::hash<std::string>{}(error ? documents : canonical.string()));
}

}  // namespace

// The kernel drops the lock with a killed app. Later launches write a line each to a named pipe beside it, which
// only its user can open.
SingleInstance::SingleInstance(std::string documents, std::string lockFolder) {
    if (documents.empty()) documents = defaultDocumentsFolder();
    std::error_code ignored;
    std::filesystem::create_directories(documents, ignored);
    const std::string base = lockFolderOf(std::move(lockFolder)) + "/" + keyOf(documents);
    pipePath_ = base + ".launches";

    lock_ = open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock_ < 0) return;
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) standing_ = Standing::Second;
        return;
    }
    standing_ = Standing::First;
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
