/*
 * Supplies the shared order form with what is particular to an M6 market, translating between M6
 * records and the form's neutral rows, quotes and sessions. Incoming quotations are unpacked into
 * a quote and its levels for display; outgoing quantity questions and orders are built from the
 * form's session, the chosen row and the typed ticket. The module memory is looked up again on
 * each use and may be absent, in which case the form gets an empty value. Records arrive as base
 * references, and several casts rely on the form handing back the same rows it was given here.
 */
#include "M6TradeTemplate/OrderEntry/M6Trade_OrderCell.h"

#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "M6TradeTemplate/M6Trade_SystemTimeThread.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/QuoteLook.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace qorv {

namespace {

OrderFormCell::Behaviour m6FormBehaviour(const M6TradeProfile& profile)
{
    OrderFormCell::Behaviour b;
    b.openQuantityNeedsPrice = profile.orderForm.openQuantityNeedsPrice;
    b.holdingQuantityKey = profile.orderForm.holdingQuantityKey;
    b.pickSuccessKey = profile.orderForm.pickSuccessKey;
    b.deleteRepeatMs = profile.orderForm.deleteRepeatMs;
    // A notification carrying any other object gives a null pointer from objectAs, and the form
    // then receives a null reply.
    b.quotationReply = [](const Notification& n) -> std::shared_ptr<const ResponseVO> {
        const auto* reply = n.objectAs<std::shared_ptr<M6Trade_CommodityQuotationResponseVO>>();
        return reply ? *reply : nullptr;
    };
    return b;
}

const M6Trade_CommodityInfoResponseRecVO& m6Info(const Record& row)
{
    // The cast is unchecked, so only rows that came from commodityRows may be passed in.
    return static_cast<const M6Trade_CommodityInfoResponseRecVO&>(row);
}

} // namespace

// The base and the behaviour read the profile before it is moved into the member. Bases are
// initialised before members, so the order is guaranteed by the language.
M6Trade_OrderCell::M6Trade_OrderCell(M6TradeProfile profile, M6OrderSide side, QWidget* parent)
    : OrderFormCell(profile.module, profile.randomKeyService, side, m6FormBehaviour(profile), parent),
      profile_(std::move(profile))
{
    // Called here and not from the base constructor, because only now do virtual calls reach the
    // overrides of this class.
    setUp();
}

M6Trade_OrderCell::~M6Trade_OrderCell() = default;

std::shared_ptr<M6Trade_MemoryData> M6Trade_OrderCell::memory() const
{
    // Not cached: a set-up or logout may change what the profile's memory is between two calls.
    // The returned pointer keeps the memory alive while the caller works with it.
    return M6Trade_MemoryData::existingFor(profile_);
}

M6Trade_CommodityQuotationThread* M6Trade_OrderCell::quotationThread() const
{
    // Null when there is no poller, or when the profile's own factory made one of another class.
    return qobject_cast<M6Trade_CommodityQuotationThread*>(poller());
}

QList<M6Trade_OrderCell::Level> M6Trade_OrderCell::levels(const QList<Row>& rows)
{
    QList<Level> out;
    // Shares the records and does not copy them. The cast is unchecked and holds for levels that
    // readQuote collected.
    for (const Row& r : rows) out.append(std::static_pointer_cast<const M6Trade_CommodityQuotationResponseBsVO>(r));
    return out;
}

QList<OrderFormCell::Row> M6Trade_OrderCell::commodityRows() const
{
    const auto m = memory();
    if (!m) return {};
    // The rows are taken from a snapshot, and the returned list holds its own shared pointers to
    // them.
    const auto table = m->snapshot(M6Trade_MemoryData::kCommodityInfoArray);
    return QList<Row>(table->cbegin(), table->cend());
}

OrderFormCell::Commodity M6Trade_OrderCell::commodityOf(const Record& row) const
{
    // The values are matched by position, so this order must follow the fields of Commodity. Only
    // the settlement price is turned into a number here.
    const auto& c = m6Info(row);
    return {c.commodityID, c.commodityName, c.todayLowLimitPrice, c.todayUpLimitPrice,
            AmountFormat::readNumber(c.yesterdaySettlePrice)};
}

