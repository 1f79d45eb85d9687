/*
 * Shows a trader's allotment records as expandable cards and lets a ratio allotment be taken up on
 * a form of its own. One list class serves several lists, each described by a Member with its
 * request role, fields, sort key and card heights. A reply fills dataArray_, which is sorted and
 * then turned into card rows; from there a card and its record are matched by position. The allot
 * button hands the record's values to the take-up form, which checks the quantity, asks for
 * confirmation and sends under a lock. A successful take-up posts a notification on which the
 * ratio allotment list queries again.
 */
#include "IssueSaleTemplate/IssueSale_AllotmentScreens.h"

#include "IssueSaleTemplate/Records/IssueSaleNumbers.h"

#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "TradeKit/FieldFigure.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"

#include <QResizeEvent>
#include <algorithm>

namespace qorv {

namespace {

// The ratio allotment card adds the allot button beside the expand button.
class IssueSale_AllotmentCard : public ListCard {
public:
    IssueSale_AllotmentCard(const Bundle& bundle, const QString& identifier, const Layout& layout, bool longCard,
                            bool allots)
        : ListCard(bundle, identifier, layout, longCard)
    {
        // Without the button allot_ stays null, so the code that uses it, the caller of
        // allotButton() included, tests it first.
        if (!allots) return;
        allot_ = new Button(bundle.localizedString(QStringLiteral("issueAllotButton")), this);
        allot_->setObjectName(QStringLiteral("peishouButton"));
        allot_->setTitleColor(Qt::white);
        allot_->setBackgroundColor(QColor(233, 48, 56));
    }
    Button* allotButton() const { return allot_; }

    void matchDataWith(const CardRow& row) override
    {
        // Visibility is set both ways on each fill, so a card filled again with another row does
        // not keep the state of the earlier one.
        ListCard::matchDataWith(row);
        // An allotment taken up already offers no second take-up.
        if (allot_) allot_->setVisible(row.text(kAllottedKey) != QLatin1String("1"));
    }

    // Name of an extra column that is not a reply field: query() writes "1" there for an allotment
    // already taken up and "0" otherwise.
    static inline const QString kAllottedKey = QStringLiteral("__allotted");

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        ListCard::resizeEvent(event);
        // The button is placed from the right edge and has to follow each change of width: on a
        // card 360 wide it starts at 240 and ends at 312.
        if (allot_) allot_->setGeometry(width() - 120, 8, 72, 28);
    }

private:
    Button* allot_ = nullptr;
};

// Extra column with the record's index in dataArray_ as text; query() writes it and longHeightOf
// reads it back.
const QString kRecordKey = QStringLiteral("__row");

} // namespace

// ---------------------------------------------------------------- members

IssueSale_AllotmentListVC::Member IssueSale_AllotmentListVC::ratioAllotments(const QString& takeUpStoryboard,
                                                                             const QString& takeUpIdentifier)
{
    Member m;
    m.requestRole = QStringLiteral("IssueRatioassignQueryRequestVO");
    m.cellIdentifier = QStringLiteral("IssueM6_IssueRatioassignCell");
    // Each name is used twice, as the property read from the reply's row and, after "issueCol_",
    // as the key of its caption. Changing a spelling here therefore breaks both lookups.
    m.fields = {QStringLiteral("rationID"), QStringLiteral("commodityID"), QStringLiteral("CommodityName"),
                QStringLiteral("registerDate"), QStringLiteral("rationStartID"), QStringLiteral("rationEndID"),
                QStringLiteral("rationPrice"), QStringLiteral("advanceRationQuantity"),
                QStringLiteral("advanceRationFand"), QStringLiteral("advanceRationFreezeFand"),
                QStringLiteral("relityRationFand"), QStringLiteral("advanceRationHandFand"),
                QStringLiteral("relityRationHandFand"), QStringLiteral("handFund"), QStringLiteral("rationType"),
                QStringLiteral("turnType"), QStringLiteral("createTime"), QStringLiteral("rationPlanID"),
                QStringLiteral("relityRationQuantity")};
    // cardText formats the fields named here as numbers when the row has a value. Identifiers and
    // dates stay out of the list and are shown as they came.
    m.figures = {QStringLiteral("rationPrice"),           QStringLiteral("advanceRationQuantity"),
                 QStringLiteral("advanceRationFand"),     QStringLiteral("advanceRationFreezeFand"),
                 QStringLiteral("relityRationFand"),      QStringLiteral("advanceRationHandFand"),
                 QStringLiteral("relityRationHandFand"),  QStringLiteral("handFund"),
                 QStringLiteral("relityRationQuantity")};
    m.sortKey = QStringLiteral("rationID");
    // An allotted row has less to show open than one still waiting for its take-up.
    m.longHeight = [](const Record& row) { return issueSaleFieldText(row, "turnType") == QLatin1String("1") ? 250 : 300; };
    // allots puts the button on the card and takenUp hides it row by row, so the two belong
    // together: without takenUp each row would count as still open.
    m.allots = true;
    m.takenUp = [](const Record& row) { return issueSaleFieldText(row, "turnType") == QLatin1String("1"); };
    // The take-up form posts this same name after a success, so the two spellings have to stay
    // equal.
    m.requeryNotifications = {QStringLiteral("ReissueSuccess")};
    // peishouButtonCilck makes the form from these two names; if they do not lead to an
    // IssueSale_ReissueCommoditySureVC, the button does nothing.
    m.takeUpStoryboard = takeUpStoryboard;
    m.takeUpIdentifier = takeUpIdentifier;
    return m;
}

