/*
 * Turns a commodity's daily records into a chart: a request fills the record list, the chosen
 * segment cuts a period out of it, and painting and touches read that period. Each change of
 * records or segment runs through recompute(), which refreshes the period first, then the scales
 * derived from it, then the labels and the drawing. Slot positions come from one Geometry built on
 * demand, so bars, dots, labels and cross-hair agree on where a day lies. Replies arrive later and
 * are matched by a generation number, so one asked for before the latest showing changes nothing.
 */
#include "ListingKit/Board/Listing_PriceHistoryView.h"

#include "HttpTrade/QorvLog.h"
#include "ListingKit/Listing_BoardRecords.h"
#include "TradeKit/AlertCause.h"
#include "TradeKit/Figure.h"
#include "platform/Clock.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <cmath>
#include "platform/Format.h"

namespace qorv {

namespace listingChart {

const QColor kAxis(200, 200, 200);
// An alpha of 76 out of 255 lets the grid lines, painted earlier, show through the bars.
const QColor kBar(254, 64, 64, 76);
const QColor kDot(0, 153, 0);

// A day's price or quantity; NaN when it did not read or was left out: the chart draws no
// dot or bar for it rather than one at 0.
double numberOf(const QString& text)
{
    return Figure::readSent(text).value();
}

} // namespace listingChart

using namespace listingChart;
using Listing_PriceHistory::Geometry;
using Listing_PriceHistory::Period;
using Listing_PriceHistory::Touch;
using Day = Listing_PriceHistory::Day;

// Creates the child widgets in the order the index-based code relies on: segments by period, price
// labels from the bottom, quantity labels from the top, time labels from the left.
Listing_PriceHistoryView::Listing_PriceHistoryView(Listing_BoardProfile profile, Listing_BoardSession session,
                                                   QWidget* parent)
    : QWidget(parent), profile_(std::move(profile)), session_(std::move(session))
{
    setObjectName(profile_.module.className(QStringLiteral("QuotationView")));
    // The white fill comes from the palette, so paintEvent() starts on a blank ground and draws no
    // background itself.
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    const char* keys[] = {"oneMonth", "threeMonths", "sixMonths", "oneYear"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new Button(profile_.module.bundle().localizedString(QLatin1String(keys[i])), this);
        b->setTitleFont(Fonts::system(12));
        b->setTitleColor(QColor(170, 170, 170));
        b->setTitleColor(QColor(110, 110, 110), Button::Selected);
        // The index is captured by value, since the loop variable is gone by the time a click
        // arrives.
        connect(b, &QAbstractButton::clicked, this, [this, i] { setSelectedSegment(i); });
        segments_.append(b);
    }
    const auto small = [this] {
        auto* l = new Label(this);
        l->setLabelFont(Fonts::system(9));
        l->setTextColor(QColor(128, 128, 128));
        return l;
    };
    for (int i = 0; i < 5; ++i) prices_.append(small());
    for (int i = 0; i < 4; ++i) quantities_.append(small());
    for (int i = 0; i < 3; ++i) times_.append(small());
    times_[1]->setAlignment(Qt::AlignHCenter);
    times_[2]->setAlignment(Qt::AlignRight);
    box_ = new QWidget(this);
    box_->setObjectName(QStringLiteral("showDatilView"));
    Layer::of(box_)->setBackgroundColor(QColor(0, 0, 0, 102));
    Layer::of(box_)->setCornerRadius(5);
    for (int i = 0; i < 3; ++i) {
        auto* l = new Label(box_);
        l->setTextColor(Qt::white);
        // Lines start at 5, 26 and 47 and the last ends at 68, which fits the 74 high frame
        // boxFrame() gives. The 300 width is only an upper limit: the box, as their parent, clips
        // them to its own width.
        l->setGeometry(5, 5 + 21 * i, 300, 21);
        View::setTag(l, i + 1);
        boxLabels_.append(l);
    }
    box_->hide();
    // Has to come last: it runs recompute(), which writes into the labels and places the segment
    // buttons made above.
    setSelectedSegment(0);
}

// Before the view has a width, 375 stands in, so slots never get a zero or negative width from it.
// The height is the constant kHeight, whatever height the widget really has.
Geometry Listing_PriceHistoryView::geometry() const
{
    Geometry g;
    g.width = width() > 0 ? width() : 375;
    g.height = kHeight;
    return g;
}

// Empties the chart at once, so the days of the commodity shown before don't stay up while the
// request runs, then asks anew. If the request can't be sent or fails, the chart stays empty and
// the no-data block is not run.
void Listing_PriceHistoryView::viewWillShow()
{
    data_.clear();
    haveData_ = false;
    crossHair_.clear();
    box_->hide();
    recompute();
    // Counted up before the early returns below: even a showing that sends nothing must make the
    // replies still under way stale.
    const quint64 generation = ++generation_;
    if (commodityID_.isEmpty()) return;
    auto request = profile_.makeRecord<Listing_CommodityHistoryPriceQueryRequestVO>(
        QStringLiteral("CommodityHistoryPriceQueryRequestVO"));
    request->commodityID = commodityID_;
    request->startDate = Clock::current()->now().date().toString(QStringLiteral("yyyy-MM-dd"));
    request->queryDirection = QStringLiteral("1");
    request->queryCountNum = QString::number(kQueryCount);
    // The reply may come after the view is deleted; the guarded pointer then reads null and the
    // callbacks stop at their first check.
    const QPointer<Listing_PriceHistoryView> self(this);
    // Without a session's transport nothing is asked, whoever would send it.
    const std::shared_ptr<HttpTrade> transport = session_.transport ? session_.transport() : nullptr;
    if (!transport) return;
    // A session with its own sender replaces the transport call altogether. Its callback has no
    // error branch: an empty reply is dropped here without a word to the session's handlers.
    if (session_.sendPriceHistory) {
        session_.sendPriceHistory(request, [self, generation](const Listing_BoardSession::PriceHistoryReply& reply) {
            if (!self || self->generation_ != generation || !reply) return;
            self->takeReply(*reply);
        }, this);
        return;
    }
    transport->sendAsync<Listing_CommodityHistoryPriceQueryResponseVO>(
        std::shared_ptr<const Listing_CommodityHistoryPriceQueryRequestVO>(request), this, [self, generation](TypedReply<Listing_CommodityHistoryPriceQueryResponseVO> reply) {
            // A reply for the commodity shown before is not this chart's.
            if (!self || self->generation_ != generation) return;
            // The request got no usable reply: the error is logged under the object name set in
            // the constructor and passed to the session, if it has a handler.
            if (!reply.ok()) {
                const QString text = HttpTrade::errorTextForCode(reply.error->code);
                QORV_LOG_ERROR("%@ 发生错误 = %@", self->objectName(), text);
                if (self->session_.transportFailure) self->session_.transportFailure(AlertCause::outcome(), *reply.error, text);
                return;
            }
            // Only a negative code counts as a refusal. A reply without a result block is taken as
            // accepted, and its rows are read.
            const auto& result = reply->result;
            if (result && result->retCode() < 0) {
                if (self->session_.refusal) self->session_.refusal(AlertCause::outcome(), reply.reply.get(), result->retCode(), result->retMessage);
                return;
            }
            self->takeReply(*reply.reply);
        });
}

// Cuts each date at its first space, so "2024-03-05 00:00:00" becomes "2024-03-05". period()
// compares dates as yyyy-MM-dd text, and a time left on would also show in the labels. Null rows
// are skipped; a missing list counts as no days.
void Listing_PriceHistoryView::takeReply(const Listing_CommodityHistoryPriceQueryResponseVO& reply)
{
    QList<Day> records;
    if (reply.resultList)
        for (const auto& r : reply.resultList->recs)
            if (r) records.append({r->date.section(QLatin1Char(' '), 0, 0), r->price, r->quantity});
    takeRecords(records);
}

// The no-data block depends on the whole list, not on the selected period: days older than the
// period leave the chart empty without running it. It runs last, when flag, labels and scales
// already match the new records.
void Listing_PriceHistoryView::takeRecords(const QList<Day>& records)
{
    data_ = records;
    haveData_ = !data_.isEmpty();
    recompute();
    if (!haveData_ && nodata_) nodata_();
}

// An index outside 0 to 3 leaves no button selected, and since period() then returns nothing, the
// records shown before stay.
void Listing_PriceHistoryView::setSelectedSegment(int index)
{
    segment_ = index;
    for (int i = 0; i < segments_.size(); ++i) segments_[i]->setSelected(i == index);
    recompute();
}

// Brings everything derived from data_ and segment_ up to date. The order matters: prices() and
// quantities() read period_.records, so the period must be stored before the scales are computed,
// and the labels are placed by the new record count.
void Listing_PriceHistoryView::recompute()
{
    const std::optional<Period> p = Listing_PriceHistory::period(data_, segment_, Clock::current()->now().date());
    if (p) {
        period_.records = p->records;
        period_.show1 = p->show1;
        period_.show2 = p->show2;
        period_.show3 = p->show3;
        // A period without records keeps the labels it showed.
        if (!p->records.isEmpty()) {
            period_.time1 = p->time1;
            period_.time2 = p->time2;
            period_.time3 = p->time3;
            if (p->records.size() == 1) period_.time1 = period_.time3 = QString();
            if (p->records.size() == 2) period_.time2 = QString();
        }
        // The visibility follows the flags even for an empty period, while the texts are only
        // written when there are records.
        for (int i = 0; i < 3; ++i) times_[i]->setVisible(i == 0 ? p->show1 : i == 1 ? p->show2 : p->show3);
        if (!p->records.isEmpty()) {
            if (p->show1) times_[0]->setText(p->time1);
            if (p->show2) times_[1]->setText(p->time2);
            if (p->show3) times_[2]->setText(p->time3);
        }
    }
    // Prices from 10 to 16 give a middle of 13 and a grid of 1, so the scale starts at 9 and its
    // labels run 9.00, 11.00, 13.00, 15.00, 17.00.
    priceScale_ = Listing_PriceHistory::priceScale(prices());
    // With a largest quantity of 10 and whole units, 10 / 7 rounds up to 2 and the labels read 16,
    // 12, 8, 4 from the top.
    quantityScale_ = Listing_PriceHistory::quantityScale(quantities(), profile_.chart.fractionalQuantityUnit);
    for (int i = 0; i < 5; ++i) prices_[i]->setText(priceScale_.labels.value(i));
    for (int i = 0; i < 4; ++i) quantities_[i]->setText(quantityScale_.labels.value(i));
    layoutLabels();
    update();
}

// Keeps one entry for each record, NaN included, because the index in this list is the day's slot.
// Dropping unread days here would shift later dots away from their bars and dates.
QList<double> Listing_PriceHistoryView::prices() const
{
    QList<double> out;
    for (const Day& r : period_.records) out.append(numberOf(r.price));
    return out;
}

QList<double> Listing_PriceHistoryView::quantities() const
{
    QList<double> out;
    for (const Day& r : period_.records) out.append(numberOf(r.quantity));
    return out;
}

QStringList Listing_PriceHistoryView::priceLabels() const
{
    QStringList out;
    for (Label* l : prices_) out.append(l->text());
    return out;
}

QStringList Listing_PriceHistoryView::quantityLabels() const
{
    QStringList out;
    for (Label* l : quantities_) out.append(l->text());
    return out;
}

QStringList Listing_PriceHistoryView::detailTexts() const
{
    QStringList out;
    for (Label* l : boxLabels_) out.append(l->text());
    return out;
}

void Listing_PriceHistoryView::layoutLabels()
{
    const Geometry g = geometry();
    const int w = static_cast<int>(g.width);
    // Multiplying before dividing keeps rounding from adding up: at width 375 the buttons start at
    // 30, 108, 187 and 266, each 78 wide.
    for (int i = 0; i < 4; ++i) segments_[i]->setGeometry(30 + i * (w - 60) / 4, 8, (w - 60) / 4, 26);
    for (int k = 0; k < 5; ++k) {
        // Lifting the 14 high label by 7 centres it on its line. At height 200 the lines lie 31.75
        // apart, up from 185.
        const int y = static_cast<int>(g.bottom() - k * g.step()) - 7;
        prices_[k]->setGeometry(0, y, 29, 14);
        // The bottom axis has no quantity label. Level 1 takes the last entry and level 4 the
        // first, as the quantity labels are kept top first.
        if (k >= 1) quantities_[4 - k]->setGeometry(w - 29, y, 29, 14);
    }
    const double slot = g.slotWidth(static_cast<int>(period_.records.size()));
    // Half a slot brings the outer dates to the first and last day's centre: the left label starts
    // 30 before the first centre, the right one ends 30 after the last. Without records the inset
    // is 0.
    const int inset = static_cast<int>(slot / 2);
    times_[0]->setGeometry(30 + inset - 30, kHeight - 14, 90, 14);
    times_[1]->setGeometry(w / 2 - 45, kHeight - 14, 90, 14);
    times_[2]->setGeometry(w - 30 - inset - 60, kHeight - 14, 90, 14);
}

// Only the labels need placing again; the scales don't depend on the width, and painting takes its
// geometry afresh.
void Listing_PriceHistoryView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutLabels();
}

