/*
 * Draws the quote panels on a canvas and turns taps on price levels into a posted price. A paint
 * starts with readData(), which puts the commodity's data, quote and decimals into a Context; the
 * book, field and tick painters then read that Context, so they share one quote within a paint.
 * Painting level rows also leaves tap buttons in the view, and these outlive the paint and read
 * the quote afresh when tapped. The font and its row height are set in the constructor and must be
 * set before any size or position is computed. makeQuoteDrawer() picks the panel's shape from the
 * records held at that moment.
 */
#include "Quotation/Chart/Quotation_DrawQuote.h"

#include "Quotation/Chart/Quotation_Canvas.h"
#include "Quotation/Chart/Quotation_ChartText.h"
#include "Quotation/Chart/Quotation_PaintMainView.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/View.h"

#include <QPixmap>
#include <QPushButton>
#include <cmath>

namespace qorv {

using R = Quotation_RHColor;

using Quotation_ChartText::isIndex;
using Quotation_ChartText::trunc64;
using Quotation_ChartText::widthOf;


void Quotation_LevelTap::post(bool sell, int level)
{
    // The button carries just a side and an index, so the commodity and its quote are read when
    // the tap comes, not when the row was painted.
    auto m = Quotation_MemoryData::getInstance();
    const auto data = m->getCommodityDataWithCommodityInfo(m->curCommodityInfo());
    if (!data || !data->quote) return;
    const auto& levels = data->quote->bsArray;
    // The book may have become shorter since the row was painted, so the index is checked against
    // the levels held now.
    if (level < 0 || level >= levels.size()) return;
    // The price as the level shows it, with the commodity's decimals: the level's float
    // widened to a double would hand a panel "453.29998779296875" for a level of 453.30,
    // a price off the tick that the centre refuses. Without the commodity's property the
    // panel draws no levels, and no price is handed on.
    const auto property = m->commodityProperty(m->curCommodityInfo());
    if (!property) return;
    const float price = sell ? levels[level].sellPrice : levels[level].buyPrice;
    NotificationCenter::defaultCenter().post(QLatin1String(kSenderPrice),
                                             Quotation_CommonTools::StringWithDouble(price, property->getPrecision()));
}

// paintLevel() indexes this with the level number, so level 0 shows "①" and a drawn level must lie
// within 0 to 4.
const QString Quotation_DrawQuote::kBsNum[5] = {QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③"),
                                                QStringLiteral("④"), QStringLiteral("⑤")};

Quotation_DrawQuote::Quotation_DrawQuote(const Quotation_CommodityInfo& commodity, Quotation_PaintMainView* view)
    : commodityInfo_(commodity), view_(view)
{
    initFont();
    // This may be null when the property has not arrived yet; readData() then asks for it again on
    // a later paint.
    property_ = Quotation_MemoryData::getInstance()->commodityProperty(commodity);
}

// Must run again whenever the font scale changes, because the row steps and the panel sizes are
// computed from these two members.
void Quotation_DrawQuote::initFont()
{
    font_ = Quotation_ChartText::scaledFont(10);
    // The height is kept as a whole number, so rows advance by whole units and rounding errors do
    // not add up down the panel.
    fontHeight_ = trunc64(Quotation_Canvas::textHeight(QStringLiteral("中"), font_));
}

double Quotation_DrawQuote::getHeight() const
{
    // Eleven rows are the consign row, five sell and five buy levels; the 4 leaves room for the
    // separators. A row height of 14 gives 11 * 14 + 4 = 158.
    return double((fontHeight_ + vGap) * 11 + 4);
}

double Quotation_DrawQuote::getWidth() const
{
    // The width is counted in characters of the current font, nine wide and twenty-eight narrow
    // ones, so it grows with the font scale.
    return 9 * widthOf(QStringLiteral("中"), font_) + 28 * widthOf(QStringLiteral("a"), font_) + 2;
}

QColor Quotation_DrawQuote::getPriceColor(double value, double basePrice)
{
    return Quotation_ChartText::priceColor(value, basePrice);
}

QColor Quotation_DrawQuote::role(int r) const
{
    // Roles travel as plain int through the class declaration and tickDirection(), and are turned
    // back into the enum here.
    return Quotation_ChartText::color(static_cast<R::Role>(r));
}

std::optional<Quotation_DrawQuote::Context> Quotation_DrawQuote::readData()
{
    auto m = Quotation_MemoryData::getInstance();
    if (!property_) {
        // The panel stays empty until the property has arrived.
        property_ = m->commodityProperty(commodityInfo_);
        // Even when the lookup just succeeded, this call still returns nothing; the property is
        // used from the next paint on.
        return std::nullopt;
    }
    Context c;
    c.data = m->getCommodityDataWithCommodityInfo(commodityInfo_);
    // The raw pointer is valid only as long as c.data holds the record, so the two must stay
    // together in the Context. It is null without data or quote, and the painters then show their
    // placeholders.
    c.quote = c.data ? c.data->quote.get() : nullptr;
    c.precision = property_->getPrecision();
    return c;
}

int Quotation_DrawQuote::marketType() const
{
    const auto market = Quotation_MemoryData::getInstance()->marketData(commodityInfo_.marketID);
    // An unknown market gives -1, which equals none of the types paintQuote() tests for, so its
    // rules fall to the default side.
    return market ? int(market->marketType) : -1;
}

void Quotation_DrawQuote::paintWithContextRef(Quotation_Canvas& canvas, const QRectF& rc, int n, bool isH)
{
    const auto c = readData();
    if (!c) return;
    // The order book gets 45 percent of the width when isH is set, otherwise half: a width of 400
    // splits at 180 or at 200. Both frames and both painters must use the same split.
    const qreal b = isH ? rc.width() / 100 * 45 : rc.width() * 0.5;
    canvas.setStroke(role(R::clGrid), 1);
    canvas.strokeRect(QRectF(rc.x(), rc.y(), b - 1, rc.height() - 1));
    canvas.strokeRect(QRectF(rc.x() + b, rc.y(), rc.width() - b - 1, rc.height() - 1));
    paintBS(canvas, *c, QRectF(rc.x(), rc.y(), b, rc.height()), n, isH);
    paintQuote(canvas, *c, QRectF(rc.x() + b, rc.y(), rc.width() - b, rc.height()));
}

void Quotation_DrawQuote::left(Quotation_Canvas& canvas, const QString& text, qreal x, qreal y, const QColor& color)
{
    canvas.drawText(text, QPointF(x, y), font_, color);
}

void Quotation_DrawQuote::right(Quotation_Canvas& canvas, const QString& text, qreal edge, qreal y,
                                const QColor& color)
{
    // The text starts its own width plus the gap before the edge: with edge 200, width 30 and gap
    // 2 it starts at 168. Figures of different lengths therefore end in one column.
    canvas.drawText(text, QPointF(edge - widthOf(text, font_) - hGap, y), font_, color);
}

void Quotation_DrawQuote::line(Quotation_Canvas& canvas, qreal x, qreal y, qreal right)
{
    canvas.setStroke(role(R::clGrid), 1);
    canvas.drawLine(QPointF(x, y), QPointF(right, y));
}

QString Quotation_DrawQuote::price(double value, int precision) const
{
    return Quotation_CommonTools::StringWithDouble(value, precision);
}

QString Quotation_DrawQuote::integer(double value)
{
    return Quotation_CommonTools::StringWithDouble(value, 0);
}

// Adds up both sides of the book and compares them. Buy 300 against sell 100 gives a difference of
// 200 and a rate of 200 / 400 * 100 = 50. An n beyond the book's size adds just the levels there
// are.
std::optional<std::pair<float, float>> Quotation_DrawQuote::computeConsignDiffRate(const Quotation_Quote* quote, int n)
{
    if (!quote || quote->bsArray.isEmpty()) return std::nullopt;
    float buy = 0, sell = 0;
    for (int i = 0; i < n && i < quote->bsArray.size(); ++i) {
        buy += float(quote->bsArray[i].buyAmount);
        sell += float(quote->bsArray[i].sellAmount);
    }
    // With nothing on either side the sum is 0 and the division below would have no valid result,
    // so zero is returned as a real figure, distinct from "no levels".
    if (buy == 0 && sell == 0) return std::make_pair(0.0f, 0.0f);
    const float diff = buy - sell;
    return std::make_pair(diff / (buy + sell) * 100, diff);
}

void Quotation_DrawQuote::paintBS(Quotation_Canvas& canvas, const Context& c, const QRectF& rc, int n, bool isH)
{
    const qreal x = rc.x(), y = rc.y(), h = rc.height(), R_ = rc.x() + rc.width();
    // M is the right edge of the rate and the prices, and the amounts end at R_. With isH the
    // price column takes 60 percent, otherwise half.
    const qreal M = isH ? x + rc.width() / 100 * 60 : x + rc.width() / 2;
    const auto figures = computeConsignDiffRate(c.quote, n);
    left(canvas, Quotation_ChartText::text("ConsignRate"), x + hGap, y, role(R::clItem));
    // The rate and the difference have the same sign, so one colour, taken from the difference
    // against 0, serves both.
    const QColor figureColor = figures ? getPriceColor(figures->second, 0) : role(R::clEqual);
    right(canvas,
          figures ? Quotation_CommonTools::StringWithDouble(figures->first, 2) + QStringLiteral("%")
                  : QStringLiteral("0.00%"),
          M, y, figureColor);
    const QString diffLabel = Quotation_ChartText::text("ConsignDiff");
    left(canvas, diffLabel, M + 1, y, role(R::clItem));
    // The difference is drawn without its sign; the colour tells which side is larger.
    const QString diff = figures ? integer(std::fabs(figures->second)) : QStringLiteral("0");
    // The figure is right-aligned unless it would run into its label. With M 100, label width 40,
    // R_ 200 and figure width 70, right alignment would start at 128, but the label ends at 141,
    // so the figure starts at 143 and has 57 left up to R_.
    const qreal diffX = std::max(R_ - widthOf(diff, font_) - hGap, M + 1 + widthOf(diffLabel, font_) + hGap);
    canvas.drawFitted(diff, trunc64(diffX), trunc64(y), trunc64(R_), font_, figureColor);

    qreal Y = y + fontHeight_ + vGap + 1;
    line(canvas, x, Y, R_);
    // Sell levels run from the highest index down to 0 and buy levels from 0 up, so the first
    // level of each side lies next to the separator between them.
    for (int i = n - 1; i >= 0; --i) {
        // Rows that start below the panel are skipped and get no button, but Y still advances, so
        // the later positions do not depend on what was drawn.
        if (Y < y + h) paintLevel(canvas, c, rc, Y, M, true, i, role(R::clVolume));
        Y += fontHeight_ + vGap;
    }
    Y += 1;
    line(canvas, x, Y, R_);
    for (int i = 0; i < n; ++i) {
        if (Y < y + h) paintLevel(canvas, c, rc, Y, M, false, i, role(R::clVolume));
        Y += fontHeight_ + vGap;
    }
    // The closing line is drawn only when more than 10 units remain. At the height getHeight()
    // asks for, five levels end 2 units before the bottom, so the line is left out.
    if (Y < y + h - 10) line(canvas, x, Y + 1, R_);
}

void Quotation_DrawQuote::paintLevel(Quotation_Canvas& canvas, const Context& c, const QRectF& rc, qreal Y, qreal M,
                                     bool sell, int i, const QColor& amountColor)
{
    // A level the quote lacks leaves its row empty, without label or button; the caller still
    // moves on by one row.
    if (!c.quote || i >= c.quote->bsArray.size()) return;
    const Quotation_BSPriceAmount& level = c.quote->bsArray[i];
    const qreal R_ = rc.x() + rc.width();
    left(canvas, Quotation_ChartText::text(sell ? "Sell" : "Buy") + kBsNum[i], rc.x() + hGap, Y, role(R::clItem));
    const float p = sell ? level.sellPrice : level.buyPrice;
    // A price of zero means there is no order at this level, so the amount is replaced by the
    // placeholder too.
    if (p > 0) {
        right(canvas, price(p, c.precision), M, Y, getPriceColor(p, c.quote->yesterBalancePrice));
        right(canvas, integer(sell ? level.sellAmount : level.buyAmount), R_, Y, amountColor);
    } else {
        right(canvas, defaultStr_, M, Y, role(R::clEqual));
        right(canvas, defaultStr_, R_, Y, role(R::clEqual));
    }
    // The two tag bases keep the sides apart: sell level 2 is 1002 and buy level 2 is 2002.
    // levelButton() subtracts the base again to get the level.
    levelButton(QRectF(rc.x() + hGap, Y, rc.width() - 2 * hGap, vGap + fontHeight_),
                (sell ? kSellTag : kBuyTag) + i, sell);
}

// Runs for each level row on each paint, so it must not pile up buttons: it looks for the one with
// this tag, keeps it if the frame is the same, and otherwise replaces it.
void Quotation_DrawQuote::levelButton(const QRectF& frame, int tag, bool sell)
{
    if (!view_) return;
    // Widget geometry is whole pixels, so the frame is rounded before the comparison; a fractional
    // frame would never match and the button would be rebuilt at each paint.
    const QRect geometry = frame.toRect();
    for (QPushButton* b : view_->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (View::tag(b) != tag) continue;
        if (b->geometry() == geometry) return;
        // Deleting a child here is possible because findChildren() returned a separate list; the
        // loop ends at once, so the deleted pointer is not used again.
        delete b;
        break;
    }
    auto* button = new QPushButton(view_);
    View::setTag(button, tag);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"
                                         "QPushButton:pressed { background: rgba(127, 127, 127, 127); }"));
    const int level = tag - (sell ? kSellTag : kBuyTag);
    // The lambda holds values only, not this drawer, so a button can outlive the drawer that made
    // it. The connection ends with the button.
    QObject::connect(button, &QPushButton::clicked, button, [sell, level] { Quotation_LevelTap::post(sell, level); });
    // A child added to a view that is already visible stays hidden until it is shown explicitly.
    button->show();
}

