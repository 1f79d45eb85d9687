#pragma once
// The base screen of every trading and bank module. A trading screen is titled either
// with a plain title or, without one, with two white lines in the navigation bar: the
// market's name and the logged-on trader's ID.
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

namespace qorv {


class QorvUtilBaseViewController : public ViewController {
    Q_OBJECT
public:
    explicit QorvUtilBaseViewController(QWidget* parent = nullptr);

    // A bar the screen's layout may hand over; it gets the white title colour in the
    // two-line form. The class itself never sets it.
    QPointer<NavigationBar> navigationBar;

    void setLogoTitle(const QString& title, const QString& markName, const QString& traid);

    // The width of each title line: the screen width less 95 points from system 11 on,
    // less 160 before.
    static qreal logoTitleLineWidth(qreal screenWidth, int systemMajorVersion);
    // The two lines of the latest two-line title (nullptr before one is built).
    Label* marketNameLabel() const { return marketLine_; }
    Label* traderIdLabel() const { return traderLine_; }

private:
    QPointer<Label> marketLine_;
    QPointer<Label> traderLine_;
};

} // namespace qorv
