#pragma once
// The screen-layer tests' own helpers; settle and tap come from support/UiTestSupport.h.
#include "platform/ui/ViewController.h"
#include "support/UiTestSupport.h"

#include <QStringList>

namespace qorv::test {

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
