/*
 * Lets the user find a commodity by typing, choose it, or add it to and remove it from the own
 * commodities. While the bar holds text the rows come from tempSearchArray_, which holds positions
 * into commodityArray_; with an empty bar they come from tempHistoryArray_. commodityOfRow
 * resolves a row for drawing and for clicks alike, and reloadRows fills the model that the cell
 * delegate paints. Choosing a row stores it in the history, closes the screen and then calls
 * searchFinishBlock. Commodities that arrive later are appended and the search keys built again.
 */
#include "Quotation/Controller/Quotation_SearchVC.h"

#include "Quotation/Controller/Quotation_MarketLookup.h"
#include "Quotation/Controller/Quotation_MyCommodityStore.h"
#include "SharedUI/SearchEngine.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_Messages.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pinyin.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableView.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSet>
#include <QStandardItemModel>

namespace qorv {

namespace {
// Looks a key up in the quotation bundle. textDidChange and resultsReady have a parameter of the
// same name, which hides this helper inside them.
QString text(const char* key)
{
    return Bundle(QuotationCommunicate::bundleName()).localizedString(QLatin1String(key));
}
} // namespace

// ---- the row ------------------------------------------------------------------------------

void Quotation_SearchCell::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    // The view hands the same painter to one cell after another, so the pen and font set here must
    // be undone at the end.
    painter->save();
    painter->fillRect(r, Qt::white);
    painter->setPen(QColor(224, 224, 224));
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    QFont font = option.font;
    font.setPixelSize(15);
    painter->setFont(font);
    // The width left beside the button strip and 16 pixels of margin is split 4:3:3 between name,
    // market and code: 300 pixels give 120, 90 and 90. The strip is kept free on history rows too,
    // so the columns stay in place when the list changes.
    const int textWidth = r.width() - kAddButtonWidth - 16;
    painter->setPen(Qt::black);
    painter->drawText(QRect(r.left() + 12, r.top(), textWidth * 4 / 10, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(NameRole).toString());
    painter->drawText(QRect(r.left() + 12 + textWidth * 4 / 10, r.top(), textWidth * 3 / 10, r.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, index.data(MarketRole).toString());
    painter->setPen(QColor(136, 136, 136));
    painter->drawText(QRect(r.left() + 12 + textWidth * 7 / 10, r.top(), textWidth * 3 / 10, r.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, index.data(CodeRole).toString());
    const int state = index.data(AddStateRole).toInt(); // not a reply figure: list model role
    if (state != NoButton) {
        const Bundle bundle(QuotationCommunicate::bundleName());
        const QPixmap image = bundle.image(state == IsOwn ? QStringLiteral("search_checkmark.png")
                                                          : QStringLiteral("search_add_commodity.png"));
        const QRect button(r.right() - kAddButtonWidth, r.top(), kAddButtonWidth, r.height());
        // Without the image a drawn sign takes its place, so the button can still be seen.
        if (!image.isNull()) {
            painter->drawPixmap(QRect(QPoint(), QSize(22, 22)).translated(button.center() - QPoint(11, 11)), image);
        } else {
            painter->setPen(QColor(231, 47, 46));
            painter->drawText(button, Qt::AlignCenter, state == IsOwn ? QStringLiteral("✓") : QStringLiteral("＋"));
        }
    }
    painter->restore();
}

QSize Quotation_SearchCell::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {320, 44};
}

// ---- history ------------------------------------------------------------------------------

QList<Quotation_CommodityProperty> Quotation_SearchHistory::update(QList<Quotation_CommodityProperty> history,
                                                                   const Quotation_CommodityProperty* chosen,
                                                                   const QStringList& legalMarkets)
{
    // Entries whose market is not in legalMarkets go even when nothing is chosen, which is how the
    // call from viewDidLoad tidies the stored history. An empty market list drops them all.
    history.removeIf([&](const Quotation_CommodityProperty& entry) { return !legalMarkets.contains(entry.marketID); });
    if (chosen) {
        // Taking the earlier entry out first moves a repeated choice to the front instead of
        // listing it twice: A, B, C with C chosen becomes C, A, B.
        for (int i = 0; i < history.size(); ++i) {
            if (history.at(i).commodityID == chosen->commodityID) {
                history.removeAt(i);
                break;
            }
        }
        // The newest choice stands first, so what falls off the end past kLimit is the one made
        // longest ago.
        history.prepend(*chosen);
        while (history.size() > kLimit) history.removeLast();
    }
    return history;
}

// ---- the screen ---------------------------------------------------------------------------

Quotation_SearchVC::Quotation_SearchVC(QWidget* parent)
    : ViewController(parent), searchBar_(new QLineEdit(this)), closeButton_(new Button(this)),
      clearButton_(new Button(this)), noResultView_(new Label(this)), table_(new ModelTableView(this)),
      rows_(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("Quotation_SearchVC"));
    setBackgroundColor(Qt::white);
}

Quotation_SearchVC::~Quotation_SearchVC() = default;

void Quotation_SearchVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    auto memory = Quotation_MemoryData::getInstance();
    // The entries are copied, so a position in commodityArray_ keeps its meaning whatever happens
    // to the shared list later. Null entries are left out.
    for (const auto& property : memory->commodityProperties())
        if (property) commodityArray_.append(*property);

