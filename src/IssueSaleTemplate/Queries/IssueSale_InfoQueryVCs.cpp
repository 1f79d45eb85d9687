/*
 * Drives three query screens from their Spec tables: widgets are built first, query() sends a
 * request carrying the session, and the reply handler fills the widgets. On the commodity and fund
 * screens a spec entry ties a reply field, a caption and a value label together, and labels are
 * found by name in labels_. The commodity screen also shares the module's memory: it takes its
 * starting commodity from the day's tables there and may publish changed tables back. The trade
 * summary holds its rows in dataArray_, and a tap on a card comes back as a position in that list,
 * so rows and cards have to be replaced together.
 */
#include "IssueSaleTemplate/Queries/IssueSale_InfoQueryVCs.h"

#include "HttpTrade/ReplyCode.h"

#include "IssueSaleTemplate/Records/IssueSaleM3Records.h"

#include "IssueSaleTemplate/IssueSale_FeatureList.h"
#include "IssueSaleTemplate/IssueSale_GuideOverlay.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/Format.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <QResizeEvent>

namespace qorv {

namespace {

// Lays value labels under their captions, one per line.
void issueSaleLayLines(const QList<QPair<Label*, Label*>>& lines, int width, int top)
{
    // y moves down line by line. With top 10 and three lines of normal height the lines start at
    // 10, 38 and 66: 26 for the text and 2 for the gap.
    int y = top;
    for (const auto& [caption, value] : lines) {
        int height = 26;
        // isHidden() reports the label's own state and not that of its parents, so lines can be
        // laid out before the screen itself is shown.
        if (value && !value->isHidden()) {
            // At a width of 375 the caption runs from 15 to 187 and the value from 187 to 359, so
            // the two halves meet without overlapping and a margin stays on both sides.
            value->setGeometry(width / 2, y, width / 2 - 15, height);
            // A value that wraps takes the lines its text needs at this width.
            if (value->numberOfLines() != 1) {
                // The label already has its width from the call above when the hint is read. qMax
                // lets the line grow but never drop below 26. This branch serves labels such as
                // tradeIDAndName, which is set to 0 lines.
                height = qMax(height, value->sizeHint().height());
                value->setGeometry(width / 2, y, width / 2 - 15, height);
            }
        }
        if (caption && !caption->isHidden()) caption->setGeometry(15, y, width / 2 - 15, 26);
        // A line whose caption and value are both hidden adds nothing to y, so the lines below
        // close the gap. This is how an amount hidden at zero leaves no hole.
        if ((caption && !caption->isHidden()) || (value && !value->isHidden())) y += height + 2;
    }
}

} // namespace

// ---------------------------------------------------------------- the commodity query

QList<IssueSale_QueryCommodityVC::Label_> IssueSale_QueryCommodityVC::standardLabels()
{
    using F = IssueSale_FormatColItemInfoTool;
    // Turns a pointer to a QString member into a text function. The pointer is captured by value
    // because the function lives on inside the Label_ long after this call has returned.
    const auto plain = [](QString Info::*field) {
        return [field](const Info& i, const F&, const Bundle&) -> std::optional<QString> { return i.*field; };
    };
    // The order here is the order on screen. The outlet names are also keys for other methods:
    // viewDidLoad writes to commodityID and commodityName directly, so a label list has to contain
    // both, and withLimitsNotBelowZero finds its entry by the name spreadUpAndDown.
    return {
        {QStringLiteral("commodityID"), QStringLiteral("cell_commodityID"), plain(&Info::commodityID)},
        {QStringLiteral("commodityName"), QStringLiteral("cell_commodityName"), plain(&Info::commodityName)},
        {QStringLiteral("prevClear"), QStringLiteral("cell_prevClear"),
         [](const Info& i, const F& f, const Bundle&) -> std::optional<QString> { return f.getFormatResult(i.prevClearValue(), 8); }},
        {QStringLiteral("ctrtSize"), QStringLiteral("cell_ctrtSize"),
         [](const Info& i, const F&, const Bundle&) -> std::optional<QString> { return i.ctrtSizeValue().fixedText(2); }},
        {QStringLiteral("spread"), QStringLiteral("cell_spread"),
         [](const Info& i, const F&, const Bundle&) -> std::optional<QString> { return i.spreadValue().fixedText(2); }},
        {QStringLiteral("spreadQuerty"), QStringLiteral("cell_spreadQuerty"),
         [](const Info& i, const F&, const Bundle&) -> std::optional<QString> { return i.spreadQuertyValue().wholeText(); }},
        {QStringLiteral("maxCount"), QStringLiteral("cell_maxCount"),
         [](const Info& i, const F&, const Bundle&) -> std::optional<QString> {
             // "%.0d" writes nothing for 0.
             const Figure n = i.maxCountValue();
             // A count that did not read is settled first, so it shows its own placeholder and is
             // not taken for -1 or 0.
             if (!n.known()) return n.wholeText();
             if (n == Figure::of(-1)) return QStringLiteral("不限制");
             // The empty text is a real value and clears the label, whereas nullopt would leave
             // the previous text standing. So -1 shows the words for no limit, 0 shows nothing and
             // 200 shows 200.
             return n.isZero() ? QStringLiteral("") : n.wholeText();
         }},
        {QStringLiteral("spreadUpAndDown"), QStringLiteral("cell_spreadUpAndDown"),
         [](const Info& i, const F& f, const Bundle&) -> std::optional<QString> {
             // The lower limit comes first, then the upper one. Both use format type 8, which
             // withLimitsNotBelowZero replaces with the caller's own type.
             return QStringLiteral("%1-%2").arg(f.getFormatResult(i.spreadDownValue(), 8), f.getFormatResult(i.spreadUpValue(), 8));
         }},
        {QStringLiteral("isBill"), QStringLiteral("cell_isBill"),
         [](const Info& i, const F&, const Bundle&) -> std::optional<QString> {
             // The test is for exactly 1; every other value shows 否.
             return i.isBillValue() == 1 ? QStringLiteral("是") : QStringLiteral("否");
         }},
        {QStringLiteral("unit"), QStringLiteral("cell_unit"), plain(&Info::unit)},
        {QStringLiteral("commodityStatus"), QStringLiteral("cell_commodityStatus"),
         [](const Info& i, const F&, const Bundle& b) -> std::optional<QString> {
             if (i.statusValue() == 0) return b.localizedString(QStringLiteral("inStory"));
             if (i.statusValue() == 1) return b.localizedString(QStringLiteral("downStory"));
             // A state other than 0 or 1 has no text here, and nullopt makes refreshCommodityInfo
             // leave the label as it is.
             return std::nullopt;
         }},
        {QStringLiteral("deliveryDate"), QStringLiteral("cell_deliveryDate"),
         [](const Info& i, const F&, const Bundle&) -> std::optional<QString> {
             // Keeps the date and drops a time behind it: a text of 19 characters loses its last
             // 9, while one of 10 or fewer is shown unchanged.
             return i.deliveryDate.size() > 10 ? i.deliveryDate.left(10) : i.deliveryDate;
         }},
    };
}

// Swaps only the text function of spreadUpAndDown and keeps its caption and place. The list is
// taken by value, so the caller's own list stays as it was, and a list without that outlet comes
// back unchanged.
QList<IssueSale_QueryCommodityVC::Label_> IssueSale_QueryCommodityVC::withLimitsNotBelowZero(QList<Label_> labels,
                                                                                           int moneyType)
{
    for (Label_& l : labels) {
        if (l.outlet != QLatin1String("spreadUpAndDown")) continue;
        l.text = [moneyType](const Info& i, const IssueSale_FormatColItemInfoTool& f, const Bundle&) -> std::optional<QString> {
            // A market without a limit on a side states it as 0 or below.
            const auto limit = [&f, moneyType](const Figure& v) {
                // known() is asked before the value is compared, so a limit that did not read
                // passes through and keeps its placeholder instead of turning into 0. A lower
                // limit of -1 and an upper one of 12.5 are formatted as 0 and 12.5.
                return f.getFormatResult(v.known() && v.value() <= 0 ? Figure::of(0) : v, moneyType);
            };
            return QStringLiteral("%1-%2").arg(limit(i.spreadDownValue()), limit(i.spreadUpValue()));
        };
    }
    return labels;
}

QList<IssueSale_QueryCommodityVC::Label_> IssueSale_QueryCommodityVC::m3Labels(int moneyType)
{
    using F = IssueSale_FormatColItemInfoTool;
    using Text = std::optional<QString>;
    // Gives null when the record is not of the M3 type. The entries below each allow for that: the
    // two quantities fall back to "0", the commission and fee lines return nullopt and leave their
    // labels alone.
    const auto m3 = [](const Info& i) { return dynamic_cast<const IssueSaleM3_CommodityQueryInfo*>(&i); };
    // Money is the generation's type 7.
    const auto money = [moneyType](const F& f, const Figure& v) { return f.getFormatResult(v, moneyType); };
    const auto shortest = [](const Figure& v) { return v.plainText(); };
    // A fee in percent ("%.2f%%") or as an amount ("%.2f"); "--" when it did not read.
    const auto fee = [](const Figure& v, bool percent) {
        // 0.5 becomes "0.50%" as a percentage and "0.50" as an amount. The number is printed as it
        // stands, without being multiplied by 100.
        return v.known() ? qorv::format(QLatin1String(percent ? "%.2f%%" : "%.2f"), v.value()) : v.wholeText();
    };
    return {
        {QStringLiteral("commodityID"), QStringLiteral("cell_commodityID"),
         [](const Info& i, const F&, const Bundle&) -> Text { return i.commodityID; }},
        {QStringLiteral("commodityName"), QStringLiteral("cell_commodityName"),
         [](const Info& i, const F&, const Bundle&) -> Text { return i.commodityName; }},
        {QStringLiteral("prevClear"), QStringLiteral("cell_prevClear"),
         [money](const Info& i, const F& f, const Bundle&) -> Text { return money(f, i.prevClearValue()); }},
        {QStringLiteral("ctrtSize"), QStringLiteral("cell_ctrtSize"),
         [](const Info& i, const F&, const Bundle&) -> Text { return i.ctrtSizeValue().fixedText(2); }},
        {QStringLiteral("spread"), QStringLiteral("cell_spread"),
         [](const Info& i, const F&, const Bundle&) -> Text { return i.spreadValue().fixedText(2); }},
        {QStringLiteral("quantity"), QStringLiteral("cell_issueQuantity"),
         [m3](const Info& i, const F&, const Bundle&) -> Text { return m3(i) ? m3(i)->quantityValue().wholeText() : QStringLiteral("0"); }},
        {QStringLiteral("oQuantity"), QStringLiteral("cell_oQuantity"),
         [m3](const Info& i, const F&, const Bundle&) -> Text { return m3(i) ? m3(i)->oQuantityValue().wholeText() : QStringLiteral("0"); }},
        {QStringLiteral("spreadUpAndDown"), QStringLiteral("cell_spreadUpAndDown"),
         [money](const Info& i, const F& f, const Bundle&) -> Text {
             return QStringLiteral("%1-%2").arg(money(f, i.spreadDownValue()), money(f, i.spreadUpValue()));
         }},
        {QStringLiteral("deliveryDate"), QStringLiteral("cell_deliveryDate"),
         [](const Info& i, const F&, const Bundle&) -> Text { return i.deliveryDate; }},
        {QStringLiteral("deliveryCommType"), QStringLiteral("cell_deliveryCommType"),
         [m3](const Info& i, const F&, const Bundle& b) -> Text {
             // The text follows commTypeValue although the outlet is named deliveryCommType. The
             // same value picks the format of the buyAndSellChangeBail line below, so those two
             // lines agree with each other.
             const std::optional<int> kind = m3(i) ? m3(i)->commTypeValue() : std::nullopt;
             // An empty optional equals no number, so a missing kind fails both comparisons and
             // ends at nullopt without a separate test.
             if (kind == 1) return b.localizedString(QStringLiteral("byPercent"));
             if (kind == 2) return b.localizedString(QStringLiteral("byQuantity"));
             return std::nullopt;
         }},
        {QStringLiteral("buyAndSellChangeBail"), QStringLiteral("cell_buyAndSellChangeBail"),
         [m3, shortest, fee](const Info& i, const F&, const Bundle&) -> Text {
             const auto* r = m3(i);
             if (!r) return std::nullopt;
             // Kind 1 shows both figures as percentages, so 5 and 3 give "5.00%/3.00%". Kind 2
             // shows them in their plain form, without forcing two decimals.
             if (r->commTypeValue() == 1)
                 return QStringLiteral("%1/%2").arg(fee(r->bOpenCommValue(), true), fee(r->sellChangeBailValue(), true));
             if (r->commTypeValue() == 2) return QStringLiteral("%1/%2").arg(shortest(r->bOpenCommValue()), shortest(r->sellChangeBailValue()));
             return std::nullopt;
         }},
        {QStringLiteral("commodity_billRegisterFees"), QStringLiteral("cell_billRegisterFees"),
         [m3, fee](const Info& i, const F&, const Bundle&) -> Text {
             const auto* r = m3(i);
             // The two bill fees follow deliveryCommTypeValue, not the commTypeValue used by the
             // commission lines above. Kind 1 is a percentage and kind 2 an amount; another kind,
             // or a record that is not M3, leaves the label unchanged. The null test has to come
             // first because the rest reads through r.
             if (!r || (r->deliveryCommTypeValue() != 1 && r->deliveryCommTypeValue() != 2)) return std::nullopt;
             return fee(r->billRegisterFeesValue(), r->deliveryCommTypeValue() == 1);
         }},
        {QStringLiteral("commodity_billUnRegisterFees"), QStringLiteral("cell_billUnRegisterFees"),
         [m3, fee](const Info& i, const F&, const Bundle&) -> Text {
             const auto* r = m3(i);
             if (!r || (r->deliveryCommTypeValue() != 1 && r->deliveryCommTypeValue() != 2)) return std::nullopt;
             return fee(r->billUnRegisterFeesValue(), r->deliveryCommTypeValue() == 1);
         }},
        {QStringLiteral("commodityStatus"), QStringLiteral("cell_commodityStatus"),
         [](const Info& i, const F&, const Bundle& b) -> Text {
             static const char* keys[] = {"currentlyValid", "historyOrJiaoshou", "suspendTrade"};
             const std::optional<int> state = i.statusValue();
             if (!state) return std::nullopt;
             return b.localizedString(QLatin1String(keys[*state]));
         }},
    };
}

IssueSale_QueryCommodityVC::Commodity IssueSale_QueryCommodityVC::startCommodity(
    const QString& savedID, const IssueSale_MemoryData::CommodityRows& rows, const IssueSale_MemoryData::CommodityDic& dic)
{
    if (rows.isEmpty()) return nullptr;
    // value() gives a null pointer for an ID the table does not hold, for example a saved
    // commodity that is no longer listed, and the first row is used instead.
    if (!savedID.isEmpty())
        if (const auto found = dic.value(savedID)) return found;
    return rows.first();
}

IssueSale_QueryCommodityVC::IssueSale_QueryCommodityVC(IssueSaleProfile profile, Spec spec,
                                                       IssueSale_QueryScreen::SearchOpener search, QWidget* parent)
    : IssueSale_QueryScreen(std::move(profile), SuccessRule::ZeroOnly, parent), spec_(std::move(spec)), search_(std::move(search))
{
    // profile and spec have been moved from by the initializer list, so the body has to read
    // issueProfile() and spec_ rather than the parameters.
    const Bundle bundle = issueProfile().module.bundle();
    // Captions are kept by position and values by outlet. resizeEvent pairs captions_.at(i) with
    // spec_.labels.at(i), so this loop must append exactly one caption per entry, in spec order.
    // Outlets must be unique, since a second insert under the same name would replace the first
    // label in the hash.
    for (const Label_& l : spec_.labels) {
        auto* caption = new Label(bundle.localizedString(l.captionKey), this);
        caption->setTextColor(QColor(120, 120, 120));
        captions_.append(caption);
        auto* value = new Label(this);
        value->setObjectName(l.outlet);
        labels_.insert(l.outlet, value);
    }
    // The lookups are tested because a spec may leave an outlet out; the M3 labels, for instance,
    // have no isBill.
    if (Label* limits = labels_.value(QStringLiteral("spreadUpAndDown"))) limits->setAdjustsFontSizeToFitWidth(true);
    if (Label* bill = labels_.value(QStringLiteral("isBill"))) bill->setTextColor(QColor(233, 48, 56));
}

IssueSale_QueryCommodityVC::~IssueSale_QueryCommodityVC()
{
    // The next visit of this trader and market starts where this one ended.
    if (const auto m = IssueSale_MemoryData::existingFor(issueProfile()))
        IssueSale_NSUserDefaultsTools(issueProfile()).setLastCommodityID(*m, currentCommodityID_);
    // guide_ is a QPointer and reads null once the overlay has been destroyed, so this reaches
    // only an overlay that still exists.
    if (guide_) guide_->deleteLater();
}

void IssueSale_QueryCommodityVC::viewDidLoad()
{
    IssueSale_QueryScreen::viewDidLoad();
    setLogoTitle(text(QStringLiteral("commodityInfoQueryTitle")));
    auto* searchItem = new BarButtonItem(text(QStringLiteral("searchTitle")), BarButtonItem::Style::Plain, navigationItem());
    searchItem->setObjectName(QStringLiteral("searchCommodity"));
    connect(searchItem, &BarButtonItem::triggered, this, [this] { searchCommodity(); });
    navigationItem()->setRightBarButtonItem(searchItem);

    const auto m = memory();
    const auto rows = m->snapshot(IssueSale_MemoryData::kCommodityInfoArray);
    // With no table or an empty one nothing is requested on opening. The screen then waits for a
    // commodity to be picked in the search.
    if (rows && !rows->isEmpty()) {
        const QString saved = IssueSale_NSUserDefaultsTools(issueProfile()).lastCommodityID(*m);
        const Commodity start = startCommodity(saved, *rows, *m->snapshot(IssueSale_MemoryData::kCommodityInfoDic));
        // The ID has to be set before sendRequet(), which copies it into the request. The ID and
        // name from the day's table fill their labels right away, and the reply overwrites them
        // later.
        currentCommodityID_ = start->commodityID;
        labels_.value(QStringLiteral("commodityID"))->setText(start->commodityID);
        // isNull() is narrower than isEmpty(): a name that was never set shows "--", while one
        // that is present but empty shows as empty.
        labels_.value(QStringLiteral("commodityName"))->setText(start->commodityName.isNull() ? QStringLiteral("--") : start->commodityName);
        sendRequet();
    }
}

void IssueSale_QueryCommodityVC::viewWillAppear(bool animated)
{
    IssueSale_QueryScreen::viewWillAppear(animated);
    // The stored flag is checked again at each appearance. If it has been set in the meantime, an
    // overlay left from an earlier appearance is taken down.
    if (IssueSale_NSUserDefaultsTools(issueProfile()).isGuidePageTappedInCommodityInfo()) {
        if (guide_) guide_->deleteLater();
        return;
    }
    QWidget* host = window();
    // No second overlay is built while one exists. window() returns the widget itself when it has
    // no window above it, so host == this means there is no surrounding window to cover yet; a
    // later appearance tries again.
    if (guide_ || !host || host == this) return;
    // The overlay's callback holds a guarded pointer, so a tap that arrives after this screen is
    // gone does nothing.
    const QPointer<IssueSale_QueryCommodityVC> self(this);
    guide_ = new IssueSale_GuideOverlay(text(QStringLiteral("commodityGuideText")), [self] {
        if (self) self->tapGuideView();
    }, host, this);
    guide_->setObjectName(issueProfile().module.className(spec_.guideName));
}

// Runs from the overlay's own callback, so the overlay is hidden at once but deleted through the
// event loop; deleting it directly would destroy the object still making the call. Storing the
// flag keeps viewWillAppear from building another.
void IssueSale_QueryCommodityVC::tapGuideView()
{
    if (guide_) {
        guide_->hide();
        guide_->deleteLater();
    }
    IssueSale_NSUserDefaultsTools(issueProfile()).setIsGuidePageTappedInCommodityInfo(true);
}

void IssueSale_QueryCommodityVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_QueryScreen::resizeEvent(event);
    QList<QPair<Label*, Label*>> lines;
    for (int i = 0; i < spec_.labels.size(); ++i) lines.append(qMakePair(captions_.at(i), labels_.value(spec_.labels.at(i).outlet)));
    issueSaleLayLines(lines, width(), 10);
}

