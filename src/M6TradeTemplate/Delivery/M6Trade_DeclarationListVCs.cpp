/*
 * Fetches the trader's declarations and shows them as cards, on one page for withdrawing and one
 * for looking up. Both pages share the path query, reloadSettlementOrderDataWith, showRows: the
 * reply becomes display rows, and each page stores them its own way and refreshes its table. A
 * card formats its row only when it is filled, so the stored rows keep the values that the tap
 * handlers read back. Taps travel as a card's tag, which is an index into the current rows. A
 * withdrawal goes from tap to confirmation to request, and its success leads back to query.
 */
#include "M6TradeTemplate/Delivery/M6Trade_DeclarationListVCs.h"

#include "M6TradeTemplate/Delivery/M6Trade_DeliveryRows.h"
#include "M6TradeTemplate/M6Trade_SelectItemsUtil.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "TradeKit/ConfirmationSession.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

#include <QResizeEvent>

namespace qorv {

namespace {
using F = M6Trade_ListCard::Field;
// Stands in for a delisted number of "0" and for an empty withdraw type.
const QString kDash = QStringLiteral("--");
} // namespace

// A short card gets no action button, so action_ stays null there and code that uses it must allow
// for that.
M6Trade_DeclarationCard::M6Trade_DeclarationCard(const Bundle& bundle, Kind kind, QWidget* parent)
    : M6Trade_ListCard(bundle, reuseIdentifier(kind), cardLayout(kind), kind == Kind::Long, parent), bundle_(bundle)
{
    // Withdrawal cards have one fixed height and no long form, so there is nothing to toggle.
    if (kind == Kind::Withdraw) toggleButton()->hide();
    if (kind == Kind::Short) return;
    const bool withdraw = kind == Kind::Withdraw;
    action_ = new Button(bundle.localizedString(withdraw ? QStringLiteral("withdrawDeclarationButton")
                                                         : QStringLiteral("settlementProperty")),
                         this);
    action_->setObjectName(withdraw ? QStringLiteral("withdrawButton") : QStringLiteral("showPropertyBtn"));
    action_->setTitleColor(Qt::white);
    action_->setBackgroundColor(QColor(233, 50, 51));
    // tag() is read at the tap, not captured here, because a reused card is given a new tag for
    // each row it shows.
    connect(action_, &QAbstractButton::clicked, this, [this] { emit actionTapped(tag()); });
}

// The constructor and the table lookups both take the identifier from here, so a card is found
// again under the name it was made with. A new kind without its own case would get the long card's
// identifier and could be handed a card with the wrong fields.
QString M6Trade_DeclarationCard::reuseIdentifier(Kind kind)
{
    switch (kind) {
    case Kind::Withdraw: return QStringLiteral("withDrawDeclarationCell");
    case Kind::Short: return QStringLiteral("ShortDeclarationQueryCell");
    case Kind::Long: break;
    }
    return QStringLiteral("LongDeclarationQueryCell");
}

// The first name of each field is the key looked up in the map from shownTexts, the second names
// its caption; a misspelt key finds no value.
M6Trade_ListCard::Layout M6Trade_DeclarationCard::cardLayout(Kind kind)
{
    Layout layout;
    if (kind == Kind::Withdraw) {
        layout.fields = {
            F{QStringLiteral("orderPrice"), QStringLiteral("declarationPrice")},
            F{QStringLiteral("delaySettleRisePremium"), QStringLiteral("delaySettleRisePremium")},
            F{QStringLiteral("orderCount"), QStringLiteral("declaredCount")},
            F{QStringLiteral("orderSurplusCount"), QStringLiteral("orderSurplusCount")},
            F{QStringLiteral("frozenFund"), QStringLiteral("frozenFund")},
            F{QStringLiteral("orderTime"), QStringLiteral("declarationTime")},
            F{QStringLiteral("orderBillNum"), QStringLiteral("declarationNum"), QString(), false, true},
        };
        return layout;
    }
    // Short and long cards share these eight fields in the same order; a long card appends seven
    // more, so 15 in all.
    layout.fields = {
        F{QStringLiteral("orderPrice"), QStringLiteral("declarationPrice")},
        F{QStringLiteral("delaySettleRisePremium"), QStringLiteral("delaySettleRisePremium")},
        F{QStringLiteral("orderCount"), QStringLiteral("declaredCount")},
        F{QStringLiteral("dealCount"), QStringLiteral("dealCount")},
        F{QStringLiteral("topOrderCount"), QStringLiteral("topOrderCount")},
        F{QStringLiteral("topDealCount"), QStringLiteral("topDealCount")},
        F{QStringLiteral("frozenFund"), QStringLiteral("frozenFund")},
        F{QStringLiteral("orderStatus"), QStringLiteral("orderStatus"), QString(), false, true},
    };
    if (kind == Kind::Long)
        layout.fields += QList<F>{
            F{QStringLiteral("declarationType"), QStringLiteral("declarationType")},
            F{QStringLiteral("isJoinMatchedTrade"), QStringLiteral("isJoinMatchedTrade")},
            F{QStringLiteral("delistedOrderBillNum"), QStringLiteral("delistedOrderBillNum"), QString(), false, true},
            F{QStringLiteral("withdrawType"), QStringLiteral("withdrawType")},
            F{QStringLiteral("orderTime"), QStringLiteral("declarationTime")},
            F{QStringLiteral("orderBillNum"), QStringLiteral("declarationNum"), QString(), false, true},
            F{QStringLiteral("withdrawTime"), QStringLiteral("withdrawTime")},
        };
    return layout;
}

QVariantMap M6Trade_DeclarationCard::shownTexts(const QVariantMap& row)
{
    using namespace M6Trade_DeliveryRows;
    // Reads the untouched row, not the copy being changed, so the order of the inserts below does
    // not matter. A missing key gives an empty text.
    const auto value = [&row](const char* key) { return row.value(QLatin1String(key)).toString(); };
    QVariantMap shown = row;
    shown.insert(QStringLiteral("orderPrice"), priceText(value("orderPrice")));
    shown.insert(QStringLiteral("delaySettleRisePremium"), twoDecimals(value("delaySettleRisePremium")));
    shown.insert(QStringLiteral("frozenFund"), twoDecimals(value("frozenFund")));
    // Worked out from the ordered and matched counts, replacing any value the row holds under this
    // key.
    shown.insert(QStringLiteral("orderSurplusCount"), openQuantity(value("orderCount"), value("dealCount")));
    if (value("delistedOrderBillNum") == QLatin1String("0")) shown.insert(QStringLiteral("delistedOrderBillNum"), kDash);
    if (value("withdrawType").isEmpty()) shown.insert(QStringLiteral("withdrawType"), kDash);
    return shown;
}

// The row's own buySign picks the picture: "1" gives buy, and anything else, even an empty text,
// gives sell.
void M6Trade_DeclarationCard::matchDataWith(const M6Trade_CardRow& cardRow)
{
    const QVariantMap row = cardRow.toMap();
    // The base class must be named here; an unqualified call would come back to this override
    // without end.
    M6Trade_ListCard::matchDataWith(M6Trade_CardRow::fromMap(shownTexts(row)));
    const QString sign = row.value(QStringLiteral("buySign")).toString();
    setDirection(sign, QString(), sign == QLatin1String("1") ? QStringLiteral("buy_query") : QStringLiteral("sell_query"));
}

// Keeps the button at a fixed distance from the right edge. At a width of 320 a long card's button
// spans 200 to 272, a withdrawal card's 250 to 310.
void M6Trade_DeclarationCard::resizeEvent(QResizeEvent* event)
{
    M6Trade_ListCard::resizeEvent(event);
    if (!action_) return;
    if (isLongCard()) action_->setGeometry(width() - 120, 12, 72, 26);
    else action_->setGeometry(width() - 70, 12, 60, 26);
}

// The table is made here, not in viewDidLoad, because the constructors of both derived pages
// already use it.
M6Trade_DeclarationListVC::M6Trade_DeclarationListVC(M6TradeProfile profile, bool withdrawableOnly, QWidget* parent)
    : M6Trade_DeliveryScreen(std::move(profile), parent), table_(new TableView(this)), withdrawableOnly_(withdrawableOnly)
{
}

void M6Trade_DeclarationListVC::viewDidLoad()
{
    M6Trade_DeliveryScreen::viewDidLoad();
    setUpList(table_);
    // A delivery request accepted anywhere, or a new trade day, marks the page: it asks
    // again the next time it comes into view, not at once.
    useRefreshRule({notification("broadcast_delayOrder"), profile().tradeDayChangedNotification()}, false);
}

void M6Trade_DeclarationListVC::query()
{
    send<M6Trade_DeclarationQueryResponseVO>(
        sessionRequest<M6Trade_DeclarationQueryRequestVO>(QStringLiteral("DeclarationQueryRequestVO")),
        [this](const std::shared_ptr<M6Trade_DeclarationQueryResponseVO>& reply) { reloadSettlementOrderDataWith(*reply); },
        [this] {
            // Runs after rows, a refusal or a failure alike; the withdrawal page relies on
            // listAnswered to free its held buttons.
            endRefreshing();
            listAnswered();
        });
    showActivityIndicatorView();
}

void M6Trade_DeclarationListVC::reloadSettlementOrderDataWith(const M6Trade_DeclarationQueryResponseVO& reply)
{
    const M6Trade_SelectItemsUtil codes(profile());
    // A reply without a list counts as an empty one, so the old cards are cleared.
    const M6Trade_DeliveryRows::Declarations rows =
        reply.resultList ? reply.resultList->recs : M6Trade_DeliveryRows::Declarations{};
    auto shown = M6Trade_DeliveryRows::declarationRows(
        rows, withdrawableOnly_, [this](const QString& id) { return getCommodityNameWithCommodityID(id); }, codes);
    // The count must be taken before the rows are moved away on the next line.
    showRowCount(shown.size());
    showRows(std::move(shown));
}

// The first callback asks the list again; the second redraws the cards, which read rowsHeld()
// themselves, so its argument is ignored.
M6Trade_WithDrawDeclarationVC::M6Trade_WithDrawDeclarationVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_DeclarationListVC(std::move(profile), true, parent),
      rowActions_([this] { query(); }, [this](bool) { table_->reloadData(); })
{
    table_->setObjectName(QStringLiteral("withDrawDeclarationTableView"));
    table_->setDataSource(this);
}

M6Trade_WithDrawDeclarationVC::~M6Trade_WithDrawDeclarationVC()
{
    // The table is a child widget and is deleted after this class's own part is gone, so it must
    // drop its pointer to this page first.
    table_->setDataSource(nullptr);
}

void M6Trade_WithDrawDeclarationVC::showRows(QList<QVariantMap> rows)
{
    rows_ = std::move(rows);
    table_->reloadData();
}

// Each declaration is a section with a single row, so the section number is the index into rows_.
QWidget* M6Trade_WithDrawDeclarationVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    using Kind = M6Trade_DeclarationCard::Kind;
    auto* cell = qobject_cast<M6Trade_DeclarationCard*>(
        table->dequeueReusableCell(M6Trade_DeclarationCard::reuseIdentifier(Kind::Withdraw)));
    if (!cell) {
        cell = new M6Trade_DeclarationCard(profile().module.bundle(), Kind::Withdraw);
        // Connected only when a card is made; connecting on reuse as well would ask for
        // confirmation several times per tap.
        connect(cell, &M6Trade_DeclarationCard::actionTapped, this, [this](int tag) { buttonWithdrawClick(tag); });
    }
    cell->setTag(indexPath.section);
    cell->matchDataWith(rows_.at(indexPath.section));
    // Set on every fill, since a reused card keeps the state it had before.
    cell->actionButton()->setEnabled(!rowActions_.rowsHeld());
    return cell;
}

