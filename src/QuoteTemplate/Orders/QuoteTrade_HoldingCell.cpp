#include "QuoteTemplate/Orders/QuoteTrade_HoldingCell.h"

#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/Orders/QuoteTrade_ClosePanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_MarketOrder.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderSupport.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"

namespace qorv {

using namespace QuoteMarketOrder;

QuoteTrade_HoldingCell::QuoteTrade_HoldingCell(QuoteTradeProfile profile, const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(reuseIdentifier, parent), profile_(std::move(profile)), buySellImage_(new ImageView(this)),
      commodityName_(new Label(this)), pingCangjia_(new Label(this)), floatingLP_(new Label(this)),
      quantity_(new Label(this)), averagePrice_(new Label(this)), openAveragePrice_(new Label(this)),
      closeTitle_(new Label(this)), profitTitle_(new Label(this)), quantityTitle_(new Label(this)),
      averageTitle_(new Label(this)), openAverageTitle_(new Label(this)), quickClose_(new Button(this)),
      panelButton_(new Button(this)), goQuotation_(new Button(this)), extra_(new Button(this))
{
    setSelectionStyle(SelectionStyle::None);
    closeTitle_->setText(text(QStringLiteral("holding_closePrice")));
    profitTitle_->setText(text(QStringLiteral("holding_floatPL")));
    quantityTitle_->setText(text(QStringLiteral("holding_quantity")));
    averageTitle_->setText(text(QStringLiteral("holding_averagePrice")));
    openAverageTitle_->setText(text(QStringLiteral("holding_openAveragePrice")));
    quickClose_->setTitle(text(QStringLiteral("holding_quickClose")));
    quickClose_->setBackgroundColor(kSellColour);
    quickClose_->setTitleColor(Qt::white);
    goQuotation_->setTitle(text(QStringLiteral("goQuotation")));
    goQuotation_->setTitleColor(kFieldRed);
    setPanelArrow(false);
    extra_->setVisible(!profile_.extraHoldingAction.titleKey.isEmpty());
    if (extra_->isVisible()) extra_->setTitle(text(profile_.extraHoldingAction.titleKey));

    connect(quickClose_, &Button::clicked, this, &QuoteTrade_HoldingCell::quickPingCang);
    connect(panelButton_, &Button::clicked, this, [this] { emit panelToggled(this); });
    connect(goQuotation_, &Button::clicked, this, [this] {
        if (holding_) emit quotationAsked(holding_->commodityID);
    });
    connect(extra_, &Button::clicked, this, [this] {
        if (holding_ && profile_.extraHoldingAction.run) profile_.extraHoldingAction.run(*holding_, host_);
    });
    // Quotations come on the quotation thread; the row recomputes on the GUI thread, for
    // whatever holding it shows then.
    QuoteOrderSupport::followQuotations(profile_, this, [this] { changePriceView(); });
}

QuoteTrade_HoldingCell::~QuoteTrade_HoldingCell()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

QString QuoteTrade_HoldingCell::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

void QuoteTrade_HoldingCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    // Three figures in columns, the row's buttons in a column of their own on the right.
    const int w = width(), buttons = 84;
    const int column = (w - 20 - buttons) / 3;
    buySellImage_->setGeometry(10, 8, 16, 16);
    commodityName_->setGeometry(32, 4, w / 2, 24);
    goQuotation_->setGeometry(w - 130, 4, 70, 24);
    panelButton_->setGeometry(w - 44, 4, 34, 24);
    quantityTitle_->setGeometry(10, 30, column, 18);
    averageTitle_->setGeometry(10 + column, 30, column, 18);
    openAverageTitle_->setGeometry(10 + 2 * column, 30, column, 18);
    quantity_->setGeometry(10, 48, column, 18);
    averagePrice_->setGeometry(10 + column, 48, column, 18);
    openAveragePrice_->setGeometry(10 + 2 * column, 48, column, 18);
    const int half = 10 + (w - 20 - buttons) / 2;
    closeTitle_->setGeometry(10, 72, 58, 24);
    pingCangjia_->setGeometry(68, 72, half - 68, 24);
    profitTitle_->setGeometry(half, 72, 76, 24);
    // The figure may run under the button column unless a second button stands there.
    const int profitEnd = extra_->isVisible() ? w - buttons : w - 10;
    floatingLP_->setGeometry(half + 76, 72, qMax(0, profitEnd - half - 76), 24);
    quickClose_->setGeometry(w - buttons + 4, 32, buttons - 14, 30);
    extra_->setGeometry(w - buttons + 4, 66, buttons - 14, 30);
    if (panel_) panel_->setGeometry(0, kHeight, w, kOpenHeight - kHeight - 2);
}

void QuoteTrade_HoldingCell::prepareForReuse()
{
    removePanel();
}

void QuoteTrade_HoldingCell::setPanelArrow(bool open)
{
    panelButton_->setImage(profile_.module.bundle().image(open ? QStringLiteral("pullUpcommodity")
                                                               : QStringLiteral("pullDowncommodity")));
}

void QuoteTrade_HoldingCell::matchData(std::shared_ptr<const QuoteTrade_HoldingInfo> holding)
{
    holding_ = std::move(holding);
    if (!holding_) return;
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    // A holding whose quantity or side does not read cannot be closed at once: the close
    // would send a quantity or a direction the trader never saw.
    const auto side = holding_->side();
    quickClose_->setEnabled(!memory->isHoldingClosed(holding_) && holding_->heldQuantity() && side);
    commodityName_->setText(memory->commodityTitleWith(holding_->commodityID));
    quantity_->setText(AmountFormat::quantity(holding_->quantity));
    averagePrice_->setText(QuoteTrade_FormatColItemInfo_Tools::fixed(QuoteTradeRead::asDouble(holding_->averagePrice), 2));
    openAveragePrice_->setText(
        QuoteTrade_FormatColItemInfo_Tools::fixed(QuoteTradeRead::asDouble(holding_->openAveragePrice), 2));
    // A side that does not read is shown as neither side.
    if (!side) buySellImage_->setImage({});
    else
        buySellImage_->setImage(profile_.module.bundle().image(
            *side == QuoteTradeRead::Side::Buy ? QStringLiteral("redcircle.png") : QStringLiteral("bluecircle.png")));
    changePriceView();
}

void QuoteTrade_HoldingCell::changePriceView()
{
    const auto holding = holding_;
    if (!holding) return;
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    const auto quote = memory->quotationOf(holding->commodityID);
    const auto commodity = memory->getCommodityInfoWith(holding->commodityID);
    const HoldingFigures f = holdingFigures(*holding, quote.get(), commodity.get());
    // Only while the row still shows the holding the figures belong to.
    if (holding != holding_) return;
    pingCangjia_->setText(f.closingText);
    floatingLP_->setText(f.profitText);
    floatingLP_->setTextColor(f.profitColour);
}

bool QuoteTrade_HoldingCell::closeRefused()
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    const bool tradable = !profile_.holdingRowsTradable || profile_.holdingRowsTradable();
    const auto quote = memory->quotationOf(holding_->commodityID);
    const bool known = profile_.closesUnlistedHoldings || memory->getCommodityInfoWith(holding_->commodityID);
    const auto side = holding_->side();
    if (tradable && known && side && closePrice(quote.get(), *side == QuoteTradeRead::Side::Buy) > 0) return false;
    QuoteOrderSupport::showAlert(profile_, AlertCause::repeating(QStringLiteral("form check")), text(kCannotTrade));
    return true;
}

