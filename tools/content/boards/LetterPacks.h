#pragma once

#include "content/core/Plan.h"

namespace plimble::content {

/// The data of the two packs that ship with the app for tracing: the letter-tracing pack, whose levels are the
/// letters themselves, and the word-writing pack of content/boards/writewords.txt, whose levels are its words, zone by
/// zone. Each zone's picture and spoken name are drawn and spoken elsewhere; this checks that they are.
void planLetterPacks(Plan& plan);

}  // namespace plimble::content
