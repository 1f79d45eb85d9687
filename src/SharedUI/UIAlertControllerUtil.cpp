/*
 * Shows dialogs, toasts and loading indicators from whichever thread calls. The dialog overloads
 * fill in standard texts and end in util_showDialogWithTitle, which posts the work to the main
 * queue even when called there. Toasts and indicators run directly on the GUI thread; from another
 * thread they post a repeat of the same call. Views and presenters are held by weak pointers
 * across the wait, so one destroyed meanwhile is not touched.
 */
#include "SharedUI/UIAlertControllerUtil.h"

#include "SharedUI/UtilBundle.h"
#include "platform/GuardedPost.h"
#include "platform/MainQueue.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

#include <QPointer>

namespace qorv {

void UIAlertControllerUtil::util_showDialogWithTitle(const QString& title, const QString& message,
    const QString& confirmBtnTitile, Handler confirmHandler, const QString& cancelBtnTitle, Handler cancelHander,
    ViewController* viewController)
{
    const bool hadPresenter = viewController != nullptr;
    QPointer<ViewController> presenter(viewController);
    // Capturing by value copies the texts and handlers, since the caller's references may be gone
    // when this runs. The alert is created inside, on the main thread, because it is a widget.
    MainQueue::post([=] {
        auto* alert = new AlertController(title, message, AlertController::Style::Alert);
        // An empty cancel title gives a one-button dialog, and cancelHander is then unused.
        if (!cancelBtnTitle.isEmpty()) alert->addAction(cancelBtnTitle, AlertAction::Style::Cancel, cancelHander);
        alert->addAction(confirmBtnTitile, AlertAction::Style::Default, confirmHandler);
        // A presenter that has gone by now leaves the message to the window's root screen.
        if (hadPresenter && presenter) presenter->presentViewController(alert, true);
        else AlertController::presentOnKeyWindow(alert, true);
    });
}

void UIAlertControllerUtil::util_showDialogWithMessage(const QString& message)
{
    // The null cancel title leaves a single button, and the empty handler means that pressing it
    // runs no code of the caller.
    util_showDialogWithTitle(UtilBundle::text(QStringLiteral("util_tsxx")), message, UtilBundle::text(QStringLiteral("util_qued")),
                             {}, QString(), {}, nullptr);
}

void UIAlertControllerUtil::util_showDialogDoneWithMessage(const QString& message, Handler confirmHandler)
{
    // A null message shows nothing, so the handler never runs; an empty, non-null one still opens
    // the dialog.
    if (message.isNull()) return;
    util_showDialogWithTitle(UtilBundle::text(QStringLiteral("util_tsxx")), message, UtilBundle::text(QStringLiteral("util_qued")),
                             std::move(confirmHandler), QString(), {}, nullptr);
}

void UIAlertControllerUtil::util_showDialogWithMessage(const QString& message, Handler confirmHandler)
{
    if (message.isNull()) return;
    util_showDialogWithTitle(UtilBundle::text(QStringLiteral("util_tsxx")), message, UtilBundle::text(QStringLiteral("util_qued")),
                             std::move(confirmHandler), UtilBundle::text(QStringLiteral("util_quxiao")), {}, nullptr);
}

void UIAlertControllerUtil::util_showDialogWithMessage(const QString& message, ViewController* viewController, Handler confirmHandler)
{
    // A null viewController is allowed and leads to the key window. Unlike the overload without a
    // controller, this one does not drop a null message.
    util_showDialogWithTitle(UtilBundle::text(QStringLiteral("util_tsxx")), message, UtilBundle::text(QStringLiteral("util_qued")),
                             std::move(confirmHandler), UtilBundle::text(QStringLiteral("util_quxiao")), {}, viewController);
}

void UIAlertControllerUtil::util_showMessage(const QString& text)
{
    util_showMessage(text, nullptr);
}

// Toasts and indicators are widgets: a call from another thread is done on the GUI thread.
// The caller holds view alive across the call, so the guard is taken now, not there.
static bool onGuiThread(QWidget* view, std::function<void()> again)
{
    // True tells the caller to carry on; false means the work has been queued and the caller must
    // return. The queued repeat passes this test on the main thread, so it is not posted twice.
    if (MainQueue::isMainThread()) return true;
    // Tied to the view, the work is dropped if the view goes first; without a view there is
    // nothing to tie it to.
    if (view) postGuarded(QPointer<QWidget>(view), std::move(again));
    else MainQueue::post(std::move(again));
    return false;
}

void UIAlertControllerUtil::util_showMessage(const QString& text, QWidget* view)
{
    // Two pointers tell two cases apart: a null view means none was given, while a null guard with
    // a non-null view means it has been destroyed. The second must do nothing, or the null would
    // be taken as a request without a view. The raw pointer is just compared, never followed.
    QPointer<QWidget> guard(view);
    if (!onGuiThread(view, [text, guard, view] {
            if (!view || guard) util_showMessage(text, guard);
        }))
        return;
    ProgressHUD* hud = ProgressHUD::showText(view, text, kToastMs);
    if (hud) hud->setBoxColor(Colors::blackAlpha(0.7));
}

void UIAlertControllerUtil::util_showLoading()
{
    util_showLoadingInView(nullptr);
}

void UIAlertControllerUtil::util_showLoadingInView(QWidget* view)
{
    QPointer<QWidget> guard(view);
    if (!onGuiThread(view, [guard, view] {
            if (!view || guard) util_showLoadingInView(guard);
        }))
        return;
    // Looked up on the GUI thread at the time of showing, so a queued call uses the window that is
    // key by then.
    QWidget* target = view ? view : MainWindow::keyWindow();
    if (!target) return;
    // Clearing first keeps repeated calls from stacking indicators on the same target.
    ProgressHUD::hideAll(target);
    // This colours the target itself, not the indicator's box.
    View::setBackgroundColor(target, Colors::white());
    ProgressHUD* hud = ProgressHUD::showLoading(target, UtilBundle::text(QStringLiteral("util_jiazaiz")));
    hud->setBoxColor(Colors::blackAlpha(0.7));
    hud->setContentColor(Colors::white());
}

void UIAlertControllerUtil::util_hideLoading()
{
    util_hideLoadingInView(nullptr);
}

void UIAlertControllerUtil::util_hideLoadingInView(QWidget* view)
{
    QPointer<QWidget> guard(view);
    if (!onGuiThread(view, [guard, view] {
            if (!view || guard) util_hideLoadingInView(guard);
        }))
        return;
    // Showings are not counted: one hide is enough however many times loading was shown on the
    // view.
    ProgressHUD::hideAll(view);
}

} // namespace qorv
