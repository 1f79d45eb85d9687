/*
 * Lists a trader's bill applications as expandable cards and carries out the actions each record
 * allows. deliveryRecords and transferRecords each build a Member holding what differs between the
 * two lists: fields, sort order, texts, allowed actions and their requests. query() fills
 * dataArray_ and sorts it before building the card rows; from then on a card's tag and its extra
 * row column are positions in that array. A tapped button runs through actionTapped, an optional
 * quotation and the confirmation page to send(), after which the list is queried again. Choosing
 * and viewing numbers branch off in actionTapped.
 */
#include "IssueSaleTemplate/Delivery/IssueSale_BillRecordsVC.h"

#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/Records/IssueSaleNumbers.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include <QResizeEvent>
#include <algorithm>

namespace qorv {

namespace {

// An extra column that query() puts after the member's fields in each row. It holds the record's
// index in dataArray_, so that the height callback, which is handed a CardRow and no tag, can find
// the record.
const QString kBillRowKey = QStringLiteral("__row");
// An open card with actions is this much taller than one without (400 against 352).
constexpr int kStripHeight = 48;

// A record card whose open form carries the action buttons its record allows.
class IssueSale_BillRecordCard : public ListCard {
public:
    // The action buttons are built for the long card alone. A short card leaves buttons_ empty, so
    // the loops in matchDataWith and layoutButtons do nothing there.
    IssueSale_BillRecordCard(const Bundle& bundle, const QString& identifier, const Layout& layout, bool longCard,
                             const QList<IssueSale_BillRecordsVC::ActionSpec>& actions,
                             std::function<IssueSaleBillActions(int tag)> actionsFor,
                             std::function<void(IssueSale_BillRecordsVC::Action, int tag)> tapped)
        : ListCard(bundle, identifier, layout, longCard), actionsFor_(std::move(actionsFor))
    {
        // Keeps the order of the layout's fields, because fitFields pairs the caption at index i
        // with the value label of key i.
        for (const Field& f : layout.fields) keys_.append(f.key);
        if (!longCard) return;
        for (const auto& spec : actions) {
            auto* b = new Button(bundle.localizedString(spec.buttonKey), this);
            b->setObjectName(spec.buttonName);
            b->setTitleColor(Qt::white);
            b->setBackgroundColor(spec.action == IssueSale_BillRecordsVC::Action::Cancel ? QColor(166, 166, 166)
                                                                                         : QColor(233, 48, 56));
            const auto action = spec.action;
            // The tag is read at the click, not captured here, so the tap acts on the row the card
            // stands for at that moment.
            QObject::connect(b, &QAbstractButton::clicked, this, [this, tapped, action] { tapped(action, tag()); });
            buttons_.append({action, b});
        }
    }
    // Fills the labels, then decides the buttons from the record behind tag(). The tag must
    // therefore be set before this call, or the buttons answer for another row.
    void matchDataWith(const CardRow& row) override
    {
        ListCard::matchDataWith(row);
        const IssueSaleBillActions a = actionsFor_ ? actionsFor_(tag()) : IssueSaleBillActions{};
        for (const auto& [action, button] : buttons_) {
            bool shown = false;
            switch (action) {
            case IssueSale_BillRecordsVC::Action::Cancel: shown = a.cancel; break;
            case IssueSale_BillRecordsVC::Action::Confirm: shown = a.confirm; break;
            case IssueSale_BillRecordsVC::Action::ChooseNumbers: shown = a.chooseNumbers; break;
            case IssueSale_BillRecordsVC::Action::SeeNumbers: shown = a.seeNumbers; break;
            }
            // Both conditions must hold: an action that is allowed still shows no button while the
            // record's strip flag is off.
            button->setVisible(a.strip && shown);
        }
        // When the strip appears or goes, the fields must be laid out afresh. fitFields scales the
        // positions the captions have right now, so calling it again on its own result would
        // shrink them twice; sending a resize of unchanged size lets the base class place them
        // first.
        if (strip_ != a.strip) {
            strip_ = a.strip;
            QResizeEvent again(size(), size());
            resizeEvent(&again);
        } else {
            layoutButtons();
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // The order matters: the base class places the fields, fitFields then squeezes those
        // positions, and the buttons go into the room left at the foot.
        ListCard::resizeEvent(event);
        fitFields();
        layoutButtons();
    }

private:
    // The card's fields fill it down to its foot; with the action strip shown they close up
    // above it (the buttons covered the application and update times on the last line).
    void fitFields()
    {
        const QList<Label*> captions = captionLabels();
        if (captions.isEmpty()) return;
        const int top = captions.first()->y();
        const int room = height() - 4 - top;
        // Example with the strip shown, a height of 400 and the first caption at y 40: room is 356
        // and scale is 308/356, about 0.865. A caption at y 340 moves to 40 + 260 = 300, clear of
        // the buttons, which start at 356. Without the strip, or with no more room than the strip
        // takes, the scale stays 1.
        const double scale = strip_ && room > kStripHeight ? double(room - kStripHeight) / room : 1.0;
        for (int i = 0; i < captions.size() && i < keys_.size(); ++i) {
            Label* caption = captions.at(i);
            Label* value = label(keys_.at(i));
            const int y = top + qRound((caption->y() - top) * scale);
            // The height never falls below 14, so a squeezed line keeps room for its text: a
            // caption 15 high would scale to 13 and gets 14. The value label takes its caption's y
            // and height, which keeps the two on one line.
            const int h = qMax(14, qRound(caption->height() * scale));
            caption->setGeometry(caption->x(), y, caption->width(), h);
            if (value) value->setGeometry(value->x(), y, value->width(), h);
        }
    }
    void layoutButtons()
    {
        // Places the visible buttons from the right edge, walking the list backwards so that they
        // read left to right in the order of the member's actions. On a card 360 wide the last
        // visible button starts at x 272 and the one before it at 200, each 68 wide with a gap of
        // 4.
        int x = width() - 16;
        for (auto it = buttons_.crbegin(); it != buttons_.crend(); ++it) {
            // isHidden() tells what setVisible asked of the button itself. isVisible() would also
            // be false while the card is not on screen yet, and the buttons would then stay
            // unplaced.
            if (it->second->isHidden()) continue;
            x -= 72;
            it->second->setGeometry(x, height() - kStripHeight + 4, 68, 32);
        }
    }
    std::function<IssueSaleBillActions(int)> actionsFor_;
    QList<QPair<IssueSale_BillRecordsVC::Action, Button*>> buttons_;
    QStringList keys_;
    // The strip state the fields were last laid out for. It starts false, so the first record with
    // a strip triggers a new layout.
    bool strip_ = false;
};

// Reads one field of a record by name. The UTF-8 copy of the name lives until the call returns, so
// the pointer is valid for the length of the call and no longer.
QString billRecordText(const Record& record, const QString& field)
{
    return issueSaleFieldText(record, field.toUtf8().constData());
}

// Turns a state code into its text by exact comparison. A code the table lacks, or an empty one,
// gives an empty text, so the card shows a blank instead of the raw code.
QString billRecordStateText(const QString& value, std::initializer_list<std::pair<const char*, const char*>> table)
{
    for (const auto& [code, text] : table)
        if (value == QLatin1String(code)) return QString::fromUtf8(text);
    return QString();
}

} // namespace

// ---------------------------------------------------------------- members

IssueSale_BillRecordsVC::Member IssueSale_BillRecordsVC::deliveryRecords(const QString& chooseStoryboard,
                                                                       const QString& chooseIdentifier)
{
    Member m;
    m.requestRole = QStringLiteral("BillLoadingQueryRequestVO");
    m.cellIdentifier = QStringLiteral("IssueM6_BillQueryViewController_shortCell");
    for (const char* f : {"billLoadingID", "commodityID", "commodityName", "warehouseID", "warehouseName",
                          "deliverQuantity", "deliverNumber", "deliverLastDate", "billLoadingStatue", "isNot",
                          "freezeTreadeFund", "freezeInsuranceFund", "freezeWareHouseFund", "freezeHostingFund",
                          "putTreadeFund", "putInsuranceFund", "putWareHouseFund", "putHostingFund", "registerDate",
                          "updateTime"})
        m.fields.append(QLatin1String(f));
    // This one property serves twice: it is the card's id field, and its value is the argument
    // that send() and seeNumbers pass to the server.
    m.keyProperty = QStringLiteral("billLoadingID");
    // The 48 between the two heights equals kStripHeight, so with the strip shown the fields keep
    // the room they have on a card without it.
    m.longHeight = [](const IssueSale_BillRecordsVC&, const Record&, const IssueSaleBillActions& a) {
        return a.strip ? 400.0 : 352.0;
    };
    m.sort = [](QList<std::shared_ptr<Record>>& rows) {
        // Later applications first; a time that does not read counts as the oldest.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            // A strict comparison, as std::stable_sort requires; applications with equal times
            // keep the order of the reply.
            return issueSaleBillSeconds(billRecordText(*a, QStringLiteral("registerDate"))) >
                   issueSaleBillSeconds(billRecordText(*b, QStringLiteral("registerDate")));
        });
    };
    m.cardText = [](const IssueSale_BillRecordsVC&, const Record& row, const QString& field) {
        const QString value = billRecordText(row, field);
        // State fields are translated before the figures are looked at. Every field in neither
        // group is shown as the server sent it.
        if (field == QLatin1String("billLoadingStatue"))
            return billRecordStateText(value, {{"0", "交收申请"}, {"1", "交收确定"}, {"2", "交收撤销"}});
        if (field == QLatin1String("isNot")) return billRecordStateText(value, {{"1", "未选号"}, {"0", "已选号"}});
        static const QStringList figures = {
            QStringLiteral("deliverQuantity"),     QStringLiteral("deliverNumber"),     QStringLiteral("freezeTreadeFund"),
            QStringLiteral("freezeInsuranceFund"), QStringLiteral("freezeWareHouseFund"), QStringLiteral("freezeHostingFund"),
            QStringLiteral("putTreadeFund"),       QStringLiteral("putInsuranceFund"),  QStringLiteral("putWareHouseFund"),
            QStringLiteral("putHostingFund")};
        // A quantity or fund that does not read shows "--", never the word.
        return figures.contains(field) ? IssueSaleNumber::sentOrBlank(value) : value;
    };
    // The actions depend on the session's commodity table as well as on the record: while the
    // table or the commodity's row is absent, isBillOf gives 0.
    m.actionsOf = [](const IssueSale_BillRecordsVC& vc, const Record& row) {
        return issueSaleDeliveryActions(vc.isBillOf(billRecordText(row, QStringLiteral("commodityID"))),
                                        billRecordText(row, QStringLiteral("isNot")),
                                        billRecordText(row, QStringLiteral("billLoadingStatue")));
    };
    // The order here is the order of the buttons on the card. ChooseNumbers and SeeNumbers need no
    // confirm caption or success text, since actionTapped hands them to their own methods before
    // any page is built; seeNumbers writes its request role itself.
    m.actions = {
        {Action::Cancel, QStringLiteral("logoutButton"), QStringLiteral("billAction_cancel"), QStringLiteral("bill_cancel"),
         QStringLiteral("BillLoadingCancelRequestVO"), QStringLiteral("cancel_bill_success"),
         QStringLiteral("broadcast_bill_cancel")},
        {Action::Confirm, QStringLiteral("setButton"), QStringLiteral("billAction_outbound"), QStringLiteral("bill_isOK"),
         QStringLiteral("MakesureOutBoundRequestVO"), QStringLiteral("ok_bill_success"), QString()},
        {Action::ChooseNumbers, QStringLiteral("selectNumberButton"), QStringLiteral("billAction_chooseNumbers"), {}, {},
         {}, {}},
        {Action::SeeNumbers, QStringLiteral("seeNumberButton"), QStringLiteral("billAction_seeNumbers"), {},
         QStringLiteral("BillLabelledQueryRequestVO"), {}, {}},
    };
    // The lines of the confirmation page, the same for Cancel and Confirm. showPage uses them when
    // the member sets no actionPageLines.
    m.pageLines = [](const Record& row) {
        return QList<IssueSale_BillAlertVC::Line>{
            {QStringLiteral("CommodityID"), QStringLiteral("billCol_commodityID"), billRecordText(row, QStringLiteral("commodityID"))},
            {QStringLiteral("houseID"), QStringLiteral("billCol_warehouseID"), billRecordText(row, QStringLiteral("warehouseID"))},
            {QStringLiteral("querty"), QStringLiteral("billCol_quantity"), IssueSaleNumber::sentOrBlank(billRecordText(row, QStringLiteral("deliverQuantity")))},
        };
    };
    // This differs from the broadcast_bill_cancel that the Cancel action posts, so after a
    // cancellation send() queries this list directly instead of relying on the notification.
    m.requeryNotification = QStringLiteral("broadcast_bill_status");
    m.chooseStoryboard = chooseStoryboard;
    m.chooseIdentifier = chooseIdentifier;
    return m;
}

