#pragma once

namespace plimble::content {

class Plan;

/// Plans the images and sheets of content/art/ and content/jigsaw/, and the registry that lists them, res/assets.json.
void planArt(Plan& plan);

}  // namespace plimble::content
