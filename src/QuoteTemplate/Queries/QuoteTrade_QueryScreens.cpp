/*
 * Builds the screens for a trading module's queries: a menu, a funds sheet, and a list of holdings
 * that can be filtered by side and closed from a panel inside the row. The funds sheet runs a
 * query thread for as long as it is on view. The holdings screen sends stamped requests, merges
 * each answer into its full list, filters that into the rows on show, and then reloads the table.
 * Cells read the holding they were last given and recompute their price figures whenever a
 * quotation notification arrives. Screens and cells work from the same profile and its shared
 * memory data.
 */
#include "QuoteTemplate/Queries/QuoteTrade_QueryScreens.h"

#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/Orders/QuoteTrade_ClosePanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_LimitRules.h"
#include "QuoteTemplate/Queries/QuoteTrade_QueryTexts.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_Threads.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/FilterPopup.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/MainQueue.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

#include <QResizeEvent>
#include <algorithm>

namespace qorv {

namespace {

QList<QueryMenuVC::Entry> quoteMenuEntries(const QuoteTradeProfile& profile)
{
    QList<QueryMenuVC::Entry> entries;
    for (const auto& page : profile.queryMenu)
        entries.append({page.titleKey, page.screen.storyboard, page.screen.identifier});
    return entries;
}

// A widget without a parent is its own window() and may not have its final size yet, so its width
// is not used and 390 stands in. The side filter then places its popup at 390 - 85 = 305.
int quoteScreenWidth(const QWidget* w)
{
    return w->window() && w->window() != w ? w->window()->width() : 390;
}

// The funds screen's replies for one appearance: gone with the appearance, so a reply that
// arrives after the screen has left reaches nobody.
class QuoteFirmReceiver : public QObject, public ProtocolGetReponseVO {
public:
    // Being a child of the screen, the receiver is destroyed with it even if stopThread() has not
    // deleted it earlier.
    explicit QuoteFirmReceiver(QuoteTrade_FirmInfoVC* screen) : QObject(screen), screen_(screen) {}
    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& reply) override
    {
        if (screen_) screen_->didReceiveResponseVO(reply);
    }
    void didFailWithError(const QorvError& error) override
    {
        if (screen_) screen_->didFailWithError(error);
    }

private:
    QPointer<QuoteTrade_FirmInfoVC> screen_;
};

} // namespace

// ---------------------------------------------------------------- menu

QuoteTrade_EnquiryViewController::QuoteTrade_EnquiryViewController(const QuoteTradeProfile& profile, QWidget* parent)
    : QueryMenuVC(profile.module, QuoteTrade_BaseVC::sessionHooks(profile), quoteMenuEntries(profile),
                  profile.queryMenuSections, parent)
{
}

// ---------------------------------------------------------------- funds

QuoteTrade_FirmInfoVC::QuoteTrade_FirmInfoVC(QuoteTradeProfile profile, QWidget* parent)
    : QuoteTrade_BaseVC(std::move(profile), parent)
{
}

// Covers a screen destroyed without a viewDidDisappear(); after a normal disappearance the thread
// is already gone and the call does nothing more.
QuoteTrade_FirmInfoVC::~QuoteTrade_FirmInfoVC()
{
    stopThread();
}