// Maps a key to its text and colour; keys it does not know give the placeholder. ReserveChange and
// TotalMoney are handled before the test for a missing quote because their empty forms differ from
// the common one.
Quotation_DrawQuote::Field Quotation_DrawQuote::field(const char* name, const Context& c, bool indexRules) const
{
    const QString key = QLatin1String(name);
    const Quotation_Quote* q = c.quote;
    const QColor equal = role(R::clEqual), volume = role(R::clVolume);
    Field none{name, defaultStr_, equal};
    if (key == QLatin1String("ReserveChange")) {
        // The change may be negative, so the test is against 0 and not for a positive value as
        // with the amounts.
        if (q && q->reserveChange != 0) return {name, integer(q->reserveChange), volume};
        return {name, QStringLiteral("0"), equal};
    }
    if (key == QLatin1String("TotalMoney")) {
        if (q && q->totalMoney > 0) return {name, price(q->totalMoney, c.precision), volume};
        return {name, defaultStr_, role(R::clItem)};
    }
    if (!q) return none;
    const float yb = q->yesterBalancePrice;
    auto amount = [&](double v) { return v > 0 ? Field{name, integer(v), volume} : none; };
    auto priced = [&](float v) { return v > 0 ? Field{name, price(v, c.precision), getPriceColor(v, yb)} : none; };
    if (key == QLatin1String("OutAmount")) return amount(q->outAmount);
    if (key == QLatin1String("InAmount")) return amount(q->inAmount);
    if (key == QLatin1String("CurAmount")) return amount(q->curAmount);
    if (key == QLatin1String("TotalVolume")) return amount(double(q->totalAmount));
    if (key == QLatin1String("CurPrice")) return priced(q->curPrice);
    if (key == QLatin1String("Balance")) return priced(q->balancePrice);
    if (key == QLatin1String("OpenPrice")) return priced(q->openPrice);
    if (key == QLatin1String("HighPrice")) return priced(q->highPrice);
    if (key == QLatin1String("LowPrice")) return priced(q->lowPrice);
    // The rise and its rate take the colour of the current price, so the three fields agree.
    const QColor curColor = getPriceColor(q->curPrice, yb);
    // Without a current price the subtraction would show a fall by the whole balance, so the
    // placeholder is used. A price of 455 against 450 gives 5.
    if (key == QLatin1String("UpValue"))
        return q->curPrice > 0 ? Field{name, price(q->curPrice - yb, c.precision), curColor} : none;
    // The balance is the divisor and must be above 0. For 455 against 450 the rate is 5 / 450 *
    // 100, shown as "1.11%".
    if (key == QLatin1String("UpRate"))
        return q->curPrice > 0 && yb > 0
                   ? Field{name, Quotation_CommonTools::StringWithDouble((q->curPrice - yb) / yb * 100, 2) + "%", curColor}
                   : none;
    if (key == QLatin1String("AmountRate"))
        return q->curPrice > 0 && q->amountRate != 0
                   ? Field{name, Quotation_CommonTools::StringWithDouble(q->amountRate, 2), volume}
                   : none;
    // Without the index rules the balance is printed even when it is 0.
    if (key == QLatin1String("YesterdayLast"))
        return !indexRules || yb > 0 ? Field{name, price(yb, c.precision), equal} : none;
    // Volume traded as a share of the holding: 30000 against 120000 gives "25.00%". The cast to
    // double keeps the fraction, and a holding of 0 is excluded as divisor.
    if (key == QLatin1String("ChangeRate"))
        return q->reserveCount > 0 && q->totalAmount > 0
                   ? Field{name,
                           Quotation_CommonTools::StringWithDouble(double(q->totalAmount) / q->reserveCount * 100, 2) +
                               "%",
                           volume}
                   : none;
    return none;
}

