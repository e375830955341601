#pragma once

#include "content/core/Plan.h"

namespace plimble::content {

/// The dot-to-dot pack of content/boards/zubodots.txt: for each level a hidden picture whose outline gives the dots,
/// the file of those dots, a thumbnail and the picture's name, spoken; and the backgrounds of zubodots.xml.
///
/// Beside the pack, proofs/zubodots/ holds each level's dots drawn over its picture, to be looked at on a contact
/// sheet; they do not ship.
void planDotsPack(Plan& plan);

}  // namespace plimble::content
