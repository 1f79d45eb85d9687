/*
 * Builds the query menu of a trade module and three screens behind it: one commodity's terms, the
 * account's funds and the deal summary. The data screens share one path: viewDidLoad sets up the
 * views and calls query(), which sends a session request; the reply handler turns the records into
 * display values the screen keeps, and the cells or grids are filled from those. Drawing again
 * therefore needs no new request. A chosen commodity, the refresh button, a pull and the deal
 * summary's notifications come back in through query() too. The profile decides the menu's
 * entries, the fund keys and whether deals are sorted.
 */
#include "M6TradeTemplate/Queries/M6Trade_InfoQueryVCs.h"

#include <algorithm>

#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "M6TradeTemplate/M6Trade_SelectItemsUtil.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_SearchVC.h"
#include "M6TradeTemplate/Queries/M6Trade_AccountTexts.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Style.h"

#include <QResizeEvent>

namespace qorv {

namespace {
// Gives the width of the window holding w. A widget that is its own window, as one not yet placed
// in another is, gets 390 instead, so a layout done that early still has a plausible width to
// divide.
int screenWidth(const QWidget* w)
{
    return w->window() && w->window() != w ? w->window()->width() : 390;
}
} // namespace

// ---------------------------------------------------------------- query menu

namespace {
// Turns the profile's query pages into menu entries in the profile's order, each with its title
// key and the storyboard and identifier that name its screen.
QList<QueryMenuVC::Entry> menuEntries(const M6TradeProfile& profile)
{
    QList<QueryMenuVC::Entry> out;
    for (const auto& page : profile.queryPages) out.append({page.titleKey, page.screen.storyboard, page.screen.identifier});
    return out;
}
} // namespace

// The base class is constructed before profile_, so its arguments read the constructor's
// parameter; profile_ holds nothing usable yet at that point.
M6Trade_QueryListVC::M6Trade_QueryListVC(const M6TradeProfile& profile, QWidget* parent)
    : QueryMenuVC(profile.module, M6Trade_BaseVC::sessionHooks(profile), menuEntries(profile), profile.querySections, parent),
      profile_(profile)
{
}

// ---------------------------------------------------------------- commodity information

M6Trade_CommodityInfoVC::M6Trade_CommodityInfoVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_QueryScreen(std::move(profile), parent), table_(new TableView(this)),
      guide_(this->profile().module, this->profile().randomKeyService, QStringLiteral("commodityInfoGuide"), QString())
{
    table_->setObjectName(QStringLiteral("commodityInfoTableView"));
    // The parameter was moved into the base class and hides the accessor of the same name, hence
    // this->profile(). The lambdas below copy tools, because the guide keeps them after this
    // constructor has returned.
    const M6Trade_NSUserDefaultsTools tools(this->profile());
    guide_.setFlag([tools] { return tools.isFirstGotoCommodityInfoQuery(); },
                   [tools] { tools.setIsFirstGotoCommodityInfoQuery(true); });
}

M6Trade_CommodityInfoVC::~M6Trade_CommodityInfoVC()
{
    // The table is a child widget, so QWidget's destructor deletes it after this class's part of
    // the object is gone. Detaching the data source first keeps the table from calling back into a
    // half-destroyed screen.
    table_->setDataSource(nullptr);
}

void M6Trade_CommodityInfoVC::viewDidLoad()
{
    M6Trade_QueryScreen::viewDidLoad();
    setBackgroundColor(QColor(240, 240, 240));
    setLogoTitle(text(QStringLiteral("commodityInfo")));
    table_->setDataSource(this);
    table_->setTableFooterView(new QWidget);
    table_->setGeometry(rect());
    // The trader reaches every other commodity's terms through the search.
    auto* search = new BarButtonItem(profile().module.bundle().image(QStringLiteral("search.png")),
                                     BarButtonItem::Style::Plain, navigationItem());
    // Without the picture in the module's bundle the button would be blank, so it falls back to a
    // text title.
    if (search->image().isNull()) search->setTitle(QStringLiteral("搜索"));
    search->setTintColor(Qt::white);
    search->setAction([this](BarButtonItem*) { searchCommodityInfo(); });
    navigationItem()->setRightBarButtonItem(search);
    const auto commodities = memory()->snapshot(M6Trade_MemoryData::kCommodityInfoArray);
    // The starting commodity comes from the stored choices, the current trader's ID and the
    // commodities now in memory. It has to be settled before query() below, which puts
    // currentCommodityID_ into the request.
    currentCommodityID_ = M6Trade_AccountTexts::chooseCommodity(
        M6Trade_NSUserDefaultsTools(profile()).commodityInfoDicForCommodityInfoQuery(), memory()->traderID(), *commodities);
    table_->reloadData();
    query();
}

void M6Trade_CommodityInfoVC::resizeEvent(QResizeEvent* event)
{
    M6Trade_QueryScreen::resizeEvent(event);
    // The table is placed by hand rather than by a layout, so each resize must stretch it over the
    // screen again.
    table_->setGeometry(rect());
}

void M6Trade_CommodityInfoVC::viewDidAppear(bool animated)
{
    M6Trade_QueryScreen::viewDidAppear(animated);
    // The guide covers the window the screen is in by now.
    guide_.showOver(this);
}

void M6Trade_CommodityInfoVC::searchCommodityInfo()
{
    // The search may report back after this screen has been destroyed; the guarded pointer is then
    // null and the choice is dropped.
    QPointer<M6Trade_CommodityInfoVC> self(this);
    M6Trade_SearchVC::presentOver(this, profile(), [self](const M6Trade_SearchVC::Commodity& c) {
        if (self) self->searchFinished(c);
    });
}

void M6Trade_CommodityInfoVC::searchFinished(const std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>& commodity)
{
    // A search closed without a choice leaves the screen as it was.
    if (!commodity) return;
    // The ID is stored before the query because the request is built from it. It is also what
    // viewWillDisappear remembers for the next visit.
    currentCommodityID_ = commodity->commodityID;
    query();
}

void M6Trade_CommodityInfoVC::viewWillDisappear(bool animated)
{
    M6Trade_QueryScreen::viewWillDisappear(animated);
    const M6Trade_NSUserDefaultsTools tools(profile());
    // The stored dictionary is read, updated for this trader and written back whole. Reading it
    // afresh here, rather than keeping a copy from loading, takes in what was stored in between.
    tools.setCommodityInfoDicForCommodityInfoQuery(M6Trade_AccountTexts::rememberCommodity(
        tools.commodityInfoDicForCommodityInfoQuery(), memory()->traderID(), currentCommodityID_));
}

void M6Trade_CommodityInfoVC::query()
{
    auto request = sessionRequest<M6Trade_CommodityInfoRequestVO>(QStringLiteral("CommodityInfoRequestVO"));
    request->commodityID = currentCommodityID_;
    send<M6Trade_CommodityInfoResponseVO>(
        request,
        [this](const std::shared_ptr<M6Trade_CommodityInfoResponseVO>& reply) {
            // Just the first record is shown, as the request names one commodity. A reply with no
            // list or an empty one leaves data_ and the cells as they are.
            if (reply->resultList && !reply->resultList->recs.isEmpty())
                reloadCommodityInfoDataWith(*reply->resultList->recs.first());
        },
        [this] { hideActivityIndicatorView(); });
    showActivityIndicatorView();
}

void M6Trade_CommodityInfoVC::reloadCommodityInfoDataWith(const M6Trade_CommodityInfoResponseRecVO& commodity)
{
    // Both lambdas hold util by reference, so they are good only until this function returns and
    // must not be stored. They translate the status and trade algorithm codes into the texts
    // shown.
    const M6Trade_SelectItemsUtil util(profile());
    data_ = M6Trade_AccountTexts::commodityInfoDisplay(
        commodity, [&util](const QString& c) { return util.getCommodityStatusSelectItemWithKey(c); },
        [&util](const QString& c) { return util.getTradeAlgorithmSelectItemWithKey(c); });
    table_->reloadData();
}

QWidget* M6Trade_CommodityInfoVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    // Section 0 shows the top terms and the other section the deposits and fees. Both cells take
    // the same data_ and differ in their key lists, so a new figure needs its key in one of those
    // lists as well as in the display map. The separate identifiers keep a recycled grid from
    // turning up with the other section's keys.
    const bool top = indexPath.section == 0;
    const QString identifier = top ? QStringLiteral("CommodityInfoTopCell") : QStringLiteral("DepositAndFeeCell");
    auto* cell = qobject_cast<M6Trade_FieldGrid*>(table->dequeueReusableCell(identifier));
    if (!cell)
        cell = new M6Trade_FieldGrid(profile().module.bundle(), identifier,
                                     top ? M6Trade_AccountTexts::commodityTopKeys() : M6Trade_AccountTexts::commodityDepositAndFeeKeys(),
                                     2, false);
    cell->matchDataWith(data_);
    return cell;
}

