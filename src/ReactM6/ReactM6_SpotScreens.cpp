/*
 * Shows react's spot board, its listing detail, the market and limit delisting forms and the list
 * of immediate listings, and sends the two kinds of order. The chosen commodity travels between
 * pages through ReactM6_MemoryData: a row handler stores it there, then presentDelisting or
 * pushDetail opens the next page, which reads it back. Quotation ticks run refreshFigures on the
 * board and onQuotation on the forms, while the figures and checks come from ReactM6Spot. An order
 * passes the form check, then a confirmation card unless the at-once box is ticked, and goes out
 * under lock_. Callbacks hold QPointers because a page can close before its answer arrives.
 */
#include "ReactM6/ReactM6_SpotScreens.h"
#include "ReactM6/ReactM6_Profile.h"

#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderSupport.h"
#include "QuoteTemplate/Queries/QuoteTrade_QueryTexts.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QPainter>
#include <QPen>
#include <QRegularExpression>
#include "platform/Format.h"

namespace qorv {

using namespace ReactM6Spot;

namespace ReactM6SpotScreens {

Label* spotLabel(QWidget* parent, const QString& name, int size, const QColor& colour)
{
    auto* l = new Label(parent);
    l->setObjectName(name);
    l->setLabelFont(Fonts::system(size));
    l->setTextColor(colour);
    return l;
}

// The background decides the title's colour: a valid one gets a white title, while an invalid one
// leaves the button plain with dark text. The board's star and detail button take the plain form
// by leaving the background out.
Button* spotButton(QWidget* parent, const QString& name, const QString& title, const QColor& background)
{
    auto* b = new Button(title, parent);
    b->setObjectName(name);
    if (background.isValid()) {
        b->setBackgroundColor(background);
        b->setTitleColor(Qt::white);
    } else {
        b->setTitleColor(QColor(51, 51, 51));
    }
    return b;
}

// The tick is the button's selected flag, and the two images follow it. Nothing here flips that
// flag on a click, so whoever makes a box must connect a handler that does, or the box will not
// react to taps.
Button* spotCheckBox(QWidget* parent, const QString& name)
{
    auto* b = new Button(QString(), parent);
    b->setObjectName(name);
    const Bundle bundle = reactM6Profile().module.bundle();
    b->setImage(bundle.image(QStringLiteral("checkbox_disable_bg")), Button::Normal);
    b->setImage(bundle.image(QStringLiteral("checkbox_checked_bg")), Button::Selected);
    return b;
}

// Each listing of the spot poller's posts, moved to the GUI thread while receiver lives.
void followListings(QObject* receiver, std::function<void(const ReactM6_MemoryData::ListingList&)> arrived)
{
    // The list is copied inside the handler because the notification lends only a pointer, while
    // the posted call runs later. A post without a list still calls arrived, with an empty list.
    ModuleNotifications::observe(reactM6Profile().module, ReactM6SpotScreens::kSpotListings, receiver,
                                 [receiver, arrived = std::move(arrived)](const Notification& n) {
                                     const auto* list = n.objectAs<ReactM6_MemoryData::ListingList>();
                                     const ReactM6_MemoryData::ListingList copy = list ? *list : ReactM6_MemoryData::ListingList{};
                                     MainQueue::post(receiver, [arrived, copy] { arrived(copy); });
                                 });
}

} // namespace ReactM6SpotScreens

using ReactM6SpotScreens::followListings;
using ReactM6SpotScreens::spotButton;
using ReactM6SpotScreens::spotCheckBox;
using ReactM6SpotScreens::spotLabel;

namespace {

QString bundleText(const QString& key)
{
    return reactM6Profile().module.bundle().localizedString(key);
}

QString sideText(bool buy)
{
    return bundleText(buy ? QStringLiteral("tradeReactM6Buy") : QStringLiteral("tradeReactM6Sell"));
}

// The counterpart member, asked on a worker (the memory may have to ask the server), then
// handed to show on the GUI thread while receiver lives.
void fetchCounterpart(QObject* receiver, std::function<void(const QString&)> show)
{
    // The job holds the memory weakly, so waiting in the queue does not keep it alive; if the
    // memory has gone by then, show is not called at all. The guard is made here on the caller's
    // side and tested again in the posted call, because the receiver may be destroyed while the
    // worker is asking for the ID.
    const std::weak_ptr<QuoteTrade_MemoryData> weak = ReactM6_MemoryData::GetInstance();
    QPointer<QObject> guard(receiver);
    DispatchQueue::global().async([weak, guard, show = std::move(show)] {
        const auto memory = weak.lock();
        if (!memory) return;
        const QString id = QuoteOrderSupport::otherID(*memory);
        MainQueue::post([guard, id, show] {
            if (guard) show(id);
        });
    });
}

} // namespace

namespace ReactM6SpotScreens {

// Opens one of the delisting pages over the host. The commodity is not a parameter: the page reads
// the one chosen in ReactM6_MemoryData, so the caller must have stored it there first. The listing
// may be null, as it is for market and limit delisting from the board.
void presentDelisting(ViewController* host, const char* identifier, bool buy, ReactM6_MemoryData::Listing listing)
{
    if (!host) return;
    ViewController* made = Storyboard::instantiate(QLatin1String(kStoryboard), QLatin1String(identifier));
    if (!made) return;
    auto* delisting = qobject_cast<ReactM6_SpotDelistingVC*>(made);
    // A storyboard object of another class is deleted here, because it was not presented and
    // nothing else would own it.
    if (!delisting) {
        delete made;
        return;
    }
    // The side has to be set before the page is presented: its viewDidLoad picks the image, the
    // colours and the submit text from it, and they are not worked out again when the side is set
    // later.
    delisting->setIsbuy(buy);
    delisting->setInfo(std::move(listing));
    made->setModalPresentationStyle(ViewController::PresentationStyle::Custom);
    host->presentViewController(made, false);
}

// Pushes the listing detail for the commodity chosen in the memory. A null listing means the row
// came from the repurchasable board; a listing means an immediate one, and this choice later
// decides which source feeds the open hands and which bottom bar shows.
void pushDetail(ViewController* host, bool buy, const QString& lastCount, ReactM6_MemoryData::Listing listing)
{
    NavigationController* nav = host ? host->navigationController() : nullptr;
    if (!nav) return;
    ViewController* made = Storyboard::instantiate(QLatin1String(kStoryboard), QLatin1String(kListingDetail));
    auto* detail = qobject_cast<ReactM6_ZPXQViewController*>(made);
    // The cast gives null both when nothing was made and when the class is another one; delete
    // accepts the null pointer, so one branch covers both.
    if (!detail) {
        delete made;
        return;
    }
    detail->setIsBuy(buy);
    detail->setLastCountQuote(lastCount);
    // This must come before setInfo, which moves the listing away. After the move the pointer
    // would be null, and an immediate listing would be opened with the repurchase text.
    detail->setVcType(bundleText(listing ? QStringLiteral("reactM6_timeNow") : QStringLiteral("reactM6_receive")));
    detail->setInfo(std::move(listing));
    nav->pushViewController(detail, true);
}

} // namespace ReactM6SpotScreens

// ------------------------------------------------------------------------------ board rows

ReactM6_RepurchaseCell::ReactM6_RepurchaseCell(bool detailed, QWidget* parent)
    : TableViewCell(detailed ? QStringLiteral("ReactM6_RepurchaseLongCell") : QStringLiteral("ReactM6_RepurchaseCell"),
                    parent),
      detailed_(detailed)
{
    // The two layouts are one class with two reuse identifiers, so a compact cell is not handed
    // back for a detailed row. The four detail labels are made for the detailed layout alone, and
    // later code tests detailed_ or the pointer before touching them.
    setSelectionStyle(SelectionStyle::None);
    commodityName_ = spotLabel(this, QStringLiteral("commodityName"), 15);
    commodityID_ = spotLabel(this, QStringLiteral("commodityID"), 12, QColor(128, 128, 128));
    buyOrSell_ = spotLabel(this, QStringLiteral("buyOrSell"), 14);
    lastCount_ = spotLabel(this, QStringLiteral("lastCount"), 14);
    price_ = spotLabel(this, QStringLiteral("price"), 15, kNoPreviousColour);
    lastCount_->setText(QStringLiteral("0"));
    price_->setText(QStringLiteral("0.00"));
    if (detailed_) {
        otherID_ = spotLabel(this, QStringLiteral("otherID"), 12);
        tradeKuanXianDay_ = spotLabel(this, QStringLiteral("tradeKuanXianDay"), 12);
        tradePrepareDay_ = spotLabel(this, QStringLiteral("tradePrepareDay"), 12);
        updateTime_ = spotLabel(this, QStringLiteral("updateTime"), 12, QColor(128, 128, 128));
    }
    detailButton_ = spotButton(this, QStringLiteral("guapaiXiangqingButton"), bundleText(QStringLiteral("spotListingDetail")));
    limitButton_ = spotButton(this, QStringLiteral("zhijiaZhaipaiButton"), bundleText(QStringLiteral("spotLimitDelisting")),
                              kSellColour);
    marketButton_ = spotButton(this, QStringLiteral("shijiaZhaipaiButton"), bundleText(QStringLiteral("spotMarketDelisting")),
                               kBuyColour);
    star_ = spotButton(this, QStringLiteral("addBundle"), QStringLiteral("☆"));
    star_->setTitle(QStringLiteral("★"), Button::Selected);
    star_->setTitleColor(QColor(255, 128, 0), Button::Selected);
}

// The tag is the section the cell stands for now. Cells are reused, so the click handlers are
// connected to the cell and read this tag at the moment of the tap; it has to be set again
// whenever the cell is given to another row.
void ReactM6_RepurchaseCell::setButtonsTag(int tag)
{
    for (Button* b : {detailButton_, limitButton_, marketButton_, star_}) b->setProperty("tag", tag);
}

// Gives the cell to a row. A null commodity empties the texts, and a commodity that is not react's
// own type leaves the two day texts of the detailed layout empty, because those fields belong to
// ReactM6_CommodityQueryInfo.
void ReactM6_RepurchaseCell::matchData(Commodity info, bool isbuy)
{
    info_ = std::move(info);
    isbuy_ = isbuy;
    commodityName_->setText(info_ ? info_->commodityName : QString());
    commodityID_->setText(info_ ? info_->commodityID : QString());
    buyOrSell_->setText(sideText(isbuy));
    buyOrSell_->setTextColor(isbuy ? kBuyColour : kSellColour);
    if (detailed_) {
        const auto* react = dynamic_cast<const ReactM6_CommodityQueryInfo*>(info_.get());
        tradeKuanXianDay_->setText(react ? (isbuy ? react->buyDeliveryDays : react->sellDeliveryDays) : QString());
        tradePrepareDay_->setText(react ? (isbuy ? react->buyDeliveryPrepareDays : react->sellDeliveryPrepareDays) : QString());
    }
    // A reused cell shows the new row's figures from scratch.
    shown_ = RowFigures{};
    // The labels restart at zero while shown_ holds empty strings. A first tick of "0" and "0.00"
    // therefore still differs from shown_ and is taken as new, so the time and colour that come
    // with it are not skipped.
    lastCount_->setText(QStringLiteral("0"));
    price_->setText(QStringLiteral("0.00"));
    price_->setTextColor(kNoPreviousColour);
    if (updateTime_) updateTime_->setText(QString());
}

// Writes just the fields that differ from shown_, so a tick that moves the price alone leaves the
// count and time labels untouched. This works only while shown_ describes what the labels hold, so
// other code that changes these labels must reset shown_ as matchData does.
void ReactM6_RepurchaseCell::applyFigures(const RowFigures& f)
{
    if (f == shown_) return;
    if (f.lastCount != shown_.lastCount) lastCount_->setText(f.lastCount);
    if (f.price != shown_.price) price_->setText(f.price);
    if (f.colour != shown_.colour) price_->setTextColor(f.colour);
    if (updateTime_ && f.time != shown_.time) updateTime_->setText(f.time);
    shown_ = f;
}

void ReactM6_RepurchaseCell::setOtherID(const QString& otherID)
{
    if (otherID_) otherID_->setText(otherID);
}

// The label itself is the record of the colour: refreshFigures starts the next tick of a visible
// row from what this returns.
QColor ReactM6_RepurchaseCell::shownPriceColour() const
{
    return price_->textColor();
}

void ReactM6_RepurchaseCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int w = width();
    commodityName_->setGeometry(15, 6, w / 3, 22);
    commodityID_->setGeometry(15, 28, w / 3, 18);
    buyOrSell_->setGeometry(w / 3 + 15, 15, 40, 22);
    lastCount_->setGeometry(w / 3 + 60, 15, w / 6, 22);
    price_->setGeometry(w * 2 / 3, 15, w / 3 - 45, 22);
    star_->setGeometry(w - 40, 12, 30, 28);
    if (detailed_) {
        otherID_->setGeometry(15, 56, w / 2 - 15, 20);
        tradeKuanXianDay_->setGeometry(15, 80, w / 2 - 15, 20);
        tradePrepareDay_->setGeometry(w / 2, 80, w / 2 - 15, 20);
        updateTime_->setGeometry(w / 2, 56, w / 2 - 15, 20);
    }
    // The buttons line the row's foot: the expanded compact row, or the detailed row.
    const int y = detailed_ ? 118 : 62, bw = (w - 40) / 3;
    // The three buttons share the width left by four gaps of 10. At a width of 340 each is 100
    // wide, they start at 10, 120 and 230, and the last ends at 330.
    detailButton_->setGeometry(10, y, bw, 34);
    limitButton_->setGeometry(20 + bw, y, bw, 34);
    marketButton_->setGeometry(30 + 2 * bw, y, bw, 34);
}