void IssueSale_QueryCommodityVC::sendRequet()
{
    auto request = sessionRequest<IssueSale_CommodityQueryRequestVO>(QStringLiteral("CommodityQueryRequestVO"));
    request->commodityID = currentCommodityID_;
    send<IssueSale_CommodityQueryResponseVO>(
        request,
        [this](const std::shared_ptr<IssueSale_CommodityQueryResponseVO>& reply) {
            // A reply without a record changes nothing: the labels and commodityInfo_ keep what
            // they had.
            if (!reply->resultList || reply->resultList->commodityQueryArray.isEmpty()) return;
            // The record is stored first because refreshCommodityInfo() reads commodityInfo_ and
            // takes no argument. The day's tables are brought up to date before the labels are
            // written.
            commodityInfo_ = reply->resultList->commodityQueryArray.first();
            upDateCommodityInfo(commodityInfo_);
            refreshCommodityInfo();
        },
        [this] { hideActivityIndicatorView(); });
    // Without a transport nothing goes out, and nothing would end the indicator.
    if (transport()) showActivityIndicatorView();
}

void IssueSale_QueryCommodityVC::upDateCommodityInfo(const Commodity& row)
{
    if (!spec_.writesNamesBack || !row) return;
    const auto m = memory();
    const auto dic = m->snapshot(IssueSale_MemoryData::kCommodityInfoDic);
    const auto known = dic ? dic->value(row->commodityID) : nullptr;
    // Only the name is compared. A reply that differs in other fields but carries the known name
    // publishes nothing and posts nothing. An ID the dictionary lacks counts as a change, since
    // known is null then.
    if (known && known->commodityName == row->commodityName) return;
    // Both tables are published whole: readers keep the tables they hold.
    IssueSale_MemoryData::CommodityDic newDic = dic ? *dic : IssueSale_MemoryData::CommodityDic{};
    newDic.insert(row->commodityID, row);
    IssueSale_MemoryData::CommodityRows rows = *m->snapshot(IssueSale_MemoryData::kCommodityInfoArray);
    // Replaces matching rows in place, so the order of the list stays as it was and no row is
    // added. A commodity found in neither table therefore enters the dictionary alone.
    for (auto& r : rows)
        if (r && r->commodityID == row->commodityID) r = row;
    m->publish(IssueSale_MemoryData::kCommodityInfoDic, newDic);
    m->publish(IssueSale_MemoryData::kCommodityInfoArray, rows);
    // Posted after both tables are published, so a listener that reads them in response finds the
    // new name in each.
    ModuleNotifications::post(issueProfile().module, issueProfile().notificationName("Commodity_Change"));
}