qreal M6Trade_CommodityInfoVC::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    return indexPath.section == 0 ? 164 : 345;
}

// ---------------------------------------------------------------- funds

M6Trade_FundInfoVC::M6Trade_FundInfoVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_QueryScreen(std::move(profile), parent), code_(new Label(this))
{
    code_->setObjectName(QStringLiteral("fundInfoCodeLabel"));
}

void M6Trade_FundInfoVC::viewDidLoad()
{
    M6Trade_QueryScreen::viewDidLoad();
    setBackgroundColor(Qt::white);
    setLogoTitle(text(QStringLiteral("fundInfo")));
    const auto s = memory()->session();
    // Both values go in with one arg call, so a percent sign and digit inside the ID are not taken
    // for a placeholder. ID "1001" with name "Demo" reads "1001(Demo)".
    code_->setText(QStringLiteral("%1(%2)").arg(s->traderID, s->traderName));
    const QStringList keys = fundNameKeys();
    // The second grid's twelfth tile stays blank.
    const QList<QStringList> grids = {keys.mid(0, 6), keys.mid(6, 11) + QStringList{QString()}, keys.mid(17, 9)};
    for (int g = 0; g < grids.size(); ++g) {
        auto* grid = new M6Trade_FieldGrid(profile().module.bundle(), QString(), grids.at(g), 3, true, this);
        grid->setObjectName(QStringLiteral("fundInfoGrid%1").arg(g));
        grid->setAttribute(Qt::WA_StyledBackground);
        // The selector goes by object name, so the name must be set first, and it keeps the border
        // off the labels inside the grid. Qt paints a style sheet border on a plain QWidget
        // subclass only with WA_StyledBackground set.
        grid->setStyleSheet(QStringLiteral("#%1 { border: 1px solid rgb(203, 204, 204); }").arg(grid->objectName()));
        grids_.append(grid);
    }
    auto* refresh = new Button;
    refresh->setObjectName(QStringLiteral("refreshButton"));
    refresh->setImage(profile().module.bundle().image(QStringLiteral("refresh.png")));
    refresh->setFixedSize(25, 25);
    connect(refresh, &QAbstractButton::clicked, this, [this] { query(); });
    navigationItem()->setRightBarButtonItem(BarButtonItem::custom(refresh, navigationItem()));
    useRefreshRule({notification("broadcast_order"), notification("broadcast_trade"), notification("broadcast_delayOrder")});
    // figures_ is still empty here, so the tiles show "--" until the first reply.
    showFigures();
    query();
}