// ------------------------------------------------------------------------------ board

ReactM6_RepurchaseVC::ReactM6_RepurchaseVC(QWidget* parent) : ReactM6_BaseVC(parent)
{
    setObjectName(QStringLiteral("ReactM6_RepurchaseVC"));
}

ReactM6_RepurchaseVC::~ReactM6_RepurchaseVC()
{
    // The observers were registered with this page as their key, so they are taken out before the
    // object goes; a later post would otherwise look for a page that no longer exists.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void ReactM6_RepurchaseVC::viewDidLoad()
{
    ReactM6_BaseVC::viewDidLoad();
    setBackgroundColor(QColor(240, 240, 240));
    table_ = new TableView(this);
    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
    zixuanButton_ = spotButton(this, QStringLiteral("zixuanButton"), bundleText(QStringLiteral("spotAllCommodities")));
    zixuanButton_->setTitle(bundleText(QStringLiteral("spotFavourites")), Button::Selected);
    connect(zixuanButton_, &QAbstractButton::clicked, this, [this] { selectZiXuanData(); });
    // The table and the favourites button must exist by now: initData reloads the table and may
    // switch to the favourites, which changes the button. The quotation observer comes after it,
    // so the first tick already finds rows.
    initData();
    zixuanButton_->raise();
    QuoteOrderSupport::followQuotations(profile(), this, [this] { refreshFigures(); });
    fetchOtherID();
}

void ReactM6_RepurchaseVC::initData()
{
    indexSelect_ = -1;
    const auto memory = ReactM6_MemoryData::GetInstance();
    // The board lists the commodities as the server sent them, not the pickers' sorted copy.
    const auto serverOrder = memory->snapshot(QuoteTrade_MemoryData::kCommodityServerOrder);
    // The sorted list is the fallback for when no server order has been stored or it is empty.
    const auto source = serverOrder && !serverOrder->isEmpty() ? serverOrder : memory->commodityInfoArray();
    dataArray_ = boardRows(QList<Commodity>(source->cbegin(), source->cend()));
    zixuanCommodityArray_ = ReactM6_NSUserDefaultsTools().getZiXuanCommodityArray();
    rebuildFavourites();
    reload();
    // A user with stored favourites starts on them. selectZiXuanData is a toggle, so this call
    // relies on the full list being the one shown when initData runs.
    if (!zixuanDataArray_.isEmpty()) selectZiXuanData();
}

// Builds the favourite rows from the stored IDs. An ID without a commodity gives no row but stays
// in zixuanCommodityArray_, so it is still there when the array is next stored. The caller must
// reload afterwards, since the row numbers have changed.
void ReactM6_RepurchaseVC::rebuildFavourites()
{
    const auto memory = ReactM6_MemoryData::GetInstance();
    zixuanDataArray_ = favouriteRows(zixuanCommodityArray_, [&memory](const QString& id) { return memory->getCommodityInfoWith(id); });
}

// Has to follow every change of the list, the layout or the expanded row. The remembered quotes
// are indexed by row, so they are declared invalid before the table asks for cells; otherwise a
// new row could be filled with the figures of the commodity that stood there before. The figures
// come last, once the new cells exist.
void ReactM6_RepurchaseVC::reload()
{
    ++reloads_;
    // The rebuilt rows show nothing yet: the next tick looks at all of them.
    shownQuotesValid_.fill(false);
    everyRow_ = true;
    table_->reloadData();
    refreshFigures();
}

// Switches between compact and detailed rows. Before the view is loaded it keeps just the flag and
// the height, and the table picks them up when it is built. Afterwards the layout runs first,
// because the table's top edge moves, and then the rows are rebuilt with the other cell class.
void ReactM6_RepurchaseVC::changeDetilView(bool detail)
{
    isdetil_ = detail;
    topViewHight_ = detail ? 0 : 40;
    if (!table_) return;
    resizeEvent(nullptr);
    reload();
}

void ReactM6_RepurchaseVC::resizeEvent(QResizeEvent* event)
{
    // A null event marks a call from changeDetilView, where the base class has no real resize to
    // handle.
    if (event) ReactM6_BaseVC::resizeEvent(event);
    if (!table_) return;
    zixuanButton_->setGeometry(width() - 100, 5, 90, 30);
    zixuanButton_->setVisible(true);
    // In the compact layout the table begins 40 down, beneath the favourites button: a page 600
    // high gives a table of 560. In the detailed layout the table takes the full height and the
    // button floats on top of it, hence the raise that follows.
    table_->setGeometry(0, topViewHight_ ? topViewHight_ : 0, width(), height() - topViewHight_);
    if (topViewHight_ == 0) zixuanButton_->raise();
}

ReactM6_RepurchaseCell* ReactM6_RepurchaseVC::cell(int section) const
{
    return table_ ? qobject_cast<ReactM6_RepurchaseCell*>(table_->cellForRowAtIndexPath({section, 0})) : nullptr;
}

// Supplies the cell of a row and brings it fully up to date: commodity, side, counterpart, tags,
// star, buttons and the last figures. The clicks are connected once, when a cell is created;
// connecting them on reuse as well would make one tap run its handler several times.
QWidget* ReactM6_RepurchaseVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    const QString identifier = isdetil_ ? QStringLiteral("ReactM6_RepurchaseLongCell") : QStringLiteral("ReactM6_RepurchaseCell");
    auto* c = qobject_cast<ReactM6_RepurchaseCell*>(table->dequeueReusableCell(identifier));
    if (!c) {
        c = isdetil_ ? new ReactM6_RepurchaseLongCell : new ReactM6_RepurchaseCell;
        connect(c->shijiaZhaipaiButton(), &QAbstractButton::clicked, this,
                // not a reply figure: widget tag
                [this, c] { shijiaZhaiPai(c->shijiaZhaipaiButton()->property("tag").toInt()); });
        connect(c->zhijiaZhaipaiButton(), &QAbstractButton::clicked, this,
                // not a reply figure: widget tag
                [this, c] { zhijiaZhaiPai(c->zhijiaZhaipaiButton()->property("tag").toInt()); });
        connect(c->guapaiXiangqingButton(), &QAbstractButton::clicked, this,
                // not a reply figure: widget tag
                [this, c] { guapaiXiangQing(c->guapaiXiangqingButton()->property("tag").toInt()); });
        connect(c->addBundle(), &QAbstractButton::clicked, this, [this, c] { jiazixuanButtonCilck(c->addBundle()); });
    }
    const int section = indexPath.section;
    // value gives a null commodity for a section outside the list instead of failing, and
    // matchData accepts that.
    const Commodity info = currentList().value(section);
    c->matchData(info, isBuyRow(section));
    c->setOtherID(otherID_);
    c->setButtonsTag(section);
    c->addBundle()->setSelected(info && zixuanCommodityArray_.contains(info->commodityID));
    // The compact row shows its buttons only while expanded.
    const bool buttons = isdetil_ || section == indexSelect_;
    for (Button* b : {c->guapaiXiangqingButton(), c->zhijiaZhaipaiButton(), c->shijiaZhaipaiButton()}) b->setVisible(buttons);
    // A row that was out of view during earlier ticks has its quote and colour stored by
    // refreshFigures, and here it takes them at once. The lookup with value also covers the moment
    // after a reload when the stored lists are still shorter than the new row list.
    if (shownQuotesValid_.value(section))
        c->applyFigures(shownFigures(shownQuotes_.at(section).get(), isBuyRow(section), shownColours_.at(section)));
    return c;
}

qreal ReactM6_RepurchaseVC::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    if (isdetil_) return kDetailRowHeight;
    return indexPath.section == indexSelect_ ? kExpandedRowHeight : kListRowHeight;
}

qreal ReactM6_RepurchaseVC::heightForHeaderInSection(TableView*, int section)
{
    if (section == 0) return 0.01;
    return isdetil_ ? 8 : 0.00001;
}

void ReactM6_RepurchaseVC::didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // At most one row is expanded: a second tap on it folds it again, and a tap elsewhere moves
    // the expansion. The reload is needed because both the row heights and the visibility of the
    // buttons depend on indexSelect_.
    indexSelect_ = indexSelect_ == indexPath.section ? -1 : indexPath.section;
    reload();
}

// Runs one tick over the rows whose quotation has changed. It gathers those rows, lets
// boardColours work out their colours in a single pass, updates the cells in view, remembers the
// result for the others and writes changed colours back to the memory. A rebuild, or a change
// record that is not complete, makes it look at every row.
void ReactM6_RepurchaseVC::refreshFigures()
{
    if (!table_) return;
    const QList<Commodity>& rows = currentList();
    const auto memory = ReactM6_MemoryData::GetInstance();
    // What moved is asked before the table is read (see QuoteTrade_QuotationChanges.h).
    const QuoteTradeQuotationChanges changes = quotationChangesSince(*memory, seen_);
    // The mark moves on even when the list is empty and the method returns. No change is lost by
    // that, because rows come in through reload, which asks for every row whatever has been
    // reported.
    seen_ = changes.now;
    if (rows.isEmpty()) return;
    const auto quotes = memory->quotations();
    const auto previous = ReactM6_MemoryData::quotationHistoryInfoDic(*memory);
    // The three row-indexed lists keep the length of the row list, so the code below can use at
    // without a range check. A new length means another list, and so a full pass.
    if (shownQuotes_.size() != rows.size()) {
        shownQuotes_ = QList<QuoteTrade_MemoryData::Quotation>(rows.size());
        shownQuotesValid_ = QList<bool>(rows.size(), false);
        shownColours_ = QList<QColor>(rows.size());
        everyRow_ = true;
    }
    if (everyRow_) {
        // Maps a commodity to its row numbers, in rising order, so the buy row is met before the
        // sell row as boardColours requires. It is needed when the list changes, and reload raises
        // everyRow_ each time.
        rowsOf_.clear();
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i)) rowsOf_[rows.at(i)->commodityID].append(i);
    }
    // A commodity whose quotation is the one its rows last took has nothing new: its prices
    // held, so its colour stays. Both rows of a commodity go or stay together.
    QList<int> movedRows;
    QList<ReactM6_RepurchaseCell*> cells;
    QList<TickRow> tickRows;
    const auto consider = [&](int i, const QString& id, const QuoteTrade_MemoryData::Quotation& quote) {
        // The comparison is between pointers, so it asks whether the quotation object is the same
        // one, not whether its prices are equal. A row without a quotation is also marked valid
        // once handled, and is passed over until a quotation appears.
        if (shownQuotesValid_.at(i) && shownQuotes_.at(i) == quote) return;
        // A row without a cell (out of view) takes its figures when its cell is made; the
        // colour it would show is the one it was given last.
        auto* c = qobject_cast<ReactM6_RepurchaseCell*>(table_->shownCellForRowAtIndexPath({i, 0}));
        // The starting colour has three sources in this order: the label of a visible cell, the
        // colour stored for a row out of view, and grey for a row that has taken no tick since the
        // last reload.
        const QColor shown = c ? c->shownPriceColour() : shownQuotesValid_.at(i) ? shownColours_.at(i) : kNoPreviousColour;
        tickRows.append({id, quote, isBuyRow(i), shown});
        shownQuotes_[i] = quote;
        shownQuotesValid_[i] = true;
        movedRows.append(i);
        // A null cell is appended too. The lists tickRows, movedRows and cells run in parallel, so
        // that index k means the same row in the three of them and in the colours that come back.
        cells.append(c);
    };
    // Every row after a rebuild or when the changes are not known; else only the rows of the
    // commodities that moved (a commodity's rows in their order).
    if (everyRow_ || !changes.complete) {
        // Cleared as the full pass starts, so the next tick can go back to the changed commodities
        // alone. A reload raises it again.
        everyRow_ = false;
        for (int i = 0; i < rows.size(); ++i) {
            const QString id = rows.at(i) ? rows.at(i)->commodityID : QString();
            consider(i, id, rows.at(i) ? quotes->value(id) : nullptr);
        }
    } else {
        for (const QString& id : changes.commodityIDs) {
            const auto found = rowsOf_.constFind(id);
            // The changes cover the commodities of the whole memory, and those without a row on
            // the list being shown are passed over.
            if (found == rowsOf_.constEnd()) continue;
            const auto quote = quotes->value(id);
            for (const int i : found.value()) consider(i, id, quote);
        }
    }
    if (movedRows.isEmpty()) return;
    const BoardColours tick = boardColours(tickRows, previous);
    for (int k = 0; k < movedRows.size(); ++k) {
        const int i = movedRows.at(k);
        // Stored for rows out of view as well. cellForRowAtIndexPath shows this colour when the
        // row scrolls in, and the next tick starts from it.
        shownColours_[i] = tick.rows.at(k);
        if (cells.at(k)) cells.at(k)->applyFigures(shownFigures(shownQuotes_.at(i).get(), isBuyRow(i), tick.rows.at(k)));
    }
    // The colours are kept for the next tick (and the delisting screens) in one write.
    QHash<QString, QColor> changed;
    for (auto it = tick.lastColors.cbegin(); it != tick.lastColors.cend(); ++it) {
        const auto before = previous.constFind(it.key());
        // A colour is written when the memory has no record for the commodity or holds another
        // colour. If ten commodities ticked and two turned from red to green, the write carries
        // those two, and without a turn there is no write.
        if (before == previous.constEnd() || before->lastColor != it.value()) changed.insert(it.key(), it.value());
    }
    if (!changed.isEmpty()) ReactM6_MemoryData::setLastColors(*memory, changed);
}

