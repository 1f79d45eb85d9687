/*
 * Works out what the detail screen's bottom bar shows and what its buttons lead to, and holds the
 * widget that displays it. The rules are plain functions that return values and touch no widget;
 * the own-commodity check also reads the shared memory data, while the others use only their
 * arguments. Titles make a round trip: the widget reports its present ones, the layout rule keeps
 * or replaces them, and applying the result writes them back. Settings, slots, default titles,
 * images and the tap signal all share one button index, so their order must change together.
 */
#include "Quotation/Controller/Quotation_DetailBottomBar.h"

#include "Quotation/Controller/Quotation_MarketLookup.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"

#include <QPalette>

namespace qorv {

namespace Quotation_DetailBar {

// Settings come by value because the market rule below overwrites entries, which must not reach
// the caller's copy.
Layout layout(std::array<Setting, ButtonCount> settings, const std::array<QString, ButtonCount>& presentTitles,
              const QString& curMarketID, bool bottomViewHidden, bool hasCommentUrl, int pageWidth)
{
    Layout out;
    // The own-commodity setting is left alone here, so a host that hides that button as well ends
    // up with an empty bar.
    if (curMarketID == QLatin1String(kMyCommodityOnlyMarket)) {
        const auto hidden = std::make_shared<const Quotation_DetailBottomBtn>(Quotation_DetailBottomBtn{true, QString()});
        for (int i : {Buy, Sell, Trade, Comment}) settings[i] = hidden;
    }
    // Leaving before the slots are filled keeps every button unshown and asksOpenComment false,
    // even with a comment address set.
    if (bottomViewHidden) {
        out.height = kHiddenBarHeight;
        out.visible = false;
        return out;
    }
    const auto isShown = [&](int i) { return !settings[i] || !settings[i]->hidden; };
    const bool comments = hasCommentUrl && isShown(Comment);
    int n = comments ? 1 : 0;
    for (int i : {Buy, Sell, MyCommodity, Trade}) n += isShown(i) ? 1 : 0;
    // With nothing shown no width is computed from the count.
    for (int i = 0; i < ButtonCount; ++i) {
        const bool shown = i == Comment ? comments : isShown(i);
        if (!shown) continue;
        Slot& slot = out.buttons[static_cast<size_t>(i)];
        slot.shown = true;
        // A shown button was counted in n by the same tests, so n is at least 1 here. The division
        // drops the remainder: 375 over 4 buttons gives 93 each and leaves 3 pixels free at the
        // right.
        slot.width = pageWidth / n;
        const QString own = settings[i] ? settings[i]->titleString : QString();
        slot.title = own.isEmpty() ? presentTitles[static_cast<size_t>(i)] : own;
    }
    out.asksOpenComment = comments;
    return out;
}

Style style(const QString& signalMarketID, const QString& signalMarketModel, const Setting& buy, const Setting& sell,
            bool bottomViewHidden)
{
    // This case comes first, so it overrides the host's titles and also the transparent background
    // of a hidden bar.
    if (signalMarketID != QLatin1String("-1") && signalMarketModel == QLatin1String("7"))
        return {QStringLiteral("买涨"), QStringLiteral("买跌"), QColor(14, 41, 71)};
    const auto titleOr = [](const Setting& s, const char* fallback) {
        return s && !s->titleString.isEmpty() ? s->titleString : QString::fromUtf8(fallback);
    };
    return {titleOr(buy, "闪电买入"), titleOr(sell, "闪电卖出"),
            bottomViewHidden ? QColor(Qt::transparent) : QColor(38, 38, 42)};
}

FlashGate flashGate(const std::shared_ptr<const Quotation_CommodityProperty>& property)
{
    // A commodity without a property counts as status 0 and passes the gate.
    const int status = property ? property->status : 0;
    if (status == 2 || status == 3) return FlashGate::IndexAlert;
    if (status == 1) return FlashGate::Refused;
    return FlashGate::Go;
}

TradeVO tradeVO(const QList<Quotation_MarketInformation>& records, const QString& curMarketID,
                const QString& commodityID, quint64 buyOrSell)
{
    TradeVO vo;
    // When no record matches, both IDs keep the defaults of TradeVO, while the commodity and side
    // are still filled in.
    if (const auto found = Quotation_MarketLookup::find(records, curMarketID, Quotation_MarketLookup::Match::Last,
                                                        Quotation_MarketLookup::Source::BackupsHqi)) {
        vo.marketID = found->marketID;
        vo.tradeModeID = found->tradeModeID;
    }
    vo.commodityID = commodityID;
    vo.buyOrSell = buyOrSell;
    return vo;
}

// The inset makes the panel taller and moves its top up; its bottom edge stays 55 above the
// screen's. On a 375 x 667 screen with model "7" and inset 34, h is 324 and the top is 667 - 324 -
// 55 = 288.
QRect quickPanelFrame(const QSize& screen, const QString& signalMarketModel, const QString& curTradeModeID,
                      int bottomInset)
{
    int h = bottomInset;
    if (signalMarketModel == QLatin1String("7")) h += 290;
    else if (curTradeModeID == QLatin1String("1")) h += 250;
    else h += 230;
    return QRect(0, screen.height() - h - kBarHeight, screen.width(), h);
}

std::optional<Quotation_TradeType> listOf(const QString& tradeModeID)
{
    // Empty or non-numeric text converts to 0 and so falls to the default, which means no list.
    switch (tradeModeID.toInt()) { // not a reply figure: trade mode code
    case 1: return Quotation_TradeType::Issue;
    case 3: return Quotation_TradeType::Quote;
    case 4: return Quotation_TradeType::Timebargain;
    default: return std::nullopt;
    }
}

bool isMyCommodity(const QString& tradeModeID, const Quotation_CommodityInfo& info,
                   const std::shared_ptr<const Quotation_CommodityProperty>& property)
{
    const auto type = listOf(tradeModeID);
    if (!type || (property && property->status == 1)) return false;
    // Both IDs have to match, as a row with the same commodity ID under another market is a
    // different commodity. Without a property the list alone decides.
    for (const auto& row : Quotation_MemoryData::getInstance()->myCommodityArray(*type))
        if (row.commodityID == info.commodityID && row.marketID == info.marketID) return true;
    return false;
}

} // namespace Quotation_DetailBar

// ---- the bar ------------------------------------------------------------------------------

namespace {
// The label texts the bar starts with; the host's settings and the screen replace them.
const char* const kDefaultTitles[] = {"闪电买入", "闪电卖出", "AddMyCommodity", "交易", "评论"};
// Indexed by ButtonIndex, like the titles above.
const char* const kImages[] = {"flash_buy.png", "flash_sell.png", "add_my_commodity.png", "trade_btn.png",
                               "tovel_btn.png"};
} // namespace

Quotation_DetailBottomView::Quotation_DetailBottomView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    const Bundle bundle(QuotationCommunicate::bundleName());
    for (int i = 0; i < Quotation_DetailBar::ButtonCount; ++i) {
        auto* b = new Button(this);
        const QString key = QString::fromUtf8(kDefaultTitles[i]);
        // Only the own-commodity text is a key to look up in the bundle; the others are already
        // display text.
        b->setTitle(i == Quotation_DetailBar::MyCommodity ? bundle.localizedString(key) : key);
        b->setTitleColor(Qt::white);
        b->setImage(bundle.image(QLatin1String(kImages[i])));
        b->setObjectName(QStringLiteral("detailBar%1").arg(i));
        connect(b, &Button::clicked, this, [this, i] { emit tapped(i); });
        buttons_[static_cast<size_t>(i)] = b;
    }
    setBackground(QColor(38, 38, 42));
}

std::array<QString, Quotation_DetailBar::ButtonCount> Quotation_DetailBottomView::titles() const
{
    std::array<QString, Quotation_DetailBar::ButtonCount> out;
    for (size_t i = 0; i < out.size(); ++i) out[i] = buttons_[i]->title();
    return out;
}

// Packs the shown buttons from the left, so a hidden one leaves no gap. It keeps its old title,
// which titles() hands to the next layout. The layout's height is not applied here: sizing the bar
// itself is up to the caller.
void Quotation_DetailBottomView::apply(const Quotation_DetailBar::Layout& layout)
{
    setVisible(layout.visible);
    int x = 0;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const auto& slot = layout.buttons[i];
        buttons_[i]->setVisible(slot.shown);
        if (!slot.shown) continue;
        buttons_[i]->setTitle(slot.title);
        buttons_[i]->setGeometry(x, 0, slot.width, Quotation_DetailBar::kBarHeight);
        x += slot.width;
    }
}

// The colour shows because the constructor turned on automatic background filling.
void Quotation_DetailBottomView::setBackground(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

} // namespace qorv