IssueSale_AllotmentListVC::Member IssueSale_AllotmentListVC::ratioDeals()
{
    Member m;
    m.requestRole = QStringLiteral("IssueRadtotradeQueryRequestVO");
    m.cellIdentifier = QStringLiteral("IssueM6_IssueRatioassignQueryCell");
    // The name field is commodityName here, with a small c, where the ratio allotments have
    // CommodityName; the card builder tells the lists apart by that spelling.
    m.fields = {QStringLiteral("tradeID"), QStringLiteral("rationID"), QStringLiteral("rationPlanID"),
                QStringLiteral("commodityID"), QStringLiteral("commodityName"), QStringLiteral("registDate"),
                QStringLiteral("rationStartID"), QStringLiteral("rationStopID"), QStringLiteral("tradePrcie"),
                QStringLiteral("tradeQuatity"), QStringLiteral("tradeFand"), QStringLiteral("tradeHandFand"),
                QStringLiteral("tradeDate"), QStringLiteral("tradeDateTime")};
    // The entries have to match those in fields letter for letter, because cardText looks the
    // field's name up in this list; one that differs leaves its value unformatted.
    m.figures = {QStringLiteral("tradePrcie"), QStringLiteral("tradeQuatity"), QStringLiteral("tradeFand"),
                 QStringLiteral("tradeHandFand")};
    m.sortKey = QStringLiteral("tradeID");
    m.longHeight = [](const Record&) { return 230; };
    return m;
}

IssueSale_AllotmentListVC::Member IssueSale_AllotmentListVC::targetedAllotments()
{
    Member m;
    m.requestRole = QStringLiteral("IssuepecassignOrderQueryRequestVO");
    m.cellIdentifier = QStringLiteral("IssueM6_IssuepecassignOrderCell");
    // The spellings differ from the ratio lists' because each list names the properties of its own
    // reply rows. Do not carry a field name over from another list unchecked.
    m.fields = {QStringLiteral("radtionID"), QStringLiteral("radtionPlanID"), QStringLiteral("commodityID"),
                QStringLiteral("commodityName"), QStringLiteral("radtionStartDate"), QStringLiteral("raditionEndDate"),
                QStringLiteral("raditionPrice"), QStringLiteral("raditionQuatity"), QStringLiteral("creatTime"),
                QStringLiteral("freezeFand"), QStringLiteral("freezeHandFand")};
    m.figures = {QStringLiteral("raditionPrice"), QStringLiteral("raditionQuatity"), QStringLiteral("freezeFand"),
                 QStringLiteral("freezeHandFand")};
    m.sortKey = QStringLiteral("radtionID");
    m.longHeight = [](const Record&) { return 180; };
    return m;
}