void ReactM6_RepurchaseVC::fetchOtherID()
{
    QPointer<ReactM6_RepurchaseVC> self(this);
    fetchCounterpart(this, [self](const QString& id) {
        if (!self) return;
        self->otherID_ = id;
        // Rows out of view take the ID when their cells are made.
        for (QWidget* w : self->table_->visibleCells())
            if (auto* c = qobject_cast<ReactM6_RepurchaseCell*>(w)) c->setOtherID(id);
    });
}

// Stores the row's commodity as the chosen one. The delisting and detail pages take their
// commodity from there, so this must run before they are opened; a tag outside the list stores
// null.
void ReactM6_RepurchaseVC::chooseRow(int tag)
{
    const Commodity info = currentList().value(tag);
    ReactM6_MemoryData::GetInstance()->setCommodityInfo(info);
}

void ReactM6_RepurchaseVC::shijiaZhaiPai(int tag)
{
    chooseRow(tag);
    ReactM6SpotScreens::presentDelisting(this, ReactM6SpotScreens::kMarketDelisting, isBuyRow(tag));
}

void ReactM6_RepurchaseVC::zhijiaZhaiPai(int tag)
{
    chooseRow(tag);
    ReactM6SpotScreens::presentDelisting(this, ReactM6SpotScreens::kLimitDelisting, isBuyRow(tag));
}

void ReactM6_RepurchaseVC::guapaiXiangQing(int tag)
{
    chooseRow(tag);
    const Commodity info = currentList().value(tag);
    const auto quote = info ? ReactM6_MemoryData::GetInstance()->quotationOf(info->commodityID) : nullptr;
    // The open hands are given as they stand now, so the detail has a figure to show until its
    // first quotation arrives. The null listing is what marks the page as opened from this board.
    ReactM6SpotScreens::pushDetail(this, isBuyRow(tag), QString::number(openHands(quote.get(), isBuyRow(tag))), nullptr);
}

// Adds or removes the commodity of the tapped star, then brings the screen and the stored array
// into line. The star's selected state tells which of the two is meant, so it must agree with
// zixuanCommodityArray_, as cellForRowAtIndexPath sets it.
void ReactM6_RepurchaseVC::jiazixuanButtonCilck(Button* sender)
{
    if (!sender) return;
    const int tag = sender->property("tag").toInt(); // not a reply figure: widget tag
    if (sender->isSelected()) {
        const Commodity info = currentList().value(tag);
        // removeAll also clears an ID that had been stored more than once, so one tap is enough to
        // drop the commodity.
        if (info) zixuanCommodityArray_.removeAll(info->commodityID);
        showSuccessView(bundleText(QStringLiteral("removeMyCommoditySuccess")));
    } else {
        // Only the full list has rows that are not favourites.
        const Commodity info = dataArray_.value(tag);
        if (info) zixuanCommodityArray_.append(info->commodityID);
        showSuccessView(bundleText(QStringLiteral("addMyCommoditySuccess")));
    }
    // Flipped after the branch above has read it and before the twin row below copies it; in
    // another order the wrong action would run or the twin would take the old state.
    sender->setSelected(!sender->isSelected());
    // On the favourites list a removal takes both rows of the commodity away, so the row numbers
    // shift. The expanded row is folded first, because its number might otherwise open a different
    // commodity.
    if (isZiXuan_) {
        indexSelect_ = -1;
        rebuildFavourites();
        reload();
        showEmptyHeader(true);
    } else if (isdetil_) {
        // Both rows of the commodity stay on screen without a reload.
        if (auto* twin = cell(twinRow(tag))) twin->addBundle()->setSelected(sender->isSelected());
    }
    ReactM6_NSUserDefaultsTools().setZiXuanCommodityArray(zixuanCommodityArray_);
}

// Sets the empty-page notice for the list about to be shown. Favourites have their own text and no
// picture, and the full list gets both back, so each branch sets the text and the picture instead
// of relying on what the last switch left.
void ReactM6_RepurchaseVC::showEmptyHeader(bool favourites)
{
    NoDataView* header = headerView();
    if (!header) return;
    if (favourites) {
        header->label()->setText(kNoFavourites);
        header->imageView()->setVisible(false);
        header->setVisible(zixuanDataArray_.isEmpty());
    } else {
        header->label()->setText(kNoData);
        header->imageView()->setVisible(true);
        header->setVisible(dataArray_.isEmpty());
    }
    if (header->isVisible()) header->raise();
}

// Swaps between the full list and the favourites. The button's selected flag and isZiXuan_ are
// flipped together and must stay in step, one giving the title and the other the rows. The
// favourites are rebuilt on entering, since stars may have changed on the full list meanwhile.
void ReactM6_RepurchaseVC::selectZiXuanData()
{
    zixuanButton_->setSelected(!zixuanButton_->isSelected());
    isZiXuan_ = !isZiXuan_;
    if (isZiXuan_) rebuildFavourites();
    showEmptyHeader(isZiXuan_);
    indexSelect_ = -1;
    reload();
}

void ReactM6_RepurchaseVC::showSuccessView(const QString& text)
{
    // A second message replaces the first, so quick taps on several stars do not pile up notices
    // over each other.
    if (toast_) toast_->deleteLater();
    auto* view = new QWidget(this);
    view->setObjectName(QStringLiteral("successToast"));
    View::setBackgroundColor(view, QColor(211, 211, 211));
    Layer::of(view)->setCornerRadius(6);
    view->setGeometry((width() - 200) / 2, (height() - 100) / 2, 200, 100);
    auto* label = new Label(text, view);
    label->setObjectName(QStringLiteral("successToastLabel"));
    label->setTextColor(Qt::white);
    label->setAlignment(Qt::AlignHCenter);
    label->setLabelFont(Fonts::system(12));
    label->setGeometry(0, 0, 200, 100);
    view->show();
    view->raise();
    toast_ = view;
    QPointer<QWidget> fading(view);
    // The opacity runs against the progress: at a quarter of the way t is 0.25 and the notice
    // stands at 0.75. Both callbacks test the pointer because a newer message may have deleted
    // this view before its fade is over.
    Animation::run(
        view, 1000,
        [fading](qreal t) {
            if (fading) QuoteOrderSupport::setAlpha(fading, 1 - t);
        },
        [fading] {
            if (fading) fading->deleteLater();
        });
}

// ------------------------------------------------------------------------------ delisting role

ReactM6_SpotDelistingVC::ReactM6_SpotDelistingVC(QWidget* parent) : ReactM6_BaseVC(parent)
{
    setModalPresentationStyle(PresentationStyle::Custom);
}

ReactM6_SpotDelistingVC::~ReactM6_SpotDelistingVC()
{
    NotificationCenter::defaultCenter().removeObserver(this);
    // A page closed while its order is still on the way would leave the waiting indicator behind,
    // since the reply hides it only through a page that still exists.
    hideActivityIndicatorView();
}

// Read from the memory on each call and not kept by the page, so a commodity chosen elsewhere
// while the page is open is seen by the next call. Methods that use it more than once hold the
// returned pointer in a local, to work on one commodity throughout.
Commodity ReactM6_SpotDelistingVC::commodity() const
{
    return ReactM6_MemoryData::GetInstance()->commodityInfo();
}

const ReactM6_CommodityQueryInfo* ReactM6_SpotDelistingVC::reactCommodity() const
{
    const auto c = commodity();
    return dynamic_cast<const ReactM6_CommodityQueryInfo*>(c.get());
}

std::shared_ptr<const QuoteTrade_QuotationItem> ReactM6_SpotDelistingVC::quote() const
{
    const auto c = commodity();
    return c ? ReactM6_MemoryData::GetInstance()->quotationOf(c->commodityID) : nullptr;
}

// Builds the part shared by the delisting forms. Derived pages call this first, because their own
// fields are children of form_ and they use the submit button and hands field made here. What
// differs between them is asked through partTradeOffered, showsCounterpart, onQuotation and
// layoutForm.
void ReactM6_SpotDelistingVC::viewDidLoad()
{
    ReactM6_BaseVC::viewDidLoad();
    setBackgroundColor(Qt::transparent);
    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("mainView"));
    View::setBackgroundColor(form_, Qt::white);
    const QColor side = isbuy_ ? kBuyColour : kSellColour;
    buySellImage_ = new ImageView(form_);
    buySellImage_->setObjectName(QStringLiteral("buySellImage"));
    buySellImage_->setImage(profile().module.bundle().image(isbuy_ ? QStringLiteral("btn_b.png") : QStringLiteral("btn_s.png")));
    commodityName_ = spotLabel(form_, QStringLiteral("commodityName"), 16);
    otherID_ = spotLabel(form_, QStringLiteral("otherID"), 13);
    price_ = spotLabel(form_, QStringLiteral("price"), 16);
    lastCount_ = spotLabel(form_, QStringLiteral("lastCount"), 14);
    handsRange_ = spotLabel(form_, QStringLiteral("labelHandsRange"), 12, QColor(128, 128, 128));
    hands_ = new TextField(form_);
    hands_->setObjectName(QStringLiteral("txHands"));
    hands_->setKeyboardType(TextField::KeyboardType::NumberPad);
    hands_->setPlaceholderText(bundleText(QStringLiteral("spotHandsPlaceholder")));
    sub_ = spotButton(form_, QStringLiteral("btnsub"), QStringLiteral("-"), side);
    add_ = spotButton(form_, QStringLiteral("btnAdd"), QStringLiteral("+"), side);
    connect(sub_, &QAbstractButton::clicked, this, [this] { btnSubClick(); });
    connect(add_, &QAbstractButton::clicked, this, [this] { btnAddClick(); });
    btnDirect_ = spotCheckBox(form_, QStringLiteral("btnDirect"));
    connect(btnDirect_, &QAbstractButton::clicked, this, [this] { btnDirect_->setSelected(!btnDirect_->isSelected()); });
    labDirect_ = spotLabel(form_, QStringLiteral("labDirect"), 13);
    labDirect_->setText(bundleText(QStringLiteral("partTradeTitle")));
    // The button says what its confirmation card says: one name for one order.
    submit_ = spotButton(form_, QStringLiteral("quickbutton"),
                         bundleText(isbuy_ ? QStringLiteral("buyFlagJianCang") : QStringLiteral("sellFlagJianCang")),
                         isbuy_ ? kConfirmBuyColour : kSellColour);
    cancel_ = spotButton(form_, QStringLiteral("cancelButton"), bundleText(QStringLiteral("cancelButtonTitile")));
    connect(cancel_, &QAbstractButton::clicked, this, [this] { disMissSelfButtonClick(); });
    WayBack::set(this, cancel_);   // the back keys, also from the hands being typed
    FormKeys::setSubmit(this, submit_);
    // The button follows the order lock, so it stays disabled from the start of a send until the
    // lock is released. The submit handlers also test the lock themselves, which covers a submit
    // that reaches them by another way.
    lock_.setOnChange([this](bool locked) {
        if (submit_) submit_->setEnabled(!locked);
    });
    if (const auto c = commodity()) commodityName_->setText(QStringLiteral("%1(%2)").arg(c->commodityName, c->commodityID));
    const bool offered = partTradeOffered();
    // Hidden here means not offered. The order code reads the box as ticked only if it is not
    // hidden, so the visibility set at this point also decides what the order says.
    btnDirect_->setVisible(offered);
    labDirect_->setVisible(offered);
    keyboardLift_ = new KeyboardLift(form_, [this] { resizeEvent(nullptr); }, this);
    QPointer<ReactM6_SpotDelistingVC> self(this);
    if (showsCounterpart())
        fetchCounterpart(this, [self](const QString& id) {
            if (self) self->otherID_->setText(id);
        });
    QuoteOrderSupport::followQuotations(profile(), this, [this] { onQuotation(); });
}

