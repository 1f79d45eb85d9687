/*
 * Puts the trader's orders and deals on screen as lists of cards that open from a short to a long
 * form, filtered by side. Both screens share one base, which keeps the unfiltered records, builds
 * a card row for each record that passes the filter and hands the rows to the table. A query takes
 * an ask from the module memory, sends it with the request and gives it back with the reply, so
 * that the memory can decide whether the reply still counts. The cards are then drawn from the
 * merged records, not from the bare reply. Each subclass supplies its keys, a writer that turns a
 * record and a position into text, and the card layouts; keys and writer must agree position by
 * position.
 */
#include "QuoteTemplate/Queries/QuoteTrade_QueryScreens.h"

#include "QuoteTemplate/Queries/QuoteTrade_QueryTexts.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/NoDataView.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

#include <QResizeEvent>
#include <algorithm>

namespace qorv {

namespace {

// The texts every quote query row starts with (keys 0 to 2): its side ("1" buy, "2"
// sell), its commodity's name (the ID when the list lacks it) and ID.
QString quoteRowHead(qsizetype index, const std::optional<QuoteTradeRead::Side>& side, const QString& commodityID,
                     const std::function<QString(const QString&)>& commodityName)
{
    // A side that does not read is neither: the card keeps no buy or sell picture for it.
    if (index == 0)
        return !side ? QString() : *side == QuoteTradeRead::Side::Buy ? QStringLiteral("1") : QStringLiteral("2");
    // The ID comes back before any name lookup, so index 2 works whether or not the commodity list
    // knows the commodity.
    if (index == 2) return commodityID;
    // A null name means the list lacks the commodity, and the ID stands in. The test is isNull,
    // not isEmpty, so a name that is present but empty is shown as it is.
    const QString name = commodityName(commodityID);
    return name.isNull() ? commodityID : name;
}

// A card list's title and cells, named after the module ("<prefix><cells>ShortCell").
QuoteTrade_CardQueryVC::Spec quoteCardSpec(const QuoteTradeProfile& profile, const char* titleKey, const char* cells,
                                           qreal shortHeight, qreal longHeight)
{
    // Only the parts both queries share are set here. The layouts stay empty until the calling
    // spec() fills them.
    QuoteTrade_CardQueryVC::Spec s;
    s.titleKey = QLatin1String(titleKey);
    s.shortIdentifier = profile.module.className(QLatin1String(cells) + QStringLiteral("ShortCell"));
    s.longIdentifier = profile.module.className(QLatin1String(cells) + QStringLiteral("LongCell"));
    s.shortHeight = shortHeight;
    s.longHeight = longHeight;
    return s;
}

} // namespace

// ---------------------------------------------------------------- card list screen

void QuoteTrade_QueryCard::matchDataWith(const CardRow& row)
{
    // The base class runs first, so the direction and colour below are applied on top of what it
    // has set.
    ListCard::matchDataWith(row);
    // The text is "1", "2" or empty, as quoteRowHead writes it. The empty case clears the
    // direction explicitly, as a card that showed another row before would otherwise keep that
    // row's picture.
    const QString side = row.text(QStringLiteral("buySign"));
    if (side.isEmpty()) clearDirection();
    else
        setDirection(side, QString(), side == QLatin1String("1") ? QStringLiteral("redcircle.png")
                                                                : QStringLiteral("bluecircle.png"));
    // Deal rows have this key and order rows do not, so order cards skip the colouring. The number
    // is read back from the card's own text, so the colour agrees with the figure shown: "-12.50"
    // takes the colour for -12.5. The label is looked up separately, as a layout may leave it out.
    if (row.contains(QStringLiteral("transferPL")))
        if (Label* l = label(QStringLiteral("transferPL")))
            l->setTextColor(QuoteQueryTexts::signColour(QuoteTradeRead::asDouble(row.text(QStringLiteral("transferPL")))));
}

// The succeeded predicate goes straight to the base class. The orders screen passes an empty one,
// while the deals screen passes one that asks its profile about the reply code.
QuoteTrade_CardQueryVC::QuoteTrade_CardQueryVC(QuoteTradeProfile profile, Spec spec,
                                               std::function<bool(qint64)> succeeded, QWidget* parent)
    : QuoteTrade_BaseVC(std::move(profile), std::move(succeeded), parent), spec_(std::move(spec)),
      table_(new TableView(this))
{
    table_->setObjectName(QStringLiteral("cardTableView"));
}

QuoteTrade_CardQueryVC::~QuoteTrade_CardQueryVC()
{
    // The table is a child widget, deleted by the QWidget destructor after this class's own
    // members, list_ among them, are gone. Detaching it here keeps it from calling a data source
    // that no longer exists.
    table_->setDataSource(nullptr);
}

// The order matters: reloadWith() uses both list_ and filter_, so both must exist before the
// filter's signal is connected and before the first query goes out.
void QuoteTrade_CardQueryVC::viewDidLoad()
{
    QuoteTrade_BaseVC::viewDidLoad();
    setBackgroundColor(QColor(240, 240, 240));
    setLogoTitle(text(spec_.titleKey));
    addToolbarToKeyboard();
    const Bundle bundle = profile().module.bundle();
    ExpandableCardList::Spec list;
    list.shortIdentifier = spec_.shortIdentifier;
    list.longIdentifier = spec_.longIdentifier;
    list.shortHeight = spec_.shortHeight;
    list.longHeight = spec_.longHeight;
    // The factory reads spec_ when a card is made, not when it is set up, so spec_ must stay
    // unchanged for the life of the screen. The bundle is captured by value.
    list.makeCard = [this, bundle](bool longCard) -> ListCard* {
        return new QuoteTrade_QueryCard(bundle, longCard ? spec_.longIdentifier : spec_.shortIdentifier,
                                  longCard ? spec_.longLayout : spec_.shortLayout, longCard);
    };
    list_ = std::make_unique<ExpandableCardList>(table_, std::move(list));
    table_->setTableFooterView(new QWidget);
    table_->setGeometry(rect());
    filter_ = new QuoteTrade_SideFilter(profile(), this);
    // A new filter rebuilds the cards from the kept list; the open position stays open.
    connect(filter_, &QuoteTrade_SideFilter::changed, this, [this] {
        // station_ holds every record, hidden ones included, so widening the filter brings rows
        // back without asking the server.
        reloadWith(Rows(station_));
        // The count is that of the cards left after filtering. If the filter hides all of 8
        // records, the header view is told 0, not 8.
        if (headerView()) headerView()->showForRowCount(list_->rows().size());
    });
    // The table fills the whole view, so the header view has to be raised to stay above it.
    if (headerView()) headerView()->raise();
    query();
}

void QuoteTrade_CardQueryVC::viewDidAppear(bool animated)
{
    QuoteTrade_BaseVC::viewDidAppear(animated);
    // The view can appear many times, but the refresh header is attached only once.
    if (!table_->refreshHeader()) table_->setRefreshHeader([this] { pulled(); });
}

void QuoteTrade_CardQueryVC::resizeEvent(QResizeEvent* event)
{
    QuoteTrade_BaseVC::resizeEvent(event);
    table_->setGeometry(rect());
}

void QuoteTrade_CardQueryVC::reloadWith(const Rows& rows)
{
    // The full list is kept before filtering, because a later filter change starts again from it.
    station_ = rows;
    const auto memory = QuoteTrade_MemoryData::existingFor(profile());
    // Cards keep the names and code texts they were built with: a new session or commodity
    // list builds every card again.
    const QString context = QStringLiteral("%1/%2/%3")
                                .arg(filter_->current().key)
                                .arg(memory ? memory->epoch() : 0)
                                .arg(quintptr(memory ? memory->commodityInfoArray().get() : nullptr));
    // Held by the list too, the last cards would be copied rather than edited in place.
    list_->releaseRows();
    // The context ties kept cards to what they were built from: the filter's key, the session
    // epoch and the address of the commodity list. A change from epoch 3 to epoch 4 alters the
    // string even when the records are the same. Without a memory the last two parts are 0. The
    // builder may be given rows other than the full list, so it must work from its shown argument
    // and not from station_.
    list_->setRows(kept_.rebuild(station_, context, [this](const Rows& shown, QList<qsizetype>* sources) {
        return buildCards(
            shown, [this](const Record& r) { return filter_->passes(side(r)); },
            [this](const std::shared_ptr<const Record>& r) { return rowOf(r); }, sources);
    }));
}

// Makes one card for each record that is present and passes the filter, in the order given. When
// sources is supplied it receives the index in rows of each card: if only rows 0, 3 and 4 of five
// pass, there are three cards and sources gains 0, 3, 4. Whoever reads sources relies on it having
// one entry per card.
QList<CardRow> QuoteTrade_CardQueryVC::buildCards(const Rows& rows, const std::function<bool(const Record&)>& passes,
                                                  const std::function<CardRow(const std::shared_ptr<const Record>&)>& rowOf,
                                                  QList<qsizetype>* sources)
{
    QList<CardRow> cards;
    cards.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The null test must come first, as the filter takes the record by reference.
        if (!rows.at(i) || !passes(*rows.at(i))) continue;
        cards.append(rowOf(rows.at(i)));
        if (sources) sources->append(i);
    }
    return cards;
}

