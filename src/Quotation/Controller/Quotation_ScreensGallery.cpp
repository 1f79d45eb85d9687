/*
 * Registers the quotation screens with the gallery, each as a factory that builds the screen with
 * sample data and returns its window. The factories work on the process-wide memory data and on
 * stored user defaults, so what one writes can still be there when the next runs; those that use
 * the sample markets begin with fillMarkets. The usual path is to fill the memory data, create the
 * screen, show it in a navigation window, then hand it a reply as if the server had answered. The
 * five samples feed the quotes, the own list, the breed pages and the rankings alike.
 */
#include "Quotation/Controller/Quotation_ScreensGallery.h"

#include "Quotation/Chart/Quotation_ChartSample.h"
#include "Quotation/Controller/Quotation_BreedMultiQuoteVC.h"
#include "Quotation/Controller/Quotation_CommodityDetailVC.h"
#include "Quotation/Controller/Quotation_EditMyCommodityVC.h"
#include "Quotation/Controller/Quotation_MarketSortVC.h"
#include "Quotation/Controller/Quotation_MoreActionVC.h"
#include "Quotation/Controller/Quotation_MyCommodityVC.h"
#include "Quotation/Controller/Quotation_SelectDisplayBreedVC.h"
#include "Quotation/Controller/Quotation_ShareViewController.h"
#include "Quotation/Controller/Quotation_TovelVC.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>

