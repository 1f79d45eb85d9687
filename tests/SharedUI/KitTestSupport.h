#pragma once
// A phone window with a trading screen in a navigation controller, for the kit's tests.
#include "SharedUI/QorvUtilBaseViewController.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <memory>

namespace qorv::test {

inline void settle()
{
    pumpFor(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pumpFor(0);
}

inline void press(QWidget* w, const QPoint& pos)
{
    const QPointF global(w->mapToGlobal(pos));
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(pos), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class KitTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        window = std::make_unique<MainWindow>();   // 390 x 844: S = 390
        screen = new QorvUtilBaseViewController;
        nav = new NavigationController(screen);
        window->setRootViewController(nav);
        window->show();
        settle();
    }
    void TearDown() override
    {
        window.reset();
        settle();
        QorvTest::TearDown();
    }
    std::unique_ptr<MainWindow> window;
    QPointer<QorvUtilBaseViewController> screen;
    QPointer<NavigationController> nav;
};

} // namespace qorv::test
