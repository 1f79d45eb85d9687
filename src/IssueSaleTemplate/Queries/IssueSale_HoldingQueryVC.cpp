/*
 * Fetches a trader's holdings and lays them out as one list section each, under a summary section.
 * Rows come in through query and holdingsArrived, which stores them, recomputes the totals into
 * three hidden labels and only then reloads the list, so the summary cell can copy finished text
 * and colours. What a card shows is left to the profile's row views, while the spec decides button
 * visibility and the ratio override. Taps travel back as a row number in the cell's tag and end in
 * a module notification or the quotation page. A commodity change recomputes and redraws from the
 * stored rows without asking the server.
 */
#include "IssueSaleTemplate/Queries/IssueSale_HoldingQueryVC.h"

#include "IssueSaleTemplate/IssueSale_GuideOverlay.h"
#include "IssueSaleTemplate/IssueSale_Threads.h"
#include "IssueSaleTemplate/Queries/IssueSaleRowViews.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/PageQuery.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/MainQueue.h"


namespace qorv {

namespace {

// The totals row: each total on a line of its own across the card, the profit and its
// ratio shrinking to fit, so a large total never cuts the ratio off ("0.…").
class IssueSale_TotalsCell : public IssueSale_QueryCell {
public:
    IssueSale_TotalsCell(const Bundle& bundle, const QString& identifier)
        : IssueSale_QueryCell(bundle, identifier, {QStringLiteral("allNumberValue"), QStringLiteral("allNumberSummary")}, {})
    {
        for (const char* key : {"allNumberValue", "allNumberSummary"}) label(QLatin1String(key))->setAdjustsFontSizeToFitWidth(true);
    }

protected:
    // The base class runs first and these positions then replace its own for both totals. Captions
    // keep the width they already have; the lines start at y 8 and 34, so the second ends at 56,
    // inside the 72 high summary row.
    void resizeEvent(QResizeEvent* event) override
    {
        IssueSale_QueryCell::resizeEvent(event);
        int y = 8;
        for (const char* key : {"allNumberValue", "allNumberSummary"}) {
            Label* caption = this->caption(QLatin1String(key));
            caption->setGeometry(10, y, caption->width(), 22);
            // The value starts 3 past its caption and takes what is left of the line: in a cell
            // 320 wide with the caption's right edge at 100, it starts at 103 and is 180 wide.
            label(QLatin1String(key))->setGeometry(caption->geometry().right() + 3, y, width() - caption->geometry().right() - 40, 22);
            y += 26;
        }
    }
};

} // namespace

// The three labels only hold the computed summary, so they are hidden at once; as children of the
// page they are deleted with it.
IssueSale_HoldingQueryVC::IssueSale_HoldingQueryVC(IssueSaleProfile profile, Spec spec, QWidget* parent)
    : IssueSale_QueryScreen(std::move(profile), SuccessRule::NotNegative, parent),
      spec_(std::move(spec)),
      allNumberValue_(new Label(this)),
      allNumberLab_(new Label(this)),
      allNumberPricel_(new Label(this))
{
    for (Label* l : {allNumberValue_, allNumberLab_, allNumberPricel_}) l->hide();
}

void IssueSale_HoldingQueryVC::viewDidLoad()
{
    IssueSale_QueryScreen::viewDidLoad();
    setLogoTitle(text(QStringLiteral("holdingQueryTitle")));
    addList(this);
    query();
    QStringList names = spec_.hostNotifications;
    for (const QString& n : spec_.notifications) names.append(issueProfile().module.notificationName(n));
    useRefreshRule(names);
    // A commodity renamed by the commodity query shows here at once.
    ModuleNotifications::observe(issueProfile().module, issueProfile().notificationName("Commodity_Change"), this,
                                 [this](const Notification&) {
                                     // The work is posted to the main queue rather than done
                                     // inside the notification, since it touches labels and the
                                     // list. Totals come before the reload because the summary
                                     // cell copies them.
                                     MainQueue::post(this, [this] {
                                         counterAllnumber();
                                         tableView()->reloadData();
                                     });
                                 });
}

void IssueSale_HoldingQueryVC::viewWillAppear(bool animated)
{
    IssueSale_QueryScreen::viewWillAppear(animated);
    if (IssueSale_NSUserDefaultsTools(issueProfile()).isGuidePageTapped() || guide_) return;
    QWidget* host = window();
    // Without a window around the page there is nothing to lay the guide over; a later appearance
    // tries again, as neither guide_ nor the tapped flag has been set.
    if (!host || host == this) return;
    const QPointer<IssueSale_HoldingQueryVC> page(this);
    guide_ = new IssueSale_GuideOverlay(text(QStringLiteral("holdingGuideText")), [page] {
        if (page) page->cancelGuidePage();
    }, host, this);
    guide_->setObjectName(issueProfile().module.className(spec_.guideName));
}

// Runs from the guide's own callback, so the guide is hidden now and deleted later, once that call
// has returned. The flag is stored even when no guide is up, which stops later appearances from
// making one.
void IssueSale_HoldingQueryVC::cancelGuidePage()
{
    if (guide_) {
        guide_->hide();
        guide_->deleteLater();
        guide_ = nullptr;
    }
    IssueSale_NSUserDefaultsTools(issueProfile()).setIsGuidePageTapped(true);
}

void IssueSale_HoldingQueryVC::query()
{
    showActivityIndicatorView();
    // The answer may come after the page is gone, so the callbacks hold a guarded pointer instead
    // of this.
    const QPointer<IssueSale_HoldingQueryVC> page(this);
    IssueSale_HoldingCommodityInfoTrade::getHoldingQueryDataWithBlack(
        issueProfile(),
        [page](const IssueSale_MemoryData::HoldingRows& rows) {
            if (page) page->holdingsArrived(rows);
        },
        [page](const QString& what) { return PageQuery::tellsFailureOf(page.data(), QStringLiteral("hold_query"), what); });
}

void IssueSale_HoldingQueryVC::holdingsArrived(const IssueSale_MemoryData::HoldingRows& rows)
{
    dataArray_ = rows;
    // The summary row copies the totals when it is made: they come first.
    counterAllnumber();
    tableView()->reloadData();
    finish(dataArray_.size());
}

void IssueSale_HoldingQueryVC::counterAllnumber()
{
    const auto totals = IssueSaleRowViews::of(issueProfile()).holdingTotals(dataArray_, format());
    // With no holdings the market value keeps its last text.
    if (totals.any) allNumberValue_->setText(totals.value);
    allNumberLab_->setText(totals.profit);
    allNumberPricel_->setText(totals.ratio);
    allNumberLab_->setTextColor(totals.colour);
    allNumberPricel_->setTextColor(totals.colour);
}

// Section 0 is the summary and section n is holding n - 1: three holdings give four sections, and
// none give zero, so the summary goes too.
int IssueSale_HoldingQueryVC::numberOfSectionsInTableView(TableView*)
{
    return dataArray_.isEmpty() ? 0 : static_cast<int>(dataArray_.size()) + 1;
}

qreal IssueSale_HoldingQueryVC::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    return indexPath.section == 0 ? 72 : IssueSaleRowViews::of(issueProfile()).holdingCardHeight;
}

