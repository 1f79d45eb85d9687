#pragma once
// One holding row (a commodity on one side) with its closing price and floating profit or
// loss kept live from the module's quotations. The row closes the whole holding after the
// quick-close confirmation, opens the market-close panel under itself, and leads to the
// commodity's quotation. Holdings screens of the module reuse the row. A holding whose
// whole close was accepted is noted in the module memory: no row offers its quick close
// again while its list asks the server anew.
//
// Figures are written only while the row still shows the holding they were computed for:
// a reused row never shows another holding's numbers. The whole close goes out without the
// GUI thread waiting, under the row's lock; no close leaves without a positive quote of a
// commodity the module knows.
#include "QuoteTemplate/QuoteTradeProfile.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "TradeKit/InFlightLock.h"
#include "platform/ui/TableView.h"

#include <QPointer>

namespace qorv {

class Button;
class ImageView;
class Label;
class QuoteTrade_ClosePanel;
class ViewController;

class QuoteTrade_HoldingCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int kHeight = 102;
    static constexpr int kOpenHeight = 224;

    QuoteTrade_HoldingCell(QuoteTradeProfile profile, const QString& reuseIdentifier, QWidget* parent = nullptr);
    ~QuoteTrade_HoldingCell() override;

    // The screen that presents the row's alerts and hears its buttons.
    void setHost(ViewController* host) { host_ = host; }
    void matchData(std::shared_ptr<const QuoteTrade_HoldingInfo> holding);
    std::shared_ptr<const QuoteTrade_HoldingInfo> holdingInfo() const { return holding_; }
    // Recomputes the closing price and the profit or loss from the module's quotation.
    void changePriceView();
    // The quick close: confirmation, then senderOrder.
    void quickPingCang();
    void senderOrder();
    bool isOrderInFlight() const { return lock_.isLocked(); }
    // The panel under the row, made for the holding shown; removePanel takes it away.
    QuoteTrade_ClosePanel* initShiJiaPingCangView();
    void removePanel();
    QuoteTrade_ClosePanel* orderView() const { return panel_; }
    void setPanelArrow(bool open);
    void prepareForReuse() override;

    Label* commodityName() const { return commodityName_; }
    Label* pingCangjia() const { return pingCangjia_; }
    Label* floatingLP() const { return floatingLP_; }
    Label* quantity() const { return quantity_; }
    Label* averagePrice() const { return averagePrice_; }
    Label* openAveragePrice() const { return openAveragePrice_; }
    ImageView* buySellImage() const { return buySellImage_; }
    Button* quickCloseButton() const { return quickClose_; }
    Button* panelButton() const { return panelButton_; }
    Button* goQuotationButton() const { return goQuotation_; }
    Button* extraButton() const { return extra_; }

signals:
    void panelToggled(QuoteTrade_HoldingCell* cell);
    void quotationAsked(const QString& commodityID);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString text(const QString& key) const;
    bool closeRefused();

    const QuoteTradeProfile profile_;
    std::shared_ptr<const QuoteTrade_HoldingInfo> holding_;
    QPointer<ViewController> host_;
    InFlightLock lock_;
    QPointer<QuoteTrade_ClosePanel> panel_;
    ImageView* buySellImage_;
    Label *commodityName_, *pingCangjia_, *floatingLP_, *quantity_, *averagePrice_, *openAveragePrice_;
    Label *closeTitle_, *profitTitle_, *quantityTitle_, *averageTitle_, *openAverageTitle_;
    Button *quickClose_, *panelButton_, *goQuotation_, *extra_;
};

} // namespace qorv