OrderFormCell::Session M6Trade_OrderCell::formSession() const
{
    const auto m = memory();
    if (!m) return {};
    // Reading the transport from the current session lets the form pick up the new one after
    // another set-up. The commodity ID is the one an entry stored when it opened the module for an
    // order.
    Session s{m->traderID(), m->sessionID(), m->commodityID(), m->session()->httpTrade, {}};
    s.directFirm = *m->snapshot(M6Trade_MemoryData::kDirectFirmBreedArray);
    return s;
}

std::shared_ptr<TickPoller> M6Trade_OrderCell::makePoller(const QString&) const
{
    const auto m = memory();
    if (!m) return nullptr;
    std::shared_ptr<TickPoller> thread;
    // A profile's factory replaces the standard thread entirely. It may answer null, which is
    // tested before the name is set.
    if (profile_.orderForm.makeQuotationThread) thread = profile_.orderForm.makeQuotationThread(m);
    else thread = std::make_shared<M6Trade_CommodityQuotationThread>(profile_, m);
    if (!thread) return nullptr;
    thread->setObjectName(profile_.module.className(QStringLiteral("CommodityQuotationThread")));
    return thread;
}

std::optional<OrderFormCell::Quote> M6Trade_OrderCell::readQuote(const ResponseVO& reply) const
{
    const auto* quote = dynamic_cast<const M6Trade_CommodityQuotationResponseVO*>(&reply);
    // A reply of another type, a missing or empty list and a null first record all count as no
    // quotation. Only the first record is used, even if more arrive.
    if (!quote || !quote->resultList || quote->resultList->recs.isEmpty() || !quote->resultList->recs.first())
        return std::nullopt;
    const auto rec = quote->resultList->recs.first();
    Quote q{rec->commodityID, rec, {}};
    // A record without depth still makes a valid quote, with an empty list of levels.
    if (rec->buySellPriceInfoVO)
        for (const auto& level : rec->buySellPriceInfoVO->buySellPriceInfoArray) q.levels.append(level);
    return q;
}

OrderFormCell::Level M6Trade_OrderCell::levelOf(const Record& row) const
{
    const auto& l = static_cast<const M6Trade_CommodityQuotationResponseBsVO&>(row);
    return {l.buyPrice, l.buyQuantity, l.sellPrice, l.sellQuantity};
}

void M6Trade_OrderCell::showQuoteHeader(const Record* row)
{
    const auto show = [](Label* label, const QPair<QString, QColor>& look) {
        label->setText(look.first);
        label->setTextColor(look.second);
    };
    // No row means no quotation to show, so all four labels are reset and no price of an earlier
    // commodity stays visible.
    if (!row) {
        for (Label* l : {highPriceLabel(), lowPriceLabel(), lastPriceLabel(), chaPriceLabel()})
            show(l, {QStringLiteral("--"), Qt::black});
        return;
    }
    const auto& rec = static_cast<const M6Trade_CommodityQuotationResponseRecVO&>(*row);
    const Info i = info();
    // The reference price comes from the chosen commodity row; with none chosen it is 0. The
    // change label is given both the quotation's settlement price and the row's.
    const double settlement = i ? AmountFormat::readNumber(i->yesterdaySettlePrice) : 0;
    show(highPriceLabel(), QuoteLook::priceText(rec.maxPrice, settlement));
    show(lowPriceLabel(), QuoteLook::priceText(rec.minPrice, settlement));
    show(lastPriceLabel(), QuoteLook::priceText(rec.currentPrice, settlement));
    show(chaPriceLabel(),
         QuoteLook::changeText(rec.currentPrice, rec.yesterdaySettlePrice, i ? i->yesterdaySettlePrice : QString()));
}

