/*
 * Registers pictures of the quotation screens as named builder functions, one widget per call. A
 * builder first puts its data into the shared Quotation_MemoryData and the user settings, then
 * makes the view, the panel or the window that reads them. Screens that list server rankings also
 * get a hand-made reply through Quotation_ResponseProcessing once they are set up. The memory and
 * the settings are common to the builders, so what one of them sets is seen by the next unless it
 * is set again.
 */
#include "Quotation/Quotation_Gallery.h"

#include "Quotation/Chart/Indicators/Quotation_IndicatorGallery.h"
#include "Quotation/Chart/Quotation_Canvas.h"
#include "Quotation/Chart/Quotation_ChartSample.h"
#include "Quotation/Chart/Quotation_DrawQuote.h"
#include "Quotation/Chart/Quotation_PageKLine.h"
#include "Quotation/Chart/Quotation_PaintMainView.h"
#include "Quotation/Controller/Quotation_CommodityDetailVC.h"
#include "Quotation/Controller/Quotation_MultiQuoteBaseVC.h"
#include "Quotation/Controller/Quotation_MultiQuoteVC.h"
#include "Quotation/Controller/Quotation_ScreensGallery.h"
#include "Quotation/Controller/Quotation_SearchVC.h"
#include "Quotation/Controller/Quotation_SelectDisplayMarketVC.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "Quotation/Quotation_TradeModeScreen.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

#include <QPainter>
#include <limits>