IssueSale_BillRecordsVC::Member IssueSale_BillRecordsVC::transferRecords()
{
    Member m;
    m.requestRole = QStringLiteral("ChangeBillLoadingDetailRequestVO");
    m.cellIdentifier = QStringLiteral("IssueM6_ChangBillQueryCell");
    for (const char* f : {"billID", "commodityID", "commodityName", "deliveryQuantity", "deliveryRate", "stay",
                          "putTreadeFund", "putInsuranceFund", "putWareHouseFund", "putHostingFund", "firmID",
                          "creatTime", "updateTime"})
        m.fields.append(QLatin1String(f));
    m.keyProperty = QStringLiteral("billID");
    // The strip adds 40 here, less than kStripHeight. fitFields still keeps 48 free for the
    // buttons, so the fields share 8 less than on a card without the strip.
    m.longHeight = [](const IssueSale_BillRecordsVC&, const Record&, const IssueSaleBillActions& a) {
        return a.strip ? 270.0 : 230.0;
    };
    m.sort = [](QList<std::shared_ptr<Record>>& rows) {
        // Transfer numbers are numbers: 100 comes before 10 and 9.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return IssueSaleNumber::numberedBefore(billRecordText(*a, QStringLiteral("billID")),
                                                   billRecordText(*b, QStringLiteral("billID")));
        });
    };
    m.cardText = [](const IssueSale_BillRecordsVC&, const Record& row, const QString& field) {
        const QString value = billRecordText(row, field);
        if (field == QLatin1String("stay")) return billRecordStateText(value, {{"0", "申请"}, {"1", "确定过户"}, {"2", "已撤销"}});
        // A transfer without an update time shows "--". The field is not among the figures below,
        // so it needs this case of its own.
        if (field == QLatin1String("updateTime") && value.isEmpty()) return QStringLiteral("--");
        static const QStringList figures = {QStringLiteral("deliveryQuantity"), QStringLiteral("deliveryRate"),
                                            QStringLiteral("putTreadeFund"),    QStringLiteral("putInsuranceFund"),
                                            QStringLiteral("putWareHouseFund"), QStringLiteral("putHostingFund")};
        return figures.contains(field) ? IssueSaleNumber::sentOrBlank(value) : value;
    };
    // The state alone decides here; unlike a delivery, the commodity table is not asked.
    m.actionsOf = [](const IssueSale_BillRecordsVC&, const Record& row) {
        return issueSaleTransferActions(billRecordText(row, QStringLiteral("stay")));
    };
    // The server decides whether this trader may confirm or revoke: no side is asked here.
    m.actions = {
        // The confirm page's button has a caption of its own: the fee state "refunded" it
        // once borrowed told the trader the opposite of what the button does.
        {Action::Confirm, QStringLiteral("setButton"), QStringLiteral("billAction_transfer"),
         QStringLiteral("bill_changeOwnerSure"), QStringLiteral("ChangeBillLoadingRequestVO"),
         QStringLiteral("issuebillCostQuerySuccess"), QString()},
        {Action::Cancel, QStringLiteral("logoutButton"), QStringLiteral("billAction_revoke"), QStringLiteral("bill_cancel"),
         QStringLiteral("TransferRevokeRequestVO"), QStringLiteral("cancel_billChange_success"),
         QStringLiteral("broadcast_bill_changeOwner_cancel")},
    };
    m.pageLines = [](const Record& row) {
        return QList<IssueSale_BillAlertVC::Line>{
            {QStringLiteral("CommodityID"), QStringLiteral("billCol_commodityID"), billRecordText(row, QStringLiteral("commodityID"))},
            {QStringLiteral("changeBillID"), QStringLiteral("billCol_transferID"), billRecordText(row, QStringLiteral("billID"))},
            {QStringLiteral("querty"), QStringLiteral("billCol_quantity"), billRecordText(row, QStringLiteral("deliveryQuantity"))},
        };
    };
    // As with deliveries, neither action posts this name: Confirm posts nothing and Cancel posts
    // broadcast_bill_changeOwner_cancel. The list therefore queries again from send() after both,
    // and on this notification when it is posted elsewhere.
    m.requeryNotification = QStringLiteral("broadcast_bill_changeOwner");
    return m;
}

