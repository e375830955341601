#include "activities/learn/RisingRow.h"

#include "app/App.h"
#include "app/consts/Numbers.h"
#include "media/Music.h"

namespace plimble {

void raiseInTurn(const std::vector<Ref<>>& choices, const RisingRow& row,
                 const std::function<void(std::size_t)>& onRisen) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const auto steps = static_cast<double>(i);
        // Not every row starts below the edge of the screen, so a choice is unseen until its turn.
        const Ref<> choice = choices[i].at(row.first + Vec2{steps * row.pitch, row.depth}).with({.alpha = 0});
        choice->tween({.y = row.first.y,
                       .alpha = 1,
                       .time = consts::appearDuration,
                       .delay = steps * consts::answerPopTimeDelay,
                       .onStart = [choice] { App::of(*choice).music().playEventSound("draw"); },
                       .onComplete = [onRisen, i] { onRisen(i); }});
    }
}

}  // namespace plimble