void QuoteTrade_FirmInfoVC::viewDidLoad()
{
    QuoteTrade_BaseVC::viewDidLoad();
    setBackgroundColor(QColor(240, 240, 240));
    setLogoTitle(text(QStringLiteral("firmInfoTitle")));
    bgView_ = new QWidget(this);
    bgView_->setObjectName(QStringLiteral("bgView"));
    View::setBackgroundColor(bgView_, Qt::white);
    Layer::of(bgView_)->setBorderWidth(1);
    Layer::of(bgView_)->setBorderColor(QColor(203, 204, 204));
    // One line per figure: its caption (the bundle's "firm_<outlet>") and its value.
    static const char* const outlets[] = {"firmID",      "cStatus",     "fundRisk",   "issueCharge", "currentRight",
                                          "inOutFund",   "currentFL",   "transferPL", "realFund",    "fee",
                                          "currentBail", "clearDelay",  "orderFrozenMargin", "orderFrozenFee"};
    QStringList names;
    for (const char* outlet : outlets) names << QLatin1String(outlet);
    // Outlets added by the profile follow the fixed ones and go through the same loop. Each
    // therefore gets a "firm_" caption and a label under its own name, which is where
    // extraFundsLabels' values are later put.
    names += profile().queries.extraFundsOutlets;
    for (const QString& outlet : names) {
        auto* caption = new Label(text(QStringLiteral("firm_") + outlet), bgView_);
        caption->setLabelFont(Fonts::system(14));
        caption->setTextColor(QColor(128, 128, 128));
        auto* value = new Label(bgView_);
        value->setObjectName(outlet);
        value->setLabelFont(Fonts::system(14));
        value->setAlignment(Qt::AlignRight);
        value->setAdjustsFontSizeToFitWidth(true);
        // rows_ keeps the order for the layout, labels_ finds a value by outlet name; both point
        // at the same label.
        rows_.append(qMakePair(caption, value));
        labels_.insert(outlet, value);
    }
}

// Lays the rows out at 34 pixels each inside a 10 pixel margin. Fourteen rows make a sheet of 14 *
// 34 + 10 = 486. At a screen width of 390, w is 370: captions run from 10 to 185 and values from
// 185 to 360.
void QuoteTrade_FirmInfoVC::resizeEvent(QResizeEvent* event)
{
    QuoteTrade_BaseVC::resizeEvent(event);
    // A resize can come before viewDidLoad() has built the sheet.
    if (!bgView_) return;
    const int w = width() - 20, line = 34;
    bgView_->setGeometry(10, 10, w, line * static_cast<int>(rows_.size()) + 10);
    for (int i = 0; i < rows_.size(); ++i) {
        rows_.at(i).first->setGeometry(10, 5 + i * line, w / 2 - 10, line);
        rows_.at(i).second->setGeometry(w / 2, 5 + i * line, w / 2 - 10, line);
    }
}

// Starts a fresh query thread for each appearance, with a receiver of its own.
void QuoteTrade_FirmInfoVC::viewWillAppear(bool animated)
{
    QuoteTrade_BaseVC::viewWillAppear(animated);
    // Two appearances may come without a disappearance between them; stopping first keeps a single
    // thread and a single receiver.
    stopThread();
    const auto memory = QuoteTrade_MemoryData::existingFor(profile());
    // With no memory data for this profile there is nothing to query with, so no thread starts and
    // the labels stay as they are.
    if (!memory) return;
    auto* receiver = new QuoteFirmReceiver(this);
    receiver_ = receiver;
    thread_ = std::make_shared<QuoteTrade_FirmQueryThread>(profile(), memory, ResponseDelegate(receiver));
    thread_->start();
}

void QuoteTrade_FirmInfoVC::viewDidDisappear(bool animated)
{
    QuoteTrade_BaseVC::viewDidDisappear(animated);
    stopThread();
}

// Ends the current appearance's query. It can be called repeatedly: without a receiver or a thread
// there is nothing to do.
void QuoteTrade_FirmInfoVC::stopThread()
{
    // The receiver goes before the thread is told to stop, so an answer that comes in while the
    // thread winds down no longer reaches the screen.
    delete receiver_.data();
    if (!thread_) return;
    // The thread may sit in a transfer: it is asked to stop and joined off the GUI thread.
    thread_->pleaseStop();
    RetiredThreads::retire(std::move(thread_));
    // Leaves the member empty whatever retire() did with its argument, so the check above holds on
    // the next call.
    thread_.reset();
}

// Shows a funds reply or reports its error code. Replies of another type are ignored, and after a
// failure the labels keep their last figures.
void QuoteTrade_FirmInfoVC::didReceiveResponseVO(const std::shared_ptr<ResponseVO>& reply)
{
    const auto funds = std::dynamic_pointer_cast<QuoteTrade_FirmInfoResponseVO>(reply);
    if (!funds) return;
    // A reply without a result block is read as code 0.
    const qint64 code = funds->result ? funds->result->retCode() : 0;
    if (!profile().isSuccess(code)) {
        QuoteTrade_ProcessErrorTool(profile()).processErrorResponse(AlertCause::outcome(), code, funds->result->message());
        return;
    }
    reloadFirmInfoWith(*funds);
}

