#include "Quotation/Chart/Quotation_PageMinLine.h"

#include "Quotation/Chart/Quotation_Canvas.h"
#include "Quotation/Chart/Quotation_ChartText.h"
#include "Quotation/Quotation_DateTools.h"
#include "Quotation/Quotation_MemoryData.h"

#include <cmath>

namespace qorv {

using R = Quotation_RHColor;

namespace {
const QString kNoName = QStringLiteral("――――");
}

Quotation_PageMinLine::Quotation_PageMinLine(const QRectF& rect, Quotation_PaintMainView* view)
    : Quotation_PageMain(rect, view)
{
    initData();
    initFont();
}

Quotation_PageMinLine::~Quotation_PageMinLine()
{
    threadClose();
}

void Quotation_PageMinLine::initData()
{
    auto m = Quotation_MemoryData::getInstance();
    commodityInfo_ = m->curCommodityInfo();
    drawMinLine_.reset();
    drawQuote_.reset();
    if (commodityInfo_.commodityID.isEmpty() && commodityInfo_.marketID.isEmpty()) return;
    drawMinLine_ = std::make_unique<Quotation_DrawMinLine>(commodityInfo_, hostView());
    property_ = m->commodityProperty(commodityInfo_);
    drawQuote_ = makeQuoteDrawer(commodityInfo_, hostView());
}

void Quotation_PageMinLine::initFont()
{
    titleFont_ = Quotation_ChartText::scaledFont(18);
}

void Quotation_PageMinLine::resetFont()
{
    initFont();
    if (drawMinLine_) drawMinLine_->resetFont();
    if (drawQuote_) drawQuote_->resetFont();
}

void Quotation_PageMinLine::dispose()
{
    if (drawMinLine_) drawMinLine_->dispose();
    if (drawQuote_) drawQuote_->dispose();
}

void Quotation_PageMinLine::askForDataOnce()
{
    ask(true);
}

void Quotation_PageMinLine::askForDataOnTimer()
{
    ask(false);
}

void Quotation_PageMinLine::ask(bool first)
{
    // Runs on the refresh thread, possibly before the page is fully built: everything
    // comes from the memory data.
    auto m = Quotation_MemoryData::getInstance();
    const Quotation_CommodityInfo commodity = m->curCommodityInfo();
    const auto data = m->getCommodityDataWithCommodityInfo(commodity);

    auto quote = std::make_shared<Quotation_QuoteRequestVO>();
    quote->commodityInfo = commodity;
    if (data && data->quote)
        quote->time = Quotation_DateTools::FormatDate(data->quote->time(), QStringLiteral("yyyyMMddHHmmss"));
    m->askForData(quote);

    auto minData = [&] {
        auto request = std::make_shared<Quotation_MinDataRequestVO>();
        request->oneOrManyType = 1;
        request->commodityArray = {commodity};
        m->askForData(request);
    };
    bool minuteAsked = false;
    if (first && (!data || data->minLineArray.isEmpty())) {
        minData();
        minuteAsked = true;
    }
    auto ticks = std::make_shared<Quotation_BillDataRequestVO>();
    ticks->commodityInfo = commodity;
    ticks->isJoinCalculate = !minuteAsked;
    if (data && !data->billDataArray.isEmpty()) {
        ticks->startNum = data->billDataArray.last().num + 1;
        ticks->endNum = -1;
    } else {
        ticks->startNum = -1;
        ticks->endNum = 18;
        if (!minuteAsked) {
            // Without ticks the minute line is built afresh from the minute data.
            ticks->isJoinCalculate = false;
            minData();
        }
    }
    m->askForData(ticks);
}

void Quotation_PageMinLine::paint(Quotation_Canvas& canvas)
{
    if (!property_) initData();
    const QRectF r = rect();
    const qreal T = std::trunc(Quotation_Canvas::textHeight(QStringLiteral("中"), titleFont_));
    const qreal QW = drawQuote_ ? drawQuote_->getWidth() : 0;
    const qreal QH = drawQuote_ ? drawQuote_->getHeight() : 0;
    const bool landscape = r.width() > r.height();
    if (landscape) {
        rcMinLine_ = QRectF(r.x(), r.y(), r.width() - QW, r.height());
        rcTitle_ = QRectF(r.x() + rcMinLine_.width(), r.y(), QW, T);
        rcQuote_ = QRectF(r.x() + rcMinLine_.width(), r.y() + T, QW, r.height() - T);
        setScorllZoneRect(QRectF(rcTitle_.x(), rcTitle_.y(), rcTitle_.width(), T + rcQuote_.height()));
    } else {
        rcTitle_ = QRectF(r.x(), r.y(), r.width(), T);
        rcQuote_ = QRectF(r.x(), r.y() + T, r.width(), QH);
        rcMinLine_ = QRectF(r.x(), r.y() + T + QH + 1, r.width(), r.height() - QH - T - 1);
        setScorllZoneRect(QRectF(rcTitle_.x(), rcTitle_.y(), rcTitle_.width(), T + QH));
    }
    // A turn of the device leaves a cursor pointing at another place: it goes.
    if (landscape != isH_ && drawMinLine_) drawMinLine_->hideCursor();
    isH_ = landscape;
    paintTitle(canvas);
    if (drawQuote_) drawQuote_->paintWithContextRef(canvas, rcQuote_, 5, isH_);
    if (drawMinLine_) drawMinLine_->paintWithContextRef(canvas, rcMinLine_);
}

void Quotation_PageMinLine::paintTitle(Quotation_Canvas& canvas)
{
    const QString name = property_ ? property_->commodityName : kNoName;
    const QString code = commodityInfo_.commodityID;
    QFont font = titleFont_;
    if (name != kNoName) font = Quotation_ChartText::shrinkToWidth(name + code, titleFont_, rcTitle_.width());
    canvas.drawText(name, rcTitle_.topLeft(), font, Quotation_ChartText::color(R::clProductName));
    canvas.drawText(code, QPointF(rcTitle_.x() + rcTitle_.width() - Quotation_Canvas::textWidth(code, font), rcTitle_.y()),
                    font, Quotation_ChartText::color(R::clItem));
}

void Quotation_PageMinLine::paintOther(Quotation_Canvas& canvas)
{
    if (drawMinLine_) drawMinLine_->paintOther(canvas);
}

bool Quotation_PageMinLine::onSingleTapUp(const QPointF& point)
{
    return drawMinLine_ ? drawMinLine_->onSingleTapUp(point) : false;
}

bool Quotation_PageMinLine::onPanVelocity(const QPointF&, const QPointF&, const QPointF&, int, const QPointF& curPoint)
{
    return drawMinLine_ ? drawMinLine_->onPan(curPoint) : false;
}

} // namespace qorv
