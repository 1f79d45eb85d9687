#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillListVC.h"

#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillPagesVC.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillRules.h"
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "IssueSaleTemplate/Records/IssueSaleM3_BillRecords.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/RefreshRule.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Style.h"

#include <QResizeEvent>

namespace qorv {

namespace {

const char* const kBillChanged = "broadcast_bill_status";
const QStringList kCardKeys = {QStringLiteral("commodityName"), QStringLiteral("commodityID"),
                               QStringLiteral("billLoadingID"), QStringLiteral("billState"),
                               QStringLiteral("deliverQuantity"), QStringLiteral("warehouseName"),
                               QStringLiteral("deliverDate"),     QStringLiteral("registerDate"),
                               QStringLiteral("billLoadingStatue"), QStringLiteral("isNot")};

// What a confirmed code sends, asks and says on success.
struct ConfirmedAction {
    const char* role;
    const char* confirmKey;
    const char* successKey;
};
const QHash<QString, ConfirmedAction>& confirmedActions()
{
    static const QHash<QString, ConfirmedAction> table = {
        {QStringLiteral("1"), {"BillLoadingCancelRequestVO", "billControl_is_cancle_bill", "issuebillUnRegisterFeesSuccess"}},
        {QStringLiteral("3"),
         {"MakesureOutBoundRequestVO", "billControl_is_makeSure_outwarehouse", "issueOutwarehouseSuccess"}},
        {QStringLiteral("5"),
         {"MakesureOnlineDistributionRequestVO", "billControl_is_makeSure_deliveryOnline", "issueOnlineSuccess"}},
        {QStringLiteral("6"),
         {"CancelOnlineDistributionRequestVO", "billControl_is_cancle_deliveryOnline", "issueCancelOnlineSuccess"}},
    };
    return table;
}

// The bar's buttons in the order they were made, the first at the right edge.
void placeBillActions(QWidget* bar)
{
    int i = 0;
    for (auto* b : bar->findChildren<Button*>(QString(), Qt::FindDirectChildrenOnly))
        b->setGeometry(issueSaleM3BillActionRect(bar->size(), i++));
}

// A bill card whose open form carries the action bar; it tells the list each time it
// shows a bill opened.
class IssueSaleM3_BillCard : public ListCard {
public:
    IssueSaleM3_BillCard(const Bundle& bundle, const QString& identifier, const Layout& layout, bool longCard,
                         std::function<void(ListCard*, int)> opened)
        : ListCard(bundle, identifier, layout, longCard), opened_(std::move(opened))
    {
        for (const Field& f : layout.fields) fieldKeys_.append(f.key);
        if (!longCard) return;
        bar = new QWidget(this);
        bar->setObjectName(QStringLiteral("billControl_view"));
        bar->hide();
    }
    void matchDataWith(const CardRow& row) override
    {
        ListCard::matchDataWith(row);
        if (!bar) return;
        // Whatever this card showed before goes; the bill now shown asks again.
        qDeleteAll(bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
        if (opened_) opened_(this, tag());
    }
    QWidget* bar = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        ListCard::resizeEvent(event);
        if (!bar) return;
        // The fields move up out of the bar's way; each keeps its column.
        const int lines = int((fieldKeys_.size() + 1) / 2);
        const IssueSaleM3BillCardGeometry g = issueSaleM3BillCardGeometry(size(), lines);
        const QList<Label*> captions = captionLabels();
        for (qsizetype i = 0; i < fieldKeys_.size() && i < captions.size(); ++i) {
            const QRect line = g.lines.at(i / 2);
            for (QWidget* w : {static_cast<QWidget*>(captions.at(i)), static_cast<QWidget*>(label(fieldKeys_.at(i)))})
                if (w) w->setGeometry(w->x(), line.y(), w->width(), line.height());
        }
        bar->setGeometry(g.bar);
        placeBillActions(bar);
    }

private:
    std::function<void(ListCard*, int)> opened_;
    QStringList fieldKeys_;
};

} // namespace

IssueSaleM3_BillListVC::IssueSaleM3_BillListVC(IssueSaleProfile profile, Pages pages, QWidget* parent)
    : IssueSale_FeatureListVC(std::move(profile), parent),
      pages_(std::move(pages)),
      afterAction_([this] { query(); }, [this](bool held) { enableActions(!held); })
{
    ExpandableCardList::Spec spec;
    spec.shortIdentifier = QStringLiteral("Issue_BillQueryShortCell");
    spec.longIdentifier = QStringLiteral("Issue_BillQueryLongCell");
    spec.shortHeight = kIssueSaleM3BillClosedHeight;
    spec.longHeight = 172;
    spec.longHeightOf = [](const CardRow& row) {
        return qreal(issueSaleM3BillOpenHeight(row.value(QStringLiteral("billLoadingStatue")).toString(),
                                               // not a reply figure: the bill's yes/no code
                                               row.value(QStringLiteral("isNot")).toInt()));
    };
    const Bundle bundle = issueProfile().module.bundle();
    spec.makeCard = [this, bundle](bool longCard) -> ListCard* {
        ListCard::Layout layout;
        // The closed card tells two bills of one commodity apart: number, warehouse, quantity
        // and pick-up date; the open one adds the registration date. A value the bill lacks
        // reads "--".
        const QString none = QStringLiteral("--");
        layout.fields = {ListCard::Field(QStringLiteral("billState"), QStringLiteral("billCol_billState"), none)};
        for (const char* f : {"billLoadingID", "deliverQuantity", "warehouseName", "deliverDate", "registerDate"}) {
            if (!longCard && qstrcmp(f, "registerDate") == 0) continue;
            layout.fields.append(ListCard::Field(QLatin1String(f), QStringLiteral("billCol_") + QLatin1String(f), none));
        }
        const QPointer<IssueSaleM3_BillListVC> self(this);
        return new IssueSaleM3_BillCard(bundle, longCard ? QStringLiteral("Issue_BillQueryLongCell")
                                                         : QStringLiteral("Issue_BillQueryShortCell"),
                                        layout, longCard, [self](ListCard* card, int tag) {
                                            if (self) self->openCardShown(card, tag);
                                        });
    };
    list_ = std::make_unique<ExpandableCardList>(tableView(), std::move(spec));
}

IssueSaleM3_BillListVC::~IssueSaleM3_BillListVC()
{
    tableView()->setDataSource(nullptr);
}

void IssueSaleM3_BillListVC::viewDidLoad()
{
    // A bill changed elsewhere (password, registration, numbers, distribution, or this list's
    // own actions) shows when the list is next seen, not while the trader reads it.
    auto rule = std::make_unique<RefreshRule>();
    rule->observe(issueProfile().module, this, {issueProfile().notificationName(kBillChanged)});
    setRefreshRule(std::move(rule));
    IssueSale_FeatureListVC::viewDidLoad();
    setLogoTitle(text(QStringLiteral("billQueryTitle")));
}

void IssueSaleM3_BillListVC::query()
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("BillLoadingQueryRequestVO");
    call.screen = this;
    // Whatever the answer (rows, a refusal, a failure), the bill actions held for it take
    // taps again: the list shows what the server holds, or why it cannot.
    call.settled = [this] { afterAction_.listAnswered(); };
    IssueSale_FeatureSender::send<IssueSaleM3_BillLoadingQueryResponseVO>(
        issueProfile(), std::move(call),
        [this](const std::shared_ptr<IssueSaleM3_BillLoadingQueryResponseVO>& reply) {
            dataArray_ = reply && reply->resultList ? reply->resultList->billLoadingQueryArray
                                                    : QList<std::shared_ptr<IssueSaleM3_BillLoadingQueryInfo>>{};
            issueSaleM3SortBills(dataArray_);
            const auto keys = std::make_shared<const QStringList>(kCardKeys);
            QList<CardRow> rows;
            for (const auto& b : dataArray_) {
                CardRow row(keys);
                const QString stateKey = issueSaleM3BillStateKey(b->billLoadingStatue);
                const QStringList values = {b->commodityName,
                                            b->commodityID,
                                            b->billLoadingID,
                                            stateKey.isEmpty() ? pages_.unknownStateText : text(stateKey),
                                            issueSaleM3BillQuantityText(b->deliverQuantity, b->deliverRate),
                                            b->warehouseName,
                                            b->deliverDate,
                                            b->registerDate,
                                            b->billLoadingStatue,
                                            QString::number(b->isNotValue())};
                for (qsizetype i = 0; i < values.size(); ++i) row.set(i, values.at(i));
                rows.append(row);
            }
            list_->setRows(std::move(rows));
            finishQuery(dataArray_.size());
        },
        [this] { finishQuery(dataArray_.size()); });
}

