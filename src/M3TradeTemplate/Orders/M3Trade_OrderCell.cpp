/*
 * Fills in the hooks of OrderFormCell for one side, buy or sell, of a module's order form. The
 * base form gets its settings from behaviour() and is set going by setUp() in the constructor; the
 * overrides turn its untyped rows and replies into M3 records and build the requests it sends. A
 * quotation reply is unpacked by readQuote() into a header row and price levels, which
 * showQuoteHeader() and levelOf() then read. Session, commodity table and direct breeds come from
 * the module's memory, which is looked up at each use and may be absent.
 */
#include "M3TradeTemplate/Orders/M3Trade_OrderCell.h"

#include "M3TradeTemplate/M3Trade_CommodityHQThread.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "M3TradeTemplate/Orders/M3OrderRules.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/QuoteLook.h"
#include "platform/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <cmath>

namespace qorv {

namespace m3form {

OrderFormCell::Behaviour behaviour(const M3TradeProfile::OrderForm& form, OrderSide side)
{
    OrderFormCell::Behaviour b;
    b.turnOverKind = form.turnOverKind;
    // The profile's flag counts for the sell form alone: a buy form gets false even where the flag
    // is set.
    b.resizeOnEveryQuote = form.sellResizesOnEveryQuote && side == OrderSide::Sell;
    b.openQuantityNeedsPrice = form.openQuantityNeedsPrice;
    b.holdingQuantityKey = form.holdingQuantityKey;
    b.pickSuccessKey = form.pickSuccessKey;
    b.quantityQueryOnOpen = false;
    b.closeGap = 40;
    b.closeFieldGap = 75;
    // The sense is turned round here: a profile that asks for a requery after every order gives
    // false.
    b.requeryOnlyAfterClose = !form.requeryAfterEveryOrder;
    b.quantityRefusalShown = form.quantityRefusalsShown;
    b.startLevels = 3;
    // The notification must carry a shared pointer of exactly this response type; with another
    // object in it the form gets a null reply.
    b.quotationReply = [](const Notification& n) -> std::shared_ptr<const ResponseVO> {
        const auto* reply = n.objectAs<std::shared_ptr<M3Trade_CommodityDataQueryResponseVO>>();
        return reply ? *reply : nullptr;
    };
    return b;
}

// The cast is unchecked, so the row has to be a commodity record, such as those commodityRows()
// hands to the form.
const M3Trade_CommodityQueryRepRecVO& commodity(const Record& row)
{
    return static_cast<const M3Trade_CommodityQueryRepRecVO&>(row);
}

QColor signColour(double value)
{
    // NaN fails both comparisons and so comes out black, like zero.
    if (value > 0) return QColor(255, 0, 0);
    if (value < 0) return QColor(0, 153, 0);
    return Qt::black;
}

// The result of a reply the form sent, whatever its class.
const ResponseResultVO* resultOf(const ResponseVO& reply)
{
    // The pointer belongs to the reply and is valid only as long as the reply lives. It is null
    // for another class of reply, or when the reply has no result.
    if (const auto* q = dynamic_cast<const M3Trade_QueryBuyOrSellQuantityResponseVO*>(&reply)) return q->result.get();
    if (const auto* o = dynamic_cast<const M3Trade_OrderSubmitResponseVO*>(&reply)) return o->result.get();
    return nullptr;
}

} // namespace m3form

M3Trade_OrderCell::M3Trade_OrderCell(M3TradeProfile profile, OrderSide side, QWidget* parent)
    : OrderFormCell(profile.module, profile.randomKeyService, side, m3form::behaviour(profile.orderForm, side), parent),
      profile_(std::move(profile))
{
    // Called from this body because profile_ is built by now and virtual calls reach this class's
    // overrides; while the base constructor runs, neither is true.
    setUp();
}

M3Trade_OrderCell::~M3Trade_OrderCell() = default;

// Looked up on each call instead of being kept, so the form does not hold the memory alive. The
// result can be null, and callers test it before use.
std::shared_ptr<M3Trade_MemoryData> M3Trade_OrderCell::memory() const
{
    return M3Trade_MemoryData::existingFor(profile_);
}

M3Trade_CommodityHQThread* M3Trade_OrderCell::quotationThread() const
{
    // A listing market's form polls its board with another poller: then there is none of these.
    return qobject_cast<M3Trade_CommodityHQThread*>(poller());
}

// The rows must be quotation levels, as readQuote() stores them: the pointer cast does not check
// the class.
QList<M3Trade_OrderCell::Level> M3Trade_OrderCell::levels(const QList<Row>& rows)
{
    QList<Level> out;
    for (const Row& r : rows) out.append(std::static_pointer_cast<const M3Trade_CommodityDataQueryRepBsVO>(r));
    return out;
}

QList<OrderFormCell::Row> M3Trade_OrderCell::commodityRows() const
{
    const auto m = memory();
    if (!m) return {};
    // One snapshot serves both iterators; begin and end taken from two calls could belong to
    // different tables.
    const auto table = m->snapshot(M3Trade_MemoryData::kCommodityInfoArray);
    return QList<Row>(table->cbegin(), table->cend());
}

OrderFormCell::Commodity M3Trade_OrderCell::commodityOf(const Record& row) const
{
    const auto& c = m3form::commodity(row);
    return {c.commodityID, c.commodityName, c.downLim, c.upLim, AmountFormat::readNumber(c.lastPrice)};
}

OrderFormCell::Session M3Trade_OrderCell::formSession() const
{
    const auto m = memory();
    // Without memory or a session the form gets a default-built Session, so its IDs and its
    // connection are empty.
    if (!m || !m->session()) return {};
    Session s{m->traderID(), m->sessionID(), m->commodityID(), m->session()->httpTrade, {}};
    s.directFirm = *m->snapshot(M3Trade_MemoryData::kDirectFirmBreedArray);
    return s;
}

// The commodity ID is ignored: the poller is made from the memory and, for the default thread, the
// profile. Null means that there is no memory or that the profile's own factory made nothing.
std::shared_ptr<TickPoller> M3Trade_OrderCell::makePoller(const QString&) const
{
    const auto m = memory();
    if (!m) return nullptr;
    std::shared_ptr<TickPoller> thread;
    if (profile_.orderForm.makeQuotationThread) thread = profile_.orderForm.makeQuotationThread(m);
    else thread = std::make_shared<M3Trade_CommodityHQThread>(profile_, m);
    if (!thread) return nullptr;
    thread->setObjectName(profile_.module.className(QStringLiteral("CommodityHQThread")));
    return thread;
}

QString M3Trade_OrderCell::quotationNotification() const
{
    return profile_.module.notificationName(QStringLiteral("broadcast_commodity_hq"));
}

std::optional<OrderFormCell::Quote> M3Trade_OrderCell::readQuote(const ResponseVO& reply) const
{
    const auto* quote = dynamic_cast<const M3Trade_CommodityDataQueryResponseVO*>(&reply);
    // The first record is the one used, so a reply of another class, a missing or empty list and a
    // null first entry all count as no quote.
    if (!quote || !quote->resultList || quote->resultList->recs.isEmpty() || !quote->resultList->recs.first())
        return std::nullopt;
    const auto rec = quote->resultList->recs.first();
    Quote q{rec->commodityID, rec, {}};
    // A record without levels is still a quote: the header can be filled while the level list
    // stays empty. Null levels are skipped, which lets levelOf() dereference what it is given.
    if (rec->bsl)
        for (const auto& level : rec->bsl->BSs)
            if (level) q.levels.append(level);
    return q;
}

OrderFormCell::Level M3Trade_OrderCell::levelOf(const Record& row) const
{
    const auto& l = static_cast<const M3Trade_CommodityDataQueryRepBsVO&>(row);
    return {l.buyPrice, l.buyQuantity, l.sellPrice, l.sellQuantity};
}

void M3Trade_OrderCell::showQuoteHeader(const Record* row)
{
    using AmountFormat::readNumber;
    const auto show = [](Label* label, const QPair<QString, QColor>& look) {
        label->setText(look.first);
        label->setTextColor(look.second);
    };
    const QPair<QString, QColor> none{QStringLiteral("--"), Qt::black};
    // No quote resets all five labels, so figures of the commodity shown before do not stay on
    // screen.
    if (!row) {
        for (Label* l : {highPriceLabel(), lowPriceLabel(), lastPriceLabel(), chaPriceLabel(), changRatioLabel()})
            show(l, none);
        return;
    }
    const auto& rec = static_cast<const M3Trade_CommodityDataQueryRepRecVO&>(*row);
    const Info i = info();
    // With no commodity chosen the reference is 0. The three prices are still shown, but change
    // and ratio become "--", which also keeps the division below from dividing by zero.
    const double reference = i ? readNumber(i->lastPrice) : 0;
    show(highPriceLabel(), QuoteLook::priceText(rec.high, reference));
    show(lowPriceLabel(), QuoteLook::priceText(rec.low, reference));
    show(lastPriceLabel(), QuoteLook::priceText(rec.last, reference));
    const double last = readNumber(rec.last);
    // A last price or reference that does not read (NaN) leaves the change unknown too.
    if (last == 0 || reference == 0 || !std::isfinite(last) || !std::isfinite(reference)) {
        show(chaPriceLabel(), none);
        show(changRatioLabel(), none);
        return;
    }
    // The change as the server sent it; the ratio coloured by that change's sign.
    const QColor colour = m3form::signColour(readNumber(rec.change));
    show(chaPriceLabel(), {AmountFormat::figureAsReceived(rec.change), colour});
    // A last price of 103 against a reference of 100 gives (103 - 100) / 100 * 100, shown as
    // "3.00%"; 98.5 gives "-1.50%".
    show(changRatioLabel(), {fixedDecimals((last - reference) / reference * 100, 2) + QStringLiteral("%"), colour});
}

std::shared_ptr<const RequestVO> M3Trade_OrderCell::quantityRequest(const Session& session, const Record& info) const
{
    auto request = profile_.makeRecord<M3Trade_QueryBuyOrSellQuantityRequsetVO>(
        QStringLiteral("QueryBuyOrSellQuantityRequsetVO"));
    request->userID = session.traderID;
    request->sessionID = session.sessionID;
    // The query describes the form as it stands now, through ticket(); orderRequest() uses the
    // ticket it is passed instead.
    M3OrderRules::fillQuantityRequest(*request, sideTable().side, ticket(), m3form::commodity(info).commodityID,
                                      profile_.orderForm);
    return request;
}

std::optional<QString> M3Trade_OrderCell::quantityOf(const ResponseVO& reply) const
{
    const auto* q = dynamic_cast<const M3Trade_QueryBuyOrSellQuantityResponseVO*>(&reply);
    // The result is dereferenced once isSuccess has agreed, so a profile's isSuccess has to refuse
    // a null result.
    if (!q || !profile_.orderForm.isSuccess(profile_, q->result.get())) return std::nullopt;
    return q->result->quantity;
}

std::shared_ptr<const RequestVO> M3Trade_OrderCell::orderRequest(const Session& session, const Record& info,
                                                                 const OrderTicket& ticket) const
{
    auto request = profile_.makeRecord<M3Trade_OrderSubmitRequsetVO>(QStringLiteral("OrderSubmitRequsetVO"));
    request->userID = session.traderID;
    request->sessionID = session.sessionID;
    // The figures come from the caller's ticket, not from the fields, so edits made after that
    // ticket was taken do not reach the order.
    M3OrderRules::fillOrderRequest(*request, sideTable().side, ticket, m3form::commodity(info).commodityID,
                                   profile_.orderForm);
    return request;
}

OrderFormCell::OrderRoad M3Trade_OrderCell::orderRoad() const
{
    // The three functions (success test, refused reply, transport error) hold a copy of the
    // profile and no pointer to the form, so they can still run after the form is gone.
    const M3TradeProfile profile = profile_;
    return {[profile](const ResponseVO& reply) {
                const auto* order = dynamic_cast<const M3Trade_OrderSubmitResponseVO*>(&reply);
                return order && profile.orderForm.isSuccess(profile, order->result.get());
            },
            [profile](const ResponseVO& reply) {
                // A reply without a result is reported with code 0 and an empty message.
                const ResponseResultVO* result = m3form::resultOf(reply);
                M3Trade_Tools(profile).processErrorResponse(AlertCause::outcome(), &reply, result ? result->retCode() : 0,
                                                            result ? result->retMessage : QString());
            },
            [profile](const QorvError& error, const QString& text) { M3Trade_Tools(profile).processNSError(AlertCause::outcome(), &error, text); }};
}

QString M3Trade_OrderCell::firstFailure(const OrderTicket& ticket, const Record* info) const
{
    // A null info is passed on as a null commodity, leaving it to the rules to say what an order
    // without one fails on.
    return M3OrderRules::firstFailure(sideTable().side, ticket, info ? &m3form::commodity(*info) : nullptr,
                                      directFirmBreedArray(), profile_.orderForm);
}

OrderFormCell::QuoteArea M3Trade_OrderCell::makeQuoteArea(std::function<void(const QString&)> priceTapped)
{
    const auto m = memory();
    // An empty QuoteArea, with no view and no show function, is the answer when the profile has no
    // area of its own or the memory is gone.
    if (!profile_.orderForm.makeQuoteArea || !m) return {};
    auto area = profile_.orderForm.makeQuoteArea(m, this, std::move(priceTapped));
    return {area.view, std::move(area.show)};
}

std::optional<OrderFormButtons> M3Trade_OrderCell::sendButtons() const
{
    // No value means that the profile has no button rule at all; a profile with one gets a value
    // even without memory, so the two cases stay distinct.
    if (!profile_.orderForm.buttons) return std::nullopt;
    const auto m = memory();
    // Without the module's memory the market's mode is unknown: the submit button alone,
    // but an order still names its mode.
    return m ? profile_.orderForm.buttons(*m, sideTable().side) : OrderFormButtons{};
}

} // namespace qorv