// ---------------------------------------------------------------- the list role

IssueSale_BillRecordsVC::IssueSale_BillRecordsVC(IssueSaleProfile profile, Member member, QWidget* parent)
    : IssueSale_FeatureListVC(std::move(profile), parent), member_(std::move(member))
{
    ExpandableCardList::Spec spec;
    spec.shortIdentifier = member_.cellIdentifier;
    spec.longIdentifier = member_.cellIdentifier + QStringLiteral("_long");
    spec.shortHeight = member_.shortHeight;
    spec.longHeight = member_.shortHeight;
    spec.footerHeight = 5;
    spec.longHeightOf = [this](const CardRow& row) {
        // Text that is not a number reads as 0, which is the first record, so query() has to set
        // this column on every row.
        const qsizetype index = row.text(kBillRowKey).toLongLong(); // not a reply figure: the card's own row index
        // Falls back to the short height when the member has no height rule or the index lies
        // outside dataArray_.
        if (!member_.longHeight || index < 0 || index >= dataArray_.size()) return member_.shortHeight;
        const Record& record = *dataArray_.at(index);
        return member_.longHeight(*this, record, actionsOf(record));
    };
    const Bundle bundle = issueProfile().module.bundle();
    // The two identifiers are copied into the lambda because spec itself is moved into the list
    // below, while cards are made later.
    spec.makeCard = [this, bundle, shortId = spec.shortIdentifier, longId = spec.longIdentifier](bool longCard) -> ListCard* {
        ListCard::Layout layout;
        layout.idKey = member_.keyProperty;
        for (const QString& f : member_.fields) {
            // The id and the name have their own keys in the layout, so they are left out here and
            // do not appear twice. Each remaining field needs a caption under "billCol_" plus its
            // name; a field added to a member needs that text too.
            if (f == layout.nameKey || f == layout.idKey) continue;
            layout.fields.append(ListCard::Field(f, QStringLiteral("billCol_") + f));
        }
        // A short card shows the first six fields left after the id and name are taken out, so the
        // order of the member's fields decides what is seen before a card is opened.
        if (!longCard) layout.fields = layout.fields.mid(0, 6);
        // The card's callbacks hold a guarded pointer, so a card that outlives the screen finds
        // null instead of a dangling pointer.
        const QPointer<IssueSale_BillRecordsVC> self(this);
        return new IssueSale_BillRecordCard(
            bundle, longCard ? longId : shortId, layout, longCard, member_.actions,
            [self](int tag) {
                // A tag outside the present records gives no actions, which also hides the strip.
                if (!self || tag < 0 || tag >= self->dataArray_.size()) return IssueSaleBillActions{};
                return self->actionsOf(*self->dataArray_.at(tag));
            },
            [self](Action action, int tag) {
                if (self) self->actionTapped(action, tag);
            });
    };
    list_ = std::make_unique<ExpandableCardList>(tableView(), std::move(spec));
}