QWidget* IssueSale_HoldingQueryVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    const Bundle bundle = issueProfile().module.bundle();
    if (indexPath.section == 0) {
        const QString identifier = issueProfile().module.className(QStringLiteral("HoldingAlwaysCell"));
        auto* cell = qobject_cast<IssueSale_QueryCell*>(table->dequeueReusableCell(identifier));
        if (!cell) cell = new IssueSale_TotalsCell(bundle, identifier);
        Label* value = cell->label(QStringLiteral("allNumberValue"));
        // The text is a copy, so a change to the hidden labels shows only after the list reloads.
        value->setText(allNumberValue_->text());
        value->setTextColor(allNumberValue_->textColor());
        Label* summary = cell->label(QStringLiteral("allNumberSummary"));
        summary->setText(QStringLiteral("%1   %2").arg(allNumberLab_->text(), allNumberPricel_->text()));
        summary->setTextColor(allNumberPricel_->textColor());
        return cell;
    }
    const QString identifier = issueProfile().module.className(QStringLiteral("HoldingQueryVCCell"));
    auto* cell = qobject_cast<IssueSale_QueryCell*>(table->dequeueReusableCell(identifier));
    if (!cell) {
        cell = new IssueSale_QueryCell(bundle, identifier, IssueSaleRowViews::of(issueProfile()).holdingOutlets,
                                       {QStringLiteral("appleBtn"), QStringLiteral("sellbtn")});
        cell->setStyleSheet(QStringLiteral("qorv--IssueSale_QueryCell { border: 1px solid rgb(203, 204, 204); }"));
        // Connected once, when the cell is made, and kept through reuse. The row therefore comes
        // from the tag at the time of the tap and must not be captured here.
        connect(cell, &IssueSale_FieldCell::buttonTapped, this, [this](const QString& key, int tag) {
            if (key == QLatin1String("sellbtn")) btnClickHandle(tag);
            else goQuotation(tag);
        });
    }
    const int row = indexPath.section - 1;
    // Must be set on every pass, or a reused cell would act on the holding it showed before.
    cell->setTag(row);
    const auto& holding = *dataArray_.at(row);
    IssueSaleCellFill fill = IssueSaleRowViews::of(issueProfile()).holding(holding, format(), IssueSaleQueryCells::namesOf(*memory()));
    const QString ratio = QStringLiteral("BailProportion");
    // Replaced only if the row view fills this outlet, and before apply, which hands the texts to
    // the cell.
    if (fill.texts.contains(ratio))
        fill.texts.insert(ratio, cardRatio(spec_, holding.holdFundValue(), holding.holdPriceValue(), fill.texts.value(ratio)));
    cell->apply(fill);
    // Held in a local so the raw pointer given to the predicate stays valid. With the default
    // rule, statuses 0 and 2 keep the buttons, and so does a null record, though btnClickHandle
    // and goQuotation then do nothing.
    const auto record = storeCommodity(holding.commodityID);
    const bool hide = spec_.hidesButtons && spec_.hidesButtons(record.get());
    cell->button(QStringLiteral("appleBtn"))->setVisible(!hide && !(spec_.hidesQuotation && spec_.hidesQuotation(*memory())));
    cell->button(QStringLiteral("sellbtn"))->setVisible(!hide);
    return cell;
}