void M6Trade_FundInfoVC::resizeEvent(QResizeEvent* event)
{
    M6Trade_QueryScreen::resizeEvent(event);
    const int w = width();
    // Three tiles share the width left by a margin of 6 on each side: a 390 wide window gives (390
    // - 12) / 3 = 126 each.
    const int tile = (screenWidth(this) - 12) / 3;
    code_->setGeometry(6, 4, w - 12, 24);
    int y = 32;
    // Before viewDidLoad has made the grids this loop does nothing, so an early resize is
    // harmless.
    for (M6Trade_FieldGrid* grid : grids_) {
        // Adding 2 before dividing rounds up to whole lines: 6, 12 and 9 keys give 2, 4 and 3.
        // With 50 per line and a gap of 8, the grids start at y 32, 140 and 348.
        const int lines = static_cast<int>((grid->keys().size() + 2) / 3);
        grid->setGeometry(6, y, tile * 3, lines * 50);
        y += lines * 50 + 8;
    }
}

void M6Trade_FundInfoVC::showFigures()
{
    QVariantMap values;
    const QStringList keys = fundNameKeys();
    // Keys and figures are paired by index, so a profile's key list must follow the order of
    // fundFigures. Keys beyond the last figure show "--", and surplus figures are ignored.
    for (qsizetype i = 0; i < keys.size(); ++i)
        values.insert(keys.at(i), i < figures_.size() ? figures_.at(i) : QStringLiteral("--"));
    for (M6Trade_FieldGrid* grid : grids_) grid->matchDataWith(values);
}

