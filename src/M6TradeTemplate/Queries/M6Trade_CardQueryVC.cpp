/*
 * Runs the card list screens for orders and deals: a shared base handles table, direction filter
 * and refreshing, and each subclass supplies a spec, a query and the building of its rows. A query
 * asks the module memory what to request, hands the reply back to it, and then shows the memory's
 * merged list rather than the reply itself. That list goes through reloadWith, which keeps the
 * unfiltered rows, so a new direction needs no new request. viewDidLoad must have built the card
 * list before the first query, because every accepted answer ends in it.
 */
#include "M6TradeTemplate/Queries/M6Trade_CardQueryVC.h"
#include "HttpTrade/ReplyFigure.h"

#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"
#include "TradeKit/CacheMerge.h"
#include "TradeKit/NoDataView.h"
#include "platform/MainQueue.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"

#include <QResizeEvent>

namespace qorv {

using M6Trade_QueryRows::Rows;

namespace {
// A widget that is its own window has not been placed in a screen yet, so its width says nothing
// and 390 is taken instead.
int screenWidth(const QWidget* w)
{
    return w->window() && w->window() != w ? w->window()->width() : 390;
}
} // namespace

// The table is made here and not at loading, so resizeEvent and the destructor can use it without
// a test even if the view never loaded.
M6Trade_CardQueryVC::M6Trade_CardQueryVC(M6TradeProfile profile, Spec spec, QWidget* parent)
    : M6Trade_QueryScreen(std::move(profile), parent), spec_(std::move(spec)), table_(new TableView(this))
{
    table_->setObjectName(QStringLiteral("cardTableView"));
}

M6Trade_CardQueryVC::~M6Trade_CardQueryVC()
{
    // The table is a child widget and is deleted by the base class, after members such as list_
    // are gone. Detaching it first keeps it from asking a source that no longer exists.
    table_->setDataSource(nullptr);
}

M6Trade_SelectItems M6Trade_CardQueryVC::filterChoices() const
{
    const M6Trade_SelectItemsUtil util(profile());
    return util.addAllItemWithSelctItems(util.getBuySignSelectItems());
}

// The lookup holds the bare screen pointer and asks it at call time, so it can be used only while
// the screen lives.
M6Trade_QueryRows::NameLookup M6Trade_CardQueryVC::commodityNames() const
{
    return [this](const QString& id) { return getCommodityNameWithCommodityID(id); };
}

// The card list comes first, then the filter, and finishLoad with its first query comes last on
// both ways out.
void M6Trade_CardQueryVC::viewDidLoad()
{
    M6Trade_QueryScreen::viewDidLoad();
    setBackgroundColor(QColor(240, 240, 240));
    setLogoTitle(text(spec_.titleKey));
    const Bundle bundle = profile().module.bundle();
    M6Trade_ExpandableCardList::Spec list;
    list.shortIdentifier = spec_.shortIdentifier;
    list.longIdentifier = spec_.longIdentifier;
    list.shortHeight = spec_.shortHeight;
    list.longHeight = spec_.longHeight;
    // The list calls this whenever it needs a card, so layouts and identifiers are read from spec_
    // at that time; the screen has to outlive the list, which it owns.
    list.makeCard = [this, bundle](bool longCard) {
        auto* card = new M6Trade_ListCard(bundle, longCard ? spec_.longIdentifier : spec_.shortIdentifier,
                                          longCard ? spec_.longLayout : spec_.shortLayout, longCard);
        if (!spec_.expands) card->toggleButton()->hide();
        return card;
    };
    list_ = std::make_unique<M6Trade_ExpandableCardList>(table_, std::move(list));
    table_->setRefreshHeader([this] {
        // The mark has to be set before query(), which takes its ask from the same list: the
        // refresh then fetches the whole list and not just what is new. A spec without a list
        // simply queries.
        if (spec_.list) ((*memory()).*spec_.list).askWhole();
        query();
    });
    table_->setTableFooterView(new QWidget);
    table_->setGeometry(rect());

    // The filter: all, then the two directions; a screen without it shows every row.
    const M6Trade_SelectItems choices = filterChoices();
    // value(0) gives a default item when there are no choices, where at(0) would be out of range.
    current_ = choices.value(0);
    // On this way out the popup and the bar button are never made and stay null, which the two
    // click handlers test for. The key is set to "all" so that the later row building leaves no
    // direction out.
    if (spec_.offersSideFilter && !spec_.offersSideFilter(*memory())) {
        current_.key = M6Trade_QueryRows::kAll;
        finishLoad();
        return;
    }
    // On a window 390 wide the popup runs from 305 to 385, leaving 5 free at the right edge.
    lcSetView_ = new M6Trade_LCSetView(QRect(screenWidth(this) - 85, 64, 80, 300), choices, bundle, this);
    lcSetView_->hide();
    lcSetView_->delegate = this;
    leftBarBtn_ = M6Trade_LCSetView::funnelButton(bundle, QStringLiteral("leftBarBtn"));
    connect(leftBarBtn_, &QAbstractButton::clicked, this, [this] { buttonShowLcSetViewClick(); });
    setButtonTitle();
    navigationItem()->setRightBarButtonItem(BarButtonItem::custom(leftBarBtn_, navigationItem()));
    finishLoad();
}

// The no-data view is laid over the table before the query, so that it is there when the first
// answer arrives. The spec's notification names are turned into the module's own before they are
// registered.
void M6Trade_CardQueryVC::finishLoad()
{
    noData_ = NoDataView::over(this, profile().module.bundle());
    QStringList names;
    for (const QString& n : spec_.notifications) names.append(profile().module.notificationName(n));
    useRefreshRule(names);
    query();
}

void M6Trade_CardQueryVC::resizeEvent(QResizeEvent* event)
{
    M6Trade_QueryScreen::resizeEvent(event);
    table_->setGeometry(rect());
}

void M6Trade_CardQueryVC::setButtonTitle()
{
    M6Trade_LCSetView::setChoiceTitle(leftBarBtn_, current_);
}

// A screen that is its own window keeps the popup as its direct child; only an embedded one moves
// it to the surrounding window.
void M6Trade_CardQueryVC::buttonShowLcSetViewClick()
{
    if (!lcSetView_) return;
    // The popup lies over the window the screen is in by now.
    if (window() != this && lcSetView_->parentWidget() != window()) lcSetView_->attachTo(this);
    lcSetView_->toggle();
}

// The choices are built anew and must come in the order the popup was given, since the row number
// is the only link. An out-of-range row closes the popup and changes nothing else.
void M6Trade_CardQueryVC::lcSetViewWithDidSelectRow(const IndexPath& indexPath)
{
    if (!leftBarBtn_) return;   // no filter on this screen
    if (lcSetView_) lcSetView_->hide();
    const M6Trade_SelectItems choices = filterChoices();
    if (indexPath.row < 0 || indexPath.row >= choices.size()) return;
    current_ = choices.at(indexPath.row);
    setButtonTitle();
    // The copy keeps the argument apart from station_, which reloadWith assigns.
    reloadWith(Rows(station_));
}

void M6Trade_CardQueryVC::reloadWith(const Rows& rows)
{
    // The rows are kept before the direction filter is applied, so switching from one direction
    // back to all brings the others back.
    station_ = rows;
    // Kept cards show the names and code texts of the tables they were built from: a new
    // session, commodity list or code tables builds every card again.
    const QString context = QStringLiteral("%1/%2/%3/%4")
                                .arg(current_.key)
                                .arg(memory()->epoch())
                                .arg(quintptr(memory()->snapshot(M6Trade_MemoryData::kCommodityInfoArray).get()))
                                .arg(quintptr(memory()->snapshot(M6Trade_SelectItemsUtil::kCodeTables).get()));
    // Held by the list too, the last cards would be copied rather than edited in place.
    list_->releaseRows();
    list_->setRows(kept_.rebuild(station_, context, [this](const Rows& shown, QList<qsizetype>* sources) {
        return buildRows(shown, current_.key, sources);
    }));
    // The count is taken after filtering: a direction without rows shows the no-data view even
    // when the other direction has some.
    if (noData_) noData_->showForRowCount(list_->rows().size());
}

// A spec without an order mode lets the rows through untouched. Otherwise only rows whose OPT
// equals the mode remain, and null rows are dropped. This narrows the display only; the memory
// keeps the full list for the other screens.
Rows M6Trade_CardQueryVC::ofOrderMode(const Rows& rows) const
{
    if (spec_.orderMode.isEmpty()) return rows;
    const CacheMerge::ElementKey mode(QStringLiteral("OPT"));
    Rows out;
    for (const auto& row : rows)
        if (row && mode(*row) == spec_.orderMode) out.append(row);
    return out;
}

void M6Trade_CardQueryVC::endRefreshing()
{
    if (RefreshControl* header = table_->refreshHeader()) header->endRefreshing();
}

// ---------------------------------------------------------------- order query

M6Trade_OrderInfoVC::M6Trade_OrderInfoVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_CardQueryVC(std::move(profile), spec(), parent)
{
}

// For a screen with a spec of its own, for instance one that sets an order mode, which then shares
// this query and card building.
M6Trade_OrderInfoVC::M6Trade_OrderInfoVC(M6TradeProfile profile, Spec spec, QWidget* parent)
    : M6Trade_CardQueryVC(std::move(profile), std::move(spec), parent)
{
}

M6Trade_CardQueryVC::Spec M6Trade_OrderInfoVC::spec()
{
    Spec s;
    s.titleKey = QStringLiteral("orderInfo");
    s.shortIdentifier = QStringLiteral("shortOrderInfoCell");
    s.longIdentifier = QStringLiteral("longOrderInfoCell");
    s.shortHeight = 123;
    s.longHeight = 163;
    using F = M6Trade_ListCard::Field;
    s.shortLayout.fields = {
        F{QStringLiteral("orderPrice"), QStringLiteral("orderPrice")},
        F{QStringLiteral("orderCount"), QStringLiteral("orderQuantity")},
        F{QStringLiteral("orderStatus"), QStringLiteral("orderStatus"), QString(), false, true},
        F{QStringLiteral("surplus"), QStringLiteral("surplus")},
        F{QStringLiteral("frozenFund"), QStringLiteral("frozenFund")},
        F{QStringLiteral("transferMode"), QStringLiteral("transferMode"), QStringLiteral("--"), false, true},
        F{QStringLiteral("orderBillNum"), QStringLiteral("orderBillNum"), QString(), false, true},
        F{QStringLiteral("submitOrderTime"), QStringLiteral("submitOrderTime")},
    };
    // The long card starts as a copy of the short one, so a field meant for both has to be added
    // above this line.
    s.longLayout = s.shortLayout;
    s.longLayout.fields.append(F{QStringLiteral("withDrawOrderTime"), QStringLiteral("withDrawOrderTime"), QStringLiteral("--")});
    s.notifications = {QStringLiteral("broadcast_order"), QStringLiteral("broadcast_trade"),
                       QStringLiteral("broadcast_change_tradeday")};
    // This must be the list that query() asks: the pull to refresh marks it through this pointer,
    // and a mark on another list would not reach the request.
    s.list = &M6Trade_MemoryData::orderList;
    return s;
}

void M6Trade_OrderInfoVC::query()
{
    auto request = sessionRequest<M6Trade_OrderRequestVO>(QStringLiteral("OrderRequestVO"));
    // The reply handler captures this memory, so the answer goes back to the one that issued the
    // stamp, even if memory() returns another by then.
    const auto asked = memory();
    const auto cached = asked->snapshot(M6Trade_MemoryData::kOrderArray);
    // Only a spec that opts in asks for the whole day, and only while no orders are cached.
    const bool wholeDay = cardSpec().emptyCacheAsksWholeDay && (!cached || cached->isEmpty());
    const StampedList::Ask ask = asked->orderList.ask(asked->epoch(), wholeDay);
    request->maxUpdateTime = ask.stampText();
    send<M6Trade_OrderResponseVO>(
        request,
        [this, asked, ask](const std::shared_ptr<M6Trade_OrderResponseVO>& reply) {
            // A reply without a result list counts as no rows but still goes to takeAnswer
            // together with its stamp.
            Rows rows;
            if (reply->resultList) rows = Rows(reply->resultList->recs.cbegin(), reply->resultList->recs.cend());
            const auto take =
                asked->takeAnswer(asked->orderList, ask, reply->result ? reply->result->maxUpdateTime : QString(), rows);
            // Asked again once this answer has ended (its busy indicator goes first).
            if (take == StampedList::Take::AskAgain) {
                MainQueue::post(this, [this] { query(); });
                return;
            }
            // A dropped answer leaves the cards on screen as they are.
            if (take == StampedList::Take::Dropped) return;
            // The reply may hold only orders changed since the stamp, so the full cached list is
            // shown instead.
            const Rows shown = ofOrderMode(*asked->snapshot(M6Trade_MemoryData::kOrderArray));
            // The cache's own order: order numbers as numbers, the highest first, as every
            // list of the client orders its numbers.
            reloadWith(shown);
        },
        [this] {
            hideActivityIndicatorView();
            endRefreshing();
        });
    showActivityIndicatorView();
}

QList<M6Trade_CardRow> M6Trade_OrderInfoVC::buildRows(const Rows& rows, const QString& filterKey,
                                                      QList<qsizetype>* sources)
{
    // The rows ask their lookups when first drawn, perhaps after the tables moved on (the
    // context then builds them again) or the screen is gone: the lookups answer from the
    // tables of this build and hold them.
    const auto m = memory();
    const SelectItemsUtil codes =
        M6Trade_QueryRows::codesAsListed(profile().module, m->snapshot(M6Trade_SelectItemsUtil::kCodeTables));
    return M6Trade_QueryRows::orderInfoRows(
        rows, filterKey, M6Trade_QueryRows::namesAsListed(m->snapshot(M6Trade_MemoryData::kCommodityInfoArray)),
        [codes](const QString& c) { return codes.getOrderStatusSelectItemWithKey(c); },
        [codes](const QString& c) { return codes.getTransferModeSelectItemWithKey(c); }, sources);
}

// ---------------------------------------------------------------- deal detail

M6Trade_DealDetailVC::M6Trade_DealDetailVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_CardQueryVC(std::move(profile), spec(), parent)
{
}

M6Trade_DealDetailVC::M6Trade_DealDetailVC(M6TradeProfile profile, Spec spec, QWidget* parent)
    : M6Trade_CardQueryVC(std::move(profile), std::move(spec), parent)
{
}

M6Trade_CardQueryVC::Spec M6Trade_DealDetailVC::spec()
{
    Spec s;
    s.titleKey = QStringLiteral("dealDetail");
    s.shortIdentifier = QStringLiteral("shortDealDetailCell");
    s.longIdentifier = QStringLiteral("longDealDetailCell");
    s.shortHeight = 123;
    s.longHeight = 205;
    using F = M6Trade_ListCard::Field;
    s.shortLayout.fields = {
        F{QStringLiteral("dealPrice"), QStringLiteral("dealPrice")},
        F{QStringLiteral("dealCount"), QStringLiteral("dealCount")},
        F{QStringLiteral("dealMoney"), QStringLiteral("dealMoney")},
        F{QStringLiteral("transferHoldingPrice"), QStringLiteral("transferHoldingPrice")},
        F{QStringLiteral("transferPL"), QStringLiteral("transferPL"), QString(), true},
        F{QStringLiteral("serviceFee"), QStringLiteral("serviceFee")},
        F{QStringLiteral("transferValueAddedTax"), QStringLiteral("transferValueAddedTax")},
        F{QStringLiteral("transferHoldingBillNum"), QStringLiteral("transferHoldingBillNum"), QString(), false, true},
    };
    // Copied before the three extra fields are added, so the short card stays without them.
    s.longLayout = s.shortLayout;
    s.longLayout.fields.append({F{QStringLiteral("dealTime"), QStringLiteral("dealTime")},
                                F{QStringLiteral("dealNum"), QStringLiteral("dealNum"), QString(), false, true},
                                F{QStringLiteral("orderBillNum"), QStringLiteral("orderBillNum"), QString(), false, true}});
    s.notifications = {QStringLiteral("broadcast_trade"), QStringLiteral("broadcast_change_tradeday")};
    s.list = &M6Trade_MemoryData::dealList;
    return s;
}

// Gives the TN of the first cached deal, or a null string when none is cached. It relies on the
// order in which the memory keeps its deals, as it does not search for a highest or lowest number.
QString M6Trade_DealDetailVC::getFirstSubmitID() const
{
    const auto deals = memory()->snapshot(M6Trade_MemoryData::kDealDetailsArray);
    if (!deals || deals->isEmpty()) return QString();
    return CacheMerge::ElementKey(QStringLiteral("TN"))(*deals->first());
}

void M6Trade_DealDetailVC::query()
{
    auto request = sessionRequest<M6Trade_DealDetailRequestVO>(QStringLiteral("DealDetailRequestVO"));
    const auto asked = memory();
    // Unlike orders, deals continue from a submit number and not from a time stamp, so only the
    // ask's whole mark is used for the request.
    const StampedList::Ask ask = asked->dealList.ask(asked->epoch());
    // A whole ask (the session's first, the trader's refresh) names no number: the newest
    // page, which replaces the cached deals.
    request->lastSubmitID = ask.whole ? QString() : getFirstSubmitID();
    request->recordCountNum = QStringLiteral("20");
    send<M6Trade_DealDetailResponseVO>(
        request,
        [this, asked, ask](const std::shared_ptr<M6Trade_DealDetailResponseVO>& reply) {
            Rows rows;
            if (reply->resultList) rows = Rows(reply->resultList->recs.cbegin(), reply->resultList->recs.cend());
            // Empty when the reply has no result or its queryMode does not read as a whole number,
            // which is kept distinct from a real 0.
            const std::optional<qint64> flag = ReplyFigure::whole(reply->result ? reply->result->queryMode : QString());
            // A page that does not say which way it runs has no place among the cached
            // deals: the whole list is asked instead (a whole answer replaces them).
            if (!flag && !ask.whole) {
                // The mark makes the next ask a whole one, and the test above lets whole answers
                // pass without a direction, so this cannot repeat itself endlessly on replies that
                // never name one.
                asked->dealList.askWhole();
                query();
                return;
            }
            // The 0 stands in only for a whole answer without a direction. The stamp is left empty
            // because deals are not asked by time.
            if (asked->takeAnswer(asked->dealList, ask, QString(), rows, static_cast<int>(flag.value_or(0))) ==
                StampedList::Take::Dropped)
                return;
            reloadWith(ofOrderMode(*asked->snapshot(M6Trade_MemoryData::kDealDetailsArray)));
        },
        [this] { endRefreshing(); });
}

QList<M6Trade_CardRow> M6Trade_DealDetailVC::buildRows(const Rows& rows, const QString& filterKey,
                                                       QList<qsizetype>* sources)
{
    const M6Trade_SelectItemsUtil util(profile());
    return M6Trade_QueryRows::dealDetailRows(
        rows, filterKey, commodityNames(), [&util](const QString& c) { return util.getDealModeSelectItemWithKey(c); },
        sources);
}

} // namespace qorv
