#pragma once
// The quote panels beside the minute line and the K-line: the order book with its
// consign row and level rows, the day's quote fields and the latest ticks with their
// direction marks. One role in three shapes: the ordinary panel, the index panel (no
// order book, two rules of the fields differ) and the quote-system panel (one level,
// four field rows). The shapes override the frame, the fields and the sizes; the texts,
// colours, tick list and level buttons are the base's.
//
// Each drawn level row is a tap target: an invisible button over the row in the chart
// view, tag 1000 + i for sell level i and 2000 + i for buy level i, reused while its
// frame stays; a tap posts the level's price (see Quotation_LevelTap).
//
// Runs on the GUI thread.
#include "Quotation/Quotation_DataModel.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

namespace qorv {

class Quotation_Canvas;
class Quotation_PaintMainView;

// A tap on a price level: posts "quotationSenderPrice" with the level's sell or buy price
// for the current commodity as the level shows it (a text with the commodity's decimals,
// "453.30"); nothing without data, quote, that level or the commodity's property.
namespace Quotation_LevelTap {
inline constexpr const char* kSenderPrice = "quotationSenderPrice";
void post(bool sell, int level);
} // namespace Quotation_LevelTap

class Quotation_DrawQuote {
public:
    static constexpr int kSellTag = 1000;
    static constexpr int kBuyTag = 2000;

    Quotation_DrawQuote(const Quotation_CommodityInfo& commodity, Quotation_PaintMainView* view);
    virtual ~Quotation_DrawQuote() = default;

    virtual double getHeight() const;
    virtual double getWidth() const;
    virtual void paintWithContextRef(Quotation_Canvas& canvas, const QRectF& rc, int showBuySellNum, bool isH);
    void resetFont() { initFont(); }
    void dispose() {}

    // Rate in percent and difference (buy minus sell) over the first n levels; none
    // without a quote or levels.
    static std::optional<std::pair<float, float>> computeConsignDiffRate(const Quotation_Quote* quote, int n);
    // Rise, fall or unchanged against the reference.
    static QColor getPriceColor(double value, double basePrice);
    // The direction mark of a tick after previous (none for the first tick): "↑" at or
    // above the previous ask, "↓" at or below its bid (or without a bid), otherwise the
    // nearer side in thousandths, "-" on a tie; with its colour role.
    static std::pair<QString, int> tickDirection(const Quotation_BillData* previous, float cur);
    // A tick's own volume: its total less the total of the tick held before it. The day's
    // first tick (number 1) has only its own total; any other tick with none held before it
    // has an unknown volume, "--" (its total is the day's running volume, not what it traded).
    static QString tickVolume(const Quotation_BillData* previous, const Quotation_BillData& tick);

protected:
    struct Context {
        std::shared_ptr<const Quotation_CommodityData> data;
        const Quotation_Quote* quote = nullptr;
        int precision = 0;
    };
    // The commodity's data and quote; none while the property record is missing (and
    // looked up again).
    std::optional<Context> readData();
    int marketType() const;

    void paintBS(Quotation_Canvas& canvas, const Context& c, const QRectF& rc, int n, bool isH);
    virtual void paintQuote(Quotation_Canvas& canvas, const Context& c, const QRectF& rc);
    void paintLastBill(Quotation_Canvas& canvas, const Context& c, const QRectF& rc, bool integerRows);

    // One level row: label, price at middle, amount at the right, and its button.
    void paintLevel(Quotation_Canvas& canvas, const Context& c, const QRectF& rc, qreal y, qreal middle, bool sell,
                    int i, const QColor& amountColor);
    void levelButton(const QRectF& frame, int tag, bool sell);

    // Text placement: left at x + gap, right-aligned at an edge less the gap.
    void left(Quotation_Canvas& canvas, const QString& text, qreal x, qreal y, const QColor& color);
    void right(Quotation_Canvas& canvas, const QString& text, qreal edge, qreal y, const QColor& color);
    void line(Quotation_Canvas& canvas, qreal x, qreal y, qreal right);
    QString price(double value, int precision) const;
    static QString integer(double value);
    QColor role(int role) const;

    // One row of quote fields: a left and a right key with their values.
    struct Field {
        const char* key;
        QString value;
        QColor color;
    };
    Field field(const char* name, const Context& c, bool indexRules) const;

    static const QString kBsNum[5];
    static constexpr int hGap = 2;
    static constexpr int vGap = 0;
    QFont font_;
    qint64 fontHeight_ = 0;
    Quotation_CommodityInfo commodityInfo_;
    std::shared_ptr<const Quotation_CommodityProperty> property_;
    QPointer<Quotation_PaintMainView> view_;
    const QString defaultStr_ = QStringLiteral("--");

private:
    void initFont();
};

// Index commodities: quote fields over the whole panel, no order book.
class Quotation_DrawQuoteIndex : public Quotation_DrawQuote {
public:
    using Quotation_DrawQuote::Quotation_DrawQuote;
    double getWidth() const override;
    void paintWithContextRef(Quotation_Canvas& canvas, const QRectF& rc, int showBuySellNum, bool isH) override;
};

// Quote-system markets: four field rows and the first level, stacked in landscape, side
// by side in portrait.
class Quotation_DrawQuoteQuoteSys : public Quotation_DrawQuote {
public:
    using Quotation_DrawQuote::Quotation_DrawQuote;
    double getHeight() const override;
    double getWidth() const override;
    void paintWithContextRef(Quotation_Canvas& canvas, const QRectF& rc, int showBuySellNum, bool isH) override;

protected:
    void paintQuote(Quotation_Canvas& canvas, const Context& c, const QRectF& rc) override;

private:
    void paintOneLevel(Quotation_Canvas& canvas, const Context& c, const QRectF& rc, bool isH);
};

// The panel a commodity gets: index commodities (status 2 or 3) the index panel, markets
// of type 3 or 5 the quote-system panel, everything else the ordinary one.
std::unique_ptr<Quotation_DrawQuote> makeQuoteDrawer(const Quotation_CommodityInfo& commodity,
                                                     Quotation_PaintMainView* view);

} // namespace qorv
