/*
 * Builds the navigation bar from the trade types known when the view loads and sends its taps on
 * to the subclass, which supplies the pages. A search tap runs through a single-shot timer that
 * tells one tap from two. The search reports its choice through a callback, which stores the
 * commodity in the memory data before the detail screen is pushed.
 */
#include "Quotation/Controller/Quotation_QuoteContainerVC.h"

#include "Quotation/Controller/Quotation_MarketLookup.h"
#include "Quotation/Controller/Quotation_SearchVC.h"
#include "Quotation/CustomView/Quotation_TradeTypeSegments.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_Messages.h"
#include "SharedUI/ServerName.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"

#include <QTabBar>
#include <QTimer>

namespace qorv {

namespace {
// A second touch within this time is a double tap: the search waits that long.
constexpr int kDoubleTapMs = 200;
} // namespace

Quotation_QuoteContainerVC::Quotation_QuoteContainerVC(QString titleKey, QWidget* parent)
    : ViewController(parent), titleKey_(std::move(titleKey)), pendingSearch_(new QTimer(this))
{
    pendingSearch_->setSingleShot(true);
    pendingSearch_->setInterval(kDoubleTapMs);
    connect(pendingSearch_, &QTimer::timeout, this, [this] { commoditySearchClickHandle(); });
}

Quotation_QuoteContainerVC::~Quotation_QuoteContainerVC() = default;

qint64 Quotation_QuoteContainerVC::indexOfTradeMode(const QString& tradeModeID)
{
    const QList<TradeModel> types =
        Quotation_MarketLookup::distinctTradeTypes(Quotation_MemoryData::getInstance()->tradeModeIDArray);
    // Starts at 0, so an unknown ID cannot be told from the first type: with types 3 and 4, ID 4
    // gives 1 and ID 9 gives 0.
    qint64 index = 0;
    for (int i = 0; i < types.size(); ++i)
        if (types.at(i).tradeModelID == tradeModeID) index = i;
    return index;
}

void Quotation_QuoteContainerVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    setNavigationBarItems();
}

void Quotation_QuoteContainerVC::setNavigationBarItems()
{
    const Bundle bundle(QuotationCommunicate::bundleName());
    const QList<TradeModel> types =
        Quotation_MarketLookup::distinctTradeTypes(Quotation_MemoryData::getInstance()->tradeModeIDArray);
    tradeModeIDArray_.clear();
    for (const TradeModel& type : types) tradeModeIDArray_ << type.tradeModelID;
    // No trade type at all also takes the segment branch, with an empty list; only exactly one
    // type gets the plain title and leaves segments_ unset.
    if (types.size() == 1) {
        auto* title = new Label(bundle.localizedString(titleKey_));
        title->setAlignment(Qt::AlignCenter);
        title->setStyleSheet(QStringLiteral("color: white; font-size: 18px;"));
        navigationItem()->setTitleView(title);
    } else {
        segments_ = Quotation_makeTradeTypeSegments(types, 0, this, [this](int i) { changeTradeMode(i); });
        navigationItem()->setTitleView(segments_);
    }
    // Matches the segment selected above; index_ is not applied here.
    currentSegmentIndex_ = 0;

    refreshItem_ = new BarButtonItem(bundle.image(QStringLiteral("refresh_btn.png")), BarButtonItem::Style::Plain, this);
    // A text stands in when the bundle yields no image, so the button is not left blank.
    if (refreshItem_->image().isNull()) refreshItem_->setTitle(QStringLiteral("⟳"));
    refreshItem_->setAction([this](BarButtonItem*) { pageRefreshClickHandle(); });
    navigationItem()->setLeftBarButtonItem(refreshItem_);

    searchItem_ = new BarButtonItem(bundle.image(QStringLiteral("search_btn.png")), BarButtonItem::Style::Plain, this);
    if (searchItem_->image().isNull()) searchItem_->setTitle(QStringLiteral("搜索"));
    searchItem_->setAction([this](BarButtonItem*) { searchButtonPressed(); });
    navigationItem()->setRightBarButtonItem(searchItem_);
}

void Quotation_QuoteContainerVC::searchButtonPressed()
{
    // A timer still running means this is the second tap within 200 ms: stopping it drops the
    // search that the first tap had put off. A single tap opens the search only when the 200 ms
    // are over.
    if (pendingSearch_->isActive()) {
        pendingSearch_->stop();
        showServerNameButtonClickHandle();
        return;
    }
    pendingSearch_->start();
}

void Quotation_QuoteContainerVC::showServerNameButtonClickHandle()
{
    const QString name = Quotation_MemoryData::getInstance()->serverName();
    if (name.isEmpty()) return;
    ServerName::showServerName(QStringLiteral("您当前连接服务器：%1").arg(name), this);
}

void Quotation_QuoteContainerVC::setCurrentPage(qint64 page)
{
    auto memory = Quotation_MemoryData::getInstance();
    if (!memory->sendThread()) return;
    auto request = std::make_shared<Quotation_SetPageRequestVO>();
    // The cast wraps negative pages modulo 2^64, so -100 becomes 18446744073709551516.
    request->curPage = static_cast<quint64>(page);
    memory->askForData(request);
}

void Quotation_QuoteContainerVC::commoditySearchClickHandle()
{
    auto* search = new Quotation_SearchVC;
    search->setModalPresentationStyle(PresentationStyle::FullScreen);
    // The callback may run after this screen is gone, so it holds a guarded pointer instead of
    // this.
    QPointer<Quotation_QuoteContainerVC> self(this);
    search->searchFinishBlock = [self](const Quotation_CommodityInfo& commodity, const QString& tradeModeID) {
        // isNull lets an empty but non-null trade type through; only a null one stops here, along
        // with an empty commodity ID.
        if (!self || commodity.commodityID.isEmpty() || tradeModeID.isNull()) return;
        Quotation_MemoryData::getInstance()->setCurCommodityInfo(commodity);
        Quotation_CommonTools::pushToCommodityDetailViewcontrollerFromViewcontroller(self, tradeModeID);
    };
    presentViewController(search, true);
}

} // namespace qorv