QStringList M6Trade_FundInfoVC::fundNameKeys() const
{
    return profile().fundNameKeys.isEmpty() ? M6Trade_AccountTexts::fundNameKeys() : profile().fundNameKeys;
}

void M6Trade_FundInfoVC::reloadFirmInfoWith(const M6Trade_FirmInfoResponseResultVO& result)
{
    figures_ = M6Trade_AccountTexts::fundFigures(result);
    showFigures();
}

void M6Trade_FundInfoVC::query()
{
    auto request = sessionRequest<M6Trade_FirmInfoRequestVO>(QStringLiteral("FirmInfoRequestVO"));
    send<M6Trade_FirmInfoResponseVO>(
        request,
        [this](const std::shared_ptr<M6Trade_FirmInfoResponseVO>& reply) { reloadFirmInfoWith(*reply->result); },
        [this] { hideActivityIndicatorView(); });
    showActivityIndicatorView();
}

// ---------------------------------------------------------------- deal summary

M6Trade_DealSummaryVC::M6Trade_DealSummaryVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_QueryScreen(std::move(profile), parent), table_(new TableView(this))
{
    table_->setObjectName(QStringLiteral("dealSummaryTableView"));
}

M6Trade_DealSummaryVC::~M6Trade_DealSummaryVC()
{
    // As with the commodity table, the child table outlives this part of the object and must lose
    // its data source first.
    table_->setDataSource(nullptr);
}

void M6Trade_DealSummaryVC::viewDidLoad()
{
    M6Trade_QueryScreen::viewDidLoad();
    setBackgroundColor(QColor(240, 240, 240));
    setLogoTitle(text(QStringLiteral("dealSummary")));
    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
    table_->setTableFooterView(new QWidget);
    table_->setRefreshHeader([this] { query(); });
    table_->setGeometry(rect());
    // The no-data view is made before the first query, so that the reply can show or hide it.
    noData_ = NoDataView::over(this, profile().module.bundle());
    refreshRule().observe(profile().module, this, {notification("broadcast_trade"), notification("broadcast_delayOrder")}, [this] { query(); });
    query();
}

void M6Trade_DealSummaryVC::resizeEvent(QResizeEvent* event)
{
    M6Trade_QueryScreen::resizeEvent(event);
    table_->setGeometry(rect());
}

void M6Trade_DealSummaryVC::query()
{
    showActivityIndicatorView();
    auto request = sessionRequest<M6Trade_DealSummaryRequestVO>(QStringLiteral("DealSummaryRequestVO"));
    send<M6Trade_DealSummaryResponseVO>(
        request,
        [this](const std::shared_ptr<M6Trade_DealSummaryResponseVO>& reply) {
            // A reply without a list counts as an empty one: the old cards go and the no-data view
            // is told of 0 rows.
            reloadWith(reply->resultList ? reply->resultList->recs : QList<std::shared_ptr<M6Trade_DealSummaryResponseRecVO>>());
        },
        [this] {
            hideActivityIndicatorView();
            // A pull starts the same query as loading or a notification does, so the header is
            // stopped here whichever of them asked.
            if (RefreshControl* header = table_->refreshHeader()) header->endRefreshing();
        });
}

