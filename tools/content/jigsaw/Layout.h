#pragma once

#include <string>
#include <vector>

namespace plimble::content {

/// How a picture of 720 by 640 is cut into jigsaw pieces.
///
/// Only the pieces' boxes are given. Where two neighbours' boxes overlap, the one that reaches further over the line
/// between them has the tab, as deep as it reaches, and the other the socket.
struct Layout {
    struct Piece {
        double x = 0;
        double y = 0;
        int width = 0;
        int height = 0;
    };

    int columns = 0;
    std::vector<Piece> pieces;  ///< row by row

    /// The outline of a piece on the picture, as SVG path data without any blank.
    std::string outlineOf(int piece) const;
};

}  // namespace plimble::content