IssueSale_BillRecordsVC::~IssueSale_BillRecordsVC()
{
    // list_ is destroyed before the base class, which the table view belongs to. Clearing the data
    // source first keeps the table from asking a list that is already gone.
    tableView()->setDataSource(nullptr);
}

void IssueSale_BillRecordsVC::viewDidLoad()
{
    IssueSale_FeatureListVC::viewDidLoad();
    requeryOn(issueProfile().notificationName(member_.requeryNotification.toUtf8()));
}

// The bill flag of a commodity from the session's table. It is 0 when the session data, the table
// or the commodity's row is missing; nothing is requested from the server to fill the gap.
int IssueSale_BillRecordsVC::isBillOf(const QString& commodityID) const
{
    const auto memory = IssueSale_MemoryData::existingFor(issueProfile());
    const auto dic = memory ? memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic) : nullptr;
    const auto row = dic ? dic->value(commodityID) : nullptr;
    // A flag that does not read is no bill flag: no bill action is offered for it.
    return row ? row->isBillValue().value_or(0) : 0;
}

IssueSaleBillActions IssueSale_BillRecordsVC::actionsOf(const Record& row) const
{
    return member_.actionsOf ? member_.actionsOf(*this, row) : IssueSaleBillActions{};
}

// The text shown on the card, with the field's raw text when the member has no rule of its own.
// Requests read the record directly and so send the server's values, not these display texts.
QString IssueSale_BillRecordsVC::cardText(const Record& row, const QString& field) const
{
    return member_.cardText ? member_.cardText(*this, row, field) : billRecordText(row, field);
}