void M6Trade_WithDrawDeclarationVC::buttonWithdrawClick(int tag)
{
    if (tag < 0 || tag >= rows_.size() || rowActions_.rowsHeld()) return;
    const QString number = rows_.at(tag).value(QStringLiteral("orderBillNum")).toString();
    // The page can be closed while the question is open; the guarded pointer then turns the answer
    // into nothing.
    QPointer<M6Trade_WithDrawDeclarationVC> page(this);
    SessionConfirmation::ask(ConfirmationSession(profile().module), text(QStringLiteral("promptInfo")),
                             text(QStringLiteral("orderCancelSure")), text(QStringLiteral("confirmButtonTitile")),
                             text(QStringLiteral("cancelButtonTitile")), [page, number] {
                                 if (page) page->requestWithdraw(number);
                             });
}

void M6Trade_WithDrawDeclarationVC::requestWithdraw(const QString& orderBillNum)
{
    auto request = sessionRequest<M6Trade_DeclarationWithDrawRequestVO>(QStringLiteral("DeclarationWithDrawRequestVO"));
    request->orderBillNum = orderBillNum;
    // The withdrawal is told also once the trader has left the page.
    const QPointer<M6Trade_WithDrawDeclarationVC> page(this);
    sendOutliving<M6Trade_DeclarationWithDrawResponseVO>(
        request, notification("broadcast_delayOrder"),
        [page, profile = profile()](const std::shared_ptr<M6Trade_DeclarationWithDrawResponseVO>&) {
            // The page pointer is null if the trader has left, and then no new query follows.
            announceSuccess(profile, page.data(), QStringLiteral("cancelOrderSuccess"), [page] {
                if (page) page->query();
            });
        },
        [this] { endRefreshing(); },
        // The declaration may be withdrawn already, or may stand: the list asks again at
        // once and its rows take no tap until it answers.
        rowActions_.step());
    showActivityIndicatorView();
}

