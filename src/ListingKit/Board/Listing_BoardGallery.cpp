/*
 * Builds sample quotes, listings and a year of prices, and registers gallery pictures that show
 * the module's board and detail screens filled with them. A picture first puts the sample board
 * into the session store, then makes a frame and its window, and posts a further step that fills
 * the page or announces the quotes. The pick-sheet pictures post one more step, which works the
 * sheet through the page's own click handlers, so they depend on the earlier step having run. The
 * same sample rows and prices can also be had as encoded query answers.
 */
#include "ListingKit/Board/Listing_BoardGallery.h"

#include "ListingKit/Board/Listing_BoardScreens.h"
#include "ListingKit/Board/Listing_DetailScreens.h"
#include "ListingKit/Board/Listing_PriceHistoryView.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "platform/Clock.h"
#include "platform/MainQueue.h"
#include "TradeKit/GalleryExchange.h"
#include "TradeKit/SessionStore.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/InputView.h"
#include "platform/ui/TextField.h"

#include <QPointer>
#include <cmath>

namespace qorv {

namespace {

// Must equal the ID of a row in kRows, since detailWindow looks up the quote by it.
const QString kTea = QStringLiteral("120001");

// Prices are kept as text so that a row can tell "0" from an empty price. The pointers refer to
// string literals, so rows may be copied freely; the name is UTF-8 and the other fields are plain
// Latin-1.
struct DemoRow {
    const char* id;
    const char* name;
    const char* mode;
    const char* slp;
    const char* shp;
    const char* blp;
    const char* bhp;
};

// Commodities and their best listed prices: both sides, one without a buy low, one without
// sell listings.
const DemoRow kRows[] = {{"120001", "大红袍茶饼", "0", "268.02", "268.10", "267.90", "267.98"},
                         {"120002", "普洱熟茶", "1", "158.52", "158.60", "0", "158.48"},
                         {"120003", "东北大米", "2", "5.22", "5.30", "5.10", "5.18"},
                         {"120004", "五常香米", "3", "", "", "7.70", "7.78"}};

// The demo session with its board merged as a poller's whole reply would merge it.
std::shared_ptr<SessionStore> demoBoard(const Listing_BoardGallery& g, const QString& mode)
{
    QList<Listing_Commodity> commodities;
    for (const DemoRow& r : kRows)
        commodities.append({QLatin1String(r.id), QString::fromUtf8(r.name), QStringLiteral("0"), {}, QLatin1String(r.mode)});
    const std::shared_ptr<SessionStore> store = g.demoSession(mode, commodities);
    QList<std::shared_ptr<Listing_QuoteBoard::Row>> quotes;
    for (const DemoRow& r : kRows) {
        auto q = g.profile.makeRecord<Listing_QuoteBoard::Row>(QStringLiteral("CommodityQuoteQueryResponseResultListRecVO"));
        // When the profile makes no record for the role, the base row class is used, so the fields
        // below can be set without further checks.
        if (!q) q = std::make_shared<Listing_QuoteBoard::Row>();
        q->commodityID = QLatin1String(r.id);
        q->commodityName = QString::fromUtf8(r.name);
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
    // Without a store there is nothing to merge into; callers must accept a null result.
    if (!store) return store;
    // A table of its own: a merge keeps the names a picture drawn before left in the store.
    store->publish(Listing_QuoteTable::key(), Listing_QuoteBoard{});
    // The epoch is read only now, after demoSession has set the store up, so the rows are merged
    // under the store's current one.
    Listing_QuoteTable::merge(*store, store->epoch(), true, quotes);
    return store;
}

// Every value follows from the index, so a picture is the same at each drawing. Index 7 gives
// number 7100008, price 268.09, count 10 * (1 + 2) = 30, remainder 30 - 1 * 2 = 28, code M1004 and
// time 09:17. The remainder is at least 6. The minute is 10 + i, so more than 50 listings would
// give times that do not exist.
QList<Listing_Listing> demoListings(int count)
{
    QList<Listing_Listing> out;
    for (int i = 0; i < count; ++i) {
        Listing_Listing l;
        l.commodityID = kTea;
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

// Gives 365 days, oldest first and ending today. The two waves keep the price between 266.10 and
// 269.90, and the quantity runs from 20 to 109. Today has i = 0, so its price is 268 + 0 + 0.7 =
// 268.70 and its quantity 20.
QList<Listing_PriceHistory::Day> demoYear()
{
    QList<Listing_PriceHistory::Day> out;
    // The date comes from the platform clock, so the year shown follows whatever clock is current.
    const QDate today = Clock::current()->now().date();
    for (int i = 364; i >= 0; --i) {
        const double price = 268 + std::sin(i / 9.0) * 1.2 + std::cos(i / 23.0) * 0.7;
        out.append({today.addDays(-i).toString(QStringLiteral("yyyy-MM-dd")), QString::number(price, 'f', 2),
                    QString::number(20 + (i * 37) % 90)});
    }
    return out;
}

// The detail frame of the tea on its sell listings, filled once it is on screen.
QWidget* detailWindow(const Listing_BoardGallery& g, int listings, bool chart)
{
    const std::shared_ptr<SessionStore> store = demoBoard(g, QStringLiteral("0"));
    Listing_DetailFrameVC* frame = g.makeDetailFrame();
    frame->setFirstPageIndex(0);
    // The quote is set before the frame goes into its window; without a store the frame gets a
    // null quote.
    frame->setCommodityQuote(store ? Listing_QuoteTable::snapshot(*store)->quote(kTea) : nullptr);
    QWidget* window = g.inWindow(frame);
    const QPointer<Listing_DetailFrameVC> guard(frame);
    MainQueue::post(window, [guard, listings, chart] {
        // The step runs later, when the frame may have gone or may not have made the page yet.
        if (!guard || !guard->listingsPage(0)) return;
        Listing_ListingsVC* page = guard->listingsPage(0);
        page->showListings(demoListings(listings));
        if (chart) {
            // The order matters: the records and the segment are set first, then the view is
            // opened, and the touch comes last so that it lands on a chart that has its data.
            page->quotationView()->takeRecords(demoYear());
            page->quotationView()->setSelectedSegment(1);
            page->showQuotationButtonClick();
            page->quotationView()->touchAt(260);
        }
    });
    return window;
}

// The board frame of a market in the listing mode on one of its pages, filled once on screen.
QWidget* boardWindow(const Listing_BoardGallery& g, const QString& mode, int page)
{
    // Called for what it leaves in the session store; it must come before the frame is made and
    // the quotes are announced.
    demoBoard(g, mode);
    Listing_BoardFrameVC* frame = g.makeBoardFrame();
    frame->setFirstPageIndex(page);
    QWidget* window = g.inWindow(frame);
    const QPointer<Listing_BoardFrameVC> guard(frame);
    // The first broadcast, as a poller's reply would post it: the list rebuilds its rows and
    // takes its loading indicator down.
    MainQueue::post(window, [guard, page] {
        if (!guard || !guard->listPage(page)) return;
        // Module and notification name are taken from the page's own profile, so the broadcast
        // uses the names that page works with.
        const Listing_BoardProfile& profile = guard->listPage(page)->boardProfile();
        ModuleNotifications::post(profile.module, profile.quoteNotification);
    });
    return window;
}

} // namespace

// Gives code outside this file the same year that the chart picture draws.
QList<Listing_PriceHistory::Day> listingGalleryYear()
{
    return demoYear();
}

// Writes one row per day in the order given, such as "D=2026-12-14;P=268.70;Q=20". An empty list
// gives an answer without rows.
QString listingGalleryPriceHistoryAnswer(const QList<Listing_PriceHistory::Day>& days)
{
    QStringList rows;
    for (const Listing_PriceHistory::Day& day : days) rows << QStringLiteral("D=%1;P=%2;Q=%3").arg(day.date, day.price, day.quantity);
    return GalleryExchange::sampleAnswer(QString(), rows);
}

QString listingGalleryBoardAnswer(const QList<Listing_GalleryBoardRow>& extra)
{
    QList<Listing_GalleryBoardRow> board;
    for (const DemoRow& r : kRows) board.append({r.id, r.name, r.slp, r.shp, r.blp, r.bhp});
    // Extra rows follow the four sample ones and are not checked for a repeated ID.
    board += extra;
    QStringList rows;
    for (const Listing_GalleryBoardRow& r : board) {
        // The fixed counts and quantities repeat those in demoBoard, so both ways give the same
        // board; change them together. Row 120004 has no sell prices and yields "SLP=;SHP=".
        // Passing all values to one arg call keeps a "%1" inside a value from being replaced
        // again.
        rows << QStringLiteral("COI=%1;CON=%2;MQ=1;SLP=%3;SHP=%4;SLPC=5;SQ=40;BLP=%5;BHP=%6;BHPC=3;BQ=25")
                    .arg(QLatin1String(r.id), QString::fromUtf8(r.name), QLatin1String(r.sellLowest),
                         QLatin1String(r.sellHighest), QLatin1String(r.buyLowest), QLatin1String(r.buyHighest));
    }
    return GalleryExchange::sampleAnswer(QStringLiteral("C=1"), rows);
}

void Listing_BoardGallery::registerPictures(const QString& group) const
{
    // The picture makers are kept by the gallery and run after this call, so they capture this
    // copy and not the object itself. The name helper may hold a reference because it is used only
    // here.
    const Listing_BoardGallery g = *this;
    const auto name = [&g](const char* role, const char* state = nullptr) {
        QString n = g.profile.module.className(QLatin1String(role));
        if (state) n += QLatin1Char('-') + QLatin1String(state);
        return n;
    };
    const struct {
        const char* state;
        const char* mode;
        int page;
    } boards[] = {{"both", "0", 0}, {"buying", "1", 0}, {"selling", "2", 0}, {"custom-empty", "0", 1}};
    for (const auto& b : boards) {
        // The table entry is captured by value because the array ends with this function; the
        // literals it points to remain.
        Gallery::add({group, name("AllOrCustomCommodityFrameVC", b.state),
                      [g, b] { return boardWindow(g, QLatin1String(b.mode), b.page); }});
    }
    // The pages the frames hold, each under its own class: the board's list of both sides
    // and a commodity's sell listings.
    Gallery::add({group, name("AllOrCustomCommodityVC"), [g] { return boardWindow(g, QStringLiteral("0"), 0); }});
    Gallery::add({group, name("CommodityDetailVC"), [g] { return detailWindow(g, 8, false); }});
    Gallery::add({group, name("BuyOrSellCommodityDetailFrameVC"), [g] { return detailWindow(g, 8, false); }});
    Gallery::add({group, name("BuyOrSellCommodityDetailFrameVC", "empty"), [g] { return detailWindow(g, 0, false); }});
    Gallery::add({group, name("QuotationView"), [g] { return detailWindow(g, 3, true); }});
    enum class Sheet { Shown, Editing, Confirming };
    // Returns a picture maker for one state; the three pictures differ only in how far the sheet
    // is taken.
    const auto sheet = [g](Sheet state) {
        return [g, state] {
            QWidget* window = detailWindow(g, 4, false);
            // detailWindow has already posted its filling step to this window, so this one is
            // queued behind it and finds the listings in place. Posted earlier, it would meet an
            // empty page.
            MainQueue::post(window, [window, state] {
                auto* frame = window->findChild<Listing_DetailFrameVC*>();
                if (!frame || !frame->listingsPage(0)) return;
                Listing_ListingsVC* page = frame->listingsPage(0);
                page->pickOrderButtonClick(1);
                // The click may open no sheet, and then the picture stays at the plain listings.
                if (!page->pickSheet()) return;
                // The four sample listings have 10, 18, 26 and 40 left, so a count of 10 fits each
                // of them. It must be entered before the submit below, which reads the sheet as a
                // trader left it.
                page->pickSheet()->pickOrderCountTF()->setText(QStringLiteral("10"));
                if (state == Sheet::Editing) InputViews::becomeFirstResponder(page->pickSheet()->pickOrderCountTF());
                if (state == Sheet::Confirming) page->pickSheet()->buttonSubmitClick();
            });
            return window;
        };
    };
    Gallery::add({group, name("PickOrderDetailView"), sheet(Sheet::Shown)});
    Gallery::add({group, name("PickOrderDetailView", "keyboard"), sheet(Sheet::Editing)});
    Gallery::add({group, name("PickOrderAffirmView"), sheet(Sheet::Confirming)});
}

} // namespace qorv
