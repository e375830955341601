#pragma once

namespace plimble::content {

class Plan;

/// Plans a copy of each string table of content/languages/ in res/languages/ and in the mirror.
/// Throws an Error for one that is no JSON object, has no "fileVersion" or has a key that English lacks.
void planLanguages(Plan& plan);

}  // namespace plimble::content