void ReactM6_SpotDelistingVC::viewWillAppear(bool animated)
{
    ReactM6_BaseVC::viewWillAppear(animated);
    // Runs once, at the first appearance, since the page may appear again after something that
    // covered it. By then the derived page has finished its viewDidLoad, so the fields it adds are
    // there when the keyboard helpers are attached.
    if (keyboardAttached_ || !keyboardLift_) return;
    keyboardAttached_ = true;
    addToolbarToKeyboard();
    keyboardLift_->watchFields();
}

// Shows the price and open hands of one side and gives the price its rise or fall colour. It keeps
// to the same rule as the board, starting from the last colour in the memory, but writes no colour
// back.
void ReactM6_SpotDelistingVC::showQuote(bool buy)
{
    const auto memory = ReactM6_MemoryData::GetInstance();
    const auto q = quote();
    const auto history = ReactM6_MemoryData::quotationHistoryInfoDic(*memory);
    // Without a quotation the search is skipped and the end iterator stands for nothing found. The
    // record is pointed to inside history, so that local must outlive the uses of previous below.
    const auto found = q ? history.constFind(q->commodtityID) : history.constEnd();
    const ReactM6_QuotationPrice* previous = found != history.constEnd() ? &found.value() : nullptr;
    // Without a previous record the price starts in the label's colour and is compared with
    // prices of 0 (so a positive price rises).
    ReactM6_QuotationPrice none;
    const QColor shown = previous && previous->lastColor.isValid() ? previous->lastColor : price_->textColor();
    const QColor colour = priceColour(previous ? previous : &none, q.get(), buy, shown);
    price_->setTextColor(colour);
    // This text is more than display: a market order sent at once takes its price from the label,
    // so the two decimals set here are also what such an order carries.
    price_->setText(QuoteTrade_FormatColItemInfo_Tools::fixed(sidePrice(q.get(), buy), 2));
    lastCount_->setText(QString::number(openHands(q.get(), buy)));
}

qint64 ReactM6_SpotDelistingVC::smallestHands() const
{
    // The stepper's floor: 0 under a smallest order that did not read.
    const auto c = commodity();
    return c ? c->smallestOrder().value_or(0) : 0;
}

void ReactM6_SpotDelistingVC::btnSubClick()
{
    hands_->setText(stepDown(hands_->text(), smallestHands()));
    handsStepped();
}

void ReactM6_SpotDelistingVC::btnAddClick()
{
    // The upper limit is maxCount_, which the derived pages work out from the commodity and the
    // open hands. The floor is passed too, because the most may lie below the smallest order.
    hands_->setText(stepUp(hands_->text(), maxCount_, smallestHands()));
    handsStepped();
}

void ReactM6_SpotDelistingVC::disMissSelfButtonClick()
{
    dismissViewController(false);
}

// Takes the page as a pointer that may be null, because the reply can outlive the page; being
// static, it can still run then. Either way the success text is shown and kTradeStatus is posted,
// with the page as sender if there is one.
void ReactM6_SpotDelistingVC::tellAccepted(ReactM6_SpotDelistingVC* page, const QString& successKey)
{
    if (page) {
        page->orderAccepted(successKey);
        return;
    }
    // The page has gone: the module still tells, and its lists still hear.
    const QuoteTradeProfile& profile = reactM6Profile();
    QuoteOrderSupport::showAlert(profile, AlertCause::outcome(), profile.module.bundle().localizedString(successKey));
    ModuleNotifications::post(profile.module, ReactM6SpotScreens::kTradeStatus, static_cast<QObject*>(nullptr));
}

void ReactM6_SpotDelistingVC::orderAccepted(const QString& successKey)
{
    hands_->setText(QString(QLatin1String("")));
    QPointer<ReactM6_SpotDelistingVC> self(this);
    // The page closes from the alert's callback, whereas the status notification below goes out at
    // once, so lists that listen for it do not wait for the user to answer the alert.
    QuoteOrderSupport::showAlert(profile(), AlertCause::outcome(), text(successKey), [self] {
        if (self) self->dismissViewController(false);
    });
    ModuleNotifications::post(profile().module, ReactM6SpotScreens::kTradeStatus, static_cast<QObject*>(this));
}

// Stacks the rows from the top, counting up y, and then places the form at the foot of the page
// with the height reached. For the market form without the part-trade box, y is 144 before
// layoutForm, 212 after its 68 and 262 at the end. On a page 600 high the form starts at 338, and
// a keyboard lift of 200 moves that to 138.
void ReactM6_SpotDelistingVC::resizeEvent(QResizeEvent* event)
{
    ReactM6_BaseVC::resizeEvent(event);
    if (!form_) return;
    const int w = width();
    int y = 10;
    buySellImage_->setGeometry(15, y, 30, 30);
    commodityName_->setGeometry(55, y, w - 70, 30);
    y += 36;
    otherID_->setGeometry(15, y, w - 30, 22);
    y += 26;
    price_->setGeometry(15, y, w / 2 - 15, 26);
    lastCount_->setGeometry(w / 2, y, w / 2 - 15, 26);
    y += 32;
    sub_->setGeometry(15, y, 36, 34);
    hands_->setGeometry(56, y, w - 200, 34);
    add_->setGeometry(w - 139, y, 36, 34);
    handsRange_->setGeometry(w - 98, y, 88, 34);
    y += 40;
    y += layoutForm(form_, y, w);
    // isHidden is asked and not isVisible, because in Qt a child counts as not visible until its
    // window is shown. The box would lose its place in a layout that runs before then.
    if (!btnDirect_->isHidden()) {
        btnDirect_->setGeometry(15, y, 28, 28);
        labDirect_->setGeometry(48, y, w - 63, 28);
        y += 34;
    }
    cancel_->setGeometry(15, y, w / 2 - 20, 40);
    submit_->setGeometry(w / 2 + 5, y, w / 2 - 20, 40);
    y += 50;
    form_->setGeometry(0, height() - y - (keyboardLift_ ? qRound(keyboardLift_->lift()) : 0), w, y);
}

void ReactM6_SpotDelistingVC::paintEvent(QPaintEvent* event)
{
    // The screen is presented over its opener: the opener shows through a dimmed backdrop.
    QPainter p(this);
    // An alpha of 102 out of 255 is a black of 40 percent. It is painted before the base class
    // draws, so it lies behind whatever that adds.
    p.fillRect(rect(), QColor(0, 0, 0, 102));
    ReactM6_BaseVC::paintEvent(event);
}

// ------------------------------------------------------------------------------ market delisting

ReactM6_SJZPViewController::ReactM6_SJZPViewController(QWidget* parent) : ReactM6_SpotDelistingVC(parent)
{
    setObjectName(QStringLiteral("ReactM6_SJZPViewController"));
}

bool ReactM6_SJZPViewController::partTradeOffered() const
{
    const auto* c = reactCommodity();
    return c && c->marketDelistingPartTrade();
}

// Adds the price difference and at-once boxes to the shared form, fills in the commodity's default
// difference and shows the first quote. The quote is fetched here because the next quotation may
// be some time away, and without it maxCount_ would not be set for the checks.
void ReactM6_SJZPViewController::viewDidLoad()
{
    ReactM6_SpotDelistingVC::viewDidLoad();
    allow_ = spotCheckBox(form_, QStringLiteral("btnAllowMassage"));
    allowLabel_ = spotLabel(form_, QStringLiteral("allowLabel"), 13);
    allowLabel_->setText(bundleText(QStringLiteral("spotAllowDiffer")));
    differ_ = new TextField(form_);
    differ_->setObjectName(QStringLiteral("txMaxDiffer"));
    differ_->setKeyboardType(TextField::KeyboardType::NumberPad);
    differRange_ = spotLabel(form_, QStringLiteral("labelDifferRange"), 12, QColor(128, 128, 128));
    oneOrder_ = spotCheckBox(form_, QStringLiteral("oneOrderButton"));
    oneOrderLabel_ = spotLabel(form_, QStringLiteral("oneOrderLabel"), 13);
    oneOrderLabel_->setText(bundleText(QStringLiteral("spotOrderAtOnce")));
    connect(allow_, &QAbstractButton::clicked, this, [this] { btnAllowMassage(); });
    connect(oneOrder_, &QAbstractButton::clicked, this, [this] { oneOrder_->setSelected(!oneOrder_->isSelected()); });
    connect(submitButton(), &QAbstractButton::clicked, this, [this] { btnBuyClick(); });
    // Ticked, then toggled once: the box starts unticked with its field locked.
    allow_->setSelected(true);
    btnAllowMassage();
    if (const auto c = commodity())
        differ_->setText(fixedDecimals(QuoteTradeRead::asDouble(c->userQuoteDotDiffDefault), 0));
    refreshQuote();
}

int ReactM6_SJZPViewController::layoutForm(QWidget*, int top, int width)
{
    // A resize can arrive while the base class is still building the page, before these fields
    // exist. Returning 0 then lets the shared part lay itself out alone. allow_ stands for the
    // whole group, which is created in one go.
    if (!allow_) return 0;
    allow_->setGeometry(15, top, 28, 28);
    allowLabel_->setGeometry(48, top, 110, 28);
    differ_->setGeometry(160, top, width - 260, 28);
    differRange_->setGeometry(width - 95, top, 85, 28);
    oneOrder_->setGeometry(15, top + 34, 28, 28);
    oneOrderLabel_->setGeometry(48, top + 34, width - 63, 28);
    // Two rows of 34 are reported, and the shared layout continues below them. A row added here
    // must be added to this number, or the buttons will cover it.
    return 68;
}

void ReactM6_SJZPViewController::onQuotation()
{
    refreshQuote();
}

// Recomputes everything that depends on the quote, on opening and at each quotation. maxCount_ is
// part of it, so the stepper and the check in btnBuyClick work with the open hands of the latest
// quotation and not with those at opening.
void ReactM6_SJZPViewController::refreshQuote()
{
    const auto c = commodity();
    if (differRange_ && c)
        differRange_->setText(format(QStringLiteral("(%.0f-%.0f)"), QuoteTradeRead::asDouble(c->userQuoteDotDiffMIN),
                                                QuoteTradeRead::asDouble(c->userQuoteDotDiffMAX)));
    showQuote(isbuy_);
    const auto q = quote();
    maxCount_ = c ? maxHands(*c, q.get(), isbuy_) : 0;
    // Without a commodity the smallest order is passed as 0 and not as unread, since unread is the
    // case for which handsRange shows "(--)".
    handsRange()->setText(ReactM6Spot::handsRange(c ? c->smallestOrder() : std::optional<qint64>(0), maxCount_));
}

// The new state is worked out from the box before it is changed, then given to both the box and
// the field. The field's text is kept while the box is unticked; the tick is passed along with
// that text when the order is checked and sent.
void ReactM6_SJZPViewController::btnAllowMassage()
{
    const bool ticked = !allow_->isSelected();
    allow_->setSelected(ticked);
    QuoteOrderSupport::setTicked(profile(), allow_, differ_, ticked, 0.2);
}

