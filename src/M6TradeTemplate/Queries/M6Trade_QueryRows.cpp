/*
 * Turns cached order and deal records into card rows, using three builders that differ in when a
 * card's texts are produced. The deal builder fills each card completely inside its loop, while
 * the two order builders give each card its record and one shared writer that produces a field
 * when asked for its index. Code and name lookups pass through small per-build caches: one kind is
 * filled during the loop, the other on first read. The writer owns the readers and caches it
 * needs, so they last as long as a card still holds it. Input order is kept throughout.
 */
#include "M6TradeTemplate/Queries/M6Trade_QueryRows.h"

#include "M6TradeTemplate/Lists/M6Trade_ListTexts.h"
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/CacheMerge.h"
#include "HttpTrade/ReplyCode.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace qorv::M6Trade_QueryRows {

namespace {
// An order's status: standing (ordered, partly traded) or ended (traded, withdrawn).
enum class ListedOrderState { Ordered, PartTraded, AllTraded, AllWithdrawn, PartTradedAndWithdrawn };
// Codes outside this table read as no state at all. The withdraw list depends on that: such an
// order is neither dropped as ended nor given a looked-up status text.
constexpr ReplyCode::Entry<ListedOrderState> kListedOrderStates[] = {{"1", ListedOrderState::Ordered},
                                                         {"2", ListedOrderState::PartTraded},
                                                         {"3", ListedOrderState::AllTraded},
                                                         {"4", ListedOrderState::AllWithdrawn},
                                                         {"5", ListedOrderState::PartTradedAndWithdrawn}};

// One reader per element for a whole rebuild (each remembers its row class's field).
struct Reader {
    explicit Reader(const char* element) : key(QLatin1String(element)) {}
    // The pointer is dereferenced unchecked, so the row lists given to the builders must hold no
    // null entries.
    QString operator()(const std::shared_ptr<const Record>& row) const { return key(*row); }
    QString operator()(const Record& row) const { return key(row); }
    CacheMerge::ElementKey key;
};

// A lookup's answers, asked once per distinct key while a list is built. Rows write their
// texts later, when drawn, and read the answers from here: the lookup itself may be gone.
class Answers {
public:
    // An empty answer is remembered like any other, because the test is whether the key is
    // present, not whether it has text. The returned reference points into the hash and is good
    // only until a later ask inserts another key, so copy it if it must last longer.
    const QString& ask(const NameLookup& lookup, const QString& key)
    {
        auto it = answers_.constFind(key);
        if (it == answers_.constEnd()) it = answers_.insert(key, lookup(key));
        return *it;
    }
    // Never calls a lookup: a key that was not asked beforehand gives an empty string. Whoever
    // fills the cache must therefore ask each key that a card may read later.
    QString of(const QString& key) const { return answers_.value(key); }

private:
    QHash<QString, QString> answers_;
};

// A lookup asked when a row is first read, once per distinct key: a whole day's rebuild
// asks nothing, and only the keys of the cards drawn are ever looked up. The rows keep it
// (and so the lookup) alive; rows are read on the GUI thread only.
class LazyAnswers {
public:
    explicit LazyAnswers(NameLookup lookup) : lookup_(std::move(lookup)) {}
    QString of(const QString& key) const
    {
        auto it = answers_.constFind(key);
        // Without a callable lookup the answer is an empty string, which is remembered too, so a
        // card can still be drawn.
        if (it == answers_.constEnd()) it = answers_.insert(key, lookup_ ? lookup_(key) : QString());
        return *it;
    }

private:
    const NameLookup lookup_;
    // Mutable because the writer reaches this cache through a const Form, yet a first read has to
    // store its answer.
    mutable QHash<QString, QString> answers_;
};
} // namespace

NameLookup remembered(NameLookup lookup)
{
    // The cache sits behind a shared pointer because a std::function may be copied: all copies of
    // the returned lookup then fill and read the same answers.
    auto seen = std::make_shared<Answers>();
    return [lookup = std::move(lookup), seen](const QString& id) { return seen->ask(lookup, id); };
}

