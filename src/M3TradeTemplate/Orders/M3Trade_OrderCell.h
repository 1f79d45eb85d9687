#pragma once
// The M3 template's order form: the trade kit's form (OrderFormCell) reading the M3
// commodity and quotation records, asking "query_buy_or_sell_quantity" and sending
// "order_submit", with the M3 checks (no quantity step; the trade mode against the firm's
// direct breeds) and the module's error tool. The buy and sell forms are the side
// table's two rows.
//
// The quotation header compares with the commodity's reference price (lastPrice): the
// change is shown as received; its ratio is worked out here. An open sends no quantity
// query; closing the success alert of a close (of any order, where the module's profile
// says so) asks the maximum again and has the page re-query its holdings.
//
// A module changes the form through its profile's order form: the kinds of order its
// choices send, extra checks, a quote area in place of the five levels, and the submit
// and pick buttons of a listing market, whose orders then carry their order mode.
#include "M3TradeTemplate/M3TradeProfile.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "TradeKit/OrderFormCell.h"

#include <memory>

namespace qorv {

class M3Trade_CommodityHQThread;
class M3Trade_MemoryData;

class M3Trade_OrderCell : public OrderFormCell {
    Q_OBJECT
public:
    using Info = std::shared_ptr<const M3Trade_CommodityQueryRepRecVO>;
    using Level = std::shared_ptr<const M3Trade_CommodityDataQueryRepBsVO>;

    M3Trade_OrderCell(M3TradeProfile profile, OrderSide side, QWidget* parent = nullptr);
    ~M3Trade_OrderCell() override;

    const M3TradeProfile& profile() const { return profile_; }

    Info info() const { return std::static_pointer_cast<const M3Trade_CommodityQueryRepRecVO>(infoRow()); }
    QList<Level> buyInfoArray() const { return levels(buyLevelRows()); }
    QList<Level> sellInfoArray() const { return levels(sellLevelRows()); }
    M3Trade_CommodityHQThread* quotationThread() const;

protected:
    QList<Row> commodityRows() const override;
    Commodity commodityOf(const Record& row) const override;
    Session formSession() const override;
    std::shared_ptr<TickPoller> makePoller(const QString& commodityID) const override;
    QString quotationNotification() const override;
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
    std::shared_ptr<M3Trade_MemoryData> memory() const;

    const M3TradeProfile profile_;
};

} // namespace qorv
