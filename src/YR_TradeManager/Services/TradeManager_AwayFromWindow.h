#pragma once
// A logon or a module's start asks servers and may wait on them for as long as the
// transport lets it. Such work runs on a worker; meanwhile a loading indicator over the
// window takes its touches (nothing is tapped twice), and what the work answers is used
// on the GUI thread, where the screens are built and placed.
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/ProgressHUD.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace qorv {

// Runs work on a worker and then, on the GUI thread, then with work's answer. Called on
// the GUI thread.
template <typename Answer>
void awayFromWindow(std::function<Answer()> work, std::function<void(Answer)> then)
{
    QPointer<ProgressHUD> indicator = ProgressHUD::showLoading(nullptr);
    DispatchQueue::global().async([indicator, work = std::move(work), then = std::move(then)] {
        auto answer = std::make_shared<Answer>(work());
        MainQueue::post([indicator, then, answer] {
            if (indicator) indicator->dismiss();
            then(*answer);
        });
    });
}

} // namespace qorv