void IssueSale_QueryCommodityVC::refreshCommodityInfo()
{
    // There is no record until the first reply with a row has arrived, and the text functions need
    // one to read from.
    if (!commodityInfo_) return;
    const Bundle bundle = issueProfile().module.bundle();
    const IssueSale_FormatColItemInfoTool fmt = format();
    for (const Label_& l : spec_.labels)
        if (const std::optional<QString> t = l.text(*commodityInfo_, fmt, bundle)) labels_.value(l.outlet)->setText(*t);
}

void IssueSale_QueryCommodityVC::searchCommodity()
{
    openSearch(search_, [this](const Commodity& chosen) { chooseCommodity(chosen); });
}

// Makes the chosen commodity the current one; a null choice keeps the present one. The ID changes
// before the request is built, so this query and later refreshes through query() ask for the new
// commodity. The choice is also saved here, without waiting for the destructor.
void IssueSale_QueryCommodityVC::chooseCommodity(const Commodity& commodity)
{
    if (!commodity) return;
    currentCommodityID_ = commodity->commodityID;
    sendRequet();
    IssueSale_NSUserDefaultsTools(issueProfile()).setLastCommodityID(*memory(), currentCommodityID_);
}

// ---------------------------------------------------------------- the firm's funds

QList<IssueSale_FirmInfoVC::Amount> IssueSale_FirmInfoVC::standardAmounts()
{
    QList<Amount> out;
    for (const char* p : {"firmVirtualFund", "firmOrderFrostFund", "firmTreadeFrostFund", "firmIssueFrostFund",
                          "firmAdditionalFrostFund", "firmAdditionalFrostHandFund", "firmTreadeFrostHandFund",
                          "firmHoldFrostHandFund", "firmTodaySellFund", "firmTodayBuyFund", "firmAddedValue",
                          "firmTodayTraderHandFund", "firmIssueM6_Fund", "firmIssueHandFund", "firmIssueAddFund",
                          "firmIssueAddHandFund", "firmIssueOrderFund", "firmIssueHoldFund"})
        out.append({QLatin1String(p), QStringLiteral("firm_") + QLatin1String(p)});
    return out;
}

