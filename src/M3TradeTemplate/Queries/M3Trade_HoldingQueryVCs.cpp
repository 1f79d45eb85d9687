/*
 * Drives two holding query screens and the cards they show. In the summary, query() sends the
 * request, reloadWith() turns the reply into station_, and filterdata() copies the entries that
 * pass the age filter into entries_ and gives the card list a row for each. A card tap comes back
 * as a tag, used as an index into entries_, and goOrderPage() turns it into a stored hand-off and
 * a page-change notice. In the detail screen, query() and reloadWith() fill rows_ and holdings_ in
 * one order, and the table shows one section per row. Rows, entries and tags therefore have to
 * stay in step.
 */
#include "M3TradeTemplate/Queries/M3Trade_HoldingQueryVCs.h"
#include "HttpTrade/ReplyFigure.h"

#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "M3TradeTemplate/Orders/M3Trade_SearchVC.h"
#include "HttpTrade/RecordCore.h"
#include "TradeKit/ListTexts.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Style.h"

#include <QFontMetricsF>
#include <QResizeEvent>
#include <QtMath>

namespace qorv {

namespace {

// The width of the window the screen sits in, or 390 while the screen is its own window and has no
// host to measure. The filter popup is placed by it: at 390 its left edge is 390 - 105 = 285, and
// with a width of 100 it ends 5 short of the right edge.
int m3HoldingScreenWidth(const QWidget* w)
{
    return w->window() && w->window() != w ? w->window()->width() : 390;
}

// The key ties three places together: the layout, the row map and label(key). Renaming one here
// means renaming it in rowOf() and in the label() lookups too.
ListCard::Field m3HoldingField(const char* key, const char* caption, bool profit = false)
{
    return ListCard::Field(QLatin1String(key), QLatin1String(caption), QString(), profit, true);
}

// Both summary cards start with the same eight figures, so opening a card keeps them in their
// places; the long card adds four more after them, twelve in total.
ListCard::Layout m3CollectLayout(bool longCard)
{
    ListCard::Layout layout;
    layout.fields = {m3HoldingField("orderProfit", "orderProfitTitle", true),
                     m3HoldingField("profitLossRatio", "profitLossRatioTitle"),
                     m3HoldingField("totalHolding", "totalHoldingTitle"),
                     m3HoldingField("netOrders", "netOrdersTitle"),
                     m3HoldingField("margin", "marginTitle"),
                     m3HoldingField("buyHolding", "buyHoldingTitle"),
                     m3HoldingField("canBuyGoods", "canBuyGoodsTitle"),
                     m3HoldingField("canSellGoods", "canSellGoodsTitle")};
    if (longCard)
        layout.fields.append({m3HoldingField("buyEvenPrice", "buyEvenPriceTitle"),
                              m3HoldingField("sellHolding", "sellHoldingTitle"),
                              m3HoldingField("sellEvenPrice", "sellEvenPriceTitle"),
                              m3HoldingField("overTopQuantity", "overTopQuantityTitle")});
    return layout;
}

// The order of the fields matters: M3Trade_HoldingDetailCard reaches its date captions by
// position. With price at 0, the five common fields take 0 to 4, dateText is 5 and deadLineText is
// 6. A field inserted before them shifts those positions.
ListCard::Layout m3DetailLayout(bool full)
{
    ListCard::Layout layout;
    layout.fields = {m3HoldingField("price", "holdPriceTitle"), m3HoldingField("quantity", "holdQuantityTitle"),
                     m3HoldingField("margin", "marginTitle"), m3HoldingField("holdDate", "holdDateTitle"),
                     m3HoldingField("overTopQuantity", "overTopQuantityTitle")};
    if (full)
        layout.fields.append({m3HoldingField("dateText", "timebargain_remainDay"),
                              m3HoldingField("deadLineText", "timebargain_deadLineDate")});
    return layout;
}

} // namespace

// ---------------------------------------------------------------- summary card

M3Trade_CollectCard::M3Trade_CollectCard(const Bundle& bundle, const QString& reuseIdentifier, const Layout& layout,
                                         bool longCard, QWidget* parent)
    : ListCard(bundle, reuseIdentifier, layout, longCard, parent), bundle_(bundle)
{
    // A short card stops here, so its three buttons and its age caption stay null. The methods
    // below take a null quotation_ as the sign of a short card.
    if (!longCard) return;
    // The card is the parent of what this makes, so the buttons are deleted with it.
    const auto make = [this, &bundle](const char* name, const char* titleKey, const QColor& ground) {
        auto* b = new Button(bundle.localizedString(QLatin1String(titleKey)), this);
        b->setObjectName(QLatin1String(name));
        b->setTitleColor(Qt::white);
        b->setBackgroundColor(ground);
        return b;
    };
    quotation_ = make("goQuotationBtn", "goQuotation", QColor(255, 128, 0));
    buy_ = make("rotBuyBtn", "rotBuy", ListTexts::kBuyColour);
    sell_ = make("rotSellBtn", "rotSell", ListTexts::kSellColour);
    // The tag is read when the button is clicked, not when it is connected, so a card that has
    // been given another row reports the row it stands for now.
    connect(quotation_, &QAbstractButton::clicked, this, [this] { emit quotationTapped(tag()); });
    connect(buy_, &QAbstractButton::clicked, this, [this] { emit buyTapped(tag()); });
    connect(sell_, &QAbstractButton::clicked, this, [this] { emit sellTapped(tag()); });
    age_ = new Label(this);
    age_->setObjectName(QStringLiteral("todayOrHistoryLable"));
    age_->setTextColor(QColor(89, 52, 0));
    age_->setLabelFont(Fonts::system(12));
    age_->setAdjustsFontSizeToFitWidth(true);
    // Hidden until showAge() has a known age to put in it.
    age_->hide();
}

// Runs for long cards alone, since it uses the buttons and the caption without a null check. Each
// path sets titles, images and the caption's visibility anew, because the card may still carry
// what an earlier row left on it.
void M3Trade_CollectCard::showAge(const QString& historyOrToday)
{
    // A row of no known age shows the template's captions, never the last row's age.
    const std::optional<M3QueryRows::HoldingAge> age = M3QueryRows::holdingAge(historyOrToday);
    if (!age) {
        age_->hide();
        for (Button* b : {buy_, sell_}) b->setImage(QPixmap());
        buy_->setTitle(bundle_.localizedString(QStringLiteral("rotBuy")));
        sell_->setTitle(bundle_.localizedString(QStringLiteral("rotSell")));
        return;
    }
    // The age is known from here on, so whatever is not today's takes the "turn" captions and
    // images and the history caption.
    const bool today = *age == M3QueryRows::HoldingAge::Today;
    const auto set = [this](Button* b, const char* key, const char* image) {
        b->setTitle(bundle_.localizedString(QLatin1String(key)));
        b->setImage(bundle_.image(QLatin1String(image)));
    };
    set(buy_, today ? "rotBuy" : "turnBuy", today ? "rotBuyBtn" : "turnBuy");
    set(sell_, today ? "rotSell" : "turnSell", today ? "rotsellBtn" : "turnSell");
    age_->setText(bundle_.localizedString(today ? QStringLiteral("todayQuery") : QStringLiteral("historyQuery")));
    age_->show();
}

// The steps build on one another: the base fills the labels, showAge() sets the captions,
// resetWithTradeMode() decides which shortcuts show, an unread age then takes two of them away,
// and the last layout pass measures the final texts and buttons.
void M3Trade_CollectCard::matchDataWith(const CardRow& row)
{
    // The base goes first, so that the ratio's colour set below is the one that stays.
    ListCard::matchDataWith(row);
    // The ratio takes the colour of the profit it divides.
    if (Label* ratio = label(QStringLiteral("profitLossRatio")))
        ratio->setTextColor(ListTexts::profitColour(row.text(QStringLiteral("orderProfit"))));
    // The short card has no shortcuts and no age caption to fill.
    if (isLongCard()) {
        showAge(row.text(QStringLiteral("historyOrToday")));
        // The mode travels through the row as text and is read back as a whole number. Text that
        // does not read gives no mode, and -1 is passed on in its place.
        const std::optional<qint64> mode = ReplyFigure::whole(row.text(QStringLiteral("tradeMode")));
        resetWithTradeMode(mode ? M3QueryRows::shortcutLayout(*mode, row.text(QStringLiteral("isDirectFirmBreed")) ==
                                                                         QLatin1String("1"))
                                : -1);
        // A holding whose time does not read has no kind to close it by: no transfer is
        // offered (the form would open on an opening kind).
        if (row.text(QStringLiteral("ageUnread")) == QLatin1String("1")) {
            // This has to come after resetWithTradeMode(), which sets the visibility of both
            // buttons from the layout and would show them again.
            buy_->hide();
            sell_->hide();
        }
        // The age caption follows the ID's width and its own text.
        resizeEvent(nullptr);
    }
}

// Decides on the buy and sell shortcuts; the quotation button does not depend on the trade mode
// and is left alone. Safe to call on a short card, where it does nothing.
void M3Trade_CollectCard::resetWithTradeMode(int layout)
{
    if (!quotation_) return;
    // A mode of no known layout (-1) offers no shortcut, whatever the card showed before.
    const auto [buy, sell] = M3QueryRows::shortcutsShown(layout);
    buy_->setVisible(buy);
    sell_->setVisible(sell);
    // A null event asks for the layout alone: hiding a button moves the others, although the
    // card's size has not changed.
    resizeEvent(nullptr);
}

// Also called directly with null to lay the header out again. It works from right to left: on a
// card 390 wide with all three shortcuts, sell stands at 288, buy at 226 and quotation at 164,
// which leaves right at 160 for the labels. With buy and sell hidden, quotation moves to 288 and
// right is 284.
void M3Trade_CollectCard::resizeEvent(QResizeEvent* event)
{
    // A null event comes from this class's own calls and is kept from the base.
    if (event) ListCard::resizeEvent(event);
    if (!quotation_) return;
    // The shown shortcuts stand in the header, left of the collapse button, the quotation
    // first; the name and ID keep the room left of them.
    int right = width() - 44;
    for (Button* b : {sell_, buy_, quotation_}) {
        // isHidden() tells whether the button itself was hidden. isVisible() would also be false
        // while the card is not yet on screen, and the buttons would then get no place.
        if (b->isHidden()) continue;
        b->setGeometry(right - 58, 10, 58, 26);
        right -= 62;
    }
    // Both labels end where the leftmost shown shortcut's gap begins, but keep at least 40 even
    // when little room is left.
    for (const QString& key : {QStringLiteral("commodityName"), QStringLiteral("commodityID")})
        if (Label* l = label(key)) l->resize(qMax(40, right - l->x()), l->height());
    // The age caption just after the commodity ID, kept left of the shortcuts: its font
    // shrinks rather than the caption running under the quotation button.
    if (Label* id = label(QStringLiteral("commodityID"))) {
        // Measured from the ID's text and not from its label, since the label was just stretched
        // up to the shortcuts.
        const int x = id->x() + qCeil(QFontMetricsF(id->labelFont()).horizontalAdvance(id->text())) + 10;
        const int wanted = qCeil(QFontMetricsF(age_->labelFont()).horizontalAdvance(age_->text())) + 2;
        // The caption gets the width it wants or the room there is, whichever is less, and not
        // below zero. With right at 160 and x at 120, a caption wanting 50 gets 40 and shrinks its
        // font; with x at 170 it gets 0.
        age_->setGeometry(x, id->y(), qMax(0, qMin(wanted, right - x)), id->height());
    }
}

// ---------------------------------------------------------------- summary

M3Trade_HoldingCollectQueryVC::M3Trade_HoldingCollectQueryVC(M3TradeProfile profile, QWidget* parent)
    : M3Trade_QueryScreen(std::move(profile), parent),
      table_(new TableView(this)),
      guide_(this->profile().module, this->profile().randomKeyService, QStringLiteral("holdingGuide"), QString())
{
    // Reads this->profile(), because the parameter of the same name hides the method and has
    // already been moved from.
    setObjectName(this->profile().module.className(QStringLiteral("HoldingCollectQueryVC")));
    table_->setObjectName(QStringLiteral("gridView"));
    const M3Trade_NSUserDefaultsTools tools(this->profile());
    // Both callbacks hold their own copy of tools, so they do not refer to the constructor's
    // local.
    guide_.setFlag([tools] { return tools.isFirstGotoHolding(); }, [tools] { tools.setIsFirstGotoHolding(true); });
}

M3Trade_HoldingCollectQueryVC::~M3Trade_HoldingCollectQueryVC()
{
    // The table is a child widget, deleted by the QWidget base after this class's members, list_
    // among them, are gone. Dropping the data source first keeps the table from calling into a
    // list that no longer exists.
    table_->setDataSource(nullptr);
}

// Turns an entry into the texts the cards read. The last four keys are not figures of the layout:
// the long card takes its shortcuts, captions and age check from them, with flags written as "1"
// or "0". ageUnread comes from the same test goOrderPage() uses, so hidden buttons and refused
// taps agree.
QVariantMap M3Trade_HoldingCollectQueryVC::rowOf(const M3HoldingEntry& e)
{
    return {{QStringLiteral("commodityName"), e.commodityName},
            {QStringLiteral("commodityID"), e.commodityID},
            {QStringLiteral("orderProfit"), e.floatProfitText},
            {QStringLiteral("profitLossRatio"), e.profitLossRatio},
            {QStringLiteral("totalHolding"), e.quantityText(e.totalHolding)},
            {QStringLiteral("netOrders"), e.quantityText(e.netOrders)},
            {QStringLiteral("margin"), e.margin},
            {QStringLiteral("buyHolding"), e.quantityText(e.buyHolding)},
            {QStringLiteral("canBuyGoods"), e.quantityText(e.canBuyGoods)},
            {QStringLiteral("canSellGoods"), e.quantityText(e.canSellGoods)},
            {QStringLiteral("buyEvenPrice"), e.buyEvenPrice},
            {QStringLiteral("sellHolding"), e.quantityText(e.sellHolding)},
            {QStringLiteral("sellEvenPrice"), e.sellEvenPrice},
            {QStringLiteral("overTopQuantity"), e.quantityText(e.overTopQuantity)},
            {QStringLiteral("tradeMode"), e.quantityText(e.tradeMode)},
            {QStringLiteral("isDirectFirmBreed"), e.isDirectFirmBreed ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("historyOrToday"), e.historyOrToday},
            {QStringLiteral("ageUnread"), M3QueryRows::ageUnread(e.historyOrToday) ? QStringLiteral("1") : QStringLiteral("0")}};
}

// The order counts: list_ and current_ must be set before query(), because the reply ends in
// filterdata(), which uses both.
void M3Trade_HoldingCollectQueryVC::viewDidLoad()
{
    M3Trade_QueryScreen::viewDidLoad();
    setBackgroundColor(QColor(240, 240, 240));
    setLogoTitle(text(M3QueryHooks::titleKey(profile().queries.get(), QStringLiteral("HoldingCollectQuery"))));
    const Bundle bundle = profile().module.bundle();
    ExpandableCardList::Spec spec;
    spec.shortIdentifier = QStringLiteral("ShortCollectCell");
    spec.longIdentifier = QStringLiteral("LongCollectCell");
    spec.shortHeight = 122;
    spec.longHeight = 204;
    // Makes a card for either size. The signals are connected once, when the card is made, and the
    // tag they carry says which entry was tapped.
    spec.makeCard = [this, bundle](bool longCard) -> ListCard* {
        auto* card = new M3Trade_CollectCard(bundle, longCard ? QStringLiteral("LongCollectCell") : QStringLiteral("ShortCollectCell"),
                                             m3CollectLayout(longCard), longCard);
        connect(card, &M3Trade_CollectCard::quotationTapped, this, [this](int tag) { goQuotation(tag); });
        connect(card, &M3Trade_CollectCard::buyTapped, this, [this](int tag) { goRotBuy(tag); });
        connect(card, &M3Trade_CollectCard::sellTapped, this, [this](int tag) { goRotSell(tag); });
        return card;
    };
    list_ = std::make_unique<ExpandableCardList>(table_, std::move(spec));
    table_->setRefreshHeader([this] { query(); });
    table_->setTableFooterView(new QWidget);
    table_->setGeometry(rect());
    const SelectItems choices = filterItems();
    // The first choice is the starting filter. A module without ages has no choices and falls back
    // to the "all" key, so filterdata() lets everything through.
    current_ = choices.value(0, SelectItem{M3Trade_SelectItemsUtil::getAllItemKey(), QString()});
    if (!choices.isEmpty()) {
        // The popup belongs to the screen and leaves with it.
        lcSetView_ = new M3Trade_LCSetView(QRect(m3HoldingScreenWidth(this) - 105, 64, 100, 300), choices, bundle, profile().filterPopup, this);
        lcSetView_->hide();
        lcSetView_->delegate = this;
        btnItem_ = M3Trade_LCSetView::funnelButton(bundle, QStringLiteral("btnItem"));
        connect(btnItem_, &QAbstractButton::clicked, this, [this] { favorite_btnItem(); });
        M3Trade_LCSetView::setChoiceTitle(btnItem_, current_);
        navigationItem()->setRightBarButtonItem(BarButtonItem::custom(btnItem_, navigationItem()));
    }
    noData_ = NoDataView::over(this, bundle);
    noData_->label()->setText(profile().noDataText());
    useRefreshRule(notifications({"broadcast_trade", "broadcast_delayOrder"}));
    query();
}

// Empty when the module defines no holding ages, in which case viewDidLoad() makes neither funnel
// nor popup.
SelectItems M3Trade_HoldingCollectQueryVC::filterItems() const
{
    if (!hooks() || hooks()->holdingAgeItems.isEmpty()) return {};
    const M3Trade_SelectItemsUtil util(profile());
    return util.addAllItemWithSelctItems(util.items(hooks()->holdingAgeItems));
}

void M3Trade_HoldingCollectQueryVC::favorite_btnItem()
{
    if (!lcSetView_) return;
    // The popup is made as a child of the screen, perhaps before the screen is placed in a window.
    // Once there is a host window and the popup is not its child, it is attached anew before it is
    // toggled.
    if (window() != this && lcSetView_->parentWidget() != window()) lcSetView_->attachTo(this);
    lcSetView_->toggle();
}

void M3Trade_HoldingCollectQueryVC::lcSetViewWithDidSelectRow(const IndexPath& indexPath)
{
    if (lcSetView_) lcSetView_->hide();
    // A fresh list of the same items: the texts of the tables now in force.
    const SelectItems choices = filterItems();
    // The popup holds the choices made at loading, while this list is fresh, so the row is checked
    // against the new size.
    if (indexPath.row < 0 || indexPath.row >= choices.size()) return;
    current_ = choices.at(indexPath.row);
    if (btnItem_) M3Trade_LCSetView::setChoiceTitle(btnItem_, current_);
    filterdata();
}

// Works on the last reply in station_, so a change of filter needs no new request. entries_ and
// rows are appended together: a card's tag is looked up in entries_, and a row skipped in one
// alone would make a tap act on another commodity.
void M3Trade_HoldingCollectQueryVC::filterdata()
{
    const bool all = current_.key.isEmpty() || current_.key == M3Trade_SelectItemsUtil::getAllItemKey();
    // A key that is neither "all" nor a known age leaves this empty. No known age equals an empty
    // one, so the list then shows no rows.
    const std::optional<M3QueryRows::HoldingAge> wanted = M3QueryRows::holdingAge(current_.key);
    entries_.clear();
    QList<QVariantMap> rows;
    for (const M3HoldingEntry& e : station_) {
        // A row of no known age is listed under "all" alone.
        const std::optional<M3QueryRows::HoldingAge> age = M3QueryRows::holdingAge(e.historyOrToday);
        // For a filter on today's holdings and a reply with one of today, one earlier and one of
        // unknown age, one row passes.
        if (!all && (!age || age != wanted)) continue;
        entries_.append(e);
        rows.append(rowOf(e));
    }
    list_->setRows(rows);
    if (noData_) noData_->showForRowCount(rows.size());
}

void M3Trade_HoldingCollectQueryVC::viewDidAppear(bool animated)
{
    M3Trade_QueryScreen::viewDidAppear(animated);
    guide_.showOver(this);
}

void M3Trade_HoldingCollectQueryVC::resizeEvent(QResizeEvent* event)
{
    M3Trade_QueryScreen::resizeEvent(event);
    // The table is placed by hand and not by a layout, so it has to follow each change of size.
    table_->setGeometry(rect());
}

void M3Trade_HoldingCollectQueryVC::query()
{
    auto request = sessionRequest<M3Trade_HoldingQueryRequsetVO>(QStringLiteral("HoldingQueryRequsetVO"));
    send<M3Trade_HoldingQueryResponseVO>(
        request,
        [this](const std::shared_ptr<M3Trade_HoldingQueryResponseVO>& reply) {
            M3HoldingSummary::Holdings holdings;
            // A reply without a result list gives an empty set of holdings, which clears the cards
            // and brings up the no-data view instead of leaving old rows.
            if (reply->resultList)
                for (const auto& r : reply->resultList->recs) holdings.append(r);
            reloadWith(holdings);
        },
        [this] {
            // Ends both signs of a running query: the activity indicator and the header of a pull,
            // if the table has one.
            hideActivityIndicatorView();
            if (RefreshControl* header = table_->refreshHeader()) header->endRefreshing();
        });
    showActivityIndicatorView();
}

void M3Trade_HoldingCollectQueryVC::reloadWith(const M3HoldingSummary::Holdings& holdings)
{
    const auto m = memory();
    // The snapshot is kept in a local so that cbegin() and cend() below belong to the same
    // container and it lives until the copy is made.
    const auto commodities = m->snapshot(M3Trade_MemoryData::kCommodityInfoArray);
    station_ = M3HoldingSummary::fromRows(holdings, M3HoldingSummary::Commodities(commodities->cbegin(), commodities->cend()),
                                          *m->snapshot(M3Trade_MemoryData::kDirectFirmBreedArray));
    filterdata();
}

void M3Trade_HoldingCollectQueryVC::goQuotation(int tag)
{
    // The tag is checked because it is an index from a card, and the list may have become shorter
    // since the card was filled.
    if (tag >= 0 && tag < entries_.size()) goToQuotation(entries_.at(tag).commodityID);
}

// Checks first, then acts: an unread holding time or a refusal by the module shows a message and
// returns with nothing stored and the screen still open. Otherwise the hand-off is put together,
// the screen popped, the hand-off stored and the notice posted, in that order.
void M3Trade_HoldingCollectQueryVC::goOrderPage(int tag, bool buy)
{
    if (tag < 0 || tag >= entries_.size()) return;
    // A copy, not a reference into entries_, so a reload or the screen's release cannot pull it
    // away.
    const M3HoldingEntry entry = entries_.at(tag);
    // A holding whose time does not read is closed by no kind the form could pick: told,
    // and nothing handed over.
    if (M3QueryRows::ageUnread(entry.historyOrToday)) {
        // The card already hides both buttons for such a row; this check also covers goRotBuy()
        // and goRotSell() when they are called directly.
        M3Trade_Tools(profile()).showMessage(
            AlertCause::repeating(QStringLiteral("form check")),
            profile().module.bundle().localizedString(QStringLiteral("holdingTimeUnread"), QStringLiteral("该持仓的持仓时间无法识别，不能转让，请刷新后再试")));
        return;
    }
    if (hooks() && hooks()->shortcutRefusal) {
        const QString refusal = hooks()->shortcutRefusal(buy);
        // A null text means no refusal. An empty text that is not null still counts as one.
        if (!refusal.isNull()) {
            M3Trade_Tools(profile()).showMessage(AlertCause::repeating(QStringLiteral("form check")), text(refusal));
            return;
        }
    }
    // The module may name the page to open; without such a hook a buy opens page 0 and a sell page
    // 1.
    const int page = hooks() && hooks()->shortcutPage ? hooks()->shortcutPage(buy) : (buy ? 0 : 1);
    // A buy closes sell holdings, so it takes what may be sold back, and the other way round.
    QVariantMap handOff{{QStringLiteral("buyOrSellFromHolding"), page},
                        {QStringLiteral("commodityIDFromHolding"), entry.commodityID}};
    // A row whose quantities did not read (shown "--") hands over no quantity: the form's
    // quantity stays empty rather than 0, a quantity the reply never sent.
    const M3HoldingEntry::Count quantity = buy ? entry.canSellGoods : entry.canBuyGoods;
    // The key changes with the direction as the quantity does. A buy on a holding with
    // canSellGoods of 3 stores "3" under canSellGoodsFromHolding; a real 0 is stored as "0", which
    // differs from the null text of an unread quantity.
    handOff.insert(buy ? QStringLiteral("canSellGoodsFromHolding") : QStringLiteral("canBuyGoodsFromHolding"),
                   quantity ? QString::number(*quantity) : QString());
    // The forms of a module whose rows carry a holding time pick their kind by it.
    if (!entry.historyOrToday.isNull()) handOff.insert(QStringLiteral("historyOrToday"), entry.historyOrToday);
    // The pop may release this screen: what follows reads nothing of it.
    const M3TradeProfile module = profile();
    if (NavigationController* nav = navigationController()) nav->popViewController(true);
    // Stored before the notice goes out, so a page that reacts to the notice finds the hand-off in
    // place.
    M3Trade_NSUserDefaultsTools(module).setFromHoilding(handOff);
    // Asked through the copied profile, not through hooks(), which belongs to the screen. Without
    // a hook the notice carries the hand-off; a hook that answers false sends it empty, and the
    // stored setting is then the one source.
    const bool carries = !module.queries || !module.queries->shortcutNoticeCarriesHandOff ||
                         module.queries->shortcutNoticeCarriesHandOff(buy);
    ModuleNotifications::post(module.module, module.changePageNotification, carries ? std::any(handOff) : std::any());
}

// ---------------------------------------------------------------- detail card

namespace {

// A detail card whose expander button is put to another use: its tap leads to the commodity's
// quotation. Full cards also adapt their date area to the row.
class M3Trade_HoldingDetailCard : public M3Trade_QueryCard {
public:
    using M3Trade_QueryCard::matchDataWith;
    // The identifiers must match those cellForRowAtIndexPath() asks for, or a card would be reused
    // for the wrong size.
    M3Trade_HoldingDetailCard(const Bundle& bundle, bool full)
        : M3Trade_QueryCard(bundle, full ? QStringLiteral("holdingDetailCell") : QStringLiteral("shortHoldingDetailCell"),
                            m3DetailLayout(full), full),
          bundle_(bundle),
          full_(full)
    {
        toggleButton()->setImage(bundle.image(QStringLiteral("goQuotation.png")));
        toggleButton()->setObjectName(QStringLiteral("goQuotationBtn"));
        // The button leads to the quotation, not open: the expander's stand-in sign (drawn
        // beside the picture and cut by the button's edge) goes with its role.
        if (!toggleButton()->image().isNull()) toggleButton()->setTitle(QString());
    }
    void matchDataWith(const CardRow& row) override
    {
        M3Trade_QueryCard::matchDataWith(row);
        // The short layout has five fields, so positions 5 and 6 and the deadline label used below
        // do not exist on it.
        if (!full_) return;
        const QList<Label*> captions = captionLabels();
        // The date area: one value under the title that names it, or both.
        captions.at(5)->setText(bundle_.localizedString(row.text(QStringLiteral("dateTitleKey"))));
        // With "both", the remaining days and the deadline each have a caption and a value.
        // Otherwise the second pair is hidden, caption and value together; setVisible() runs
        // either way, since a reused card may have them hidden or shown.
        const bool both = row.text(QStringLiteral("card")) == QLatin1String("both");
        captions.at(6)->setVisible(both);
        label(QStringLiteral("deadLineText"))->setVisible(both);
    }

private:
    const Bundle bundle_;
    const bool full_;
};

} // namespace

// ---------------------------------------------------------------- detail

M3Trade_HoldingDetailVC::M3Trade_HoldingDetailVC(M3TradeProfile profile, QWidget* parent)
    : M3Trade_QueryScreen(std::move(profile), parent), table_(new TableView(this))
{
    setObjectName(this->profile().module.className(QStringLiteral("HoldingDetailVC")));
    table_->setObjectName(QStringLiteral("gridView"));
}

M3Trade_HoldingDetailVC::~M3Trade_HoldingDetailVC()
{
    // The screen is itself the data source, and its rows are gone by the time the QWidget base
    // deletes the table, so the link is cut first.
    table_->setDataSource(nullptr);
}

void M3Trade_HoldingDetailVC::viewDidLoad()
{
    M3Trade_QueryScreen::viewDidLoad();
    setBackgroundColor(QColor(240, 240, 240));
    setLogoTitle(text(M3QueryHooks::titleKey(profile().queries.get(), QStringLiteral("HoldingDetail"))));
    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
    table_->setRefreshHeader([this] { query(); });
    table_->setTableFooterView(new QWidget);
    table_->setGeometry(rect());
    auto* search = new Button;
    search->setObjectName(QStringLiteral("searchButton"));
    search->setImage(profile().module.bundle().image(QStringLiteral("search.png")));
    search->setTitle(text(QStringLiteral("searchTitle")));
    search->setTitleColor(Qt::white);
    search->setFixedSize(44, 25);
    connect(search, &QAbstractButton::clicked, this, [this] { searchCommodityInfo(); });
    navigationItem()->setRightBarButtonItem(BarButtonItem::custom(search, navigationItem()));
    noData_ = NoDataView::over(this, profile().module.bundle());
    noData_->label()->setText(profile().noDataText());
    useRefreshRule(notifications({"broadcast_trade", "broadcast_delayOrder"}));
    // No commodity has been picked yet, so the first query asks for the holdings of every
    // commodity.
    query();
}

void M3Trade_HoldingDetailVC::resizeEvent(QResizeEvent* event)
{
    M3Trade_QueryScreen::resizeEvent(event);
    table_->setGeometry(rect());
}

// Clears the filter without a new query: the cards stay as they are until the next reply. clear()
// makes the ID null, the value that stands for all commodities.
void M3Trade_HoldingDetailVC::viewWillDisappear(bool animated)
{
    M3Trade_QueryScreen::viewWillDisappear(animated);
    // The filter lasts while the screen shows: the search, or leaving, brings all back.
    currentCommodityID_.clear();
}

void M3Trade_HoldingDetailVC::query()
{
    auto request = sessionRequest<M3Trade_HoldPositionByPriceRequsetVO>(QStringLiteral("HoldPositionByPriceRequsetVO"));
    // The filter is read when the request is built, so a pull or a refresh keeps to the picked
    // commodity while the screen shows.
    request->commodityID = currentCommodityID_;
    send<M3Trade_HoldPositionByPriceResponseVO>(
        request,
        [this](const std::shared_ptr<M3Trade_HoldPositionByPriceResponseVO>& reply) {
            QList<std::shared_ptr<const M3Trade_HoldPositionByPriceRepRecVO>> holdings;
            if (reply->resultList)
                for (const auto& r : reply->resultList->recs) holdings.append(r);
            reloadWith(holdings);
        },
        [this] {
            hideActivityIndicatorView();
            if (RefreshControl* header = table_->refreshHeader()) header->endRefreshing();
        });
    showActivityIndicatorView();
}

void M3Trade_HoldingDetailVC::reloadWith(QList<std::shared_ptr<const M3Trade_HoldPositionByPriceRepRecVO>> holdings)
{
    // Must come before the sort and the loop, which both dereference the pointers.
    holdings.removeAll(nullptr);
    // A stable sort keeps holdings of one commodity in the order of the reply: IDs 7, 3, 7 become
    // 3, then the first 7, then the second. The IDs are compared as text, so "10" comes before
    // "9".
    std::stable_sort(holdings.begin(), holdings.end(),
                     [](const auto& a, const auto& b) { return a->commodityID < b->commodityID; });
    const QString unlimited = text(QStringLiteral("timebargain_unlimit"));
    const auto name = [this](const QString& id) { return getCommodityNameWithCommodityID(id); };
    rows_.clear();
    const bool remainDayOnly = hooks() && hooks()->detailRemainDayOnly;
    // A module without hooks takes its figures from the row.
    const auto figures = hooks() ? hooks()->detailFigures : M3QueryRows::DetailFigures::Row;
    for (const auto& h : holdings) rows_.append(M3QueryRows::detailRow(*h, name, unlimited, remainDayOnly, figures));
    // Kept in the order of rows_, so one index finds both the card and the holding behind it.
    holdings_ = holdings;
    // Called once both lists are new and before the table builds its cards, so what a subclass
    // looks up here is ready when they are made.
    holdingsReplaced();
    table_->reloadData();
    if (noData_) noData_->showForRowCount(rows_.size());
}

// Decides both the card and its height, which keeps the two in agreement. A module with one kind
// of card, or with remaining days alone, gets the full card whatever the row says; otherwise the
// row's "card" value decides.
bool M3Trade_HoldingDetailVC::isShortRow(const QVariantMap& row) const
{
    if (hooks() && (hooks()->detailOneCard || hooks()->detailRemainDayOnly)) return false;
    return row.value(QStringLiteral("card")).toString() == QLatin1String("short");
}

QWidget* M3Trade_HoldingDetailVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    // Each holding is a section of its own with a single row, so the section, not the row, is the
    // index. The footer of 5 makes the gap between cards.
    const QVariantMap& row = rows_.at(indexPath.section);
    const bool full = !isShortRow(row);
    const QString identifier = full ? QStringLiteral("holdingDetailCell") : QStringLiteral("shortHoldingDetailCell");
    auto* card = dynamic_cast<M3Trade_HoldingDetailCard*>(table->dequeueReusableCell(identifier));
    // Either no card was waiting for reuse or it was of another type. The tap is connected here,
    // on making the card, because connecting again on each reuse would open the quotation several
    // times for one tap.
    if (!card) {
        card = new M3Trade_HoldingDetailCard(profile().module.bundle(), full);
        QObject::connect(card, &ListCard::toggleTapped, this, [this](int tag) { goQuotaion(tag); });
    }
    // Set on every pass, as a reused card still has the tag of the section it showed before.
    card->setTag(indexPath.section);
    card->matchDataWith(CardRow::fromMap(row));
    return card;
}