// The end handler given to send() by both queries. The footer is tested because only the deals
// screen attaches one. The header view gets the number of cards shown, so a list emptied by the
// filter counts as empty.
void QuoteTrade_CardQueryVC::finish()
{
    hideActivityIndicatorView();
    if (RefreshControl* header = table_->refreshHeader()) header->endRefreshing();
    if (RefreshControl* footer = table_->refreshFooter()) footer->endRefreshing();
    if (headerView()) headerView()->showForRowCount(list_->rows().size());
}

// ---------------------------------------------------------------- orders

QuoteTrade_OrderQueryVC::QuoteTrade_OrderQueryVC(QuoteTradeProfile profile, QWidget* parent)
    : QuoteTrade_CardQueryVC(profile, spec(profile), {}, parent), writer_(writer(this->profile()))
{
}

// Builds one function that all rows of the screen share through a pointer. It captures its lookups
// by value and not the screen itself, so it does not depend on the screen's lifetime. The index it
// gets is the position in keys().
CardRow::Writer QuoteTrade_OrderQueryVC::writer(const QuoteTradeProfile& profile)
{
    const QuoteTrade_SelectItemsTool tool(profile);
    const auto commodityName = QuoteTrade_BaseVC::sessionHooks(profile).commodityName;
    const QuoteTradeProfile::Queries queries = profile.queries;
    return std::make_shared<const std::function<QString(const Record&, qsizetype)>>(
        [tool, commodityName, queries](const Record& record, qsizetype index) -> QString {
            // The cast is unchecked, so this writer may only be paired with order records, as
            // rowOf() does.
            const auto& o = static_cast<const QuoteTrade_OrderInfo&>(record);
            using namespace QuoteQueryTexts;
            if (index < 3) return quoteRowHead(index, o.side(), o.commodityID, commodityName);
            switch (index) {
            case 3: return tool.getSelectItemsValueOfCode(tool.getSettleBasisSelectItems(), o.settleBasis);
            case 4: return twoDecimals(o.price);
            case 5: return wholeNumber(o.quantity);
            case 6: return stopPriceText(o.stopLoss);
            case 7: return stopPriceText(o.stopProfit);
            case 8: return twoDecimals(o.frozenMargin);
            case 9: return twoDecimals(o.frozenFee);
            case 10: return tool.getSelectItemsValueOfCode(tool.getOrderStateSelectItems(), o.orderState);
            case 11: return tool.getSelectItemsValueOfCode(tool.getOrderTypeSelectItems(), o.orderType);
            case 12: return holdingNumberText(o.holdingNO, queries.orderHoldingMinusOneIsNone);
            // Days as they came; a count that does not read is "--", never a word taken for one.
            case 13: return queries.orderValidityText.isEmpty() ? AmountFormat::figureAsReceived(o.effectiveDays)
                                                                : queries.orderValidityText;
            case 14: return o.orderNO;
            // The agent text exists only where the profile supplies a function for it. The key
            // stays in keys() either way, so the positions do not shift, and spec() leaves the
            // field off the card.
            case 15: return queries.orderAgent ? orNone(queries.orderAgent(o)) : QString();
            default: return QString();
            }
        });
}

