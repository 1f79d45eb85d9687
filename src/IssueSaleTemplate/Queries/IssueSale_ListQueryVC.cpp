/*
 * Runs the order, deal and holding-detail query screens from one class, with a Member value
 * deciding which of the three an instance is. query() sends the request, and the reply ends in an
 * unfiltered list (stationOrders_, stationDeals_ or received_), from which filterdata() or
 * narrowDetails() derives the shown rows. Choosing a side or typing a commodity repeats just that
 * last step, while picking another commodity or pulling for older deals sends a new request.
 * Orders and deals are read back from snapshots of the session memory, whereas holding details
 * live in this object. viewDidLoad() has to create the list, the cards and the filter state before
 * its first query(), because the reply handlers use them unchecked.
 */
#include "IssueSaleTemplate/Queries/IssueSale_ListQueryVC.h"

#include "IssueSaleTemplate/Queries/IssueSaleRowViews.h"
#include "TradeKit/CacheMerge.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pinyin.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QResizeEvent>

#include <algorithm>

namespace qorv {

namespace {

// A widget that is not yet placed in a window is its own window(), so its width says nothing about
// the screen; 390 stands in until then.
int issueSaleScreenWidth(const QWidget* w)
{
    return w->window() && w->window() != w ? w->window()->width() : 390;
}

// Builds the fields of the module's own deal card. The opened card repeats the six fields of the
// short one and appends the fees and the two numbers, so the long layout's keys cover both forms;
// filterdata() depends on that when it fills rows from the long layout alone.
ListCard::Layout issueSaleDealLayout(bool longCard, const IssueSaleRowViews& views)
{
    using F = ListCard::Field;
    ListCard::Layout layout;
    layout.nameKey = QStringLiteral("titleCommodityName");
    layout.idKey = QStringLiteral("commodityID");
    layout.fields = {
        F{QStringLiteral("transferPrice"), views.dealTransferPriceCaption},
        F{QStringLiteral("price"), views.dealPriceCaption},
        F{QStringLiteral("quantity"), QStringLiteral("cell_quantity")},
        F{QStringLiteral("comm"), QStringLiteral("cell_comm")},
        F{views.dealProfitKey, views.dealProfitCaption, QString(), true},
        F{QStringLiteral("tradeTime"), QStringLiteral("cell_tradeTime")},
    };
    if (longCard) {
        // The fee's key doubles as the end of its caption key: a fee key "x" is captioned by
        // "cell_x", so a new fee needs a caption of that form.
        for (const QString& fee : views.dealFeeKeys) layout.fields.append(F{fee, QStringLiteral("cell_") + fee});
        layout.fields.append({F{QStringLiteral("orderNO"), QStringLiteral("cell_orderNO"), QString(), false, true},
                              F{QStringLiteral("tradeNO"), QStringLiteral("cell_tradeNO"), QString(), false, true}});
    }
    return layout;
}

} // namespace

// The notification names in these three factories carry no module prefix; viewDidLoad() adds it
// through notificationName(). Names that must stay as they are belong in hostNotifications
// instead. Orders listen for trades as well as for order status.
IssueSale_ListQueryVC::Member IssueSale_ListQueryVC::orderMember()
{
    Member m;
    m.kind = Kind::Orders;
    m.titleKey = QStringLiteral("orderQueryTitle");
    m.notifications = {QStringLiteral("broadcast_order_status"), QStringLiteral("broadcast_trade"),
                       QStringLiteral("broadcast_change_tradeday")};
    m.cellRole = QStringLiteral("OrderQueryVCCell");
    return m;
}

IssueSale_ListQueryVC::Member IssueSale_ListQueryVC::dealMember()
{
    Member m;
    m.kind = Kind::Deals;
    m.titleKey = QStringLiteral("tradeQueryTitle");
    m.notifications = {QStringLiteral("broadcast_trade"), QStringLiteral("broadcast_change_tradeday")};
    m.cellRole = QStringLiteral("TradeQueryVCInfoCell");
    return m;
}

IssueSale_ListQueryVC::Member IssueSale_ListQueryVC::holdingDetailsMember()
{
    Member m;
    m.kind = Kind::HoldingDetails;
    m.titleKey = QStringLiteral("holdingDetailsQueryTitle");
    m.notifications = {QStringLiteral("broadcast_trade")};
    m.cellRole = QStringLiteral("HoldingDetailsQueryVCCell");
    return m;
}

// The base class is initialised before member_, so member.success is read while the parameter is
// still whole, and the move into member_ comes after. In the same way older_ takes its page size
// from member_, which works because member_ is declared ahead of it.
IssueSale_ListQueryVC::IssueSale_ListQueryVC(IssueSaleProfile profile, Member member, SearchOpener search, QWidget* parent)
    : IssueSale_QueryScreen(std::move(profile), member.success, parent), member_(std::move(member)), search_(std::move(search))
{
}

IssueSale_ListQueryVC::~IssueSale_ListQueryVC()
{
    // This object is the table's data source, so the table is detached before that part of the
    // object is destroyed. The table may be missing if the view was never loaded.
    if (tableView()) tableView()->setDataSource(nullptr);
}

// Counts the shown rows, after filtering. The same number serves as the table's section count and
// as the argument to finish(), so the empty-list state follows what the filter leaves over.
qsizetype IssueSale_ListQueryVC::rowCount() const
{
    switch (member_.kind) {
    case Kind::Orders: return orders_.size();
    case Kind::Deals: return deals_.size();
    case Kind::HoldingDetails: return details_.size();
    }
    return 0;
}

// The popup reports a choice by row number and lcSetViewWithDidSelectRow() looks that row up in a
// freshly built list, so this has to return the same items in the same order on each call.
SelectItems IssueSale_ListQueryVC::filterItems() const
{
    const IssueSale_SelectItemsUtil util(issueProfile());
    return util.addAllItemWithSelctItems(util.getBSFlagSelectItems());
}

void IssueSale_ListQueryVC::viewDidLoad()
{
    IssueSale_QueryScreen::viewDidLoad();
    setLogoTitle(text(member_.titleKey));
    addList(this);
    const Bundle bundle = issueProfile().module.bundle();
    if (member_.kind == Kind::Deals) {
        ExpandableCardList::Spec spec;
        spec.shortIdentifier = issueProfile().module.className(member_.cellRole);
        spec.longIdentifier = spec.shortIdentifier + QStringLiteral("Long");
        spec.shortHeight = member_.dealShortHeight;
        spec.longHeight = member_.dealLongHeight;
        // The lambda copies spec at this point, so both identifiers must be set above it. The copy
        // also keeps them readable after spec itself is moved into the card list below.
        spec.makeCard = [bundle, spec, this](bool longCard) {
            return new IssueSale_QueryCard(bundle, longCard ? spec.longIdentifier : spec.shortIdentifier,
                                           dealLayout(longCard), longCard, false);
        };
        cards_ = std::make_unique<ExpandableCardList>(tableView(), std::move(spec));
        // Nothing older is promised before the first page has told how many deals there are.
        tableView()->setRefreshFooter([this] { moreTradeData(); })->setStateTextHidden(true);
    }

    if (member_.kind == Kind::HoldingDetails) {
        auto* searchButton = new Button;
        searchButton->setObjectName(QStringLiteral("searchButton"));
        searchButton->setImage(bundle.image(QStringLiteral("search_button.png")));
        // Without the image the button would be blank, so a text title takes its place.
        if (searchButton->image().isNull()) searchButton->setTitle(text(QStringLiteral("searchTitle")));
        searchButton->setTitleColor(Qt::white);
        searchButton->setFixedSize(30, 30);
        connect(searchButton, &QAbstractButton::clicked, this, [this] { searchBtnClick(); });
        navigationItem()->setRightBarButtonItem(BarButtonItem::custom(searchButton, navigationItem()));
        addCommodityField();
    } else if (!member_.offersSideFilter || member_.offersSideFilter(*memory())) {
        // The first item becomes the filter in force before the first query goes out, as
        // filterdata() passes current_.key on for both orders and deals.
        const SelectItems items = filterItems();
        current_ = items.value(0);
        // The popup is 80 wide and starts 85 from the right, leaving a margin of 5. At the
        // fallback width of 390 it spans 305 to 385.
        popup_ = new FilterPopup(QRect(issueSaleScreenWidth(this) - 85, 64, 80, 300), items, bundle, FilterPopup::Shape::grouped(), this);
        popup_->hide();
        popup_->delegate = this;
        popup_->listView()->setScrollEnabled(false);
        filterButton_ = new Button;
        filterButton_->setObjectName(QStringLiteral("filterButton"));
        filterButton_->setImage(bundle.image(QStringLiteral("funnel.png")));
        QFont font;
        font.setPixelSize(12);
        filterButton_->setTitleFont(font);
        filterButton_->setTitleColor(Qt::white);
        filterButton_->setFixedSize(50, 30);
        connect(filterButton_, &QAbstractButton::clicked, this, [this] { favoriteBtnItem(); });
        setButtonTitle();
        navigationItem()->setRightBarButtonItem(BarButtonItem::custom(filterButton_, navigationItem()));
    } else {
        // A trader who is offered no side filter still needs a current item, since filterdata()
        // reads its key. With no button and no popup created, it stays at the first item.
        current_ = filterItems().value(0);
    }

    query();
    QStringList names;
    for (const QString& n : member_.notifications) names.append(issueProfile().module.notificationName(n));
    // Prefixed module names and unprefixed host names go in as one list, so both kinds refresh the
    // screen under the same rule.
    useRefreshRule(names + member_.hostNotifications);
}

void IssueSale_ListQueryVC::viewWillAppear(bool animated)
{
    IssueSale_QueryScreen::viewWillAppear(animated);
    // A popup left open when the screen was covered is closed before the screen shows again.
    if (popup_) popup_->hide();
}

void IssueSale_ListQueryVC::setButtonTitle()
{
    // The button exists just where the side filter is offered, so the holding details and an
    // unfiltered list leave here.
    if (!filterButton_) return;
    QString title = current_.displayText;
    title.remove(QLatin1Char(' '));
    filterButton_->setTitle(title);
}

void IssueSale_ListQueryVC::favoriteBtnItem()
{
    if (!popup_) return;
    // The popup lies over the window the screen is in by now.
    if (window() != this && popup_->parentWidget() != window()) popup_->attachTo(this);
    popup_->toggle();
}

void IssueSale_ListQueryVC::lcSetViewWithDidSelectRow(const IndexPath& indexPath)
{
    if (popup_) popup_->hide();
    const SelectItems items = filterItems();
    if (indexPath.row < 0 || indexPath.row >= items.size()) return;
    current_ = items.at(indexPath.row);
    setButtonTitle();
    // The side is applied to the unfiltered rows already held, so no request goes out. Going from
    // buy to sell works because the rows hidden by the first choice are still in the station list.
    filterdata();
    finish(rowCount());
}

// A member's own layout replaces the module's for both forms of the card. A member that sets it
// usually needs a matching dealFill, since the card keys are taken from this layout.
ListCard::Layout IssueSale_ListQueryVC::dealLayout(bool longCard) const
{
    return member_.dealLayout ? member_.dealLayout(longCard) : issueSaleDealLayout(longCard, IssueSaleRowViews::of(issueProfile()));
}

// Derives the shown rows from the station lists, so it can run again after a reply or a new side.
// Holding details pass through untouched; narrowDetails() does the same work for them.
void IssueSale_ListQueryVC::filterdata()
{
    if (member_.kind == Kind::Orders) {
        orders_ = IssueSaleQueryRows::bySide(stationOrders_, current_.key);
        tableView()->reloadData();
    } else if (member_.kind == Kind::Deals) {
        deals_ = IssueSaleQueryRows::bySide(stationDeals_, current_.key);
        // Keys come from the opened layout even though rows start out short, so the values for the
        // opened card are there when a row is expanded.
        const auto keys = IssueSaleQueryCells::cardKeys(dealLayout(true));
        const auto names = IssueSaleQueryCells::namesOf(*memory());
        const IssueSale_FormatColItemInfoTool fmt = format();
        if (member_.dealFill) {
            // The fill captures the format, the names and the function by value, so it depends on
            // neither this frame nor later changes to the screen.
            cards_->setRows(IssueSaleQueryCells::cardRows<IssueSale_TradeInfo>(
                deals_, keys, [fmt, names, fill = member_.dealFill](const IssueSale_TradeInfo& d) { return fill(d, fmt, names); }));
            return;
        }
        cards_->setRows(IssueSaleQueryCells::cardRows<IssueSale_TradeInfo>(
            deals_, keys, [fmt, names, deal = IssueSaleRowViews::of(issueProfile()).deal](const IssueSale_TradeInfo& d) {
                return deal(d, fmt, names);
            }));
    }
}

void IssueSale_ListQueryVC::query()
{
    switch (member_.kind) {
    case Kind::Orders: {
        queryOrders(
            [this] {
                // The reply's orders are read from the cache rather than from the reply, and
                // orderFilter is applied before the side filter. An order type the member leaves
                // out therefore cannot come back through a change of side.
                stationOrders_ = IssueSaleQueryRows::orders(*memory()->snapshot(IssueSale_MemoryData::kOrderArray), member_.orderFilter);
                filterdata();
            },
            [this] { finish(rowCount()); });
        break;
    }
    case Kind::Deals: sendDealPage(false); break;
    case Kind::HoldingDetails: {
        auto request = sessionRequest<IssueSale_HoldingDetailsQueryRequestVO>(QStringLiteral("HoldingDetailsQueryRequestVO"));
        // The picked (or searched) commodity is asked for; the search and typed text also
        // narrow on this side.
        const QString asked = askedCommodity();
        // The asked commodity is also captured by the reply handler. If A is asked and B picked
        // before the answer arrives, the handler finds "A" differing from "B" and leaves the rows
        // alone.
        request->commodityID = asked;
        send<IssueSale_HoldingDetailsQueryResponseVO>(
            request,
            [this, asked](const std::shared_ptr<IssueSale_HoldingDetailsQueryResponseVO>& reply) {
                // A reply for a commodity no longer picked: the newer request's reply follows.
                if (asked != askedCommodity()) return;
                // A reply without a result list leaves this empty, which clears the shown rows
                // rather than keeping the previous ones.
                Details rows;
                if (reply->resultList)
                    for (const auto& row : reply->resultList->holdingDetailsArray) rows.append(row);
                // A reply restricted to one commodity would shrink the picker to that single
                // choice, so the choices are rebuilt from unrestricted replies alone. This runs
                // before narrowDetails() because it can switch the field between picking and
                // typing, which decides whether the typed text counts.
                if (asked.isEmpty() && !member_.asksSearchedCommodity) holdingCommoditiesFrom(rows);
                received_ = rows;
                narrowDetails();
            },
            [this] { finish(rowCount()); });
        break;
    }
    }
    // Without a transport nothing goes out, and nothing would end the indicator.
    if (transport()) showActivityIndicatorView();
}

QString IssueSale_ListQueryVC::askedCommodity() const
{
    if (member_.asksSearchedCommodity) return searched_ ? searched_->commodityID : QStringLiteral("");
    return currentCommodity_.key == IssueSale_SelectItemsUtil::getAllItemKey() ? QStringLiteral("") : currentCommodity_.key;
}

// Runs when the footer under the deals is pulled. Orders and holding details are not paged, so the
// call does nothing for them.
void IssueSale_ListQueryVC::moreTradeData()
{
    if (member_.kind != Kind::Deals) return;
    sendDealPage(true);
}

void IssueSale_ListQueryVC::sendDealPage(bool older)
{
    setPulledList(&IssueSale_MemoryData::tradePages);
    // The reply is merged into the memory that was asked, even if memory() returns another one by
    // the time it arrives.
    const auto asked = memory();
    // The ask is handed back to takeTrades() with the reply, which lets the cache match the two
    // and refuse a reply it no longer wants.
    const StampedList::Ask ask = asked->tradePages.ask(asked->epoch());
    // A whole ask (the session's first, or the trader's refresh) asks the newest page with
    // no number, whichever way the trader pulled: the cached deals are not this session's
    // and their numbers mean nothing to the centre that answers now.
    const QString number = ask.whole ? QString() : older ? getLastTradeID() : getFirstTradeID();
    // The sign gives the direction. With a page size of 20, a pull for older deals sends -20 and a
    // refresh sends 20; a whole ask sends 20 in both cases.
    const int count = older && !ask.whole ? -member_.pageSize : member_.pageSize;
    auto request = sessionRequest<IssueSale_TradeQueryRequestVO>(QStringLiteral("TradeQueryRequestVO"));
    request->setStringValue(member_.pageNumberElement, number.isNull() ? QStringLiteral("") : number);
    request->setStringValue(member_.pageCountElement, QString::number(count));
    // A page asked below the oldest deal, or the newest page of an empty cache, ends where
    // the older deals end when it comes short.
    const bool olderPage = count < 0 || number.isEmpty();
    send<IssueSale_TradeQueryResponseVO>(
        request,
        [this, asked, ask, olderPage](const std::shared_ptr<IssueSale_TradeQueryResponseVO>& reply) {
            // Counts what the server sent, before merging. Deals already in the cache still count
            // towards a full page, so a page made up of repeats is not mistaken for the end.
            const qsizetype pageRows = reply->resultList ? reply->resultList->tradeArray.size() : 0;
            IssueSale_MemoryData::Rows rows;
            if (pageRows > 0) {
                auto page = reply->resultList->tradeArray;
                // The page is turned round before merging, so rows 5, 6, 7 go in as 7, 6, 5. That
                // fits getFirstTradeID() and getLastTradeID(), which take the front of the cache
                // as newest and the back as oldest. The reversal works on a copy, leaving the
                // reply as it was.
                std::reverse(page.begin(), page.end());
                rows = IssueSale_MemoryData::Rows(page.cbegin(), page.cend());
            }
            // A dropped reply changes neither the paging state nor the shown rows.
            if (asked->takeTrades(ask, rows) == StampedList::Take::Dropped) return;
            offerMore(olderPage, pageRows);
            dealsFromCache();
        },
        [this] { finish(rowCount()); });
}

// Has to follow takeTrades(), because the number of held deals passed to older_ should include the
// page that has just arrived. A missing snapshot counts as no deals.
void IssueSale_ListQueryVC::offerMore(bool olderPage, qsizetype pageRows)
{
    const auto held = memory()->snapshot(IssueSale_MemoryData::kTradeArray);
    older_.pageArrived(olderPage, pageRows, held ? held->size() : 0);
    if (RefreshControl* footer = tableView()->refreshFooter()) footer->setStateTextHidden(!older_.mayFollow());
}

void IssueSale_ListQueryVC::dealsFromCache()
{
    // Starts again from the whole cache instead of adding the new page, so a deal whose content
    // changed is shown with its latest values. dealFilter applies here and the side filter in
    // filterdata().
    stationDeals_ = IssueSaleQueryRows::deals(*memory()->snapshot(IssueSale_MemoryData::kTradeArray), member_.dealFilter);
    filterdata();
}

// Reads the unfiltered cache, not deals_. With deal 90 bought and 89 sold, a list showing sales
// still refreshes from 90; starting from a shown row would ask for deals already held. An empty
// cache gives a null string, which sendDealPage() treats as asking without a number.
QString IssueSale_ListQueryVC::getFirstTradeID() const
{
    const auto deals = memory()->snapshot(IssueSale_MemoryData::kTradeArray);
    return deals && !deals->isEmpty() ? CacheMerge::ElementKey(issueProfile().tradeKeyElement)(*deals->first()) : QString();
}

// Paging backwards also goes by the whole cache, so deals hidden by a filter are not asked for a
// second time.
QString IssueSale_ListQueryVC::getLastTradeID() const
{
    const auto deals = memory()->snapshot(IssueSale_MemoryData::kTradeArray);
    return deals && !deals->isEmpty() ? CacheMerge::ElementKey(issueProfile().tradeKeyElement)(*deals->last()) : QString();
}

// Serves orders and holding details, treating whatever is not an order as a detail; deals are
// drawn as cards by cards_. With one row per section, the section number is the index into the
// shown list.
QWidget* IssueSale_ListQueryVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    const QString identifier = issueProfile().module.className(member_.cellRole);
    const Bundle bundle = issueProfile().module.bundle();
    // The cast gives null both when no cell can be reused and when the cell is of another type,
    // and either case leads to a new cell below.
    auto* cell = qobject_cast<IssueSale_QueryCell*>(table->dequeueReusableCell(identifier));
    if (member_.kind == Kind::Orders) {
        if (!cell)
            cell = new IssueSale_QueryCell(bundle, identifier,
                                           {QStringLiteral("titleCommodityNameLab"), QStringLiteral("commodityIDlab"),
                                            QStringLiteral("priceLab"), QStringLiteral("quantityLab"),
                                            QStringLiteral("orderStateLab"), QStringLiteral("orderNOLab"),
                                            QStringLiteral("orderTimeLab")},
                                           {});
        const IssueSale_OrderInfo& row = *orders_.at(indexPath.section);
        cell->label(QStringLiteral("titleCommodityNameLab"))->setText(getCommodityNameWithCommodityID(row.commodityID));
        cell->apply(IssueSaleRowViews::of(issueProfile()).orderCard(row, format(), IssueSale_SelectItemsUtil(issueProfile()).getOrderStateSelectItems()));
        return cell;
    }
    if (!cell) {
        // The label beside the quotation jump is a row outlet of its own where the fill has none.
        QStringList outlets = IssueSaleRowViews::of(issueProfile()).detailsOutlets;
        if (!member_.detailQuotationLabel.isEmpty() && !outlets.contains(member_.detailQuotationLabel))
            outlets.append(member_.detailQuotationLabel);
        // The button is connected once, when the cell is made. Connecting on each fill would make
        // a reused cell jump several times for one tap.
        cell = new IssueSale_QueryCell(bundle, identifier, outlets, {QStringLiteral("praceButton")});
        connect(cell, &IssueSale_FieldCell::buttonTapped, this, [this](const QString&, int tag) { goQuotation(tag); });
    }
    // The tap reports this tag, so it must be set again on each fill; otherwise a reused cell
    // would open the quotation of its former row.
    cell->setTag(indexPath.section);
    const IssueSale_HoldingDetailsInfo& row = *details_.at(indexPath.section);
    cell->label(QStringLiteral("titleCommodityNameLab"))->setText(getCommodityNameWithCommodityID(row.commodityID));
    cell->apply(IssueSaleRowViews::of(issueProfile()).holdingDetails(row, format()));
    // There may be no record for the commodity, and the rule is then given null. The default rule
    // shows the jump in that case and for status 0 or 2, and hides it for others, such as 1.
    const auto record = storeCommodity(row.commodityID);
    // Shown or hidden on every fill: a reused cell may come from a row that hid them.
    const bool hide = member_.hidesDetailQuotation && member_.hidesDetailQuotation(record.get(), *memory());
    cell->button(QStringLiteral("praceButton"))->setVisible(!hide);
    if (!member_.detailQuotationLabel.isEmpty()) {
        if (Label* beside = cell->label(member_.detailQuotationLabel)) {
            beside->setText(text(member_.detailQuotationLabel));
            beside->setVisible(!hide);
            cell->caption(member_.detailQuotationLabel)->setVisible(!hide);
        }
    }
    return cell;
}