namespace qorv {

namespace {

// The quote server's figures are floats, not texts: one that did not read reaches the
// client as a float that is no finite number. Drawn for the word sweep, every float
// figure of a sample row is one (the counts are whole numbers on the wire and stay).
void followFiguresAsWords(Quotation_Sort& row)
{
    if (!Gallery::figuresAsWords()) return;
    const float unread = std::numeric_limits<float>::quiet_NaN();
    // Pointers to the row's own fields, so the loop writes into the row that was passed in.
    for (float* figure : {&row.yesterBalancePrice, &row.closePrice, &row.openPrice, &row.highPrice, &row.lowPrice,
                          &row.curPrice, &row.consignRate, &row.amountRate, &row.balancePrice, &row.buyPrice,
                          &row.sellPrice})
        *figure = unread;
    // A double, so it cannot stand in the list of float pointers above.
    row.totalMoney = std::numeric_limits<double>::quiet_NaN();
}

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
    // The property and the ranking row carry the same market and commodity IDs, which is how a row
    // of the ranking finds its name and price step.
    for (const auto& row : rows) {
        Quotation_CommodityProperty property;
        property.marketID = page->marketID;
        property.commodityID = QLatin1String(row.code);
        // The names are not ASCII and must be read as UTF-8; the codes are plain ASCII, so Latin-1
        // will do for them.
        property.commodityName = QString::fromUtf8(row.name);
        property.minFloat = row.step;
        m.setCommodityProperty({property.marketID, property.commodityID},
                               std::make_shared<const Quotation_CommodityProperty>(property));
        Quotation_Sort sort;
        sort.marketID = page->marketID;
        sort.commodityID = property.commodityID;
        sort.curPrice = row.price;
        // Before the append, which copies the row.
        followFiguresAsWords(sort);
        page->sortArray.append(sort);
    }
    // Taken from the list itself, so the announced count and the rows cannot disagree.
    page->returnNum = page->sortArray.size();
    return page;
}

// A quote panel alone, on the scheme's background.
class PanelPreview : public QWidget {
public:
    explicit PanelPreview(std::unique_ptr<Quotation_DrawQuote> drawer) : drawer_(std::move(drawer)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPainterCanvas canvas(painter);
        // The scheme is looked up at paint time, so the panel needs the shared memory filled for
        // as long as it is on show.
        canvas.fillRect(rect(), Quotation_MemoryData::getInstance()->rhColor()->color(Quotation_RHColor::clBackGround));
        // No flag is passed in: 844 by 390 counts as landscape, 390 by 640 as portrait.
        const bool landscape = width() > height();
        // Across the reading direction the drawer states its own size, along it the widget's size
        // is used: in landscape the drawer's width and the full height, in portrait the full width
        // and the drawer's height with 120 more.
        const QRectF area = landscape ? QRectF(0, 0, drawer_->getWidth(), height())
                                      : QRectF(0, 0, width(), drawer_->getHeight() + 120);
        drawer_->paintWithContextRef(canvas, area, 5, landscape);
    }

private:
    std::unique_ptr<Quotation_DrawQuote> drawer_;
};

struct ChartShot {
    const char* name;
    // Filled by position in the table below, as in {2, 2}, so a changed field order in the options
    // changes the pictures.
    Quotation_ChartSampleOptions sample;
    int page;   // 1 or 4: a chart view; 0: the panel the commodity gets
};

// One picture for each shot, colour scheme and orientation: a new row in the table adds twice
// kStyleCount pictures.
void registerChartShots()
{
    const ChartShot shots[] = {
        {"Quotation_PageMinLine", {}, 1},
        {"Quotation_PageBill", {}, 4},
        {"Quotation_DrawQuote", {}, 0},
        {"Quotation_DrawQuoteIndex", {2, 2}, 0},
        {"Quotation_DrawQuoteQuoteSys", {3}, 0},
    };
    for (const ChartShot& shot : shots) {
        for (int style = 0; style < Quotation_RHColor::kStyleCount; ++style) {
            for (const bool landscape : {false, true}) {
                // The name tells the pictures apart, for instance
                // "Quotation_PageBill-style0-portrait".
                const QString name = QStringLiteral("%1-style%2-%3")
                                         .arg(QLatin1String(shot.name))
                                         .arg(style)
                                         .arg(landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
                // The captures are copies, because the table and the loop variables are gone once
                // registration returns.
                Gallery::add({QStringLiteral("Quotation"), name, [shot, style, landscape]() -> QWidget* {
                                  auto m = Quotation_MemoryData::getInstance();
                                  // Scheme and sample data go in before the drawer or the view is
                                  // made, so neither is ever built on the data of an earlier
                                  // picture.
                                  m->setRhColor(std::make_shared<const Quotation_RHColor>(style));
                                  Quotation_ChartSample::fill(*m, shot.sample);
                                  const QSize size = landscape ? QSize(844, 390) : QSize(390, 640);
                                  // The shots with page 0 differ only in their sample options, so
                                  // it is those options, and not the shot's name, that decide
                                  // which drawer makeQuoteDrawer returns for the sample commodity.
                                  if (shot.page == 0) {
                                      auto* panel = new PanelPreview(
                                          makeQuoteDrawer(Quotation_ChartSample::commodity(), nullptr));
                                      panel->resize(size);
                                      return panel;
                                  }
                                  auto* view = new Quotation_PaintMainView(QRect(QPoint(0, 0), size));
                                  view->directTOPage(shot.page);
                                  return view;
                              }});
            }
        }
    }
}

// The K-line page over a sample history: every type and every period, zoomed out and in,
// with the cursor and its label panel, in each colour scheme.
struct KLineShot {
    const char* name;
    quint64 type;
    quint64 cycle;
    qint64 zoom;
    qint64 cursor;   // offset of the cursor bar in the window, or -1
};

// Nine shots in each colour scheme, all of them in the one portrait size.
void registerKLineShots()
{
    // As the names show, types 0, 1 and 2 are candles, bars and the close line, and cycles 1 to 7
    // are day, week, month, 5, 15, 30 and 60 minutes. The second row thus reads: weekly bars at
    // zoom 18 with the cursor on offset 12. The last two rows repeat the day candles at zoom 2 and
    // zoom 40.
    const KLineShot shots[] = {
        {"candles-day", 0, 1, 18, -1},         {"bars-week", 1, 2, 18, 12},
        {"closeline-month", 2, 3, 24, 5},      {"candles-5min", 0, 4, 18, 20},
        {"bars-15min", 1, 5, 18, -1},          {"closeline-30min", 2, 6, 18, 8},
        {"candles-60min", 0, 7, 18, 30},       {"candles-day-zoomed-out", 0, 1, 2, 400},
        {"candles-day-zoomed-in", 0, 1, 40, 3},
    };
    for (const KLineShot& shot : shots) {
        for (int style = 0; style < Quotation_RHColor::kStyleCount; ++style) {
            const QString name = QStringLiteral("Quotation_PageKLine-%1-style%2").arg(QLatin1String(shot.name)).arg(style);
            Gallery::add({QStringLiteral("Quotation"), name, [shot, style]() -> QWidget* {
                              auto m = Quotation_MemoryData::getInstance();
                              m->setRhColor(std::make_shared<const Quotation_RHColor>(style));
                              Quotation_ChartSampleOptions sample;
                              // The zoomed-out shot puts its cursor on offset 400, so the day
                              // history has to be longer than 400 bars.
                              sample.dayBars = 900;
                              sample.min5Bars = 2400;
                              Quotation_ChartSample::fill(*m, sample);
                              // Type, cycle and indicator are user settings, not properties of the
                              // view. They are set before the page is made, and they stay set
                              // after this picture.
                              Quotation_NSUserDefaultsTools::setKLineType(shot.type);
                              Quotation_NSUserDefaultsTools::setKLineCycle(shot.cycle);
                              Quotation_NSUserDefaultsTools::setKLineIndicator(22);
                              auto* view = new Quotation_PaintMainView(QRect(0, 0, 390, 640));
                              auto page = std::make_unique<Quotation_PageKLine>(QRectF(0, 0, 390, 640), view);
                              // Fetched while page still holds the object: the move on the next
                              // line leaves page empty, but the drawer lives on with the page
                              // inside the view.
                              Quotation_DrawKLine* drawer = page->drawer();
                              view->setMainGraph(std::move(page));
                              // The zoom comes first and the cursor between the two repaints: the
                              // cursor is an offset within the window, and how many bars the
                              // window holds depends on the zoom.
                              drawer->pos().virtualRatio = shot.zoom;
                              view->repaint();
                              // Shots without a cursor pass their -1 through here as well.
                              drawer->setCurXPos(shot.cursor);
                              view->repaint();
                              return view;
                          }});
        }
    }
}

// Three trade types with markets of several commodities each; the quote market "31"
// shows its first rows as the server would answer them.
void fillQuoteLists(Quotation_MemoryData& m)
{
    // Gives market "31" its first three commodities. The ranking it returns is not needed here,
    // and the trade modes and the quote market list it sets are replaced below.
    fillQuoteMarket(m);
    m.setUserID(QStringLiteral("gallery"));
    m.tradeModeIDArray = {{QStringLiteral("1"), QStringLiteral("发行")},
                          {QStringLiteral("3"), QStringLiteral("挂牌")},
                          {QStringLiteral("4"), QStringLiteral("订货")}};
    m.signalMarketID = QStringLiteral("-1");
    m.askforDataTimeSpace = 0;
    // The last text of each entry has the form that Quotation_MemoryData::readMarketCodes takes
    // apart: "3|31;4|41;1|11" means quote market 31, timebargain market 41 and issue market 11.
    // The market lists below are set by hand and have to agree with it.
    m.setHqMarketInfoArray({{QStringLiteral("3086"), QStringLiteral("千瓦演示交易中心"), QString(),
                             QStringLiteral("3|31;4|41;1|11")},
                            {QStringLiteral("3087"), QStringLiteral("白银现货市场"), QString(), QStringLiteral("3|32")},
                            {QStringLiteral("3088"), QStringLiteral("有色金属市场"), QString(), QStringLiteral("3|33")}});
    m.setMarketList(Quotation_TradeType::Quote, {QStringLiteral("31"), QStringLiteral("32"), QStringLiteral("33")});
    m.setMarketList(Quotation_TradeType::Timebargain, {QStringLiteral("41")});
    m.setMarketList(Quotation_TradeType::Issue, {QStringLiteral("11")});
    // updateMarketData creates the record when the market is not there yet. The 40 is the number
    // of commodities market "31" ends up with: three from fillQuoteMarket and 37 from the names
    // below.
    for (const auto& market : {std::pair{"31", "演示挂牌"}, std::pair{"32", "白银现货"}, std::pair{"33", "有色金属"}})
        m.updateMarketData(QLatin1String(market.first), [&](Quotation_MarketData& d) {
            d.marketName = QString::fromUtf8(market.second);
            d.commodityNum = 40;
        });
    // Market "33" is left out, so the choice screen has both chosen and unchosen markets to show.
    Quotation_NSUserDefaultsTools::setQuoteDisplayMarket(QStringList{QStringLiteral("31"), QStringLiteral("32")});
    // The rest of market "31", named as its property reply names them, so no row of the
    // window waits for its name.
    static const char* const names[] = {"铜",   "铝",   "锌",   "镍",   "锡",   "铅",   "螺纹钢", "热卷", "铁矿石", "焦炭",
                                        "动力煤", "原油", "燃油", "沥青", "橡胶", "纸浆", "玉米",   "大豆", "豆粕",   "豆油",
                                        "棕榈油", "菜籽油", "白糖", "棉花", "苹果", "红枣", "鸡蛋",   "生猪", "花生",   "小麦",
                                        "粳米", "籼米", "玻璃", "纯碱", "甲醇", "尿素", "钯金"};
    // i is the row's index counted from 0, so the first name belongs to C103 and the 37th to C139.
    // The bounds, the length of names and the code formula in quoteWindow must be changed
    // together, or rows lose their names.
    for (int i = 3; i < 40; ++i) {
        Quotation_CommodityProperty property;
        property.marketID = QStringLiteral("31");
        property.commodityID = QStringLiteral("C%1").arg(100 + i);
        property.commodityName = QString::fromUtf8(names[i - 3]);
        property.minFloat = 0.01;
        m.setCommodityProperty({property.marketID, property.commodityID},
                               std::make_shared<const Quotation_CommodityProperty>(property));
    }
}

// The whole window of rows first..last (from 1) of market "31".
std::shared_ptr<Quotation_SortResponseVO> quoteWindow(qint64 first, qint64 last)
{
    auto page = std::make_shared<Quotation_SortResponseVO>();
    page->marketID = QStringLiteral("31");
    page->sortType = 10;
    page->startNum = first;
    page->date = 20260105;
    page->time = 93000;
    const char* codes[] = {"AU9999", "AG9999", "PT9995"};
    const float prices[][3] = {{398.52f, 396.1f, 399.0f}, {4120.5f, 4150.0f, 4122.0f}, {215.3f, 215.3f, 216.0f}};
    // first counts from 1 and i from 0: a window of 1 to 10 runs i from 0 to 9 and gives ten rows.
    // When last is below first the page stays empty.
    for (int i = static_cast<int>(first) - 1; i < last; ++i) {
        Quotation_Sort row;
        row.marketID = page->marketID;
        // The codes must be those that fillQuoteLists stored properties for: i = 3, the fourth
        // row, is C103.
        row.commodityID = i < 3 ? QLatin1String(codes[i]) : QStringLiteral("C%1").arg(100 + i);
        // The remainder keeps the index inside the array for the later rows too, though only the
        // first three use p.
        const float* p = prices[i % 3];
        // The three named rows cover a rise (398.52 after 396.1), a fall (4120.5 after 4150) and
        // no change (215.3). The others rise a little more with each row: i = 3 gives 11.11 after
        // 11.05.
        row.curPrice = i < 3 ? p[0] : 10.0f + i * 0.37f;
        row.yesterBalancePrice = i < 3 ? p[1] : 10.0f + i * 0.35f;
        row.openPrice = i < 3 ? p[2] : row.yesterBalancePrice;
        // One hundredth on either side of the current price, so buy stays below sell.
        row.buyPrice = row.curPrice - 0.01f;
        row.sellPrice = row.curPrice + 0.01f;
        row.totalAmount = 1200 * (i + 1);
        // For the first row, 1200 at 398.52 comes to about 478224.
        row.totalMoney = row.totalAmount * row.curPrice;
        // Last of all, because an assignment after it would put a number back in place of the
        // unread figure.
        followFiguresAsWords(row);
        page->sortArray.append(row);
    }
    page->returnNum = page->sortArray.size();
    return page;
}

} // namespace

void fillGalleryQuoteMarkets()
{
    fillQuoteLists(*Quotation_MemoryData::getInstance());
}

void answerGalleryQuoteWindow(const Quotation_MultiQuoteVC& list)
{
    // Without a page there is no range of rows to answer for, and nothing is sent.
    if (!list.pageVC()) return;
    const Quotation_SortWindow& rows = list.pageVC()->sortWindow();
    // The reply takes the same way as one from the server, so the list is updated by its ordinary
    // code.
    Quotation_ResponseProcessing::processResponseVO(*Quotation_MemoryData::getInstance(),
                                                    quoteWindow(rows.startCommodityNum(), rows.endCommodityNum()));
}

void registerQuotationGallery()
{
    registerChartShots();
    registerKLineShots();
    registerQuotationScreensGallery();
    registerIndicatorGallery();
    // The detail screen as a trader who has seen its guide meets it, with the guide, with
    // the F10 profile under the minute line (its file server is unreachable here, so the
    // profile's row offers a retry), and with a share address: its "more" menu open.
    const struct {
        // Becomes the suffix of the picture's name: "f10" gives "Quotation_CommodityDetailVC-f10",
        // and the empty state gives the bare name.
        const char* state;
        bool guideSeen, f10, more;
    } detailStates[] = {{"", true, false, false}, {"guide", false, false, false}, {"f10", true, true, false},
                        {"more", true, false, true}};
    for (const auto& state : detailStates) {
        const QString name = QStringLiteral("Quotation_CommodityDetailVC") +
                             (*state.state ? QLatin1Char('-') + QLatin1String(state.state) : QString());
        Gallery::add({QStringLiteral("Quotation"), name, [state] {
                          auto m = Quotation_MemoryData::getInstance();
                          m->setRhColor(std::make_shared<const Quotation_RHColor>(1));
                          Quotation_ChartSample::fill(*m);
                          // Each state writes the guide flag, the F10 flag and both addresses,
                          // also when they are off or empty. They outlive the picture, so the
                          // "more" shot would otherwise inherit the F10 profile of the shot before
                          // it.
                          Quotation_NSUserDefaultsTools::setGuidePageTapped(state.guideSeen);
                          m->showF10 = state.f10;
                          m->fsUrl = state.f10 ? Gallery::webAddress(QString()) : QString();
                          m->shareUrl = state.more ? Gallery::webAddress(QString()) : QString();
                          auto* window = new MainWindow;
                          auto* screen = new Quotation_CommodityDetailVC;
                          window->setRootViewController(new NavigationController(screen));
                          if (state.more) {
                              // Shown first, so that the menu has a visible screen to open over;
                              // the handler is then called as a tap on the button would call it.
                              window->show();
                              screen->moreButtonClickHandle();
                          }
                          return static_cast<QWidget*>(window);
                      }});
    }
    Gallery::add({QStringLiteral("Quotation"), QStringLiteral("Quotation_MultiQuoteVC"), [] {
                      fillGalleryQuoteMarkets();
                      auto* window = new MainWindow;
                      auto* container = new Quotation_MultiQuoteVC;
                      container->setIndex(1);
                      window->setRootViewController(new Quotation_MultiQuoteNavigationVC(container));
                      // Must come before the answer below, which asks the list's page for the rows
                      // it is showing.
                      window->show();
                      // The first window arrives as the server's would, after the list shows.
                      answerGalleryQuoteWindow(*container);
                      return static_cast<QWidget*>(window);
                  }});
    Gallery::add({QStringLiteral("Quotation"), QStringLiteral("Quotation_SelectDisplayMarketVC"), [] {
                      auto m = Quotation_MemoryData::getInstance();
                      fillQuoteLists(*m);
                      auto* window = new MainWindow;
                      auto* choice = new Quotation_SelectDisplayMarketVC;
                      choice->setFirstSegmentIndex(1);
                      window->setRootViewController(new Quotation_MultiQuoteNavigationVC(choice));
                      return static_cast<QWidget*>(window);
                  }});
    Gallery::add({QStringLiteral("Quotation"), QStringLiteral("Quotation_SearchVC"), [] {
                      auto m = Quotation_MemoryData::getInstance();
                      fillQuoteLists(*m);
                      // The entries are copies of the properties fillQuoteLists has just stored. A
                      // code without a property is left out, so no null pointer is followed.
                      QList<Quotation_CommodityProperty> history;
                      for (const char* code : {"AU9999", "AG9999"})
                          if (auto p = m->commodityProperty({QStringLiteral("31"), QLatin1String(code)})) history << *p;
                      Quotation_NSUserDefaultsTools::setHistorySearchCommodityArray(history);
                      auto* window = new MainWindow;
                      window->setRootViewController(new Quotation_SearchVC);
                      return static_cast<QWidget*>(window);
                  }});
    Gallery::add({QStringLiteral("Quotation"), QStringLiteral("Quotation_TradeModeScreen"), [] {
                      auto m = Quotation_MemoryData::getInstance();
                      // Kept until the end of the builder, where it is passed on as the reply.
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