std::shared_ptr<const RequestVO> M6Trade_OrderCell::quantityRequest(const Session& session, const Record& info) const
{
    // The record is made through the profile by name, so the profile has a say in which record is
    // built.
    auto request =
        profile_.makeRecord<M6Trade_OrderReferenceQuantityRequestVO>(QStringLiteral("OrderReferenceQuantityRequestVO"));
    request->userID = session.traderID;
    request->commodityID = m6Info(info).commodityID;
    request->buySellDirection = sideTable().sign;
    request->contractTransferSign = delegateType();
    // The price is the field's present text, unchecked, so it can be empty or half typed.
    request->price = priceTF()->text();
    request->sessionID = session.sessionID;
    return request;
}

std::optional<QString> M6Trade_OrderCell::quantityOf(const ResponseVO& reply) const
{
    const auto* q = dynamic_cast<const M6Trade_OrderReferenceQuantityResponseVO*>(&reply);
    if (!q) return std::nullopt;
    // A negative code gives no answer at all, while a reply without a result gives an empty text.
    // Code -1 yields nothing; code 0 with "12" yields "12".
    if (q->result && q->result->retCode() < 0) return std::nullopt;
    return q->result ? q->result->referenceQuantity : QString();
}

std::shared_ptr<const RequestVO> M6Trade_OrderCell::orderRequest(const Session& session, const Record& info,
                                                                 const OrderTicket& ticket) const
{
    auto request = profile_.makeRecord<M6Trade_OrderSubmitRequestVO>(QStringLiteral("OrderSubmitRequestVO"));
    request->userID = session.traderID;
    request->sessionID = session.sessionID;
    // The ticket supplies price, quantity and mode, but the commodity is the row's, so the order
    // carries the ID of the checked row.
    M6OrderRules::fillOrderRequest(*request, sideTable().side, ticket, m6Info(info).commodityID);
    return request;
}

OrderFormCell::OrderRoad M6Trade_OrderCell::orderRoad() const
{
    // The functions hold a copy of the profile and not the cell, so a reply that arrives after the
    // cell is gone can still be handled.
    const M6TradeProfile profile = profile_;
    return {[](const ResponseVO& reply) {
                const auto* order = dynamic_cast<const M6Trade_OrderSubmitResponseVO*>(&reply);
                // A reply without a result counts as accepted; with one, code 0 or above is
                // accepted and -1 is refused. Another reply type is a failure.
                return order && (!order->result || order->result->retCode() >= 0);
            },
            [profile](const ResponseVO& reply) {
                const auto* order = dynamic_cast<const M6Trade_OrderSubmitResponseVO*>(&reply);
                const auto* result = order ? order->result.get() : nullptr;
                // A reply with no readable result is reported with code 0 and an empty message.
                M6Trade_SystemTools(profile).processErrorResponse(AlertCause::outcome(), &reply, result ? result->retCode() : 0,
                                                                  result ? result->retMessage : QString());
            },
            [profile](const QorvError& error, const QString& text) {
                M6Trade_SystemTools(profile).processNSError(AlertCause::outcome(), &error, text);
            }};
}

QString M6Trade_OrderCell::firstFailure(const OrderTicket& ticket, const Record* info) const
{
    // A missing row is passed on as null and not dereferenced, since the rules have their own
    // answer for that case.
    return M6OrderRules::firstFailure(sideTable().side, ticket,
                                      info ? &m6Info(*info) : nullptr, directFirmBreedArray());
}

OrderFormCell::QuoteArea M6Trade_OrderCell::makeQuoteArea(std::function<void(const QString&)> priceTapped)
{
    const auto m = memory();
    // Both the profile's factory and the memory are needed; otherwise the empty area tells the
    // form that the profile supplies none.
    if (!profile_.orderForm.makeQuoteArea || !m) return {};
    auto area = profile_.orderForm.makeQuoteArea(m, this, std::move(priceTapped));
    return {area.view, std::move(area.show)};
}

std::optional<OrderFormButtons> M6Trade_OrderCell::sendButtons() const
{
    // No value means the profile defines no buttons, which differs from the default set returned
    // below when only the memory is absent.
    if (!profile_.orderForm.buttons) return std::nullopt;
    const auto m = memory();
    // Without the module's memory the market is unknown: the submit button alone, but an
    // order still names its mode.
    return m ? profile_.orderForm.buttons(*m, sideTable().side) : OrderFormButtons{};
}

} // namespace qorv