// Asks for the records and rebuilds the list from the reply. viewDidLoad registers the member's
// notification for a repeat, and send() calls this after an accepted action.
void IssueSale_BillRecordsVC::query()
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = member_.requestRole;
    call.screen = this;
    IssueSale_FeatureSender::send(
        issueProfile(), std::move(call),
        [this](const std::shared_ptr<ResponseVO>& reply) {
            dataArray_ = issueSaleListRows(reply);
            // Sorting must come before the rows are built: the index column and the card tags
            // refer to the sorted order, and sorting afterwards would make a tap act on another
            // record.
            if (member_.sort) member_.sort(dataArray_);
            QStringList keys = member_.fields;
            // The names and the values are matched by position: the fields fill slots 0 to n-1 and
            // the row index goes into slot n. One shared key list serves all rows.
            keys.append(kBillRowKey);
            const auto shared = std::make_shared<const QStringList>(keys);
            QList<CardRow> rows;
            for (qsizetype i = 0; i < dataArray_.size(); ++i) {
                CardRow row(shared);
                for (qsizetype f = 0; f < member_.fields.size(); ++f)
                    row.set(f, cardText(*dataArray_.at(i), member_.fields.at(f)));
                row.set(member_.fields.size(), QString::number(i));
                rows.append(row);
            }
            list_->setRows(std::move(rows));
            finishQuery(dataArray_.size());
        },
        [this] { finishQuery(dataArray_.size()); });
}