QString IssueSale_FirmInfoVC::amountText(const QString& text, const IssueSale_FormatColItemInfoTool& format, int formatType)
{
    // One the reply left out shows 0.00; one that does not read "--", never 0.00.
    return format.getFormatResult(Figure::read(text), formatType);
}

IssueSale_FirmInfoVC::Spec IssueSale_FirmInfoVC::m3Spec(int moneyFormatType)
{
    Spec spec;
    // A fresh Spec already holds the standard amounts through its default initializer, so they
    // have to go before the M3 ones are appended.
    spec.amounts.clear();
    for (const char* p : {"realFund", "initFund", "inFund", "outFund", "sellHK", "buyHK", "issueCharge", "unbindCharge",
                          "orderFrozenFund", "otherFrozenFund", "issueServiceFees", "currentFee", "billRegisterFees",
                          "billUnRegisterFees", "billChangeFees", "billPeisongFees", "otherFees", "otherChange",
                          "sgFrozen", "mv", "dQuantity", "jysqy"})
        spec.amounts.append({QLatin1String(p), QStringLiteral("firm_") + QLatin1String(p)});
    spec.hiddenAtZero = {QStringLiteral("otherChange")};
    spec.moneyFormatType = moneyFormatType;
    // The lines name the firm and its category, not a trader and his name.
    spec.idCaptionKey = QStringLiteral("firm_firmIDAndName");
    spec.secondCaptionKey = QStringLiteral("firm_tradeCategory");
    // When set, this function fills the two top lines from the reply, and reloadFirmInfoWith no
    // longer writes the session's trader ID and name there.
    spec.header = [](const IssueSale_FirmInfoResponseResultVO& result, const Bundle& bundle, Label* idAndName, Label* category) {
        const QString firmID = issueSaleFieldText(result, "firmID"), firmName = issueSaleFieldText(result, "firmName");
        // Both texts go in through a single arg() call, which substitutes in one pass. With two
        // chained calls a "%2" inside the ID would be taken for a placeholder.
        idAndName->setText(QStringLiteral("%1(%2)").arg(firmID, firmName));
        static const QHash<qint64, QString> categories{{-1, QStringLiteral("commonCategory")},
                                                       {0, QStringLiteral("brokerCategory")},
                                                       {1, QStringLiteral("chengxiaoCategory")},
                                                       {2, QStringLiteral("issueCategory")}};
        // The category is a 16-bit number ("00" is 0). One that does not read as an integer
        // (a word, left out) is none of them: the firm is not made a broker for it.
        const QString code = issueSaleFieldText(result, "tradeCategory");
        static constexpr ReplyCode::Entry<qint64> kCategories[] = {{"-1", -1}, {"0", 0}, {"1", 1}, {"2", 2}};
        const std::optional<qint64> read = ReplyCode::readInteger(code, kCategories);
        // A number outside the table, such as 5, finds no entry and gives an empty key just like
        // an unreadable one. The label is then cleared, so no category from an earlier reply
        // remains.
        const QString key = read ? categories.value(*read) : QString();
        category->setText(key.isEmpty() ? QStringLiteral("") : bundle.localizedString(key));
    };
    return spec;
}

