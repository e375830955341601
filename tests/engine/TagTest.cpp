// A tag is kept as a view by the jobs that carry it, so it is made from a literal alone. This file compiles as it
// stands; compiled again with one of the cases below, each a tag put together at run time, it must fail.
#include <string>

#include "engine/motion/Tween.h"

namespace plimble {

constexpr Tag kFade = "fade";
static_assert(std::string_view(kFade) == "fade");
static_assert(std::string_view(Tag{}).empty());

#if defined(TAG_FROM_STRING)
Tween tagged(const std::string& name) { return {.tag = name}; }
#elif defined(TAG_FROM_VIEW)
Tween tagged(const std::string& name) { return {.tag = std::string_view(name)}; }
#elif defined(TAG_FROM_ARRAY)
Tween tagged(int round) {
    char name[] = "round0";
    name[5] = static_cast<char>('0' + round);
    return {.tag = name};
}
#endif

}  // namespace plimble