void IssueSaleM3_BillListVC::enableActions(bool enabled)
{
    if (!bar_) return;
    for (auto* b : bar_->findChildren<Button*>(QString(), Qt::FindDirectChildrenOnly)) b->setEnabled(enabled);
}

bool IssueSaleM3_BillListVC::actionBarShown() const
{
    return bar_ && !bar_->isHidden();
}

QString IssueSaleM3_BillListVC::barBillID() const
{
    return barBill_ ? barBill_->billLoadingID : QString();
}

void IssueSaleM3_BillListVC::openCardShown(ListCard* card, int section)
{
    auto* billCard = static_cast<IssueSaleM3_BillCard*>(card);
    if (section < 0 || section >= dataArray_.size() || !billCard->bar) return;
    const Bill bill = dataArray_.at(section);
    bar_ = billCard->bar;
    barBill_.reset();
    barCodes_.clear();
    billCard->bar->show();
    // The bill, its state and flag as they are now: the answer builds buttons for it alone.
    const QPointer<ListCard> target(card);
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("BillControlStatusRequestVO");
    call.arguments = {bill->billLoadingID.isEmpty() ? QStringLiteral("--") : bill->billLoadingID};
    call.screen = this;
    IssueSale_FeatureSender::send<IssueSaleM3_BillControlStatusResponseVO>(
        issueProfile(), std::move(call),
        [this, target, bill](const std::shared_ptr<IssueSaleM3_BillControlStatusResponseVO>& reply) {
            if (!target || !target->isLongCard()) return;
            const int section = target->tag();
            // The card was reused for another bill meanwhile: this answer is not its.
            if (section < 0 || section >= dataArray_.size() || dataArray_.at(section)->billLoadingID != bill->billLoadingID)
                return;
            const QStringList server = reply && reply->result ? reply->result->statusCodes() : QStringList{};
            showActions(target, bill, issueSaleM3BillActionCodes(bill->billLoadingStatue, bill->isNotValue(), server));
        },
        [] {});
}