// Built once and shared by the order rows. The sequence must match the writer's switch: "price" is
// the fifth key, index 4, and case 4 writes the price. A key inserted in the middle without
// renumbering the cases would put every later text under the wrong label.
CardRow::Keys QuoteTrade_OrderQueryVC::keys()
{
    static const CardRow::Keys k =
        CardRow::keysOf({"buySign", "commodityName", "commodityID", "settleBasis", "price", "quantity", "stopLoss",
                         "stopProfit", "frozenMargin", "frozenFee", "orderState", "orderType", "number", "deadTime",
                         "orderNO", "agent"});
    return k;
}

QuoteTrade_CardQueryVC::Spec QuoteTrade_OrderQueryVC::spec(const QuoteTradeProfile& profile)
{
    Spec s = quoteCardSpec(profile, "orderQueryTitle", "OrderQuery", 151, profile.queries.orderLongHeight);
    using F = ListCard::Field;
    s.shortLayout.fields = {
        F{QStringLiteral("settleBasis"), QStringLiteral("orderQuery_settleBasis")},
        F{QStringLiteral("orderState"), QStringLiteral("orderQuery_orderState")},
        F{QStringLiteral("price"), QStringLiteral("orderQuery_price")},
        F{QStringLiteral("quantity"), QStringLiteral("orderQuery_quantity")},
        F{QStringLiteral("stopLoss"), QStringLiteral("orderQuery_stopLoss")},
        F{QStringLiteral("stopProfit"), QStringLiteral("orderQuery_stopProfit")},
        F{QStringLiteral("frozenMargin"), QStringLiteral("orderQuery_frozenMargin")},
        F{QStringLiteral("frozenFee"), QStringLiteral("orderQuery_frozenFee")},
        F{QStringLiteral("orderType"), QStringLiteral("orderQuery_orderType")},
    };
    // The long layout starts as a copy, so the short one must be complete by now; a field added to
    // it further down would be missing from the long card. The nine short fields become 12 on the
    // long card, or 13 with the agent.
    s.longLayout = s.shortLayout;
    s.longLayout.fields.append({F{QStringLiteral("number"), QStringLiteral("orderQuery_number")},
                                F{QStringLiteral("deadTime"), QStringLiteral("orderQuery_deadTime")}});
    if (profile.queries.orderAgent) s.longLayout.fields.append(F{QStringLiteral("agent"), QStringLiteral("orderQuery_agent")});
    s.longLayout.fields.append(F{QStringLiteral("orderNO"), QStringLiteral("orderQuery_orderNO"), QString(), false, true});
    return s;
}

