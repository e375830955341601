#pragma once

namespace plimble::content {

class Plan;

/// Plans the images and sheets of content/art/ and content/jigsaw/, and the registry that lists them with the letter
/// images of content/letters/, res/assets.json.
void planArt(Plan& plan);

}  // namespace plimble::content