void IssueSale_ListQueryVC::goQuotation(int section)
{
    // The section comes from a cell's tag, and the rows may have become fewer since that cell was
    // filled.
    if (section < 0 || section >= details_.size()) return;
    const QString id = details_.at(section)->commodityID;
    // Without a record for the commodity there is no quotation to open, so the tap does nothing.
    if (storeCommodity(id)) goToQuotation(id);
}

void IssueSale_ListQueryVC::searchBtnClick()
{
    openSearch(search_, [this](const Commodity& chosen) { chooseCommodity(chosen); });
}

void IssueSale_ListQueryVC::chooseCommodity(const Commodity& commodity)
{
    // Closing the search without a choice keeps the one in force.
    if (!commodity) return;
    // Whether the choice goes out in the request or narrows the reply here depends on
    // asksSearchedCommodity. Either way the list changes when the reply arrives, since
    // narrowDetails() runs from there.
    searched_ = commodity;
    query();
}

// ---------------------------------------------------------------- the commodity field

void IssueSale_ListQueryVC::addCommodityField()
{
    const IssueSale_SelectItemsUtil util(issueProfile());
    // With no commodities passed in, the list holds a single "all" item. The field is set up for
    // picking first, and updateCommodityField() at the end turns it to typing because one item is
    // no choice.
    commodityItems_ = util.addAllItemWithSelctItems({});
    currentCommodity_ = commodityItems_.value(0);

    commodityTF_ = new TextField(this);
    commodityTF_->setObjectName(QStringLiteral("commodityTF"));
    commodityTF_->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid rgb(204, 204, 204); "
                                               "border-radius: 3px; padding-left: 6px; padding-right: 22px; }"));
    commodityTF_->setText(currentCommodity_.displayText);
    commodityTF_->setReadOnly(true);
    picker_ = new PickerView;
    picker_->setObjectName(QStringLiteral("commodityPicker"));
    picker_->setDataSource(this);
    InputViews::setInputView(commodityTF_, picker_);

    // The field's side button: opens the field as a tap on it would.
    auto* side = new Button(commodityTF_);
    // resizeEvent() finds the button by this name to place it, so the two strings must stay the
    // same.
    side->setObjectName(QStringLiteral("commodityTFButton"));
    side->setImage(issueProfile().module.bundle().image(QStringLiteral("down.png")));
    // Clicking the button must not take the focus from the field it is meant to open.
    side->setFocusPolicy(Qt::NoFocus);
    connect(side, &QAbstractButton::clicked, this, [this] { buttonTap(); });

    // The keyboard toolbar's done button ends the editing of the field being edited.
    connect(commodityTF_, &TextField::didBeginEditing, this, [this] { adaptKeyboardHeightByTextField(commodityTF_); });
    // Leaving the field takes the picker's row in picking mode. In typing mode it checks the mode
    // again: if the trader has cleared the text and commodities are held by now, the picker comes
    // back.
    connect(commodityTF_, &TextField::didEndEditing, this, [this] {
        if (commodityFieldPicks()) chooseCommodityRow(picker_->selectedRowInComponent(0));
        else updateCommodityField();
    });
    // textEdited follows the trader's own edits and not setText() or clear(), so text set by the
    // code does not narrow the rows.
    connect(commodityTF_, &QLineEdit::textEdited, this, [this] {
        if (!typing_) return;
        narrowDetails();
        finish(rowCount());
    });

    queryButton_ = new Button(text(QStringLiteral("holdingDetailsQueryButton")), this);
    queryButton_->setObjectName(QStringLiteral("queryButton"));
    queryButton_->setTitleColor(Qt::white);
    View::setBackgroundColor(queryButton_, QColor(231, 47, 46));
    connect(queryButton_, &QAbstractButton::clicked, this, [this] { btnSearchClicked(); });
    FormKeys::setSubmit(this, queryButton_);
    addToolbarToKeyboard();
    // Nothing to pick until a reply names the holdings.
    updateCommodityField();
}