// The row gets the record and the shared writer, not finished texts.
CardRow QuoteTrade_OrderQueryVC::rowOf(const std::shared_ptr<const Record>& record) const
{
    return CardRow(keys(), writer_, record);
}

std::optional<QuoteTradeRead::Side> QuoteTrade_OrderQueryVC::side(const Record& record) const
{
    return static_cast<const QuoteTrade_OrderInfo&>(record).side();
}

void QuoteTrade_OrderQueryVC::queryOrderData()
{
    // Without a request nothing is sent and no busy indicator starts, so none is left waiting for
    // finish().
    auto request = sessionRequest<QuoteTrade_OrderQueryRequestVO>(QStringLiteral("OrderQueryRequestVO"));
    if (!request) return;
    // The memory's order list, shared with the cancel and limit tabs: the held stamp as
    // received, none for the whole list.
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    // The ask is taken before sending and captured with the reply handler. The memory can then
    // judge the reply by the state it was asked in, even if another tab's query has changed the
    // list meanwhile.
    const StampedList::Ask ask = memory->orderList.ask(memory->epoch());
    request->updateTime = ask.held;
    send<QuoteTrade_OrderQueryResponseVO>(
        request, [this, ask](const std::shared_ptr<QuoteTrade_OrderQueryResponseVO>& reply) { ordersAnswered(*reply, ask); },
        [this] { finish(); });
    showActivityIndicatorView();
}