namespace {
// The eight rows of quote fields; row 6's right key depends on the market.
struct FieldRow {
    const char* left;
    // Null when the row has only its left field.
    const char* right;
};
} // namespace

void Quotation_DrawQuote::paintQuote(Quotation_Canvas& canvas, const Context& c, const QRectF& rc)
{
    const int type = marketType();
    const bool indexRules = isIndex(property_.get());
    // Time-bargain markets report the day's change of holding; the others a turnover rate.
    const bool reserveChange = indexRules ? type == 1 : (type == 1 || type == 6);
    const FieldRow rows[] = {
        {"OutAmount", "InAmount"},   {"CurPrice", "Balance"},     {"UpValue", "OpenPrice"},
        {"UpRate", "HighPrice"},     {"CurAmount", "LowPrice"},   {"TotalVolume", "AmountRate"},
        {"YesterdayLast", reserveChange ? "ReserveChange" : "ChangeRate"},
        {"TotalMoney", nullptr},
    };
    const qreal x = rc.x(), y = rc.y(), M = rc.x() + rc.width() * 0.5, R_ = rc.x() + rc.width();
    const QColor item = role(R::clItem);
    qreal top = y;
    for (int r = 0; r < 8; ++r) {
        // Row 0 stands alone above a separator, which costs one extra unit; from row 2 on the step
        // is the plain row height. With a row height of 14 the tops are 0, 15, 29 and so on to 99
        // for row 7.
        if (r == 1) {
            top = y + fontHeight_ + vGap + 1;
            line(canvas, x, top, R_);
        } else if (r > 1) {
            top += fontHeight_ + vGap;
        }
        const Field l = field(rows[r].left, c, indexRules);
        left(canvas, Quotation_ChartText::text(rows[r].left), x + hGap, top, item);
        if (!rows[r].right) {
            // The last row has one field, its value at the right edge.
            right(canvas, l.value, R_, top, l.color);
            continue;
        }
        right(canvas, l.value, M, top, l.color);
        const Field rf = field(rows[r].right, c, indexRules);
        canvas.drawText(Quotation_ChartText::text(rows[r].right), QPointF(M, top), font_, item);
        right(canvas, rf.value, R_, top, rf.color);
    }
    // The ticks get whatever height is left. With a row height of 14 the fields end at 99 + 15 =
    // 114, so a panel 158 high leaves 44 for ticks.
    const qreal end = top + fontHeight_ + 1;
    line(canvas, x, end, R_);
    if (end < y + rc.height()) paintLastBill(canvas, c, QRectF(x, end, rc.width(), y + rc.height() - end), false);
}