void IssueSale_ListQueryVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_QueryScreen::resizeEvent(event);
    // A resize can come before the field is created, and orders and deals have no field at all;
    // they keep the geometry the base class gives them.
    if (!commodityTF_ || !tableView()) return;
    const int w = width();
    // At a width of 390 the field covers 10 to 300 and the query button 306 to 380. Both end at
    // 38, and the table starts at 44.
    commodityTF_->setGeometry(10, 6, w - 100, 32);
    if (auto* side = commodityTF_->findChild<Button*>(QStringLiteral("commodityTFButton")))
        side->setGeometry(commodityTF_->width() - 22, 1, 20, 30);
    queryButton_->setGeometry(w - 84, 6, 74, 32);
    tableView()->setGeometry(0, 44, w, height() - 44);
}

void IssueSale_ListQueryVC::buttonTap()
{
    if (commodityTF_) InputViews::becomeFirstResponder(commodityTF_);
}

void IssueSale_ListQueryVC::chooseCommodityRow(int row)
{
    // The row is checked because the picker may have no selection or may still refer to an earlier
    // list.
    if (!commodityTF_ || row < 0 || row >= commodityItems_.size()) return;
    const SelectItem chosen = commodityItems_.at(row);
    commodityTF_->setText(chosen.displayText);
    // Leaving the field on the same commodity restores its text but sends nothing.
    if (chosen.key == currentCommodity_.key) return;
    currentCommodity_ = chosen;
    // The query button sets endingForQuery_ while it ends the editing, so a newly picked row is
    // stored here and asked for once, by the button.
    if (!endingForQuery_) query();
}