void IssueSale_HoldingQueryVC::btnClickHandle(int row)
{
    // The row arrives as a plain number from a cell tag or another caller, so it is checked
    // against the current list: with two holdings only 0 and 1 pass.
    if (row < 0 || row >= dataArray_.size()) return;
    const auto& holding = *dataArray_.at(row);
    if (!storeCommodity(holding.commodityID)) return;
    // A sellable quantity that did not read ("--") goes to the form as nothing.
    QString free = IssueSaleRowViews::of(issueProfile()).sellableText(holding, format());
    if (!AmountFormat::readsAsFigure(free)) free.clear();
    QVariantMap info{{QStringLiteral("CommodityID"), holding.commodityID},
                     {QStringLiteral("sell"), spec_.sellKey},
                     {QStringLiteral("sellVHolding"), free}};
    ModuleNotifications::post(issueProfile().module, issueProfile().changeChildNotification, {}, info);
}

void IssueSale_HoldingQueryVC::goQuotation(int row)
{
    if (row < 0 || row >= dataArray_.size()) return;
    const QString id = dataArray_.at(row)->commodityID;
    if (storeCommodity(id)) goToQuotation(id);
}

// Only posts the notification; the page's own rows and totals are left as they are.
void IssueSale_HoldingQueryVC::qiehuanjiaoyiri()
{
    ModuleNotifications::post(issueProfile().module, issueProfile().tradeDayChangedNotification());
}

// The override needs a zero amount and a known, non-zero profit: a profit of 50 over 0 gives
// ratioWithoutAmount, while 0 over 0 or 50 over 200 keeps viewText.
QString IssueSale_HoldingQueryVC::cardRatio(const Spec& spec, const Figure& profit, const Figure& amount,
                                           const QString& viewText)
{
    // Figures that did not read leave the row view's text ("--").
    if (!spec.ratioWithoutAmount.isNull() && amount.isZero() && profit.known() && !profit.isZero())
        return spec.ratioWithoutAmount;
    return viewText;
}

} // namespace qorv