IssueSale_FirmInfoVC::IssueSale_FirmInfoVC(IssueSaleProfile profile, Spec spec, QWidget* parent)
    : IssueSale_QueryScreen(std::move(profile), SuccessRule::NotNegative, parent), spec_(std::move(spec))
{
    const Bundle bundle = issueProfile().module.bundle();
    // Registers one line in three places under the same name: caption, value and position. order_
    // is needed because a QHash has no dependable order to lay the lines out by. Names must be
    // unique, or the later label would take the earlier one's place in the hash.
    const auto add = [&](const QString& name, const QString& captionKey) {
        auto* caption = new Label(bundle.localizedString(captionKey), this);
        caption->setTextColor(QColor(120, 120, 120));
        auto* value = new Label(this);
        value->setObjectName(name);
        captions_.insert(name, caption);
        labels_.insert(name, value);
        order_.append(name);
    };
    // These two are added first, so they stand above the amounts. Their names stay the same
    // whichever captions the spec chooses, because reloadFirmInfoWith looks them up by these
    // names.
    add(QStringLiteral("tradeIDAndName"), spec_.idCaptionKey);
    add(QStringLiteral("tradeType"), spec_.secondCaptionKey);
    for (const Amount& a : spec_.amounts) add(a.labelName(), a.captionKey);
    // An ID with a long name wraps below rather than losing its end.
    labels_.value(QStringLiteral("tradeIDAndName"))->setNumberOfLines(0);
}