void IssueSale_ListQueryVC::btnSearchClicked()
{
    // Ending the editing takes the picker's row without a query of its own: one goes out here.
    endingForQuery_ = true;
    if (commodityTF_) InputViews::resignFirstResponder(commodityTF_);
    endingForQuery_ = false;
    // Goes out even if the commodity is unchanged, so the button also serves as a refresh.
    query();
}

void IssueSale_ListQueryVC::holdingCommoditiesFrom(const Details& rows)
{
    QStringList held;
    for (const auto& row : rows)
        if (!held.contains(row->commodityID)) held.append(row->commodityID);
    // In the order of the day's commodity list; a commodity the list lacks after those.
    const IssueSale_SelectItemsUtil util(issueProfile());
    // removeAll() both tests for a commodity and takes it out, so what remains in held is what the
    // day's list lacks. Holdings C, A, X against a day's list of A, B, C give A, C and then X.
    SelectItems items;
    for (const SelectItem& item : util.getCommoditySelectItems(*memory()))
        if (held.removeAll(item.key) > 0) items.append(item);
    for (const QString& id : held)
        items.append({id, QStringLiteral("%1(%2)").arg(id, getCommodityNameWithCommodityID(id))});
    commodityItems_ = util.addAllItemWithSelctItems(items);
    updateCommodityField();
}

