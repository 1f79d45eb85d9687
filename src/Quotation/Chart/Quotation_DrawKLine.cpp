/*
 * Paints a commodity's price bars as three stacked panes with a time axis, and turns taps, pans,
 * pinches and button presses into moves of the visible window. A paint runs in a fixed order:
 * fetch the records, build the chosen period's bars into kData_, lay out panes and window, then
 * draw. The window lives in pos_, one object shared with the indicators, so a change of zoom or
 * offset reaches them as well. Gestures change pos_ or curXPos_ for a later paint to apply, and
 * paintOther() lays the cursor over the layout that paintWithContextRef() worked out.
 */
#include "Quotation/Chart/Quotation_DrawKLine.h"

#include "Quotation/Chart/Indicators/Quotation_IndicatorTable.h"
#include "Quotation/Chart/Indicators/Quotation_MA.h"
#include "Quotation/Chart/Indicators/Quotation_VOL.h"
#include "Quotation/Chart/Quotation_Canvas.h"
#include "Quotation/Chart/Quotation_ChartText.h"
#include "Quotation/Chart/Quotation_KLinePeriods.h"
#include "Quotation/Chart/Quotation_PaintMainView.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "platform/Clock.h"
#include "platform/ui/Style.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <optional>

namespace qorv {

using Quotation_ChartText::trunc64;
using R = Quotation_RHColor;

namespace {

// Bundle key for the period's caption. An unlisted period gives null, and drawCycle() then draws
// no caption, although makeCycleData() still treats such a period as plain 5-minute bars.
const char* cycleKey(quint64 cycle)
{
    switch (cycle) {
    case 1: return "DayLine";
    case 2: return "WeekLine";
    case 3: return "MonthLine";
    case 4: return "MinLine5";
    case 5: return "MinLine15";
    case 6: return "MinLine30";
    case 7: return "MinLine60";
    default: return nullptr;
    }
}

qint64 nowMs()
{
    // The message locks last their time on the steady reading, whatever the wall clock does.
    return Clock::current()->steadyMs();
}

} // namespace

// initData() reads the page's choices, so page_ must be set before the body runs; the member
// initialisers see to that. The page may be null, and each use of it here checks first.
Quotation_DrawKLine::Quotation_DrawKLine(const Quotation_CommodityInfo& commodity, Quotation_KLineHost* page,
                                         Quotation_PaintMainView* view)
    : page_(page), view_(view), commodityInfo_(commodity)
{
    initData();
    initFont();
}

Quotation_DrawKLine::~Quotation_DrawKLine() = default;

// The page owns the chosen period. Without a page the chart falls back to day bars.
quint64 Quotation_DrawKLine::cycle() const
{
    return page_ ? page_->kLineCycle() : 1;
}

// Order matters: pos_ and precision_ must be ready before the indicators are built, because both
// are handed to their constructors. A property that is still missing here is looked up again by
// each paint until it is found.
void Quotation_DrawKLine::initData()
{
    cache_m_VirtualRatio = kStartZoom;
    pos_ = std::make_shared<Quotation_IndicatorPos>();
    pos_->virtualRatio = kStartZoom;
    curXPos_ = -1;
    auto m = Quotation_MemoryData::getInstance();
    market_ = m->marketData(commodityInfo_.marketID);
    property_ = m->commodityProperty(commodityInfo_);
    if (property_) precision_ = property_->getPrecision();
    indicators_[0] = std::make_unique<Quotation_MA>(pos_, page_ ? page_->kLineType() : 0, precision_);
    indicators_[1] = std::make_unique<Quotation_VOL>(pos_, 0);
    createIndicator();
}

// The character size is cut to whole points because the layout is measured in it: the left margin
// is ten characters wide and the time axis one character high.
void Quotation_DrawKLine::initFont()
{
    font_ = Quotation_ChartText::scaledFont(8);
    fontHeight_ = trunc64(Quotation_Canvas::textHeight(QStringLiteral("a"), font_));
    fontWidth_ = trunc64(Quotation_Canvas::textWidth(QStringLiteral("a"), font_));
}

// Fills the bottom pane from the page's current choice. When the table makes nothing for that
// choice, the indicator already in the slot stays, so the pane is not emptied.
void Quotation_DrawKLine::createIndicator()
{
    if (!page_) return;
    auto made = Quotation_IndicatorTable::createIndicator(qint64(page_->kLineIndicator()), pos_, precision_);
    if (made) indicators_[2] = std::move(made);
}

// True while the "newest bar" message is still locked, which keeps repeated presses from stacking
// the same message. isAllOld() does the same for the other end.
bool Quotation_DrawKLine::isAllNew() const
{
    return nowMs() < allNewUntil_;
}

bool Quotation_DrawKLine::isAllOld() const
{
    return nowMs() < allOldUntil_;
}

// ---- paint ----

void Quotation_DrawKLine::drawLoading(Quotation_Canvas& canvas, const QRectF& rc)
{
    const bool unquoted = Quotation_MemoryData::getInstance()->isUnquoted(commodityInfo_);
    const QString text = Quotation_ChartText::text(unquoted ? "NoQuotation" : "LoadingData");
    const QFont font = Fonts::system(14);
    const qreal width = Quotation_Canvas::textWidth(text, font);
    canvas.drawText(text, QPointF((rc.width() - width) / 2, rc.y() + rc.height() / 2), font, Colors::gray());
}

void Quotation_DrawKLine::paintWithContextRef(Quotation_Canvas& canvas, const QRectF& rc)
{
    auto m = Quotation_MemoryData::getInstance();
    // Without trading hours there is no time range to build minute bars on, so only the notice is
    // drawn and data_, kData_ and the pane rectangles keep their former values.
    if (Quotation_CommonTools::GetTimeRange(*m, m->curCommodityInfo()).isEmpty()) {
        drawLoading(canvas, rc);
        // Makes the market current, which asks the server for what it is missing.
        m->setCurMarketID(property_ ? property_->marketID : commodityInfo_.marketID);
        return;
    }
    data_ = m->getCommodityDataWithCommodityInfo(commodityInfo_);
    if (!property_) {
        property_ = m->commodityProperty(commodityInfo_);
        if (property_) precision_ = property_->getPrecision();
    }
    // Read anew on each paint: records are replaced rather than edited, so a held pointer would go
    // on showing the old date and time.
    market_ = m->marketData(commodityInfo_.marketID);
    rcKLine_ = rc;
    makeCycleData();
    // The step older that waited for history is taken once older bars stand in front of
    // the window; a paint before they arrive (a refresh) keeps it waiting.
    const qint64 inFront = kData_.size() - pos_->endPos - pos_->screenCount;
    if (getHistoryDataMoveNum_ > 0 && inFront > 0) {
        pos_->endPos += std::min(getHistoryDataMoveNum_, inFront);
        getHistoryDataMoveNum_ = 0;
    }
    // Must come after makeCycleData() and before any drawing: it sets the pane rectangles and the
    // begin and end that the axis and the indicators work from.
    getScreen(canvas, rc);
    drawCycle(canvas);
    // The width turns negative when the view is narrower than the left margin plus 2 points. The
    // axis and the panes are skipped then.
    if (rcPanel_[0].width() >= 0) {
        drawTimeCoordinate(canvas);
        for (std::size_t i = 0; i < indicators_.size(); ++i)
            if (indicators_[i]) indicators_[i]->Paint(canvas, rcPanel_[i], kData_);
    }
}

// Builds kData_ for the chosen period. Weeks are folded from day bars, and 15, 30 and 60 minutes
// from 5-minute bars, so the base bars are made first and merged at the end. When bars are short
// and the record's file number says older ones exist, the page is asked for history.
void Quotation_DrawKLine::makeCycleData()
{
    if (!data_) return;
    const quint64 c = cycle();
    auto m = Quotation_MemoryData::getInstance();
    const auto tooFew = [this] { return kData_.isEmpty() || kData_.size() < pos_->screenCount; };
    // Day, week and month bars follow from the commodity's record, its market's and its
    // property alone, and each of them is replaced whole, never changed in place: while the
    // same three are held, the bars built from them stand, and a paint that scrolls or zooms
    // neither rebuilds them nor lets the panes compare them (they get the very same list).
    const bool fromRecords = c >= 1 && c <= 3;
    if (fromRecords && built_.cycle == c && built_.data == data_ && built_.market == market_ &&
        built_.property == property_) {
        // Too few day bars for the screen (the zoom may have changed) still asks for older ones.
        if (c != 3 && (built_.dayBars == 0 || built_.dayBars < pos_->screenCount) &&
            data_->preDayKLineFileNo >= 1 && page_)
            page_->askHistoryKLine();
        return;
    }
    // Minute periods store an empty key, so they never match the check above and are rebuilt on
    // each paint, as their bars grow with the market time.
    built_ = fromRecords ? BuiltFrom{c, data_, market_, property_, 0} : BuiltFrom{};
    if (c == 1 || c == 2) {
        kData_ = Quotation_KLinePeriods::makeTodayDayLine(*data_, market_.get());
        // Counted before the bars are merged into weeks, so that the check on held bars measures
        // day bars too, just as tooFew() does on the next line.
        built_.dayBars = kData_.size();
        if (tooFew() && data_->preDayKLineFileNo >= 1 && page_) page_->askHistoryKLine();
    } else if (c == 3) {
        kData_ = Quotation_KLinePeriods::makeMonthLine(*data_, property_.get());
    } else {
        makeToday5MinLine();
        if (tooFew() && data_->preMin5KLineFileNo >= 1 && page_) page_->askHistoryKLine();
    }
    if (c == 2) {
        kData_ = Quotation_KLinePeriods::makeWeek(kData_, property_.get());
    } else if (c >= 5 && c <= 7) {
        // Indexed by period: 5 gives 15 minutes, 6 gives 30 and 7 gives 60.
        static constexpr qint64 kMinutes[] = {15, 30, 60};
        kData_ = Quotation_KLinePeriods::makeMinCycle(
            kData_, kMinutes[c - 5], Quotation_CommonTools::GetTimeRange(*m, data_->commodityInfo), property_.get());
    }
}

// Extends the stored 5-minute bars to the market's current time, then takes them as kData_. Needs
// a non-null data_, which makeCycleData() has checked.
void Quotation_DrawKLine::makeToday5MinLine()
{
    auto m = Quotation_MemoryData::getInstance();
    // Read before kData_ is replaced below, so it is the last close of the bars held from the
    // paint before. With none held, the quote's yesterBalancePrice serves, and without a quote, 0.
    const double previousClose = !kData_.isEmpty() ? double(kData_.constLast().closePrice)
                                 : data_->quote ? double(data_->quote->yesterBalancePrice)
                                                : 0.0;
    if (market_) {
        const qint64 date = market_->date, time = market_->time;
        const auto lastDate = [](const QList<Quotation_KLineData>& bars) { return bars.isEmpty() ? 0 : bars.last().date; };
        const auto fill = [&](const QList<Quotation_KLineData>& stored) {
            return Quotation_CommonTools::AddMin5KLineToCurTime(*m, commodityInfo_, &stored, date, time, previousClose);
        };
        const QList<Quotation_KLineData> added = fill(data_->min5KLine);
        // Only bars that start after the newest stored one count as new. This first look works on
        // the held record, so a paint with nothing to add skips the update altogether; the same
        // test is repeated inside it, where the record may be a newer one.
        if (!added.isEmpty() && added.first().date > lastDate(data_->min5KLine)) {
            // Filled on the newest record under the writers' lock, so bars that arrived
            // meanwhile are neither lost nor overwritten; the filled bars are the data
            // service's too (the next ticks build on them).
            const auto stored = m->updateCommodityData(
                commodityInfo_,
                [&](Quotation_CommodityData& d) {
                    const QList<Quotation_KLineData> more = fill(d.min5KLine);
                    if (!more.isEmpty() && more.first().date > lastDate(d.min5KLine))
                        d.min5KLine = Quotation_CommonTools::CopyKLineData(more, d.min5KLine);
                },
                false);
            // A null answer leaves the held record in use, and the chart is drawn without the
            // filled bars.
            if (stored) data_ = stored;
        }
    }
    kData_ = data_->min5KLine;
}

// Splits the height, less one text line for the time axis, into a half and two quarters. With a
// character of 5 by 10 and a view of 320 by 210, the left margin is 50 and the panes are 268 wide
// and 100, 50 and 50 high.
void Quotation_DrawKLine::getScreen(Quotation_Canvas& canvas, const QRectF& rc)
{
    const double x = rc.x(), y = rc.y(), w = rc.width(), h = rc.height();
    const double left = double(10 * fontWidth_);
    const double px = x + left, width = w - 2 - left, H = h - double(fontHeight_);
    rcPanel_[0] = QRectF(px, y, width, H / 2);
    rcPanel_[1] = QRectF(px, y + H / 2, width, H / 4);
    rcPanel_[2] = QRectF(px, y + 3 * H / 4, width, H / 4);

    canvas.setStroke(Quotation_ChartText::color(R::clGrid), 1);
    canvas.strokeRect(QRectF(px, y, width, h - double(fontHeight_)));
    canvas.drawLine(QPointF(px, rcPanel_[1].y()), QPointF(px + width, rcPanel_[1].y()));
    canvas.drawLine(QPointF(px, rcPanel_[2].y()), QPointF(px + width, rcPanel_[2].y()));

    // The cursor stays on its bar while the window moves, and goes when the bar leaves it.
    const qint64 cursorBar = curXPos_ >= 0 ? pos_->begin + curXPos_ : -1;
    pos_->getScreen(trunc64(width), kData_.size());
    if (cursorBar >= 0) curXPos_ = cursorBar >= pos_->begin && cursorBar <= pos_->end ? cursorBar - pos_->begin : -1;

    double labelHeight = double(25 * fontHeight_ + 2);
    // Trade mode "3" gets five eighths of the label height: 252 becomes 157.5.
    if (Quotation_MemoryData::getInstance()->curTradeModeID() == QLatin1String("3")) labelHeight = labelHeight * 5 * 0.125;
    rcLabel_ = QRectF(x + 1, y + double(fontHeight_), left - 1, labelHeight);
}

void Quotation_DrawKLine::drawCycle(Quotation_Canvas& canvas)
{
    const char* key = cycleKey(cycle());
    if (!key) return;
    const QString text = Quotation_ChartText::text(key);
    const qreal width = Quotation_Canvas::textWidth(text, font_);
    // Right-aligned in the left margin, ending one point short of the price pane.
    canvas.drawText(text, QPointF(qreal(trunc64(rcPanel_[0].x() - width - 1)), qreal(trunc64(rcPanel_[0].y()))), font_,
                    Quotation_ChartText::color(R::clItem));
}

// Cuts the label out of the date's decimal digits: 20041010 gives "2004-10-10" for days and weeks,
// 200410 gives "2004-10" for months, and 200410300940 gives "10-30 09:40" for minutes. A number
// with too few digits for its period is returned as it is.
QString Quotation_DrawKLine::TimeToString(quint64 cycle, qint64 date)
{
    const QString d = QString::number(date);
    if (cycle == 1 || cycle == 2) {
        if (d.size() >= 8) return QStringLiteral("%1-%2-%3").arg(d.mid(0, 4), d.mid(4, 2), d.mid(6, 2));
    } else if (cycle == 3) {
        if (d.size() >= 6) return QStringLiteral("%1-%2").arg(d.mid(0, 4), d.mid(4, 2));
    } else if (d.size() >= 12) {
        return QStringLiteral("%1-%2 %3:%4").arg(d.mid(4, 2), d.mid(6, 2), d.mid(8, 2), d.mid(10, 2));
    }
    return d;
}

// Works in two passes: first ticks and label positions are computed, then colliding labels are
// dropped. Ticks are not thinned, so a tick may stand without a label.
void Quotation_DrawKLine::drawTimeCoordinate(Quotation_Canvas& canvas)
{
    if (kData_.isEmpty() || pos_->end < pos_->begin) return;
    const quint64 c = cycle();
    const QRectF& pane = rcPanel_[2];
    const double x0 = pane.x(), bottom = pane.y() + pane.height(), paneWidth = pane.width();
    const double ratio = pos_->ratio;
    const QString sample = c == 1 || c == 2 ? QStringLiteral("2004-10-10")
                           : c == 3         ? QStringLiteral("2004-10")
                                            : QStringLiteral("10-30 09:40");
    // Bars between ticks, one and a half sample labels apart. A label 50 wide at 6 points a bar
    // gives 12.5, cut to 12, plus 1 is 13. The added 1 keeps the step above zero when bars are
    // wider than the label, as it divides just below.
    const qint64 step = trunc64(Quotation_Canvas::textWidth(sample, font_) * 1.5 / ratio) + 1;
    const qint64 begin = pos_->begin, end = pos_->end;
    const qint64 n = (end - begin) / step;
    const QColor grid = Quotation_ChartText::color(R::clGrid);
    const QColor number = Quotation_ChartText::color(R::clNumber);
    const qreal y = qreal(trunc64(bottom));
    QList<QLineF> ticks;
    const auto tick = [&](qreal xt) { ticks.append(QLineF(xt, bottom, xt, bottom + 5)); };
    // Each label where the layout puts it; which of them are drawn is decided below.
    struct Mark {
        qint64 bar;
        qreal left;
        qreal width;
    };
    const auto mark = [&](qint64 bar) {
        return Mark{bar, 0, Quotation_Canvas::textWidth(TimeToString(c, kData_.at(bar).date), font_)};
    };

    // The oldest bar's label starts at its tick rather than being centred on it, so it does not
    // reach into the left margin.
    qreal xt = qreal(trunc64(x0 + ratio / 2));
    tick(xt);
    Mark first = mark(begin);
    first.left = xt;
    QList<Mark> middles;
    // Stops one short of n, leaving the room before the newest bar to that bar's own label. With
    // bars 0 to 99 and a step of 13, n is 7 and the ticks between fall on bars 13 to 78.
    for (qint64 k = 1; n >= 2 && k <= n - 1; ++k) {
        const qint64 j = k * step;
        xt = qreal(trunc64(x0 + double(j) * ratio + ratio / 2));
        tick(xt);
        Mark m = mark(begin + j);
        m.left = qreal(trunc64(xt - m.width / 2));
        middles.append(m);
    }
    std::optional<Mark> last;
    // When the window is shorter than one step, the oldest bar's label stands alone.
    if (n >= 1) {
        xt = qreal(trunc64(x0 + double(trunc64(double(end - begin + 1) * ratio - ratio / 2))));
        tick(xt);
        last = mark(end);
        // With only two labels the newest starts at its tick if it fits inside the pane; otherwise
        // it ends there.
        const bool rightAligned = n >= 2 || xt + last->width > x0 + paneWidth;
        last->left = rightAligned ? qreal(trunc64(xt - last->width)) : xt;
    }

    // Labels keep a character's width between them. Crowded labels in between drop every
    // other one (a doubled step, still even), then the newest bar's label takes the place
    // of any it would run into, but never the oldest's.
    const qreal gap = qreal(fontWidth_);
    const auto apart = [gap](const Mark& a, const Mark& b) { return b.left - (a.left + a.width) >= gap; };
    const auto crowded = [&](const QList<Mark>& marks) {
        for (qsizetype i = 1; i < marks.size(); ++i)
            if (!apart(marks[i - 1], marks[i])) return true;
        return false;
    };
    // Each round keeps the entries at odd positions, so bars 13, 26, 39, 52, 65, 78 become 26, 52,
    // 78. The loop ends because the list halves and a single label is never crowded.
    while (crowded(middles)) {
        QList<Mark> every2nd;
        for (qsizetype i = 1; i < middles.size(); i += 2) every2nd.append(middles[i]);
        middles = every2nd;
    }
    QList<Mark> shown{first};
    for (const Mark& m : std::as_const(middles))
        if (apart(shown.last(), m)) shown.append(m);
    // The size test protects the oldest label. If the newest still runs into it, the newest is the
    // one left out.
    if (last) {
        while (shown.size() > 1 && !apart(shown.last(), *last)) shown.removeLast();
        if (apart(shown.last(), *last)) shown.append(*last);
    }
    for (const Mark& m : std::as_const(shown))
        canvas.drawText(TimeToString(c, kData_.at(m.bar).date), QPointF(m.left, y), font_, number);
    canvas.setStroke(grid, 1);
    canvas.drawLines(ticks);
}

// ---- overlay ----

void Quotation_DrawKLine::paintOther(Quotation_Canvas& canvas)
{
    if (curXPos_ >= 0) {
        drawCursor(canvas);
        drawLabel(canvas);
    }
    // A screen not yet full asks for older bars; the 5-minute counter decides for every
    // period, as it always has.
    if ((kData_.isEmpty() || kData_.size() < pos_->screenCount) && data_ && data_->preMin5KLineFileNo >= 1 && page_)
        page_->askHistoryKLine();
}

void Quotation_DrawKLine::drawCursor(Quotation_Canvas& canvas)
{
    if (curXPos_ >= 0) {
        const double ratio = pos_->ratio;
        // The middle of the cursor's column: column 3 at 6 points a bar lies 21 points into the
        // pane.
        const qreal x = qreal(trunc64(rcPanel_[0].x() + double(trunc64(double(curXPos_) * ratio + ratio / 2))));
        canvas.setStroke(Quotation_ChartText::color(R::clCursor), 1);
        // Difference blending makes the line stand out from whatever it crosses. It is still on
        // while the price indicator draws its cursor, and must be off again before anything else
        // is drawn.
        canvas.setDifferenceBlend(true);
        canvas.drawLine(QPointF(x, rcPanel_[0].y() + 1), QPointF(x, rcPanel_[2].y() + rcPanel_[2].height() - 1));
        if (indicators_[0]) indicators_[0]->DrawCursor(canvas, curXPos_);
    }
    canvas.setDifferenceBlend(false);
}

// ---- choices ----

bool Quotation_DrawKLine::changeCycle(quint64 newCycle)
{
    if (!page_ || newCycle == page_->kLineCycle()) return false;
    page_->setKLineCycle(newCycle);
    Quotation_NSUserDefaultsTools::setKLineCycle(newCycle);
    curXPos_ = -1;
    // A new period opens at its newest bars; the zoom stays.
    pos_->endPos = 0;
    pos_->maxPos = 0;
    pos_->end = 0;
    pos_->begin = 0;
    page_->changeCycle();
    return true;
}

// The indicator takes its type at construction, so a new type means a new object in the price
// slot. It joins the same pos_, so zoom and position carry over.
bool Quotation_DrawKLine::changeKLineType(quint64 type)
{
    if (!page_ || type == page_->kLineType()) return false;
    indicators_[0] = std::make_unique<Quotation_MA>(pos_, type, precision_);
    page_->setKLineType(type);
    Quotation_NSUserDefaultsTools::setKLineType(type);
    return true;
}

bool Quotation_DrawKLine::changeIndicator(quint64 index)
{
    if (!page_ || index == page_->kLineIndicator()) return false;
    // Must precede createIndicator(), which reads the choice back from the page.
    page_->setKLineIndicator(index);
    Quotation_NSUserDefaultsTools::setKLineIndicator(index);
    createIndicator();
    return true;
}

// ---- gestures ----

bool Quotation_DrawKLine::cursorAt(qint64 c)
{
    if (c < 0 || c == curXPos_ || c > pos_->end - pos_->begin) return false;
    curXPos_ = c;
    needPaint();
    return true;
}

// Toggles the cursor: a tap while it shows only hides it, and the next tap places it. The result
// is false on every path.
bool Quotation_DrawKLine::onSingleTapUp(const QPointF& point)
{
    if (curXPos_ >= 0) {
        curXPos_ = -1;
        needPaint();
        return false;
    }
    const QRectF& price = rcPanel_[0];
    // A tap in the lower panes counts: only left, right and above the chart are out.
    if (point.x() < price.x() || point.x() > price.x() + price.width() || point.y() < price.y()) return false;
    cursorAt(trunc64((point.x() - price.x()) / pos_->ratio));
    return false;
}

// Drags the cursor along with the finger. The window itself does not scroll, and a finger past
// either end leaves the cursor on its last bar.
bool Quotation_DrawKLine::onPan(const QPointF& curPoint)
{
    if (kData_.isEmpty()) return false;
    cursorAt(trunc64((curPoint.x() - rcPanel_[0].x()) / pos_->ratio));
    return false;
}

// Moves the zoom by one level a call, however large the scale. Closing is refused below level 3,
// while the buttons may go down to kMinZoom. Nothing is repainted here; true reports that the
// level was taken.
bool Quotation_DrawKLine::onPinch(double scale)
{
    qint64& level = pos_->virtualRatio;
    if ((scale > 1 && level >= kMaxZoom) || (scale < 1 && level < 3)) return false;
    level = std::clamp<qint64>(scale > 1 ? level + 1 : level - 1, kMinZoom, kMaxZoom);
    cache_m_VirtualRatio = level;
    return true;
}

// Buttons by index: 0 folds or unfolds the bar, 1 and 2 zoom in and out, 3 steps to older bars and
// 4 to newer ones.
void Quotation_DrawKLine::funcationViewDidSelectIndex(Quotation_FuncationView* bar, qint64 index)
{
    switch (index) {
    case 0:
        if (!bar) return;
        if (bar->isOpen()) bar->funchationViewFold();
        else bar->funchationViewOpen();
        return;
    case 1:
    case 2:
        pos_->virtualRatio = std::clamp<qint64>(pos_->virtualRatio + (index == 1 ? 1 : -1), kMinZoom, kMaxZoom);
        cache_m_VirtualRatio = pos_->virtualRatio;
        repaintView();
        return;
    case 3:
        if (pos_->begin > 0) {
            ++pos_->endPos;
            // The repaint re-bases the cursor on its bar: one step left keeps its place on
            // the screen, now over the bar that moved under it.
            if (curXPos_ >= 0) --curXPos_;
            repaintView();
            return;
        }
        if (page_ && page_->askHistoryKLine()) {
            // Set rather than added up, so several presses during one wait move the window by a
            // single bar.
            if (getHistoryDataMoveNum_ == 0) getHistoryDataMoveNum_ = 1;
        } else if (!isAllOld()) {
            showMessage(Quotation_ChartText::text("NoOlderKLine"));
            allOldUntil_ = nowMs() + kMessageLockMs;
        }
        return;
    case 4:
        // maxPos is the begin of the newest window, so there is nothing newer to step to.
        if (pos_->begin >= pos_->maxPos) {
            if (!isAllNew()) {
                showMessage(Quotation_ChartText::text("NewestKLine"));
                allNewUntil_ = nowMs() + kMessageLockMs;
            }
            return;
        }
        --pos_->endPos;
        // The opposite of the step above: begin grows by one in the repaint, so the cursor is
        // moved on by one first to stay at the same place on the screen.
        if (curXPos_ >= 0) ++curXPos_;
        repaintView();
        return;
    default:
        return;
    }
}

void Quotation_DrawKLine::showMessage(const QString& text)
{
    const qreal x = (Screen::width() - 200) / 2;
    const qreal y = rcKLine_.y() + (rcKLine_.height() - qreal(fontWidth_)) / 2 - 60;
    Quotation_CommonTools::showViewMessage(text, view_, QRectF(x, y, 200, 40));
}

void Quotation_DrawKLine::repaintView()
{
    if (view_) view_->repaint();
}

void Quotation_DrawKLine::needPaint()
{
    if (view_) view_->needPaint();
}

} // namespace qorv
