#include "YR_TradeManager/Controller/Binding/TradeManager_SixDotEntry.h"

#include "platform/MainQueue.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QPointer>

namespace qorv {

namespace {
constexpr int kDots = 6;
constexpr int kFirstDotTag = 101;
// The reset waits for the check and its alert to start, as the phone's keyboard does.
constexpr int kResetDelayMs = 30;
} // namespace

TradeManager_SixDotEntry::TradeManager_SixDotEntry(QWidget* parent) : QWidget(parent)
{
    View::setBackgroundColor(this, Qt::white);
    field_ = new TextField(this);
    field_->setObjectName(QStringLiteral("sixDotField"));
    field_->setKeyboardType(TextField::KeyboardType::NumberPad);
    field_->setEchoMode(QLineEdit::NoEcho);
    field_->setEditMenuEnabled(true);
    // The field lies under the dots: only its focus and what it takes matter.
    field_->setStyleSheet(QStringLiteral("background: transparent; border: none; color: transparent;"));
    for (int i = 0; i < kDots; ++i) {
        auto* box = new QWidget(this);
        Layer::of(box)->setBorderWidth(1);
        Layer::of(box)->setBorderColor(QColor(204, 204, 204));
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* dot = new QWidget(box);
        View::setTag(dot, kFirstDotTag + i);
        View::setBackgroundColor(dot, QColor(51, 51, 51));
        Layer::of(dot)->setCornerRadius(6);
        dot->hide();
        dots_.append(dot);
    }
    // A full entry takes nothing more until its reset: a quick typist's seventh digit would
    // otherwise join the next entry and count past the dots.
    field_->setShouldChangeCharacters([](const QString& current, int, int length, const QString& replacement) {
        return current.size() - length + replacement.size() <= kDots;
    });
    connect(field_, &QLineEdit::textChanged, this, &TradeManager_SixDotEntry::textChanged);
}

void TradeManager_SixDotEntry::textChanged(const QString& now)
{
    const qint64 before = length_;
    length_ = qMin<qint64>(now.size(), kDots);
    showDots(length_);
    if (length_ < kDots || before == kDots) return;
    QPointer<TradeManager_SixDotEntry> self(this);
    const quint64 resets = resets_;
    MainQueue::after(kResetDelayMs, this, [self, resets] {
        if (self && !self->held_ && self->resets_ == resets) self->reset();
    });
    if (completed_) completed_(now.left(kDots));
}

void TradeManager_SixDotEntry::showDots(qint64 n)
{
    for (int i = 0; i < kDots; ++i) dots_[i]->setVisible(i < n);
}

void TradeManager_SixDotEntry::reset()
{
    showDots(0);
    field_->clear();
    length_ = 0;
    held_ = false;
    ++resets_;
}

void TradeManager_SixDotEntry::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int box = qMin(height(), width() / kDots);
    const int left = (width() - box * kDots) / 2;
    for (int i = 0; i < kDots; ++i) {
        QWidget* frame = dots_[i]->parentWidget();
        frame->setGeometry(left + i * box, (height() - box) / 2, box, box);
        dots_[i]->setGeometry(box / 2 - 6, box / 2 - 6, 12, 12);
    }
    field_->setGeometry(rect());
    // Its text area lies beyond its right edge, so the blinking cursor never shows beside the dots.
    field_->setTextMargins(width(), 0, 0, 0);
    field_->lower();
}

} // namespace qorv