void QuoteTrade_HoldingCell::quickPingCang()
{
    if (!holding_ || lock_.isLocked() || !quickClose_->isEnabled() || closeRefused()) return;
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    const auto side = holding_->side();
    if (!side) return;
    const bool isLong = *side == QuoteTradeRead::Side::Buy;
    const double price = closePrice(memory->quotationOf(holding_->commodityID).get(), isLong);
    const QString sent = priceText(profile_.priceTexts.quickClose, price);
    UtilAlertDemoList rows;
    rows.append({text(isLong ? QStringLiteral("sellpriceNumber") : QStringLiteral("buypriceNumber")),
                 confirmationPrice(sent)});
    rows.append({text(isLong ? QStringLiteral("sellNumber") : QStringLiteral("buyNumber")), quantity_->text()});
    // The price confirmed is the price sent: taken now, not at the tap on confirm.
    QPointer<QuoteTrade_HoldingCell> self(this);
    const auto holding = holding_;
    auto* card = UtilTradeOrderAlertViewController::withQuickSellMutableArray(
        memory->commodityTitleWith(holding_->commodityID), rows,
        text(QStringLiteral("cancelButtonTitile")), nullptr,
        text(isLong ? QStringLiteral("sellFlagPingCang") : QStringLiteral("buyFlagPingCang")),
        isLong ? kSellColour : kBuyColour, [self, holding, sent] {
            if (!self || self->holding_ != holding) return;
            self->setProperty("confirmedPrice", sent);
            self->senderOrder();
        });
    setProperty("confirmedPrice", sent);
    QuoteOrderSupport::presentCard(profile_, card);
}