void IssueSale_FirmInfoVC::viewDidLoad()
{
    IssueSale_QueryScreen::viewDidLoad();
    setLogoTitle(text(QStringLiteral("firmInfoTitle")));
    queryFirmInfo();
    QStringList names;
    // Names from spec_.notifications receive the module's prefix here, while hostNotifications are
    // joined on below exactly as written. A name put in the wrong list would be listened for under
    // the wrong form.
    for (const QString& n : spec_.notifications) names.append(issueProfile().module.notificationName(n));
    useRefreshRule(names + spec_.hostNotifications, spec_.queriesAtOnce);
}

void IssueSale_FirmInfoVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_QueryScreen::resizeEvent(event);
    QList<QPair<Label*, Label*>> lines;
    for (const QString& name : order_) lines.append(qMakePair(captions_.value(name), labels_.value(name)));
    issueSaleLayLines(lines, width(), 10);
}

void IssueSale_FirmInfoVC::queryFirmInfo()
{
    auto request = sessionRequest<IssueSale_FirmInfoRequestVO>(QStringLiteral("FirmInfoRequestVO"));
    send<IssueSale_FirmInfoResponseVO>(
        request,
        [this](const std::shared_ptr<IssueSale_FirmInfoResponseVO>& reply) {
            // A reply without a result leaves the lines as they are.
            if (reply->result) reloadFirmInfoWith(*reply->result);
        },
        [this] { hideActivityIndicatorView(); });
    // Without a transport nothing goes out, and nothing would end the indicator.
    if (transport()) showActivityIndicatorView();
}

