/*
 * Shows five targets and a cancel button on a panel at the bottom of a dimmed screen. A tap on a
 * target runs choose, which queues the report to the owner and then closes the panel through
 * dismiss, the way out that cancel and a touch outside the panel also take.
 */
#include "Quotation/Controller/Quotation_ShareViewController.h"

#include "platform/MainQueue.h"
#include "platform/ui/Button.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

namespace qorv {

Quotation_ShareViewController::Quotation_ShareViewController(QWidget* parent)
    : Quotation_BaseVC(parent), panel_(new QWidget(this)), cancel_(new Button(QStringLiteral("取消"), panel_))
{
    setObjectName(QStringLiteral("Quotation_ShareViewController"));
    setBackgroundColor(QColor(0, 0, 0, 120));
    panel_->setObjectName(QStringLiteral("shareView"));
    panel_->setAutoFillBackground(true);
    const QStringList titles = {QStringLiteral("微信好友"), QStringLiteral("朋友圈"), QStringLiteral("微博"),
                                QStringLiteral("QQ好友"), QStringLiteral("QQ空间")};
    for (int type = 0; type < titles.size(); ++type) {
        auto* target = new Button(titles.at(type), panel_);
        target->setTitleColor(QColor(60, 60, 60));
        // The index is captured by value as the type reported to the owner, so the order of the
        // titles decides which service is opened.
        connect(target, &QAbstractButton::clicked, this, [this, type] { choose(type); });
        targets_.append(target);
    }
    cancel_->setTitleColor(QColor(60, 60, 60));
    connect(cancel_, &QAbstractButton::clicked, this, [this] { dismiss(); });
}

void Quotation_ShareViewController::choose(int type)
{
    // The owner hears of it once the panel has gone, so a service's app opens over the
    // detail screen, not over the panel.
    auto chosen = chosen_;
    // The panel is deleted on dismissal: the application carries the report.
    MainQueue::after(kReportDelayMs, QCoreApplication::instance(), [chosen, type] {
        if (chosen) chosen(type);
    });
    dismiss();
}

void Quotation_ShareViewController::dismiss()
{
    // A second call, such as a touch outside after a choice, must not dismiss the screen again.
    if (dismissed_) return;
    dismissed_ = true;
    if (presentingViewController()) dismissViewController(false);
    else hide();
}

void Quotation_ShareViewController::resizeEvent(QResizeEvent* event)
{
    Quotation_BaseVC::resizeEvent(event);
    panel_->setGeometry(0, height() - kPanelHeight, width(), kPanelHeight);
    // Whole pixels only: a width of 393 gives five buttons of 78 and leaves 3 pixels free at the
    // right.
    const int w = width() / 5;
    for (int i = 0; i < targets_.size(); ++i) targets_.at(i)->setGeometry(i * w, 20, w, 80);
    cancel_->setGeometry(0, kPanelHeight - 50, width(), 50);
}

void Quotation_ShareViewController::mousePressEvent(QMouseEvent* event)
{
    Quotation_BaseVC::mousePressEvent(event);
    // A press on the panel's bare background is passed up to this widget too, so its position
    // decides whether to close.
    if (!panel_->geometry().contains(event->position().toPoint())) dismiss();
}

} // namespace qorv