void QuoteTrade_FirmInfoVC::didFailWithError(const QorvError& error)
{
    failed(error);
}

// Writes one funds record into the labels. viewDidLoad() must have run, since the labels are
// looked up by outlet name and "currentFL" is used without a check.
void QuoteTrade_FirmInfoVC::reloadFirmInfoWith(const QuoteTrade_FirmInfoResponseVO& reply)
{
    // The record that carries the funds (a module may list them as a row).
    const auto funds = reply.funds();
    if (!funds) return;
    const auto memory = QuoteTrade_MemoryData::existingFor(profile());
    // Without memory data an empty session is used, so the lookups of trader ID and name below
    // still have an object to read.
    const auto session = memory ? memory->session() : std::make_shared<const QuoteTradeSession>();
    auto labels = QuoteQueryTexts::fundsLabels(*funds, profile().queries, session->traderID, session->tradeName);
    if (profile().queries.extraFundsLabels) labels += profile().queries.extraFundsLabels(*funds);
    // A text whose outlet has no label on this sheet is skipped, so the profile may supply more
    // texts than there are rows.
    for (const auto& [outlet, value] : labels)
        if (Label* l = labels_.value(outlet)) l->setText(value);
    // The colour comes from the number in the record, not from the formatted text, so rounding in
    // the display cannot change the sign.
    labels_.value(QStringLiteral("currentFL"))
        ->setTextColor(QuoteQueryTexts::signColour(QuoteTradeRead::asDouble(funds->currentFL)));
}

// ---------------------------------------------------------------- side filter

QuoteTrade_SideFilter::QuoteTrade_SideFilter(QuoteTradeProfile profile, ViewController* screen)
    : QObject(screen), screen_(screen), button_(new Button)
{
    const QuoteTrade_SelectItemsTool tool(profile);
    items_ = tool.addAllItemWithSelctItems(tool.getBSFlagSelectItems());
    // The first item is the starting choice; value(0) yields a default item instead of failing if
    // the list is empty.
    current_ = items_.value(0);
    const Bundle bundle = profile.module.bundle();
    // The popup is 80 wide and starts 85 from the right edge, which leaves a 5 pixel gap: at 390
    // it spans 305 to 385.
    popup_ = new FilterPopup(QRect(quoteScreenWidth(screen) - 85, 0, 80, 300), items_, bundle, FilterPopup::Shape::grouped(), screen);
    popup_->hide();
    popup_->delegate = this;
    button_->setObjectName(QStringLiteral("btnitem"));
    button_->setImage(bundle.image(QStringLiteral("funnel.png")));
    QFont font;
    font.setPixelSize(12);
    button_->setTitleFont(font);
    button_->setTitleColor(Qt::white);
    button_->setFixedSize(50, 30);
    // remove() edits the string in place, so it works on a copy and current_.displayText keeps its
    // spaces.
    QString title = current_.displayText;
    button_->setTitle(title.remove(QLatin1Char(' ')));
    connect(button_, &QAbstractButton::clicked, this, [this] { favoriteBtnItem(); });
    screen->navigationItem()->setRightBarButtonItem(BarButtonItem::custom(button_, screen->navigationItem()));
}

// Tells whether a holding of this side is shown. The "all" item lets everything through, even a
// side that does not read. Otherwise key "1" means buy and any other key means sell: with "1" a
// Buy passes (true == true), with another key a Sell passes (false == false), and an unreadable
// side fails both.
bool QuoteTrade_SideFilter::passes(std::optional<QuoteTradeRead::Side> side) const
{
    if (current_.key == QuoteTrade_SelectItemsTool::getAllItemKey()) return true;
    return side && (current_.key == QLatin1String("1")) == (*side == QuoteTradeRead::Side::Buy);
}

