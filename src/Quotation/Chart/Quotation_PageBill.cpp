/*
 * Draws a numbered list of ticks as pages made of column groups and rows, and asks for the ticks
 * it lacks. Each paint reads the current commodity and its data again, works out how many groups
 * and rows fit, derives the page's range of tick numbers and draws from the held list.
 * askForDataOnce and askForDataOnTimer extend that list at its newest end, while initPageInfo asks
 * for older ticks when a page starts before the held ones. The range arithmetic takes ticks as
 * numbered consecutively from 1, so a number minus the first held number is a list index.
 */
#include "Quotation/Chart/Quotation_PageBill.h"

#include "Quotation/Chart/Quotation_Canvas.h"
#include "Quotation/Chart/Quotation_ChartText.h"
#include "Quotation/Chart/Quotation_DrawQuote.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"

#include <cmath>

namespace qorv {

using R = Quotation_RHColor;

using Quotation_ChartText::trunc64;
using Quotation_ChartText::widthOf;

Quotation_PageBill::Quotation_PageBill(const QRectF& rect, Quotation_PaintMainView* view)
    : Quotation_PageMain(rect, view)
{
    initFont();
    // These are base widths, before GetFontSizeWithSize. Hidden columns take no room: the three
    // shown add up to 60 + 50 + 45 = 155.
    const struct {
        const char* key;
        bool visible;
        float width;
    } columns[] = {
        {"Time", true, 60}, {"Price", true, 50}, {"CurAmount", true, 45}, {"OpenAmount", false, 40},
        {"CloseAmount", false, 40},
    };
    for (const auto& c : columns)
        fields_.append({QLatin1String(c.key), Quotation_ChartText::text(c.key), c.visible,
                        trunc64(Quotation_CommonTools::GetFontSizeWithSize(c.width))});
}

Quotation_PageBill::~Quotation_PageBill()
{
    // Called here because the fields of this class are already destroyed by the time the base
    // destructor runs.
    threadClose();
}

void Quotation_PageBill::initFont()
{
    font_ = Quotation_ChartText::scaledFont(10);
    titleFont_ = Quotation_ChartText::scaledFont(16);
    // The height of one character sets the row pitch for all ticks, whatever their text.
    fontHeight_ = int(Quotation_Canvas::textHeight(QStringLiteral("中"), font_));
    fontTitleHeight_ = int(Quotation_Canvas::textHeight(QStringLiteral("中"), titleFont_));
}

void Quotation_PageBill::refreshCommodity()
{
    auto m = Quotation_MemoryData::getInstance();
    commodityInfo_ = m->curCommodityInfo();
    data_ = m->getCommodityDataWithCommodityInfo(commodityInfo_);
}

void Quotation_PageBill::askForDataOnce()
{
    // The refresh thread's side reads the memory data alone; the page's own fields
    // belong to the GUI thread.
    auto m = Quotation_MemoryData::getInstance();
    const auto commodity = m->curCommodityInfo();
    const auto data = m->getCommodityDataWithCommodityInfo(commodity);
    // The quote is needed as well as the ticks: paintBillData draws no rows without it, since
    // prices are coloured against its yesterBalancePrice.
    if (!data || !data->quote) {
        auto quote = std::make_shared<Quotation_QuoteRequestVO>();
        quote->commodityInfo = commodity;
        m->askForData(quote);
    }
    askTicks();
}

void Quotation_PageBill::askForDataOnTimer()
{
    askTicks();
}

void Quotation_PageBill::askTicks()
{
    auto m = Quotation_MemoryData::getInstance();
    const auto commodity = m->curCommodityInfo();
    const auto data = m->getCommodityDataWithCommodityInfo(commodity);
    auto request = std::make_shared<Quotation_BillDataRequestVO>();
    request->commodityInfo = commodity;
    request->isJoinCalculate = false;
    if (data && !data->billDataArray.isEmpty()) {
        // With ticks held up to number 120 the request starts at 121, so held ticks aren't asked
        // for again.
        request->startNum = data->billDataArray.last().num + 1;
        request->endNum = -1;
    } else {
        request->startNum = -1;
        request->endNum = 50;
    }
    m->askForData(request);
}

void Quotation_PageBill::paint(Quotation_Canvas& canvas)
{
    // The order matters: initPageInfo divides by the groups and rows just worked out, and both
    // painting steps use its page numbers or range. Its result is not needed here, because a page
    // still waiting for older ticks is drawn with those already held.
    refreshCommodity();
    calculateColsOfPage();
    calculateRowsOfPage();
    initPageInfo();
    paintTitle(canvas);
    paintBillData(canvas);
}

void Quotation_PageBill::calculateColsOfPage()
{
    const QRectF r = rect();
    rcTitle_ = QRectF(r.x(), r.y(), r.width(), fontTitleHeight_ + 2 * GAP);
    rcBill_ = QRectF(r.x(), r.y() + rcTitle_.height(), r.width() - 1, r.height() - rcTitle_.height() - 1);
    setScorllZoneRect(QRectF(rcTitle_.x(), rcTitle_.y(), rcTitle_.width(), rcTitle_.height() + rcBill_.height()));
    qint64 total = 0;
    for (const auto& f : fields_)
        if (f.visible) total += f.width;
    // With 155 for the shown columns and a list 374 wide, 2 groups fit, and the columns are
    // stretched by 374 / 310, about 1.21, to fill the width. A list narrower than one group gives
    // 0 groups, and no ticks are drawn.
    colNum_ = total > 0 ? int(std::max<qreal>(0, std::trunc(rcBill_.width() / total))) : 0;
    zoomRate_ = colNum_ > 0 ? rcBill_.width() / (double(total) * colNum_) : 1.0;
}

void Quotation_PageBill::calculateRowsOfPage()
{
    const int pitch = fontHeight_ + GAP;
    // The header row is taken off first. If 370 remain and the pitch is 15, there are 24 rows and
    // 10 left over.
    pageRows_ = pitch > 0 ? int(std::max<qreal>(0, std::trunc((rcBill_.height() - fontTitleHeight_ - GAP) / pitch))) : 0;
}

// Returns false when no ticks are held, leaving the page fields as they were, and also when older
// ticks had to be asked for, in which case the page fields are already set.
bool Quotation_PageBill::initPageInfo()
{
    if (!data_ || data_->billDataArray.isEmpty()) return false;
    const auto& ticks = data_->billDataArray;
    const qint64 perPage = qint64(pageRows_) * colNum_;
    const qint64 N = ticks.last().num;
    qint64 pages = 1;
    // For N = 1000 and 48 ticks a page, 20 full pages hold 960 and the other 40 make page 21.
    if (N != 0 && perPage != 0) pages = N / perPage + (N % perPage ? 1 : 0);
    // A view on the last page follows the newest ticks.
    if (curPageNo_ == totalPages_) curPageNo_ = pages;
    // The page count can shrink, for instance when larger pages fit or another commodity has fewer
    // ticks.
    if (curPageNo_ > pages) curPageNo_ = pages;
    totalPages_ = pages;
    // Page 21 of 1000 ticks at 48 a page runs from 20 * 48 + 1 = 961 to 1000, the end being capped
    // at the newest tick.
    startNum_ = (curPageNo_ - 1) * perPage + 1;
    endNum_ = std::min(curPageNo_ * perPage, N);
    const qint64 F = ticks.first().num;
    // The page's first row needs the tick before it too, for its volume: held when the page
    // starts after the first held tick, or none needed when the page starts the day. A page
    // that starts at the first held tick of a later number would otherwise show that tick's
    // running total, the day's volume, as what it traded.
    if (startNum_ > F || (startNum_ == F && F <= 1)) return true;
    // If the page starts at 961 and the first held tick is 980, this asks for 960 to 980: the
    // extra one at the front serves the volume of row 961.
    askBill(startNum_ - 1, F);
    return false;
}

void Quotation_PageBill::askBill(qint64 start, qint64 end)
{
    // An empty or negative range asks for nothing, nor does a commodity with neither of its IDs
    // set.
    if (end < start || end < 0) return;
    if (commodityInfo_.marketID.isEmpty() && commodityInfo_.commodityID.isEmpty()) return;
    if (data_ && !data_->billDataArray.isEmpty()) {
        const qint64 F = data_->billDataArray.first().num, L = data_->billDataArray.last().num;
        // Nothing is requested when the held ticks cover the range, even if its end lies one past
        // the newest of them.
        if (F <= start && L + 1 >= end) return;
        end = std::min(end, L);
        // A first page starting at tick 1 asks for the tick before it, which is number 0;
        // numbering starts at 1.
        if (start == 0) start = 1;
        // The start is never later than the first held tick. With the end that initPageInfo
        // passes, the request therefore reaches the held ticks and leaves no hole in the
        // numbering, on which the index arithmetic of paintBillData depends.
        start = std::min(start, F);
    }
    auto request = std::make_shared<Quotation_BillDataRequestVO>();
    request->commodityInfo = commodityInfo_;
    request->startNum = start;
    request->endNum = end;
    Quotation_MemoryData::getInstance()->askForData(request);
}

void Quotation_PageBill::paintTitle(Quotation_Canvas& canvas)
{
    if (commodityInfo_.marketID.isEmpty() && commodityInfo_.commodityID.isEmpty()) return;
    auto m = Quotation_MemoryData::getInstance();
    if (!property_) property_ = m->commodityProperty(commodityInfo_);
    const QString title =
        (property_ ? property_->commodityName : QString()) + QStringLiteral(" ") + commodityInfo_.commodityID;
    canvas.drawText(title, QPointF(rcTitle_.x() + GAP, rcTitle_.y() + GAP), titleFont_,
                    Quotation_ChartText::color(R::clProductName));
    const QString page = Quotation_ChartText::text("PagePrefix") + QStringLiteral(" %1/%2 ").arg(curPageNo_).arg(totalPages_) +
                         Quotation_ChartText::text("TotalPageSuffix");
    const QColor grid = Quotation_ChartText::color(R::clGrid);
    canvas.drawText(page, QPointF(rcTitle_.right() - GAP - widthOf(page, titleFont_), rcTitle_.y() + GAP), titleFont_,
                    grid);
    canvas.setStroke(grid, 1);
    canvas.strokeRect(rcBill_);
    // Starting at 1 draws lines only between groups, as the outer border is already there: 3
    // groups get 2 lines.
    for (int i = 1; i < colNum_; ++i) {
        const qreal x = rcBill_.x() + rcBill_.width() / colNum_ * i;
        canvas.drawLine(QPointF(x, rcBill_.y()), QPointF(x, rcBill_.bottom()));
    }
    const qreal headerLine = rcBill_.y() + fontTitleHeight_ + GAP;
    canvas.drawLine(QPointF(rcBill_.x(), headerLine), QPointF(rcBill_.right(), headerLine));
    const QColor item = Quotation_ChartText::color(R::clItem);
    for (int g = 0; g < colNum_; ++g) {
        qint64 X = trunc64(rcBill_.x() + rcBill_.width() / colNum_ * g);
        for (const auto& f : fields_) {
            if (!f.visible) continue;
            // X moves to the column's right edge and the name ends there. Cutting to whole points
            // at each step, as paintBillData does, keeps names and right-aligned values in line.
            X = trunc64(X + f.width * zoomRate_);
            canvas.drawText(f.name, QPointF(X - widthOf(f.name, titleFont_), rcBill_.y()), titleFont_, item);
        }
    }
}

void Quotation_PageBill::paintBillData(Quotation_Canvas& canvas)
{
    if (!data_ || !data_->quote || data_->billDataArray.isEmpty() || pageRows_ <= 0 || colNum_ <= 0) return;
    auto m = Quotation_MemoryData::getInstance();
    if (!property_) property_ = m->commodityProperty(commodityInfo_);
    const int precision = property_ ? property_->getPrecision() : 0;
    // An index gets no direction marks, though the room for them stays free in its volume column.
    const bool marks = !Quotation_ChartText::isIndex(property_.get());
    const auto& ticks = data_->billDataArray;
    const qint64 F = ticks.first().num;
    // Tick numbers become list indexes: a page starting at 961 with 900 as the first held tick
    // starts at index 61. While older ticks are still absent the difference is negative, and
    // drawing begins with the first held tick at the top of the page.
    const qint64 u = std::max<qint64>(0, startNum_ - F);
    qint64 last = endNum_ - F;
    if (last >= ticks.size()) last = ticks.size() - 1;
    // This also covers a page lying wholly before the held ticks, where last is negative.
    if (last < u) return;
    const qint64 y0 = trunc64(rcBill_.y() + GAP + 2 + fontTitleHeight_);
    const float yb = data_->quote->yesterBalancePrice;
    const qreal arrowW = widthOf(QStringLiteral("↑"), font_);
    qint64 top = y0;
    for (qint64 i = u; i <= last; ++i) {
        const qint64 j = i - u;
        const qint64 group = j / pageRows_;
        // Rows fill a group downward before the next one begins. With 24 rows, tick 50 of the
        // page, counted from 0, falls in group 2, row 2, and top returns to y0 whenever a group
        // starts.
        top = j % pageRows_ == 0 ? y0 : top + fontHeight_ + GAP;
        qint64 X = trunc64(rcBill_.x() + rcBill_.width() / colNum_ * group);
        const Quotation_BillData& t = ticks[i];
        // The previous tick comes from the whole held list, not just this page, so a page's first
        // row can still be compared with the last row of the page before.
        const Quotation_BillData* prev = i > 0 ? &ticks[i - 1] : nullptr;
        for (const auto& f : fields_) {
            if (!f.visible) continue;
            const qreal span = f.width * zoomRate_;
            // Moves X on to the column's right edge before drawing, so it must run exactly once
            // for a column; a second call would shift the rest of the row.
            auto ending = [&](const QString& text, const QColor& c) {
                X = trunc64(X + span);
                canvas.drawText(text, QPointF(X - widthOf(text, font_), top), font_, c);
            };
            if (f.key == QLatin1String("Time")) {
                ending(Quotation_CommonTools::GetTimeStrWithHHmmss(t.tradeTime), Quotation_ChartText::color(R::clNumber));
            } else if (f.key == QLatin1String("Price")) {
                ending(Quotation_CommonTools::StringWithDouble(t.curPrice, precision),
                       Quotation_ChartText::priceColor(t.curPrice, yb));
            } else if (f.key == QLatin1String("CurAmount")) {
                const QString vol = Quotation_DrawQuote::tickVolume(prev, t);
                // Room for the arrow and a gap is kept at the column's right end, and the volume
                // ends at E. Its font is shrunk to the width left after one more gap, so a long
                // number doesn't run into the price.
                const qreal E = X + span - arrowW - GAP;
                const QFont font = Quotation_ChartText::shrinkToWidth(vol, font_, span - arrowW - 2 * GAP);
                canvas.drawText(vol, QPointF(trunc64(E) - widthOf(vol, font), top), font,
                                Quotation_ChartText::color(R::clVolume));
                X = trunc64(E);
                if (marks) {
                    // The pair holds the mark's text and its colour role as a number, hence the
                    // cast below.
                    const auto mark = Quotation_DrawQuote::tickDirection(prev, t.curPrice);
                    canvas.drawText(mark.first, QPointF(X, top), font_,
                                    Quotation_ChartText::color(static_cast<R::Role>(mark.second)));
                }
            } else if (f.key == QLatin1String("OpenAmount")) {
                ending(QString::number(t.openAmount), Quotation_ChartText::color(R::clNumber));
            } else if (f.key == QLatin1String("CloseAmount")) {
                ending(QString::number(t.closeAmount), Quotation_ChartText::color(R::clNumber));
            }
        }
    }
}

bool Quotation_PageBill::onSwipe(int direction)
{
    if ((direction != SwipeUp && direction != SwipeDown) || totalPages_ < 2) return false;
    if (direction == SwipeUp) {
        if (curPageNo_ == totalPages_) return false;
        // Arriving on the last page also makes the view follow the newest ticks again, because
        // initPageInfo tests for that page.
        ++curPageNo_;
    } else {
        if (curPageNo_ == 1) return false;
        --curPageNo_;
    }
    // The data may have changed since the last paint, so it is read again before the range is
    // worked out; the group and row counts are still those of that paint.
    refreshCommodity();
    // The result is false when older ticks had to be asked for, although the page number has
    // already moved.
    return initPageInfo();
}

} // namespace qorv
