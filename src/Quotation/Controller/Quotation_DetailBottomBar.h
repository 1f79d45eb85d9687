#pragma once
// The commodity detail screen's bottom bar: five buttons (flash buy, flash sell, own
// commodity, trade, comments) whose visibility, widths and titles the host's settings and
// the market decide, and the rules behind the buttons, kept as plain functions so that a
// test can ask them without a window. The screen owns the bar and acts on its taps.
#include "FrameworkInterface/HandOffRecords.h"
#include "Quotation/Quotation_DataModel.h"
#include "Quotation/Quotation_MemoryData.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

namespace qorv {

class Button;

namespace Quotation_DetailBar {

enum ButtonIndex { Buy, Sell, MyCommodity, Trade, Comment, ButtonCount };

// A bar full height and the height of the bar alone when the host hid it.
inline constexpr int kBarHeight = 55;
inline constexpr int kHiddenBarHeight = 8;
// The market whose detail offers nothing but the own-commodity button.
inline constexpr const char* kMyCommodityOnlyMarket = "50013";

using Setting = std::shared_ptr<const Quotation_DetailBottomBtn>;

struct Slot {
    bool shown = false;
    int width = 0;
    QString title;
};

struct Layout {
    int height = kBarHeight;
    bool visible = true;
    std::array<Slot, ButtonCount> buttons;
    bool asksOpenComment = false;   // commenting is configured and its button shown
};

// settings: the host's buy, sell, own-commodity, trade and comment settings (none means
// shown, no title); presentTitles: what each label shows now, kept when a setting has no
// title of its own.
Layout layout(std::array<Setting, ButtonCount> settings, const std::array<QString, ButtonCount>& presentTitles,
              const QString& curMarketID, bool bottomViewHidden, bool hasCommentUrl, int pageWidth);

struct Style {
    QString buyTitle, sellTitle;
    QColor background;
};
// The buy and sell labels and the bar's colour: the signal market's rise and fall
// styling, else the host's titles over the default ones.
Style style(const QString& signalMarketID, const QString& signalMarketModel, const Setting& buy, const Setting& sell,
            bool bottomViewHidden);

enum class FlashGate {
    Go,
    IndexAlert,   // an index cannot be traded: an alert says so
    Refused,      // a commodity closed to flash trading: a one-line message
};
FlashGate flashGate(const std::shared_ptr<const Quotation_CommodityProperty>& property);

// The hand-over record of a flash buy (side 0), flash sell (1) or trade (0): the trading
// market and trade mode from the last host record listing the quotation market among its
// backup entries (none when no record does).
TradeVO tradeVO(const QList<Quotation_MarketInformation>& records, const QString& curMarketID,
                const QString& commodityID, quint64 buyOrSell);

// Where the quick order panel sits: just above the full-height bar, whatever the bar shows.
QRect quickPanelFrame(const QSize& screen, const QString& signalMarketModel, const QString& curTradeModeID,
                      int bottomInset = 0);

// The own-commodity list of a trade mode: "1", "3" and "4" have one, any other none.
std::optional<Quotation_TradeType> listOf(const QString& tradeModeID);
// The commodity of the current market is in the list of the trade mode (a closed
// commodity, status 1, never is).
bool isMyCommodity(const QString& tradeModeID, const Quotation_CommodityInfo& info,
                   const std::shared_ptr<const Quotation_CommodityProperty>& property);

} // namespace Quotation_DetailBar

// The bar itself: five buttons side by side, each an image over its title.
class Quotation_DetailBottomView : public QWidget {
    Q_OBJECT
public:
    explicit Quotation_DetailBottomView(QWidget* parent = nullptr);
    Button* button(Quotation_DetailBar::ButtonIndex index) const { return buttons_[index]; }
    // The titles the buttons show now.
    std::array<QString, Quotation_DetailBar::ButtonCount> titles() const;
    void apply(const Quotation_DetailBar::Layout& layout);
    void setBackground(const QColor& color);

signals:
    void tapped(int index);

private:
    std::array<Button*, Quotation_DetailBar::ButtonCount> buttons_{};
};

} // namespace qorv
