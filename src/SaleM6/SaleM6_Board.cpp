#include "SaleM6/SaleM6_Board.h"

#include "HttpTrade/ResponseVO.h"
#include "SaleM6/SaleM6_Classes.h"
#include "TradeKit/CacheMerge.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Storyboard.h"

#include <QHash>

namespace qorv {

// ------------------------------------------------------------------------------ rules

namespace SaleM6_Board {

QList<Listing_BoardRows::Quote> rows(const Listing_QuoteBoard& board, const QList<Listing_Commodity>& commodities,
                                     bool allPage, const QStringList& favourites)
{
    if (!allPage) return Listing_BoardRows::customRowsAtOnce(board, favourites);
    QHash<QString, QString> status;
    for (const Listing_Commodity& c : commodities) status.insert(c.commodityID, c.status);
    QList<Listing_BoardRows::Quote> out;
    for (const auto& q : board.quotationArray) {
        if (!q) continue;
        // A commodity the day's table lacks is taken as listed: the board knows it first.
        const auto found = status.constFind(q->commodityID);
        if (found == status.constEnd() || parseLenientInt64(*found) == 0) out.append(q);
    }
    return out;
}

QString halvesMode(bool haveBuy)
{
    return haveBuy ? QStringLiteral("0") : QStringLiteral("2");
}

QString stepText(const std::optional<QString>& step)
{
    return QString::number(step ? parseLenientInt64(*step) : 0);
}

QString pickRefusal(const QString& count, const std::optional<QString>& step)
{
    // The count's leading whole number, as the keypad's digits give it; no number reads 0.
    const qint64 wanted = parseLenientInt64(count);
    if (count.isEmpty() || wanted == 0) return QStringLiteral("tfQuantityIsNil");
    const qint64 unit = step ? parseLenientInt64(*step) : 0;
    if (unit == 0 || wanted % unit != 0) return QStringLiteral("tfQuityIsErrorWithSpread");
    return QString();
}

} // namespace SaleM6_Board

// ------------------------------------------------------------------------------ session

Listing_BoardSession saleM6BoardSession(const std::shared_ptr<IssueSale_MemoryData>& given)
{
    const std::shared_ptr<IssueSale_MemoryData> memory = given ? given : SaleM6_MemoryData::GetInstance();
    Listing_BoardSession s;
    static_cast<Listing_Session&>(s) = SaleM6_MemoryData::listingSession(*memory);
    s.transportFailure = [](const QorvError& error, const QString& text) {
        SaleM6_ProcessErrorTool().processNSError(&error, text);
    };
    s.hooks = IssueSale_BaseViewController::sessionHooks(saleM6Profile());
    const std::weak_ptr<IssueSale_MemoryData> weak = memory;
    s.commodities = [weak] {
        QList<Listing_Commodity> out;
        if (const auto m = weak.lock())
            for (const auto& c : *m->snapshot(IssueSale_MemoryData::kAllCommodities))
                out.append({c->commodityID, c->commodityName, c->status, QString(), QString()});
        return out;
    };
    s.directFirm = [] { return QStringList(); };
    // The halves follow the trader's buy right, not the market's listing mode.
    s.listingMode = [weak] {
        const auto m = weak.lock();
        return SaleM6_Board::halvesMode(m && m->session()->mainTrader.isHaveBuy);
    };
    s.traderID = [weak] {
        const auto m = weak.lock();
        return m ? m->traderID() : QString();
    };
    s.sessionID = [weak] {
        const auto m = weak.lock();
        return m ? m->session()->sessionText() : QString();
    };
    s.isReLogonCode = [](qint64 code) { return saleM6Profile().isReLogonCode(code); };
    s.presentSearch = [](ViewController* opener, std::function<void(const QString&)> chosen) -> CommoditySearchVC* {
        return IssueSale_SearchViewController::presentOver(opener, saleM6Profile(),
                                                           [chosen](IssueSale_SearchViewController::Info c) {
                                                               if (chosen) chosen(c ? c->commodityID : QString());
                                                           });
    };
    // The chart asks through the module's query service, which reports its own errors.
    s.sendPriceHistory = [](std::shared_ptr<Listing_CommodityHistoryPriceQueryRequestVO> request,
                            std::function<void(const Listing_BoardSession::PriceHistoryReply&)> accepted,
                            const QObject* screen) {
        return SaleM6_HoldingCommodityInfoTrade::getCommodityHispriceQueryRequestVO(std::move(request), std::move(accepted),
                                                                                   {}, screen);
    };
    // The board and the order forms share the session's one quotation poller.
    s.holdQuotes = [] { return SaleM6_MemoryData::holdIssueTrade(); };
    return s;
}

// ------------------------------------------------------------------------------ search and deals

IssueSale_QueryScreen::SearchOpener SaleM6_SearchViewController::opener()
{
    return [](ViewController* opener, std::function<void(IssueSale_QueryScreen::Commodity)> finish) {
        IssueSale_SearchViewController::presentOver(opener, saleM6Profile(), std::move(finish));
    };
}

namespace {

IssueSale_ListQueryVC::Member saleM6DealMember(const char* titleKey, const char* cellRole, const QString& orderType)
{
    IssueSale_ListQueryVC::Member m = IssueSale_ListQueryVC::dealMember();
    m.titleKey = QLatin1String(titleKey);
    m.cellRole = QLatin1String(cellRole);
    // Both lists read the one deal cache; each keeps the deals of its order type.
    m.dealFilter = [orderType](const IssueSale_TradeInfo& deal) {
        return CacheMerge::ElementKey(QStringLiteral("OT"))(deal) == orderType;
    };
    m.offersSideFilter = [](const IssueSale_MemoryData& memory) { return memory.session()->mainTrader.isHaveBuy; };
    return m;
}

} // namespace

IssueSale_ListQueryVC::Member SaleM6_GetOrderViewController::member()
{
    return saleM6DealMember("getOrderTitle", "GetOrderCell", SaleM6_Board::kGetOrderType);
}

SaleM6_GetOrderViewController::SaleM6_GetOrderViewController(QWidget* parent)
    : IssueSale_ListQueryVC(saleM6Profile(), member(), SaleM6_SearchViewController::opener(), parent)
{
}

IssueSale_ListQueryVC::Member SaleM6_PickTradeViewController::member()
{
    return saleM6DealMember("pickOrderTitle", "PickTradeCell", SaleM6_Board::kPickTradeType);
}

SaleM6_PickTradeViewController::SaleM6_PickTradeViewController(QWidget* parent)
    : IssueSale_ListQueryVC(saleM6Profile(), member(), SaleM6_SearchViewController::opener(), parent)
{
}

// ------------------------------------------------------------------------------ registration

void registerSaleM6BoardScreens()
{
    const QString board = QStringLiteral("SaleM6_Commodity");
    const auto add = [](const QString& storyboard, const char* identifier, std::function<ViewController*()> make) {
        Storyboard::registerScreen(storyboard, QLatin1String(identifier), std::move(make));
    };
    add(board, "SaleM6_AllCommodityVC", [] { return new SaleM6_AllCommodityVC; });
    add(board, "SaleM6_DetilMainCommodityViewController", [] { return new SaleM6_DetilMainCommodityViewController; });
    add(board, "SaleM6_DetilCommodityVC", [] { return new SaleM6_DetilCommodityVC; });
    add(board, "SaleM6_PickOrderViewController", [] { return new SaleM6_PickOrderViewController; });
    add(board, "SaleM6_PickOrderAlertVC", [] { return new SaleM6_PickOrderAlertVC; });
    add(QStringLiteral("SaleM6"), "SaleM6_SearchViewController", [] { return new SaleM6_SearchViewController; });
    add(QStringLiteral("SaleM6_GetOrderViewController"), "SaleM6_GetOrderViewController",
        [] { return new SaleM6_GetOrderViewController; });
    add(QStringLiteral("SaleM6_PickTradeViewController"), "SaleM6_PickTradeViewController",
        [] { return new SaleM6_PickTradeViewController; });
}

} // namespace qorv

namespace qorv {

void SaleM6_AllCommodityMainViewController::viewDidLoad()
{
    IssueSale_MainViewController::viewDidLoad();
    search_ = new BarButtonItem(saleM6Profile().module.bundle().localizedString(QStringLiteral("search")),
                                BarButtonItem::Style::Plain, this);
    search_->setTintColor(Qt::white);
    connect(search_, &BarButtonItem::triggered, this, [this] { searchCommodity(); });
    navigationItem()->setRightBarButtonItem(search_);
}

void SaleM6_AllCommodityMainViewController::searchCommodity()
{
    Listing_Board::openSearch(this, saleM6BoardProfile(), saleM6BoardSession());
}

} // namespace qorv
