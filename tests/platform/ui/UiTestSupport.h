#pragma once
// Helpers shared by the screen-layer tests.
#include "platform/ui/ViewController.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QEvent>
#include <QStringList>

namespace qorv::test {

// Runs what the main queue holds and deletes what was deleted later.
inline void settle()
{
    pumpFor(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    pumpFor(0);
}

// A tap (press and release) at a point of a widget.
inline void tap(QWidget* w, const QPoint& pos)
{
    const QPointF local(pos);
    const QPointF global(w->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// A screen that writes its lifecycle steps into a shared log as "name:step".
class RecordingScreen : public ViewController {
public:
    RecordingScreen(QString name, QStringList* log) : name_(std::move(name)), log_(log) { setTitle(name_); }
    ~RecordingScreen() override
    {
        if (log_) log_->append(name_ + QStringLiteral(":deleted"));
    }
    void forget() { log_ = nullptr; }

protected:
    void viewDidLoad() override { add(QStringLiteral("didLoad")); }
    void viewWillAppear(bool) override { add(QStringLiteral("willAppear")); }
    void viewDidAppear(bool) override { add(QStringLiteral("didAppear")); }
    void viewWillDisappear(bool) override { add(QStringLiteral("willDisappear")); }
    void viewDidDisappear(bool) override { add(QStringLiteral("didDisappear")); }

private:
    void add(const QString& step)
    {
        if (log_) log_->append(name_ + u':' + step);
    }
    QString name_;
    QStringList* log_;
};

} // namespace qorv::test