void ReactM6_SJZPViewController::btnBuyClick()
{
    packUpKeyboard();
    if (lock_.isLocked()) return;   // one order at a time
    const auto c = commodity();
    // The first failed check gives a text key, and an empty one means the form may go on. With a
    // largest order of 50 and 20 hands open, maxCount_ is 20, so 30 typed hands are refused here.
    // A missing commodity is reported as a hands error.
    const QString failure = c ? marketFailure(*c, maxCount_, hands()->text(), allow_->isSelected(), differ_->text())
                              : QStringLiteral("sjorder_hands_error");
    if (!failure.isEmpty()) {
        ReactM6_ProcessErrorTool().processMessage(AlertCause::repeating(QStringLiteral("form check")), text(failure), this);
        return;
    }
    // No market order without a live quote.
    if (sidePrice(quote().get(), isbuy_) <= 0) {
        ReactM6_ProcessErrorTool().processMessage(AlertCause::repeating(QStringLiteral("form check")), text(QuoteMarketOrder::kCannotTrade), this);
        return;
    }
    // The at-once box skips the card. Both ways end in submitOrder, which chooses the price by
    // this same box.
    if (oneOrder_->isSelected()) submitOrder();
    else oneOrderSelect();
}

void ReactM6_SJZPViewController::oneOrderSelect()
{
    const auto c = commodity();
    if (!c) return;
    // The price is fixed when the card is built. Quotations may keep arriving while the card is
    // open, and submitOrder uses this stored figure, so the order carries the price that was
    // confirmed.
    orderPrice_ = sidePrice(quote().get(), isbuy_);
    UtilAlertDemoList rows;
    // The card shows the price the order will carry.
    rows.append({text(isbuy_ ? QStringLiteral("buypriceNumber") : QStringLiteral("sellpriceNumber")),
                 AmountFormat::confirmedPrice(QuoteQueryTexts::changeFloat(fixedDecimals(orderPrice_, 6)))});
    rows.append({text(isbuy_ ? QStringLiteral("buyNumber") : QStringLiteral("sellNumber")), hands()->text()});
    QPointer<ReactM6_SJZPViewController> self(this);
    auto* card = UtilTradeOrderAlertViewController::withDemoMutableArray(
        c->commodityName, rows, text(QStringLiteral("cancelButtonTitile")), nullptr,
        text(isbuy_ ? QStringLiteral("buyFlagJianCang") : QStringLiteral("sellFlagJianCang")),
        isbuy_ ? kConfirmBuyColour : kSellColour, [self] {
            // The card can outlive the form, so confirming it after the page has gone does
            // nothing.
            if (self) self->submitOrder();
        });
    QuoteOrderSupport::presentCard(profile(), card);
}

// Sends the market order, either straight from the button or from the confirmed card. Values are
// read from the form now and copied into the lambdas, so later edits or the clearing of the form
// do not alter the document being built.
void ReactM6_SJZPViewController::submitOrder()
{
    const auto c = commodity();
    if (!c) return;
    // Sent at once, the price is the one shown; confirmed, the quote the card was built on.
    const QString priceText = oneOrder_->isSelected() ? price()->text() : fixedDecimals(orderPrice_, 6);
    // Checked again because the text may differ from the price tested in btnBuyClick. A quote of
    // 0.004 is above zero there, but the label shows it as "0.00", and an order sent at once would
    // carry that.
    if (QuoteTradeRead::asDouble(priceText) <= 0) {
        ReactM6_ProcessErrorTool().processMessage(AlertCause::repeating(QStringLiteral("form check")), text(QuoteMarketOrder::kCannotTrade), this);
        return;
    }
    const auto memory = ReactM6_MemoryData::GetInstance();
    const auto session = memory->session();
    const QString trader = session->traderID, sessionText = session->sessionText();
    const QString hands = this->hands()->text();
    const QString dotDiff = QuoteMarketOrder::dotDiff(allow_->isSelected(), differ_->text());
    // A part-trade box the commodity does not offer is hidden and counts as unticked, whatever its
    // selected flag says.
    const bool buy = isbuy_, partTrade = !btnDirect()->isHidden() && btnDirect()->isSelected();
    const QuoteTradeProfile& profile = this->profile();
    const Commodity chosen = c;
    const std::weak_ptr<QuoteTrade_MemoryData> weak = memory;
    QPointer<ReactM6_SJZPViewController> self(this);
    const QString sender = senderName();
    const bool sent = QuoteOrderSupport::sendOrder(
        lock_, this, session->httpTrade,
        [profile, chosen, buy, priceText, hands, dotDiff, partTrade, trader, sessionText, weak] {
            // The counterpart is looked up while the document is built, since it may have to be
            // asked from the server. If the memory has gone by then, the order carries an empty
            // ID.
            const auto m = weak.lock();
            auto r = profile.makeRecord<QuoteTrade_OrderSSubmitRequestVO>(QStringLiteral("OrderSSubmitRequestVO"));
            fillMarket(*r, *chosen, buy, priceText, hands, dotDiff, partTrade, trader, sessionText,
                       m ? QuoteOrderSupport::otherID(*m) : QString());
            return r;
        },
        [self, profile, sender](QuoteOrderSupport::OrderReply reply) {
            // The page may have closed before the reply. The indicator is then left to the
            // destructor, and the reply is still answered, with a null page, the copied profile
            // and the sender's name.
            if (self) self->hideActivityIndicatorView();
            QuoteOrderSupport::answerOrder(
                profile, sender, self.data(), reply,
                [self] { ReactM6_SpotDelistingVC::tellAccepted(self.data(), QStringLiteral("tradeSJZDSuccess")); });
        },
        // The hands go: a second tap would delist them again.
        [self] {
            if (self) self->hands()->clear();
        });
    // The indicator is shown only for an order that really went out. If sendOrder declines, no
    // reply would come to hide it.
    if (sent) showActivityIndicatorView();
}

// ------------------------------------------------------------------------------ limit delisting

ReactM6_ZJZPViewController::ReactM6_ZJZPViewController(QWidget* parent) : ReactM6_SpotDelistingVC(parent)
{
    setObjectName(QStringLiteral("ReactM6_ZJZPViewController"));
}

bool ReactM6_ZJZPViewController::partTradeOffered() const
{
    const auto* c = reactCommodity();
    return c && c->limitDelistingPartTrade();
}

// Builds the limit form on top of the shared one, sets the opening side and ends with an empty
// form. The order matters: setSide and clearClicked touch nearly all the fields, so these must be
// created before either is called.
void ReactM6_ZJZPViewController::viewDidLoad()
{
    ReactM6_SpotDelistingVC::viewDidLoad();
    const auto field = [this](const QString& name, TextField::KeyboardType type) {
        auto* f = new TextField(form_);
        f->setObjectName(name);
        f->setKeyboardType(type);
        return f;
    };
    // This price_ is the field the user types in. The base class has a label of the same name that
    // shows the quoted price, and showQuote writes to that one, so a tick does not overwrite what
    // was typed.
    price_ = field(QStringLiteral("tf_price"), TextField::KeyboardType::DecimalPad);
    stopLoss_ = field(QStringLiteral("tf_stoploss"), TextField::KeyboardType::DecimalPad);
    stopProfit_ = field(QStringLiteral("tf_stopprofit"), TextField::KeyboardType::DecimalPad);
    validity_ = field(QStringLiteral("theEffective"), TextField::KeyboardType::NumberPad);
    // The prices take what every price field of the trade forms takes, typed or pasted:
    // full-width digits as the plain ones, a selection replaced by what goes over it.
    for (TextField* f : {price_, stopLoss_, stopProfit_}) QuoteOrderSupport::filterPrice(f);
    buyEdge_ = spotLabel(form_, QStringLiteral("label_buyPrice"), 13, kBuyColour);
    sellEdge_ = spotLabel(form_, QStringLiteral("label_sellPrice"), 13, kSellColour);
    stopLossBound_ = spotLabel(form_, QStringLiteral("label_stoploss"), 12);
    stopProfitBound_ = spotLabel(form_, QStringLiteral("label_stopProfit"), 12);
    oneDay_ = spotLabel(form_, QStringLiteral("tedayLab"), 13);
    oneDay_->setText(QuoteLimitOrder::kValidForTheDay);
    validityCaption_ = spotLabel(form_, QStringLiteral("validityCaption"), 13);
    validityCaption_->setText(bundleText(QStringLiteral("spotValidity")));
    const auto box = [this](const QString& name, const QString& title, int tag) {
        auto* b = spotButton(form_, name, title);
        connect(b, &QAbstractButton::clicked, this, [this, tag] { btnClick(tag); });
        return b;
    };
    stopLossBox_ = box(QStringLiteral("btn_stopLoss"), bundleText(QStringLiteral("commoditystoploss")), kStopLoss);
    stopProfitBox_ = box(QStringLiteral("btn_stopprofit"), bundleText(QStringLiteral("commoditystopprofit")), kStopProfit);
    atOnce_ = box(QStringLiteral("btn_yiSubmitOrder"), bundleText(QStringLiteral("spotOrderAtOnce")), kAtOnce);
    buySide_ = box(QStringLiteral("btn_buy"), sideText(true), kBuySide);
    sellSide_ = box(QStringLiteral("btn_sell"), sideText(false), kSellSide);
    maxHands_ = box(QStringLiteral("btn_zuidazhi"), bundleText(QStringLiteral("spotMaxHands")), kMaxHands);
    clear_ = spotButton(form_, QStringLiteral("btn_clear"), bundleText(QStringLiteral("spotClear")));
    connect(clear_, &QAbstractButton::clicked, this, [this] { clearClicked(); });
    connect(submitButton(), &QAbstractButton::clicked, this, [this] { btnClick(kSubmit); });
    // The base class has already connected this box to a handler that flips it. If that stayed
    // beside the one below, a single tap would flip the box twice and leave it unchanged.
    disconnect(btnDirect(), nullptr, this, nullptr);
    connect(btnDirect(), &QAbstractButton::clicked, this, [this] { btnClick(kPartTrade); });
    for (TextField* f : {price_, stopLoss_, stopProfit_, validity_}) {
        // textEdited reports the user's typing and not setText, so correcting the field inside the
        // handler does not call it again. For the same reason code that fills or clears these
        // fields must update what depends on them itself.
        connect(f, &QLineEdit::textEdited, this, [this, f] {
            // Digits with at most two decimals; anything else is taken back at once.
            const QString typed = f->text();
            // Typing the 5 of "12.345" fails the pattern and the field returns to "12.34". "12."
            // passes, because the point may stand alone while the decimals are still to come.
            if (!typed.isEmpty() && !QRegularExpression(QStringLiteral("^[0-9]+([.]?[0-9]{0,2}){0,1}$")).match(typed).hasMatch())
                f->setText(typed.left(typed.size() - 1));
            // A new price moves both stop bounds, so it goes through priceValueChange, which also
            // handles an emptied field. The other fields just refresh the bounds, and only if
            // there is a price to measure them from.
            if (f == price_) priceValueChange();
            else if (!f->text().isEmpty() && !price_->text().isEmpty()) recomputeStops();
        });
    }
    // Set up: the commodity's bands and hands, then a clear form on the opening side.
    const auto c = commodity();
    const auto q = quote();
    maxCount_ = c ? maxHands(*c, q.get(), isbuy_) : 0;
    handsRange()->setText(ReactM6Spot::handsRange(c ? c->smallestOrder() : std::optional<qint64>(0), maxCount_));
    setSide(isbuy_ ? 1 : 2);
    clearClicked();
    // On this notification the commodity is read from the memory again, and the hands, the band
    // and the form start afresh, because prices and stops typed for one commodity mean nothing for
    // another. The chosen side stays as it is.
    ModuleNotifications::observe(profile().module, QStringLiteral("broadcast_curSelectedItem"), this,
                                 [this](const Notification&) {
                                     MainQueue::post(this, [this] {
                                         const auto c = commodity();
                                         maxCount_ = c ? maxHands(*c, quote().get(), isbuy_) : 0;
                                         handsRange()->setText(ReactM6Spot::handsRange(c ? c->smallestOrder() : std::optional<qint64>(0), maxCount_));
                                         changePriceView();
                                         clearClicked();
                                     });
                                 });
}