    searchBar_->setPlaceholderText(text("searchGuide"));
    searchBar_->setClearButtonEnabled(true);
    setInitialFocusWidget(searchBar_);   // typing starts in the field
    const QColor bar = memory->navigationColor.isValid() ? memory->navigationColor : QColor(231, 47, 46);
    setStyleSheet(QStringLiteral("#searchBackground { background: %1; }").arg(bar.name()));
    closeButton_->setTitle(text("cancel"));
    closeButton_->setTitleColor(bar);
    connect(closeButton_, &QAbstractButton::clicked, this, &Quotation_SearchVC::closeSearch);
    WayBack::set(this, closeButton_);
    clearButton_->setTitle(text("clearHistory"));
    clearButton_->setTitleColor(QColor(136, 136, 136));
    connect(clearButton_, &QAbstractButton::clicked, this, &Quotation_SearchVC::clearHistory);
    noResultView_->setText(text("noSearchResult"));
    noResultView_->setAlignment(Qt::AlignCenter);
    noResultView_->setTextColor(QColor(136, 136, 136));
    noResultView_->hide();

    table_->setModel(rows_);
    // setItemDelegate does not take ownership, so the table is made the parent and deletes the
    // delegate.
    table_->setItemDelegate(new Quotation_SearchCell(table_));
    table_->setHeaderVisible(false);
    table_->setRowHeight(44);
    table_->setShowGrid(false);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The clicked signal carries only an index, while its handler needs the x of the press to tell
    // the button from the rest of the row; eventFilter notes it from the viewport.
    table_->viewport()->installEventFilter(this);
    connect(table_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // The add button is the row's right end; the rest of the row chooses.
        const QRect rect = table_->visualRect(index);
        // With a row ending at x 319 and a button 50 wide, presses from 269 on would count as the
        // button. History rows have no button, so their right end chooses like the rest.
        if (isSearching() && pressAt_.x() >= rect.right() - Quotation_SearchCell::kAddButtonWidth)
            addButtonClick(index.row());
        else
            didSelectRow(index.row());
    });

    // Own commodities by "commodity_market", as the add buttons show them.
    for (auto type : Quotation_NSUserDefaultsTools::kTradeTypes)
        for (const auto& entry : Quotation_NSUserDefaultsTools::myCommodity(type))
            myCommodityDic_.insert(membershipKey({entry.marketID, entry.commodityID}), true);

    // Source i must describe commodityArray_ at i, because results come back as positions.
    // takeNewCommodities joins the same three fields in the same order; a change to one needs the
    // same change in the other.
    QStringList sources;
    sources.reserve(commodityArray_.size());
    for (const auto& c : commodityArray_) sources << c.commodityID + c.commodityName + c.marketID;
    engine_ = new SearchEngine(sources, &Pinyin::initials, Clock::current(), 300, this);
    connect(engine_, &SearchEngine::resultsReady, this, &Quotation_SearchVC::resultsReady);
    // Keys built again for commodities that arrived: the text on the bar is searched anew.
    connect(engine_, &SearchEngine::keysReady, this, [this] {
        if (isSearching()) engine_->searchSoon(searchBar_->text());
    });
    // Connected only once engine_ exists, as textDidChange uses it without a check.
    connect(searchBar_, &QLineEdit::textChanged, this, &Quotation_SearchVC::textDidChange);

    tempHistoryArray_ = Quotation_NSUserDefaultsTools::historySearchCommodityArray();
    // The market list has to be filled before updateHistory runs, which drops the history of
    // markets not in it.
    allLegalHQMarketIDArray_ = memory->issueMarket() + memory->quoteMarket() + memory->timebargainMarket();
    updateHistory(nullptr);

    // The observer is in place before askForMissingMarkets sends anything, so an early reply is
    // not missed. Going through MainQueue lets the arrays and the engine be changed on the GUI
    // thread.
    NotificationCenter::defaultCenter().addObserver(
        QLatin1String(QuotationNotifications::kCommodityPropertiesArrived), this,
        [this](const Notification&) { MainQueue::post(this, [this] { takeNewCommodities(); }); });
    askForMissingMarkets();
}