void QuoteTrade_HoldingCell::senderOrder()
{
    if (!holding_) return;
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    if (memory->isHoldingClosed(holding_)) return;
    // No close goes out against a side the reply did not give.
    const auto side = holding_->side();
    if (!side) return;
    const bool isLong = *side == QuoteTradeRead::Side::Buy;
    Order order;
    order.buy = !isLong;
    order.commodityID = holding_->commodityID;
    order.price = property("confirmedPrice").toString();
    if (order.price.isEmpty())
        order.price = priceText(profile_.priceTexts.quickClose,
                                closePrice(memory->quotationOf(holding_->commodityID).get(), isLong));
    // The button is not offered for a quantity that does not read; a row changed meanwhile sends nothing.
    const std::optional<qint64> held = holding_->heldQuantity();
    if (!held) return;
    order.quantity = QString::number(*held);
    order.open = false;
    order.sender = QuoteOrderSender::QuickClose;
    // A quick close accepts any deviation: it must go through at the market.
    order.dotDiff = QStringLiteral("1000");
    order.closeMode = QStringLiteral("1");
    const QuoteTradeProfile profile = profile_;
    QPointer<QuoteTrade_HoldingCell> self(this);
    const auto holding = holding_;
    // The whole holding is closed, or may be: the row never offers its quick close again
    // (the list asks anew, and a holding still held comes back as a row of its own).
    const auto closed = [profile, self, holding] {
        if (const auto memory = QuoteTrade_MemoryData::existingFor(profile)) memory->noteHoldingClosed(holding);
        if (self && self->holding_ == holding) self->quickClose_->setEnabled(false);
    };
    // Heard though a reply may retire the row, or the trader leave the list, meanwhile.
    QuoteOrderSupport::sendSessionOrder(
        profile_, lock_, this, profile_.module.className(QStringLiteral("SJJC_HoldingCell")), order,
        [profile, closed] {
            closed();
            QuoteOrderSupport::showAlert(profile, AlertCause::outcome(),
                                         profile.module.bundle().localizedString(QStringLiteral("closeOrdersubmit_success")));
        },
        // A second tap would close the whole holding again: the row's quick close goes.
        [closed] { closed(); });
}

QuoteTrade_ClosePanel* QuoteTrade_HoldingCell::initShiJiaPingCangView()
{
    removePanel();
    if (!holding_) return nullptr;
    panel_ = new QuoteTrade_ClosePanel(profile_, QuoteTrade_ClosePanel::Strategy::summary(profile_, *holding_), this);
    panel_->sanjiaoImage()->hide();
    panel_->setGeometry(0, kHeight, width(), kOpenHeight - kHeight - 2);
    panel_->show();
    setPanelArrow(true);
    return panel_;
}

void QuoteTrade_HoldingCell::removePanel()
{
    if (panel_) {
        panel_->hide();
        panel_->deleteLater();
        panel_ = nullptr;
    }
    setPanelArrow(false);
}

} // namespace qorv