void QuoteTrade_SideFilter::favoriteBtnItem()
{
    if (!popup_ || !screen_) return;
    // The popup lies over the window the screen is in by now.
    if (screen_->window() != screen_ && popup_->parentWidget() != screen_->window()) popup_->attachTo(screen_);
    popup_->toggle();
}

void QuoteTrade_SideFilter::lcSetViewWithDidSelectRow(const IndexPath& indexPath)
{
    // The popup closes before the row is checked, so a tap outside the known items still dismisses
    // it without changing the filter.
    if (popup_) popup_->hide();
    if (indexPath.row < 0 || indexPath.row >= items_.size()) return;
    current_ = items_.at(indexPath.row);
    QString title = current_.displayText;
    button_->setTitle(title.remove(QLatin1Char(' ')));
    // Sent last, because the listener refilters at once through passes(), which reads current_.
    emit changed();
}

// ---------------------------------------------------------------- holding row

QuoteTrade_HoldingTableviewCell::QuoteTrade_HoldingTableviewCell(QuoteTradeProfile profile, QWidget* parent)
    : TableViewCell(profile.module.className(QStringLiteral("HoldingTableviewCell")), parent),
      profile_(std::move(profile)),
      buySell_(new ImageView(this)),
      market_(new Button(this)),
      marketposition_(new Button(this))
{
    setSelectionStyle(SelectionStyle::None);
    buySell_->setObjectName(QStringLiteral("buySellImageView"));
    const Bundle bundle = profile_.module.bundle();
    // Makes a value label and, when a caption key is given, the caption beside it. Values are
    // found by outlet name, but captions only by their position in captions_.
    const auto add = [&](const char* outlet, const char* captionKey, int size) {
        auto* l = new Label(this);
        l->setObjectName(QLatin1String(outlet));
        l->setLabelFont(Fonts::system(size));
        l->setAdjustsFontSizeToFitWidth(true);
        labels_.insert(QLatin1String(outlet), l);
        if (captionKey) {
            auto* c = new Label(bundle.localizedString(QLatin1String(captionKey)), this);
            c->setLabelFont(Fonts::system(12));
            c->setTextColor(QColor(128, 128, 128));
            c->setAdjustsFontSizeToFitWidth(true);
            captions_.append(c);
        }
    };
    add("commodityName", nullptr, 16);
    add("commodityID", nullptr, 12);
    // These seven captioned figures must stay in the same order as the list in resizeEvent(),
    // which pairs captions_.at(i) with the i-th outlet; a different order would put captions
    // beside the wrong values.
    add("profitLossRatio", "holdingQuery_ratio", 14);
    add("floatingLP", "holdingQuery_floatingLP", 14);
    add("price", "holdingQuery_price", 14);
    add("quantity", "holdingQuery_quantity", 14);
    add("openAverage", "holdingQuery_openAverage", 14);
    add("holdingAverage", "holdingQuery_holdingAverage", 14);
    add("currentBail", "holdingQuery_currentBail", 14);
    labels_.value(QStringLiteral("commodityID"))->setTextColor(QColor(128, 128, 128));
    market_->setObjectName(QStringLiteral("market"));
    market_->setTitle(bundle.localizedString(QStringLiteral("goQuotation")));
    market_->setTitleColor(QuoteQueryTexts::kProfitRed);
    marketposition_->setObjectName(QStringLiteral("Marketposition"));
    marketposition_->setTitle(bundle.localizedString(QStringLiteral("holdingQuery_marketClose")));
    marketposition_->setTitleColor(Qt::white);
    marketposition_->setBackgroundColor(QColor(70, 145, 241));
    // tag_ is read at the moment of the click, so a reused cell reports the section it shows now
    // and not the one it was created for.
    connect(market_, &QAbstractButton::clicked, this, [this] { emit quotationAsked(tag_); });
    connect(marketposition_, &QAbstractButton::clicked, this, [this] { emit panelToggled(tag_); });
    // Quotations come on the quotation thread; the row recomputes on the GUI thread for
    // whatever holding it shows by then.
    ModuleNotifications::observe(profile_.module, profile_.quotationNotification, this, [this](const Notification&) {
        MainQueue::post(this, [this] { handleData(); });
    });
}

