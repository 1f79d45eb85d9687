/*
 * Lays out and paints a drop-down menu from a list of row keys. A new list of rows first sets the
 * frame's height, then rebuilds the buttons, and painting draws the balloon from that same frame.
 * Choosing a row hides the menu and keeps the object, while a press outside the rows destroys it.
 */
#include "Quotation/Controller/Quotation_MoreActionVC.h"

#include "Quotation/QuotationCommunicate.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>

namespace qorv {

namespace {
constexpr qreal kRowStep = 48;
constexpr qreal kBalloon = 15.5;
// The menu's height counts 48 a row, yet a row is 50 high. Six rows need 300 and get a list of 6 ×
// 48 + 15.5 - 3 = 300.5; from seven on (350 against 348.5) the list scrolls.
constexpr int kRowHeight = 50;
} // namespace

Quotation_MoreActionVC::Quotation_MoreActionVC(const QRectF& frame, const QStringList& rows, QWidget* parent)
    : ViewController(parent), frame_(frame), scroll_(new QScrollArea(this))
{
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setStyleSheet(QStringLiteral("background: transparent;"));
    setObjectName(QStringLiteral("Quotation_MoreActionVC"));
    setAttribute(Qt::WA_TranslucentBackground);
    moreActionViewChangeDataArray(rows);
}

qreal Quotation_MoreActionVC::menuHeight(int rows, qreal screenHeight)
{
    return std::min(rows * kRowStep + kBalloon, screenHeight / 2);
}

QRectF Quotation_MoreActionVC::listFrame() const
{
    return {frame_.x(), frame_.y() + 12, frame_.width() - 4, frame_.height() - 3};
}

void Quotation_MoreActionVC::moreActionViewChangeDataArray(const QStringList& rows)
{
    dataArray_ = rows;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal screenHeight = parentWidget() ? parentWidget()->height() : (screen ? screen->size().height() : 844);
    // Replaces the height the caller passed in. It must precede rebuild(), which sizes the list
    // from frame_.
    frame_.setHeight(menuHeight(static_cast<int>(rows.size()), screenHeight));
    rebuild();
}

void Quotation_MoreActionVC::rebuild()
{
    rows_.clear();
    const Bundle bundle(QuotationCommunicate::bundleName());
    const QRectF list = listFrame();
    // Rows past the balloon's height scroll inside it.
    scroll_->setGeometry(list.toRect());
    auto* content = new QWidget;
    content->resize(static_cast<int>(list.width()), static_cast<int>(dataArray_.size()) * kRowHeight);
    for (int i = 0; i < dataArray_.size(); ++i) {
        auto* row = new Button(bundle.localizedString(dataArray_.at(i)), content);
        row->setImage(bundle.image(dataArray_.at(i)));
        row->setTitleColor(Qt::white);
        row->setGeometry(0, i * kRowHeight, static_cast<int>(list.width()), kRowHeight);
        connect(row, &QAbstractButton::clicked, this, [this, i] { selectRow(i); });
        row->show();
        rows_.append(row);
    }
    // The scroll area owns its widget and deletes the previous one here, old buttons included,
    // which is why rows_ was emptied first.
    scroll_->setWidget(content);
    update();
}

void Quotation_MoreActionVC::selectRow(int row)
{
    hide();
    if (chosen_) chosen_(row);
}

void Quotation_MoreActionVC::mousePressEvent(QMouseEvent* event)
{
    // Rows take their own touches; one reaching the menu's view is outside them.
    ViewController::mousePressEvent(event);
    hide();
    setParent(nullptr);
    // Deletion waits for the event loop, because this handler still runs on the object.
    deleteLater();
}

void Quotation_MoreActionVC::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath balloon;
    balloon.addRoundedRect(frame_.adjusted(0, 8, 0, 0), 6, 6);
    const QPointF tip(frame_.right() - 20, frame_.top());
    balloon.moveTo(tip);
    // The pointer's base lies 9 below the tip and the body starts at 8, so they overlap by 1 and
    // simplified() can merge them.
    balloon.lineTo(tip + QPointF(-8, 9));
    balloon.lineTo(tip + QPointF(8, 9));
    balloon.closeSubpath();
    painter.fillPath(balloon.simplified(), QColor(40, 40, 40, 230));
}

} // namespace qorv
