/*
 * Lays out one commodity's title, quote panel and K-line chart and passes their drawing and the
 * gestures on to two drawers. Constructing the page loads the stored choices, the fonts and the
 * picker rows; each paint then computes the rectangles, draws, and puts the buttons and the
 * function bar where the layout wants them. A picker choice goes to the chart drawer, which reads
 * and sets type, period and indicator through this page and can call back for bars. Requests are
 * built from the data already held, so they ask only for what follows it, or for a first batch
 * when nothing is held.
 */
#include "Quotation/Chart/Quotation_PageKLine.h"

#include "Quotation/Chart/Indicators/Quotation_IndicatorTable.h"
#include "Quotation/Chart/Quotation_Canvas.h"
#include "Quotation/Chart/Quotation_ChartText.h"
#include "Quotation/Chart/Quotation_PaintMainView.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_DateTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_Messages.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Thread/Quotation_HttpThread.h"
#include "platform/ui/Button.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

#include <QPalette>
#include <QListWidget>
#include <cmath>
#include <cstdlib>

namespace qorv {

using Quotation_ChartText::trunc64;
using R = Quotation_RHColor;

namespace {

// Drawn in place of the commodity's name while no property is held for it.
const QString kNoName = QStringLiteral("――――");

// Title buttons from the right: type, period, indicator.
const char* const kButtonKeys[] = {"KLineType", "Cycle", "Indicator"};

} // namespace

Quotation_PageKLine::Quotation_PageKLine(const QRectF& rect, Quotation_PaintMainView* view)
    : Quotation_PageMain(rect, view)
{
    // Fonts and picker rows are set up even when initData returns early for want of a commodity,
    // so a later paint can complete the rest by calling initData alone.
    initData();
    initFont();
    initPickerView();
}

Quotation_PageKLine::~Quotation_PageKLine()
{
    // The thread is closed first, while the drawers and widgets still exist. Called from a
    // destructor, dispose() is this class's own version, whatever class derives from it.
    threadClose();
    dispose();
}

// Runs from the constructor and again from paint for as long as property_ is null, so it must be
// repeatable: each run takes the current commodity afresh and replaces both drawers.
void Quotation_PageKLine::initData()
{
    auto m = Quotation_MemoryData::getInstance();
    commodityInfo_ = m->curCommodityInfo();
    buttonGap_ = 2;
    // With no commodity chosen both drawers may stay null, which is why their uses elsewhere are
    // guarded.
    if (commodityInfo_.commodityID.isEmpty() && commodityInfo_.marketID.isEmpty()) return;
    kLineType_ = Quotation_NSUserDefaultsTools::getKLineType();
    kLineIndicator_ = Quotation_NSUserDefaultsTools::getKLineIndicator();
    kLineCycle_ = Quotation_NSUserDefaultsTools::getKLineCycle();
    if (drawKLine_) drawKLine_->dispose();
    // The drawer receives the page as its host and works on the page's choices through it, so
    // those must be loaded before this point. The page owns the drawer and outlives it.
    drawKLine_ = std::make_unique<Quotation_DrawKLine>(commodityInfo_, this, hostView());
    const auto market = m->marketData(commodityInfo_.marketID);
    property_ = m->commodityProperty(commodityInfo_);
    isIndex_ = Quotation_ChartText::isIndex(property_.get());
    // The two flags exclude each other: an index never counts as isQuoteSys_, and neither does a
    // commodity whose market is not found. Either flag gives the landscape title its second line.
    isQuoteSys_ = !isIndex_ && market && (market->marketType == 3 || market->marketType == 5);
    drawQuote_ = makeQuoteDrawer(commodityInfo_, hostView());
}

void Quotation_PageKLine::initFont()
{
    titleFont_ = Quotation_ChartText::scaledFont(18);
    // Measured on a full-height Chinese character and cut to whole pixels. This height is the
    // title row's, and the buttons are one pixel lower than it.
    fontHeight_ = trunc64(Quotation_Canvas::textHeight(QStringLiteral("中"), titleFont_));
    buttonWidth_ = trunc64(Quotation_CommonTools::GetFontSizeWithSize(45));
    smallFont_ = Quotation_ChartText::scaledFont(8);
    fontWidth_ = trunc64(Quotation_Canvas::textWidth(QStringLiteral("a"), smallFont_));
}

void Quotation_PageKLine::initPickerView()
{
    const auto list = [](const QList<std::pair<qint64, const char*>>& rows) {
        QList<Quotation_SelectItem> out;
        for (const auto& [key, text] : rows) out << Quotation_SelectItem{key, Quotation_ChartText::text(text)};
        return out;
    };
    // Keys are the values stored in the choices, not row numbers: types count from 0, periods from
    // 1. Code that starts from a clicked row must go through items_ to get the key.
    items_[TypePicker] = list({{0, "KLine"}, {1, "USALine"}, {2, "PolyLine"}});
    items_[CyclePicker] = list({{1, "DayLine"},
                                {2, "WeekLine"},
                                {3, "MonthLine"},
                                {4, "MinLine5"},
                                {5, "MinLine15"},
                                {6, "MinLine30"},
                                {7, "MinLine60"}});
    QList<Quotation_SelectItem> indicators;
    // An indicator's key is its index in the table, so the picker follows the table's order and
    // length without a list of its own.
    for (qint64 i = 0; i < Quotation_IndicatorTable::kCount; ++i)
        indicators << Quotation_SelectItem{i, Quotation_ChartText::text(Quotation_IndicatorTable::spec(i)->pickerKey)};
    items_[IndicatorPicker] = indicators;
}

void Quotation_PageKLine::resetFont()
{
    initFont();
    if (drawKLine_) drawKLine_->resetFont();
    if (drawQuote_) drawQuote_->resetFont();
}

// Buttons, pickers and the bar are children of the host view, not of the page, so they would stay
// on screen if the page did not delete them. The QPointers turn null when the host has already
// destroyed a widget, and such entries are skipped.
void Quotation_PageKLine::dispose()
{
    for (auto& b : buttons_)
        if (b) b->deleteLater();
    for (auto& p : pickers_)
        if (p) p->deleteLater();
    if (funcationView_) funcationView_->deleteLater();
    if (drawKLine_) drawKLine_->dispose();
    if (drawQuote_) drawQuote_->dispose();
}

// ---- requests ----

qint64 Quotation_PageKLine::kindOf(quint64 cycle)
{
    // Day and week periods share the day bars and months have their own. Everything else, an unset
    // 0 included, falls to the five-minute bars: period 6, for example, gives kind 5.
    if (cycle == 1 || cycle == 2) return 0;
    if (cycle == 3) return 2;
    return 5;
}

namespace {
// The pointer leads into data, so a caller must keep its shared_ptr for as long as it uses the
// list.
const QList<Quotation_KLineData>* barsOfKind(const Quotation_CommodityData& data, qint64 kind)
{
    if (kind == 0) return &data.dayKLine;
    if (kind == 2) return &data.monthKLine;
    return &data.min5KLine;
}

std::shared_ptr<Quotation_QuoteRequestVO> quoteRequest(const Quotation_CommodityInfo& commodity,
                                                       const Quotation_CommodityData* data)
{
    auto quote = std::make_shared<Quotation_QuoteRequestVO>();
    quote->commodityInfo = commodity;
    // Sends the time of the quote held, to the second. Without data or a quote the request keeps
    // its default time.
    if (data && data->quote)
        quote->time = Quotation_DateTools::FormatDate(data->quote->time(), QStringLiteral("yyyyMMddHHmmss"));
    return quote;
}
} // namespace

std::shared_ptr<Quotation_BillDataRequestVO> Quotation_PageKLine::tickRequest(bool joinCalculate) const
{
    auto m = Quotation_MemoryData::getInstance();
    const Quotation_CommodityInfo commodity = m->curCommodityInfo();
    const auto data = m->getCommodityDataWithCommodityInfo(commodity);
    auto ticks = std::make_shared<Quotation_BillDataRequestVO>();
    ticks->commodityInfo = commodity;
    ticks->isJoinCalculate = joinCalculate;
    // Continues after the newest tick held: if the last one is number 120, the request starts at
    // 121 with an open end of -1. With none held the start is -1 and the end 18.
    if (data && !data->billDataArray.isEmpty()) {
        ticks->startNum = data->billDataArray.last().num + 1;
        ticks->endNum = -1;
    } else {
        ticks->startNum = -1;
        ticks->endNum = 18;
    }
    return ticks;
}

void Quotation_PageKLine::askForDataOnce()
{
    auto m = Quotation_MemoryData::getInstance();
    const Quotation_CommodityInfo commodity = m->curCommodityInfo();
    if (kLineCycle_ == 0) kLineCycle_ = Quotation_NSUserDefaultsTools::getKLineCycle();
    // Read once into a local, because the GUI thread may change the period meanwhile; the kind of
    // bars and the tick flag must come from the same period.
    const quint64 cycle = kLineCycle_;
    const auto data = m->getCommodityDataWithCommodityInfo(commodity);
    const qint64 kind = kindOf(cycle);
    bool barsAsked = false;
    // Tests the list the period is built from, so a week period asks for nothing when day bars are
    // already held.
    if (!data || barsOfKind(*data, kind)->isEmpty()) {
        auto bars = std::make_shared<Quotation_KLineRequestVO>();
        bars->commodityInfo = commodity;
        bars->kLintType = kind;
        bars->startTime = 0;
        m->askForData(bars);
        barsAsked = true;
    }
    m->askForData(quoteRequest(commodity, data.get()));
    // Ticks fold into the 5-minute bars only on top of bars already held.
    m->askForData(tickRequest(cycle >= 4 && cycle <= 7 && !barsAsked));
}

void Quotation_PageKLine::askForDataOnTimer()
{
    auto m = Quotation_MemoryData::getInstance();
    const quint64 cycle = kLineCycle_;
    m->askForData(tickRequest(cycle >= 4 && cycle <= 7));
    const Quotation_CommodityInfo commodity = m->curCommodityInfo();
    const auto data = m->getCommodityDataWithCommodityInfo(commodity);
    m->askForData(quoteRequest(commodity, data.get()));
}

// Unlike the first request, this one goes out even when bars are held. With none held the start
// time is 0, as in askForDataOnce.
void Quotation_PageKLine::changeCycle()
{
    auto m = Quotation_MemoryData::getInstance();
    const Quotation_CommodityInfo commodity = m->curCommodityInfo();
    const auto data = m->getCommodityDataWithCommodityInfo(commodity);
    const qint64 kind = kindOf(kLineCycle_);
    auto bars = std::make_shared<Quotation_KLineRequestVO>();
    bars->commodityInfo = commodity;
    bars->kLintType = kind;
    // From the newest bar held: the server sends what came after it.
    const QList<Quotation_KLineData>* held = data ? barsOfKind(*data, kind) : nullptr;
    bars->startTime = held && !held->isEmpty() ? held->last().date : 0;
    m->askForData(bars);
}

// Returns false when there is nothing to ask for: no data held, a negative file number for the
// kind of bars, or a period outside 1, 2 and 4 to 7, which includes months.
bool Quotation_PageKLine::askHistoryKLine()
{
    auto m = Quotation_MemoryData::getInstance();
    const auto data = m->getCommodityDataWithCommodityInfo(m->curCommodityInfo());
    if (!data) return false;
    const quint64 cycle = kLineCycle_;
    std::shared_ptr<Quotation_HttpRequestVO> request;
    if (cycle >= 4 && cycle <= 7) {
        if (data->preMin5KLineFileNo < 0) return false;
        request = std::make_shared<Quotation_FiveMinLineHttpRequestVO>();
    } else if (cycle == 1 || cycle == 2) {
        if (data->preDayKLineFileNo < 0) return false;
        request = std::make_shared<Quotation_DayLineHttpRequestVO>();
    } else {
        return false;
    }
    request->marketID = data->commodityInfo.marketID;
    request->commodityID = data->commodityInfo.commodityID;
    if (m->httpThread()) m->httpThread()->askForData(request);
    return true;
}

// ---- paint ----

void Quotation_PageKLine::paint(Quotation_Canvas& canvas)
{
    // Retries the setup until the commodity's property has arrived; the drawers are rebuilt on
    // each such paint.
    if (!property_) initData();
    const QRectF r = rect();
    // A square area counts as portrait.
    const bool landscape = r.width() > r.height();
    const double quoteHeight = drawQuote_ ? drawQuote_->getHeight() : 0;
    const double buttonSlots = double(3 * (buttonWidth_ + buttonGap_));
    if (landscape) {
        // An index or isQuoteSys_ commodity gets a column exactly as wide as the three buttons,
        // which then sit on a second title line: with buttons of 45 and a gap of 2 that is 3 * 47
        // = 141. Otherwise the quote panel sets the width, or 0 without one.
        const double column = isIndex_ || isQuoteSys_ ? buttonSlots : drawQuote_ ? drawQuote_->getWidth() : 0;
        const double titleHeight = double(isIndex_ || isQuoteSys_ ? 2 * fontHeight_ : fontHeight_);
        rcKLine_ = QRectF(r.x(), r.y(), r.width() - column, r.height());
        rcTitle_ = QRectF(r.x() + rcKLine_.width(), r.y(), column, titleHeight);
        rcQuote_ = QRectF(r.x() + rcKLine_.width(), r.y() + titleHeight, column, r.height() - titleHeight);
    } else {
        // For an area 600 high with a title of 20 and a quote of 100, the title takes 0 to 20, the
        // quote 20 to 120, and the chart starts at 121 with a height of 479, leaving one pixel
        // between.
        const double T = double(fontHeight_);
        rcTitle_ = QRectF(r.x(), r.y(), r.width(), T);
        rcQuote_ = QRectF(r.x(), r.y() + T, r.width(), quoteHeight);
        rcKLine_ = QRectF(r.x(), r.y() + T + quoteHeight + 1, r.width(), r.height() - quoteHeight - T - 1);
    }
    // A turn of the device leaves the cursor pointing at another place: it goes.
    if (landscape != isH_ && drawKLine_) drawKLine_->hideCursor();
    isH_ = landscape;
    // In both layouts the quote lies directly under the title with the same left edge and width,
    // so adding the two heights covers both.
    setScorllZoneRect(QRectF(rcTitle_.x(), rcTitle_.y(), rcTitle_.width(), rcTitle_.height() + rcQuote_.height()));
    paintTitle(canvas);
    if (drawQuote_) drawQuote_->paintWithContextRef(canvas, rcQuote_, 5, isH_);
    if (drawKLine_) drawKLine_->paintWithContextRef(canvas, rcKLine_);
    auto m = Quotation_MemoryData::getInstance();
    // The bar is first placed only once a time range is known for the commodity.
    if (!Quotation_CommonTools::GetTimeRange(*m, m->curCommodityInfo()).isEmpty()) placeFuncationView();
}

void Quotation_PageKLine::paintTitle(Quotation_Canvas& canvas)
{
    const QString name = property_ ? property_->commodityName : kNoName;
    const QString code = commodityInfo_.commodityID;
    const bool twoLines = (isIndex_ || isQuoteSys_) && isH_;
    const double room = twoLines ? rcTitle_.width() : rcTitle_.width() - double(3 * (buttonWidth_ + buttonGap_));
    const double buttonY = twoLines ? rcTitle_.y() + double(fontHeight_) : rcTitle_.y();
    // Shrinks a copy one point at a time until name and code fit, stopping at size 1. Starting
    // from titleFont_ on each paint lets the text grow back when there is more room.
    QFont font = titleFont_;
    for (qreal size = Quotation_ChartText::sizeOf(font); Quotation_Canvas::textWidth(name + code, font) > double(trunc64(room)) && size > 1;) {
        size -= 1;
        font = Fonts::system(size);
    }
    canvas.drawText(name, rcTitle_.topLeft(), font, Quotation_ChartText::color(R::clProductName));
    canvas.drawText(code, QPointF(rcTitle_.x() + Quotation_Canvas::textWidth(name, font) + double(buttonGap_), rcTitle_.y()),
                    font, Quotation_ChartText::color(R::clItem));

    // Counts leftwards from the right edge: for a title 400 wide at x 0, buttons of 45 and a gap
    // of 2, the buttons start at 353, 306 and 259, with the type button rightmost.
    const double first = rcTitle_.x() + rcTitle_.width() - double(buttonGap_ + buttonWidth_);
    for (int i = 0; i < 3; ++i) {
        const double x = first - double(i * (buttonWidth_ + buttonGap_));
        placeButton(Picker(i), QRect(int(x), int(trunc64(buttonY)), int(buttonWidth_), int(fontHeight_ - 1)));
    }
}

void Quotation_PageKLine::placeButton(Picker picker, const QRect& frame)
{
    QWidget* host = hostView();
    if (!host) return;
    // Called on every paint, so an unchanged frame must end here; otherwise each paint would
    // create a new widget. A changed frame replaces the button, which also picks up the current
    // font and colours.
    if (buttons_[picker] && buttons_[picker]->geometry() == frame) return;
    if (buttons_[picker]) buttons_[picker]->deleteLater();
    auto* button = new Button(Quotation_ChartText::text(kButtonKeys[picker]), host);
    button->setGeometry(frame);
    Layer* layer = Layer::of(button);
    layer->setCornerRadius(10);
    layer->setMasksToBounds(true);
    layer->setBorderWidth(1);
    layer->setBorderColor(Quotation_ChartText::color(R::clKLineButtonBG));
    button->setBackgroundColor(Quotation_ChartText::color(R::clKLineButtonBG));
    button->setTitleColor(Quotation_ChartText::color(R::clKLineButtonText));
    button->setTitleFont(Fonts::system(Quotation_ChartText::sizeOf(titleFont_) - 4));
    QObject::connect(button, &Button::clicked, this, [this, picker] { btnClickHandle(picker); });
    button->show();
    button->raise();
    buttons_[picker] = button;
}

void Quotation_PageKLine::placeFuncationView()
{
    QWidget* host = hostView();
    if (!host) return;
    const double fw = double(fontWidth_);
    const QRect frame(int(rcKLine_.x() + 10 * fw - 15), int(rcKLine_.y() + (rcKLine_.height() - fw) / 2 - 10),
                      int(rcKLine_.width() - 2 - 10 * fw + 10), 40);
    if (funcationView_ && funcationView_->geometry() == frame) return;
    // The bar is rebuilt when its frame changes, so its open state is carried over; without this a
    // resize would fold it up.
    const bool wasOpen = funcationView_ && funcationView_->isOpen();
    if (funcationView_) funcationView_->deleteLater();
    auto* bar = new Quotation_FuncationView(frame, host);
    bar->setDelegate(this);
    bar->setImagesArray({QStringLiteral("funcation_0"), QStringLiteral("funcation_1"), QStringLiteral("funcation_2"),
                         QStringLiteral("funcation_3"), QStringLiteral("funcation_4")});
    bar->setIsOpen(wasOpen);
    bar->show();
    bar->raise();
    funcationView_ = bar;
}

void Quotation_PageKLine::paintOther(Quotation_Canvas& canvas)
{
    if (drawKLine_) drawKLine_->paintOther(canvas);
}

// Only pickers already created need moving to the new centre. Buttons and the function bar are
// placed again by the next paint.
void Quotation_PageKLine::reSetGraphSize()
{
    const QRectF r = rect();
    for (auto& p : pickers_)
        if (p) p->setGeometry(int(r.x() + (r.width() - kPickerWidth) / 2), int(r.y() + (r.height() - kPickerHeight) / 2),
                              kPickerWidth, kPickerHeight);
}

// ---- gestures and the function bar ----

void Quotation_PageKLine::hidePickers()
{
    for (auto& p : pickers_)
        if (p && !p->isHidden()) p->hide();
}

// A tap closes any open picker and still reaches the chart.
bool Quotation_PageKLine::onSingleTapUp(const QPointF& point)
{
    hidePickers();
    return drawKLine_ ? drawKLine_->onSingleTapUp(point) : false;
}

bool Quotation_PageKLine::onPinch(double scale)
{
    return drawKLine_ ? drawKLine_->onPinch(scale) : false;
}

bool Quotation_PageKLine::onPanVelocity(const QPointF&, const QPointF&, const QPointF&, int, const QPointF& curPoint)
{
    return drawKLine_ ? drawKLine_->onPan(curPoint) : false;
}

bool Quotation_PageKLine::onWheelSteps(int steps)
{
    if (!drawKLine_) return false;
    // The function bar's "one bar older" and "one bar newer": the same ends, messages and
    // history requests as holding the buttons, without first finding them behind the fold.
    constexpr qint64 kOlder = 3, kNewer = 4;
    // One call per notch: 3 steps send index 3 three times, -2 steps send index 4 twice.
    for (int i = 0; i < std::abs(steps); ++i) drawKLine_->funcationViewDidSelectIndex(funcationView_, steps > 0 ? kOlder : kNewer);
    return true;
}

void Quotation_PageKLine::funcationViewDidSelectIndex(Quotation_FuncationView* view, qint64 index)
{
    // A call without a view falls back to the page's own bar, which may itself be null before the
    // first placement.
    if (drawKLine_) drawKLine_->funcationViewDidSelectIndex(view ? view : funcationView_.data(), index);
}

// ---- pickers ----

void Quotation_PageKLine::btnClickHandle(Picker picker)
{
    for (int i = 0; i < 3; ++i)
        if (i != picker && pickers_[i] && !pickers_[i]->isHidden()) pickers_[i]->hide();
    QListWidget* list = pickers_[picker];
    // The list lets the chart show through a little. A translucent fill rather than an
    // opacity effect: a list scrolled under an effect paints only the rows it repaints.
    QColor background = Quotation_ChartText::color(R::clPickViewBG);
    background.setAlphaF(0.8f);
    // A picker is created on its first click and afterwards only shown or hidden, keeping its
    // rows. The background is set again on each showing, so it follows the current colour.
    if (list) {
        if (list->isHidden()) {
            View::setBackgroundColor(list, background);
            list->show();
            list->raise();
        } else {
            list->hide();
        }
        return;
    }
    QWidget* host = hostView();
    if (!host) return;
    const QRectF r = rect();
    list = new QListWidget(host);
    list->setGeometry(int(r.x() + (r.width() - kPickerWidth) / 2), int(r.y() + (r.height() - kPickerHeight) / 2),
                      kPickerWidth, kPickerHeight);
    View::setBackgroundColor(list, background);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = list->palette();
    // The viewport would otherwise fill itself with the opaque base colour and cover the
    // translucent background set on the list.
    palette.setColor(QPalette::Base, Qt::transparent);
    list->setPalette(palette);
    list->viewport()->setAutoFillBackground(false);
    const auto scheme = Quotation_MemoryData::getInstance()->rhColor();
    // Without a colour scheme style 1 is assumed, which gives black text.
    const qint64 style = scheme ? scheme->curStyle() : 1;
    const QColor text = style == 0 || style == 4 ? Colors::white() : Colors::black();
    const quint64 current = picker == TypePicker ? kLineType_.load()
                            : picker == CyclePicker ? kLineCycle_.load()
                                                    : kLineIndicator_.load();
    for (const Quotation_SelectItem& item : std::as_const(items_[picker])) {
        auto* row = new QListWidgetItem(item.displayText, list);
        row->setTextAlignment(Qt::AlignCenter);
        row->setForeground(text);
        row->setFont(Fonts::system(17));
        // Compared by key, not by row, so period 1 marks the first row. A stored value that
        // matches no key marks nothing here.
        if (quint64(item.key) == current) list->setCurrentItem(row);
    }
    // Using the page as context ends the connection when the page is destroyed. The captured list
    // is the sender itself, so it exists whenever this runs.
    QObject::connect(list, &QListWidget::itemClicked, this,
                     [this, picker, list](QListWidgetItem* item) { pickerDidSelectRow(picker, list->row(item)); });
    list->show();
    list->raise();
    pickers_[picker] = list;
}

void Quotation_PageKLine::pickerDidSelectRow(Picker picker, int row)
{
    // Rows outside the list are ignored. The row is then turned into its key: row 3 of the periods
    // is key 4. No picker widget is needed, so this also works without a host view.
    if (!drawKLine_ || row < 0 || row >= items_[picker].size()) return;
    const quint64 key = quint64(items_[picker][row].key);
    bool changed = false;
    if (picker == TypePicker) changed = drawKLine_->changeKLineType(key);
    else if (picker == CyclePicker) changed = drawKLine_->changeCycle(key);
    else changed = drawKLine_->changeIndicator(key);
    // A click on a row is a deliberate choice (a list has no wheel that selects row after
    // row while it turns), so the list closes and leaves the chart it covered in view.
    if (pickers_[picker]) pickers_[picker]->hide();
    // Repaints at once, but only when the drawer reports a change; choosing a row that changes
    // nothing just closes the list.
    if (changed && hostView()) hostView()->repaint();
}

} // namespace qorv
