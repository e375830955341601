#pragma once

namespace plimble {

class Engine;

/// Whether folders can be made in the documents folder. If not, an alert tells the user.
bool checkDocumentsFolder(Engine& engine);

}  // namespace plimble
