#pragma once

#include <array>
#include <string>

namespace plimble {

/// One kind of file that the user makes. Such a file is `dir`/`pre` + id + `ext` in the documents folder.
struct FileType {
    /// What the creations hub offers on an item.
    enum class Actions { None, Erase, EraseAndEdit };

    std::string dir;
    std::string ext;
    std::string pre;
    int preDef = 0;  ///< How many built-in items are offered before the user's own.
    Actions actions = Actions::None;
    double width = 0, height = 0;  ///< At which a picture is saved; 0 for what is no picture.
    double thumbWidth = 0, thumbHeight = 0;
    std::string userDir;  ///< The full path of its folder, from the start of the documents store on.
};

struct FileTypes {
    using enum FileType::Actions;

    FileType bg{"bg", ".jpg", "bg", 10, Erase, 0, 0, 256, 160};  ///< As large as the screen was at launch.
    FileType item{"items", ".png", "i", 0, Erase, 512, 512, 128, 128};
    FileType puzzleThumb{"thumbs", ".jpg", "t", 0, EraseAndEdit, 180, 160, 180, 160};
    FileType puzzle{"puzzles", ".jpg", "p", 0, EraseAndEdit, 720, 640, 180, 160};
    FileType voice{"voice", ".aif", "v"};  ///< ".wav" on Android.
    FileType story{"stories", ".json", "s", 0, EraseAndEdit, 720, 640, 360, 320};
    FileType storyThumb{"thumbs", ".jpg", "tp", 0, EraseAndEdit, 360, 320, 360, 320};
    FileType mazePlayer{"player", ".png", "mplayer", 9, Erase, 64, 64, 256, 256};
    FileType mazeHome{"home", ".png", "home", 6, Erase, 64, 64, 256, 256};
    FileType mazeFile{"maze", ".json", "maze"};
    FileType mazeThumb{"maze", ".jpg", "m", 0, EraseAndEdit, 760, 512, 256, 172};

    auto all() {
        return std::array{&bg,         &item,       &puzzleThumb, &puzzle,   &voice,    &story,
                          &storyThumb, &mazePlayer, &mazeHome,    &mazeFile, &mazeThumb};
    }
};

}  // namespace plimble