QList<std::shared_ptr<M6Trade_DealSummaryResponseRecVO>> M6Trade_DealSummaryVC::byCommodityID(
    QList<std::shared_ptr<M6Trade_DealSummaryResponseRecVO>> records)
{
    // Full-width and half-width forms of an ID sort alike.
    const auto folded = [](const QString& id) { return id.normalized(QString::NormalizationForm_KC); };
    // IDs are compared as text after compatibility folding, so full-width "Ａ２" equals "A2", while
    // "A10" comes before "A2". The stable sort keeps records with equal IDs in the order received.
    // The list was passed by value, so the caller's own stays as it was.
    std::stable_sort(records.begin(), records.end(), [&folded](const auto& a, const auto& b) {
        return folded(a ? a->commodityID : QString()) < folded(b ? b->commodityID : QString());
    });
    return records;
}

void M6Trade_DealSummaryVC::reloadWith(const QList<std::shared_ptr<M6Trade_DealSummaryResponseRecVO>>& given)
{
    const auto records = profile().dealSummaryByCommodityID ? byCommodityID(given) : given;
    rows_.clear();
    // The map keys must match the fields listed in cellForRowAtIndexPath. Two differ from their
    // record fields: "transferFee" is filled from tranferFee, and "valueAddedTax" from
    // transferValueAddedTax.
    for (const auto& r : records)
        rows_.append(QVariantMap{
            {QStringLiteral("commodityName"), getCommodityNameWithCommodityID(r->commodityID)},
            {QStringLiteral("commodityID"), r->commodityID},
            {QStringLiteral("contractQuantity"), AmountFormat::figureAsReceived(r->contractQuantity)},
            {QStringLiteral("contractAveragePrice"), AmountFormat::figureAsReceived(r->contractAveragePrice)},
            {QStringLiteral("contractFee"), AmountFormat::figureAsReceived(r->contractFee)},
            {QStringLiteral("transferQuantity"), AmountFormat::figureAsReceived(r->transferQuantity)},
            {QStringLiteral("transferAveragePrice"), AmountFormat::figureAsReceived(r->transferAveragePrice)},
            {QStringLiteral("transferFee"), AmountFormat::figureAsReceived(r->tranferFee)},
            {QStringLiteral("valueAddedTax"), AmountFormat::figureAsReceived(r->transferValueAddedTax)},
            {QStringLiteral("transferPL"), AmountFormat::figureAsReceived(r->transferPL)},
        });
    // The view exists only once viewDidLoad has run, hence the check. rows_ is complete by now, so
    // the count given here and the cards loaded next agree.
    if (noData_) noData_->showForRowCount(rows_.size());
    table_->reloadData();
}

QWidget* M6Trade_DealSummaryVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    const QString identifier = profile().module.className(QStringLiteral("DealSummaryCell"));
    auto* card = qobject_cast<M6Trade_ListCard*>(table->dequeueReusableCell(identifier));
    // The layout is needed only for a new card; a recycled one already has it and just takes new
    // values below.
    if (!card) {
        using F = M6Trade_ListCard::Field;
        M6Trade_ListCard::Layout layout;
        layout.fields = {F{QStringLiteral("contractQuantity"), QStringLiteral("contractQuantity")},
                         F{QStringLiteral("contractAveragePrice"), QStringLiteral("contractAveragePrice")},
                         F{QStringLiteral("contractFee"), QStringLiteral("contractFee")},
                         F{QStringLiteral("transferQuantity"), QStringLiteral("transferQuantity")},
                         F{QStringLiteral("transferAveragePrice"), QStringLiteral("transferAveragePrice")},
                         F{QStringLiteral("transferFee"), QStringLiteral("transferFee")},
                         F{QStringLiteral("valueAddedTax"), QStringLiteral("valueAddedTax")},
                         F{QStringLiteral("transferPL"), QStringLiteral("transferPL")}};
        card = new M6Trade_ListCard(profile().module.bundle(), identifier, layout, false);
        card->toggleButton()->hide();
    }
    // Each card is a section of its own, so the section number, not the row, is the index into
    // rows_.
    card->matchDataWith(rows_.at(indexPath.section));
    return card;
}

} // namespace qorv