// The way from a tapped button to its effect. A section outside the records or an action the
// member does not list is ignored.
void IssueSale_BillRecordsVC::actionTapped(Action action, int section)
{
    if (section < 0 || section >= dataArray_.size()) return;
    // The record as it stands now: a re-query before the confirmation changes nothing.
    const std::shared_ptr<const Record> row = dataArray_.at(section);
    const auto spec = std::find_if(member_.actions.cbegin(), member_.actions.cend(),
                                   [action](const ActionSpec& s) { return s.action == action; });
    if (spec == member_.actions.cend()) return;
    if (action == Action::ChooseNumbers) return chooseNumbers(row);
    if (action == Action::SeeNumbers) return seeNumbers(row);
    // Without a quotation role the page opens at once, and its lines are built with a null quote;
    // an actionPageLines function has to cope with that.
    if (spec->quoteRole.isEmpty()) return showPage(*spec, row, nullptr);
    IssueSale_FeatureSender::Call call;
    call.requestRole = spec->quoteRole;
    // The arguments go out in the order of quoteFields, so that order has to be the one the
    // request expects.
    for (const QString& f : spec->quoteFields) call.arguments.append(billRecordText(*row, f));
    call.screen = this;
    // A failed quotation shows no page: the error tool has said why.
    IssueSale_FeatureSender::send(issueProfile(), std::move(call),
                                  [this, s = *spec, row](const std::shared_ptr<ResponseVO>& reply) {
                                      if (reply) showPage(s, row, reply.get());
                                  },
                                  [] {});
}

// Opens the confirmation page over the screen. Lines made for the action win over the member's
// common lines, and a member with neither gets a page without lines. quote is read during this
// call and is not kept.
void IssueSale_BillRecordsVC::showPage(const ActionSpec& spec, std::shared_ptr<const Record> row, const ResponseVO* quote)
{
    const QList<IssueSale_BillAlertVC::Line> lines =
        member_.actionPageLines ? member_.actionPageLines(*row, spec.action, quote)
        : member_.pageLines     ? member_.pageLines(*row)
                                : QList<IssueSale_BillAlertVC::Line>{};
    auto* page = new IssueSale_BillAlertVC(issueProfile().module.bundle(), lines);
    page->setObjectName(member_.cellIdentifier + QStringLiteral("Alert"));
    page->okButton()->setTitle(text(spec.okKey));
    const QPointer<IssueSale_BillRecordsVC> self(this);
    // Confirming sends the record the page was opened for, held by its own shared pointer, even
    // when the list was queried again meanwhile. If the list screen is gone, confirming sends
    // nothing.
    page->setPromiseBlock([self, s = spec, row] {
        if (self) self->send(s, row);
    });
    overlay_ = page;
    page->showOver(this);
}