QuoteTrade_HoldingTableviewCell::~QuoteTrade_HoldingTableviewCell()
{
    // The observer's callback captures this cell, so it must be gone from the notification center
    // before the cell is.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void QuoteTrade_HoldingTableviewCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int w = width();
    buySell_->setGeometry(10, 10, 16, 16);
    labels_.value(QStringLiteral("commodityName"))->setGeometry(32, 4, w / 2 - 32, 24);
    labels_.value(QStringLiteral("commodityID"))->setGeometry(32, 26, w / 2 - 32, 16);
    market_->setGeometry(w - 170, 8, 70, 26);
    marketposition_->setGeometry(w - 90, 8, 80, 26);
    // Seven figures under their captions, two to a line.
    const int column = (w - 20) / 2;
    static const char* const order[] = {"profitLossRatio", "floatingLP", "price", "quantity",
                                        "openAverage", "holdingAverage", "currentBail"};
    for (int i = 0; i < 7; ++i) {
        // Even indexes go left, odd ones right, and each pair moves down 27 pixels. At a width of
        // 390 a column is 185, so i = 3 lands at x = 195, y = 73, and the seventh figure stands
        // alone at x = 10, y = 127.
        const int x = 10 + (i % 2) * column, y = 46 + (i / 2) * 27;
        captions_.at(i)->setGeometry(x, y, column / 2 - 4, 24);
        labels_.value(QLatin1String(order[i]))->setGeometry(x + column / 2, y, column / 2 - 6, 24);
    }
    // Same geometry as in initShiJiaPingCangView(); keep the two alike. The panel starts 10 below
    // the closed row's height and ends 2 above the open row's.
    if (panel_) panel_->setGeometry(0, kHeight + 10, w, kOpenHeight - kHeight - 12);
}

void QuoteTrade_HoldingTableviewCell::prepareForReuse()
{
    removePanel();
}

// Binds the cell to a holding and fills all its labels. A null holding only clears the reference:
// the old texts stay, and later quotations are ignored by handleData().
void QuoteTrade_HoldingTableviewCell::matchaData(std::shared_ptr<const QuoteTrade_HoldingInfo> holding)
{
    holding_ = std::move(holding);
    if (!holding_) return;
    const Bundle bundle = profile_.module.bundle();
    // A side that does not read shows no circle, never a sell one, and offers no close.
    const auto side = holding_->side();
    marketposition_->setEnabled(side.has_value());
    buySell_->setImage(!side ? QPixmap()
                             : bundle.image(*side == QuoteTradeRead::Side::Buy ? QStringLiteral("redcircle.png")
                                                                                : QStringLiteral("bluecircle.png")));
    labels_.value(QStringLiteral("commodityID"))->setText(holding_->commodityID);
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    labels_.value(QStringLiteral("commodityName"))->setText(memory->getCommodityNameWith(holding_->commodityID));
    // Fills the figures that move with the quotation; the ones written below depend on the holding
    // alone and are not touched again until the next binding.
    handleData();
    labels_.value(QStringLiteral("quantity"))->setText(AmountFormat::quantity(holding_->quantity));
    labels_.value(QStringLiteral("openAverage"))->setText(QuoteQueryTexts::openAverageText(holding_->openAveragePrice));
    labels_.value(QStringLiteral("holdingAverage"))->setText(QuoteQueryTexts::twoDecimals(holding_->averagePrice));
    labels_.value(QStringLiteral("currentBail"))->setText(QuoteQueryTexts::twoDecimals(holding_->bail));
}