void IssueSale_FirmInfoVC::reloadFirmInfoWith(const IssueSale_FirmInfoResponseResultVO& result)
{
    const auto s = memory()->session();
    if (spec_.header) {
        spec_.header(result, issueProfile().module.bundle(), labels_.value(QStringLiteral("tradeIDAndName")), labels_.value(QStringLiteral("tradeType")));
    } else {
        labels_.value(QStringLiteral("tradeIDAndName"))->setText(s->traderID);
        labels_.value(QStringLiteral("tradeType"))->setText(s->traderName);
    }
    const IssueSale_FormatColItemInfoTool fmt = format();
    for (const Amount& a : spec_.amounts) {
        // The bytes made by toLatin1() live only until the end of this statement, which is long
        // enough for the call. The pointer must not be kept in a variable and used later.
        const QString raw = issueSaleFieldText(result, a.property.toLatin1().constData());
        labels_.value(a.labelName())->setText(amountText(raw, fmt, spec_.moneyFormatType));
        // hiddenAtZero is matched against the property, while the widgets are looked up by
        // labelName(). The two differ once an Amount sets its own label.
        if (spec_.hiddenAtZero.contains(a.property)) {
            // Hidden at 0 (or left out); one that does not read shows its "--".
            const bool zero = Figure::read(raw).isZero();
            // The state is set both ways on each reply, so a line hidden at 0 returns when the
            // amount becomes something else.
            labels_.value(a.labelName())->setHidden(zero);
            captions_.value(a.labelName())->setHidden(zero);
        }
    }
    // Hiding a line or wrapping a longer text moves the lines below without changing the screen's
    // size, so Qt would send no resize event. The layout is run by hand with the present size as
    // both old and new.
    QResizeEvent relayout(size(), size());
    resizeEvent(&relayout);
}

// ---------------------------------------------------------------- the trade summary

namespace {

ListCard::Layout issueSaleTradeSumLayout(bool longCard)
{
    using F = ListCard::Field;
    ListCard::Layout layout;
    layout.nameKey = QStringLiteral("titleCommodityName");
    layout.idKey = QStringLiteral("commodityID");
    layout.fields = {
        F{QStringLiteral("quantity"), QStringLiteral("cell_buyQuantity")},
        F{QStringLiteral("buyHandFund"), QStringLiteral("cell_buyHandFund")},
        F{QStringLiteral("transferPrice"), QStringLiteral("cell_buyAveragePrice")},
        F{QStringLiteral("sellQuantity"), QStringLiteral("cell_sellQuantity")},
        F{QStringLiteral("sellHandFund"), QStringLiteral("cell_sellHandFund")},
        F{QStringLiteral("sellAveragePrice"), QStringLiteral("cell_sellAveragePrice")},
    };
    // The open card repeats the closed card's six fields and adds three. showRows() takes its keys
    // from this longer layout, so each row carries values for both forms.
    if (longCard)
        layout.fields.append({F{QStringLiteral("storageFund"), QStringLiteral("cell_storageFund")},
                              F{QStringLiteral("insuranceFund"), QStringLiteral("cell_insuranceFund")},
                              F{QStringLiteral("collocationFund"), QStringLiteral("cell_collocationFund")}});
    return layout;
}

} // namespace

// The base class is initialised before the members, so spec.success is read before spec is moved
// into spec_.
IssueSale_TradeSumTradeVC::IssueSale_TradeSumTradeVC(IssueSaleProfile profile, Spec spec, QWidget* parent)
    : IssueSale_QueryScreen(std::move(profile), spec.success, parent), spec_(std::move(spec))
{
}