int ReactM6_ZJZPViewController::layoutForm(QWidget*, int top, int width)
{
    // The same guard as in the market form: until the fields exist the shared layout gets a height
    // of 0.
    if (!price_) return 0;
    const int start = top, half = width / 2;
    buySide_->setGeometry(15, top, half - 20, 28);
    sellSide_->setGeometry(half + 5, top, half - 20, 28);
    top += 34;
    price_->setGeometry(15, top, half - 20, 30);
    buyEdge_->setGeometry(half, top, width / 4, 30);
    sellEdge_->setGeometry(half + width / 4, top, width / 4 - 10, 30);
    top += 36;
    maxHands_->setGeometry(15, top, 80, 28);
    clear_->setGeometry(100, top, 80, 28);
    atOnce_->setGeometry(185, top, width - 200, 28);
    top += 34;
    stopLossBox_->setGeometry(15, top, 80, 28);
    stopLoss_->setGeometry(100, top, half - 90, 28);
    stopLossBound_->setGeometry(half + 15, top, half - 30, 28);
    top += 34;
    stopProfitBox_->setGeometry(15, top, 80, 28);
    stopProfit_->setGeometry(100, top, half - 90, 28);
    stopProfitBound_->setGeometry(half + 15, top, half - 30, 28);
    top += 34;
    validityCaption_->setGeometry(15, top, 80, 28);
    validity_->setGeometry(100, top, half - 90, 28);
    oneDay_->setGeometry(half + 15, top, half - 30, 28);
    // The sum of the six rows: five of 34 and the price row of 36 give 206. top has been moved
    // along the way, so the starting value is kept in start to take the difference.
    return top + 34 - start;
}

void ReactM6_ZJZPViewController::onQuotation()
{
    changePriceView();
}

// Refreshes the price band with the quote. band_ is kept because validateAndSend checks the typed
// price against it, so the limits that are enforced are the ones the two edge labels show.
void ReactM6_ZJZPViewController::changePriceView()
{
    const auto c = commodity();
    band_ = c ? limitBand(*c, quote().get()) : QuoteLimitOrder::Band{};
    buyEdge_->setText(band_.buyText);
    sellEdge_->setText(band_.sellText);
    // The quote shown stays on the side the screen was opened for.
    showQuote(isbuy_);
}

// Chooses the side of the order: 1 is buy, and the callers pass 2 for sell. It may differ from
// isbuy_, the side the page was opened on, and bsFlag_ is the one that goes into the order.
void ReactM6_ZJZPViewController::setSide(int flag)
{
    bsFlag_ = flag;
    const bool buy = flag == 1;
    buySide_->setSelected(buy);
    sellSide_->setSelected(!buy);
    const QColor side = buy ? kBuyColour : kSellColour;
    submitButton()->setBackgroundColor(side);
    if (!buy) changePriceView();
    stopRefresh();
    if (buy) changePriceView();
    // Typed stops are dropped on a change of side because their direction turns round: a stop loss
    // lies below the price for a buy and above it for a sell, so the old figure would be on the
    // wrong side.
    stopLoss_->setText(QString(QLatin1String("")));
    stopProfit_->setText(QString(QLatin1String("")));
}

// Works out the stop bounds for the price now typed and shows them with their direction. form
// takes its references from stops_, so this must have run for the current price before the form is
// checked.
void ReactM6_ZJZPViewController::recomputeStops()
{
    const auto c = commodity();
    if (!c) return;
    stops_ = stopBounds(*c, bsFlag_ == 1, QuoteTradeRead::asDouble(price_->text()));
    const QString lossSign = bsFlag_ == 1 ? QStringLiteral("<") : QStringLiteral(">");
    const QString profitSign = bsFlag_ == 1 ? QStringLiteral(">") : QStringLiteral("<");
    // The sign shows which side of the bound the stop must lie on: "<" for the loss of a buy, ">"
    // for that of a sell. A negative loss bound is shown as its text alone, without a sign.
    stopLossBound_->setText(stops_.stopLoss < 0 ? stops_.stopLossText : lossSign + QLatin1Char(' ') + stops_.stopLossText);
    stopProfitBound_->setText(profitSign + QLatin1Char(' ') + stops_.stopProfitText);
}

// Brings the boxes, the fields and the bounds into line with stopLossOn_ and stopProfitOn_. It
// treats loss and profit alike through references, so setting on here changes the member itself.
void ReactM6_ZJZPViewController::stopRefresh()
{
    const bool priced = !price_->text().isEmpty();
    for (const bool loss : {true, false}) {
        bool& on = loss ? stopLossOn_ : stopProfitOn_;
        TextField* field = loss ? stopLoss_ : stopProfit_;
        Button* box = loss ? stopLossBox_ : stopProfitBox_;
        // This happens when a stop is ticked before a price is typed: toggleStop turns the flag
        // on, then this branch turns it off, unticks the box and tells the user that the price is
        // needed.
        if (on && !priced) {
            // A stop needs the price it is measured from.
            on = false;
            QuoteOrderSupport::setTicked(profile(), box, field, false, 0.5, false);
            QuoteOrderSupport::showAlert(profile(), AlertCause::repeating(QStringLiteral("form check")), text(QStringLiteral("orderZJPriceError")));
        } else {
            QuoteOrderSupport::setAlpha(field, on ? 1.0 : 0.5);
        }
        box->setSelected(on);
    }
    if (priced) recomputeStops();
}

// Flips one stop and then leaves it to stopRefresh to decide whether the tick can stand. The flag
// must change first, since stopRefresh judges by the flag and not by the box.
void ReactM6_ZJZPViewController::toggleStop(bool loss)
{
    bool& on = loss ? stopLossOn_ : stopProfitOn_;
    on = !on;
    QuoteOrderSupport::setTicked(profile(), loss ? stopLossBox_ : stopProfitBox_, loss ? stopLoss_ : stopProfit_, on, 0.5,
                                 !price_->text().isEmpty());
    stopRefresh();
}

// Sets the validity field by what the commodity allows. Just the case of several days lets the
// user type; for a single day the fixed text is shown instead, and otherwise the field stays
// locked and faded.
void ReactM6_ZJZPViewController::showValidity()
{
    const auto c = commodity();
    const Validity v = c ? validityOf(*c) : Validity::None;
    oneDay_->setVisible(v == Validity::OneDay);
    validity_->setReadOnly(v != Validity::Days);
    // c is not tested here because Days can come only from a commodity: without one v is None.
    // With effectiveDays of "5" the placeholder reads "有效期1-5".
    validity_->setPlaceholderText(v == Validity::Days ? QString(kValidityPlaceholder).replace(QStringLiteral("%@"), c->effectiveDays)
                                                      : QString());
    QuoteOrderSupport::setAlpha(validity_, v == Validity::Days ? (validity_->text().isEmpty() ? 0.5 : 1.0)
                                           : v == Validity::OneDay ? 1.0 : 0.5);
}

// Empties the form. setText does not raise textEdited, so the price handler does not run, and the
// stop flags, boxes and bounds are reset here by hand. The side, the at-once choice and the
// part-trade box are left as the user set them, ready for the next order.
void ReactM6_ZJZPViewController::clearClicked()
{
    for (TextField* f : {price_, hands(), stopLoss_, stopProfit_, validity_}) f->setText(QString(QLatin1String("")));
    stopLossOn_ = stopProfitOn_ = false;
    for (const bool loss : {true, false})
        QuoteOrderSupport::setTicked(profile(), loss ? stopLossBox_ : stopProfitBox_, loss ? stopLoss_ : stopProfit_, false,
                                     0.5);
    stopLossBox_->setSelected(false);
    stopProfitBox_->setSelected(false);
    stopLossBound_->setText(QString());
    stopProfitBound_->setText(QString());
    showValidity();
    changePriceView();
}

void ReactM6_ZJZPViewController::priceValueChange()
{
    if (price_->text().isEmpty()) {
        // The flags go off before stopRefresh runs. It would otherwise find a stop on without a
        // price and raise its alert, although the user has merely erased the price to type
        // another.
        stopLossOn_ = stopProfitOn_ = false;
        for (const bool loss : {true, false})
            QuoteOrderSupport::setTicked(profile(), loss ? stopLossBox_ : stopProfitBox_, loss ? stopLoss_ : stopProfit_,
                                         false, 0.5, false);
    }
    stopRefresh();
}

void ReactM6_ZJZPViewController::btnClick(int tag)
{
    switch (tag) {
    case kMaxHands:
        // A largest order that did not read is no quantity to propose.
        if (const auto c = commodity(); c && c->largestOrder()) hands()->setText(QString::number(*c->largestOrder()));
        break;
    case kBuySide:
        setSide(1);
        break;
    case kSellSide:
        setSide(2);
        break;
    case kStopLoss:
        toggleStop(true);
        break;
    case kStopProfit:
        toggleStop(false);
        break;
    case kSubmit:
        validateAndSend();
        break;
    case kAtOnce:
        atOnceOn_ = !atOnceOn_;
        atOnce_->setSelected(atOnceOn_);
        break;
    case kPartTrade:
        btnDirect()->setSelected(!btnDirect()->isSelected());
        break;
    default:
        break;
    }
}

// Takes the form as it stands now, once for the check and again for the sending. It reads the
// fields and stops_ but recalculates nothing, which is why validateAndSend calls recomputeStops
// first.
LimitForm ReactM6_ZJZPViewController::form() const
{
    LimitForm f;
    f.form.buy = bsFlag_ == 1;
    f.form.price = price_->text();
    f.form.quantity = hands()->text();
    f.form.stopLossOn = stopLossOn_;
    f.form.stopLoss = stopLoss_->text();
    f.form.stopProfitOn = stopProfitOn_;
    f.form.stopProfit = stopProfit_->text();
    f.form.validity = validity_->text();
    // The references are made from the numbers in stops_ and not from the label texts, which may
    // have a sign in front.
    f.form.stopLossReference = fixedDecimals(stops_.stopLoss, 2);
    f.form.stopProfitReference = fixedDecimals(stops_.stopProfit, 2);
    f.partTrade = !btnDirect()->isHidden() && btnDirect()->isSelected();
    return f;
}

// Checks the form and then sends it or shows the card. The lock is tested first, so a submit
// during a running order does nothing, not even an error message.
void ReactM6_ZJZPViewController::validateAndSend()
{
    if (lock_.isLocked()) return;   // one order at a time
    const auto c = commodity();
    if (!c) {
        ReactM6_ProcessErrorTool().processMessage(AlertCause::repeating(QStringLiteral("form check")), text(QuoteLimitOrder::kHandsError), this);
        return;
    }
    // Puts stops_ in step with the typed price before form copies the references out of it. An
    // empty price is passed on as it is and left to limitFailure.
    if (!price_->text().isEmpty()) recomputeStops();
    const LimitForm typed = form();
    const QString failure = limitFailure(*c, band_, maxCount_, typed);
    if (!failure.isEmpty()) {
        ReactM6_ProcessErrorTool().processMessage(AlertCause::repeating(QStringLiteral("form check")), limitFailureMessage(*c, failure), this);
        return;
    }
    if (atOnceOn_) {
        submitOrder();
        return;
    }
    const bool buy = typed.form.buy;
    UtilAlertDemoList rows;
    rows.append({text(buy ? QStringLiteral("buypriceNumber") : QStringLiteral("sellpriceNumber")),
                 AmountFormat::confirmedPrice(typed.form.price)});
    rows.append({text(buy ? QStringLiteral("buyNumber") : QStringLiteral("sellNumber")), typed.form.quantity});
    // A stop appears on the card if it is ticked. Text left in the field of an unticked stop is
    // not shown.
    if (typed.form.stopLossOn)
        rows.append({text(QStringLiteral("commoditystoploss")), AmountFormat::confirmedPrice(typed.form.stopLoss)});
    if (typed.form.stopProfitOn)
        rows.append({text(QStringLiteral("commoditystopprofit")), AmountFormat::confirmedPrice(typed.form.stopProfit)});
    QPointer<ReactM6_ZJZPViewController> self(this);
    auto* card = UtilTradeOrderAlertViewController::withDemoMutableArray(
        c->commodityName, rows, text(QStringLiteral("cancelButtonTitile")), nullptr,
        text(buy ? QStringLiteral("buyFlagJianCang") : QStringLiteral("sellFlagJianCang")),
        buy ? kConfirmBuyColour : kSellColour, [self] {
            if (self) self->submitOrder();
        });
    QuoteOrderSupport::presentCard(profile(), card);
}

