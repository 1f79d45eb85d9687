// The gallery's board of the direct-sell M6 module: board rows in each listing mode, a
// commodity's listings with and without rows, the chart, the pick sheet and its
// confirmation, drawn from a demo session without a server.
#include "DirectSellM6/DirectSellM6_Board.h"
#include "DirectSellM6/DirectSellM6_Classes.h"
#include "DirectSellM6/DirectSellM6_Gallery.h"
#include "DirectSellM6/DirectSellM6_Records.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "platform/MainQueue.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/InputView.h"
#include "platform/ui/TextField.h"

#include <QPointer>
#include <cmath>

namespace qorv {

namespace directSellM6BoardGallery {

// Commodities and their best listed prices in the demo session.
void demoBoard()
{
    const auto memory = DirectSellM6_MemoryData::getInstance();
    M6Trade_MemoryData::CommodityRows commodities;
    QList<std::shared_ptr<Listing_QuoteBoard::Row>> quotes;
    const struct {
        const char* id;
        const char* name;
        const char* mode;
        const char* slp;
        const char* shp;
        const char* blp;
        const char* bhp;
    } rows[] = {{"120001", "大红袍茶饼", "0", "268.02", "268.10", "267.90", "267.98"},
                {"120002", "普洱熟茶", "1", "158.52", "158.60", "0", "158.48"},
                {"120003", "东北大米", "2", "5.22", "5.30", "5.10", "5.18"},
                {"120004", "五常香米", "3", "", "", "7.70", "7.78"}};
    for (const auto& r : rows) {
        auto c = std::make_shared<DirectSellM6_CommodityInfoResponseRecVO>();
        c->commodityID = QLatin1String(r.id);
        c->commodityName = QString::fromUtf8(r.name);
        c->commodityStatus = QStringLiteral("0");
        c->tradeMode = QLatin1String(r.mode);
        c->minChangeQuantity = QStringLiteral("1");
        commodities.append(c);
        auto q = std::make_shared<DirectSellM6_CommodityQuoteQueryResponseResultListRecVO>();
        q->commodityID = c->commodityID;
        q->commodityName = c->commodityName;
        q->minChangeQuantity = QStringLiteral("1");
        q->sellLowestPrice = QLatin1String(r.slp);
        q->sellHighestPrice = QLatin1String(r.shp);
        q->sellLowestPriceCount = QStringLiteral("5");
        q->sellQuantity = QStringLiteral("40");
        q->buyLowestPrice = QLatin1String(r.blp);
        q->buyHighestPrice = QLatin1String(r.bhp);
        q->buyHighestPriceCount = QStringLiteral("3");
        q->buyQuantity = QStringLiteral("25");
        quotes.append(q);
    }
    memory->publish(M6Trade_MemoryData::kCommodityInfoArray, commodities);
    Listing_QuoteTable::merge(*memory, memory->epoch(), true, quotes);
}

QList<Listing_Listing> demoListings(int count)
{
    QList<Listing_Listing> out;
    for (int i = 0; i < count; ++i) {
        Listing_Listing l;
        l.commodityID = QStringLiteral("120001");
        l.commodityName = QStringLiteral("大红袍茶饼");
        l.orderNum = QString::number(7100001 + i);
        l.orderPrice = QString::number(268.02 + 0.01 * i, 'f', 2);
        l.orderCount = QString::number(10 * (1 + i % 5));
        l.surplusOrderCount = QString::number(10 * (1 + i % 5) - (i % 3) * 2);
        l.pengdingOrderCode = QStringLiteral("M%1").arg(1001 + i % 4);
        l.orderTime = QStringLiteral("2026-12-14 09:%1:00").arg(10 + i);
        out.append(l);
    }
    return out;
}

QList<Listing_PriceHistory::Day> demoYear()
{
    QList<Listing_PriceHistory::Day> out;
    const QDate today = Clock::current()->now().date();
    for (int i = 364; i >= 0; --i) {
        const double price = 268 + std::sin(i / 9.0) * 1.2 + std::cos(i / 23.0) * 0.7;
        out.append({today.addDays(-i).toString(QStringLiteral("yyyy-MM-dd")), QString::number(price, 'f', 2),
                    QString::number(20 + (i * 37) % 90)});
    }
    return out;
}

// The detail frame of 120001 on its sell listings, filled once it is on screen.
QWidget* detailWindow(int listings, bool chart)
{
    directSellM6Gallery::demoSession("0", false);
    demoBoard();
    auto* frame = new DirectSellM6_BuyOrSellCommodityDetailFrameVC;
    frame->setFirstPageIndex(0);
    frame->setCommodityQuote(DirectSellM6_MemoryData::getInstance()->quotations()->quote(QStringLiteral("120001")));
    QWidget* window = directSellM6Gallery::inWindow(frame);
    const QPointer<DirectSellM6_BuyOrSellCommodityDetailFrameVC> guard(frame);
    MainQueue::post(window, [guard, listings, chart] {
        if (!guard || !guard->listingsPage(0)) return;
        Listing_ListingsVC* page = guard->listingsPage(0);
        page->showListings(demoListings(listings));
        if (chart) {
            page->quotationView()->takeRecords(demoYear());
            page->quotationView()->setSelectedSegment(1);
            page->showQuotationButtonClick();
            page->quotationView()->touchAt(260);
        }
    });
    return window;
}

} // namespace directSellM6BoardGallery

using namespace directSellM6BoardGallery;

void registerDirectSellM6BoardGallery()
{
    const QString group = QStringLiteral("DirectSellM6");
    const struct {
        const char* state;
        const char* mode;
        int page;
    } boards[] = {{"both", "0", 0}, {"buying", "1", 0}, {"selling", "2", 0}, {"custom-empty", "0", 1}};
    for (const auto& b : boards) {
        Gallery::add({group, QStringLiteral("DirectSellM6_AllOrCustomCommodityFrameVC-") + QLatin1String(b.state), [b] {
                          directSellM6Gallery::demoSession(b.mode, false);
                          demoBoard();
                          auto* frame = new DirectSellM6_AllOrCustomCommodityFrameVC;
                          frame->setFirstPageIndex(b.page);
                          QWidget* window = directSellM6Gallery::inWindow(frame);
                          const QPointer<DirectSellM6_AllOrCustomCommodityFrameVC> guard(frame);
                          // The first broadcast's rebuild, as a poller's reply would bring it.
                          MainQueue::post(window, [guard, b] {
                              if (guard && guard->listPage(b.page)) guard->listPage(b.page)->initCommodityData();
                          });
                          return window;
                      }});
    }
    Gallery::add({group, QStringLiteral("DirectSellM6_BuyOrSellCommodityDetailFrameVC"), [] { return detailWindow(8, false); }});
    Gallery::add({group, QStringLiteral("DirectSellM6_BuyOrSellCommodityDetailFrameVC-empty"), [] { return detailWindow(0, false); }});
    Gallery::add({group, QStringLiteral("DirectSellM6_QuotationView"), [] { return detailWindow(3, true); }});
    enum class Sheet { Shown, Editing, Confirming };
    const auto sheet = [](Sheet state) {
        return [state] {
            QWidget* window = detailWindow(4, false);
            MainQueue::post(window, [window, state] {
                auto* frame = window->findChild<DirectSellM6_BuyOrSellCommodityDetailFrameVC*>();
                if (!frame || !frame->listingsPage(0)) return;
                Listing_ListingsVC* page = frame->listingsPage(0);
                page->pickOrderButtonClick(1);
                if (!page->pickSheet()) return;
                page->pickSheet()->pickOrderCountTF()->setText(QStringLiteral("10"));
                if (state == Sheet::Editing) InputViews::becomeFirstResponder(page->pickSheet()->pickOrderCountTF());
                if (state == Sheet::Confirming) page->pickSheet()->buttonSubmitClick();
            });
            return window;
        };
    };
    Gallery::add({group, QStringLiteral("DirectSellM6_PickOrderDetailView"), sheet(Sheet::Shown)});
    Gallery::add({group, QStringLiteral("DirectSellM6_PickOrderDetailView-keyboard"), sheet(Sheet::Editing)});
    Gallery::add({group, QStringLiteral("DirectSellM6_PickOrderAffirmView"), sheet(Sheet::Confirming)});
}

} // namespace qorv
