#include "Quotation/Quotation_Gallery.h"

#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "Quotation/Quotation_TradeModeScreen.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

namespace {

// A quote market with three commodities, and the server's ranking of them.
std::shared_ptr<Quotation_SortResponseVO> fillQuoteMarket(Quotation_MemoryData& m)
{
    m.tradeModeIDArray = {{QStringLiteral("1"), QStringLiteral("发行")}, {QStringLiteral("3"), QStringLiteral("报价")}};
    m.setMarketList(Quotation_TradeType::Quote, {QStringLiteral("31")});
    // One request on appearing, no refresh thread in the picture.
    m.askforDataTimeSpace = 0;
    auto page = std::make_shared<Quotation_SortResponseVO>();
    page->marketID = QStringLiteral("31");
    const struct {
        const char* code;
        const char* name;
        float price;
        double step;
    } rows[] = {
        {"AU9999", "黄金", 398.52f, 0.01},
        {"AG9999", "白银", 4120.5f, 0.5},
        {"PT9995", "铂金", 215.3f, 0.1},
    };
    for (const auto& row : rows) {
        Quotation_CommodityProperty property;
        property.marketID = page->marketID;
        property.commodityID = QLatin1String(row.code);
        property.commodityName = QString::fromUtf8(row.name);
        property.minFloat = row.step;
        m.setCommodityProperty({property.marketID, property.commodityID},
                               std::make_shared<const Quotation_CommodityProperty>(property));
        Quotation_Sort sort;
        sort.marketID = page->marketID;
        sort.commodityID = property.commodityID;
        sort.curPrice = row.price;
        page->sortArray.append(sort);
    }
    page->returnNum = page->sortArray.size();
    return page;
}

} // namespace

void registerQuotationGallery()
{
    Gallery::add({QStringLiteral("Quotation"), QStringLiteral("Quotation_TradeModeScreen"), [] {
                      auto m = Quotation_MemoryData::getInstance();
                      const auto ranking = fillQuoteMarket(*m);
                      auto* window = new MainWindow;
                      auto* screen = new Quotation_TradeModeScreen(QStringLiteral("行情"));
                      window->setRootViewController(new NavigationController(screen));
                      screen->setIndex(1);
                      // The ranking page arrives as the server's would, after the screen shows.
                      Quotation_ResponseProcessing::processResponseVO(*m, ranking);
                      return static_cast<QWidget*>(window);
                  }});
}

} // namespace qorv