NameLookup namesAsListed(std::shared_ptr<const M6Trade_MemoryData::CommodityRows> commodities)
{
    // A null list is accepted and makes each ID its own name. The capture shares ownership of the
    // list, so it stays alive while a copy of this lookup exists.
    return [commodities = std::move(commodities)](const QString& id) {
        const QString name = commodities ? M6Trade_MemoryData::listedName(*commodities, id) : QString();
        return name.isEmpty() ? id : name;
    };
}

SelectItemsUtil codesAsListed(const ModuleProfile& module, std::shared_ptr<const CodeTables> tables)
{
    return SelectItemsUtil(module, [tables = std::move(tables)] { return tables ? *tables : CodeTables{}; });
}

QList<M6Trade_CardRow> orderInfoRows(const Rows& orders, const QString& filterKey, const NameLookup& name,
                                     const CodeLookup& orderStatus, const CodeLookup& transferMode,
                                     QList<qsizetype>* sources)
{
    // These enumerators are the field indexes the writer switches on, and they must stay in the
    // same order as the names in keys. OrderPrice is 3 and "orderPrice" is the fourth name; adding
    // a field to one list alone would shift the fields after it.
    enum { BuySign, CommodityID, CommodityName, OrderPrice, OrderCount, ContractTransferSign, Surplus, OrderStatus,
           TransferMode, SubmitOrderTime, FrozenFund, WithDrawOrderTime, OrderBillNum };
    static const auto keys = M6Trade_CardRow::keysOf(
        {"buySign", "commodityID", "commodityName", "orderPrice", "orderCount", "contractTransferSign", "surplus",
         "orderStatus", "transferMode", "submitOrderTime", "frozenFund", "withDrawOrderTime", "orderBillNum"});
    // Holds what the writer needs after this function has returned. It copies the lookups rather
    // than referring to the parameters, which may be gone when a card is first read.
    struct Form {
        Form(const NameLookup& name, const CodeLookup& orderStatus, const CodeLookup& transferMode)
            : status(orderStatus), mode(transferMode), commodity(name)
        {
        }
        Reader bs{"BS"}, coi{"COI"}, op{"OP"}, oq{"OQ"}, oc{"OC"}, bal{"BAL"}, os{"OS"}, cm{"CM"}, ot{"OT"}, ff{"FF"},
            wdt{"WDT"}, on{"ON"};
        // One cache per lookup, since the same code, say "1", can be a key in both code tables
        // with different texts.
        LazyAnswers status, mode, commodity;
    };
    const auto form = std::make_shared<const Form>(name, orderStatus, transferMode);
    // Allocated once per build and shared by its cards, so a thousand orders still make one writer
    // and one Form.
    const auto writer = std::make_shared<const M6Trade_CardRow::Writer::element_type>(
        [form](const Record& row, qsizetype index) -> QString {
            const Form& f = *form;
            switch (index) {
            case BuySign: return f.bs(row);
            case CommodityID: return f.coi(row);
            case CommodityName: return f.commodity.of(f.coi(row));
            case OrderPrice: return AmountFormat::figureAsReceived(f.op(row));
            case OrderCount: return AmountFormat::figureAsReceived(f.oq(row));
            case ContractTransferSign: return f.oc(row);
            case Surplus: return AmountFormat::figureAsReceived(f.bal(row));
            case OrderStatus: return f.status.of(f.os(row));
            case TransferMode: return f.mode.of(f.cm(row));
            case SubmitOrderTime: return M6Trade_ListTexts::secondOfTwoParts(f.ot(row));
            case FrozenFund: return AmountFormat::figureAsReceived(f.ff(row));
            case WithDrawOrderTime: return M6Trade_ListTexts::secondOfTwoParts(f.wdt(row));
            case OrderBillNum: return f.on(row);
            }
            return QString();
        });
    // A whole day's rebuild reads no field of a row but its side, and that only under a
    // side filter: the rows it makes hold their record and the shared writer.
    const bool all = filterKey == kAll;
    QList<M6Trade_CardRow> out;
    out.reserve(orders.size());
    // Indexes are appended after whatever the caller's list already holds, hence its present size
    // is added.
    if (sources) sources->reserve(sources->size() + orders.size());
    for (qsizetype i = 0; i < orders.size(); ++i) {
        const auto& row = orders.at(i);
        if (!all && !passes(filterKey, form->bs(row))) continue;
        out.append(M6Trade_CardRow(keys, writer, row));
        // The index counts input rows, not cards: if the filter drops the second of three orders,
        // the list gains 0 and 2.
        if (sources) sources->append(i);
    }
    return out;
}

