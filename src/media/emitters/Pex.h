#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "media/emitters/EmitterConfig.h"

namespace plimble {

class Engine;

/// Reads ".pex" files, in which each number of an emitter is an attribute of an XML tag.
namespace pex {

/// Skips whatever it does not understand. A texture's name ends at its first character that is no letter, digit, full
/// stop or hyphen.
EmitterRecord parse(std::string_view xml);
/// From the resources, with `texture` in place of the file's own unless it is empty. A file that is not there is
/// reported as missing.
std::optional<EmitterRecord> load(Engine& engine, const std::string& path, const std::string& texture = {});

}  // namespace pex
}  // namespace plimble