// Follows the same path as the market order: copies of the values, a document built from them, and
// a reply that works without the page. The price comes from the typed field, so no quote has to be
// fixed for the card.
void ReactM6_ZJZPViewController::submitOrder()
{
    const auto c = commodity();
    if (!c) return;
    const auto memory = ReactM6_MemoryData::GetInstance();
    const auto session = memory->session();
    const QString trader = session->traderID, sessionText = session->sessionText();
    const LimitForm typed = form();
    const QuoteTradeProfile& profile = this->profile();
    const Commodity chosen = c;
    const std::weak_ptr<QuoteTrade_MemoryData> weak = memory;
    QPointer<ReactM6_ZJZPViewController> self(this);
    const QString sender = senderName();
    const bool sent = QuoteOrderSupport::sendLocked<QuoteTrade_OrderXSubmitResponseVO, QuoteTrade_OrderXSubmitRequestVO>(
        lock_, this, session->httpTrade,
        [profile, chosen, typed, trader, sessionText, weak] {
            const auto m = weak.lock();
            auto r = profile.makeRecord<QuoteTrade_OrderXSubmitRequestVO>(QStringLiteral("OrderXSubmitRequestVO"));
            fillLimit(*r, *chosen, typed, trader, sessionText, m ? QuoteOrderSupport::otherID(*m) : QString());
            return r;
        },
        [self, profile, sender](TypedReply<QuoteTrade_OrderXSubmitResponseVO> reply) {
            if (self) self->hideActivityIndicatorView();
            QuoteOrderSupport::answerOrder(
                profile, sender, self.data(), reply,
                [self] {
                    // The form is emptied before the success is told, as tellAccepted may lead to
                    // the page being closed. With the page gone the first step is skipped, and the
                    // second still shows the text and posts the status.
                    if (self) self->clearClicked();
                    ReactM6_SpotDelistingVC::tellAccepted(self.data(), QStringLiteral("orderSuccess"));
                });
        },
        // The price, hands, stops and validity go: a second tap would place the order again.
        [self] {
            if (self) self->clearClicked();
        });
    if (sent) showActivityIndicatorView();
}

// ------------------------------------------------------------------------------ listing detail

ReactM6_ZPXQView::ReactM6_ZPXQView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("onleFundView"));
    for (int c = 0; c < 3; ++c) {
        auto* l = new Label(this);
        l->setAlignment(Qt::AlignHCenter);
        l->setLabelFont(Fonts::system(13));
        headings_.append(l);
    }
}

void ReactM6_ZPXQView::setHeadings(const QStringList& headings)
{
    for (int c = 0; c < headings_.size(); ++c) headings_.at(c)->setText(headings.value(c));
}

QStringList ReactM6_ZPXQView::headingTexts() const
{
    QStringList out;
    for (Label* l : headings_) out.append(l->text());
    return out;
}

// Replaces the rows of the table. The old labels are deleted before their pointers are dropped
// from labels_, as nothing else here keeps track of them.
void ReactM6_ZPXQView::matchData(const QList<Tier>& rows)
{
    for (const auto& row : labels_)
        for (Label* l : row) delete l;
    labels_.clear();
    rows_ = rows;
    for (const Tier& t : rows_) {
        QList<Label*> row;
        for (const QString& s : {t.infoKey, t.infoType, t.infoValue}) {
            auto* l = new Label(s, this);
            l->setAlignment(Qt::AlignHCenter);
            l->setLabelFont(Fonts::system(13));
            // Qt does not show a child that is added to a parent already on screen, so a label
            // made by a later call needs its own show.
            l->show();
            row.append(l);
        }
        labels_.append(row);
    }
    resizeEvent(nullptr);
    update();
}

QStringList ReactM6_ZPXQView::rowTexts(int row) const
{
    QStringList out;
    for (Label* l : labels_.value(row)) out.append(l->text());
    return out;
}

void ReactM6_ZPXQView::resizeEvent(QResizeEvent*)
{
    const int w = width();
    // The multiplication comes before the division, so rounding does not add up from column to
    // column: a width of 100 puts them at 0, 33 and 66. Data rows start one row height down, below
    // the headings.
    for (int c = 0; c < headings_.size(); ++c) headings_.at(c)->setGeometry(c * w / 3, 0, w / 3, kRowHeight);
    for (int i = 0; i < labels_.size(); ++i)
        for (int c = 0; c < labels_.at(i).size(); ++c)
            labels_.at(i).at(c)->setGeometry(c * w / 3, kRowHeight * (i + 1), w / 3, kRowHeight);
}

void ReactM6_ZPXQView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPen pen(QColor(211, 211, 211));
    pen.setWidthF(0.3);
    pen.setDashPattern({1, 1});
    p.setPen(pen);
    const int w = width();
    // Draws the top edge of the headings and of each data row: with two rows the lines are at 0, 1
    // and 2 row heights.
    for (int i = 0; i <= rows_.size(); ++i) p.drawLine(QPointF(0, kRowHeight * i), QPointF(w, kRowHeight * i));
    p.drawLine(QPointF(w / 3.0, 0), QPointF(w / 3.0, height()));
    p.drawLine(QPointF(w * 2 / 3.0, 0), QPointF(w * 2 / 3.0, height()));
}

ReactM6_ZPXQViewController::ReactM6_ZPXQViewController(QWidget* parent) : ReactM6_BaseVC(parent)
{
    setObjectName(QStringLiteral("ReactM6_ZPXQViewController"));
}

ReactM6_ZPXQViewController::~ReactM6_ZPXQViewController()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

bool ReactM6_ZPXQViewController::isTierTableShown() const
{
    // Tests the hidden flag and not the visibility, so the answer is right even before the page is
    // on screen.
    return fundView_ && !fundView_->isHidden();
}

bool ReactM6_ZPXQViewController::areFlatFeeRowsShown() const
{
    return flatFeeShown_;
}

void ReactM6_ZPXQViewController::viewDidLoad()
{
    ReactM6_BaseVC::viewDidLoad();
    setBackgroundColor(Qt::white);
    initView();
    // The open hands have two sources. A row of the repurchasable board follows the quotations,
    // and an immediate listing follows the poller's lists. The page listens to one of them, so the
    // two cannot overwrite each other's figure.
    if (isRepurchase()) {
        QuoteOrderSupport::followQuotations(profile(), this, [this] {
            const auto c = ReactM6_MemoryData::GetInstance()->commodityInfo();
            const auto q = c ? ReactM6_MemoryData::GetInstance()->quotationOf(c->commodityID) : nullptr;
            label(QStringLiteral("lastCount"))->setText(QString::number(openHands(q.get(), isBuy_)));
        });
    } else {
        QPointer<ReactM6_ZPXQViewController> self(this);
        followListings(this, [self](const ReactM6_MemoryData::ListingList& listings) {
            if (self) self->listingsArrived(listings);
        });
    }
}

void ReactM6_ZPXQViewController::initView()
{
    setLogoTitle(QStringLiteral("挂牌详情"));
    const char* const outlets[] = {"commodityName", "commodityID", "otherID", "buyOrSell", "tradeType",
                                   "commodityUtil", "tradeTime", "lastCount", "commodityDetil", "commType",
                                   "feeCoefficient"};
    // Each name serves three times: as the key in labels_, as the label's object name and as the
    // end of the caption's text key. The order is the order on screen, and the two flat fee names
    // must stay last, because resizeEvent finds them by position.
    for (const char* o : outlets) {
        auto* caption = spotLabel(this, QString(), 14, QColor(128, 128, 128));
        caption->setText(bundleText(QStringLiteral("spotDetail_") + QLatin1String(o)));
        captions_.append(caption);
        labels_.insert(QLatin1String(o), spotLabel(this, QLatin1String(o), 14));
    }
    // The flat fee's storyboard texts, kept for a kind the screen does not name.
    label(QStringLiteral("commType"))->setText(QStringLiteral("--"));
    label(QStringLiteral("feeCoefficient"))->setText(QStringLiteral("--"));
    const auto memory = ReactM6_MemoryData::GetInstance();
    const auto c = memory->commodityInfo();
    label(QStringLiteral("commodityName"))->setText(c ? c->commodityName : QString());
    label(QStringLiteral("commodityID"))->setText(c ? c->commodityID : QString());
    QPointer<ReactM6_ZPXQViewController> self(this);
    fetchCounterpart(this, [self](const QString& id) {
        if (self) self->label(QStringLiteral("otherID"))->setText(id);
    });
    const QColor side = isBuy_ ? kBuyColour : kSellColour;
    label(QStringLiteral("buyOrSell"))->setText(sideText(isBuy_));
    label(QStringLiteral("buyOrSell"))->setTextColor(side);
    // Anything not opened from the repurchasable board counts as immediate, and its delivery days
    // are shown as "-".
    label(QStringLiteral("tradeTime"))->setText(deliveryDaysText(c.get(), isBuy_, !isRepurchase()));
    label(QStringLiteral("tradeType"))->setText(vcType_);
    label(QStringLiteral("commodityUtil"))->setText(c ? c->commodityUnit : QString());
    const auto* react = dynamic_cast<const ReactM6_CommodityQueryInfo*>(c.get());
    label(QStringLiteral("commodityDetil"))
        ->setText(react && !react->quantityStand.isEmpty() ? react->quantityStand : QStringLiteral("--"));

    fundView_ = new QWidget(this);
    fundView_->setObjectName(QStringLiteral("fundView"));
    fundLable_ = spotLabel(fundView_, QStringLiteral("fundLable"), 14);
    fundLable_->setText(bundleText(QStringLiteral("spotDeferralTiers")));
    tiers_ = new ReactM6_ZPXQView(fundView_);
    tiers_->setHeadings({bundleText(QStringLiteral("commodityQuery_stepValue")),
                         bundleText(QStringLiteral("commodityQuery_deferAmountTypes")),
                         bundleText(QStringLiteral("commodityQuery_deferAmountValue"))});
    const QList<Tier> rows = c ? tierRows(*c, [this](const QString& k) { return text(k); }) : QList<Tier>{};
    // Deferral tiers and the flat fee share the space below. When there are tiers the table is
    // filled and the two flat fee rows are switched off; without tiers the table's frame is
    // hidden.
    if (!rows.isEmpty()) {
        flatFeeShown_ = false;
        tiers_->matchData(rows);
    } else {
        fundView_->hide();
    }
    const FlatFee fee = c ? flatFee(*c) : FlatFee{};
    if (fee.shown) {
        label(QStringLiteral("commType"))->setText(fee.type);
        label(QStringLiteral("feeCoefficient"))->setText(fee.value);
    }

    // The bottom bar: market and limit delisting, or delisting with delivery.
    const auto bar = [this, side](const QString& name) {
        auto* b = new QWidget(this);
        b->setObjectName(name);
        View::setBackgroundColor(b, side);
        return b;
    };
    repurchaseBar_ = bar(QStringLiteral("shijiaZhijiaView"));
    deliveryBar_ = bar(QStringLiteral("zhaipaiButtonView"));
    marketButton_ = spotButton(repurchaseBar_, QStringLiteral("shijiaZhaiPai"), bundleText(QStringLiteral("spotMarketDelisting")), side);
    limitButton_ = spotButton(repurchaseBar_, QStringLiteral("zhijiaZhaiPai"), bundleText(QStringLiteral("spotLimitDelisting")), side);
    deliveryButton_ = spotButton(deliveryBar_, QStringLiteral("zhaipaiJiaoshou"), bundleText(QStringLiteral("spotDeliveryDelisting")), side);
    connect(marketButton_, &QAbstractButton::clicked, this, [this] { shijiaZhaiPai(); });
    connect(limitButton_, &QAbstractButton::clicked, this, [this] { zhijiaZhaiPai(); });
    connect(deliveryButton_, &QAbstractButton::clicked, this, [this] { zhaipaiJiaoshouClick(); });
    // Both bars are built and laid out at the same place, and the opener's mode decides which one
    // shows.
    repurchaseBar_->setVisible(isRepurchase());
    deliveryBar_->setVisible(!isRepurchase());
    // The figure handed over by the opener fills the label until the first quotation or listing
    // replaces it.
    label(QStringLiteral("lastCount"))->setText(AmountFormat::figureAsReceived(lastCountQuote_));
    addToolbarToKeyboard();
}

// Takes the first listing that matches the commodity and side. If the list holds none, the label
// keeps its last figure and is not cleared.
void ReactM6_ZPXQViewController::listingsArrived(const ReactM6_MemoryData::ListingList& listings)
{
    const auto c = ReactM6_MemoryData::GetInstance()->commodityInfo();
    const auto first = firstListing(listings, c ? c->commodityID : QString(), isBuy_);
    if (c && first) label(QStringLiteral("lastCount"))->setText(AmountFormat::figureAsReceived(first->listingQuantity));
}

