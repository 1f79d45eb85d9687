#pragma once
// Quotation's trade-time arithmetic over the server's number forms: dates yyyyMMdd,
// trade-section times HHmm, tick and server times hhmmss, 5-minute bar stamps
// yyyyMMddHHmm. Instants are built in the module's time zone (Quotation_DateTools).
//
// A minute of a trading day is named by its closing time and numbered from 0 across the
// sections in the order given: index k of the first section ends k + 1 minutes after
// its begin; a later section continues where the one before it stopped, so breaks have
// no indices. The charts, the minute-line and bar assembly and the history files rely
// on the answers at and beyond the section edges exactly, so those edges are part of
// each contract below. A section list passed as a pointer may be absent (nullptr).
//
// Beside the arithmetic, the display and dialog tools the charts, quote panels and
// quotation screens share: text that fits a width, font sizes scaled by the user's text
// size, price and short amount texts, a colour image, opening the detail screen, alerts
// and a fading toast (Quotation_DisplayTools.cpp). The formatting tools run on any
// thread; drawing, the push and the toast on the GUI thread; the alerts from anywhere.
#include "Quotation/Quotation_DataModel.h"

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

class QColor;
class QPainter;
class QWidget;

namespace qorv {

class AlertAction;
class Quotation_MemoryData;
class ViewController;

// Keys of the display tools' settings.
namespace QuotationDisplayKeys {
// The point size of body text the user's text-size choice gives; 17 is the standard
// size, at which every chart font keeps the size it was designed with.
inline constexpr const char* kBodyTextSize = "quotation/bodyTextSize";
} // namespace QuotationDisplayKeys

// Where fitted text goes: the font (system font at size, or the font given when it fit
// at once) and the top edge that keeps the text centred on its original line.
struct Quotation_TextFit {
    QFont font;
    qreal size = 0;
    qreal y = 0;
};

using Quotation_TradeSectionList = QList<Quotation_TradeSection>;

class Quotation_CommonTools {
public:
    // ---- instants and texts of the number forms ----
    // The instant of a date and a time of day; invalid when the two numbers, written out
    // as "yyyyMMddHHmmss" (each padded to six digits), name no instant.
    static QDateTime GetDateWithyyyyMMdd_HHmmss(qint64 date, qint64 time);
    // The same with an HHmm time ("yyyyMMddHHmm").
    static QDateTime GetDateWithyyyyMMdd_HHmm(qint64 date, qint64 time);
    // The start of the day; invalid when the date is no date.
    static QDateTime GetDateWithyyyyMMdd(qint64 date);
    // "HH:mm:ss" of an hhmmss number padded to six digits (93015 gives 09:30:15).
    static QString GetTimeStrWithHHmmss(qint64 time);
    // "HH:mm" of an HHmm number padded to four digits (930 gives 09:30).
    static QString GetTimeStrWithHHmm(qint64 time);
    // The whole number the text is once every ":" and "-" is removed ("09:35" gives 935,
    // "2026-01-05" 20260105); nothing when what is left is not wholly a number ("12:3x4",
    // a word, a blank, digits past 64 bits): the caller keeps its own value.
    static std::optional<qint64> TimeStringToInt(const QString& text);
    // HHmm, yyyyMMdd and yyyyMMddHHmm of an instant on the module's wall clock; 0 for an
    // invalid instant.
    static qint64 HHmmOf(const QDateTime& instant);
    static qint64 yyyyMMddOf(const QDateTime& instant);
    static qint64 yyyyMMddHHmmOf(const QDateTime& instant);
    // An hhmmss time carried to a whole minute as HHmm: seconds 0 keep the minute, any
    // other seconds move to the next one; 2400 wraps to 0 on the same date.
    static qint64 carryToMinute(qint64 hhmmss);

    // ---- sections and minute indexes ----
    // Whole minutes from a section's begin to its end (0 when either does not parse).
    static qint64 sectionLength(const Quotation_TradeSection& section);
    static qint64 GetTotalMinute(const Quotation_TradeSectionList& sections);
    // The minute index of (date, HHmm): -1 before the first section, the last index of
    // the section before a break for a time in it (and at a later section's begin),
    // the last index overall past the end; 0 for an empty list.
    static qint64 GetIndexFromDate(qint64 date, qint64 time, const Quotation_TradeSectionList& sections);
    // As GetIndexFromDate; 0 without a list.
    static qint64 GetTimeIndexFromTime(qint64 date, qint64 time, const Quotation_TradeSectionList* sections);
    // The closing HHmm of minute index; -1 past the last section (and for an empty list).
    // A negative index counts back from the first begin (-1 gives the begin itself).
    static qint64 GetTimeFromIndex(qint64 index, const Quotation_TradeSectionList& sections);
    // As GetTimeFromIndex; 0 without a list.
    static qint64 GetTimeFromTimeIndex(qint64 index, const Quotation_TradeSectionList* sections);
    // The closing instant of minute index; past the last section the end of the last
    // section. An empty list gives now (the current clock) for a negative index and an
    // invalid instant otherwise.
    static QDateTime GetDateTimeFromIndex(qint64 index, const Quotation_TradeSectionList& sections);

    // ---- minute-line points (every interval seconds) ----
    // The point index of (date, hhmmss): the minute index times the points per minute,
    // plus the point within the minute; a negative minute index is answered as it is;
    // 0 without a list, and 0 for every time from the first begin on with interval 0.
    static qint64 GetMinLineIndexFromDate(qint64 date, qint64 time, const Quotation_TradeSectionList* sections,
                                          qint64 interval);
    // The hhmmss of a point: the minute's opening plus interval, twice the interval ...,
    // the last point at the closing minute itself; 0 without a list; negative past the
    // last section (-100 for the last point of a minute).
    static qint64 GetTimeFromMinLineIndex(qint64 index, const Quotation_TradeSectionList* sections, qint64 interval);