void Listing_PriceHistoryView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Geometry g = geometry();
    QPen axis(kAxis, 0.5);
    p.setPen(axis);
    p.drawLine(QPointF(Geometry::kLeft, Geometry::kTop), QPointF(Geometry::kLeft, g.bottom()));
    p.drawLine(QPointF(Geometry::kLeft, g.bottom()), QPointF(g.right(), g.bottom()));
    p.drawLine(QPointF(g.right(), Geometry::kTop), QPointF(g.right(), g.bottom()));
    QPen grid(kAxis, 0.3);
    // Qt measures dashes in pen widths, so these are 0.3 long with gaps of the same length.
    grid.setDashPattern({1, 1});
    p.setPen(grid);
    for (int k = 1; k <= 4; ++k) {
        const double y = g.bottom() - k * g.step();
        p.drawLine(QPointF(Geometry::kLeft, y), QPointF(g.right(), y));
    }
    // Both lists come from the same records, so index i means the same day in each and n serves as
    // the slot count for bars and points alike.
    const QList<double> ps = prices(), qs = quantities();
    const int n = static_cast<int>(ps.size());
    if (n > 0 && !qs.isEmpty()) {
        // A year is 365 bars, each narrower than a pixel: filled one by one with
        // antialiasing, translucent slivers cost many times the rest of the chart, so they
        // go to the painter in one call on whole pixels.
        QList<QRectF> bars;
        bars.reserve(qs.size());
        for (int i = 0; i < qs.size(); ++i)
            if (std::isfinite(qs.at(i))) bars.append(g.bar(i, n, qs.at(i), quantityScale_));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(kBar);
        p.drawRects(bars.constData(), static_cast<int>(bars.size()));
        p.setRenderHint(QPainter::Antialiasing, true);
        // drawPath() also fills with the current brush, so without this the price line would
        // enclose areas in the bar colour.
        p.setBrush(Qt::NoBrush);
        QPainterPath line, dots;
        // A price that did not read has no dot; the line breaks there and starts again at
        // the next one that did.
        bool joined = false;
        for (int i = 0; i < n; ++i) {
            if (!std::isfinite(ps.at(i))) {
                joined = false;
                continue;
            }
            const QPointF pt = g.point(i, n, ps.at(i), priceScale_);
            if (!joined) line.moveTo(pt);
            else line.lineTo(pt);
            joined = true;
            // Dots gather in a path of their own, to be drawn over the finished line in another
            // colour. A price between two unread ones gets no line but still has its dot.
            dots.addEllipse(pt, 1, 1);
        }
        p.setPen(QPen(kAxis, 1));
        p.drawPath(line);
        p.setPen(QPen(kDot, 1));
        p.drawPath(dots);
    }
    p.setPen(QPen(QColor(200, 200, 200), 1));
    for (const QLineF& l : crossHair_) p.drawLine(l);
}