void QuoteTrade_OrderQueryVC::pulled()
{
    // The mark must be set before the query, which takes its ask from the same list. Without it a
    // pull would bring only what changed since the held stamp.
    if (const auto memory = QuoteTrade_MemoryData::existingFor(profile())) memory->orderList.askWhole();
    queryOrderData();
}

void QuoteTrade_OrderQueryVC::ordersAnswered(const QuoteTrade_OrderQueryResponseVO& reply)
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    // With no ask from a query, the reply is treated as a whole list asked in the present session
    // (the true argument).
    ordersAnswered(reply, memory->orderList.ask(memory->epoch(), true));
}

void QuoteTrade_OrderQueryVC::ordersAnswered(const QuoteTrade_OrderQueryResponseVO& reply, const StampedList::Ask& ask)
{
    const auto memory = QuoteTrade_MemoryData::existingFor(profile());
    if (!memory) return;
    // The memory merges the reply and reports the outcome. A dropped reply leaves the cards as
    // they are, and an ask-again draws nothing until the new reply comes.
    switch (memory->takeOrders(ask, reply)) {
    case StampedList::Take::Dropped: return;
    case StampedList::Take::AskAgain:
        // Asked again once this answer has ended (its busy indicator goes first).
        MainQueue::post(this, [this] { queryOrderData(); });
        return;
    case StampedList::Take::Replace:
    case StampedList::Take::Merge:
    case StampedList::Take::Unchanged: break;
    }
    // Rebuilt from the cache even when the reply brought nothing.
    const auto orders = memory->snapshot(QuoteTrade_MemoryData::kOrderArray);
    // The rows come from the cache because a reply may hold only the changes. If the cache has 5
    // orders and the reply updates one of them, all 5 must still be drawn.
    reloadWith(Rows(orders->cbegin(), orders->cend()));
}

// ---------------------------------------------------------------- deals

QuoteTrade_TradeQueryVC::QuoteTrade_TradeQueryVC(QuoteTradeProfile profile, QWidget* parent)
    : QuoteTrade_CardQueryVC(profile, spec(profile),
                             [profile](qint64 code) { return profile.queries.dealQueryMerges(code); }, parent),
      writer_(writer(this->profile()))
{
}

// Works like the orders' writer: shared by the rows, free of the screen, indexed by position in
// keys(). It may only be paired with deal records.
CardRow::Writer QuoteTrade_TradeQueryVC::writer(const QuoteTradeProfile& profile)
{
    const QuoteTrade_SelectItemsTool tool(profile);
    const auto commodityName = QuoteTrade_BaseVC::sessionHooks(profile).commodityName;
    return std::make_shared<const std::function<QString(const Record&, qsizetype)>>(
        [tool, commodityName](const Record& record, qsizetype index) -> QString {
            const auto& d = static_cast<const QuoteTrade_TradeInfo&>(record);
            using namespace QuoteQueryTexts;
            if (index < 3) return quoteRowHead(index, d.side(), d.commodityID, commodityName);
            switch (index) {
            case 3: return twoDecimals(d.price);
            case 4: return wholeNumber(d.quantity);
            case 5: return twoDecimals(d.transferPL);
            case 6: return dealFeeText(d.comm);
            case 7: return tool.getSelectItemsValueOfCode(tool.getSettleBasisSelectItems(), d.settleBasis);
            // Two keys give the same value. The short card uses "otherID" and the long card
            // "traderID", both under the same title.
            case 8: case 9: return d.otherID;
            case 10: return tool.getSelectItemsValueOfCode(tool.getTradeTypeSelectItems(), d.tradeType);
            case 11: return d.orderNO;
            case 12: return d.holdingNO;
            case 13: return d.tradeNO;
            case 14: return d.tradeTime;
            default: return QString();
            }
        });
}