IssueSale_AllotmentListVC::Member IssueSale_AllotmentListVC::targetedDeals()
{
    Member m;
    m.requestRole = QStringLiteral("IssueSpecassignTradeQueryRequestVO");
    m.cellIdentifier = QStringLiteral("IssueM6_IssuepecassignOrderQueryCell");
    m.fields = {QStringLiteral("tradeID"), QStringLiteral("rationID"), QStringLiteral("commodityID"),
                QStringLiteral("commodityName"), QStringLiteral("rationStartID"), QStringLiteral("rationStopID"),
                QStringLiteral("tradePrcie"), QStringLiteral("tradeQuatity"), QStringLiteral("tradeFand"),
                QStringLiteral("tradeHandFand"), QStringLiteral("tradeDate"), QStringLiteral("rationPlanID")};
    m.figures = {QStringLiteral("tradePrcie"), QStringLiteral("tradeQuatity"), QStringLiteral("tradeFand"),
                 QStringLiteral("tradeHandFand")};
    m.sortKey = QStringLiteral("tradeID");
    // This list has two fields fewer than ratioDeals, registDate and tradeDateTime, and opens 30
    // less high.
    m.longHeight = [](const Record&) { return 200; };
    return m;
}

// ---------------------------------------------------------------- the list role

IssueSale_AllotmentListVC::IssueSale_AllotmentListVC(IssueSaleProfile profile, Member member, QWidget* parent)
    : IssueSale_FeatureListVC(std::move(profile), parent), member_(std::move(member))
{
    ExpandableCardList::Spec spec;
    spec.shortIdentifier = member_.cellIdentifier;
    spec.longIdentifier = member_.cellIdentifier + QStringLiteral("_long");
    spec.shortHeight = member_.shortHeight;
    // Only a starting value: longHeightOf below works out the open height for each row.
    spec.longHeight = member_.shortHeight;
    spec.longHeightOf = [this](const CardRow& row) {
        // Text that is no number reads as 0, which is still out of range for an empty list. A row
        // that cannot be matched to a record gets the short height.
        const qsizetype index = row.text(kRecordKey).toLongLong(); // not a reply figure: the card's own row index
        if (!member_.longHeight || index < 0 || index >= dataArray_.size()) return member_.shortHeight;
        return member_.longHeight(*dataArray_.at(index));
    };
    const Bundle bundle = issueProfile().module.bundle();
    // Copied out for the card factory, which is called after spec has been moved into the list.
    const QString shortId = spec.shortIdentifier, longId = spec.longIdentifier;
    spec.makeCard = [this, bundle, shortId, longId](bool longCard) -> ListCard* {
        ListCard::Layout layout;
        // Without a nameKey of its own, a member gets the spelling its fields carry: CommodityName
        // for the ratio allotments, commodityName for the other lists here.
        const bool ratio = member_.fields.contains(QStringLiteral("CommodityName"));
        layout.nameKey = !member_.nameKey.isEmpty() ? member_.nameKey
                         : ratio                    ? QStringLiteral("CommodityName")
                                                    : QStringLiteral("commodityName");
        for (const QString& f : member_.fields) {
            // The name and the id have their own places in the layout and would otherwise be
            // listed a second time.
            if (f == layout.nameKey || f == layout.idKey) continue;
            layout.fields.append(ListCard::Field(f, QStringLiteral("issueCol_") + f, member_.emptyText));
        }
        // The short card shows the first lines only.
        if (!longCard) layout.fields = layout.fields.mid(0, member_.shortFields);
        // With allotsOnOpenCardOnly the trader has to open a card to see the button; otherwise the
        // short and the long card both carry it.
        const bool allots = member_.allots && (longCard || !member_.allotsOnOpenCardOnly);
        auto* card = new IssueSale_AllotmentCard(bundle, longCard ? longId : shortId, layout, longCard, allots);
        // The tag is read at the click rather than when the card is made, so the card answers for
        // the row it stands for at that moment.
        if (Button* allot = card->allotButton())
            connect(allot, &QAbstractButton::clicked, this, [this, card] { peishouButtonCilck(card->tag()); });
        return card;
    };
    list_ = std::make_unique<ExpandableCardList>(tableView(), std::move(spec));
}

IssueSale_AllotmentListVC::~IssueSale_AllotmentListVC()
{
    // list_ is destroyed with the members right after this body, while the table view can live on
    // into the base destructor, so the view has to let go of its data source first.
    tableView()->setDataSource(nullptr);
}

void IssueSale_AllotmentListVC::viewDidLoad()
{
    IssueSale_FeatureListVC::viewDidLoad();
    // A member without names subscribes to nothing here.
    for (const QString& name : member_.requeryNotifications) requeryOn(name);
}

