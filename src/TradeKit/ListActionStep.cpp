/*
 * Steps and list share one state, so rows are held once however many answers are lost, and one
 * list answer frees them.
 */
#include "TradeKit/ListActionStep.h"

namespace qorv {

ListActionStep::ListActionStep(std::function<void()> reask, std::function<void(bool held)> holdRows)
    : state_(std::make_shared<State>(State{std::move(reask), std::move(holdRows), false}))
{
    Q_ASSERT(state_->reask && state_->holdRows);
}

Resendable ListActionStep::step() const
{
    // Weak, so a pending step does not keep the list's callbacks alive.
    return Resendable([weak = std::weak_ptr<State>(state_)] {
        const auto state = weak.lock();
        if (!state) return;
        // Held before the query goes, so no tap slips in between.
        if (!state->held) {
            state->held = true;
            if (state->holdRows) state->holdRows(true);
        }
        if (state->reask) state->reask();
    });
}

void ListActionStep::listAnswered()
{
    // An answer with nothing held leaves the buttons alone.
    if (!state_->held) return;
    state_->held = false;
    if (state_->holdRows) state_->holdRows(false);
}

} // namespace qorv