// Recomputes ratio, profit and price from the holding, its latest quotation and its commodity. It
// runs on binding and after each quotation notification, whichever commodity that was about.
void QuoteTrade_HoldingTableviewCell::handleData()
{
    const auto holding = holding_;
    if (!holding) return;
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    const auto quote = memory->quotationOf(holding->commodityID);
    const auto commodity = memory->getCommodityInfoWith(holding->commodityID);
    const auto f = QuoteQueryTexts::holdingFigures(*holding, quote.get(), commodity.get(),
                                                   profile_.queries.zeroBaseRatioText);
    Label* ratio = labels_.value(QStringLiteral("profitLossRatio"));
    Label* profit = labels_.value(QStringLiteral("floatingLP"));
    ratio->setText(f.ratioText);
    profit->setText(f.profitText);
    labels_.value(QStringLiteral("price"))->setText(f.priceText);
    ratio->setTextColor(f.ratioColour);
    profit->setTextColor(f.profitColour);
    // The profile's row state overrides the computed figures, so this has to come after they are
    // written. closePriceZero blanks only the price to 0.00; floatingZero also zeroes ratio and
    // profit and gives both the even colour.
    const QuoteTradeProfile::HoldingRowState state = profile_.rowState();
    if (state.closePriceZero || state.floatingZero) labels_.value(QStringLiteral("price"))->setText(QStringLiteral("0.00"));
    if (state.floatingZero) {
        ratio->setText(QStringLiteral("0.00%"));
        profit->setText(QStringLiteral("0.00"));
        ratio->setTextColor(QuoteHoldingDetail::kQueryColours.even);
        profit->setTextColor(QuoteHoldingDetail::kQueryColours.even);
    }
}

// Opens the close panel for the bound holding, replacing one that is already there. Returns null
// when no holding is bound, so matchaData() must come first.
QuoteTrade_ClosePanel* QuoteTrade_HoldingTableviewCell::initShiJiaPingCangView()
{
    removePanel();
    if (!holding_) return nullptr;
    panel_ = new QuoteTrade_ClosePanel(profile_, QuoteTrade_ClosePanel::Strategy::summary(profile_, *holding_), this);
    panel_->setObjectName(profile_.module.className(QStringLiteral("SJPC_HoldingOrderView")));
    panel_->setGeometry(0, kHeight + 10, width(), kOpenHeight - kHeight - 12);
    panel_->show();
    return panel_;
}

void QuoteTrade_HoldingTableviewCell::removePanel()
{
    if (!panel_) return;
    panel_->hide();
    // Deletion waits for the event loop, so the panel may be removed while one of its own handlers
    // is still running. Hiding it first takes it off the row at once.
    panel_->deleteLater();
    panel_ = nullptr;
}

// ---------------------------------------------------------------- holdings screen

QuoteTrade_HoldingQueryVC::QuoteTrade_HoldingQueryVC(QuoteTradeProfile profile, QWidget* parent)
    // -202 answers a holdings query like a success: whatever list it carries is merged.
    : QuoteTrade_BaseVC(profile, [profile](qint64 code) { return profile.isSuccess(code) || code == -202; }, parent),
      stationArray_({[](const Holding& h) { return h->holdingKey(); },
                     [](const Holding& h) { return h->isClosed(); },
                     [](QList<Holding>& lines) {
                         // Stable, so lines of the same commodity, such as its buy and sell sides,
                         // keep their relative order instead of swapping places between refreshes.
                         std::stable_sort(lines.begin(), lines.end(), [](const Holding& a, const Holding& b) {
                             return a->commodityID < b->commodityID;
                         });
                     }})
{
}

QuoteTrade_HoldingQueryVC::~QuoteTrade_HoldingQueryVC()
{
    NotificationCenter::defaultCenter().removeObserver(this);
    // The table is a child widget and is destroyed only after this class's part of the object is
    // gone; without this it could still call back into its data source.
    if (table_) table_->setDataSource(nullptr);
}

void QuoteTrade_HoldingQueryVC::viewDidLoad()
{
    QuoteTrade_BaseVC::viewDidLoad();
    setBackgroundColor(QColor(240, 240, 240));
    setLogoTitle(text(QStringLiteral("holdingQueryTitle")));
    // Created before the first query, because filterRows() uses the filter for every line it looks
    // at.
    filter_ = new QuoteTrade_SideFilter(profile(), this);
    connect(filter_, &QuoteTrade_SideFilter::changed, this, [this] {
        // The table reads dataArray_, so the rows must be rebuilt before the reload.
        filterRows();
        table_->reloadData();
        if (headerView()) headerView()->showForRowCount(dataArray_.size());
    });
    table_ = new TableView(this);
    table_->setObjectName(QStringLiteral("holdingQueryTableView"));
    table_->setDataSource(this);
    table_->setGeometry(rect());
    if (headerView()) headerView()->raise();
    queryHoldingCommodityData();
    requeryOnOwnActions(QStringList{profile().refreshNotification} + profile().alsoObserved.holdingQueries, [this] {
        QORV_LOG_INFO("wwwwwwww收到通知开始查询数据");
        queryHoldingCommodityData();
    });
}