void IssueSale_AllotmentListVC::dataArrayChangeOrder(QList<std::shared_ptr<Record>>& rows, const char* key)
{
    // The sort is stable, so rows that compare equal keep the order the server sent. key points
    // into the caller's buffer and is used only during this call.
    std::stable_sort(rows.begin(), rows.end(), [key](const auto& a, const auto& b) {
        return IssueSaleNumber::numberedBefore(issueSaleFieldText(*a, key), issueSaleFieldText(*b, key));
    });
}

QString IssueSale_AllotmentListVC::cardText(const Record& row, const QString& field) const
{
    // A member's own text function takes over completely: neither the turnType wording nor the
    // number format below is applied to its result.
    if (member_.text) return member_.text(*this, row, field);
    // The named variable keeps the bytes alive while issueSaleFieldText reads them through a plain
    // pointer.
    const QByteArray property = field.toUtf8();
    const QString value = issueSaleFieldText(row, property.constData());
    // Anything but "1", an empty value included, reads as not allotted. This agrees with the
    // takenUp test of ratioAllotments, so the wording and the button do not contradict each other.
    if (field == QLatin1String("turnType"))
        return text(value == QLatin1String("1") ? QStringLiteral("issueRatioAllotted") : QStringLiteral("issueRatioNotAllotted"));
    // A figure the row left out keeps the card's own empty text.
    if (member_.figures.contains(field) && !value.trimmed().isEmpty()) return IssueSaleNumber::sentText(value);
    return value;
}

void IssueSale_AllotmentListVC::query()
{
    IssueSale_FeatureSender::Call call;
    call.requestRole = member_.requestRole;
    call.screen = this;
    // A failed query touches neither dataArray_ nor the cards: the rows of the last answer stay,
    // and finishQuery is given their count.
    IssueSale_FeatureSender::send(
        issueProfile(), std::move(call),
        [this](const std::shared_ptr<ResponseVO>& reply) {
            dataArray_ = issueSaleListRows(reply);
            const QByteArray key = member_.sortKey.toUtf8();
            // Sorting has to come before the rows are built, because each row stores its index and
            // a later sort would tie cards to other records. An empty sort key keeps the server's
            // order.
            if (!key.isEmpty()) dataArrayChangeOrder(dataArray_, key.constData());
            // The column numbers used below rest on this order: fields, then index, then flag.
            // With the 19 fields of the ratio allotments the index is column 19 and the flag
            // column 20.
            QStringList keys = member_.fields;
            keys.append(kRecordKey);
            keys.append(IssueSale_AllotmentCard::kAllottedKey);
            // One key list serves all rows instead of a copy for each.
            const auto shared = std::make_shared<const QStringList>(keys);
            QList<CardRow> rows;
            for (qsizetype i = 0; i < dataArray_.size(); ++i) {
                CardRow row(shared);
                for (qsizetype f = 0; f < member_.fields.size(); ++f) row.set(f, cardText(*dataArray_.at(i), member_.fields.at(f)));
                row.set(member_.fields.size(), QString::number(i));
                // A member without a takenUp test gets "0" on each row.
                const bool takenUp = member_.takenUp && member_.takenUp(*dataArray_.at(i));
                row.set(member_.fields.size() + 1, takenUp ? QStringLiteral("1") : QStringLiteral("0"));
                rows.append(row);
            }
            list_->setRows(std::move(rows));
            finishQuery(dataArray_.size());
        },
        [this] { finishQuery(dataArray_.size()); });
}

