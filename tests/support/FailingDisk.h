#pragma once

namespace plimble {

/// While it lives, one of this thread's calls to open, write, fsync, close or rename fails as on a full disk. The
/// linker diverts those calls in the test programs, so the code under test is the code that ships.
///
///     for (int operation = 1;; ++operation) {
///         const FailingDisk disk(operation);
///         save();
///         if (!disk.hasFailed()) break;  // every operation has had its turn
///         // each file must be wholly old or wholly new
///     }
class FailingDisk {
public:
    /// Counted from 1.
    explicit FailingDisk(int operation);
    ~FailingDisk();

    bool hasFailed() const;
};

}  // namespace plimble