void Quotation_SearchVC::askForMissingMarkets()
{
    auto memory = Quotation_MemoryData::getInstance();
    // Leaving here keeps askedMarkets_ untouched, so no market is marked as asked when there is no
    // thread to send the request.
    if (!memory->sendThread()) return;
    QSet<QString> held;
    for (const auto& c : std::as_const(commodityArray_)) held.insert(c.marketID);
    for (const QString& market : std::as_const(allLegalHQMarketIDArray_)) {
        // A market with at least one commodity held is not asked for. Should a market stand in
        // more than one of the three joined lists, askedMarkets_ lets only its first occurrence
        // send a request.
        if (held.contains(market) || askedMarkets_.contains(market)) continue;
        auto request = std::make_shared<Quotation_CommodityPropertyRequestVO>();
        request->marketID = market;
        memory->askForData(std::move(request));
        askedMarkets_.append(market);
    }
}

void Quotation_SearchVC::takeNewCommodities()
{
    // New ones go after those already searched, so a result's position stays its commodity.
    QSet<Quotation_CommodityInfo> known;
    // Market and commodity ID are compared together, so the same code in two markets counts as two
    // commodities.
    for (const auto& c : std::as_const(commodityArray_)) known.insert({c.marketID, c.commodityID});
    bool grew = false;
    for (const auto& property : Quotation_MemoryData::getInstance()->commodityProperties()) {
        if (!property || known.contains({property->marketID, property->commodityID})) continue;
        commodityArray_.append(*property);
        grew = true;
    }
    // A notice that brings nothing new ends here, without the cost of building the keys again.
    if (!grew) return;
    QStringList sources;
    sources.reserve(commodityArray_.size());
    for (const auto& c : std::as_const(commodityArray_)) sources << c.commodityID + c.commodityName + c.marketID;
    // The whole list is handed over with the old entries first, so positions already in
    // tempSearchArray_ still point at the same commodities.
    engine_->build(sources, &Pinyin::initials);
}

void Quotation_SearchVC::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    const int w = width();
    searchBar_->setGeometry(10, 8, w - 80, 32);
    closeButton_->setGeometry(w - 66, 8, 60, 32);
    // The table takes what lies between the 48 pixels at the top and the 44 of the clear button: a
    // height of 600 leaves it 508.
    table_->setGeometry(0, 48, w, height() - 48 - 44);
    clearButton_->setGeometry(0, height() - 44, w, 44);
    noResultView_->setGeometry(0, 48, w, 180);
}

bool Quotation_SearchVC::eventFilter(QObject* watched, QEvent* event)
{
    // The position is in viewport coordinates, the same that visualRect uses, so the click handler
    // can compare the two directly. The press is only noted here and still goes to the base class.
    if (watched == table_->viewport() && event->type() == QEvent::MouseButtonPress)
        pressAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
    return ViewController::eventFilter(watched, event);
}