// The positions must match the cases of the deals' writer: "tradeNO" is the fourteenth key, index
// 13, and case 13 writes the trade number.
CardRow::Keys QuoteTrade_TradeQueryVC::keys()
{
    static const CardRow::Keys k =
        CardRow::keysOf({"buySign", "commodityName", "commodityID", "price", "quantity", "transferPL", "comm",
                         "settleBasis", "otherID", "traderID", "tradeType", "orderNO", "holdingNO", "tradeNO",
                         "tradeTime"});
    return k;
}

QuoteTrade_CardQueryVC::Spec QuoteTrade_TradeQueryVC::spec(const QuoteTradeProfile& profile)
{
    Spec s = quoteCardSpec(profile, "tradeQueryTitle", "TradeQuery", 155, 203);
    using F = ListCard::Field;
    const QList<F> head = {
        F{QStringLiteral("price"), QStringLiteral("tradeQuery_price")},
        F{QStringLiteral("quantity"), QStringLiteral("tradeQuery_quantity")},
        F{QStringLiteral("transferPL"), QStringLiteral("tradeQuery_transferPL")},
        F{QStringLiteral("comm"), QStringLiteral("tradeQuery_comm")},
        F{QStringLiteral("settleBasis"), QStringLiteral("tradeQuery_settleBasis")},
        F{QStringLiteral("tradeType"), QStringLiteral("tradeQuery_tradeType"), QString(), false, true},
    };
    const QList<F> tail = {
        F{QStringLiteral("orderNO"), QStringLiteral("tradeQuery_orderNO"), QString(), false, true},
        F{QStringLiteral("holdingNO"), QStringLiteral("tradeQuery_holdingNO"), QString(), false, true},
    };
    // Both layouts share head and tail and differ in the key between them. The short card has 6 +
    // 1 + 2 = 9 fields, and the long one adds the trade number and time for 11.
    s.shortLayout.fields = head + QList<F>{F{QStringLiteral("otherID"), QStringLiteral("tradeQuery_otherID")}} + tail;
    s.longLayout.fields = head + QList<F>{F{QStringLiteral("traderID"), QStringLiteral("tradeQuery_otherID")}} + tail +
                          QList<F>{F{QStringLiteral("tradeNO"), QStringLiteral("tradeQuery_tradeNO"), QString(), false, true},
                                   F{QStringLiteral("tradeTime"), QStringLiteral("tradeQuery_tradeTime"), QString(), false, true}};
    return s;
}

CardRow QuoteTrade_TradeQueryVC::rowOf(const std::shared_ptr<const Record>& record) const
{
    return CardRow(keys(), writer_, record);
}

std::optional<QuoteTradeRead::Side> QuoteTrade_TradeQueryVC::side(const Record& record) const
{
    return static_cast<const QuoteTrade_TradeInfo&>(record).side();
}

// The newest deal's number, as mergeDeals() sorts from the highest number down. It comes from the
// held records and not from the visible cards, so the side filter does not move the point where
// paging continues. An empty list gives an empty string, which send() takes as a request for the
// newest page.
QString QuoteTrade_TradeQueryVC::getFirstTradeID() const
{
    const Rows& held = stationArray();
    return held.isEmpty() ? QString() : static_cast<const QuoteTrade_TradeInfo&>(*held.first()).tradeNO;
}