void IssueSaleM3_BillListVC::showActions(ListCard* card, const Bill& bill, const QStringList& codes)
{
    auto* bar = static_cast<IssueSaleM3_BillCard*>(card)->bar;
    qDeleteAll(bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    barBill_ = bill;
    barCodes_ = codes;
    bar_ = bar;
    if (codes.isEmpty()) {
        bar->hide();
        return;
    }
    bar->show();
    const QHash<QString, QVariantMap> controls = IssueSale_SelectItemsUtil(issueProfile()).getBillControlsDictionary();
    const Bundle bundle = issueProfile().module.bundle();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const QString code = codes.at(i);
        const QVariantMap entry = controls.value(code);
        auto* b = new Button(bar);
        b->setObjectName(QStringLiteral("billControl_") + code);
        // A code the table lacks has neither picture nor name, as the server sent it.
        const QPixmap image = bundle.image(entry.value(QStringLiteral("image")).toString());
        if (!image.isNull()) b->setImage(image);
        b->setTitle(entry.value(QStringLiteral("name")).toString());
        b->setTitleColor(QColor(119, 119, 119));
        // Sized in pixels like every other text: a 10-point font is a third larger, and four
        // characters no longer fit the 40-pixel button ("在…送").
        b->setTitleFont(Fonts::system(10));
        b->setEnabled(!isActing());
        connect(b, &QAbstractButton::clicked, this, [this, code, bill] { actionTapped(code, bill); });
        b->show();
    }
    placeBillActions(bar);
}

