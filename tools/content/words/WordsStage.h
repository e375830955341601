#pragma once

namespace plimble::content {

class Plan;

/// Plans the word packs of content/words/: the levels of the odd-one-out, spelling, slingshot and sorting games into
/// res/packs/, and the recycling pack into the mirror. Comes after the art and sound stages, whose word pictures and
/// spoken words each list must name.
void planWords(Plan& plan);

}  // namespace plimble::content