void ReactM6_ZPXQViewController::resizeEvent(QResizeEvent* event)
{
    ReactM6_BaseVC::resizeEvent(event);
    if (!fundView_) return;
    const int w = width(), line = 30;
    int y = 10;
    for (int i = 0; i < captions_.size(); ++i) {
        // Eleven captions make the last two, 9 and 10, the flat fee pair. The second loop tests
        // for the same positions with a literal 9, so a change to the number of outlets has to be
        // made in both.
        const bool flat = i >= captions_.size() - 2;
        // The flat fee rows collapse while the tier table shows.
        const bool shown = !flat || flatFeeShown_;
        captions_.at(i)->setVisible(shown);
        if (!shown) continue;
        captions_.at(i)->setGeometry(15, y, w / 3, line);
        y += line;
    }
    // Starts again from the top for the value column. Both loops must skip the same rows and use
    // the same step, or values would stand beside the wrong captions.
    y = 10;
    const char* const outlets[] = {"commodityName", "commodityID", "otherID", "buyOrSell", "tradeType",
                                   "commodityUtil", "tradeTime", "lastCount", "commodityDetil", "commType",
                                   "feeCoefficient"};
    int i = 0;
    for (const char* o : outlets) {
        Label* l = label(QLatin1String(o));
        const bool flat = i++ >= 9;
        l->setVisible(!flat || flatFeeShown_);
        if (flat && !flatFeeShown_) continue;
        l->setGeometry(w / 3 + 15, y, w * 2 / 3 - 30, line);
        y += line;
    }
    const int tiers = int(tiers_->dataArray().size());
    // One line more than there are tiers, for the headings. With three tiers the nine fixed rows
    // end at 280, the frame starts at 290, the table is 120 high and the frame 144 with its title.
    const int tableHeight = line * tiers + line;
    fundView_->setGeometry(0, y + 10, w, tableHeight + 24);
    fundLable_->setGeometry(15, 0, w - 30, 24);
    tiers_->setGeometry(0, 24, w, tableHeight);
    for (QWidget* bar : {repurchaseBar_, deliveryBar_}) bar->setGeometry(0, height() - 50, w, 50);
    marketButton_->setGeometry(0, 0, w / 2, 50);
    // The second button takes the rest of the width instead of another half, so an odd width
    // leaves no gap: 321 gives 160 and 161.
    limitButton_->setGeometry(w / 2, 0, w - w / 2, 50);
    deliveryButton_->setGeometry(0, 0, w, 50);
}

void ReactM6_ZPXQViewController::shijiaZhaiPai()
{
    ReactM6SpotScreens::presentDelisting(this, ReactM6SpotScreens::kMarketDelisting, isBuy_);
}

void ReactM6_ZPXQViewController::zhijiaZhaiPai()
{
    ReactM6SpotScreens::presentDelisting(this, ReactM6SpotScreens::kLimitDelisting, isBuy_);
}

void ReactM6_ZPXQViewController::zhaipaiJiaoshouClick()
{
    // Delivery delisting concerns one particular listing, so it is passed along; market and limit
    // delisting work from the commodity and its quote and pass none.
    ReactM6SpotScreens::presentDelisting(this, ReactM6SpotScreens::kDeliveryDelisting, isBuy_, info_);
}

// ------------------------------------------------------------------------------ immediate listings

ReactM6_ExpireCell::ReactM6_ExpireCell(QWidget* parent) : TableViewCell(QStringLiteral("ReactM6_ExpireCell"), parent)
{
    setSelectionStyle(SelectionStyle::None);
    commodityName_ = spotLabel(this, QStringLiteral("commodityName"), 15);
    commodityID_ = spotLabel(this, QStringLiteral("commodityID"), 12, QColor(128, 128, 128));
    buyOrSell_ = spotLabel(this, QStringLiteral("buyOrSell"), 14);
    lastCount_ = spotLabel(this, QStringLiteral("lastCount"), 14);
    price_ = spotLabel(this, QStringLiteral("price"), 15);
    otherID_ = spotLabel(this, QStringLiteral("otherID"), 13);
    for (const char* caption : {"spotListQuantity", "spotListPrice", "spotListMember"}) {
        auto* l = spotLabel(this, QString(), 12, QColor(128, 128, 128));
        l->setText(bundleText(QLatin1String(caption)));
        captions_.append(l);
    }
    deliveryButton_ = spotButton(this, QStringLiteral("guapaiJiaoShouButton"), bundleText(QStringLiteral("spotDeliveryDelisting")),
                                 kBuyColour);
    detailButton_ = spotButton(this, QStringLiteral("guapaiXiaoQingButton"), bundleText(QStringLiteral("spotListingDetail")),
                               kSellColour);
}

void ReactM6_ExpireCell::matchData(ReactM6_MemoryData::Listing info, const QString& commodityName)
{
    info_ = std::move(info);
    if (!info_) return;
    // A listing whose side does not read is shown as neither side, and offers nothing.
    const auto side = info_->side();
    // side may be empty, and then this comparison is false, just as it is for a sell. The lines
    // below therefore test side before they use buy; otherwise a listing without a readable side
    // would look like a sell.
    const bool buy = side == QuoteTradeRead::Side::Buy;
    commodityName_->setText(commodityName);
    commodityID_->setText(info_->commodityID);
    buyOrSell_->setText(side ? sideText(buy) : QStringLiteral("--"));
    buyOrSell_->setTextColor(!side ? QColor(Qt::gray) : buy ? kBuyColour : kSellColour);
    // A quantity that did not read shows "--", never the word received.
    lastCount_->setText(AmountFormat::figureAsReceived(info_->listingQuantity));
    otherID_->setText(info_->listingMemberID);
    price_->setText(QuoteTrade_FormatColItemInfo_Tools::fixed(QuoteTradeRead::asDouble(info_->listingPrice), 2));
}

void ReactM6_ExpireCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int w = width(), third = w / 3;
    commodityName_->setGeometry(15, 6, w / 2, 22);
    commodityID_->setGeometry(15, 28, w / 2, 18);
    buyOrSell_->setGeometry(w - 60, 10, 45, 22);
    for (int i = 0; i < captions_.size(); ++i) captions_.at(i)->setGeometry(15 + i * third, 48, third - 10, 16);
    lastCount_->setGeometry(15, 64, third - 10, 20);
    price_->setGeometry(15 + third, 64, third - 10, 20);
    otherID_->setGeometry(15 + 2 * third, 64, third - 20, 20);
    deliveryButton_->setGeometry(w / 2 + 5, 84, w / 4 - 10, 22);
    detailButton_->setGeometry(w * 3 / 4, 84, w / 4 - 10, 22);
}

ReactM6_ExpireVC::ReactM6_ExpireVC(QWidget* parent) : ReactM6_BaseVC(parent)
{
    setObjectName(QStringLiteral("ReactM6_ExpireVC"));
}

ReactM6_ExpireVC::~ReactM6_ExpireVC()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

// The page is filled from two sources: its own query, made now and at each pull, and the lists the
// poller posts. Both end in showList, and whichever arrives last is what is shown.
void ReactM6_ExpireVC::viewDidLoad()
{
    ReactM6_BaseVC::viewDidLoad();
    setBackgroundColor(QColor(240, 240, 240));
    table_ = new TableView(this);
    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
    // The pull asks the server again, beside the poller's lists.
    table_->setRefreshHeader([this] { querySpotListings(); });
    querySpotListings();
    QPointer<ReactM6_ExpireVC> self(this);
    followListings(this, [self](const ReactM6_MemoryData::ListingList& listings) {
        if (!self) return;
        self->answered_ = true;
        self->showList(listings);
    });
}

void ReactM6_ExpireVC::resizeEvent(QResizeEvent* event)
{
    ReactM6_BaseVC::resizeEvent(event);
    if (table_) table_->setGeometry(rect());
}

// Asks the server for the listings. The pull indicator must be ended on every path, including the
// one where no request could be made, or it would keep turning.
void ReactM6_ExpireVC::querySpotListings()
{
    auto request = sessionRequest<ReactM6_SpotPendingOrderQueryRequestVO>(QStringLiteral("SpotPendingOrderQueryRequestVO"));
    if (!request) {
        if (table_->refreshHeader()) table_->refreshHeader()->endRefreshing();
        return;
    }
    QPointer<ReactM6_ExpireVC> self(this);
    send<ReactM6_SpotPendingOrderQueryResponseVO>(
        request,
        [self](const std::shared_ptr<ReactM6_SpotPendingOrderQueryResponseVO>& reply) {
            if (!self) return;
            // A reply without rows carries no list: the page then holds none.
            if (reply->resultList && !reply->resultList->recs.isEmpty()) {
                // Records that are null are left out, so a row number always leads to a real
                // listing.
                QList<Listing> rows;
                for (const auto& r : reply->resultList->recs)
                    if (r) rows.append(r);
                self->showList(rows);
            } else {
                self->showList(std::nullopt);
            }
        },
        [self] {
            // This callback carries no reply. It marks the query as answered and ends the pull,
            // and it leaves the rows on the page as they are, so a list from the poller is not
            // wiped by it.
            if (!self) return;
            self->answered_ = true;
            self->updateHeader();
            if (self->table_->refreshHeader()) self->table_->refreshHeader()->endRefreshing();
        });
}

// Replaces the rows with the given list, or with none at all for nullopt. answered_ is set before
// updateHeader because the notice stays hidden until an answer has come.
void ReactM6_ExpireVC::showList(std::optional<QList<Listing>> list)
{
    dataArray_ = std::move(list);
    answered_ = true;
    updateHeader();
    table_->reloadData();
}

void ReactM6_ExpireVC::updateHeader()
{
    if (NoDataView* header = headerView()) {
        // Until the first answer the page shows nothing instead of claiming that there are no
        // listings. A missing list and an empty one are then treated alike.
        header->setVisible(answered_ && (!dataArray_ || dataArray_->isEmpty()));
        if (header->isVisible()) header->raise();
    }
}

ReactM6_ExpireCell* ReactM6_ExpireVC::cell(int section) const
{
    return table_ ? qobject_cast<ReactM6_ExpireCell*>(table_->cellForRowAtIndexPath({section, 0})) : nullptr;
}

// Supplies the cell of a listing. As on the board, clicks are connected once per cell and find
// their row through the tag, which is renewed below each time the cell is given out.
QWidget* ReactM6_ExpireVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* c = qobject_cast<ReactM6_ExpireCell*>(table->dequeueReusableCell(QStringLiteral("ReactM6_ExpireCell")));
    if (!c) {
        c = new ReactM6_ExpireCell;
        connect(c->guapaiJiaoShouButton(), &QAbstractButton::clicked, this,
                // not a reply figure: widget tag
                [this, c] { zhaipaiJiaoshouClick(c->guapaiJiaoShouButton()->property("tag").toInt()); });
        connect(c->guapaiXiaoQingButton(), &QAbstractButton::clicked, this,
                // not a reply figure: widget tag
                [this, c] { guapaiXiangqingClick(c->guapaiXiaoQingButton()->property("tag").toInt()); });
    }
    const Listing info = listingAt(indexPath.section);
    c->matchData(info, info ? ReactM6_MemoryData::GetInstance()->getCommodityNameWith(info->commodityID) : QString());
    c->guapaiJiaoShouButton()->setProperty("tag", indexPath.section);
    c->guapaiXiaoQingButton()->setProperty("tag", indexPath.section);
    return c;
}

// Gives null when there is no list or the tag lies outside it, so the click handlers can rely on
// one test even if the list has been replaced since the cell was tagged.
ReactM6_ExpireVC::Listing ReactM6_ExpireVC::listingAt(int tag) const
{
    return dataArray_ ? dataArray_->value(tag) : nullptr;
}

void ReactM6_ExpireVC::zhaipaiJiaoshouClick(int tag)
{
    const Listing info = listingAt(tag);
    // The side decides what the next page offers, so a listing whose side did not read opens
    // nothing.
    if (!info || !info->side()) return;
    const auto memory = ReactM6_MemoryData::GetInstance();
    // The chosen commodity must be stored before the page opens, since the delisting form takes
    // its name, limits and quote from the memory and not from the listing.
    memory->setCommodityInfo(memory->getCommodityInfoWith(info->commodityID));
    ReactM6SpotScreens::presentDelisting(this, ReactM6SpotScreens::kDeliveryDelisting,
                                         info->side() == QuoteTradeRead::Side::Buy, info);
}

void ReactM6_ExpireVC::guapaiXiangqingClick(int tag)
{
    const Listing info = listingAt(tag);
    if (!info || !info->side()) return;
    const auto memory = ReactM6_MemoryData::GetInstance();
    memory->setCommodityInfo(memory->getCommodityInfoWith(info->commodityID));
    // The quantity is passed as the text received, and the detail page formats it. The listing
    // passed with it makes the page follow the poller's lists and offer delivery delisting.
    ReactM6SpotScreens::pushDetail(this, info->side() == QuoteTradeRead::Side::Buy, info->listingQuantity, info);
}

} // namespace qorv