void IssueSaleM3_BillListVC::actionTapped(const QString& code, const Bill& bill)
{
    if (!bill || isActing()) return;
    switch (issueSaleM3BillActionKind(code)) {
    case IssueSaleM3BillActionKind::Confirm: return confirmAndSend(code, bill);
    case IssueSaleM3BillActionKind::Push: return push(code, bill);
    case IssueSaleM3BillActionKind::ShowNumbers: return showNumbers(bill);
    case IssueSaleM3BillActionKind::None: return;
    }
}

void IssueSaleM3_BillListVC::confirmAndSend(const QString& code, const Bill& bill)
{
    const ConfirmedAction action = confirmedActions().value(code);
    const QPointer<IssueSaleM3_BillListVC> self(this);
    IssueSale_ProcessErrorTool(issueProfile()).confirmAction(text(QLatin1String(action.confirmKey)), [self, code, bill] {
        if (self) self->send(code, bill);
    });
}

void IssueSaleM3_BillListVC::send(const QString& code, const Bill& bill)
{
    // Two confirmations may stand for one bill: the second confirmed sends nothing.
    if (isActing()) return;
    const ConfirmedAction action = confirmedActions().value(code);
    IssueSale_FeatureSender::Call call;
    call.requestRole = QLatin1String(action.role);
    call.arguments = {bill->billLoadingID};
    call.screen = this;
    acting_ = true;
    enableActions(false);
    showActivityIndicatorView();
    // Whatever came of it, the bill may have moved on the server (a lost answer above all):
    // the list asks again now, and its actions wait for what the server holds.
    call.settled = [this, step = afterAction_.step()] {
        hideActivityIndicatorView();
        acting_ = false;
        step();
    };
    // An answer lost after the request went out: the bill's state is unknown, so the buttons
    // built for its old state go until the list shows it again.
    call.outcomeUnknown = [this] {
        if (bar_) qDeleteAll(bar_->findChildren<Button*>(QString(), Qt::FindDirectChildrenOnly));
        barBill_.reset();
        barCodes_.clear();
    };
    // The trader hears of the bill action and the bill lists ask again even after leaving the list.
    call.successNotifications = {issueProfile().notificationName(kBillChanged)};
    call.told = [message = text(QLatin1String(action.successKey))](const ResponseVO&) {
        return IssueSale_FeatureSender::Call::Told{message, {}};
    };
    IssueSale_FeatureSender::send(issueProfile(), std::move(call), [](const std::shared_ptr<ResponseVO>&) {}, [] {});
}

void IssueSaleM3_BillListVC::showNumbers(const Bill& bill)
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("BillLabelledQueryRequestVO");
    call.arguments = {bill->billLoadingID.isEmpty() ? QStringLiteral("--") : bill->billLoadingID};
    call.screen = this;
    IssueSale_FeatureSender::send<IssueSaleM3_BillLabelledQueryResponseVO>(
        issueProfile(), std::move(call), [this](const std::shared_ptr<IssueSaleM3_BillLabelledQueryResponseVO>& reply) {
            QStringList numbers;
            if (reply && reply->resultList)
                for (const auto& row : reply->resultList->billLabelledQueryArray) numbers.append(row->labelled);
            // A bill without numbers still answers: the alert shows with an empty text.
            ModuleAlerts::showChoice(issueProfile().module.moduleKey(), AlertCause::outcome(), text(QStringLiteral("labeledTitle")),
                                     numbers.isEmpty() ? QStringLiteral(" ") : numbers.join(u','),
                                     text(QStringLiteral("confirmButtonTitile")), QString(), {}, {});
        },
        [] {});
}

void IssueSaleM3_BillListVC::push(const QString& code, const Bill& bill)
{
    const IssueSaleProfile::Screen screen = pages_.byCode.value(code);
    NavigationController* nav = navigationController();
    if (!nav || !Storyboard::contains(screen.storyboard, screen.identifier)) return;
    ViewController* page = Storyboard::instantiate(screen.storyboard, screen.identifier);
    if (auto* password = qobject_cast<IssueSaleM3_BillPasswordVC*>(page)) password->billID = bill->billLoadingID;
    if (auto* taker = dynamic_cast<IssueSaleM3_BillTaker*>(page)) taker->takeBill(bill);
    nav->pushViewController(page, true);
}

} // namespace qorv
