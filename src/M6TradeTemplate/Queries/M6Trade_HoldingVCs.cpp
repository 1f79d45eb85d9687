/*
 * Turns the centre's replies about holdings into cards: one screen base lists them per commodity
 * and side, or bill by bill. A query takes an Ask from the shared StampedList and sends its stamp;
 * the reply comes back with that same Ask, and only an accepted one is merged into the kept lines.
 * The cards are then rebuilt from the kept lines in the same order, so a card's tag is also the
 * index of its line, which the button handlers rely on. The quotation button leads to the
 * commodity's quotation; the transfer button either hands the holding to an order page or opens
 * the popup that closes one bill.
 */
#include "M6TradeTemplate/Queries/M6Trade_HoldingVCs.h"
#include "HttpTrade/ReplyFigure.h"

#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_SearchVC.h"
#include "M6TradeTemplate/Queries/M6Trade_HoldingTransfer.h"

#include <algorithm>
#include "TradeKit/AmountFormat.h"
#include "TradeKit/CacheMerge.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/Format.h"

#include <QResizeEvent>

namespace qorv {

namespace M6Trade_HoldingCards {

namespace {
// Answers false for a sell and also for a side that does not read, so a caller that must tell the
// two apart has to ask sideReads first.
bool isBuy(const QString& buySellSign)
{
    return M6PositionLines::buys(buySellSign).value_or(false);
}

// Figures of the cards go through the kit's figure rule: one that does not read as a
// finite number shows "--", as received or with two decimals.
QString twoDecimals(const QString& figure)
{
    // "5" becomes "5.00", while a word never reaches fixedDecimals and is left to figureOrDash.
    return AmountFormat::readsAsFigure(figure) ? fixedDecimals(AmountFormat::readNumber(figure), 2)
                                               : AmountFormat::figureOrDash(figure);
}
} // namespace

// The keys of this map are the names the layouts in pageSpec and summarySpec look up, and
// matchDataWith reads "buySign" for the direction; a key renamed here must be renamed there too.
// The two P/L entries join amount and ratio with a slash, so an amount of 540 with a ratio of
// "0.17%" gives "540.00/0.17%". The ratio is appended as the line holds it, without the figure
// rule.
QVariantMap summaryCard(const M6PositionLines::Line& line, const QString& commodityName)
{
    using AmountFormat::figureOrDash;
    const QString averagePrice = twoDecimals(line.positionAveragePrice);
    const QString pl = twoDecimals(line.positionPL);
    return {
        {QStringLiteral("commodityName"), commodityName},
        {QStringLiteral("commodityID"), line.commodityID},
        {QStringLiteral("buySign"), line.buySellSign},
        {QStringLiteral("positionQuantity"), figureOrDash(line.positionQuantity)},
        {QStringLiteral("positionAveragePrice"), averagePrice},
        {QStringLiteral("positionPL"), pl + QLatin1Char('/') + line.positionPLRatio},
        // The card's money figures all read with two decimals: "540/0.17%" beside
        // "625.00/0.19%" looked like two kinds of number.
        {QStringLiteral("currentPL"), twoDecimals(line.currentPL) + QLatin1Char('/') + line.currentPLRatio},
        {QStringLiteral("deposit"), twoDecimals(line.deposit)},
        {QStringLiteral("frozenQuantity"), figureOrDash(line.frozenQuantity)},
        {QStringLiteral("topQuantity"), figureOrDash(line.topQuantity)},
        {QStringLiteral("topFrozenQuantity"), figureOrDash(line.topFrozenQuantity)},
        {QStringLiteral("positionMoney"), twoDecimals(line.positionMoney)},
    };
}

// The counterpart of summaryCard for a single bill, with the keys detailSpec lists. Its price and
// deposit keep the decimals they were received with, unlike the summary's money figures.
QVariantMap billCard(const M6Trade_PositionDetailResponseRecVO& bill, const QString& commodityName)
{
    using AmountFormat::figureOrDash;
    return {
        {QStringLiteral("commodityName"), commodityName},
        {QStringLiteral("commodityID"), bill.commodityID},
        {QStringLiteral("buySign"), bill.buySellSign},
        {QStringLiteral("price"), figureOrDash(bill.price)},
        {QStringLiteral("positionQuantity"), figureOrDash(bill.positionQuantity)},
        {QStringLiteral("deposit"), figureOrDash(bill.deposit)},
        {QStringLiteral("topQuantity"), figureOrDash(bill.topQuantity)},
        {QStringLiteral("contractQuantity"), figureOrDash(bill.contractQuantity)},
        {QStringLiteral("positionBillNum"), bill.positionBillNum},
        // Left out it is blank (the card shows "--" then); a word is no count of days.
        {QStringLiteral("forceTransferDaysCount"), AmountFormat::figureAsReceived(bill.forceTransferDaysCount)},
        {QStringLiteral("contractTime"), bill.contractTime},
    };
}

// The functions are given by position: what identifies a bill, when it counts as closed, and how
// the list is ordered. A bill is known by its number, so two bills of the same commodity and side
// stay separate lines.
HoldingList<Bill>::Rules billRules(bool byNumberDescending)
{
    return {[](const Bill& b) { return b->positionBillNum; },
            [](const Bill& b) { return AmountFormat::isClosedQuantity(b->positionQuantity); },
            [byNumberDescending](QList<Bill>& bills) {
                // Numbers "9", "x" and "10" end up as "10", "9", "x". The sort is stable, so bills
                // that compare equal keep the order they had.
                if (byNumberDescending) {
                    // Bill numbers compare as numbers: "10" stands above "9".
                    std::stable_sort(bills.begin(), bills.end(), [](const Bill& a, const Bill& b) {
                        // A number that does not read goes last.
                        return ReplyFigure::whole(a->positionBillNum) > ReplyFigure::whole(b->positionBillNum);
                    });
                    return;
                }
                // Without the number order, bills are grouped by commodity and then placed by the
                // rank sideOrder gives their side.
                sortByCommodityBuyFirst(bills, [](const Bill& b) { return b->commodityID; },
                                        [](const Bill& b) { return M6PositionLines::sideOrder(b->buySellSign); });
            }};
}

// The guard for whatever acts on a side: isBuy and transferHandOver would take an unread side for
// a sell.
bool sideReads(const QString& buySellSign)
{
    return M6PositionLines::buys(buySellSign).has_value();
}

// Held "5" with frozen "" passes, and so does "5.00" with "2"; held "" fails, as does a frozen
// figure that is a word. Only readability is judged here: whether anything is left free once the
// frozen part is taken off is not compared.
bool handOverQuantityReads(const QString& held, const QString& frozen)
{
    // Held is a quantity the reply must give, in any whole spelling ("5.00"); frozen left
    // out is none frozen.
    return ReplyFigure::wholeQuantity(held).has_value()
           && (frozen.trimmed().isEmpty() || ReplyFigure::wholeQuantity(frozen).has_value());
}

// The default record for the order page: 1 for a buy holding, 0 for anything else. Call it only
// after sideReads has passed, or an unread side is handed over as 0.
QVariantMap transferHandOver(const QString& buySellSign, const QString& commodityID)
{
    return {{QStringLiteral("buyOrSellFromHolding"), isBuy(buySellSign) ? 1 : 0},
            {QStringLiteral("commodityIDFromHolding"), commodityID}};
}

} // namespace M6Trade_HoldingCards

// ---------------------------------------------------------------- card

M6Trade_HoldingCard::M6Trade_HoldingCard(const Bundle& bundle, const QString& reuseIdentifier, const Layout& layout,
                                         bool longCard, bool toggles, bool offersActions, bool offersTransfer,
                                         QWidget* parent)
    : M6Trade_ListCard(bundle, reuseIdentifier, layout, longCard, parent), bundle_(bundle)
{
    // The early returns below leave buttons uncreated, and matchDataWith and resizeEvent test the
    // pointers for that. The transfer button therefore needs both offersActions and
    // offersTransfer: a short card of an expanding list has neither button, whatever the spec says
    // of transfers.
    toggleButton()->setVisible(toggles);
    if (!offersActions) return;
    quotation_ = new Button(bundle.localizedString(QStringLiteral("quotation")), this);
    quotation_->setObjectName(QStringLiteral("goQuotationButton"));
    quotation_->setImage(bundle.image(QStringLiteral("goQuotation.png")));
    quotation_->setTitleColor(QColor(233, 50, 51));
    // The tag is read at the moment of the click, not when the connection is made, so a card that
    // has since been given another row reports the row it shows now.
    connect(quotation_, &QAbstractButton::clicked, this, [this] { emit quotationTapped(tag()); });
    if (!offersTransfer) return;
    transfer_ = new Button(this);
    transfer_->setObjectName(QStringLiteral("buySellTransferButton"));
    transfer_->setTitleColor(Qt::white);
    connect(transfer_, &QAbstractButton::clicked, this, [this] { emit transferTapped(tag()); });
}

// Fills the fields through the base, then sets what depends on the side. It can run repeatedly on
// one card, so each path must undo what an earlier row left: the transfer button is shown again as
// well as hidden, and the direction is cleared when the side does not read.
void M6Trade_HoldingCard::matchDataWith(const M6Trade_CardRow& row)
{
    M6Trade_ListCard::matchDataWith(row);
    const std::optional<bool> side = M6PositionLines::buys(row.text(QStringLiteral("buySign")));
    // A side that does not read shows no direction and offers no transfer: neither is made up.
    if (transfer_) transfer_->setVisible(side.has_value());
    if (!side) {
        clearDirection();
        return;
    }
    const bool buy = *side;
    // A holding has a direction but no open/close sign.
    setDirection(buy ? QStringLiteral("1") : QStringLiteral("2"), QString(),
                 buy ? QStringLiteral("buy_query") : QStringLiteral("sell_query"));
    // Reached by short cards and by screens without transfers, which still show their direction
    // but have no button to dress.
    if (!transfer_) return;
    // A buy holding is closed by selling, a sell holding by buying.
    transfer_->setImage(bundle_.image(buy ? QStringLiteral("rotsellBtn.png") : QStringLiteral("rotBuyBtn.png")));
    transfer_->setTitle(bundle_.localizedString(buy ? QStringLiteral("sellTransfer") : QStringLiteral("buyTransfer")));
    transfer_->setBackgroundColor(buy ? QColor(70, 145, 241) : QColor(231, 47, 46));
}

// Lays the buttons out from the right edge after the base has placed its own parts. At width 400
// with the toggle shown, right is 352: transfer takes 282 to 352 and quotation 222 to 278. Without
// a transfer button, quotation takes 296 to 352.
void M6Trade_HoldingCard::resizeEvent(QResizeEvent* event)
{
    M6Trade_ListCard::resizeEvent(event);
    if (!quotation_) return;
    // isHidden tells whether the toggle itself was hidden; isVisible would also be false while a
    // parent is not yet on screen, and the buttons would then be laid over the toggle's place.
    const int right = toggleButton()->isHidden() ? width() - 10 : width() - 48;
    // A transfer button hidden for an unread side still keeps its place, so the quotation button
    // stands at the same spot on every card of the list.
    if (transfer_) transfer_->setGeometry(right - 70, 10, 70, 26);
    quotation_->setGeometry(transfer_ ? right - 130 : right - 56, 10, 56, 26);
}

// ---------------------------------------------------------------- shared screen

M6Trade_HoldingScreen::M6Trade_HoldingScreen(M6TradeProfile profile, Spec spec, QWidget* parent)
    : M6Trade_QueryScreen(std::move(profile), parent), spec_(std::move(spec)), table_(new TableView(this))
{
    table_->setObjectName(QStringLiteral("holdingTableView"));
}

// The table is a child widget, deleted by QWidget's destructor after the members of this class,
// list_ among them, are gone. Detaching it here keeps it from asking a data source that no longer
// exists.
M6Trade_HoldingScreen::~M6Trade_HoldingScreen()
{
    table_->setDataSource(nullptr);
}

// Builds the table, its list and the no-data view but sends no query. Derived screens call this
// first and start their own query afterwards, when list_ exists to take the rows.
void M6Trade_HoldingScreen::viewDidLoad()
{
    M6Trade_QueryScreen::viewDidLoad();
    setBackgroundColor(QColor(240, 240, 240));
    setLogoTitle(text(spec_.titleKey));
    const Bundle bundle = profile().module.bundle();
    // A copy, because makeCard is added to it and it is then moved into the list, while spec_ must
    // stay whole: the card factory reads its identifiers and layouts each time it makes a card.
    M6Trade_ExpandableCardList::Spec list = spec_.cards;
    list.makeCard = [this, bundle](bool longCard) {
        // A list that does not expand shows every card with its buttons.
        const bool actions = longCard || !spec_.expands;
        auto* card = new M6Trade_HoldingCard(bundle, longCard ? spec_.cards.longIdentifier : spec_.cards.shortIdentifier,
                                             longCard ? spec_.longLayout : spec_.shortLayout, longCard, spec_.expands,
                                             actions, spec_.transfers);
        connect(card, &M6Trade_HoldingCard::quotationTapped, this, [this](int tag) { buttonGoQuotationClicked(tag); });
        connect(card, &M6Trade_HoldingCard::transferTapped, this, [this](int tag) { buttonTransferClicked(tag); });
        return card;
    };
    list_ = std::make_unique<M6Trade_ExpandableCardList>(table_, std::move(list));
    if (spec_.firstCardOpened) list_->buttonShowLongCellClick(0);
    // askWhole has to come before query, since query takes its Ask at once and the Ask decides
    // whether the whole list or only the changes are requested.
    table_->setRefreshHeader([this] {
        holdings_.askWhole();
        query();
    });
    table_->setTableFooterView(new QWidget);
    table_->setGeometry(rect());
    noData_ = NoDataView::over(this, bundle);
}

void M6Trade_HoldingScreen::resizeEvent(QResizeEvent* event)
{
    M6Trade_QueryScreen::resizeEvent(event);
    table_->setGeometry(rect());
}

// The single way cards reach the table, so the no-data view and the list always change together.
// The count is read before the cards are moved away.
void M6Trade_HoldingScreen::showCards(QList<QVariantMap> cards)
{
    if (noData_) noData_->showForRowCount(cards.size());
    list_->setRows(std::move(cards));
}

// Passed by both queries as their closing callback. It serves queries that no pull started as
// well, and a table may have no refresh header, hence the check.
void M6Trade_HoldingScreen::endRefreshing()
{
    hideActivityIndicatorView();
    if (RefreshControl* header = table_->refreshHeader()) header->endRefreshing();
}

// Takes the question under the memory's current epoch. The caller keeps the Ask in its reply
// handler, so that takeHoldings can judge the answer against the question it belongs to and not
// against a later one.
StampedList::Ask M6Trade_HoldingScreen::askHoldings()
{
    return holdings_.ask(memory()->epoch());
}

// True when the rows of this reply are to be applied, whether they replace the list or merge into
// it; the caller tells the two apart by ask.whole. On any other outcome the rows must be dropped
// and the cards stay as they are.
bool M6Trade_HoldingScreen::takeHoldings(const StampedList::Ask& ask, const QString& replied)
{
    // Every answer holds its stamp, rows or none: a holding's worth changes with the market.
    const StampedList::Take take = holdings_.answer(ask, memory()->epoch(), replied, true);
    // The new query is posted, not called, so it starts after the handling of the present reply
    // has returned.
    if (take == StampedList::Take::AskAgain) MainQueue::post(this, [this] { query(); });
    return take == StampedList::Take::Replace || take == StampedList::Take::Merge;
}

// A null ID means the tag has no line any more, for example after a reload shortened the list, and
// the tap does nothing.
void M6Trade_HoldingScreen::buttonGoQuotationClicked(int tag)
{
    const QString commodity = commodityAt(tag);
    if (!commodity.isNull()) goToQuotation(commodity);
}

// ---------------------------------------------------------------- holdings per commodity and side

M6Trade_PositionSummaryVC::M6Trade_PositionSummaryVC(M6TradeProfile profile, Spec spec, bool leavesForTransfer,
                                                     QWidget* parent)
    : M6Trade_HoldingScreen(std::move(profile), std::move(spec), parent),
      leavesForTransfer_(leavesForTransfer),
      lines_(M6PositionLines::rules())
{
}

void M6Trade_PositionSummaryVC::viewDidLoad()
{
    M6Trade_HoldingScreen::viewDidLoad();
    // Another module posts its trade broadcast from its polling thread: the observers query
    // on the GUI thread whoever posts.
    refreshRule().observe(profile().module, this, {notification("broadcast_trade"), notification("broadcast_delayOrder")},
                          [this] { query(); });
}

// Queries at every appearance, which is why viewDidLoad above only registers the observers. The
// bill screen differs: it queries once when loaded and then leaves it to the refresh rule.
void M6Trade_PositionSummaryVC::viewWillAppear(bool animated)
{
    M6Trade_HoldingScreen::viewWillAppear(animated);
    query();
}

// Does nothing without a trade connection. Otherwise it sends the held stamp and captures the same
// Ask for the reply, so stamp and answer stay paired even if another query starts in between.
void M6Trade_PositionSummaryVC::query()
{
    if (!memory()->httpTrade()) return;
    auto request = sessionRequest<M6Trade_PositionSummaryRequestVO>(QStringLiteral("PositionSummaryRequestVO"));
    const StampedList::Ask ask = askHoldings();
    request->maxUpdateTime = ask.held;
    send<M6Trade_PositionSummaryResponseVO>(
        request,
        [this, ask](const std::shared_ptr<M6Trade_PositionSummaryResponseVO>& reply) {
            if (!takeHoldings(ask, reply->result ? reply->result->maxUpdateTime : QString())) return;
            // A reply without a list is passed on as no rows instead of being skipped, so the
            // cards and the no-data view are still brought up to date.
            reloadWith(reply->resultList ? reply->resultList->recs : QList<std::shared_ptr<M6Trade_PositionSummaryResponseRecVO>>(),
                       ask.whole);
        },
        [this] { endRefreshing(); });
    showActivityIndicatorView();
}

// Converts the rows into lines, applies them to the kept ones, and builds the cards from all kept
// lines, not from the reply: after a partial answer the unchanged holdings must still be shown.
// Cards follow the order of lines_, which commodityAt and buttonTransferClicked index by tag.
void M6Trade_PositionSummaryVC::reloadWith(const QList<std::shared_ptr<M6Trade_PositionSummaryResponseRecVO>>& rows,
                                           bool whole)
{
    const auto m = memory();
    const auto commodities = m->snapshot(M6Trade_MemoryData::kCommodityInfoArray);
    const M6PositionLines::Commodities table(commodities->cbegin(), commodities->cend());
    const QStringList direct = *m->snapshot(M6Trade_MemoryData::kDirectFirmBreedArray);
    QList<M6PositionLines::Line> lines;
    for (const auto& row : rows)
        if (row) lines.append(M6PositionLines::fromRow(*row, table, direct, profile().holdingLinesFormatted));
    lines_.apply(lines, whole);
    QList<QVariantMap> cards;
    cards.reserve(lines_.lines().size());
    for (const auto& line : lines_.lines())
        cards.append(M6Trade_HoldingCards::summaryCard(line, getCommodityNameWithCommodityID(line.commodityID)));
    showCards(std::move(cards));
}

QString M6Trade_PositionSummaryVC::commodityAt(int index) const
{
    return index >= 0 && index < lines_.lines().size() ? lines_.lines().at(index).commodityID : QString();
}

// Every check that can refuse comes before the screen is left, so a refusal is told with the
// holdings still in view. Without a holdingHandOver in the profile the plain record of side and
// commodity is handed over and no quantity is checked.
void M6Trade_PositionSummaryVC::buttonTransferClicked(int tag)
{
    if (tag < 0 || tag >= lines_.lines().size()) return;
    const auto& line = lines_.lines().at(tag);
    // A holding whose side does not read is handed to no order page: either page would
    // close it in a direction made up from nothing.
    if (!M6Trade_HoldingCards::sideReads(line.buySellSign)) return;
    QVariantMap handOver = M6Trade_HoldingCards::transferHandOver(line.buySellSign, line.commodityID);
    if (profile().holdingHandOver) {
        const auto m = memory();
        if (!m) return;
        // The hand-over fills the form with what is free of the holding (held less frozen):
        // from a figure that does not read it would fill a quantity the centre never gave.
        if (!M6Trade_HoldingCards::handOverQuantityReads(line.positionQuantity, line.frozenQuantity)) {
            M6Trade_SystemTools(profile()).showAlertControllerWithMessageString(AlertCause::repeating(QStringLiteral("form check")), profile().module.bundle().localizedString(
                QStringLiteral("transferQuantityUnread"), QStringLiteral("持仓数量有误，不能转让")));
            return;
        }
        const M6TradeProfile::HoldingHandOver answer = profile().holdingHandOver(*m, line);
        // A refusal key ends the transfer with its text. Otherwise the profile's record replaces
        // the default one entirely, so it must itself carry whatever the order page reads.
        if (!answer.refusalKey.isEmpty()) {
            M6Trade_SystemTools(profile()).showAlertControllerWithMessageString(AlertCause::repeating(QStringLiteral("form check")), text(answer.refusalKey));
            return;
        }
        handOver = answer.record;
    }
    if (leavesForTransfer_)
        if (NavigationController* nav = navigationController()) nav->popViewController(true);
    // The record is stored before the notification is posted, so a page that reacts to the
    // notification finds it already there.
    M6Trade_NSUserDefaultsTools(profile()).setFromHoilding(handOver);
    ModuleNotifications::post(profile().module, profile().changePageNotification, handOver);
}

// The constructor's parameter has been moved into the base by the time the body runs;
// this->profile() is the one that still holds the values. The false means a transfer does not pop
// this screen, as it does for the summary below.
M6Trade_OrderVC::M6Trade_OrderVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_PositionSummaryVC(std::move(profile), pageSpec(), false, parent)
{
    if (!this->profile().holdingsPageGuide) return;
    guide_ = std::make_unique<OrderPageGuide>(this->profile().module, this->profile().randomKeyService,
                                              QStringLiteral("guideInventory"), QString());
    const TradeSettingsTools tools(this->profile().module, this->profile().randomKeyService);
    // Both functions hold their own copy of tools, a local of this constructor, because the guide
    // calls them later.
    guide_->setFlag([tools] { return tools.isFirstGotoHolding(); }, [tools] { tools.setIsFirstGotoHolding(true); });
}

void M6Trade_OrderVC::viewWillAppear(bool animated)
{
    M6Trade_PositionSummaryVC::viewWillAppear(animated);
    if (guide_) guide_->showOver(this);
}

void M6Trade_OrderVC::tapGuide()
{
    if (guide_) guide_->tap();
}

// Also the base that summarySpec alters, so a field added or moved here changes that screen too.
// The first name of each field must be a key summaryCard fills.
M6Trade_HoldingScreen::Spec M6Trade_OrderVC::pageSpec()
{
    using F = M6Trade_ListCard::Field;
    Spec s;
    s.titleKey = QStringLiteral("orderSummary");
    s.cards.shortIdentifier = s.cards.longIdentifier = QStringLiteral("OrderCell");
    s.cards.shortHeight = s.cards.longHeight = 123;
    s.cards.footerHeight = 5;
    // With no expansion the toggle is hidden and each card gets its action buttons at once, which
    // is why short and long share one identifier, height and layout.
    s.expands = false;
    s.shortLayout.fields = {
        F{QStringLiteral("positionQuantity"), QStringLiteral("positionQuantity")},
        F{QStringLiteral("positionAveragePrice"), QStringLiteral("averagePrice")},
        F{QStringLiteral("positionPL"), QStringLiteral("positionPL"), QString(), false, true},
        F{QStringLiteral("deposit"), QStringLiteral("deposit")},
        F{QStringLiteral("frozenQuantity"), QStringLiteral("frozenQuantity")},
        F{QStringLiteral("topQuantity"), QStringLiteral("topQuantity")},
        F{QStringLiteral("topFrozenQuantity"), QStringLiteral("topFrozenQuantity")},
    };
    s.longLayout = s.shortLayout;
    return s;
}

M6Trade_OrderSummaryVC::M6Trade_OrderSummaryVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_PositionSummaryVC(std::move(profile), summarySpec(), true, parent)
{
}

M6Trade_OrderSummaryVC::M6Trade_OrderSummaryVC(M6TradeProfile profile, Spec spec, QWidget* parent)
    : M6Trade_PositionSummaryVC(std::move(profile), std::move(spec), true, parent)
{
}

M6Trade_HoldingScreen::Spec M6Trade_OrderSummaryVC::summarySpec()
{
    using F = M6Trade_ListCard::Field;
    // The page's card, with the current P/L beside the holding P/L, opening into a card
    // that adds the holding's money.
    Spec s = M6Trade_OrderVC::pageSpec();
    s.cards.shortIdentifier = QStringLiteral("OrderSummaryCell");
    s.cards.longIdentifier = QStringLiteral("LongOrderSummaryCell");
    s.cards.longHeight = 164;
    s.expands = true;
    s.firstCardOpened = true;
    // Index 3 is the place right after positionPL, the third field of pageSpec; a change in the
    // order there moves this one. The long layout is copied afterwards so that it has the current
    // P/L as well.
    s.shortLayout.fields.insert(3, F{QStringLiteral("currentPL"), QStringLiteral("currentPL"), QString(), false, true});
    s.longLayout = s.shortLayout;
    s.longLayout.fields.append(F{QStringLiteral("positionMoney"), QStringLiteral("positionMoney")});
    return s;
}

// ---------------------------------------------------------------- holding bills

M6Trade_OrderDetailVC::M6Trade_OrderDetailVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_OrderDetailVC(std::move(profile), detailSpec(), parent)
{
}

// The profile is copied into the base, not moved: withTransfer reads it in the same call, and the
// order in which arguments are evaluated is not fixed.
M6Trade_OrderDetailVC::M6Trade_OrderDetailVC(M6TradeProfile profile, Spec spec, QWidget* parent)
    : M6Trade_HoldingScreen(profile, withTransfer(std::move(spec), profile), parent),
      bills_(M6Trade_HoldingCards::billRules(this->profile().holdingBills.byNumberDescending))
{
}

// The profile can only take the transfer button away, never add it to a spec that does not ask for
// it. It runs before the base is built because the card factory reads spec_.transfers.
M6Trade_HoldingScreen::Spec M6Trade_OrderDetailVC::withTransfer(Spec spec, const M6TradeProfile& profile)
{
    spec.transfers = spec.transfers && profile.holdingBills.transferPopup;
    return spec;
}

M6Trade_HoldingScreen::Spec M6Trade_OrderDetailVC::detailSpec()
{
    using F = M6Trade_ListCard::Field;
    Spec s;
    s.titleKey = QStringLiteral("orderDetail");
    s.cards.shortIdentifier = QStringLiteral("OrderDetailCell");
    s.cards.longIdentifier = QStringLiteral("OrderDetailLongCell");
    s.cards.shortHeight = 123;
    s.cards.longHeight = 164;
    s.shortLayout.fields = {
        F{QStringLiteral("price"), QStringLiteral("contractPrice")},
        F{QStringLiteral("positionQuantity"), QStringLiteral("holdingCount")},
        F{QStringLiteral("deposit"), QStringLiteral("deposit")},
        F{QStringLiteral("topQuantity"), QStringLiteral("topQuantity")},
        F{QStringLiteral("contractQuantity"), QStringLiteral("contractQuantity")},
        F{QStringLiteral("forceTransferDaysCount"), QStringLiteral("availableTime"), QStringLiteral("--")},
        F{QStringLiteral("positionBillNum"), QStringLiteral("holdingBillNum"), QString(), false, true},
    };
    s.longLayout = s.shortLayout;
    s.longLayout.fields.append(F{QStringLiteral("contractTime"), QStringLiteral("contractDate"), QString(), false, true});
    return s;
}

void M6Trade_OrderDetailVC::viewDidLoad()
{
    M6Trade_HoldingScreen::viewDidLoad();
    auto* search = new BarButtonItem(profile().module.bundle().image(QStringLiteral("search_btn.png")),
                                     BarButtonItem::Style::Plain, navigationItem());
    // Without the image the button would have nothing to show, so it falls back to a word.
    if (search->image().isNull()) search->setTitle(QStringLiteral("搜索"));
    search->setAction([this](BarButtonItem*) { searchCommodityInfo(); });
    navigationItem()->setRightBarButtonItem(search);
    useRefreshRule({notification("broadcast_trade"), notification("broadcast_delayOrder")});
    query();
}

// Works as the summary's query does, with the chosen commodity added. The stamp held must belong
// to the same choice, which is why searchFinished forgets it when the choice changes.
void M6Trade_OrderDetailVC::query()
{
    if (!memory()->httpTrade()) return;
    auto request = sessionRequest<M6Trade_PositionDetailRequestVO>(QStringLiteral("PositionDetailRequestVO"));
    request->commodityID = currentCommodityID_;
    const StampedList::Ask ask = askHoldings();
    request->maxUpdateTime = ask.held;
    send<M6Trade_PositionDetailResponseVO>(
        request,
        [this, ask](const std::shared_ptr<M6Trade_PositionDetailResponseVO>& reply) {
            if (!takeHoldings(ask, reply->result ? reply->result->maxUpdateTime : QString())) return;
            QList<M6Trade_HoldingCards::Bill> bills;
            if (reply->resultList)
                for (const auto& bill : reply->resultList->recs)
                    if (bill) bills.append(bill);
            reloadWith(bills, ask.whole);
        },
        [this] { endRefreshing(); });
    showActivityIndicatorView();
}

// As in the summary, the cards come from all kept bills, in the order billRules gives them, so
// that a tag finds its bill.
void M6Trade_OrderDetailVC::reloadWith(const QList<M6Trade_HoldingCards::Bill>& bills, bool whole)
{
    bills_.apply(bills, whole);
    QList<QVariantMap> cards;
    cards.reserve(bills_.lines().size());
    for (const auto& bill : bills_.lines())
        cards.append(M6Trade_HoldingCards::billCard(*bill, getCommodityNameWithCommodityID(bill->commodityID)));
    showCards(std::move(cards));
}

QString M6Trade_OrderDetailVC::commodityAt(int index) const
{
    return index >= 0 && index < bills_.lines().size() ? bills_.lines().at(index)->commodityID : QString();
}

void M6Trade_OrderDetailVC::buttonTransferClicked(int tag)
{
    if (!profile().holdingBills.transferPopup) return;
    if (tag < 0 || tag >= bills_.lines().size()) return;
    // A bill whose side or quantity does not read has no transfer: the close would go in a
    // direction or for a quantity made up from it.
    const auto& bill = bills_.lines().at(tag);
    // A looser check than the popup's own: "5.5" reads as a figure and opens the popup, where
    // validateForm then refuses it because only a positive whole quantity can be closed.
    if (!M6Trade_HoldingCards::sideReads(bill->buySellSign) || !AmountFormat::readsAsFigure(bill->positionQuantity))
        return;
    presentHoldingTransfer(this, bill);
}

// The search may answer after this screen is gone, so the handler holds a QPointer and drops the
// answer then.
void M6Trade_OrderDetailVC::searchCommodityInfo()
{
    QPointer<M6Trade_OrderDetailVC> self(this);
    M6Trade_SearchVC::presentOver(this, profile(), [self](const M6Trade_SearchVC::Commodity& c) {
        if (self) self->searchFinished(c);
    });
}

// Say commodity A is listed and the search is closed without a choice: normally A stays and is
// asked again with its stamp, but with searchCancelClearsFilter the filter is emptied. Wherever
// the filter is set, forget must come before query, or the stamp of the former list would be sent
// for the new one.
void M6Trade_OrderDetailVC::searchFinished(const std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>& commodity)
{
    // A choice lists that commodity's bills from scratch; no choice asks again as before,
    // or, where the module says so, lists every commodity's from scratch.
    if (commodity) {
        currentCommodityID_ = commodity->commodityID;
        holdings_.forget();
    } else if (profile().holdingBills.searchCancelClearsFilter) {
        currentCommodityID_ = QString();
        holdings_.forget();
    }
    query();
}

} // namespace qorv
