/*
 * Turns the module memory's order cache into withdrawable cards and sends withdrawals. Data runs
 * one way: query() offers its answer to the cache, reloadCards() derives cards_ from the cache,
 * and the table reads cards_ with one section per card. A tap travels back as the section number,
 * which the click handlers use as an index into cards_. A withdrawal then goes through a
 * confirmation to requestWithdrawOrder(), whose success leads to a new query. Since sections and
 * tags both depend on cards_, every change to it has to be followed by reloadData().
 */
#include "M6TradeTemplate/Queries/M6Trade_WithdrawOrderVC.h"

#include "M6TradeTemplate/M6Trade_SelectItemsUtil.h"
#include "M6TradeTemplate/Queries/M6Trade_QueryRows.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/NoDataView.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/ModuleAlerts.h"

#include <QResizeEvent>

namespace qorv {

M6Trade_WithdrawOrderCell::M6Trade_WithdrawOrderCell(const Bundle& bundle, QWidget* parent)
    : M6Trade_ListCard(bundle, QStringLiteral("withDrawOrderCell"), cardLayout(), false, parent),
      quotation_(new Button(bundle.localizedString(QStringLiteral("quotation")), this)),
      withdraw_(new Button(bundle.localizedString(QStringLiteral("withdrawOrder")), this))
{
    toggleButton()->hide();
    quotation_->setObjectName(QStringLiteral("quotationButton"));
    withdraw_->setObjectName(QStringLiteral("withdrawOrderButton"));
    withdraw_->setTitleColor(Qt::white);
    withdraw_->setBackgroundColor(QColor(233, 50, 51));
    quotation_->setTitleColor(QColor(233, 50, 51));
    // tag() is read at the click, not at connection time, so a reused cell reports the section it
    // was last bound to.
    connect(quotation_, &QAbstractButton::clicked, this, [this] { emit quotationTapped(tag()); });
    connect(withdraw_, &QAbstractButton::clicked, this, [this] { emit withdrawTapped(tag()); });
}

// Static because the constructor calls it for a base argument, when the cell itself does not exist
// yet.
M6Trade_ListCard::Layout M6Trade_WithdrawOrderCell::cardLayout()
{
    using F = Field;
    Layout layout;
    layout.fields = {
        F{QStringLiteral("price"), QStringLiteral("orderPrice")},
        F{QStringLiteral("quantity"), QStringLiteral("orderQuantity")},
        F{QStringLiteral("status"), QStringLiteral("orderStatus")},
        F{QStringLiteral("noTrade"), QStringLiteral("surplus")},
        F{QStringLiteral("orderNum"), QStringLiteral("orderBillNum"), QString(), false, true},
        F{QStringLiteral("date"), QStringLiteral("submitOrderTime")},
    };
    return layout;
}

void M6Trade_WithdrawOrderCell::resizeEvent(QResizeEvent* event)
{
    M6Trade_ListCard::resizeEvent(event);
    // Both buttons keep to the right edge: in a cell 360 wide, withdraw spans 290 to 350 and
    // quotation 220 to 280, leaving 10 between them and 10 at the edge.
    withdraw_->setGeometry(width() - 70, 8, 60, 26);
    quotation_->setGeometry(width() - 140, 8, 60, 26);
}

M6Trade_WithdrawOrderVC::M6Trade_WithdrawOrderVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_QueryScreen(std::move(profile), parent), table_(new TableView(this))
{
    table_->setObjectName(QStringLiteral("orderTableView"));
}

M6Trade_WithdrawOrderVC::~M6Trade_WithdrawOrderVC()
{
    // The table is a child widget and is deleted only in the QWidget destructor, after cards_ has
    // gone. Detaching the data source first keeps it from asking a half-destroyed page for
    // sections or cells.
    table_->setDataSource(nullptr);
}

void M6Trade_WithdrawOrderVC::viewDidLoad()
{
    M6Trade_QueryScreen::viewDidLoad();
    setBackgroundColor(QColor(240, 240, 240));
    setLogoTitle(text(QStringLiteral("withdrawOrder")));
    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
    table_->setRefreshHeader([this] { query(); });
    table_->setTableFooterView(new QWidget);
    table_->setGeometry(rect());
    noData_ = NoDataView::over(this, profile().module.bundle());
    // The trade broadcast comes from another module's polling thread: the rule's observers
    // query on the GUI thread whoever posts.
    QStringList names{notification("broadcast_order"), notification("broadcast_trade")};
    // A profile without a trade message name adds nothing, so no observer is set on an empty name.
    if (!profile().tradeMessageNotification.isEmpty()) names.append(profile().tradeMessageNotification);
    refreshRule().observe(profile().module, this, names, [this] { query(); });
}

void M6Trade_WithdrawOrderVC::viewWillAppear(bool animated)
{
    M6Trade_QueryScreen::viewWillAppear(animated);
    // Asks on each appearance, so a page returned to, for instance from a quotation pushed over
    // it, does not stay on the cards it was left with.
    query();
}

void M6Trade_WithdrawOrderVC::resizeEvent(QResizeEvent* event)
{
    M6Trade_QueryScreen::resizeEvent(event);
    table_->setGeometry(rect());
}

// Ends both signs of a running query, whether it began with a pull or not. The table may have no
// header yet, hence the null check.
void M6Trade_WithdrawOrderVC::endRefreshing()
{
    hideActivityIndicatorView();
    if (RefreshControl* header = table_->refreshHeader()) header->endRefreshing();
}

void M6Trade_WithdrawOrderVC::query()
{
    // No stamp: the whole day's orders, so that the cards follow every status change. The
    // answer replaces the cached orders (after a centre restart the old centre's go).
    auto request = sessionRequest<M6Trade_OrderRequestVO>(QStringLiteral("OrderRequestVO"));
    // The reply handler keeps this very memory and its ask, taken before sending with the epoch of
    // that moment. The answer is therefore judged against the state it was asked in, even if
    // memory() returns another object by then.
    const auto asked = memory();
    const StampedList::Ask ask = asked->orderList.ask(asked->epoch(), true);
    send<M6Trade_OrderResponseVO>(
        request,
        [this, asked, ask](const std::shared_ptr<M6Trade_OrderResponseVO>& reply) {
            // A reply without a list leaves rows empty and still goes to takeAnswer(), so having
            // no orders counts as an answer. A missing result likewise passes a null update time.
            M6Trade_MemoryData::Rows rows;
            if (reply->resultList)
                rows = M6Trade_MemoryData::Rows(reply->resultList->recs.cbegin(), reply->resultList->recs.cend());
            // A dropped answer leaves the cards as they are; any other outcome redraws them from
            // the cache, not from the reply's rows.
            if (asked->takeAnswer(asked->orderList, ask, reply->result ? reply->result->maxUpdateTime : QString(), rows) ==
                StampedList::Take::Dropped)
                return;
            reloadCards();
        },
        [this] { endRefreshing(); });
    showActivityIndicatorView();
}

void M6Trade_WithdrawOrderVC::reloadCards()
{
    const M6Trade_SelectItemsUtil util(profile());
    // One memory serves the epoch, the commodity table and the orders, so the context describes
    // the same state as the rows. With epoch 3 and the table at address 4096 it reads "3/4096"; a
    // new epoch or a table at another address changes it.
    const auto m = memory();
    // As the order query: kept cards hold the names and texts of their session.
    const QString context = QStringLiteral("%1/%2").arg(m->epoch()).arg(
        quintptr(m->snapshot(M6Trade_MemoryData::kCommodityInfoArray).get()));
    // Let go of the last cards first: held only by kept_, they are edited in place.
    cards_ = {};
    cards_ = kept_.rebuild(*m->snapshot(M6Trade_MemoryData::kOrderArray), context,
                           [this, &util](const M6Trade_QueryRows::Rows& rows, QList<qsizetype>* sources) {
                               // util is borrowed by reference and lives only until reloadCards()
                               // returns, so this callback must not be kept beyond the rebuild()
                               // call.
                               return M6Trade_QueryRows::withdrawCards(
                                   rows, [this](const QString& id) { return getCommodityNameWithCommodityID(id); },
                                   [&util](const QString& c) { return util.getOrderStatusSelectItemWithKey(c); }, sources,
                                   profile().withdrawShowsWholeOrderTime);
                           });
    if (noData_) noData_->showForRowCount(cards_.size());
    // Comes after cards_ is replaced, because the section count and the cells are read from it.
    table_->reloadData();
}

QWidget* M6Trade_WithdrawOrderVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    // The identifier must equal the one the cell's constructor gives its base, or finished cells
    // would not be found for reuse.
    auto* cell = qobject_cast<M6Trade_WithdrawOrderCell*>(table->dequeueReusableCell(QStringLiteral("withDrawOrderCell")));
    if (!cell) {
        cell = new M6Trade_WithdrawOrderCell(profile().module.bundle());
        // Connected only when a cell is created. Connecting on each reuse would add up, and one
        // tap would then open several confirmations.
        connect(cell, &M6Trade_WithdrawOrderCell::withdrawTapped, this, [this](int tag) { withdrawButtonClick(tag); });
        connect(cell, &M6Trade_WithdrawOrderCell::quotationTapped, this, [this](int tag) { quotationButtonClick(tag); });
    }
    // Set on every binding, since a reused cell still carries its former section. The card in
    // section 2 gets tag 2 and reports cards_[2] when tapped.
    cell->setTag(indexPath.section);
    cell->matchDataWith(cards_.at(indexPath.section));
    return cell;
}

