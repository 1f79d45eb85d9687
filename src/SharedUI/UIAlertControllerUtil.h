#pragma once
// The kit's generic dialogs, toasts and loading indicators (the alert controller's "Util"
// category). Texts come from the kit bundle: "util_tsxx" (heading), "util_qued"
// (confirm), "util_quxiao" (cancel), "util_jiazaiz" (loading).
//
// The dialogs are presented later on the main queue, so they may be asked for from any
// thread; the presenter is the given screen or, when none (or when it has gone by then),
// the key window's root screen. Toasts and indicators asked for from another thread are
// shown (or hidden) on the GUI thread.
#include "platform/ui/AlertController.h"

namespace qorv {

class UIAlertControllerUtil {
public:
    using Handler = AlertAction::Handler;

    static void util_showDialogWithTitle(const QString& title, const QString& message, const QString& confirmBtnTitile,
                                         Handler confirmHandler, const QString& cancelBtnTitle, Handler cancelHander,
                                         ViewController* viewController);
    static void util_showDialogWithMessage(const QString& message);
    static void util_showDialogDoneWithMessage(const QString& message, Handler confirmHandler);
    static void util_showDialogWithMessage(const QString& message, Handler confirmHandler);
    static void util_showDialogWithMessage(const QString& message, ViewController* viewController, Handler confirmHandler);

    static void util_showMessage(const QString& text);
    static void util_showMessage(const QString& text, QWidget* view);
    static void util_showLoading();
    static void util_showLoadingInView(QWidget* view);
    static void util_hideLoading();
    static void util_hideLoadingInView(QWidget* view);

    static constexpr int kToastMs = 2000;
};

} // namespace qorv