bool Quotation_SearchVC::isSearching() const
{
    return !searchBar_->text().isEmpty();
}

bool Quotation_SearchVC::isNoResultShown() const
{
    // isVisible would also be false while the screen itself is not on show; isHidden tells only
    // whether the label was hidden.
    return !noResultView_->isHidden();
}

QString Quotation_SearchVC::membershipKey(const Quotation_CommodityInfo& info)
{
    // Commodity 100 in market 5 gives "100_5". Every access to myCommodityDic_ goes through this
    // method, so the order of the two parts matters only here.
    return info.commodityID + QLatin1Char('_') + info.marketID;
}

void Quotation_SearchVC::textDidChange(const QString& text)
{
    // An emptied bar returns to the history at once, without waiting for typing to rest. Results
    // still on their way are turned down by resultsReady, as their text no longer matches the bar.
    if (text.isEmpty()) {
        engine_->cancelPending();
        tempSearchArray_.clear();
        noResultView_->hide();
        reloadRows();
        return;
    }
    engine_->textChanged(text);
}

void Quotation_SearchVC::resultsReady(const QString& text, const QList<int>& positions)
{
    // A search the user has typed past is not shown.
    if (text != searchBar_->text()) return;
    tempSearchArray_ = positions;
    noResultView_->setVisible(positions.isEmpty());
    // Over the list, whose white rows would hide it.
    noResultView_->raise();
    reloadRows();
}

QList<Quotation_CommodityProperty> Quotation_SearchVC::shownCommodities() const
{
    QList<Quotation_CommodityProperty> out;
    for (int row = 0; row < rows_->rowCount(); ++row) out << commodityOfRow(row);
    return out;
}

Quotation_CommodityProperty Quotation_SearchVC::commodityOfRow(int row) const
{
    if (isSearching()) {
        // With results 7 and 2, row 1 is the commodity at position 2, while row 2 yields -1 and so
        // an empty commodity instead of a read past the end. The history branch likewise gives an
        // empty one for a row out of range.
        const int position = tempSearchArray_.value(row, -1);
        return position >= 0 && position < commodityArray_.size() ? commodityArray_.at(position)
                                                                  : Quotation_CommodityProperty();
    }
    return tempHistoryArray_.value(row);
}

void Quotation_SearchVC::reloadRows()
{
    const bool searching = isSearching();
    const int count = static_cast<int>(searching ? tempSearchArray_.size() : tempHistoryArray_.size());
    auto memory = Quotation_MemoryData::getInstance();
    // clear() also resets the column count to zero, so it has to be set again before items go in.
    rows_->clear();
    rows_->setColumnCount(1);
    rows_->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        // This is a copy: a market name filled in below reaches the drawn row only, not the
        // history or commodityArray_.
        Quotation_CommodityProperty c = commodityOfRow(row);
        if (c.marketName.isEmpty())
            if (auto market = memory->marketData(c.marketID)) c.marketName = market->marketName;
        auto* item = new QStandardItem;
        item->setData(c.commodityName, Quotation_SearchCell::NameRole);
        item->setData(c.marketName, Quotation_SearchCell::MarketRole);
        item->setData(c.commodityID, Quotation_SearchCell::CodeRole);
        // History rows keep this state and show no button. In a search, a commodity missing from
        // myCommodityDic_ reads as false and can therefore be added.
        int state = Quotation_SearchCell::NoButton;
        if (searching)
            state = myCommodityDic_.value(membershipKey({c.marketID, c.commodityID})) ? Quotation_SearchCell::IsOwn
                                                                                     : Quotation_SearchCell::CanAdd;
        item->setData(state, Quotation_SearchCell::AddStateRole);
        rows_->setItem(row, 0, item);
    }
    clearButton_->setVisible(!searching && !tempHistoryArray_.isEmpty());
    if (!searching) noResultView_->hide();
}