QString Quotation_DrawQuote::tickVolume(const Quotation_BillData* previous, const Quotation_BillData& tick)
{
    // Totals run through the day, so a tick's own volume is a difference: 1250 after 1200 gives
    // "50".
    if (previous) return integer(double(tick.totalAmount - previous->totalAmount));
    // A number of 0 is treated like 1, as the first tick.
    if (!previous && tick.num <= 1) return integer(double(tick.totalAmount));
    return QStringLiteral("--");
}

std::pair<QString, int> Quotation_DrawQuote::tickDirection(const Quotation_BillData* previous, float cur)
{
    if (!previous) return {QStringLiteral("-"), R::clEqual};
    const Quotation_BillData& p = *previous;
    const std::pair<QString, int> up{QStringLiteral("↑"), R::clIncrease}, down{QStringLiteral("↓"), R::clDecrease};
    // This test comes before the comparison with the ask, so without a previous bid the mark is
    // down whatever the price is.
    if (p.buyPrice <= 0.001f) return down;
    if (cur >= p.sellPrice) return up;
    if (cur <= p.buyPrice) return down;
    // Between bid and ask the nearer side wins. With bid 10, ask 10.5 and price 10.375 the
    // distances are 125 and 375 thousandths, so the mark is up. Cutting to whole thousandths lets
    // nearly equal distances count as a tie.
    const qint64 a = static_cast<qint64>((p.sellPrice - cur) * 1000.0f);
    const qint64 b = static_cast<qint64>((cur - p.buyPrice) * 1000.0f);
    if (a < b) return up;
    if (a > b) return down;
    return {QStringLiteral("-"), R::clEqual};
}

