/*
 * Keeps a three-column ranking table in step with the first market of the chosen trade type.
 * selectMarket() turns the segment index into a trade mode code, a trade type and a market;
 * marketID_ then decides what is requested, which arriving page is drawn and which commodity a
 * click opens. Requests go out through Quotation_MemoryData, and a notification later makes
 * reload() read the stored page. Polling runs between viewWillAppear and viewWillDisappear, while
 * the notification observers live from constructor to destructor.
 */
#include "Quotation/Quotation_TradeModeScreen.h"

#include "Quotation/Controller/Quotation_PagePolling.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"

#include "platform/MainQueue.h"
#include "platform/Format.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/TableView.h"
#include "FrameworkInterface/HandOffTypes.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QStandardItemModel>

namespace qorv {

namespace {
// Rows asked for per page.
constexpr int kRankingRows = 50;
} // namespace

Quotation_TradeModeScreen::Quotation_TradeModeScreen(const QString& title, QWidget* parent)
    : ViewController(parent), table_(new ModelTableView(this)), model_(new QStandardItemModel(0, 3, this))
{
    setTitle(title);
    setBackgroundColor(Qt::white);
    model_->setHorizontalHeaderLabels(
        {QStringLiteral("名称"), QStringLiteral("代码"), QStringLiteral("最新价")});
    table_->setModel(model_);
    table_->setHeaderVisible(true);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(table_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { openDetail(index.row()); });
    auto& center = NotificationCenter::defaultCenter();
    // Notifications arrive on the quotation receive thread; the screen works on the GUI thread.
    reloadObserver_ = center.addObserver(QLatin1String(QuotationNotifications::kPageShouldReload), this,
                                         [this](const Notification&) { MainQueue::post(this, [this] { reload(); }); });
    connectObserver_ = center.addObserver(QLatin1String(QuotationNotifications::kSocketConnect), this,
                                          [this](const Notification&) {
                                              MainQueue::post(this, [this] {
                                                  // The market is picked again before asking, because
                                                  // askForDataOnTimer() sends nothing while marketID_
                                                  // is empty.
                                                  selectMarket();
                                                  askForDataOnTimer();
                                              });
                                          });
}

Quotation_TradeModeScreen::~Quotation_TradeModeScreen()
{
    // Both callbacks capture this, so they are unregistered before the members they use are
    // destroyed.
    NotificationCenter::defaultCenter().removeObserver(reloadObserver_);
    NotificationCenter::defaultCenter().removeObserver(connectObserver_);
    threadClose();
}

// Sends no request itself: the polling started by viewWillAppear does that, whereas
// changeTradeMode() also asks at once.
void Quotation_TradeModeScreen::setIndex(int index)
{
    index_ = index;
    selectMarket();
}

void Quotation_TradeModeScreen::changeTradeMode(int index)
{
    index_ = index;
    selectMarket();
    askForDataOnTimer();
}

void Quotation_TradeModeScreen::selectMarket()
{
    auto m = Quotation_MemoryData::getInstance();
    const QList<TradeModel> modes = m->tradeModeIDArray;
    // An index outside the list, such as 3 with three modes or any index before the modes are
    // known, gives an empty code instead of an out-of-range read.
    const QString code = index_ >= 0 && index_ < modes.size() ? modes.at(index_).tradeModelID : QString();
    const auto type = Quotation_NSUserDefaultsTools::tradeTypeFromCode(code);
    const QStringList markets = type ? m->marketList(*type) : QStringList();
    // value(0) of an empty list is an empty string, so without a trade type or a served market
    // marketID_ becomes empty, and asking, redrawing and opening a row all return early.
    const QString market = markets.value(0);
    // Rows of the previous market go at once, since openDetail() would pair their codes with the
    // new marketID_. Selecting the same market again keeps its rows on screen.
    if (market != marketID_) model_->setRowCount(0);
    marketID_ = market;
    // With no market found, the shared current trade mode and market keep their earlier values.
    if (!market.isEmpty()) {
        m->setCurTradeModeID(code);
        m->setCurMarketID(market);
    }
}

void Quotation_TradeModeScreen::askForDataOnTimer()
{
    const QString market = marketID_;
    if (market.isEmpty()) return;
    auto request = std::make_shared<Quotation_SortRequestVO>();
    request->marketID = market;
    // Each request covers the same rows, 1 to 50, so an answer replaces the whole table rather
    // than adding to it.
    request->startNum = 1;
    request->endNum = kRankingRows;
    Quotation_MemoryData::getInstance()->askForData(request);
}

void Quotation_TradeModeScreen::reload()
{
    auto m = Quotation_MemoryData::getInstance();
    const auto page = m->pageInfo().sortResponseVO;
    // The stored page may still belong to a market the user has left; drawing it would put foreign
    // codes under marketID_.
    if (!page || marketID_.isEmpty() || page->marketID != marketID_) return;
    // Shrinking drops surplus rows; rows gained have no items yet, which is why item() can return
    // null below.
    model_->setRowCount(static_cast<int>(page->sortArray.size()));
    for (int row = 0; row < page->sortArray.size(); ++row) {
        const Quotation_Sort& item = page->sortArray.at(row);
        const auto property = m->commodityProperty(Quotation_CommodityInfo(item.marketID, item.commodityID));
        // Until the commodity's properties are held, its code stands in for the name and the price
        // shows two decimals.
        const QString name = property && !property->commodityName.isEmpty() ? property->commodityName : item.commodityID;
        const int decimals = property ? property->getPrecision() : 2;
        const QString texts[] = {name, item.commodityID, fixedDecimals(item.curPrice, decimals)};
        for (int column = 0; column < 3; ++column) {
            // Unchanged cells are left alone so only changed rows repaint.
            QStandardItem* cell = model_->item(row, column);
            if (!cell) model_->setItem(row, column, new QStandardItem(texts[column]));
            else if (cell->text() != texts[column]) cell->setText(texts[column]);
        }
    }
}

void Quotation_TradeModeScreen::openDetail(int row)
{
    // Column 1 holds the commodity code; a row outside the model yields null and opens nothing.
    const QStandardItem* code = model_->item(row, 1);
    if (!code || marketID_.isEmpty()) return;
    auto m = Quotation_MemoryData::getInstance();
    // The commodity and market are stored before the push, which itself is handed only this screen
    // and the trade mode.
    m->setCurCommodityInfo(Quotation_CommodityInfo(marketID_, code->text()));
    m->setCurMarketID(marketID_);
    Quotation_CommonTools::pushToCommodityDetailViewcontrollerFromViewcontroller(this, m->curTradeModeID());
}

// Closing first means a repeated start leaves one poll running, not two. The interval is read here
// only, so a changed setting takes effect at the next start; 5 seconds becomes 5000 ms.
void Quotation_TradeModeScreen::threadStart()
{
    threadClose();
    const qint64 seconds = Quotation_MemoryData::getInstance()->askforDataTimeSpace.load();
    if (seconds <= 0) {
        askForDataOnTimer();
        return;
    }
    // Asked on the GUI thread, so the request always names the market shown then.
    refresh_ = Quotation_startPagePolling(this, [this] { askForDataOnTimer(); },
                                          QStringLiteral("Quotation_TradeModeRefresh"), seconds * 1000);
}

// Also reached when nothing is polling, as on the first threadStart().
void Quotation_TradeModeScreen::threadClose()
{
    Quotation_stopPagePolling(refresh_);
}

void Quotation_TradeModeScreen::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    // The market must be chosen before the start, because with a non-positive interval
    // threadStart() makes its single request immediately.
    selectMarket();
    threadStart();
}

void Quotation_TradeModeScreen::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    threadClose();
}

void Quotation_TradeModeScreen::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    table_->setGeometry(rect());
}

} // namespace qorv
