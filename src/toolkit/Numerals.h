#pragma once

#include <string>
#include <string_view>

#include "app/consts/Enums.h"

namespace plimble {

class App;

/// Numbers as they are shown and spoken. As letters, 1 to 26 are the capitals and 27 to 52 the small ones.
namespace utils {

std::string num2Text(int number, SeqMode mode = SeqMode::Numbers);
/// Says it in a moment, unless the voice is switched off.
void num2voice(App& app, int number, SeqMode mode = SeqMode::Numbers);
/// A letter's place in the alphabet, whatever its case; in the mode `Numbers`, the number that the text spells.
int abc2num(std::string_view text, SeqMode mode = SeqMode::EnABC);

/// "1,234,567", or "1.234.567" on a device whose decimal mark is a comma.
std::string GroupDigits(App& app, double number);

}  // namespace utils
}  // namespace plimble