// Lists the newest ticks that fit, oldest of them on top. The tick array is in time order, as each
// entry is compared with the one before it.
void Quotation_DrawQuote::paintLastBill(Quotation_Canvas& canvas, const Context& c, const QRectF& rc,
                                        bool integerRows)
{
    if (!c.data || rc.height() <= 0 || !c.quote || c.data->billDataArray.isEmpty()) return;
    const auto& ticks = c.data->billDataArray;
    const qreal oneHeight = Quotation_Canvas::textHeight(QStringLiteral("1"), font_);
    qint64 fit = 0;
    // The two modes can differ by a row: a height of 44 with text 14.9 high gives 44 / 14 = 3 when
    // both are cut first, but 2 when only the quotient is cut.
    if (integerRows) {
        const qint64 divisor = trunc64(oneHeight);
        // Text less than one unit high would make the integer divisor 0, so no rows are drawn
        // then.
        fit = divisor == 0 ? 0 : trunc64(rc.height()) / divisor;
    } else {
        fit = trunc64(rc.height() / oneHeight);
    }
    const qint64 k = std::min<qint64>(ticks.size(), fit);
    if (k < 1) return;
    const bool marks = property_ && !isIndex(property_.get());
    // The width of the placeholder is reserved at the right for the direction mark, also when no
    // marks are drawn, so the volume column keeps its place.
    const qreal dashW = widthOf(defaultStr_, font_);
    qreal top = rc.y();
    // Starts k entries before the end: with 10 ticks and room for 3 it draws entries 7, 8 and 9.
    for (qint64 i = ticks.size() - k; i < ticks.size(); ++i) {
        const Quotation_BillData& t = ticks[i];
        // The predecessor comes from the whole list, so the first visible row still gets its true
        // volume and mark. Only entry 0 has none.
        const Quotation_BillData* prev = i > 0 ? &ticks[i - 1] : nullptr;
        canvas.drawText(Quotation_CommonTools::GetTimeStrWithHHmmss(t.tradeTime), QPointF(rc.x() + 1 + hGap, top),
                        font_, role(R::clNumber));
        const QString p = price(t.curPrice, c.precision);
        canvas.drawText(p, QPointF(rc.x() + (rc.width() - widthOf(p, font_)) / 2, top), font_,
                        getPriceColor(t.curPrice, c.quote->yesterBalancePrice));
        const QString vol = tickVolume(prev, t);
        canvas.drawText(vol, QPointF(rc.x() + rc.width() - dashW - widthOf(vol, font_) - hGap, top), font_,
                        role(R::clVolume));
        if (marks) {
            const auto mark = tickDirection(prev, t.curPrice);
            canvas.drawText(mark.first, QPointF(rc.x() + rc.width() - widthOf(mark.first, font_) - 1 - hGap, top),
                            font_, role(mark.second));
        }
        top += fontHeight_ + vGap;
    }
}

