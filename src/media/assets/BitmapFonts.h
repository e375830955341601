#pragma once

namespace plimble {

class App;

/// Makes the charsets "FONT1" and, at twice its size, "FONT2" known to the engine's bitmap text.
void registerBitmapFonts(App& app);

}  // namespace plimble