void IssueSale_AllotmentListVC::peishouButtonCilck(int section)
{
    // A section outside the present rows, as can follow a shorter reply, is ignored.
    if (section < 0 || section >= dataArray_.size()) return;
    // The row is held by the call: a refresh during the refusal's alert cannot pull it away.
    const std::shared_ptr<Record> held = dataArray_.at(section);
    // The member's check comes before the form is made, so a refusal leaves nothing to clean up.
    if (member_.canTakeUp && !member_.canTakeUp(*this, *held)) return;
    auto* sure = qobject_cast<IssueSale_ReissueCommoditySureVC*>(
        Storyboard::instantiate(member_.takeUpStoryboard, member_.takeUpIdentifier));
    if (!sure) return;
    const Record& row = *held;
    // A member with handOver fills the form by itself; the field names further down are those of
    // the ratio allotments and are not read for it.
    if (member_.handOver) {
        member_.handOver(row, *sure);
        // Without a navigation controller nothing would take the form over, so it is deleted here.
        if (NavigationController* nav = navigationController()) nav->pushViewController(sure, true);
        else delete sure;
        return;
    }
    // viewDidLoad copies these values into the labels, so they are filled before the push.
    sure->billID = issueSaleFieldText(row, "rationID");
    sure->commodityID = issueSaleFieldText(row, "commodityID");
    sure->commodityName = issueSaleFieldText(row, "CommodityName");
    sure->startTime = issueSaleFieldText(row, "rationStartID");
    sure->endTime = issueSaleFieldText(row, "rationEndID");
    // Used twice by the form: shown as the offered quantity and, unless a check hook is set, taken
    // as the upper bound in failedCheck.
    sure->reissueQuantity = issueSaleFieldText(row, "advanceRationQuantity");
    if (NavigationController* nav = navigationController()) nav->pushViewController(sure, true);
    else delete sure;
}

// ---------------------------------------------------------------- take-up

IssueSale_ReissueCommoditySureVC::IssueSale_ReissueCommoditySureVC(IssueSaleProfile profile, QWidget* parent)
    : IssueSale_ReissueCommoditySureVC(std::move(profile), Hooks(), parent)
{
}

// The shorter constructor comes here with empty hooks. Each unset hook falls back to the ratio
// allotment's behaviour, so a variant sets only what differs.
IssueSale_ReissueCommoditySureVC::IssueSale_ReissueCommoditySureVC(IssueSaleProfile profile, Hooks hooks,
                                                                   QWidget* parent)
    : IssueSale_BaseViewController(std::move(profile), parent), hooks_(std::move(hooks))
{
    const auto label = [this](Label*& out, const char* name) {
        out = new Label(this);
        // shownLabels() finds the labels by these object names, and the names given in the hooks
        // have to match them.
        out->setObjectName(QLatin1String(name));
    };
    label(billIDlab, "billIDlab");
    label(commodityIDlab, "commodityIDlab");
    label(commodityNamelab, "commodityNamelab");
    label(startTimelab, "startTimelab");
    label(endTimelab, "endTimelab");
    label(reissueQuantitylab, "reissueQuantitylab");
    label(maxreissueQuantitylab, "maxreissueQuantitylab");
    label(labelPrice, "labelPrice");
    label(labelFee, "labelFee");
    quantityTF = new TextField(this);
    quantityTF->setObjectName(QStringLiteral("quantityTF"));
    // A quantity of units, typed on a number pad.
    quantityTF->setKeyboardType(TextField::KeyboardType::NumberPad);
    submitBtn = new Button(this);
    submitBtn->setObjectName(QStringLiteral("submitBtn"));
    connect(submitBtn, &QAbstractButton::clicked, this, [this] { btnSubReissueMakeSureClick(); });
    FormKeys::setSubmit(this, submitBtn);
    // textChanged also fires for text set by code, so the hook hears of a proposed quantity and of
    // a cleared field as well as of typing.
    connect(quantityTF, &QLineEdit::textChanged, this, [this](const QString& q) {
        if (hooks_.quantityChanged) hooks_.quantityChanged(*this, q);
    });
    // The button follows the lock by itself, so code that takes or releases the lock need not
    // enable or disable it.
    lock_.setOnChange([this](bool locked) { submitBtn->setEnabled(!locked); });
}

QString IssueSale_ReissueCommoditySureVC::failedCheck(const QString& quantity, const QString& offered)
{
    // A typed word or "NaN" is no quantity: refused like an empty one, not compared as NaN.
    if (!AmountFormat::typedNonZero(quantity)) return QStringLiteral("txReissueQuantityIsNil");
    // An offer that did not read bounds nothing here: the centre holds the take-up to it.
    const Figure offer = Figure::readSent(offered);
    // A quantity equal to the offer passes: with 100 offered, "100" is accepted and "101" is
    // refused.
    if (Figure::read(quantity).isAbove(offer))
        return QStringLiteral("txReissueQuantityIsUpMax");
    // An empty result means the check passed; the other results are bundle keys that the caller
    // turns into a message.
    return QString();
}