// ---- index panel ----

double Quotation_DrawQuoteIndex::getWidth() const
{
    return 7 * widthOf(QStringLiteral("中"), font_) + 15 * widthOf(QStringLiteral("a"), font_) + 2;
}

// Uses the whole rectangle for the inherited field painter, which also lists the ticks beneath the
// fields. The level count and orientation have no effect here.
void Quotation_DrawQuoteIndex::paintWithContextRef(Quotation_Canvas& canvas, const QRectF& rc, int, bool)
{
    const auto c = readData();
    if (!c) return;
    canvas.setStroke(role(R::clGrid), 1);
    canvas.strokeRect(QRectF(rc.x(), rc.y(), rc.width() - 1, rc.height() - 1));
    paintQuote(canvas, *c, rc);
}

// ---- quote-system panel ----

double Quotation_DrawQuoteQuoteSys::getHeight() const
{
    // Four field rows and 4 units of room; in landscape this is also the height of the upper
    // block.
    return double((fontHeight_ + vGap) * 4 + 4);
}

double Quotation_DrawQuoteQuoteSys::getWidth() const
{
    return 4 * widthOf(QStringLiteral("中"), font_) + 15 * widthOf(QStringLiteral("a"), font_) + 2;
}

void Quotation_DrawQuoteQuoteSys::paintWithContextRef(Quotation_Canvas& canvas, const QRectF& rc, int, bool isH)
{
    const auto c = readData();
    if (!c) return;
    const qreal x = rc.x(), y = rc.y(), w = rc.width(), h = rc.height();
    canvas.setStroke(role(R::clGrid), 1);
    if (isH) {
        // The fields keep their fixed height at the top and the level block takes the rest: with a
        // row height of 14, G is 60 and a panel 200 high leaves 140.
        const qreal G = getHeight();
        canvas.strokeRect(QRectF(x, y + G, w - 1, h - G - 1));
        canvas.strokeRect(QRectF(x, y, w - 1, G - 1));
        paintQuote(canvas, *c, QRectF(x, y, w, G));
        paintOneLevel(canvas, *c, QRectF(x, y + G, w, h - G), true);
    } else {
        const qreal half = w / 2;
        canvas.strokeRect(QRectF(x, y, half - 1, h - 1));
        canvas.strokeRect(QRectF(x + half, y, w - half - 1, h - 1));
        paintOneLevel(canvas, *c, QRectF(x, y, half, h), false);
        paintQuote(canvas, *c, QRectF(x + half, y, w - half, h));
    }
}