qreal M3Trade_HoldingDetailVC::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // The short card's five figures take three lines of the kit's card under its header:
    // at 82 points the third line was cut.
    return isShortRow(rows_.at(indexPath.section)) ? 96 : 122;
}

void M3Trade_HoldingDetailVC::goQuotaion(int tag)
{
    if (tag >= 0 && tag < rows_.size()) goToQuotation(rows_.at(tag).value(QStringLiteral("commodityID")).toString());
}

void M3Trade_HoldingDetailVC::searchCommodityInfo()
{
    // The search can end after this screen is gone; the QPointer is then null and the answer is
    // dropped.
    QPointer<M3Trade_HoldingDetailVC> self(this);
    M3Trade_SearchVC::presentOver(this, profile(), [self](M3Trade_SearchVC::Commodity commodity) {
        if (self) self->searchFinished(commodity);
    });
}

// Receives the commodity picked, or null when the search was closed without a choice. A pick
// narrows the next query to its ID; null leaves the filter untouched, and a new query is sent in
// both cases.
void M3Trade_HoldingDetailVC::searchFinished(const std::shared_ptr<const M3Trade_CommodityQueryRepRecVO>& commodity)
{
    // A closed search shows every commodity again (presenting it cleared the filter).
    if (commodity) currentCommodityID_ = commodity->commodityID;
    query();
}

} // namespace qorv
