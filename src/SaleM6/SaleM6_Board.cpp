#include "SaleM6/SaleM6_Board.h"

#include "HttpTrade/ReplyFigure.h"
#include "HttpTrade/ResponseVO.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleBoard.h"
#include "IssueSaleTemplate/Records/IssueSaleNumbers.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleQueries.h"
#include "SaleM6/SaleM6_Classes.h"
#include "TradeKit/CacheMerge.h"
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
        // A commodity the day's table lacks is taken as listed: the board knows it first. The
        // status reads as the commodity table reads it: the integer 0 ("00" too) or a status
        // left out is listed; any other, a word included, is not offered.
        const auto found = status.constFind(q->commodityID);
        if (found == status.constEnd() || IssueSaleNumber::code(*found, 0, 2) == 0) out.append(q);
    }
    return out;
}

QString stepText(const std::optional<QString>& step)
{
    // The step the pick is checked against, as a decimal integer ("1.00" shows 1); one that
    // does not read shows as unknown, never as a step the table did not give.
    const std::optional<qint64> read = IssueSale_SaleBoard::pickStep(step);
    return read ? QString::number(*read) : QStringLiteral("--");
}

} // namespace SaleM6_Board

// ------------------------------------------------------------------------------ session

Listing_BoardSession saleM6BoardSession(const std::shared_ptr<IssueSale_MemoryData>& given)
{
    const std::shared_ptr<IssueSale_MemoryData> memory = given ? given : SaleM6_MemoryData::GetInstance();
    // The board and the order forms share the session's one quotation poller.
    Listing_BoardSession s =
        IssueSale_SaleBoard::session(saleM6Profile(), memory, [] { return SaleM6_MemoryData::holdIssueTrade(); });
    // The chart asks through the module's query service, which reports its own errors.
    s.sendPriceHistory = [](std::shared_ptr<Listing_CommodityHistoryPriceQueryRequestVO> request,
                            std::function<void(const Listing_BoardSession::PriceHistoryReply&)> accepted,
                            const QObject* screen) {
        return SaleM6_HoldingCommodityInfoTrade::getCommodityHispriceQueryRequestVO(std::move(request), std::move(accepted),
                                                                                   {}, screen);
    };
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
    IssueSale_ListQueryVC::Member m =
        IssueSale_SaleQueries::dealMember(IssueSale_ListQueryVC::dealMember(), titleKey, cellRole, orderType);
    // The deals come to the client as trade management's notice.
    m.hostNotifications = {QStringLiteral("receiveTradeBackM6")};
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

SaleM6_AllCommodityMainViewController::SaleM6_AllCommodityMainViewController(QWidget* parent)
    : IssueSale_SaleBoardMainVC(saleM6Profile(), SaleM6Containers::Board, saleM6BoardProfile(),
                                [] { return saleM6BoardSession(); }, parent)
{
}

} // namespace qorv
