#pragma once

#include <nlohmann/json_fwd.hpp>

namespace plimble::content {

class Plan;

/// Plans the letters and digits of content/letters/: their images, the stroke images, the tracing data of
/// res/trace/, and proofs of each letter's checkpoints and of words set from them.
void planLetters(Plan& plan);

/// The registry's rows of the letter and stroke images, which the art stage lists with its own.
nlohmann::json letterAssets(const Plan& plan);

}  // namespace plimble::content