// With five records at width 375 a slot is 63 wide: x = 100 falls in slot 1, whose centre is
// 124.5. That lies in the left half, so the box opens to the right of it.
void Listing_PriceHistoryView::touchAt(int x)
{
    const QList<double> ps = prices();
    const Touch t = Listing_PriceHistory::touchAt(geometry(), x, ps, priceScale_);
    crossHair_ = t.lines;
    if (t.slot) {
        const Day& r = period_.records.at(*t.slot);
        boxLabels_[0]->setText(r.date);
        // Either figure that did not read shows "--", never 0.00 or the word received.
        const Figure price = Figure::readSent(r.price), quantity = Figure::readSent(r.quantity);
        boxLabels_[1]->setText(QStringLiteral("价格:%1").arg(price.fixedText(2)));
        boxLabels_[2]->setText(QStringLiteral("数量:%1").arg(quantity.known() ? r.quantity : quantity.wholeText()));
        const QFont font = Fonts::system(17);
        const QString dash = QStringLiteral("--");
        // The widest of the three lines sets the box width; boxFrame() adds 10, five on each side
        // of the text.
        const double b = std::max({Fonts::textWidth(QStringLiteral("价格:%1").arg(price.known() ? r.price : dash), font),
                                   Fonts::textWidth(QStringLiteral("数量:%1").arg(quantity.known() ? r.quantity : dash), font),
                                   Fonts::textWidth(r.date, font)});
        const double w = geometry().slotWidth(static_cast<int>(ps.size()));
        const double c = Geometry::kLeft + *t.slot * w + w / 2;
        box_->setGeometry(Listing_PriceHistory::boxFrame(c, b, geometry().width).toRect());
        box_->show();
        box_->raise();
    }
    update();
}

void Listing_PriceHistoryView::touchEnded()
{
    crossHair_.clear();
    box_->hide();
    update();
}

void Listing_PriceHistoryView::mousePressEvent(QMouseEvent* event)
{
    touchAt(static_cast<int>(event->position().x()));
}

// Qt sends moves only while a button is held unless mouse tracking is switched on, so the
// cross-hair follows a drag, not a hover.
void Listing_PriceHistoryView::mouseMoveEvent(QMouseEvent* event)
{
    touchAt(static_cast<int>(event->position().x()));
}

void Listing_PriceHistoryView::mouseReleaseEvent(QMouseEvent*)
{
    touchEnded();
}

} // namespace qorv