QString QuoteTrade_TradeQueryVC::getLastTradeID() const
{
    const Rows& held = stationArray();
    return held.isEmpty() ? QString() : static_cast<const QuoteTrade_TradeInfo&>(*held.last()).tradeNO;
}

// The footer is attached once, here and not in the base class, since only deals are loaded page by
// page.
void QuoteTrade_TradeQueryVC::viewDidAppear(bool animated)
{
    QuoteTrade_CardQueryVC::viewDidAppear(animated);
    // Nothing older is promised before a page has told how many deals there are.
    if (!tableView()->refreshFooter())
        tableView()->setRefreshFooter([this] { moreTradeData(); })->setStateTextHidden(!older_.mayFollow());
}

// Asks for deals on the newer side of the list. If numbers 120 down to 101 are held, this sends
// "120" with "20", while moreTradeData() sends "101" with "-20".
void QuoteTrade_TradeQueryVC::queryTradeData()
{
    send(getFirstTradeID(), QStringLiteral("20"), true);
}

void QuoteTrade_TradeQueryVC::moreTradeData()
{
    // No busy indicator is requested for a pull at the bottom.
    send(getLastTradeID(), QStringLiteral("-20"), false);
}

// Both directions pass through here. The sign of count tells them apart, and an empty lastTradeID
// means that there is no starting point.
void QuoteTrade_TradeQueryVC::send(const QString& lastTradeID, const QString& count, bool indicator)
{
    auto request = sessionRequest<QuoteTrade_TradeQueryRequestVO>(QStringLiteral("TradeQueryRequestVO"));
    if (!request) return;
    StampedList::Ask ask;
    QString number = lastTradeID, reccnt = count;
    const auto memory = QuoteTrade_MemoryData::existingFor(profile());
    // Only profiles that page into the cache take an ask. For the others it stays at its default,
    // and dealsAnswered() does not look at it on their path.
    if (profile().queries.dealPagesToCache && memory) {
        ask = memory->tradePages.ask(memory->epoch());
        // A whole ask (the session's first, or the trader's refresh) asks the newest page
        // with no number, whichever way the trader pulled: the cached deals are not this
        // session's and their numbers mean nothing to the centre that answers now.
        if (ask.whole) {
            number.clear();
            reccnt = QStringLiteral("20");
        }
    }
    request->lastTradeID = number;
    request->reccnt = reccnt;
    // A page asked below the oldest deal, or the newest page of an empty list, ends where
    // the older deals end when it comes short.
    const bool olderPage = reccnt.startsWith(QLatin1Char('-')) || number.isEmpty();
    // A pull down and a pull up may be out together: each reply merges on its own.
    QuoteTrade_BaseVC::send<QuoteTrade_TradeQueryResponseVO>(
        request,
        [this, olderPage, ask](const std::shared_ptr<QuoteTrade_TradeQueryResponseVO>& reply) {
            // The merge must come before offerMore(), which reads the size of the list as it
            // stands with this page in it.
            dealsAnswered(*reply, ask);
            offerMore(olderPage, reply->resultList ? reply->resultList->recs.size() : 0);
        },
        [this] { finish(); });
    // The indicator is ended by finish(), the end handler passed above.
    if (indicator) showActivityIndicatorView();
}

// pageRows is the number of records in the reply, not of deals new to the list, so a page that
// repeats held deals still counts in full.
void QuoteTrade_TradeQueryVC::offerMore(bool olderPage, qsizetype pageRows)
{
    older_.pageArrived(olderPage, pageRows, stationArray().size());
    if (RefreshControl* footer = tableView()->refreshFooter()) footer->setStateTextHidden(!older_.mayFollow());
}