    // ---- commodities and 5-minute bars (these read the memory data) ----
    // The commodity's trade sections: the market's sections whose orderID its property
    // names, ascending by orderID; empty without market, sections or property.
    static Quotation_TradeSectionList GetTimeRange(Quotation_MemoryData& m, const Quotation_CommodityInfo& key);
    // The yyyyMMddHHmm stamp of the 5-minute period (date, hhmmss) closes into: times are
    // clamped to the first begin and the last end, a time in a break moves to its nearer
    // edge, and periods are five trading minutes counted from the first begin across all
    // sections, stamped with the closing time of their fifth minute. 0 when the commodity
    // has no sections.
    static qint64 GetCurrent5MinDate(Quotation_MemoryData& m, qint64 date, qint64 time,
                                     const Quotation_CommodityInfo& key);
    static qint64 GetCurrent5MinDate(qint64 date, qint64 time, const Quotation_TradeSectionList& sections);
    // Flat bars (flag -1, openPriceFlag false, no amounts) for the 5-minute periods
    // after the last of srcMin5KLine up to the clock (date, hhmmss), oldest first, at the
    // last bar's close and holding; without a bar at preClosePrice and the holding of the
    // commodity's quote. Empty when the last bar already covers the clock's minute, the
    // clock is before the first section or the commodity has no sections. A last bar of
    // an earlier day fills from the first section's begin.
    static QList<Quotation_KLineData> AddMin5KLineToCurTime(Quotation_MemoryData& m, const Quotation_CommodityInfo& key,
                                                            const QList<Quotation_KLineData>* srcMin5KLine,
                                                            qint64 date, qint64 time, double preClosePrice);
    // The same for given sections and holding of a commodity without bars.
    static QList<Quotation_KLineData> AddMin5KLineToCurTime(const Quotation_TradeSectionList& sections,
                                                            const QList<Quotation_KLineData>* srcMin5KLine,
                                                            qint64 date, qint64 time, double preClosePrice,
                                                            qint64 quoteReserveCount);
    // Merges bars by date: a new bar replaces a stored one of the same date; either list
    // alone when the other is empty.
    static QList<Quotation_KLineData> CopyKLineData(const QList<Quotation_KLineData>& newBars,
                                                    const QList<Quotation_KLineData>& stored);

    // ---- ticks into minutes ----
    // The hhmmss of the minute a tick at hhmmss closes into (seconds dropped, one minute
    // added): 093015 gives 093100, 095959 gives 100000, 235930 gives 0.
    static qint64 billDataToMinDataTime(qint64 time);
    // The next calendar day of a yyyyMMdd date; 0 when it is no date.
    static qint64 billDataToMinDataDate(qint64 date);

    // ---- display ----
    // Draws text with its top left at (x, y), shrinking the font a point at a time while
    // it would pass the right limit border; it stops at the smallest size above 1 point
    // (and then overflows). The text stays centred on the line it was laid out for; font
    // is given back as it came.
    static void DrawStr(QPainter& painter, const QString& text, qint64 x, qint64 y, qint64 border, QFont& font);
    // Where DrawStr puts the text, and at which size.
    static Quotation_TextFit fitText(const QString& text, qint64 x, qint64 y, qint64 border, const QFont& font);
    // A chart font size scaled by the user's text size (body size / 17).
    static float GetFontSizeWithSize(float size);
    // The value with precision digits after the point ("%.<precision>f"); none and no
    // point for 0. A negative precision counts as none given: six digits. A value that is no
    // finite number shows "--".
    static QString StringWithDouble(double value, qint64 precision);
    // Amounts shortened with 万, 亿 and 万亿, compared in single precision; "--" from ten
    // thousand 万亿 on (1e16), past the largest unit, where a panel would cut the figure.
    static QString numberShortDisplay(float amount);
    // Volumes shortened with 亿 and 万亿 (no 万); 0 gives an empty text, "--" from 1e16 on.
    static QString numberShortDisplayForCurVol(qint64 volume);
    // A 1 x 1 image of the colour (a stretchable button background).
    static QImage getImageFromColor(const QColor& color);

    // ---- screens and dialogs ----
    // Makes the commodity-detail screen (storyboard "Quotation_CommodityDetail"), makes
    // tradeModeID current and pushes the screen, without the tab bar, on from's
    // navigation stack. The commodity is the memory data's current one, set by the caller.
    // Nothing happens while that storyboard is not registered or from has no stack.
    static void pushToCommodityDetailViewcontrollerFromViewcontroller(ViewController* from, const QString& tradeModeID);
    using Handler = std::function<void(AlertAction*)>;
    // An alert with a cancel button (when cancelBtnTitle is not empty) and a confirm
    // button, presented later on the main queue over viewController (or the key window's
    // root screen); may be called from any thread.
    static void showDialogWithTitle(const QString& title, const QString& message, const QString& confirmBtnTitile,
                                    Handler confirmHandler, const QString& cancelBtnTitle, Handler cancelHander,
                                    ViewController* viewController);
    // Alerts titled "promptInfo" with one "confirmButtonTitile" button.
    static void showDialogWithMessage(const QString& message);
    static void showDialogWithMessage(const QString& message, ViewController* viewController);
    static void showDialogWithMessage(const QString& message, Handler confirmHandler);
    // A label in the frame over view that fades out over three seconds and goes away.
    static void showViewMessage(const QString& text, QWidget* view, const QRectF& frame);
    static constexpr int kViewMessageFadeMs = 3000;
};

} // namespace qorv