void M6Trade_WithdrawOrderVC::withdrawButtonClick(int tag)
{
    // The list can shrink between drawing and tap: with three cards only tags 0 to 2 pass, and
    // anything else is ignored.
    if (tag < 0 || tag >= cards_.size()) return;
    const QString orderNum = cards_.at(tag).value(QStringLiteral("orderNum")).toString();
    // Made with the session the card was listed in: it closes when that session ends and
    // never withdraws on another. It takes its turn in the module's alerts.
    const QPointer<M6Trade_WithdrawOrderVC> page(this);
    // The alert may be built later than the tap, so the session, the texts and the order number
    // are captured by value now rather than read from the page then.
    ModuleAlerts::present(profile().module.moduleKey(), AlertCause::repeating(QStringLiteral("confirmation")),
                          [session = ConfirmationSession(profile().module), title = text(QStringLiteral("promptInfo")),
                           message = text(QStringLiteral("trade_is_cancle_order")),
                           ok = text(QStringLiteral("confirmButtonTitile")),
                           cancel = text(QStringLiteral("cancelButtonTitile")), page, orderNum] {
                              auto* alert = new SessionConfirmation(session, title, message);
                              // Only this button sends anything, and only while the page exists:
                              // page turns null once it is destroyed, and confirming then does
                              // nothing. Cancel has no handler.
                              alert->addConfirm(ok, [page, orderNum] {
                                  if (page) page->requestWithdrawOrder(orderNum);
                              });
                              alert->addCancel(cancel);
                              return alert;
                          });
}

