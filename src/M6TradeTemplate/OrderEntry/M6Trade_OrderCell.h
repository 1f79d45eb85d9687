#pragma once
// The M6 template's order form: the trade kit's form (OrderFormCell) reading the M6
// records, asking "query_buyorsell_quantity" and sending "order", with the M6 checks (a
// quantity on the commodity's step) and the M6 error tool. The buy and sell forms are
// the side table's two rows.
//
// On a listing market the profile's order-form hooks are the form's listing hooks: the
// best listed prices in place of the quotation and depth, the module's poller, the
// market's submit and pick buttons, the order mode on every order, and an open order's
// reference quantity only once it has a price.
#include "M6TradeTemplate/M6TradeProfile.h"
#include "M6TradeTemplate/OrderEntry/M6OrderRules.h"
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"
#include "TradeKit/OrderFormCell.h"

#include <memory>

namespace qorv {

class M6Trade_CommodityQuotationThread;
class M6Trade_MemoryData;

class M6Trade_OrderCell : public OrderFormCell {
    Q_OBJECT
public:
    using Info = std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>;
    using Level = std::shared_ptr<const M6Trade_CommodityQuotationResponseBsVO>;

    M6Trade_OrderCell(M6TradeProfile profile, M6OrderSide side, QWidget* parent = nullptr);
    ~M6Trade_OrderCell() override;

    const M6TradeProfile& profile() const { return profile_; }

    Info info() const { return std::static_pointer_cast<const M6Trade_CommodityInfoResponseRecVO>(infoRow()); }
    QList<Level> buyInfoArray() const { return levels(buyLevelRows()); }
    QList<Level> sellInfoArray() const { return levels(sellLevelRows()); }
    // The template's quotation thread; nullptr while the form runs another kind of poller.
    M6Trade_CommodityQuotationThread* quotationThread() const;
    // The poller the shown form keeps running (the profile's kind on a listing market).
    TickPoller* commodityPoller() const { return poller(); }

protected:
    QList<Row> commodityRows() const override;
    Commodity commodityOf(const Record& row) const override;
    Session formSession() const override;
    std::shared_ptr<TickPoller> makePoller(const QString& commodityID) const override;
    QString quotationNotification() const override { return profile_.commodityQuotationNotification(); }
    std::optional<Quote> readQuote(const ResponseVO& reply) const override;
    OrderFormCell::Level levelOf(const Record& level) const override;
    void showQuoteHeader(const Record* quoteRow) override;
    std::shared_ptr<const RequestVO> quantityRequest(const Session& session, const Record& info) const override;
    std::optional<QString> quantityOf(const ResponseVO& reply) const override;
    std::shared_ptr<const RequestVO> orderRequest(const Session& session, const Record& info,
                                                  const OrderTicket& ticket) const override;
    OrderRoad orderRoad() const override;
    QString firstFailure(const OrderTicket& ticket, const Record* info) const override;
    QuoteArea makeQuoteArea(std::function<void(const QString& price)> priceTapped) override;
    std::optional<OrderFormButtons> sendButtons() const override;

private:
    static QList<Level> levels(const QList<Row>& rows);
    std::shared_ptr<M6Trade_MemoryData> memory() const;

    const M6TradeProfile profile_;
};

} // namespace qorv