namespace qorv {

namespace {

// One commodity of the sample data. The market and code are read as Latin-1 and the name as UTF-8;
// price is the current price and reference the one that changes are measured from.
struct Sample {
    const char* market;
    const char* code;
    const char* name;
    float price, reference;
};
// Holds rises, falls and an unchanged price (PT9995, 215.3 against 215.3), so all three directions
// occur. kRankingFacts pairs with this table by position: a row added, removed or moved here needs
// the same there.
const Sample kSamples[] = {
    {"31", "AU9999", "黄金", 398.52f, 396.1f}, {"31", "AG9999", "白银", 4120.5f, 4150.0f},
    {"32", "PT9995", "铂金", 215.3f, 215.3f},  {"32", "PD9995", "钯金", 311.2f, 309.9f},
    {"31", "CU0001", "电解铜", 68.45f, 69.02f},
};

// Two quote markets and a time-bargain one, every sample commodity with its property.
void fillMarkets(Quotation_MemoryData& m)
{
    m.setUserID(QStringLiteral("gallery"));
    m.tradeModeIDArray = {{QStringLiteral("3"), QStringLiteral("挂牌")}, {QStringLiteral("4"), QStringLiteral("订货")}};
    m.signalMarketID = QStringLiteral("-1");
    // At 0 the own-commodity screen relies on pushed quotes instead of polling, and a page that
    // polls at the refresh interval falls back to 3 s.
    m.askforDataTimeSpace = 0;
    m.setHqMarketInfoArray({{QStringLiteral("3086"), QStringLiteral("千瓦演示交易中心"), QString(), QStringLiteral("3|31;4|41")},
                            {QStringLiteral("3087"), QStringLiteral("白银现货市场"), QString(), QStringLiteral("3|32")}});
    m.setMarketList(Quotation_TradeType::Quote, {QStringLiteral("31"), QStringLiteral("32")});
    m.setMarketList(Quotation_TradeType::Timebargain, {QStringLiteral("41")});
    // Deducing std::pair turns both literals into const char*, so the three pairs have one type
    // and can form the list although the texts differ in length.
    for (const auto& market : {std::pair{"31", "演示挂牌"}, std::pair{"32", "白银现货"}, std::pair{"41", "远期订货"}})
        m.updateMarketData(QLatin1String(market.first), [&](Quotation_MarketData& d) {
            d.marketName = QString::fromUtf8(market.second);
            d.commodityNum = 5;
        });
    for (const Sample& s : kSamples) {
        Quotation_CommodityProperty p;
        p.marketID = QLatin1String(s.market);
        p.commodityID = QLatin1String(s.code);
        p.commodityName = QString::fromUtf8(s.name);
        p.minFloat = 0.01;
        m.setCommodityProperty({p.marketID, p.commodityID}, std::make_shared<const Quotation_CommodityProperty>(p));
    }
}

Quotation_MyCommodityQuote quoteOf(const Sample& s)
{
    // The name is left out here: ownList and the commodity properties carry it. For AU9999 at
    // 398.52 the buy price is 398.51, the sell price 398.53 and the money 12000 × 398.52 =
    // 4782240.
    Quotation_MyCommodityQuote q;
    q.marketID = QLatin1String(s.market);
    q.commodityID = QLatin1String(s.code);
    q.curPrice = s.price;
    q.yesterBalancePrice = s.reference;
    q.totalAmount = 12000;
    q.totalMoney = 12000.0 * s.price;
    q.buyPrice = s.price - 0.01f;
    q.sellPrice = s.price + 0.01f;
    // Drawn for the word sweep, the feed's figures did not read: floats that are no
    // finite number (the volume is a whole number on the wire and stays).
    if (Gallery::figuresAsWords()) {
        // Comes last so that it also replaces the prices and the money computed from s; totalMoney
        // is a double and gets its own NaN.
        const float unread = std::numeric_limits<float>::quiet_NaN();
        q.curPrice = q.yesterBalancePrice = q.buyPrice = q.sellPrice = unread;
        q.totalMoney = std::numeric_limits<double>::quiet_NaN();
    }
    return q;
}

// What the rankings read of each sample besides its price and reference: the day's high and
// low, the price five minutes ago, the volume ratio and the volumes bid and asked.
struct RankingFacts {
    float high, low, fiveMinutesAgo, volumeRatio;
    int bid, ask;
};
const RankingFacts kRankingFacts[] = {
    {399.8f, 395.6f, 397.9f, 1.35f, 820, 410}, {4162.0f, 4108.0f, 4126.0f, 0.82f, 300, 640},
    {216.1f, 214.7f, 215.3f, 1.02f, 500, 500}, {312.4f, 309.1f, 310.6f, 2.14f, 950, 210},
    {69.3f, 68.2f, 68.61f, 0.67f, 150, 720},
};
// Only the number of rows is checked: two rows swapped in one table would still build and give
// each commodity the other's figures.
static_assert(std::size(kRankingFacts) == std::size(kSamples));

void ownList(Quotation_MemoryData& m)
{
    QList<Quotation_MyCommodityQuote> own;
    for (const Sample& s : kSamples) {
        Quotation_MyCommodityQuote entry;
        entry.marketID = QLatin1String(s.market);
        entry.commodityID = QLatin1String(s.code);
        entry.commodityName = QString::fromUtf8(s.name);
        own << entry;
    }
    // Memory data and stored defaults get the same list, so a screen finds the same five
    // commodities whichever it reads.
    m.setMyCommodityArray(Quotation_TradeType::Quote, own);
    Quotation_NSUserDefaultsTools::setMyCommodity(Quotation_TradeType::Quote, own);
}

MainWindow* inNavigation(ViewController* screen, bool red = true)
{
    auto* window = new MainWindow;
    window->setRootViewController(red ? static_cast<NavigationController*>(new Quotation_MyCommodityNavigationVC(screen))
                                      : new NavigationController(screen));
    // Shown before it is returned, so what a caller does afterwards meets a screen that is already
    // up; anything the screen reads while loading or appearing must be in the memory data before
    // this call.
    window->show();
    return window;
}

QList<Quotation_BreedInfo> breeds()
{
    QList<Quotation_BreedInfo> tree;
    // The IDs are used again further down: 10 recurs as the sortType of the breed replies, 30 as
    // the stored breed choice.
    const std::pair<qint64, const char*> nodes[] = {{10, "贵金属"}, {20, "有色金属"}, {30, "能源"}, {40, "农产品"}};
    for (const auto& [id, name] : nodes) {
        Quotation_BreedInfo b;
        b.breedID = id;
        b.breedName = QString::fromUtf8(name);
        tree << b;
    }
    return tree;
}

} // namespace

// The nine rankings of the board (rise, fall, swing, five-minute rise and fall, volume
// ratio, bid ratio high and low, money), three rows each, the rows in the ranking's order
// as a centre sends them.
QList<Quotation_MarketSort> quotationRankingSample()
{
    // A zero base gives 0 instead of a division by zero. AU9999 gives (398.52 - 396.1) / 396.1 ×
    // 100, about 0.61.
    const auto percent = [](float part, float whole) { return whole == 0 ? 0.0f : part / whole * 100.0f; };
    // One function per ranking, in board order. Rise and fall share a formula, as do the two
    // five-minute rankings and the two bid-ratio ones; only the flag in ascending tells each pair
    // apart, so both arrays must keep the same order and length.
    const std::function<float(const Sample&, const RankingFacts&)> values[] = {
        [&](const Sample& s, const RankingFacts&) { return percent(s.price - s.reference, s.reference); },
        [&](const Sample& s, const RankingFacts&) { return percent(s.price - s.reference, s.reference); },
        [&](const Sample& s, const RankingFacts& f) { return percent(f.high - f.low, s.reference); },
        [&](const Sample& s, const RankingFacts& f) { return percent(s.price - f.fiveMinutesAgo, f.fiveMinutesAgo); },
        [&](const Sample& s, const RankingFacts& f) { return percent(s.price - f.fiveMinutesAgo, f.fiveMinutesAgo); },
        [](const Sample&, const RankingFacts& f) { return f.volumeRatio; },
        [&](const Sample&, const RankingFacts& f) { return percent(float(f.bid - f.ask), float(f.bid + f.ask)); },
        [&](const Sample&, const RankingFacts& f) { return percent(float(f.bid - f.ask), float(f.bid + f.ask)); },
        [](const Sample& s, const RankingFacts&) { return float(12000.0 * s.price); },
    };
    // The fall rankings and the low bid ratio list their smallest values first.
    const bool ascending[] = {false, true, false, false, true, false, false, true, false};
    QList<Quotation_MarketSort> rows;
    // Traced by the change in percent: AU9999 +0.61, AG9999 -0.71, PT9995 0, PD9995 +0.42, CU0001
    // -0.83. The rise ranking keeps AU9999, PD9995, PT9995; the fall ranking keeps CU0001, AG9999,
    // PT9995.
    for (int section = 0; section < int(std::size(values)); ++section) {
        QList<Quotation_MarketSort> ranked;
        for (size_t i = 0; i < std::size(kSamples); ++i) {
            const Sample& s = kSamples[i];
            Quotation_MarketSort row;
            row.marketID = QLatin1String(s.market);
            row.commodityID = QLatin1String(s.code);
            row.commodotyName = QString::fromUtf8(s.name);
            row.curPrice = s.price;
            // Taken from price against reference in every ranking, whatever the ranking measures:
            // 0 for up, 1 for down, 2 for unchanged. The unchanged case needs both floats to be
            // exactly equal, which holds when the table writes the same number twice.
            row.status = static_cast<quint8>(s.price > s.reference ? 0 : s.price < s.reference ? 1 : 2);
            row.value = values[section](s, kRankingFacts[i]);
            ranked << row;
        }
        // Stable, so that equal values keep the order of kSamples. The figures are still finite
        // here; NaN compared with < or > would give the sort no valid order, so the blanking below
        // has to come after it.
        std::stable_sort(ranked.begin(), ranked.end(), [&](const auto& a, const auto& b) {
            return ascending[section] ? a.value < b.value : a.value > b.value;
        });
        // The rows are given no ranking number, so a row's ranking follows from its position
        // alone: nine times three rows make 27, and index 7 belongs to the third ranking. Fewer
        // than three samples would shift the later rankings.
        rows << ranked.mid(0, 3);
    }
    // Drawn for the word sweep, the ranked figures did not read (the order stays the
    // centre's).
    if (Gallery::figuresAsWords())
        for (Quotation_MarketSort& row : rows) row.curPrice = row.value = std::numeric_limits<float>::quiet_NaN();
    return rows;
}

// The factories may run long after this function has returned, so they capture nothing by
// reference. The window each one returns is created without a parent, so its lifetime is up to
// whoever receives it.
void registerQuotationScreensGallery()
{
    Gallery::add({QStringLiteral("Quotation"), QStringLiteral("Quotation_MyCommodityVC"), [] {
                      auto m = Quotation_MemoryData::getInstance();
                      fillMarkets(*m);
                      ownList(*m);
                      auto* window = inNavigation(new Quotation_MyCommodityVC);
                      auto reply = std::make_shared<Quotation_MyCommodityResponseVO>();
                      for (const Sample& s : kSamples) reply->myCommodityArray << quoteOf(s);
                      // Fed through the response processing like a received answer, and only after
                      // the window is up: the screen merges quotes into a list it has already
                      // loaded.
                      Quotation_ResponseProcessing::processResponseVO(*m, reply);
                      return static_cast<QWidget*>(window);
                  }});
    // A trader without an own commodity of the trade type: the note under the captions.
    Gallery::add({QStringLiteral("Quotation"), QStringLiteral("Quotation_MyCommodityVC-noOwnCommodity"), [] {
                      auto m = Quotation_MemoryData::getInstance();
                      fillMarkets(*m);
                      // Cleared in both places, since another entry may have left its five
                      // commodities there through ownList.
                      m->setMyCommodityArray(Quotation_TradeType::Quote, {});
                      Quotation_NSUserDefaultsTools::setMyCommodity(Quotation_TradeType::Quote, {});
                      return static_cast<QWidget*>(inNavigation(new Quotation_MyCommodityVC));
                  }});
    Gallery::add({QStringLiteral("Quotation"), QStringLiteral("Quotation_EditMyCommodityVC"), [] {
                      auto m = Quotation_MemoryData::getInstance();
                      fillMarkets(*m);
                      ownList(*m);
                      return static_cast<QWidget*>(inNavigation(new Quotation_EditMyCommodityVC));
                  }});
    Gallery::add({QStringLiteral("Quotation"), QStringLiteral("Quotation_BreedMultiQuoteVC"), [] {
                      auto m = Quotation_MemoryData::getInstance();
                      fillMarkets(*m);
                      Quotation_NSUserDefaultsTools::setQuoteDisplayMarket(QStringList{QStringLiteral("31")});
                      auto* container = new Quotation_BreedMultiQuoteVC;
                      auto* window = inNavigation(container);
                      auto tree = std::make_shared<Quotation_BreedInfoResponseVO>();
                      tree->tradeType = 3;
                      tree->breedInfoArray = breeds();
                      container->receivedBreed(tree);
                      auto page = std::make_shared<Quotation_SortResponseVO>();
                      page->marketID = QStringLiteral("31");
                      page->sortType = 10;
                      page->flag = 2;
                      page->startNum = 1;
                      for (const Sample& s : kSamples) page->sortArray << quoteOf(s);
                      // The samples come from markets 31 and 32 but this reply names one market,
                      // so PT9995 and PD9995 are moved to 31 here.
                      for (auto& row : page->sortArray) row.marketID = page->marketID;
                      page->totalNum = page->returnNum = page->sortArray.size();
                      // reloadTableView takes no argument, so the reply has to be in the page info
                      // before it is called.
                      m->changePageInfo([&](Quotation_PageInfo& info) { info.sortResponseVO = page; });
                      container->reloadTableView();
                      return static_cast<QWidget*>(window);
                  }});
    // Each trade type's breed page as its container shows it: the precious-metals breed of
    // a market of that type, filled by the server's first whole window.
    const struct {
        const char* tradeMode;
        const char* market;
        const char* marketName;
    } breedPages[] = {{"1", "11", "演示发行"}, {"3", "31", "演示挂牌"}, {"4", "41", "远期订货"}};
    for (const auto& type : breedPages) {
        // type is captured by value because the loop variable and the breedPages table may be gone
        // when the factory runs.
        Gallery::add({QStringLiteral("Quotation"), Quotation_BreedMultiQuoteBaseVC::identifierFor(QLatin1String(type.tradeMode)), [type] {
                          auto m = Quotation_MemoryData::getInstance();
                          fillMarkets(*m);
                          const QString market = QLatin1String(type.market);
                          // Trade type 1 has market 11, which fillMarkets does not set up; this
                          // gives each page's market a name and a count of 5.
                          m->updateMarketData(market, [&](Quotation_MarketData& d) {
                              d.marketName = QString::fromUtf8(type.marketName);
                              d.commodityNum = std::size(kSamples);
                          });
                          // Properties are kept by market and code, and fillMarkets stored PT9995
                          // and PD9995 under 32 only, so all five are stored again under the
                          // page's own market.
                          for (const Sample& s : kSamples) {
                              Quotation_CommodityProperty p;
                              p.marketID = market;
                              p.commodityID = QLatin1String(s.code);
                              p.commodityName = QString::fromUtf8(s.name);
                              p.minFloat = 0.01;
                              m->setCommodityProperty({market, p.commodityID}, std::make_shared<const Quotation_CommodityProperty>(p));
                          }
                          auto* page = new Quotation_BreedMultiQuoteBaseVC(QLatin1String(type.tradeMode));
                          page->setBreedID(breeds().first().breedID);
                          page->setHqMarketID(market);
                          auto* window = inNavigation(page);
                          auto reply = std::make_shared<Quotation_SortResponseVO>();
                          reply->marketID = market;
                          reply->sortType = 10;
                          reply->flag = 2;
                          reply->startNum = 1;
                          for (const Sample& s : kSamples) reply->sortArray << quoteOf(s);
                          for (auto& row : reply->sortArray) row.marketID = market;
                          reply->totalNum = reply->returnNum = reply->sortArray.size();
                          m->changePageInfo([&](Quotation_PageInfo& info) { info.sortResponseVO = reply; });
                          page->makeDisplayData();
                          return static_cast<QWidget*>(window);
                      }});
    }
    Gallery::add({QStringLiteral("Quotation"), QStringLiteral("Quotation_SelectDisplayBreedVC"), [] {
                      auto m = Quotation_MemoryData::getInstance();
                      fillMarkets(*m);
                      // 30 is the third entry of breeds(). The choice is stored before the screen
                      // is created, so the screen can read it from the start.
                      Quotation_NSUserDefaultsTools::setDisplayBreed(QStringList{QStringLiteral("30")});
                      auto* choice = new Quotation_SelectDisplayBreedVC;
                      choice->setBreedInfoArray(breeds());
                      return static_cast<QWidget*>(inNavigation(choice));
                  }});
    Gallery::add({QStringLiteral("Quotation"), QStringLiteral("Quotation_MarketSortVC"), [] {
                      auto m = Quotation_MemoryData::getInstance();
                      fillMarkets(*m);
                      auto* screen = new Quotation_MarketSortVC;
                      auto* window = inNavigation(screen);
                      auto reply = std::make_shared<Quotation_MarketSortResponseVO>();
                      reply->tradeMode = 2;
                      reply->marketSortArray = quotationRankingSample();
                      m->changePageInfo([&](Quotation_PageInfo& info) { info.marketSortDataResponseVO = reply; });
                      // Called without the reply, which is why the line above puts it into the
                      // page info first.
                      screen->handleData();
                      return static_cast<QWidget*>(window);
                  }});
    Gallery::add({QStringLiteral("Quotation"), QStringLiteral("Quotation_TovelVC"), [] {
                      auto m = Quotation_MemoryData::getInstance();
                      fillMarkets(*m);
                      // The board exists only where a comment server is configured; this one
                      // answers nothing, so the sample reply below is what shows.
                      if (m->commentUrl.isEmpty()) m->commentUrl = QStringLiteral("http://127.0.0.1:9/");
                      auto* board = new Quotation_TovelVC;
                      board->setMarketID(QStringLiteral("31"));
                      board->setCommodityID(QStringLiteral("AU9999"));
                      auto* window = inNavigation(board);
                      auto reply = std::make_shared<Quotation_QueryCommentsResponseVO>();
                      reply->result = std::make_shared<Quotation_QueryCommentsResponseResultVO>();
                      // Copied from the board rather than written again, so the reply stays about
                      // the board's own commodity when the IDs set above change.
                      reply->result->marketID = board->marketID();
                      reply->result->commodityID = board->commodityID();
                      reply->result->celanCache = QStringLiteral("Y");
                      reply->resultList = std::make_shared<RecordListVO<Quotation_QueryCommentsResponseResultListRecVO>>(
                          Quotation_QueryCommentsResponseVO::staticListTable());
                      const std::tuple<const char*, const char*, const char*, const char*> rows[] = {
                          {"管理员", "行情评论区开放，请文明发言。", "1767571200000", "Y"},
                          {"老王", "金价今天站上398，量能放大，看涨。", "1767576600000", "N"},
                          {"小李", "等回调再进，短线注意风险。", "1767573000000", "N"},
                      };
                      // Names and texts are UTF-8, times and flags plain ASCII, hence the two
                      // conversions. Each record is a new shared object, and the order of the
                      // table becomes the order of the reply.
                      for (const auto& [name, text, time, pinned] : rows) {
                          auto rec = std::make_shared<Quotation_QueryCommentsResponseResultListRecVO>();
                          rec->userName = QString::fromUtf8(name);
                          rec->comment = QString::fromUtf8(text);
                          rec->time = QLatin1String(time);
                          rec->from = QStringLiteral("1");
                          rec->zhiding = QLatin1String(pinned);
                          reply->resultList->recs << rec;
                      }
                      board->didReceiveQuery(reply);
                      return static_cast<QWidget*>(window);
                  }});
    Gallery::add({QStringLiteral("Quotation"), QStringLiteral("Quotation_MoreActionVC"), [] {
                      auto* screen = new ViewController;
                      auto* window = inNavigation(screen);
                      auto* menu = new Quotation_MoreActionVC(QRectF(250, 0, 130, 0),
                                                              {QStringLiteral("barBtn_Refresh"), QStringLiteral("barBtn_Share")},
                                                              screen);
                      // Read after the window is shown, when the screen has its size. In Qt a
                      // widget added to a window already visible stays hidden until show() is
                      // called.
                      menu->setGeometry(screen->rect());
                      menu->show();
                      return static_cast<QWidget*>(window);
                  }});
    // The share sheet over the commodity detail, whose menu offers it.
    Gallery::add({QStringLiteral("Quotation"), QStringLiteral("Quotation_ShareViewController"), [] {
                      auto m = Quotation_MemoryData::getInstance();
                      m->setRhColor(std::make_shared<const Quotation_RHColor>(1));
                      // The detail screen gets the chart's sample data in place of fillMarkets;
                      // data and colours are both set before the screen is created.
                      Quotation_ChartSample::fill(*m);
                      Quotation_NSUserDefaultsTools::setGuidePageTapped(true);
                      auto* screen = new Quotation_CommodityDetailVC;
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(screen));
                      window->show();
                      auto* panel = new Quotation_ShareViewController;
                      panel->setModalPresentationStyle(ViewController::PresentationStyle::OverFullScreen);
                      screen->presentViewController(panel, false);
                      return static_cast<QWidget*>(window);
                  }});
}

} // namespace qorv