void IssueSale_ReissueCommoditySureVC::viewDidLoad()
{
    IssueSale_BaseViewController::viewDidLoad();
    setLogoTitle(text(QStringLiteral("reissueQueryTitle")));
    billIDlab->setText(billID);
    commodityIDlab->setText(commodityID);
    commodityNamelab->setText(commodityName);
    startTimelab->setText(startTime);
    endTimelab->setText(endTime);
    reissueQuantitylab->setText(IssueSaleNumber::sentText(reissueQuantity));
    submitBtn->setTitle(text(QStringLiteral("issueSubmit")));
    submitBtn->setTitleColor(Qt::white);
    submitBtn->setBackgroundColor(QColor(70, 145, 238));
    const QList<QPair<Label*, QString>> shown = shownLabels();
    // Each label is hidden first, so those the form does not list stay out of sight. With the
    // default list these are labelPrice and labelFee.
    for (Label* l : {billIDlab, commodityIDlab, commodityNamelab, startTimelab, endTimelab, reissueQuantitylab,
                     maxreissueQuantitylab, labelPrice, labelFee})
        l->hide();
    for (const auto& [value, key] : shown) {
        value->show();
        auto* caption = new Label(text(key), this);
        // resizeEvent looks the caption up by this name, so the suffix has to be the same in both
        // places.
        caption->setObjectName(value->objectName() + QStringLiteral("Caption"));
        caption->setTextColor(QColor(120, 120, 120));
        caption->show();
    }
    // The captions came after the last layout: lay the form out again with them.
    QResizeEvent relayout(size(), size());
    resizeEvent(&relayout);
    // A load hook takes the place of the maximum query. No reply will come to add the toolbar in
    // that case, so it is added at once.
    if (hooks_.load) {
        hooks_.load(*this);
        addToolbarToKeyboard();
        return;
    }
    // The maximum only informs and proposes: failedCheck compares with reissueQuantity, so a
    // failed query does not change the bound.
    IssueSale_FeatureSender::Call call;
    call.requestRole = QStringLiteral("IssueRatioassignMaxqtyQueryRequestVO");
    call.arguments = {billID};
    call.screen = this;
    IssueSale_FeatureSender::send<IssueSale_IssueRatioassignMaxqtyQueryResponseVO>(
        issueProfile(), std::move(call),
        [this](const std::shared_ptr<IssueSale_IssueRatioassignMaxqtyQueryResponseVO>& reply) {
            // Either the reply or its result may be null; both cases are handled like a maximum
            // that was sent empty.
            const QString max = reply && reply->result ? reply->result->maxQuatity : QString();
            // A maximum that does not read shows "--" and proposes no quantity.
            maxreissueQuantitylab->setText(IssueSaleNumber::sentOrBlank(max));
            quantityTF->setText(FieldFigure::quantity(max).value_or(QString()));
            addToolbarToKeyboard();
        },
        [] {});
}

QList<QPair<Label*, QString>> IssueSale_ReissueCommoditySureVC::shownLabels() const
{
    // Labels from the hooks replace the default list as a whole, and their order is the order of
    // the lines on the form.
    QList<QPair<QString, QString>> names = hooks_.labels;
    if (names.isEmpty())
        names = {{QStringLiteral("billIDlab"), QStringLiteral("issueCol_rationID")},
                 {QStringLiteral("commodityIDlab"), QStringLiteral("issueCol_commodityID")},
                 {QStringLiteral("commodityNamelab"), QStringLiteral("issueCol_commodityName")},
                 {QStringLiteral("startTimelab"), QStringLiteral("issueCol_rationStartID")},
                 {QStringLiteral("endTimelab"), QStringLiteral("issueCol_rationEndID")},
                 {QStringLiteral("reissueQuantitylab"), QStringLiteral("issueCol_advanceRationQuantity")},
                 {QStringLiteral("maxreissueQuantitylab"), QStringLiteral("issueCol_maxReissueQuantity")}};
    QList<QPair<Label*, QString>> out;
    // A name that no label carries is passed over, so a misspelt one silently drops its line. Only
    // direct children are searched.
    for (const auto& [name, caption] : names)
        if (auto* l = findChild<Label*>(name, Qt::FindDirectChildrenOnly)) out.append({l, caption});
    return out;
}

