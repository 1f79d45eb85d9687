#pragma once
// The base of the quotation screens: a centred white title, a loading indicator that
// blocks the screen while a request is under way, and the descendants of a view in the
// order a keyboard toolbar visits them.
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

namespace qorv {


class Quotation_BaseVC : public ViewController {
    Q_OBJECT
public:
    explicit Quotation_BaseVC(QWidget* parent = nullptr);

    // The navigation bar's title: the text in the system font of 18, white, centred.
    void setLogoTitle(const QString& title);
    // Shows (once made, again) the loading indicator over the screen; the screen takes
    // no touches while it shows.
    void showActivityIndicatorView();
    // Hides it; nothing when it was never shown.
    void hideActivityIndicatorView();
    bool isActivityIndicatorShown() const { return indicator_ != nullptr; }
    // Every descendant of view: its direct children first, then each child's own
    // descendants in turn.
    static QList<QWidget*> allSubviews(QWidget* view);

private:
    QPointer<ProgressHUD> indicator_;
};

} // namespace qorv