void QuoteTrade_HoldingQueryVC::viewDidAppear(bool animated)
{
    QuoteTrade_BaseVC::viewDidAppear(animated);
    // The trader's pull asks the whole list.
    if (!table_->refreshHeader())
        table_->setRefreshHeader([this] {
            // Marks the next request as a whole-list one, so it must come before the query that
            // uses the mark.
            holdingList_.askWhole();
            queryHoldingCommodityData();
        });
}

void QuoteTrade_HoldingQueryVC::resizeEvent(QResizeEvent* event)
{
    QuoteTrade_BaseVC::resizeEvent(event);
    if (table_) table_->setGeometry(rect());
}

// Sends a holdings request carrying the stamp of the list already held. If no request can be made,
// nothing is sent and no busy indicator is shown.
void QuoteTrade_HoldingQueryVC::queryHoldingCommodityData()
{
    auto request = sessionRequest<QuoteTrade_HoldingQueryRequestVO>(QStringLiteral("HoldingQueryRequestVO"));
    if (!request) return;
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    // A server without update marks always lists every holding.
    const StampedList::Ask ask = holdingList_.ask(memory->epoch(), profile().holdingsWithoutUpdateMark);
    // The held stamp as received; none asks for the whole list.
    request->updateTime = ask.held;
    // The ask travels with its request, so the answer is judged against the state at sending time
    // and not against a later ask. The answer handler only updates the data; finish() reloads the
    // table and hides the indicator.
    send<QuoteTrade_HoldingQueryResponseVO>(
        request,
        [this, ask](const std::shared_ptr<QuoteTrade_HoldingQueryResponseVO>& reply) { holdingsAnswered(*reply, ask); },
        [this] { finish(); });
    showActivityIndicatorView();
    QORV_LOG_INFO("wwwwwwww请求发出去了");
}

void QuoteTrade_HoldingQueryVC::holdingsAnswered(const QuoteTrade_HoldingQueryResponseVO& reply)
{
    // For a caller that has a reply but no ask: one is made on the spot, for the whole list.
    holdingsAnswered(reply, holdingList_.ask(QuoteTrade_MemoryData::forProfile(profile())->epoch(), true));
}

// Merges an answer into the full list, or replaces the list, as StampedList decides from the ask,
// the current epoch, the reply's stamp and whether any lines came. A missing list counts as an
// empty one, and null records are skipped.
void QuoteTrade_HoldingQueryVC::holdingsAnswered(const QuoteTrade_HoldingQueryResponseVO& reply, const StampedList::Ask& ask)
{
    QList<Holding> received;
    if (reply.resultList)
        for (const auto& r : reply.resultList->recs)
            if (r) received.append(r);
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    const StampedList::Take take = holdingList_.answer(ask, memory->epoch(), reply.result ? reply.result->updateTime : QString(),
                                                       !received.isEmpty());
    switch (take) {
    // The list and the filtered rows stay exactly as they were.
    case StampedList::Take::Dropped:
    case StampedList::Take::Unchanged: return;
    case StampedList::Take::AskAgain:
        // Asked again once this answer has ended (its busy indicator goes first).
        MainQueue::post(this, [this] { queryHoldingCommodityData(); });
        return;
    case StampedList::Take::Replace:
    case StampedList::Take::Merge: break;
    }
    memory->noteHeldCommoditiesOf(received);
    // A newer line of a commodity and side replaces the older; quantity 0 removes it.
    stationArray_.apply(received, take == StampedList::Take::Replace);
    // Only the row data changes here; the table shows it once finish() reloads.
    filterRows();
}

namespace {

QString holdingPanelKey(const QuoteTrade_HoldingQueryVC::Holding& h)
{
    return h ? h->holdingKey() : QString();
}

} // namespace