QList<M6Trade_CardRow> dealDetailRows(const Rows& deals, const QString& filterKey, const NameLookup& name,
                                      const CodeLookup& dealMode, QList<qsizetype>* sources)
{
    enum { CommodityID, CommodityName, BuySign, DealPrice, DealCount, ContractTransferSign, DealMoney, TransferPL,
           TransferHoldingPrice, TransferValueAddedTax, ServiceFee, TransferHoldingBillNum, DealMode, DealTime, DealNum,
           OrderBillNum, TransferHoldingTradeday, OppositeOrderBillNum };
    static const auto keys = M6Trade_CardRow::keysOf(
        {"commodityID", "commodityName", "buySign", "dealPrice", "dealCount", "contractTransferSign", "dealMoney",
         "transferPL", "transferHoldingPrice", "transferValueAddedTax", "serviceFee", "transferHoldingBillNum", "dealMode",
         "dealTime", "dealNum", "orderBillNum", "transferHoldingTradeday", "oppositeOrderBillNum"});
    // Element names are reused between record kinds: OP fills the transferred holding's price
    // here, but the order's own price in the order lists. Don't carry a reader over from another
    // builder by its element name alone.
    Reader bs("BS"), coi("COI"), tp("TP"), tq("TQ"), oc("OC"), tfu("TFU"), cpl("CPL"), hp("OP"), cat("CAT"), tf("TF"),
        acf("ACF"), hn("HN"), tt("TT"), ti("TI"), tn("TN"), on("ON"), atd("ATD"), oo("OO");
    // Each lookup gets its own cache, dropped when the build ends: 500 deals in three commodities
    // ask for three names.
    const NameLookup mode = remembered(dealMode), commodity = remembered(name);
    QList<M6Trade_CardRow> out;
    out.reserve(deals.size());
    for (qsizetype i = 0; i < deals.size(); ++i) {
        const auto& row = deals.at(i);
        // Read before the card is made, so a filtered deal costs one field. It is left non-const
        // to be moved into the card below, after which it must not be read again.
        QString buySign = bs(row);
        if (!passes(filterKey, buySign)) continue;
        const QString id = coi(row);
        M6Trade_CardRow card(keys);
        card.set(CommodityID, id);
        card.set(CommodityName, commodity(id));
        card.set(BuySign, std::move(buySign));
        // Figures show as received, "--" for a text naming no finite number (NaN, inf, 1e400).
        card.set(DealPrice, AmountFormat::figureAsReceived(tp(row)));
        card.set(DealCount, AmountFormat::figureAsReceived(tq(row)));
        card.set(ContractTransferSign, oc(row));
        card.set(DealMoney, AmountFormat::figureAsReceived(tfu(row)));
        card.set(TransferPL, AmountFormat::figureAsReceived(cpl(row)));
        card.set(TransferHoldingPrice, AmountFormat::figureAsReceived(hp(row)));
        card.set(TransferValueAddedTax, AmountFormat::figureAsReceived(cat(row)));
        // Two elements, TF and ACF, go into this one text.
        card.set(ServiceFee, M6Trade_ListTexts::sumOfTwo(tf(row), acf(row)));
        card.set(TransferHoldingBillNum, hn(row));
        card.set(DealMode, mode(tt(row)));
        card.set(DealTime, ti(row));
        card.set(DealNum, tn(row));
        card.set(OrderBillNum, on(row));
        // Deals of a listing market name the transferred holding's trade day and the other
        // side's order; a deal without the day shows "--".
        const QString day = atd(row);
        card.set(TransferHoldingTradeday, day.isEmpty() ? QStringLiteral("--") : day);
        card.set(OppositeOrderBillNum, oo(row));
        out.append(std::move(card));
        if (sources) sources->append(i);
    }
    return out;
}