void M6Trade_WithdrawOrderVC::requestWithdrawOrder(const QString& orderNum)
{
    auto request = sessionRequest<M6Trade_WithdrawOrderRequestVO>(QStringLiteral("WithdrawOrderRequestVO"));
    request->orderBillNum = orderNum;
    // The withdrawal is told also once the trader has left the page.
    const QPointer<M6Trade_WithdrawOrderVC> page(this);
    sendOutliving<M6Trade_WithdrawOrderResponseVO>(
        request, notification("broadcast_order"),
        [page, profile = profile()](const std::shared_ptr<M6Trade_WithdrawOrderResponseVO>&) {
            // Everything from here on uses the captured profile copy, as the page may be gone. The
            // notification's sender is then null.
            const ModuleProfile& module = profile.module;
            ModuleNotifications::post(module, module.notificationName(QStringLiteral("broadcast_order")),
                                      static_cast<QObject*>(page.data()));
            const Bundle bundle = module.bundle();
            auto* alert = new AlertController(bundle.localizedString(QStringLiteral("promptInfo")),
                                              bundle.localizedString(QStringLiteral("tradeWithdrawSuccess")));
            // Dismissing the message asks for the orders again if the page is still there.
            alert->addAction(bundle.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                             [page](AlertAction*) {
                                 if (page) page->query();
                             });
            // A success waits its turn behind a check or a refusal on screen, never over it.
            ModuleAlerts::present(module.moduleKey(), AlertCause::outcome(), [alert] { return alert; });
        },
        [this] { endRefreshing(); },
        // The order may be withdrawn already: its card goes until the list answers again,
        // so no second tap withdraws it twice.
        [this, orderNum] {
            // Removes the card from the shown list only, not from the memory's cache, so a later
            // reloadCards() can bring it back if the cache still lists the order as withdrawable.
            cards_.removeIf([&](const M6Trade_CardRow& card) {
                return card.value(QStringLiteral("orderNum")).toString() == orderNum;
            });
            // Later cards have moved up: after removing index 1 of three, the former card 2 is
            // card 1. Reloading binds new tags; with the old ones a tap would pick the wrong order
            // or none.
            table_->reloadData();
        });
    showActivityIndicatorView();
}

void M6Trade_WithdrawOrderVC::quotationButtonClick(int tag)
{
    // The same bound as for a withdrawal, but the commodity is read and used at once, so no later
    // change of the list can come between.
    if (tag < 0 || tag >= cards_.size()) return;
    goToQuotation(cards_.at(tag).value(QStringLiteral("commodityID")).toString());
}

} // namespace qorv