// Sends the confirmed action with the record's key as its one argument: billLoadingID for a
// delivery, billID for a transfer.
void IssueSale_BillRecordsVC::send(const ActionSpec& spec, std::shared_ptr<const Record> row)
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = spec.requestRole;
    call.arguments = {billRecordText(*row, member_.keyProperty)};
    call.screen = this;
    // The trader hears of the bill action and the bill lists ask again even after leaving
    // the list; this list asks itself unless it hears of it.
    if (!spec.postNotification.isEmpty())
        call.successNotifications = {issueProfile().notificationName(spec.postNotification.toUtf8())};
    // Picks the text shown after success: the server's message if RESULT holds one, else the
    // action's fallback. The fallback is looked up now and captured by value, so the function does
    // not touch this screen and can run after it has closed.
    call.told = [fallback = text(spec.fallbackKey)](const ResponseVO& reply) {
        const Field* f = reply.fieldTable().find(QStringLiteral("RESULT"));
        // The cast gives null when RESULT is a record of another type, and the fallback text is
        // then used. The const_cast is there because record() takes a non-const reply.
        const auto* result =
            f ? dynamic_cast<const ResponseResultVO*>(f->record(const_cast<ResponseVO&>(reply), false)) : nullptr;
        return IssueSale_FeatureSender::Call::Told{
            result && !result->retMessage.isEmpty() ? result->retMessage : fallback, {}};
    };
    // True when the action posts the very notification this list listens to. Querying from the
    // callback as well would then ask the server twice. An action that posts nothing gives false,
    // so the callback queries.
    const bool hearsOfIt = !spec.postNotification.isEmpty() && spec.postNotification == member_.requeryNotification;
    IssueSale_FeatureSender::send(issueProfile(), std::move(call), [this, hearsOfIt](const std::shared_ptr<ResponseVO>&) {
        if (!hearsOfIt) query();
    }, [] {});
}

// Shows the numbers already assigned to a delivery. It changes nothing on the server side of the
// list, so no new query follows.
void IssueSale_BillRecordsVC::seeNumbers(const std::shared_ptr<const Record>& row)
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("BillLabelledQueryRequestVO");
    call.arguments = {billRecordText(*row, member_.keyProperty)};
    call.screen = this;
    IssueSale_FeatureSender::send<IssueSale_BillLabelledQueryResponseVO>(
        issueProfile(), std::move(call),
        [this](const std::shared_ptr<IssueSale_BillLabelledQueryResponseVO>& reply) {
            // The numbers exactly as the server wrote them.
            ModuleAlerts::showMessage(issueProfile().module.moduleKey(), AlertCause::outcome(), text(QStringLiteral("labeledTitle")),
                                      reply && reply->result ? reply->result->code : QString(),
                                      text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default);
        },
        [] {});
}

// Opens the screen where numbers are chosen for a delivery. Until it is pushed the screen belongs
// to this method, so each way out that does not push it deletes it.
void IssueSale_BillRecordsVC::chooseNumbers(const std::shared_ptr<const Record>& row)
{
    ViewController* screen = Storyboard::instantiate(member_.chooseStoryboard, member_.chooseIdentifier);
    auto* taker = dynamic_cast<IssueSale_BillNumberTaker*>(screen);
    // Covers both a storyboard that yields no screen and a screen that cannot take a delivery;
    // deleting a null pointer does nothing.
    if (!taker) {
        delete screen;
        return;
    }
    // The delivery is handed over before the push, so the screen has its data before it is shown.
    // All four arguments are strings, so a swapped order would still compile: delivery, quantity,
    // warehouse, commodity.
    taker->takeDelivery(billRecordText(*row, QStringLiteral("billLoadingID")),
                        billRecordText(*row, QStringLiteral("deliverQuantity")),
                        billRecordText(*row, QStringLiteral("warehouseID")),
                        billRecordText(*row, QStringLiteral("commodityID")));
    if (NavigationController* nav = navigationController()) nav->pushViewController(screen, true);
    else delete screen;
}

} // namespace qorv