// Stacks the sell row, the buy row and the tick list, with a line after each row. With a row
// height of 14 the buy row starts at 15 and the ticks at 30, and the lines stay even when there is
// no level to show.
void Quotation_DrawQuoteQuoteSys::paintOneLevel(Quotation_Canvas& canvas, const Context& c, const QRectF& rc, bool isH)
{
    const qreal x = rc.x(), y = rc.y(), h = rc.height(), R_ = rc.x() + rc.width();
    const qreal M = isH ? x + rc.width() / 100 * 60 : x + rc.width() / 2;
    const bool levels = c.quote && !c.quote->bsArray.isEmpty();
    // Quote-system amounts are not volumes of the day: they keep the unchanged colour.
    if (h > 0 && levels) paintLevel(canvas, c, rc, y, M, true, 0, role(R::clEqual));
    const qreal Y1 = y + fontHeight_ + vGap + 1;
    line(canvas, x, Y1, R_);
    if (Y1 < y + h && levels) paintLevel(canvas, c, rc, Y1, M, false, 0, role(R::clEqual));
    const qreal Y2 = Y1 + fontHeight_ + vGap + 1;
    line(canvas, x, Y2, R_);
    if (Y2 < y + h) paintLastBill(canvas, c, QRectF(x, Y2, rc.width(), y + h - Y2), true);
}