QList<M6Trade_CardRow> withdrawCards(const Rows& orders, const NameLookup& name, const CodeLookup& orderStatus,
                                     QList<qsizetype>* sources, bool wholeOrderTime)
{
    enum { CommodityName, CommodityID, BuySign, ContractTransferSign, Price, Quantity, OrderNum, Status, NoTrade, Date };
    static const auto keys = M6Trade_CardRow::keysOf({"commodityName", "commodityID", "buySign", "contractTransferSign",
                                                      "price", "quantity", "orderNum", "status", "noTrade", "date"});
    struct Form {
        Reader os{"OS"}, coi{"COI"}, bs{"BS"}, oc{"OC"}, op{"OP"}, oq{"OQ"}, on{"ON"}, bal{"BAL"}, ot{"OT"};
        // Filled by the loop below, not by the writer, so the caller's lookups are not kept by the
        // cards.
        Answers status, commodity;
    };
    const auto form = std::make_shared<Form>();
    const auto writer = std::make_shared<const M6Trade_CardRow::Writer::element_type>(
        [form, wholeOrderTime](const Record& row, qsizetype index) -> QString {
            // The const reference limits the writer to of(), so drawing a card can read answers
            // but not add any.
            const Form& f = *form;
            switch (index) {
            case CommodityName: return f.commodity.of(f.coi(row));
            case CommodityID: return f.coi(row);
            case BuySign: return f.bs(row);
            case ContractTransferSign: return f.oc(row);
            case Price: return AmountFormat::figureAsReceived(f.op(row));
            case Quantity: return M6Trade_ListTexts::shortestQuantity(f.oq(row));
            case OrderNum: return f.on(row);
            case Status:
                // The code is tested again because the loop asks no text for an unknown one;
                // without the test a "6" would show an empty status instead of the dashes.
                return ReplyCode::read(f.os(row), kListedOrderStates) ? f.status.of(f.os(row)) : QStringLiteral("--");
            case NoTrade: return M6Trade_ListTexts::shortestQuantity(f.bal(row));
            case Date: return wholeOrderTime ? f.ot(row) : M6Trade_ListTexts::timeAfterFirstBlank(f.ot(row));
            }
            return QString();
        });
    QList<M6Trade_CardRow> out;
    out.reserve(orders.size());
    for (qsizetype i = 0; i < orders.size(); ++i) {
        const auto& row = orders.at(i);
        const QString code = form->os(row);
        const std::optional<ListedOrderState> state = ReplyCode::read(code, kListedOrderStates);
        // Drops an order only when its code is known and ended. Of the codes "1", "3" and "6", the
        // first and last stay and the sources gain 0 and 2.
        if (state && *state != ListedOrderState::Ordered && *state != ListedOrderState::PartTraded) continue;
        // Must happen for each listed order before its card can be read, or the name would show
        // empty. Coming after the skip, it spends no lookup on dropped orders.
        form->commodity.ask(name, form->coi(row));
        if (state) form->status.ask(orderStatus, code);
        out.append(M6Trade_CardRow(keys, writer, row));
        if (sources) sources->append(i);
    }
    return out;
}

} // namespace qorv::M6Trade_QueryRows