IssueSale_TradeSumTradeVC::~IssueSale_TradeSumTradeVC()
{
    // Members are destroyed before the base class, so cards_ would be gone while the base still
    // has its table. Clearing the data source first keeps the table from asking a destroyed object
    // for rows.
    if (tableView()) tableView()->setDataSource(nullptr);
}

void IssueSale_TradeSumTradeVC::viewDidLoad()
{
    IssueSale_QueryScreen::viewDidLoad();
    // The summary's own plain title, not the module's logo title.
    setTitle(text(spec_.titleKey));
    addList(nullptr);
    const Bundle bundle = issueProfile().module.bundle();
    ExpandableCardList::Spec list;
    list.shortIdentifier = issueProfile().module.className(QStringLiteral("TradeSumTradeVCCell"));
    list.longIdentifier = list.shortIdentifier + QStringLiteral("Long");
    list.shortHeight = spec_.shortHeight;
    list.longHeight = 183;
    list.footerHeight = 0;
    // Each commodity's summary stands apart from the one above it.
    list.sectionGap = 8;
    const QPointer<IssueSale_TradeSumTradeVC> self(this);
    // The lambda copies list as it stands at this moment, so both identifiers must be set before
    // this line. The copy's own makeCard is still empty, which is why the function does not end up
    // containing itself.
    list.makeCard = [bundle, list, self](bool longCard) {
        auto* card = new IssueSale_QueryCard(bundle, longCard ? list.longIdentifier : list.shortIdentifier,
                                             issueSaleTradeSumLayout(longCard), longCard, true);
        QObject::connect(card, &IssueSale_QueryCard::quotationTapped, card, [self](int tag) {
            if (self) self->quotationButtonClick(tag);
        });
        return card;
    };
    // Needs the table from addList() above and has to exist before query(), because showRows()
    // writes to cards_.
    cards_ = std::make_unique<ExpandableCardList>(tableView(), std::move(list));
    query();
    if (!spec_.notifications.isEmpty()) {
        refreshOnModule(spec_.notifications);
    }
}

void IssueSale_TradeSumTradeVC::query()
{
    using Reply = IssueSale_TradeSumQueryResponseVO;
    auto request = sessionRequest<IssueSale_TradeSumQueryRequestVO>(QStringLiteral("TradeSumQueryRequestVO"));
    const auto transport = this->transport();
    if (!transport) return;
    // As send() routes, but the end of the exchange knows whether any reply came.
    transport->sendAsync<Reply>(std::shared_ptr<const IssueSale_TradeSumQueryRequestVO>(request), this,
                                [this](TypedReply<Reply> r) {
                                    // Three outcomes are kept apart: no reply at all, a reply
                                    // whose result code is refused, and an accepted one. A reply
                                    // without a result counts as accepted, since there is no code
                                    // to test.
                                    const bool noReply = !r.ok();
                                    if (noReply) {
                                        failed(*r.error);
                                    } else if (r.reply->result && !succeeded(r.reply->result->retCode())) {
                                        refused(r.reply.get(), r.reply->result->retCode(), r.reply->result->message());
                                    } else {
                                        // The old rows are dropped only for an accepted reply.
                                        // After a failure or a refusal the previous cards stay,
                                        // and finish() below receives their count rather than 0.
                                        dataArray_.clear();
                                        if (r.reply->resultList)
                                            for (const auto& row : r.reply->resultList->tradeSumArray) dataArray_.append(row);
                                        showRows();
                                    }
                                    if (noReply && spec_.failureKeepsEmptyView) finishKeepingEmptyView();
                                    else finish(dataArray_.size());
                                });
}

void IssueSale_TradeSumTradeVC::viewDidAppear(bool animated)
{
    IssueSale_QueryScreen::viewDidAppear(animated);
    if (!spec_.pullDownOnEachAppearance || !tableView()) return;
    const QPointer<IssueSale_TradeSumTradeVC> self(this);
    tableView()->setRefreshHeader([self] {
        if (self) self->query();
    });
}

void IssueSale_TradeSumTradeVC::showRows()
{
    // Uses the long layout whatever the state of a card, so opening one needs no new query.
    const auto keys = IssueSaleQueryCells::cardKeys(issueSaleTradeSumLayout(true));
    const auto names = IssueSaleQueryCells::namesOf(*memory());
    const IssueSale_FormatColItemInfoTool fmt = format();
    cards_->setRows(IssueSaleQueryCells::cardRows<IssueSale_TradeSumInfo>(
        dataArray_, keys, [fmt, names](const IssueSale_TradeSumInfo& r) { return IssueSaleQueryCells::tradeSum(r, fmt, names); }));
}

void IssueSale_TradeSumTradeVC::quotationButtonClick(int section)
{
    // section is the card's position, which matches the reply's order in dataArray_. The range is
    // checked because a tag from a card could lie beyond a list that has since become shorter:
    // with three rows only 0 to 2 pass.
    if (section < 0 || section >= dataArray_.size()) return;
    goToQuotation(dataArray_.at(section)->commodityID);
}

} // namespace qorv
