/*
 * Runs the order, trade and condition-order list screens on one shared base. A static Spec per
 * screen supplies fields, heights, events and the memory's list; viewDidLoad turns it into a card
 * list, a filter popup and refresh hooks, then sends the first query. An answer goes into the
 * memory's cache; filterdata takes that whole cache, keeps it in station_, has the subclass's
 * buildRows make the cards and hands them to list_. Choosing a filter re-enters filterdata with
 * station_. Orders and condition orders ask by update stamp through queryChanges, trades page by
 * trade number through sendPage.
 */
#include "M3TradeTemplate/Queries/M3Trade_CardQueryVC.h"
#include "HttpTrade/ReplyFigure.h"

#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "TradeKit/ListTexts.h"
#include "platform/Format.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <QResizeEvent>

namespace qorv {

using M3QueryRows::Rows;

namespace {
// QWidget::window() returns the widget itself when it has no window above it; the width then falls
// back to 390, since a screen not yet placed has no useful width of its own.
int m3ScreenWidth(const QWidget* w)
{
    return w->window() && w->window() != w ? w->window()->width() : 390;
}

ListCard::Field m3Field(const char* key, const char* caption, bool profit = false)
{
    return ListCard::Field(QLatin1String(key), QLatin1String(caption), QString(), profit, true);
}
} // namespace

// ---------------------------------------------------------------- card

void M3Trade_QueryCard::matchDataWith(const CardRow& row)
{
    // The base fills the card first; the direction mark is set afterwards on every path, so a
    // reused card does not keep the mark of its previous row.
    ListCard::matchDataWith(row);
    // A side that does not read shows no mark (never the reused card's last one); a side
    // whose kind does not read shows the side alone.
    const QString code = row.text(QStringLiteral("bsFlag"));
    // kindOf_ stays empty unless the module has a cardKind hook, and calling an empty
    // std::function throws, hence the test.
    const QString kind = kindOf_ ? kindOf_(row) : QString();
    const QString picture = ListTexts::directionImageName(code, kind);
    if (!picture.isNull()) {
        setDirection(code, kind, picture);
        return;
    }
    setDirection(code, QString(), code.trimmed() == QLatin1String("1") ? QStringLiteral("buy_query")
                                                                       : QStringLiteral("sell_query"));
}

// ---------------------------------------------------------------- screen

M3Trade_CardQueryVC::M3Trade_CardQueryVC(M3TradeProfile profile, Spec spec, QWidget* parent)
    : M3Trade_QueryScreen(std::move(profile), parent), spec_(std::move(spec)), table_(new TableView(this))
{
    // The parameter was moved into the base and hides the member function of the same name, so the
    // profile has to be read through this->profile().
    setObjectName(this->profile().module.className(spec_.role));
    table_->setObjectName(QStringLiteral("gridView"));
}

M3Trade_CardQueryVC::~M3Trade_CardQueryVC()
{
    // list_ is destroyed with the members, while the table, a child widget, lives until the
    // QWidget destructor. Detaching the data source first keeps the table from reaching a list
    // that is gone.
    table_->setDataSource(nullptr);
}

// A module's hook replaces the choices entirely, the "all" item included; without one they are the
// buy/sell items with "all" added. The tables are read anew on each call, so two calls may differ
// in length.
SelectItems M3Trade_CardQueryVC::filterItems() const
{
    const M3Trade_SelectItemsUtil util(profile());
    if (hooks() && hooks()->filterItems) return hooks()->filterItems(util, spec_.query);
    return util.addAllItemWithSelctItems(util.items(QStringLiteral("bsFlag")));
}

M3QueryRows::Texts M3Trade_CardQueryVC::texts() const
{
    const M3Trade_SelectItemsUtil util(profile());
    M3QueryRows::Texts t;
    t.bsFlags = util.items(QStringLiteral("bsFlag"));
    t.orderTypes = util.items(QStringLiteral("orderType"));
    t.orderStates = util.items(QStringLiteral("orderState"));
    t.conditionStates = util.items(QStringLiteral("conditionOrderState"));
    // The lookup captures this, so nothing that keeps it may outlive the screen.
    t.name = [this](const QString& id) { return getCommodityNameWithCommodityID(id); };
    t.zeroTransferPriceDash = hooks() && hooks()->zeroTransferPriceDash;
    return t;
}

// The order matters: list_, current_ and noData_ must be set before query(), because the answer
// runs filterdata, which uses all of them. cardList() dereferences list_ and is therefore valid
// only after this has run.
void M3Trade_CardQueryVC::viewDidLoad()
{
    M3Trade_QueryScreen::viewDidLoad();
    setBackgroundColor(QColor(240, 240, 240));
    setLogoTitle(text(M3QueryHooks::titleKey(profile().queries.get(), spec_.titleKey)));
    const Bundle bundle = profile().module.bundle();
    ExpandableCardList::Spec list;
    list.shortIdentifier = spec_.shortIdentifier;
    list.longIdentifier = spec_.longIdentifier;
    list.shortHeight = spec_.shortHeight;
    list.longHeight = spec_.longHeight;
    // The list calls this later, whenever it needs a card, so the bundle is captured by value; the
    // layouts are read from spec_, which is const and lives as long as the screen.
    list.makeCard = [this, bundle](bool longCard) -> ListCard* {
        auto* card = new M3Trade_QueryCard(bundle, longCard ? spec_.longIdentifier : spec_.shortIdentifier,
                                           longCard ? spec_.longLayout : spec_.shortLayout, longCard);
        card->toggleButton()->setVisible(spec_.expands);
        if (hooks() && hooks()->cardKind) card->setKindOf(hooks()->cardKind);
        return card;
    };
    list_ = std::make_unique<ExpandableCardList>(table_, std::move(list));
    table_->setRefreshHeader([this] { refreshWhole(); });
    table_->setTableFooterView(new QWidget);
    table_->setGeometry(rect());

    const SelectItems choices = filterItems();
    // With no choices at all the current item still carries the "all" key, so filterTest lets
    // every row pass on a screen without a filter.
    current_ = choices.value(0, SelectItem{M3Trade_SelectItemsUtil::getAllItemKey(), QString()});
    // Without choices lcSetView_ and btnItem_ stay null, which the methods that use them test for.
    // In a window 390 wide the popup starts at x = 390 - 85 = 305 and ends at 385, five short of
    // the right edge.
    if (!choices.isEmpty()) {
        // The popup belongs to the screen and leaves with it.
        lcSetView_ = new M3Trade_LCSetView(QRect(m3ScreenWidth(this) - 85, 64, 80, 300), choices, bundle, profile().filterPopup, this);
        lcSetView_->hide();
        lcSetView_->delegate = this;
        btnItem_ = M3Trade_LCSetView::funnelButton(bundle, QStringLiteral("btnItem"));
        connect(btnItem_, &QAbstractButton::clicked, this, [this] { favorite_btnItem(); });
        setButtonTitle();
        navigationItem()->setRightBarButtonItem(BarButtonItem::custom(btnItem_, navigationItem()));
    }
    noData_ = NoDataView::over(this, bundle);
    noData_->label()->setText(profile().noDataText());
    QStringList names;
    for (const QString& e : spec_.events) names.append(profile().module.notificationName(e));
    useRefreshRule(names);
    // Called here and not in the constructor, where the virtual call would not reach the
    // subclass's query().
    query();
}

void M3Trade_CardQueryVC::resizeEvent(QResizeEvent* event)
{
    M3Trade_QueryScreen::resizeEvent(event);
    // The table exists from the constructor on, so a resize that comes before viewDidLoad is
    // harmless.
    table_->setGeometry(rect());
}

void M3Trade_CardQueryVC::setButtonTitle()
{
    M3Trade_LCSetView::setChoiceTitle(btnItem_, current_);
}

void M3Trade_CardQueryVC::favorite_btnItem()
{
    if (!lcSetView_) return;
    // Inside a larger window the popup is attached through attachTo before it opens, unless the
    // window is already its parent. A screen that is its own window keeps the popup as its direct
    // child.
    if (window() != this && lcSetView_->parentWidget() != window()) lcSetView_->attachTo(this);
    lcSetView_->toggle();
}

// The popup is hidden before the row is checked, so it closes even when the choice is then
// ignored.
void M3Trade_CardQueryVC::lcSetViewWithDidSelectRow(const IndexPath& indexPath)
{
    if (lcSetView_) lcSetView_->hide();
    // A fresh list of the same items: the texts of the tables now in force.
    const SelectItems choices = filterItems();
    // The popup's rows date from viewDidLoad while choices is fresh and may be shorter. With three
    // choices, rows 0 to 2 pass; any other row leaves the current filter as it was.
    if (indexPath.row < 0 || indexPath.row >= choices.size()) return;
    current_ = choices.at(indexPath.row);
    if (btnItem_) setButtonTitle();
    // The copy is needed: filterdata takes a reference and, when Spec::keeps is set, clears
    // station_ before it reads the rows. Given station_ itself, five rows would become none before
    // the loop began.
    filterdata(Rows(station_));
}

void M3Trade_CardQueryVC::filterdata(const Rows& rows)
{
    if (spec_.keeps) {
        station_.clear();
        // A null row is dropped before keeps sees it, since keeps takes a reference.
        for (const auto& row : rows)
            if (row && spec_.keeps(*row)) station_.append(row);
    } else {
        station_ = rows;
    }
    list_->setRows(buildRows(station_, M3QueryRows::filterTest(current_.key, spec_.query, hooks())));
    // The count is taken after the filter: ten stored rows of which none pass count as 0, just
    // like an empty cache.
    if (noData_) noData_->showForRowCount(list_->rows().size());
}

// askWhole must come before query(): it marks the memory's list, and the ask made inside query()
// picks the mark up. With no list in the Spec, or no memory, this is a plain query.
void M3Trade_CardQueryVC::refreshWhole()
{
    if (spec_.list)
        if (const auto m = memory()) ((*m).*spec_.list).askWhole();
    query();
}

// Either pull may be the one running, and a screen may have no footer, so each control is tested
// and ended on its own.
void M3Trade_CardQueryVC::endRefreshing()
{
    if (RefreshControl* header = table_->refreshHeader()) header->endRefreshing();
    if (RefreshControl* footer = table_->refreshFooter()) footer->endRefreshing();
}

// ---------------------------------------------------------------- orders

M3Trade_OrderQueryVC::M3Trade_OrderQueryVC(M3TradeProfile profile, QWidget* parent)
    : M3Trade_CardQueryVC(std::move(profile), orderSpec(), parent)
{
}

M3Trade_OrderQueryVC::M3Trade_OrderQueryVC(M3TradeProfile profile, Spec spec, QWidget* parent)
    : M3Trade_CardQueryVC(std::move(profile), std::move(spec), parent)
{
}

// The long layout is a copy of the short one plus two fields, so a field both cards need must be
// added before the copy. s.list must name the same list that query() asks, or a refresh would mark
// one list and query another.
M3Trade_CardQueryVC::Spec M3Trade_OrderQueryVC::orderSpec()
{
    Spec s;
    s.role = QStringLiteral("OrderQueryVC");
    s.query = M3QueryHooks::CardQuery::Orders;
    s.titleKey = QStringLiteral("OrderQuery");
    s.shortIdentifier = QStringLiteral("ShortOrderCell");
    s.longIdentifier = QStringLiteral("LongOrderCell");
    s.shortHeight = 122;
    s.longHeight = 163;
    s.shortLayout.fields = {m3Field("price", "orderPriceTitle"),     m3Field("quantity", "orderQuantityTitle"),
                            m3Field("orderType", "orderTypeTitle"),  m3Field("balance", "noTradeQuantity"),
                            m3Field("orderStatus", "orderStatusTitle"), m3Field("orderTime", "orderTimeTitle"),
                            m3Field("traderID", "traderIDTitle")};
    s.longLayout = s.shortLayout;
    s.longLayout.fields.append({m3Field("withdrawTime", "withdrawTimeTitle"), m3Field("orderNumber", "orderNumberTitle")});
    s.events = {QStringLiteral("broadcast_order"), QStringLiteral("broadcast_trade"),
                QStringLiteral("broadcast_change_tradeday")};
    s.list = &M3Trade_MemoryData::orderLastUpdateTime;
    return s;
}

void M3Trade_OrderQueryVC::query()
{
    // The list and the cache key belong together: the answer is taken through the first and the
    // cards are read from the second.
    queryChanges<M3Trade_OrderQueryResponseVO, M3Trade_OrderQueryRequsetVO>(
        QStringLiteral("OrderQueryRequsetVO"), &M3Trade_MemoryData::orderLastUpdateTime, M3Trade_MemoryData::kOrderArray);
    showActivityIndicatorView();
}

QList<CardRow> M3Trade_OrderQueryVC::buildRows(const Rows& rows, const M3QueryRows::Passes& passes)
{
    return M3QueryRows::orderRows(rows, passes, texts());
}

// ---------------------------------------------------------------- trades

M3Trade_TradeQueryVC::M3Trade_TradeQueryVC(M3TradeProfile profile, QWidget* parent)
    : M3Trade_CardQueryVC(profile, tradeSpec(profile), parent)
{
}

M3Trade_TradeQueryVC::M3Trade_TradeQueryVC(M3TradeProfile profile, Spec spec, QWidget* parent)
    : M3Trade_CardQueryVC(std::move(profile), std::move(spec), parent)
{
}

// The same figures that tradeSpec placed as fields go to tradeRows through here, so each added
// field finds a text under its key.
QList<M3QueryHooks::ExtraFigure> M3Trade_TradeQueryVC::tradeExtras() const
{
    return spec().extras;
}

// Reads profile.queries, so the profile must still be intact. The constructor therefore copies it
// into the base instead of moving it: the order in which call arguments are evaluated is not
// fixed.
M3Trade_CardQueryVC::Spec M3Trade_TradeQueryVC::tradeSpec(const M3TradeProfile& profile)
{
    Spec s;
    s.role = QStringLiteral("TradeQueryVC");
    s.query = M3QueryHooks::CardQuery::Trades;
    s.titleKey = QStringLiteral("TradeQuery");
    s.shortIdentifier = QStringLiteral("ShortTradeCell");
    s.longIdentifier = QStringLiteral("LongTradeCell");
    s.shortHeight = 122;
    s.longHeight = 199;
    s.shortLayout.fields = {m3Field("price", "tradePriceTitle"),
                            m3Field("quantity", "tradeQuantityTitle"),
                            m3Field("orderType", "orderTypeTitle"),
                            m3Field("transferProfit", "transferProfitTitle", true),
                            m3Field("transferPrice", "transferPriceTitle"),
                            m3Field("tradeFee", "tradeFeeTitle"),
                            m3Field("tradeTime", "tradeTimeTitle")};
    // A module's own trade figures show on both cards, each after the field it names.
    if (profile.queries) s.extras = profile.queries->tradeFigures;
    for (const auto& extra : s.extras) {
        // A figure whose "after" matches no field stays at the end. One that names "price", the
        // first field, gets at = 1 and lands between price and quantity. The search runs over the
        // growing list, so a figure may also name one inserted before it.
        qsizetype at = s.shortLayout.fields.size();
        for (qsizetype i = 0; i < s.shortLayout.fields.size(); ++i)
            if (s.shortLayout.fields.at(i).key == extra.after) at = i + 1;
        s.shortLayout.fields.insert(at, ListCard::Field(extra.key, extra.key, QString(), false, true));
        // Each figure adds 17 to both heights: two of them turn 122 into 156 and 199 into 233.
        s.shortHeight += 17;
        s.longHeight += 17;
    }
    // Copied after the loop, so the long card carries the module's figures and their positions
    // too.
    s.longLayout = s.shortLayout;
    s.longLayout.fields.append({m3Field("tradeNumber", "tradeNumberTitle"), m3Field("orderNumber", "orderNumberTitle"),
                                m3Field("traderID", "traderIDTitle")});
    s.events = {QStringLiteral("broadcast_trade"), QStringLiteral("broadcast_change_tradeday")};
    s.list = &M3Trade_MemoryData::tradePages;
    return s;
}

void M3Trade_TradeQueryVC::viewDidLoad()
{
    // The base already sends the first page here, before the footer exists; this is why offerMore
    // and endRefreshing test the footer for null.
    M3Trade_CardQueryVC::viewDidLoad();
    // Nothing older is promised before the first page has told how many trades there are.
    gridView()->setRefreshFooter([this] { moreTradeData(); })->setStateTextHidden(true);
}

// The cache runs newest first, so the front record is the newest trade. A front record of another
// type gives a null text, as an empty cache does.
QString M3Trade_TradeQueryVC::getFirstTradeID() const
{
    const auto trades = memory()->snapshot(M3Trade_MemoryData::kTradeArray);
    if (!trades || trades->isEmpty()) return QString();
    const auto* t = dynamic_cast<const M3Trade_QueryTradeResponseRecVO*>(trades->first().get());
    return t ? t->tradeNumber : QString();
}

QString M3Trade_TradeQueryVC::getLastTradeID() const
{
    const auto trades = memory()->snapshot(M3Trade_MemoryData::kTradeArray);
    if (!trades || trades->isEmpty()) return QString();
    const auto* t = dynamic_cast<const M3Trade_QueryTradeResponseRecVO*>(trades->last().get());
    return t ? t->tradeNumber : QString();
}

void M3Trade_TradeQueryVC::queryTradeData()
{
    sendPage(false);
}

void M3Trade_TradeQueryVC::moreTradeData()
{
    sendPage(true);
}

// Asks for one page next to the cache. With trades 105 down to 101 cached, a newer page sends 105
// with "20" and an older one 101 with "-20"; a whole ask sends an empty number with "20".
void M3Trade_TradeQueryVC::sendPage(bool older)
{
    // The answer keeps this pointer, so a page goes to the memory it was asked for even if
    // memory() returns another one by then.
    const auto asked = memory();
    const StampedList::Ask ask = asked->tradePages.ask(asked->epoch());
    auto request = sessionRequest<M3Trade_QueryTradeRequsetVO>(QStringLiteral("QueryTradeRequsetVO"));
    // A whole ask (the session's first, or the trader's refresh) asks the newest page with
    // no number, whichever way the trader pulled: the cached trades are not this session's
    // and their numbers mean nothing to the centre that answers now.
    const QString lastTradeID = ask.whole ? QString() : older ? getLastTradeID() : getFirstTradeID();
    const QString count = older && !ask.whole ? QStringLiteral("-20") : QStringLiteral("20");
    // No cached trade: the element goes empty, which asks for the newest page.
    request->lastTradeId = lastTradeID;
    request->recordCount = count;
    // A page asked below the oldest trade, or the newest page of an empty cache, ends where
    // the older trades end when it comes short.
    const bool olderPage = count.startsWith(QLatin1Char('-')) || lastTradeID.isEmpty();
    send<M3Trade_QueryTradeResponseVO>(
        request,
        [this, asked, ask, olderPage](const std::shared_ptr<M3Trade_QueryTradeResponseVO>& reply) {
            // A reply without a result list counts as a page of no rows and still runs through the
            // steps below.
            const qsizetype pageRows = reply->resultList ? reply->resultList->recs.size() : 0;
            Rows rows;
            if (pageRows > 0) rows = Rows(reply->resultList->recs.cbegin(), reply->resultList->recs.cend());
            // REW says where a page goes: above 0 before the cache, else after it.
            const std::optional<qint64> forward =
                ReplyFigure::whole(reply->result ? reply->result->recordForward : QString());
            // A page that does not say where it goes has no place among the cached trades:
            // the whole list is asked instead (a whole answer replaces them).
            if (!forward && !ask.whole) {
                // This does not loop: askWhole makes the next ask a whole one, and a whole answer
                // without a readable direction passes the test above and is taken with 0.
                asked->tradePages.askWhole();
                sendPage(false);
                return;
            }
            const auto flag = static_cast<qint16>(forward.value_or(0));
            // A dropped answer leaves the cards and the pull-up row as they are; the pull itself
            // is ended by the second callback.
            if (asked->takeAnswer(&M3Trade_MemoryData::tradePages, ask, QString(), rows, flag) ==
                StampedList::Take::Dropped)
                return;
            const auto cached = asked->snapshot(M3Trade_MemoryData::kTradeArray);
            offerMore(olderPage, pageRows, cached->size());
            filterdata(*cached);
        },
        [this] { endRefreshing(); });
}

// olderPage keeps a short newer page from being taken for the end: 3 new trades say nothing about
// older ones, while 12 rows on an older page fall short of 20 and mean it was the last.
void M3Trade_TradeQueryVC::offerMore(bool olderPage, qsizetype pageRows, qsizetype cachedRows)
{
    older_.pageArrived(olderPage, pageRows, cachedRows);
    if (RefreshControl* footer = gridView()->refreshFooter()) footer->setStateTextHidden(!older_.mayFollow());
}

QList<CardRow> M3Trade_TradeQueryVC::buildRows(const Rows& rows, const M3QueryRows::Passes& passes)
{
    return M3QueryRows::tradeRows(rows, passes, texts(), tradeExtras());
}

// ---------------------------------------------------------------- condition orders

M3Trade_ConditionOrderQueryVC::M3Trade_ConditionOrderQueryVC(M3TradeProfile profile, QWidget* parent)
    : M3Trade_CardQueryVC(std::move(profile), conditionSpec(), parent)
{
}

// These cards do not open: the toggle button is hidden, and the short and long forms share one
// layout and one height, so a card looks the same in either.
M3Trade_CardQueryVC::Spec M3Trade_ConditionOrderQueryVC::conditionSpec()
{
    Spec s;
    s.role = QStringLiteral("ConditionOrderQueryVC");
    s.query = M3QueryHooks::CardQuery::ConditionOrders;
    s.titleKey = QStringLiteral("ConditionOrderQuery");
    s.shortIdentifier = QStringLiteral("conditionCell");
    s.longIdentifier = QStringLiteral("conditionLongCell");
    s.shortHeight = 182;
    s.longHeight = 182;
    s.expands = false;
    s.shortLayout.fields = {m3Field("orderType", "orderTypeTitle"),     m3Field("orderStatus", "orderStatusTitle"),
                            m3Field("price", "orderPriceTitle"),        m3Field("quantity", "orderQuantityTitle"),
                            m3Field("conditionPriceInfo", "conditionTitle"), m3Field("conditionID", "conditionIDTitle"),
                            m3Field("emDate", "emDateTitle"),           m3Field("expireDate", "expireDateTitle"),
                            m3Field("orderTime", "orderTimeTitle"),     m3Field("orderNumber", "orderNumberTitle")};
    s.longLayout = s.shortLayout;
    s.events = {QStringLiteral("broadcast_conditionOrder"), QStringLiteral("broadcast_trade"),
                QStringLiteral("broadcast_change_tradeday")};
    s.list = &M3Trade_MemoryData::conditionOrderLastUpdateTime;
    return s;
}

// Unlike the order query, this shows no busy indicator; the pull is still ended by queryChanges.
void M3Trade_ConditionOrderQueryVC::query()
{
    queryChanges<M3Trade_ConditionOrderQueryResponseVO, M3Trade_ConditionOrderQueryRequsetVO>(
        QStringLiteral("ConditionOrderQueryRequsetVO"), &M3Trade_MemoryData::conditionOrderLastUpdateTime,
        M3Trade_MemoryData::kConditionOrderArray);
}

QList<CardRow> M3Trade_ConditionOrderQueryVC::buildRows(const Rows& rows, const M3QueryRows::Passes& passes)
{
    return M3QueryRows::conditionOrderRows(rows, passes, texts());
}

} // namespace qorv
