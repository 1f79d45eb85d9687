#pragma once
// A row's action sent from a list (a bill's delivery confirmed or cancelled, an order
// withdrawn): once its answer is lost after the request went out whole, the server may have
// changed the row already. What a second tap would send again is the row itself, so the list
// that sent it asks again at once, and the rows' action buttons wait for that answer: a tap
// in between cannot act on a row that may no longer stand.
//
// The list keeps one of these, hands step() to HttpTrade::sendAction (or a road over it) for
// each row's action, and calls listAnswered() whenever its query answers, rows or not.
//
// GUI thread only.
#include "HttpTrade/HttpTrade.h"

#include <functional>
#include <memory>

namespace qorv {

class ListActionStep {
public:
    // reask sends the list's query now; holdRows(true) keeps the rows' action buttons from
    // taking taps, holdRows(false) gives them back. Both are required.
    ListActionStep(std::function<void()> reask, std::function<void(bool held)> holdRows);
    ListActionStep(const ListActionStep&) = delete;
    ListActionStep& operator=(const ListActionStep&) = delete;

    // The lost-answer step of one row's action: holds the rows and has the list ask again.
    // It does nothing once this list has gone.
    Resendable step() const;
    // The list's query answered (with rows, a refusal or a failure): a row held for a lost
    // answer takes taps again, now that the list shows what the server holds or says why
    // it cannot.
    void listAnswered();
    bool rowsHeld() const { return state_->held; }

private:
    struct State {
        std::function<void()> reask;
        std::function<void(bool)> holdRows;
        bool held = false;
    };
    std::shared_ptr<State> state_;
};

} // namespace qorv