// Rebuilds the visible rows from the full list. If the holding with the open panel is no longer
// among them, its key is forgotten, so the panel does not reopen by itself when the holding comes
// back.
void QuoteTrade_HoldingQueryVC::filterRows()
{
    dataArray_.clear();
    bool openShown = false;
    for (const Holding& h : stationArray_.lines())
        if (filter_->passes(h->side())) {
            dataArray_.append(h);
            openShown = openShown || holdingPanelKey(h) == openHolding_;
        }
    if (!openShown) openHolding_.clear();
}

// The open row is remembered by holding key, not by section. If a row above it disappears and it
// moves from section 2 to 1, the panel moves with it. An index out of range gives a null holding
// with an empty key, which does not count as open.
bool QuoteTrade_HoldingQueryVC::isOpen(int section) const
{
    return !openHolding_.isEmpty() && holdingPanelKey(dataArray_.value(section)) == openHolding_;
}

// Gives the open row's section number as text, or an empty list when no panel is open.
QStringList QuoteTrade_HoldingQueryVC::selectDic() const
{
    for (int i = 0; i < dataArray_.size(); ++i)
        if (isOpen(i)) return {QString::number(i)};
    return {};
}

void QuoteTrade_HoldingQueryVC::finish()
{
    table_->reloadData();
    hideActivityIndicatorView();
    if (table_->refreshHeader()) table_->refreshHeader()->endRefreshing();
    if (headerView()) headerView()->showForRowCount(dataArray_.size());
}

qreal QuoteTrade_HoldingQueryVC::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    // Must follow the same isOpen() test as the cell below, or a panel would be cut off or leave a
    // gap.
    return isOpen(indexPath.section) ? QuoteTrade_HoldingTableviewCell::kOpenHeight : QuoteTrade_HoldingTableviewCell::kHeight;
}

QWidget* QuoteTrade_HoldingQueryVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<QuoteTrade_HoldingTableviewCell*>(
        table->dequeueReusableCell(profile().module.className(QStringLiteral("HoldingTableviewCell"))));
    if (!cell) {
        cell = new QuoteTrade_HoldingTableviewCell(profile());
        // Connected once, when the cell is created; a reused cell keeps its connections, so a
        // click is not handled twice.
        connect(cell, &QuoteTrade_HoldingTableviewCell::quotationAsked, this, [this](int tag) { goQuotation(tag); });
        connect(cell, &QuoteTrade_HoldingTableviewCell::panelToggled, this,
                [this](int tag) { shiJiaPingCangBtnClick(tag); });
    }
    // A reused row may carry another row's panel.
    cell->removePanel();
    cell->setTag(indexPath.section);
    cell->matchaData(dataArray_.value(indexPath.section));
    // Comes after matchaData(), since the panel is built from the bound holding. The keyboard
    // toolbar is added only if a panel was really made.
    if (isOpen(indexPath.section) && cell->initShiJiaPingCangView()) addToolbarToKeyboard();
    return cell;
}

QuoteTrade_HoldingTableviewCell* QuoteTrade_HoldingQueryVC::cell(int section) const
{
    // Null if the table returns no cell for this section or one of another type.
    return qobject_cast<QuoteTrade_HoldingTableviewCell*>(table_->cellForRowAtIndexPath({section, 0}));
}

void QuoteTrade_HoldingQueryVC::shiJiaPingCangBtnClick(int section)
{
    // The section comes from a cell's tag, and the rows may have shrunk since it was set.
    if (section < 0 || section >= dataArray_.size()) return;
    // One panel at a time: opening a row's closes any other; the same row's button closes it.
    openHolding_ = isOpen(section) ? QString() : holdingPanelKey(dataArray_.at(section));
    // The reload asks again for heights and cells, which is what actually opens or closes the
    // panel.
    table_->reloadData();
}

void QuoteTrade_HoldingQueryVC::goQuotation(int section)
{
    if (section < 0 || section >= dataArray_.size()) return;
    QuoteTrade_BaseVC::goQuotation(dataArray_.at(section)->commodityID);
}

} // namespace qorv