// Replaces the base's field painter, so it draws neither separators nor ticks; paintOneLevel()
// draws the ticks in this panel.
void Quotation_DrawQuoteQuoteSys::paintQuote(Quotation_Canvas& canvas, const Context& c, const QRectF& rc)
{
    const FieldRow rows[] = {
        {"CurPrice", nullptr}, {"UpValue", "OpenPrice"}, {"UpRate", "HighPrice"}, {"YesterdayLast", "LowPrice"}};
    const qreal M = rc.x() + rc.width() / 2, R_ = rc.x() + rc.width();
    const QColor item = role(R::clItem);
    for (int r = 0; r < 4; ++r) {
        const qreal top = rc.y() + r * (fontHeight_ + vGap);
        const Field l = field(rows[r].left, c, false);
        left(canvas, Quotation_ChartText::text(rows[r].left), rc.x() + hGap, top, item);
        right(canvas, l.value, M, top, l.color);
        // Here a single field keeps its value in the left column, ending at M, unlike the last row
        // of the ordinary panel.
        if (!rows[r].right) continue;
        const Field rf = field(rows[r].right, c, false);
        canvas.drawText(Quotation_ChartText::text(rows[r].right), QPointF(M, top), font_, item);
        right(canvas, rf.value, R_, top, rf.color);
    }
}

std::unique_ptr<Quotation_DrawQuote> makeQuoteDrawer(const Quotation_CommodityInfo& commodity,
                                                     Quotation_PaintMainView* view)
{
    auto m = Quotation_MemoryData::getInstance();
    const auto property = m->commodityProperty(commodity);
    // The index test comes first, so an index commodity gets the index panel even in a market of
    // type 3 or 5.
    if (isIndex(property.get())) return std::make_unique<Quotation_DrawQuoteIndex>(commodity, view);
    const auto market = m->marketData(commodity.marketID);
    // While the market record is missing the ordinary panel is chosen, and the returned object
    // keeps that shape when the record arrives later.
    if (market && (market->marketType == 3 || market->marketType == 5))
        return std::make_unique<Quotation_DrawQuoteQuoteSys>(commodity, view);
    return std::make_unique<Quotation_DrawQuote>(commodity, view);
}

} // namespace qorv