M6Trade_DeclarationQueryVC::M6Trade_DeclarationQueryVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_DeclarationListVC(std::move(profile), false, parent)
{
    using Kind = M6Trade_DeclarationCard::Kind;
    table_->setObjectName(QStringLiteral("declarationQueryTableView"));
    M6Trade_ExpandableCardList::Spec spec;
    spec.shortIdentifier = M6Trade_DeclarationCard::reuseIdentifier(Kind::Short);
    spec.longIdentifier = M6Trade_DeclarationCard::reuseIdentifier(Kind::Long);
    spec.shortHeight = 123;
    spec.longHeight = 246;
    // this-> is needed: plain profile would name the constructor's parameter, which has already
    // been moved from.
    spec.makeCard = [this](bool longCard) -> M6Trade_ListCard* {
        auto* card = new M6Trade_DeclarationCard(this->profile().module.bundle(), longCard ? Kind::Long : Kind::Short);
        connect(card, &M6Trade_DeclarationCard::actionTapped, this, [this](int tag) { buttonShowPropertyClick(tag); });
        return card;
    };
    cards_ = std::make_unique<M6Trade_ExpandableCardList>(table_, std::move(spec));
}

M6Trade_DeclarationQueryVC::~M6Trade_DeclarationQueryVC()
{
    // cards_ is destroyed before the child table, so the table lets go of its data source while
    // both still exist.
    table_->setDataSource(nullptr);
}

void M6Trade_DeclarationQueryVC::showRows(QList<QVariantMap> rows)
{
    cards_->setRows(std::move(rows));
}

void M6Trade_DeclarationQueryVC::buttonShowPropertyClick(int tag)
{
    const auto& rows = cards_->rows();
    // With three rows, tags 0 to 2 pass; a tag left over from a longer list is ignored.
    if (tag < 0 || tag >= rows.size()) return;
    queryOrderProperties(rows.at(tag).value(QStringLiteral("orderBillNum")).toString());
}

} // namespace qorv
