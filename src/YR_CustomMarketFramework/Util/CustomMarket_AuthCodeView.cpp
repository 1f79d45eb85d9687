/*
 * Lays out a verification picture once and repaints it from stored data. setNeedsDisplay() asks
 * the data source for the code and fills the glyphs, lines and background, which paintEvent() only
 * replays, so a repaint changes nothing. setDataSource() has to come first, since without a source
 * no picture is made; it does not fetch a code itself.
 */
#include "YR_CustomMarketFramework/Util/CustomMarket_AuthCodeView.h"

#include "platform/ui/View.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRandomGenerator>

namespace qorv {

CustomMarket_AuthCodeView::CustomMarket_AuthCodeView(int type, QWidget* parent) : QWidget(parent), type_(type)
{
    Layer::of(this)->setCornerRadius(5);
    Layer::of(this)->setMasksToBounds(true);
}

QFont CustomMarket_AuthCodeView::codeFont()
{
    QFont font;
    font.setPixelSize(20);
    return font;
}

void CustomMarket_AuthCodeView::setDataSource(AuthCodeViewDataSource* dataSource)
{
    dataSource_ = dataSource;
    if (!dataSource_) return;
    if (type_ != 0) {
        // A code supplied as a picture: its place and a spinner while it loads.
        if (!imgView_) {
            imgView_ = new QWidget(this);
            View::setBackgroundColor(imgView_, Qt::gray);
            imgView_->setGeometry(rect());
            activityView_ = new QWidget(imgView_);
            View::setBackgroundColor(activityView_, Qt::white);
            activityView_->resize(20, 20);
            activityView_->move((width() - 20) / 2, (height() - 20) / 2);
        }
    } else {
        background_ = QColor(255, 165, 0);
    }
    update();
}

int CustomMarket_AuthCodeView::randomBelow(int bound)
{
    // The bound drops to zero or below when a slot or the view is smaller than a letter; the
    // character then sits at the edge of its slot.
    if (bound <= 0) return 0;
    return random_ ? random_(bound) : static_cast<int>(QRandomGenerator::global()->bounded(bound));
}

QColor CustomMarket_AuthCodeView::randomColour(qreal alpha)
{
    QColor c;
    c.setRgbF(randomBelow(100) / 100.0f, randomBelow(100) / 100.0f, randomBelow(100) / 100.0f, alpha);
    return c;
}

void CustomMarket_AuthCodeView::setNeedsDisplay()
{
    if (!dataSource_) return;
    background_ = randomColour(0.2);
    code_ = dataSource_->authCodeView(this, 0);
    glyphs_.clear();
    lines_.clear();
    const qreal w = width(), h = height();
    const qsizetype n = code_.size();
    const QFontMetricsF metrics(codeFont());
    const QSizeF s(metrics.horizontalAdvance(QStringLiteral("S")), metrics.height());
    for (qsizetype i = 0; i < n; ++i) {
        // With w = 100 and four characters a slot is 25 wide; if "S" measures 13, dx runs from 0
        // to 11 and the third character starts between 50 and 61. An empty code skips the loop, so
        // n is never a zero divisor.
        const qreal slot = w / n;
        const int dx = randomBelow(static_cast<int>(slot - s.width()));
        const int dy = randomBelow(static_cast<int>(h - s.height()));
        glyphs_.append({code_.mid(i, 1), QPointF(slot * i + dx, dy)});
    }
    for (int i = 0; i < 6; ++i) {
        const QPointF from(randomBelow(static_cast<int>(w)), randomBelow(static_cast<int>(h)));
        const QPointF to(randomBelow(static_cast<int>(w)), randomBelow(static_cast<int>(h)));
        lines_.append({QLineF(from, to), randomColour(1.0)});
    }
    update();
}

void CustomMarket_AuthCodeView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The laid-out background has an alpha of 0.2, so the white below keeps it pale whatever lies
    // behind the view.
    p.fillRect(rect(), background_);
    p.setFont(codeFont());
    p.setPen(Qt::black);
    const QFontMetricsF metrics(codeFont());
    // drawText() places the baseline at its point while origin holds the top, hence the added
    // ascent.
    for (const Glyph& g : glyphs_) p.drawText(g.origin + QPointF(0, metrics.ascent()), g.text);
    for (const auto& [line, colour] : lines_) {
        p.setPen(QPen(colour, 1));
        p.drawLine(line);
    }
}

void CustomMarket_AuthCodeView::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (type_ == 0) setNeedsDisplay();
}

void CustomMarket_AuthCodeView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (imgView_) imgView_->setGeometry(rect());
}

} // namespace qorv
