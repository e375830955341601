#pragma once

#include <string>
#include <string_view>

#include "content/core/Files.h"

namespace plimble::content {

/// A hash of everything that decides a job's bytes. Jobs with equal keys share one result.
///
///     Key().add(plan.code("sound")).add(script).add(rate)
class Key {
public:
    Key& add(std::string_view bytes);
    Key& add(double number);
    Key& add(const Key& other) { return add(other.hex_); }
    Key& addFile(const fs::path& file) { return add(readFile(file)); }

    /// Stands for a large installed file by its name and size, without reading it. Throws an Error if it is missing.
    Key& addInstalled(const fs::path& file);

    const std::string& hex() const { return hex_; }

private:
    std::string hex_;
};

}  // namespace plimble::content