void IssueSale_ReissueCommoditySureVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_BaseViewController::resizeEvent(event);
    int y = 16;
    for (const auto& [value, key] : shownLabels()) {
        // A resize can come before viewDidLoad has made the captions, hence the test; viewDidLoad
        // runs the layout again once they exist.
        if (auto* caption = findChild<Label*>(value->objectName() + QStringLiteral("Caption")))
            caption->setGeometry(16, y, 120, 28);
        value->setGeometry(140, y, width() - 156, 28);
        y += 32;
    }
    // Each shown line takes 32, so the seven default labels end at 16 + 7 * 32 = 240, which puts
    // the field at 248 and the button at 300.
    quantityTF->setGeometry(16, y + 8, width() - 32, 36);
    submitBtn->setGeometry(16, y + 60, width() - 32, 44);
}

void IssueSale_ReissueCommoditySureVC::btnSubReissueMakeSureClick()
{
    // Here the lock is only tested, to spare the trader a second confirmation while a take-up is
    // under way. It is taken in ReissueMakeSure_ok, so cancelling leaves nothing to release.
    if (lock_.isLocked()) return;
    quantityTF->clearFocus();
    const IssueSale_ProcessErrorTool tool(issueProfile());
    // A check hook replaces failedCheck entirely and has to follow the same convention: empty for
    // passed, else a bundle key.
    const QString failed = hooks_.check ? hooks_.check(*this, quantityTF->text()) : failedCheck(quantityTF->text(), reissueQuantity);
    if (!failed.isEmpty()) {
        tool.processMessage(AlertCause::repeating(QStringLiteral("form check")), text(failed));
        return;
    }
    // The trader may answer after the form has gone; the QPointer is then null and nothing is
    // sent.
    const QPointer<IssueSale_ReissueCommoditySureVC> self(this);
    tool.confirmAction(text(hooks_.confirmKey), [self] {
        if (self) self->ReissueMakeSure_ok();
    });
}

void IssueSale_ReissueCommoditySureVC::ReissueMakeSure_ok()
{
    // This is the check that counts: if two confirmations are answered, the second gets no ticket
    // while the first take-up is still open.
    const std::optional<InFlightLock::Ticket> ticket = lock_.acquire();
    if (!ticket) return;
    // makeRequest decides, not requestRole: hooks that set a role without makeRequest still send
    // the ratio request.
    const QString role = hooks_.makeRequest ? hooks_.requestRole : QStringLiteral("IssueRatioassignSureRequestVO");
    // Names and values are paired by position: rationID takes billID and rationQuatity the field's
    // text as it stands now, after the confirmation.
    auto request = hooks_.makeRequest
                       ? hooks_.makeRequest(*this)
                       : IssueSale_FeatureSender::makeRequest(issueProfile(), role,
                                                              {QStringLiteral("rationID"), QStringLiteral("rationQuatity")},
                                                              {billID, quantityTF->text()});
    // The lock is released by hand because settled, which does it otherwise, belongs to a call
    // that is not sent in this case.
    if (!request) {
        lock_.release(*ticket);
        return;
    }
    IssueSale_FeatureSender::Call call;
    call.requestRole = role;
    call.request = request;
    call.screen = this;
    // The ticket is copied into the closure, since the local optional is gone by the time the
    // request settles.
    call.settled = [this, t = *ticket] { lock_.release(t); };
    // A take-up that may stand leaves no quantity behind to be sent a second time.
    call.outcomeUnknown = [this] { quantityTF->clear(); };
    // The trader hears of the take-up and the allotment lists ask again even after leaving the form.
    call.successNotifications = {QStringLiteral("ReissueSuccess")};
    const QPointer<IssueSale_ReissueCommoditySureVC> self(this);
    // The message is fetched now and kept in the closure, so telling it does not need the form.
    // Only the step back does, and it is skipped when the form or its navigation controller is
    // gone.
    call.told = [self, message = text(QStringLiteral("issuebudayuzuidaSuccess"))](const ResponseVO&) {
        return IssueSale_FeatureSender::Call::Told{message, [self] {
                                                       if (self && self->navigationController())
                                                           self->navigationController()->popViewController(true);
                                                   }};
    };
    // With the field emptied, pressing the button again fails the default quantity check instead
    // of sending the same take-up twice.
    IssueSale_FeatureSender::send(issueProfile(), std::move(call),
                                  [this](const std::shared_ptr<ResponseVO>&) { quantityTF->clear(); }, [] {});
}

} // namespace qorv
