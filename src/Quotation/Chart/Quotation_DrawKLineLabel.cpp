// The values of the bar under the K-line cursor: the three panes' titles at that bar and
// a boxed panel in the chart's left margin with the bar's date, prices, change, average
// price, turnover, volume, value and holding, as far as the market's kind and the
// panel's height allow.
#include "Quotation/Chart/Quotation_Canvas.h"
#include "Quotation/Chart/Quotation_ChartText.h"
#include "Quotation/Chart/Quotation_DrawKLine.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/ui/Style.h"

#include <cmath>

namespace qorv {

using Quotation_ChartText::trunc64;
using R = Quotation_RHColor;

namespace {
// The date text stops shrinking at a point, where it is drawn whether it fits or not.
constexpr qreal kSmallestDateSize = 1;
} // namespace

// V is the y of the next row and grows by one font height per row, with captions at the left edge
// and values at the right. The rows down to ChangeRate are drawn without a height test, those from
// Volume on only while the panel has room.
void Quotation_DrawKLine::drawLabel(Quotation_Canvas& canvas)
{
    // The titles come before the range test, so with the cursor hidden (curXPos_ is -1) the panes
    // are still called, with begin - 1 as the bar.
    const qint64 g = pos_->begin + curXPos_;
    for (const auto& pane : indicators_)
        if (pane) pane->DrawTitle(canvas, g);
    if (curXPos_ < 0 || g < 0 || g >= kData_.size()) return;

    const Quotation_KLineData& bar = kData_.at(g);
    const quint64 c = cycle();
    const double X = rcLabel_.x(), Y = rcLabel_.y(), Wl = rcLabel_.width(), Hl = rcLabel_.height();
    const qint64 fh = fontHeight_;
    canvas.fillRect(rcLabel_, Quotation_ChartText::color(R::clBackGround));
    canvas.setStroke(Quotation_ChartText::color(R::clNumber), 1);
    canvas.strokeRect(rcLabel_);

    // The colour stays from one text to the next unless a row sets a new one.
    QColor color = Quotation_ChartText::color(R::clItem);
    const auto keyRow = [&](qint64 v, const char* key) {
        canvas.drawText(Quotation_ChartText::text(key), QPointF(qreal(trunc64(X + 1)), qreal(v)), font_,
                        Quotation_ChartText::color(R::clItem));
    };
    // Right-aligns the text one pixel inside the border. It reads color at the moment of the call,
    // so a row has to set its colour first.
    const auto valueRow = [&](qint64 v, const QString& text, const QFont& font) {
        const qint64 width = trunc64(Quotation_Canvas::textWidth(text, font));
        canvas.drawText(text, QPointF(qreal(trunc64(X + Wl - double(width) - 1)), qreal(v)), font, color);
    };

    // Prices are compared with the bar before: its close, or in cycle 1 its balance price unless
    // that is 0. The first bar has none before it and takes its own open. In cycle 1 a previous
    // balance of 4010 and close of 4000 give 4010; with a balance of 0 they give 4000.
    double reference;
    if (g < 1) reference = bar.openPrice;
    else if (c == 1) reference = kData_.at(g - 1).balancePrice != 0 ? kData_.at(g - 1).balancePrice : kData_.at(g - 1).closePrice;
    else reference = kData_.at(g - 1).closePrice;
    const auto compared = [&](double v) {
        return Quotation_ChartText::color(v > reference ? R::clIncrease : v < reference ? R::clDecrease : R::clEqual);
    };
    const auto price = [&](double v) { return Quotation_CommonTools::StringWithDouble(v, precision_); };

    qint64 V = trunc64(Y + 1);
    keyRow(V, "Date");
    V += fh;
    // The stamp is cut by digits: 202403151030 gives 20240315 here and 10:30 in the extra row of
    // cycles 4 to 7. Cycle 3 keeps six digits, 202403, and cycles 1 and 2 show the stamp whole.
    const QString stamp = QString::number(bar.date);
    QString date = stamp;
    if (c == 3) {
        if (stamp.size() > 5) date = stamp.left(6);
    } else if (c != 1 && c != 2) {
        date = stamp.left(8);
    }
    color = Quotation_ChartText::color(R::clEqual);
    QFont dateFont = font_;
    for (qreal size = Quotation_ChartText::sizeOf(dateFont);
         Quotation_Canvas::textWidth(date, dateFont) > Wl - 1 && size - 1 >= kSmallestDateSize;) {
        size -= 1;
        dateFont = Fonts::system(size);
    }
    valueRow(V, date, dateFont);
    if (c >= 4 && c <= 7) {
        V += fh;
        valueRow(V, QStringLiteral("%1:%2").arg(stamp.mid(8, 2), stamp.mid(10)), font_);
    }

    const std::pair<const char*, float> prices[] = {{"OpenPrice", bar.openPrice},
                                                    {"HighPrice", bar.highPrice},
                                                    {"LowPrice", bar.lowPrice},
                                                    {"ClosePrice", bar.closePrice}};
    for (const auto& [key, value] : prices) {
        V += fh;
        keyRow(V, key);
        V += fh;
        color = compared(value);
        valueRow(V, price(value), font_);
    }

    const double close = bar.closePrice;
    V += fh;
    keyRow(V, "UpValue");
    V += fh;
    // The first bar has no earlier bar to differ from, so change and rate are dashes in the colour
    // left by the ClosePrice row.
    if (g >= 1) {
        color = compared(close);
        // An unchanged close shows 0, never a negative zero.
        valueRow(V, price(close == reference ? 0.0 : close - reference), font_);
    } else {
        valueRow(V, QStringLiteral("--"), font_);
    }
    V += fh;
    keyRow(V, "UpRate");
    V += fh;
    if (g >= 1) {
        color = compared(close);
        // Equality is tested first, so 0 against 0 gives 0 and is never divided. A reference of
        // 4000 and a close of 4050 give 50 / 4000 * 100 = 1.25%.
        const float rate = close == reference ? 0.0f
                                              : static_cast<float>((float(close) - float(reference)) / float(reference) *
                                                                   100.0f);
        // A close or reference that did not read gives no rate: "--", not "--%".
        valueRow(V, std::isfinite(rate) ? Quotation_CommonTools::StringWithDouble(rate, 2) + QLatin1Char('%')
                                        : QStringLiteral("--"),
                 font_);
    } else {
        valueRow(V, QStringLiteral("--"), font_);
    }

    // Without a market record this is false, so the volume rows still follow, while Balance and
    // ChangeRate test market_ themselves and are left out.
    const bool quoteSystem = market_ && (market_->marketType == 3 || market_->marketType == 5);
    const bool index = Quotation_ChartText::isIndex(property_.get());
    if (market_ && !quoteSystem && !index) {
        V += fh;
        keyRow(V, "Balance");
        V += fh;
        color = compared(bar.balancePrice);
        valueRow(V, price(bar.balancePrice), font_);
    }
    if (market_ && market_->marketType == 2) {
        V += fh;
        keyRow(V, "ChangeRate");
        V += fh;
        // Both counts must be at least 1, which also rules out a division by zero. 500 traded
        // against 2000 held shows 25.00%.
        if (bar.reserveCount >= 1 && bar.totalAmount >= 1) {
            color = Quotation_ChartText::color(R::clVolume);
            const double rate = double(bar.totalAmount) / double(bar.reserveCount) * 100;
            valueRow(V, Quotation_CommonTools::StringWithDouble(rate, 2) + QLatin1Char('%'), font_);
        } else {
            color = Quotation_ChartText::color(R::clEqual);
            valueRow(V, QStringLiteral("--"), font_);
        }
    }

    V += fh;
    // A caption row that would pass the panel's bottom ends the method, and with it go the pairs
    // below. With the bottom at 320 and fh 10, V may be at most 310.
    if (Y + Hl < double(V + fh) || quoteSystem) return;
    keyRow(V, "Volume");
    color = Quotation_ChartText::color(R::clVolume);
    valueRow(V + fh, Quotation_CommonTools::numberShortDisplay(float(bar.totalAmount)), font_);
    V += 2 * fh;
    if (Y + Hl < double(V + fh)) return;
    keyRow(V, "TotalMoney");
    valueRow(V + fh, Quotation_CommonTools::numberShortDisplay(float(bar.totalMoney)), font_);
    V += 2 * fh;
    if (Y + Hl < double(V + fh)) return;
    const bool issue = Quotation_MemoryData::getInstance()->curTradeModeID() == QLatin1String("1");
    keyRow(V, issue ? "Storage" : "Order");
    color = Quotation_ChartText::color(R::clReserve);
    valueRow(V + fh, Quotation_CommonTools::numberShortDisplay(float(bar.reserveCount)), font_);
}

} // namespace qorv
