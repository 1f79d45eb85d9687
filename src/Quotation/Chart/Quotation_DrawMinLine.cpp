/*
 * Draws one commodity's trading day as a price and average trace above volume bars and a holding
 * line, with a cursor that shows the values of one point. Each paint fetches the current records,
 * finds the value ranges, lays out the panes and axes, and draws the trace last. The axes widen
 * the ranges to even steps and the trace converts by the widened ones, so that order must stay.
 * The cursor and its label are painted separately and rely on the rectangles, ranges, precision
 * and record the last paint left behind. Until the property and the trading sections are known, a
 * loading text stands in for the chart.
 */
#include "Quotation/Chart/Quotation_DrawMinLine.h"

#include "Quotation/Chart/Quotation_Canvas.h"
#include "Quotation/Chart/Quotation_ChartText.h"
#include "Quotation/Chart/Quotation_PaintMainView.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/ui/Style.h"

#include <cmath>

namespace qorv {

using R = Quotation_RHColor;
using Quotation_ChartText::color;

using Quotation_ChartText::isIndex;
using Quotation_ChartText::trunc64;
using Quotation_ChartText::widthOf;

namespace {
// True only at exactly 90000; at 90001 it is already false. While it holds, the price axis and the
// start of the trace can be centred on the open price instead of yesterday's balance.
bool atNine(const Quotation_Quote& q)
{
    return q.tradeTime == 90000;
}
} // namespace

// Any of the records looked up here may still be absent; paintWithContextRef looks again for
// whichever is missing. The view may be null, and then the gestures change state without asking
// for a paint.
Quotation_DrawMinLine::Quotation_DrawMinLine(const Quotation_CommodityInfo& commodity, Quotation_PaintMainView* view)
    : commodityInfo_(commodity), view_(view)
{
    initFont();
    auto m = Quotation_MemoryData::getInstance();
    market_ = m->marketData(commodity.marketID);
    property_ = m->commodityProperty(commodity);
    lookUpSections();
}

// Margins, row counts and label rows are all multiples of fH_ and fW_, so after a font change the
// rectangles are out of date until drawGrid has run again.
void Quotation_DrawMinLine::initFont()
{
    font_ = Quotation_ChartText::scaledFont(8);
    fH_ = trunc64(Quotation_Canvas::textHeight(QStringLiteral("a"), font_));
    fW_ = trunc64(widthOf(QStringLiteral("a"), font_));
    // The loading text keeps its size whatever the user's text size.
    loadingFont_ = Fonts::system(14);
}

// Called again by the paint for as long as the sections are empty. The two day lengths change only
// when both market and sections are there; otherwise they keep their earlier values.
void Quotation_DrawMinLine::lookUpSections()
{
    auto m = Quotation_MemoryData::getInstance();
    sections_ = Quotation_CommonTools::GetTimeRange(*m, commodityInfo_);
    market_ = m->marketData(commodityInfo_.marketID);
    if (market_ && !sections_.isEmpty()) {
        // Two scales of the same day: totalMinNum_ counts minutes, minLineNum_ counts points. 240
        // minutes at an interval of 30 make 240 * (60 / 30) = 480 points. The division is in whole
        // numbers, so the count is exact only for intervals that divide 60. An interval of 0 gives
        // no points, and computerPos then places no cursor.
        totalMinNum_ = Quotation_CommonTools::GetTotalMinute(sections_);
        const int interval = m->minlineInterval.load();
        minLineNum_ = interval == 0 ? 0 : totalMinNum_ * (60 / interval);
    }
}

void Quotation_DrawMinLine::drawLoading(Quotation_Canvas& canvas, const QRectF& rc)
{
    const bool unquoted = Quotation_MemoryData::getInstance()->isUnquoted(commodityInfo_);
    const QString text = Quotation_ChartText::text(unquoted ? "NoQuotation" : "LoadingData");
    canvas.drawText(text, QPointF((rc.width() - widthOf(text, loadingFont_)) / 2, rc.y() + rc.height() / 2),
                    loadingFont_, QColor(Qt::gray));
}

void Quotation_DrawMinLine::paintWithContextRef(Quotation_Canvas& canvas, const QRectF& rc)
{
    auto m = Quotation_MemoryData::getInstance();
    // data_ holds this record for the whole paint and for the cursor afterwards, so later steps
    // read one and the same state even if a newer record is stored meanwhile.
    data_ = m->getCommodityDataWithCommodityInfo(commodityInfo_);
    market_ = m->marketData(commodityInfo_.marketID);
    if (!property_) property_ = m->commodityProperty(commodityInfo_);
    // The axis needs the property's precision, so nothing but the loading text is drawn without
    // it. The request is made on every paint that still finds it missing.
    if (!property_) {
        drawLoading(canvas, rc);
        auto request = std::make_shared<Quotation_CommodityPropertyRequestVO>();
        request->marketID = commodityInfo_.marketID;
        request->commodityID = commodityInfo_.commodityID;
        m->askForData(request);
        return;
    }
    if (sections_.isEmpty()) lookUpSections();
    if (sections_.isEmpty()) {
        drawLoading(canvas, rc);
        // Making the market current has the data service fetch its sections.
        m->setCurMarketID(property_->marketID);
        return;
    }
    if (data_) {
        getMaxMinPrice();
        if (!data_->minLineArray.isEmpty()) {
            // The holding range is found anew on each paint because drawVolumeAxes widens it;
            // kept, it would grow with every repaint. maxVolume_ is not reset here and only rises.
            maxReserveCount_ = 0;
            minReserveCount_ = 0;
            const auto& list = data_->minLineArray;
            for (int i = 0; i < list.size(); ++i) {
                // totalAmount is a running total, so a point's volume is its difference from the
                // point before. Totals of 100, 130 and 180 are volumes of 100, 30 and 50.
                const qint64 v = list[i].totalAmount - (i > 0 ? list[i - 1].totalAmount : 0);
                if (v > maxVolume_) maxVolume_ = v;
                const qint64 r = list[i].reserveCount;
                if (r > maxReserveCount_) maxReserveCount_ = r;
                // A minimum of 0 means that none has been taken yet, so the first holding is
                // accepted whatever its size.
                if (minReserveCount_ == 0 || r < minReserveCount_) minReserveCount_ = r;
            }
        }
    }
    // drawGrid has to come first: it sets the rectangles and final ranges the trace is converted
    // with, and returns false when the area is too small for a single row.
    if (drawGrid(canvas, rc)) drawTrace(canvas);
}

// Makes a range with yesterday's balance Y exactly in the middle, as wide as the larger of the
// day's two moves. With Y 100, high 103 and low 99 the moves are 3 and 1, so the range becomes 97
// to 103. Without a quote the former range stays.
void Quotation_DrawMinLine::getMaxMinPrice()
{
    if (!data_ || !data_->quote) return;
    const Quotation_Quote& q = *data_->quote;
    const float Y = q.yesterBalancePrice, H = q.highPrice, L = q.lowPrice;
    maxPrice_ = H >= Y ? H : Y;
    if (maxPrice_ < 0.001f) return;
    minPrice_ = L <= Y ? L : Y;
    // The least half range, which keeps a nearly still price from filling the pane. With Y 100 and
    // a precision other than 3 it is 0.1, so a high of 100.05 and a low of 100 give 99.9 to 100.1.
    const float least = property_ && property_->getPrecision() == 3 ? 0.0055f : Y / 1000;
    // High and low are both 0, so there is no day's range to use; 0 to 2 * Y still puts Y in the
    // middle.
    if (H == 0 && L == 0) {
        minPrice_ = 0;
        maxPrice_ = 2 * Y;
        return;
    }
    float up = H - Y;
    if (up < least) {
        maxPrice_ = Y + least;
        // A move below the least counts as 0, so that the comparison at the end lets the other
        // side decide. If both are 0, neither branch there runs and the range stays at Y plus and
        // minus the least.
        up = 0;
    } else {
        maxPrice_ = H;
    }
    float down = Y - L;
    if (down < least) {
        minPrice_ = Y - least;
        down = 0;
    } else {
        minPrice_ = L;
    }
    if (up > down) minPrice_ = Y - up;
    else if (up < down) maxPrice_ = Y + down;
}

bool Quotation_DrawMinLine::drawGrid(Quotation_Canvas& canvas, const QRectF& rc)
{
    // The left margin holds the price labels and the cursor's panel, the right one the percentages
    // and holdings.
    const qint64 Lw = 9 * fW_ - 1;
    const qint64 Pw = trunc64(widthOf(QStringLiteral("10.00%"), font_) + 5);
    // The heights leave one text row above each pane and one below for the times. With a height of
    // 400 and fH_ 12 the price pane gets 280 - 6 = 274 and the volume pane 120 - 30 = 90; 12 + 274
    // + 12 + 90 = 388 leaves 12 at the bottom.
    rcPrice_ = QRectF(rc.x() + Lw, rc.y() + fH_, rc.width() - Pw - Lw, trunc64(rc.height() * 7 / 10 - (fH_ / 2)));
    rcVolume_ = QRectF(rc.x() + Lw, rcPrice_.y() + rcPrice_.height() + fH_, rc.width() - Pw - Lw,
                       trunc64(rc.height() * 3 / 10 - ((5 * fH_) / 2)));
    // drawLabel fills 8 rows in its short form and 14 in its full one, so 9 and 15 rows leave one
    // spare.
    const qint64 K = Quotation_MemoryData::getInstance()->curTradeModeID() == QLatin1String("3") ? 9 : 15;
    rcLabel_ = QRectF(rc.x() + 1, rc.y() + fH_ + 3, Lw, std::min<qreal>(rc.height(), qreal(fH_ * K)));
    if (fH_ <= 0) return false;
    // About one row per one and a half text heights, made even so that a line falls on the middle
    // price. 274 / 12 * 2 / 3 is 15.2, cut to 15 and raised to 16.
    int rows = int(std::trunc(2 * (rcPrice_.height() / fH_) / 3));
    if (rows % 2 != 0) rows += 1;
    if (rows < 1) return false;

    canvas.setStroke(color(R::clGrid), 1);
    for (int j = 0; j <= rows; ++j) {
        const qreal y = rcPrice_.y() + rcPrice_.height() * j / rows;
        canvas.drawLine(QPointF(rcPrice_.x(), y), QPointF(rcPrice_.right(), y));
    }
    int vrows = int(std::trunc(2 * (rcVolume_.height() / fH_) / 3));
    // At least one row, since the lines here and the labels in drawVolumeAxes divide by vrows.
    if (vrows < 1) vrows = 1;
    for (int k = 0; k <= vrows; ++k) {
        const qreal y = rcVolume_.y() + rcVolume_.height() * k / vrows;
        canvas.drawLine(QPointF(rcVolume_.x(), y), QPointF(rcVolume_.right(), y));
    }
    drawTimeAxis(canvas);
    // Without a quote the empty grid with its time axis is still a finished drawing; drawTrace
    // makes its own test and draws nothing.
    if (!data_ || !data_->quote) return true;
    drawPriceAxis(canvas, rows);
    drawVolumeAxes(canvas, rc, vrows);
    return true;
}

void Quotation_DrawMinLine::drawTimeAxis(Quotation_Canvas& canvas)
{
    if (totalMinNum_ == 0 && market_) totalMinNum_ = Quotation_CommonTools::GetTotalMinute(sections_);
    const qint64 T = totalMinNum_;
    const qint64 E = getXFromTimeIndex(T);
    if (sections_.isEmpty()) return;
    const int n = sections_.size();
    // Minute counts at which sections meet: 0 for the start of the day, then the end of each
    // section. An entry that is neither first nor last ends one section and starts the one at the
    // same position in sections_, which is how next is found below.
    QList<qint64> limits{0};
    for (const Quotation_TradeSection& s : sections_)
        limits << Quotation_CommonTools::GetTimeIndexFromTime(s.endDate, s.endTime, &sections_) + 1;

    const qint64 markWidth = trunc64(widthOf(QStringLiteral("09:30"), font_));
    const QColor grid = color(R::clGrid);
    auto verticals = [&](qint64 X) {
        canvas.drawLine(QPointF(X, rcPrice_.y()), QPointF(X, rcPrice_.bottom()));
        canvas.drawLine(QPointF(X, rcVolume_.y()), QPointF(X, rcVolume_.bottom()));
    };
    qint64 lastX = 0;
    QString lastText = QStringLiteral("09:00");
    qint64 r = 0;
    while (T - r >= 0) {
        // The closing mark takes the place of a 30-minute mark fewer than 10 minutes before it:
        // with T 245, r 240 becomes 245. The test r > 0 keeps the mark at 0 on a day shorter than
        // 10 minutes.
        const qint64 v = (T - r < 10 && r > 0) ? T : r;
        // Mark v stands at the end of minute v, which has index v - 1; the start of the day has no
        // minute before it and uses index 0.
        qint64 X = getXFromTimeIndex(v == 0 ? 0 : v - 1);
        const int limit = limits.indexOf(v);
        QString next;
        if (limit >= 1 && limit <= n - 1) next = Quotation_CommonTools::GetTimeStrWithHHmm(sections_[limit].beginTime);
        bool label = true;
        canvas.setStroke(grid, 1);
        if (limit >= 0) {
            // xOnScale stays one pixel inside the pane on both sides, so the outer lines are moved
            // out by one to lie on the pane's edges.
            if (v == 0) X -= 1;
            else if (v == T) X += 1;
            // An ordinary mark gets a dashed line only when it is clear of the last label and of
            // the day's end. The line may still go without a label, when the last text, perhaps a
            // double one, is too wide for the gap.
            verticals(X);
        } else if (X - lastX > 1.2 * markWidth && E - X > markWidth) {
            canvas.setDash(2, 2, 2);
            verticals(X);
            canvas.clearDash();
            label = X - lastX >= trunc64(widthOf(lastText, font_));
        } else {
            label = false;
        }
        if (label) {
            const qint64 t = v == 0 ? sections_.first().beginTime
                             : v == T ? sections_.last().endTime
                                      : Quotation_CommonTools::GetTimeFromTimeIndex(v - 1, &sections_);
            QString text = Quotation_CommonTools::GetTimeStrWithHHmm(t);
            // Where two sections meet, both times are shown, such as 11:30/13:30, unless they are
            // equal.
            if (!next.isNull() && next != text) text += QStringLiteral("/") + next;
            const qreal textW = widthOf(text, font_);
            // Labels at section limits are drawn regardless of space, so an earlier label too
            // close to the left is painted over first.
            if (X - lastX < trunc64(textW)) {
                const qreal lastW = widthOf(lastText, font_);
                canvas.fillRect(QRectF(lastX - lastW / 2, rcVolume_.bottom() + 1, lastW, fH_), color(R::clBackGround));
            }
            canvas.drawText(text, QPointF(X - textW / 2, trunc64(rcVolume_.bottom())), font_, color(R::clNumber));
            lastX = X;
            lastText = text;
        }
        // This is the loop's way out: r is capped at T, so T - r would stay at 0 and the condition
        // would hold forever.
        if (v == T) break;
        r = std::min(v + 30, T);
    }
}

// Rounds the range up to a whole number of price steps per row and centres it on B. The caller has
// checked the quote, and the paint the property. precision_ is kept for the cursor's label.
void Quotation_DrawMinLine::drawPriceAxis(Quotation_Canvas& canvas, int rows)
{
    const Quotation_Quote& q = *data_->quote;
    precision_ = property_->getPrecision();
    const float p10 = std::pow(10.0f, float(precision_));
    // The range in price steps. 97 to 103 at precision 2 gives 600; with 16 rows that is raised to
    // 38 * 16 = 608, so each row is 0.38 and the labels need no rounding.
    qint64 s = trunc64((maxPrice_ - minPrice_) * p10 + 1 - 1 / p10);
    if (s % rows != 0) s = (s / rows + 1) * rows;
    // A range below one price step (a flat, low price) would give every row the same
    // label; one step per row keeps them apart.
    if (s < rows) s = rows;
    const float span = float(s) / p10;
    const float B = atNine(q) && q.curPrice > 0.01f ? q.openPrice : q.yesterBalancePrice;
    // These replace the range from getMaxMinPrice, and getYFromPrice uses them from here on. With
    // B 100 and a span of 6.08 they are 103.04 and 96.96.
    maxPrice_ = B + span / 2;
    minPrice_ = B - span / 2;
    for (int j = 0; j <= rows; ++j) {
        const float Z = maxPrice_ - (maxPrice_ - minPrice_) * float(j) / float(rows);
        const QColor c = Quotation_ChartText::priceColor(Z, B);
        const qreal lineY = rcPrice_.y() + rcPrice_.height() * j / rows;
        // The base price's line gets a second stroke one pixel lower, which makes it stand out as
        // double width.
        if (Z == B && maxPrice_ > minPrice_) {
            canvas.setStroke(color(R::clGrid), 1);
            canvas.drawLine(QPointF(rcPrice_.x(), lineY + 1), QPointF(rcPrice_.right(), lineY + 1));
        }
        const QString text = Quotation_CommonTools::StringWithDouble(Z, precision_);
        const QFont font = Quotation_ChartText::shrinkToWidth(text, font_, rcPrice_.x() - 1);
        const qint64 y = trunc64(lineY - (fH_ / 2));
        canvas.drawText(text, QPointF(trunc64(rcPrice_.x() - widthOf(text, font) - 1), y), font, c);
        // The percentage is the distance from B, and 0 when B is 0. The sign is dropped from the
        // text, so both 103.04 and 96.96 against 100 read 3.04%, told apart by the row's colour.
        const double rate = B == 0 ? 0 : (double(Z) - B) * 100 / B;
        const QString percent = Quotation_CommonTools::StringWithDouble(std::fabs(rate), 2) + QStringLiteral("%");
        canvas.drawText(percent, QPointF(trunc64(rcPrice_.right() + 2), y), font_, c);
    }
}

void Quotation_DrawMinLine::drawVolumeAxes(Quotation_Canvas& canvas, const QRectF& rc, int vrows)
{
    // A holding that never changed has no range to scale by. One of 500 with 5 rows gets 499 to
    // 504, one unit per row. A holding of 0 is left alone, and getYFromReserve puts it on the
    // bottom.
    if (maxReserveCount_ == minReserveCount_) {
        if (maxReserveCount_ >= 1) {
            const qint64 old = maxReserveCount_;
            maxReserveCount_ = old + vrows - 1;
            minReserveCount_ = old - 1;
        }
    } else {
        // A tenth of the range, at least 1, is added at both ends so the line keeps off the pane's
        // edges: 1000 to 1200 becomes 980 to 1220.
        const qint64 d = std::max<qint64>(1, trunc64((maxReserveCount_ - minReserveCount_) * 0.1));
        maxReserveCount_ += d;
        minReserveCount_ -= d;
    }
    // With at least one unit per row, no two volume labels come from the same number. The bottom
    // line gets no label, as k stops before vrows.
    if (maxVolume_ < vrows) maxVolume_ = vrows;
    for (int k = 0; k < vrows; ++k) {
        const qint64 y = trunc64(rcVolume_.y() + rcVolume_.height() * k / vrows - (fH_ / 2));
        const qint64 volume = maxVolume_ - (maxVolume_ * k) / vrows;
        const QString text = Quotation_CommonTools::numberShortDisplay(float(volume));
        canvas.drawText(text, QPointF(trunc64(rcVolume_.x() - trunc64(widthOf(text, font_))), y), font_,
                        color(R::clVolume));
        const qint64 holding = maxReserveCount_ - ((maxReserveCount_ - minReserveCount_) * k) / vrows;
        const QString hold = Quotation_CommonTools::numberShortDisplayForCurVol(holding);
        const qint64 x = trunc64(rcVolume_.right() + 1);
        const QFont font = Quotation_ChartText::shrinkToWidth(hold, font_, rc.right() - x);
        canvas.drawText(hold, QPointF(x, y), font, color(R::clReserve));
    }
}

// Fills the list up to the market's clock and mends points without a price, and tells whether it
// changed anything. On a list already complete it returns false, so a repaint with nothing new
// leaves the stored record alone. This needs a quote and a balance of yesterday other than 0, both
// of which drawTrace checks first.
bool Quotation_DrawMinLine::completeMinLine(QList<Quotation_MinLineData>& list) const
{
    const Quotation_Quote& q = *data_->quote;
    const float Y = q.yesterBalancePrice;
    bool changed = false;
    Quotation_MinLineData last;
    if (list.isEmpty()) {
        last.averPrice = last.curPrice = Y;
        last.reserveCount = q.reserveCount;
    } else {
        // The holding at the day's start is the present one less the day's change: 5200 with a
        // change of 200 gives 5000. Points before the first trade are set to it, and the loop
        // stops at the first point with a traded total.
        const qint32 opening = q.reserveCount != 0 ? q.reserveCount - q.reserveChange : 0;
        for (Quotation_MinLineData& p : list) {
            if (p.totalAmount != 0) break;
            if (p.reserveCount != opening) {
                p.reserveCount = opening;
                changed = true;
            }
        }
        // Taken after the loop above, so that the copies appended below carry the corrected
        // holding.
        last = list.last();
    }
    const qint64 count = list.size();
    if (market_) {
        const qint64 idx = Quotation_CommonTools::GetMinLineIndexFromDate(
            market_->date, market_->time, &sections_, Quotation_MemoryData::getInstance()->minlineInterval.load());
        // Each missing point repeats the last one: its price runs on flat and, the total being the
        // same, its volume is 0. With 3 points and idx 5, three are added. They all bear the
        // market's present time; their place in the list decides where they are drawn.
        for (qint64 i = count; i <= idx; ++i) {
            Quotation_MinLineData p = last;
            p.tradeDate = market_->date;
            p.time = market_->time;
            list.append(p);
            changed = true;
        }
    }
    for (Quotation_MinLineData& p : list) {
        if (p.curPrice == 0) {
            p.averPrice = p.curPrice = Y;
            changed = true;
        }
    }
    return changed;
}

void Quotation_DrawMinLine::drawTrace(Quotation_Canvas& canvas)
{
    if (!data_ || !data_->quote || data_->quote->yesterBalancePrice < 0.01f || sections_.isEmpty()) return;
    auto m = Quotation_MemoryData::getInstance();
    // Works on a copy, since the record is shared and read-only here. If the update below returns
    // no record, the completed copy is drawn all the same.
    QList<Quotation_MinLineData> list = data_->minLineArray;
    if (completeMinLine(list)) {
        // Completed on the newest record, under the writers' lock, so an answer stored in
        // the meantime is neither lost nor overwritten.
        const auto stored = m->updateCommodityData(
            commodityInfo_,
            [this](Quotation_CommodityData& d) {
                if (d.quote) completeMinLine(d.minLineArray);
            },
            false);
        if (stored) {
            data_ = stored;
            list = stored->minLineArray;
        }
    }
    const Quotation_Quote& q = *data_->quote;
    const float Y = q.yesterBalancePrice;
    const qint64 baseY = getYFromPrice(atNine(q) ? q.openPrice : Y);
    // computerPos uses this count to keep the cursor on points that exist.
    curMinLineNum_ = list.size();
    const bool index = isIndex(property_.get());
    qint64 prevX = trunc64(rcPrice_.x()), prevPriceY = baseY, prevAvgY = baseY, prevResY = 0;
    // Gathered per colour and drawn in one call each: a day holds hundreds of points.
    QList<QLineF> average, volumes, prices, holdings;
    for (qint64 i = 0; i < curMinLineNum_; ++i) {
        const Quotation_MinLineData& p = list[i];
        const qint64 X = getXFromTimeIndex(i);
        // A value outside the day's low and high repeats the previous height instead of leaving
        // the pane. While both are still 0, a priced point counts as outside and the trace runs
        // level from baseY.
        const auto within = [&q](float v) { return v >= q.lowPrice && v <= q.highPrice; };
        const qint64 priceY = within(p.curPrice) ? getYFromPrice(p.curPrice) : prevPriceY;
        const qint64 avgY = within(p.averPrice) ? getYFromPrice(p.averPrice) : prevAvgY;
        const qint64 vol = p.totalAmount - (i > 0 ? list[i - 1].totalAmount : 0);
        if (!index) average.append(QLineF(prevX, prevAvgY, X, avgY));
        if (vol >= 1) volumes.append(QLineF(X, rcVolume_.bottom() - 1, X, getYFromVolume(qint64(float(vol)))));
        const qint64 resY = getYFromReserve(p.reserveCount);
        prices.append(QLineF(prevX, prevPriceY, X, priceY));
        // prevResY starts at 0, so the first point only sets it and no line is drawn in from the
        // left edge.
        if (p.reserveCount >= 1 && prevResY >= 1) holdings.append(QLineF(prevX, prevResY, X, resY));
        prevX = X;
        prevPriceY = priceY;
        prevAvgY = avgY;
        prevResY = resY;
    }
    // The average shares the volume colour; the price lines come later and lie over it.
    canvas.setStroke(color(R::clVolume), 1);
    canvas.drawLines(average);
    canvas.drawLines(volumes);
    canvas.setStroke(color(R::clMinLine), 1);
    canvas.drawLines(prices);
    canvas.setStroke(color(R::clReserve), 1);
    canvas.drawLines(holdings);
}

// ---- conversions ----

namespace {
// x of index i on a scale of count indexes; a day of a single index sits at the left edge.
qint64 xOnScale(const QRectF& rc, qint64 count, qint64 i)
{
    if (count == 0) return 0;
    if (count == 1) return trunc64(rc.x() + 1);
    // Indexes past the end stay on the last place. For a pane at 50 with width 402, index 0 gives
    // 51 and the last index 51 + 400 = 451, one pixel inside either edge.
    const qint64 j = i < count ? i : count - 1;
    return trunc64(rc.x() + 1 + (rc.width() - 2) * double(j) / double(count - 1));
}
} // namespace

qint64 Quotation_DrawMinLine::getXFromTimeIndex(qint64 index) const
{
    return xOnScale(rcPrice_, totalMinNum_, index);
}

qint64 Quotation_DrawMinLine::getXFromMinLineIndex(qint64 index) const
{
    return xOnScale(rcPrice_, minLineNum_, index);
}

// The reverse of getXFromMinLineIndex: with the pane at 50, width 402 and 201 points, x 151 gives
// 100 * 200 / 400 = 50. The result is not limited to the day, so the caller must check it.
qint64 Quotation_DrawMinLine::getMinLineIndexFromX(qint64 x) const
{
    if (minLineNum_ <= 1 || rcPrice_.width() <= 2) return 0;
    return trunc64((x - rcPrice_.x() - 1) * double(minLineNum_ - 1) / (rcPrice_.width() - 2));
}

// Prices rise from the pane's bottom. For a pane at y 10 with height 200 and a range of 90 to 110,
// 105 gives 210 - 150 = 60. An empty range would divide by zero and gives the bottom instead.
qint64 Quotation_DrawMinLine::getYFromPrice(double price) const
{
    if (maxPrice_ == minPrice_) return trunc64(rcPrice_.y() + rcPrice_.height() - 1);
    return trunc64(rcPrice_.y() + rcPrice_.height() -
                   trunc64((price - minPrice_) * rcPrice_.height() / (double(maxPrice_) - minPrice_)));
}

qint64 Quotation_DrawMinLine::getYFromVolume(qint64 volume) const
{
    const qreal bottom = rcVolume_.y() + rcVolume_.height() - 1;
    if (maxVolume_ <= 0) return trunc64(bottom);
    return trunc64(bottom - trunc64((rcVolume_.height() - 1) * double(volume) / double(maxVolume_)));
}

qint64 Quotation_DrawMinLine::getYFromReserve(qint64 reserve) const
{
    const qreal bottom = rcVolume_.y() + rcVolume_.height() - 1;
    // A holding of 0 lies below the widened minimum and would fall under the pane, so it is put on
    // the bottom line.
    if (reserve == 0 || maxReserveCount_ <= 0 || maxReserveCount_ == minReserveCount_) return trunc64(bottom);
    return trunc64(bottom - trunc64((rcVolume_.height() - 1) * double(reserve - minReserveCount_) /
                                    double(maxReserveCount_ - minReserveCount_)));
}

// ---- cursor ----

void Quotation_DrawMinLine::computerPos(int x, int y)
{
    if (y < rcPrice_.y() || y > rcVolume_.y() + rcVolume_.height()) return;
    qint64 i = getMinLineIndexFromX(x);
    if (i < 0 || i >= minLineNum_) return;
    // Right of the newest point a cursor already shown stays where it is, while a hidden one
    // appears on the newest point. With no points at all i becomes -1, which leaves it hidden.
    if (i >= curMinLineNum_) {
        if (curXPos_ >= 0) return;
        i = curMinLineNum_ - 1;
        if (i < 0) {
            curXPos_ = i;
            curYPos_ = -1;
            return;
        }
    }
    const auto data = data_;
    // A height of -1 means that there is no price to point at; drawCursor then draws only the
    // vertical line.
    curYPos_ = data && i < data->minLineArray.size() ? getYFromPrice(data->minLineArray[i].curPrice) : -1;
    curXPos_ = i;
}

void Quotation_DrawMinLine::hideCursor()
{
    if (curXPos_ != -1) curXPos_ = curYPos_ = -1;
}

void Quotation_DrawMinLine::needPaint()
{
    if (view_) view_->needPaint();
}

// A tap toggles the cursor: it removes one that is shown and otherwise places one as a long press
// does.
bool Quotation_DrawMinLine::onSingleTapUp(const QPointF& point)
{
    if (curXPos_ >= 0) {
        curXPos_ = curYPos_ = -1;
        needPaint();
    } else {
        onLongPress(point);
    }
    return false;
}

bool Quotation_DrawMinLine::onLongPress(const QPointF& point)
{
    // A long press does not move a cursor already shown; that is left to onPan.
    if (curXPos_ < 0) {
        computerPos(int(point.x()), int(point.y()));
        needPaint();
    }
    return false;
}

bool Quotation_DrawMinLine::onPan(const QPointF& curPoint)
{
    computerPos(int(curPoint.x()), int(curPoint.y()));
    needPaint();
    return false;
}

void Quotation_DrawMinLine::paintOther(Quotation_Canvas& canvas)
{
    if (curXPos_ < 0) return;
    drawCursor(canvas);
    drawLabel(canvas);
}

void Quotation_DrawMinLine::drawCursor(Quotation_Canvas& canvas)
{
    if (curXPos_ < 0 || curXPos_ >= minLineNum_) return;
    const qint64 X = getXFromMinLineIndex(curXPos_);
    canvas.setStroke(color(R::clCursor), 1);
    // Difference blending takes the line's colour from what lies beneath it. It must be switched
    // off again, because drawLabel goes on with the same canvas.
    canvas.setDifferenceBlend(true);
    canvas.drawLine(QPointF(X, rcPrice_.y() + 1), QPointF(X, rcVolume_.bottom()));
    if (curYPos_ >= 0)
        canvas.drawLine(QPointF(rcPrice_.x() + 1, curYPos_), QPointF(rcPrice_.right() - 1, curYPos_));
    canvas.setDifferenceBlend(false);
}

void Quotation_DrawMinLine::drawLabel(Quotation_Canvas& canvas)
{
    if (curXPos_ < 0 || curXPos_ >= minLineNum_ || !data_) return;
    auto m = Quotation_MemoryData::getInstance();
    const auto& list = data_->minLineArray;
    canvas.fillRect(rcLabel_, color(R::clBackGround));
    canvas.setStroke(color(R::clNumber), 1);
    canvas.strokeRect(rcLabel_);
    const qint64 y0 = trunc64(rcLabel_.y() + 1);
    const qint64 x0 = trunc64(rcLabel_.x() + 1);
    const QColor item = color(R::clItem);
    // Captions take the even rows and their values the odd row below.
    auto caption = [&](int row, const char* key) {
        canvas.drawText(Quotation_ChartText::text(key), QPointF(x0, y0 + row * fH_), font_, item);
    };
    auto value = [&](int row, const QString& text, const QColor& c, bool fit) {
        const QFont font = fit ? Quotation_ChartText::shrinkToWidth(text, font_, rcLabel_.width() - 1) : font_;
        const qint64 x = trunc64(rcLabel_.x() + rcLabel_.width() - trunc64(widthOf(text, font)) - 1);
        canvas.drawText(text, QPointF(x, y0 + row * fH_), font, c);
    };
    const int interval = m->minlineInterval.load();
    QString time = Quotation_CommonTools::GetTimeStrWithHHmmss(
        Quotation_CommonTools::GetTimeFromMinLineIndex(curXPos_, &sections_, interval));
    // At one point per minute the seconds say nothing, so 10:30:00 is cut to 10:30.
    if (interval == 60) time = time.left(5);
    const bool full = market_ && market_->marketType != 3 && market_->marketType != 5;
    caption(0, "Time");
    value(1, time, color(R::clEqual), false);
    caption(2, "Price");
    caption(4, "ChangeValue");
    caption(6, "UpRate");
    if (full) {
        caption(8, "Balance");
        caption(10, "Volume");
        caption(12, m->curTradeModeID() == QLatin1String("1") ? "Storage" : "Order");
    }
    // A place beyond the list still shows the captions and its time, which comes from the index
    // alone; the values need a point and a quote.
    if (curXPos_ >= list.size() || !data_->quote) return;
    const Quotation_MinLineData& p = list[curXPos_];
    const float Y = data_->quote->yesterBalancePrice;
    const QColor byY = Quotation_ChartText::priceColor(p.curPrice, Y);
    value(3, Quotation_CommonTools::StringWithDouble(p.curPrice, precision_), byY, true);
    value(5, Quotation_CommonTools::StringWithDouble(double(p.curPrice - Y), precision_), byY, false);
    // With no balance of yesterday there is no rate to show.
    const QString rate = Y == 0 ? QStringLiteral("--")
                         : p.curPrice == Y
                             ? Quotation_CommonTools::StringWithDouble(0, 2) + QStringLiteral("%")
                             : Quotation_CommonTools::StringWithDouble(double(p.curPrice - Y) / Y * 100, 2) +
                                   QStringLiteral("%");
    value(7, rate, byY, false);
    if (!full) return;
    value(9, Quotation_CommonTools::StringWithDouble(p.averPrice, precision_),
          Quotation_ChartText::priceColor(p.averPrice, Y), false);
    // The first point has no total before it, so its volume is its own total.
    const qint64 vol = p.totalAmount - (curXPos_ > 0 ? list[curXPos_ - 1].totalAmount : 0);
    value(11, Quotation_CommonTools::numberShortDisplay(float(vol)), color(R::clVolume), false);
    value(13, Quotation_CommonTools::numberShortDisplay(float(p.reserveCount)), color(R::clReserve), true);
}

} // namespace qorv