void Quotation_SearchVC::didSelectRow(int row)
{
    if (row < 0 || row >= rows_->rowCount()) return;
    // A copy is needed because updateHistory reorders the history and reloads the rows, after
    // which the same row number may stand for another commodity.
    const Quotation_CommodityProperty chosen = commodityOfRow(row);
    auto memory = Quotation_MemoryData::getInstance();
    const QString mode = Quotation_MarketLookup::tradeModeOf(memory->hqMarketInfoArray(), chosen.marketID,
                                                             Quotation_MarketLookup::Match::First);
    // Taken before the screen closes: after closeSearch only local variables are used, so the
    // callback does not depend on the screen still being there.
    const auto block = searchFinishBlock;
    updateHistory(&chosen);
    closeSearch();
    if (block) {
        const Quotation_CommodityInfo info(chosen.marketID, chosen.commodityID);
        // Set ahead of the callback, so that code run from it finds the chosen market as the
        // current one.
        memory->setCurMarketID(chosen.marketID);
        block(info, mode);
    }
}

void Quotation_SearchVC::addButtonClick(int row)
{
    if (!isSearching() || row < 0 || row >= rows_->rowCount()) return;
    const Quotation_CommodityProperty c = commodityOfRow(row);
    const Quotation_CommodityInfo info(c.marketID, c.commodityID);
    const QString key = membershipKey(info);
    // myCommodityDic_ mirrors the store for this screen: a removal or a successful add is followed
    // by the same change here, and the refused cases return before the button changes. Removal
    // writes false instead of erasing the key, which reads the same.
    if (myCommodityDic_.value(key)) {
        Quotation_MyCommodityStore::remove(info);
        myCommodityDic_.insert(key, false);
    } else if (Quotation_MyCommodityStore::count() > Quotation_MyCommodityStore::kLimit - 1) {
        // The test above means count() >= kLimit: were the limit 100, a trader with 99 could add
        // one more and one with 100 gets this alert. Removal is tested earlier, so it still works
        // on a full list.
        auto* alert = new AlertController(text("promptInfo"), text("NoMoreThan100MyCommodity"));
        alert->addAction(text("confirmButtonTitile"), AlertAction::Style::Default);
        presentViewController(alert, true);
        return;
    } else if (Quotation_MyCommodityStore::add(info) == Quotation_MyCommodityStore::AddResult::NoTradeType) {
        // Nothing was stored: the trader is told so rather than shown a false success.
        ProgressHUD::showText(this, QStringLiteral("该商品暂时不能加入自选"), 1000);
        return;
    } else {
        myCommodityDic_.insert(key, true);
        ProgressHUD::showText(this, text("addMyCommoditySuccess"), 1000);
    }
    // Only the state of this row changes, so its item is updated in place and the list is not
    // rebuilt.
    rows_->item(row)->setData(myCommodityDic_.value(key) ? Quotation_SearchCell::IsOwn : Quotation_SearchCell::CanAdd,
                              Quotation_SearchCell::AddStateRole);
}

void Quotation_SearchVC::closeSearch()
{
    searchBar_->clearFocus();
    // A screen that was not presented has nothing to dismiss; then only the bar loses its focus.
    if (presentingViewController()) dismissViewController(true);
}

void Quotation_SearchVC::clearHistory()
{
    tempHistoryArray_.clear();
    // The emptied list is stored at once, or the old history would be read back the next time the
    // screen loads.
    Quotation_NSUserDefaultsTools::setHistorySearchCommodityArray(tempHistoryArray_);
    reloadRows();
}

// Called with null on loading, to filter only, and with the chosen commodity from didSelectRow.
// The result is stored before the rows reload, so the list on screen and the stored one agree.
void Quotation_SearchVC::updateHistory(const Quotation_CommodityProperty* chosen)
{
    tempHistoryArray_ = Quotation_SearchHistory::update(tempHistoryArray_, chosen, allLegalHQMarketIDArray_);
    Quotation_NSUserDefaultsTools::setHistorySearchCommodityArray(tempHistoryArray_);
    reloadRows();
}

} // namespace qorv