// Joins the held deals and a page, newest first. With 12, 11, 10 held and a page of 13, 12, the
// page's 12 takes the place of the held one, 13 is appended, and sorting gives 13, 12, 11, 10.
// Null rows are left out, so the callers can dereference every row of the result.
QuoteTrade_CardQueryVC::Rows QuoteTrade_TradeQueryVC::mergeDeals(const Rows& held,
                                                                  const QList<std::shared_ptr<QuoteTrade_TradeInfo>>& page)
{
    using Deal = QuoteTrade_TradeInfo;
    // One entry per trade number (compared as text), the page's version replacing the held one.
    QHash<QString, qsizetype> at;
    Rows merged;
    merged.reserve(held.size() + page.size());
    const auto put = [&](const std::shared_ptr<const Record>& row) {
        const QString key = static_cast<const Deal&>(*row).tradeNO;
        const auto found = at.constFind(key);
        // Replacing in place keeps the indexes stored in the hash valid; removing and appending
        // would shift them.
        if (found != at.cend()) merged[*found] = row;
        else {
            at.insert(key, merged.size());
            merged.append(row);
        }
    };
    // Held rows go in first so that the page's version of a deal wins.
    for (const auto& row : held)
        if (row) put(row);
    for (const auto& row : page)
        if (row) put(row);
    // Identity is by text but order is by number. Stable sorting keeps deals whose numbers compare
    // equal in the order they were put in, so they do not change places between reloads.
    std::stable_sort(merged.begin(), merged.end(), [](const auto& a, const auto& b) {
        return static_cast<const Deal&>(*a).tradeNumber() > static_cast<const Deal&>(*b).tradeNumber();
    });
    return merged;
}

void QuoteTrade_TradeQueryVC::pulled()
{
    // send() takes the mark into account only where deals are paged into the cache. There it
    // replaces the number that queryTradeData() passes with an empty one.
    if (const auto memory = QuoteTrade_MemoryData::existingFor(profile())) memory->tradePages.askWhole();
    queryTradeData();
}

void QuoteTrade_TradeQueryVC::dealsAnswered(const QuoteTrade_TradeQueryResponseVO& reply)
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    dealsAnswered(reply, memory->tradePages.ask(memory->epoch(), true));
}

// There are two paths. Where the profile pages into the cache, the memory merges and the screen
// draws its snapshot. Otherwise the screen merges into its own list and writes the result back to
// the memory.
void QuoteTrade_TradeQueryVC::dealsAnswered(const QuoteTrade_TradeQueryResponseVO& reply, const StampedList::Ask& ask)
{
    const auto memory = QuoteTrade_MemoryData::existingFor(profile());
    if (!memory) return;
    QList<std::shared_ptr<QuoteTrade_TradeInfo>> page;
    if (reply.resultList) page = reply.resultList->recs;
    if (profile().queries.dealPagesToCache) {
        QuoteTrade_MemoryData::TradeRows rows;
        for (const auto& r : page)
            if (r) rows.append(r);
        // A reply without a result block counts as flag 0.
        const int flag = reply.result ? reply.result->queryFlagValue() : 0;
        // A dropped page ends here, before anything on the screen is touched.
        if (memory->takeTrades(ask, rows, flag) == StampedList::Take::Dropped) return;
        const auto cached = memory->snapshot(QuoteTrade_MemoryData::kTradeArray);
        reloadWith(Rows(cached->cbegin(), cached->cend()));
        return;
    }
    const Rows merged = mergeDeals(stationArray(), page);
    // An empty page adds nothing, so the memory's deals are left as they are. The reload below
    // still runs, because the session or the commodity names may have changed since the cards were
    // built.
    if (!page.isEmpty()) {
        QuoteTrade_MemoryData::TradeRows whole;
        whole.reserve(merged.size());
        for (const auto& r : merged) whole.append(std::static_pointer_cast<const QuoteTrade_TradeInfo>(r));
        memory->setTradeArray(whole);
    }
    reloadWith(merged);
}

} // namespace qorv