void IssueSale_ListQueryVC::updateCommodityField()
{
    if (!commodityTF_) return;
    // Typed text stays the filter until the trader clears it, whatever the holdings are.
    const bool typing = commodityItems_.size() <= 1 || (typing_ && !commodityTF_->text().trimmed().isEmpty());
    // The input view and the text are touched just when the mode changes, so a refresh does not
    // wipe what the trader is typing.
    if (typing != typing_) {
        typing_ = typing;
        InputViews::setInputView(commodityTF_, typing_ ? nullptr : picker_);
        commodityTF_->setReadOnly(!typing_);
        commodityTF_->setPlaceholderText(typing_ ? text(QStringLiteral("searchGuide")) : QString());
        // Only an unrestricted reply changes the rows, so "all" is in force at a change.
        if (typing_) commodityTF_->clear();
        else commodityTF_->setText(currentCommodity_.displayText);
    }
    if (typing_) return;
    // The rows are reloaded before one is selected, because the commodity in force may now stand
    // at another index; selecting first would point into the old list.
    picker_->reloadAllComponents();
    for (int i = 0; i < commodityItems_.size(); ++i)
        if (commodityItems_.at(i).key == currentCommodity_.key) picker_->selectRow(i, 0);
}

// Tells whether a commodity fits the typed text; empty or blank text fits everything. Keys are
// kept by commodity, so typing another letter does not work them out again for each row.
bool IssueSale_ListQueryVC::matchesTyped(const QString& commodityID)
{
    const QString typed = commodityTF_ ? commodityTF_->text().trimmed() : QString();
    if (typed.isEmpty()) return true;
    auto key = searchKeys_.constFind(commodityID);
    if (key == searchKeys_.constEnd()) {
        const auto record = storeCommodity(commodityID);
        const QString source = commodityID + (record ? record->commodityName : QString());
        key = searchKeys_.insert(commodityID, member_.searchKeyFunction ? member_.searchKeyFunction(source)
                                                                        : Pinyin::initials(source));
    }
    // The text may match anywhere in the key, in either case: "01a" fits a key of "6001AB".
    return key->contains(typed, Qt::CaseInsensitive);
}

void IssueSale_ListQueryVC::narrowDetails()
{
    // Starts from received_ rather than from the shown rows, so deleting a typed letter brings
    // rows back without a request. The searched commodity and the typed text must both fit, and
    // the text counts in typing mode alone.
    Details narrowed;
    for (const auto& row : received_)
        if ((!searched_ || row->commodityID == searched_->commodityID) && (!typing_ || matchesTyped(row->commodityID)))
            narrowed.append(row);
    // Sorting changes which row a section stands for, so the table is reloaded at once to bring
    // the cells and their tags back in line with details_.
    details_ = IssueSaleRowViews::of(issueProfile()).arrangeDetails(narrowed);
    tableView()->reloadData();
}

} // namespace qorv
