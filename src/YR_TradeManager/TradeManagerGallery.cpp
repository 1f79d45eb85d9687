#include "YR_TradeManager/TradeManagerGallery.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingListVC.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingPWKeyboardVC.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingSetupScreens.h"
#include "YR_TradeManager/Controller/ChangePassword/TradeManager_ChangeTraderPasswordVC.h"
#include "YR_TradeManager/Controller/ChangePassword/TradeManager_LogonChangePasswordVC.h"
#include "YR_TradeManager/Controller/ChangeTrader/TradeManager_ChangeTraderVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_BindingOrLogonTraderVC.h"
#include "YR_TradeManager/Controller/MyFund/TradeManager_MyFundVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_LogonListVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_SelectMarketLogonVC.h"
#include "YR_TradeManager/Controller/MainPage/TradeManager_MainPageWkWebVCViewController.h"
#include "YR_TradeManager/Controller/MainPage/TradeManager_MyDirectVC.h"
#include "YR_TradeManager/Controller/MainPage/TradeManager_MyQRCodeVC.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainPageVC.h"
#include "YR_TradeManager/Controller/TraderFilter/TradeManager_TraderFilterVC.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_WriteToFile.h"
#include "platform/EventWait.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <atomic>
#include <exception>
#include <functional>
#include <limits>
#include <thread>

namespace qorv {

namespace {

const QString kGroup = QStringLiteral("YR_TradeManager");

} // namespace

QString tradeManagerGalleryReportServlet()
{
    return QStringLiteral("http://127.0.0.1:9/report-frontend/");
}

QStringList tradeManagerGalleryServlets()
{
    return {tradeManagerGalleryReportServlet(), QStringLiteral("http://127.0.0.1:9/platform"),
            QStringLiteral("http://127.0.0.1:9/trade-mode-4/")};
}

namespace {

const QString kEmptySuccess = QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>");

// The funds the gallery's traders hold, the same in the header of the trade main page and in
// the kept funds of the bindings (sampleBinding): equity, profit of the holdings and what
// they cost, the ratio being the one over the other.
struct SampleFunds {
    const char* trader;
    const char *capital, *free, *profit, *held;
};
const SampleFunds kM6Funds[] = {{"demo001", "100218.36", "52218.36", "2310.75", "48000.00"},
                                {"demo002", "52340.50", "31840.50", "-812.40", "20500.00"}};

QString m6Funds(const QString& request)
{
    for (const SampleFunds& f : kM6Funds)
        if (request.contains(QStringLiteral("<U>%1</U>").arg(QLatin1String(f.trader))))
            return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>%1</TC><CUF>%2</CUF><TPL>%3</TPL>"
                                  "<TPM>%4</TPM></RESULT>")
                .arg(QLatin1String(f.capital), QLatin1String(f.free), QLatin1String(f.profit), QLatin1String(f.held));
    return kEmptySuccess;
}

// The M3 market's trader keeps funds in the time-bargain mode alone: 50,000.00 of yesterday
// less 12.50 fees, with 904.20 floating profit on 100 bought at 452.10 (45,210.00), is
// 50,891.70 equity; 8,000.00 margin leaves 41,987.50 free.
QString m3Funds(const QString& protocol)
{
    if (protocol == QLatin1String("wdzc"))
        return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC><BH>1</BH>"
                              "<SCBH>3087</SCBH><JYMSBH>4</JYMSBH><ZJCBH>1</ZJCBH></REC></RESULTLIST>");
    if (protocol == QLatin1String("firm_info"))
        return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><FI>demo001</FI><IF>50000.00</IF>"
                              "<CM>0.00</CM><CF>0.00</CF><RM>8000.00</RM><OR_F>0.00</OR_F><OT_F>0.00</OT_F>"
                              "<UF>41987.50</UF><FEE>12.50</FEE><PL>0.00</PL><EQT>50891.70</EQT><IOF>0.00</IOF>"
                              "<HPF>904.20</HPF><OC>0.00</OC><PGF>0.00</PGF><RF>904.20</RF></RESULT>");
    if (protocol == QLatin1String("holding_query"))
        return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>1</TTLREC></RESULT><RESULTLIST><REC>"
                              "<CO_I>410001</CO_I><BU_H>100</BU_H><SE_H>0</SE_H><BU_A>452.10</BU_A><SE_A>0</SE_A>"
                              "<FL_P>904.20</FL_P><MAR>8000.00</MAR><NP_PF>904.20</NP_PF></REC></RESULTLIST>");
    return QString();
}

} // namespace

QString tradeManagerGalleryReport(const QString& protocol, const QString& request)
{
    if (protocol == QLatin1String("asset_data_query")) return m6Funds(request);
    if (const QString m3 = m3Funds(protocol); !m3.isNull()) return m3;
    if (protocol != QLatin1String("my_recommend_query")) return kEmptySuccess;
    if (!request.contains(QLatin1String("<U>demo001</U>")))
        return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>0</TC><RC>0</RC></RESULT><RESULTLIST></RESULTLIST>");
    QString rows;
    const char* names[] = {"张伟", "王芳", nullptr, "李娜", "刘洋"};
    for (int i = 0; i < 5; ++i)
        rows += QStringLiteral("<REC><UID>30860000%1</UID><UN>%2</UN><RN>%3</RN></REC>")
                    .arg(i + 1)
                    .arg(names[i] ? QString::fromUtf8(names[i]) : QString())
                    .arg(i + 1);
    return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>5</TC><RC>5</RC></RESULT><RESULTLIST>%1</RESULTLIST>")
        .arg(rows);
}

namespace {

std::shared_ptr<MarketVO> sampleMarket(const char* id, const char* name, bool m6)
{
    auto m = std::make_shared<MarketVO>();
    m->marketID = QString::fromLatin1(id);
    m->marketName = QString::fromUtf8(name);
    m->isM6 = m6 ? QStringLiteral("Y") : QStringLiteral("N");
    return m;
}

// A platform user of no member with three markets and two history traders.
void sampleUser()
{
    TradeManager_MemoryData::dispose();
    auto m = TradeManager_MemoryData::getInstance();
    m->userName = QStringLiteral("gallery");
    // Every picture starts from the user's own files afresh: bindings and funds an earlier
    // picture kept would list its traders again, once per picture that bound them.
    TradeManager_MemoryDataCacheTools::unbindingAllTraders();
    // Nothing listens there: the page's checks and funds fail at once and show "--".
    m->quilvr_tradewebURL = QStringLiteral("http://127.0.0.1:9/platform");
    m->quilvrh_tradewebURL = QStringLiteral("http://127.0.0.1:9/trade");
    m->MEMBERID = QStringLiteral("-1");
    m->allMarketInfoArray = {sampleMarket("3086", "千瓦演示交易中心", true), sampleMarket("3087", "白银现货市场", false),
                             sampleMarket("3088", "黄金交易中心", true)};
    QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>> history;
    for (const char* id : {"demo001", "demo002"}) {
        auto h = std::make_shared<TradeManager_HistoryTraderInfoVO>();
        h->marketID = QStringLiteral("3086");
        h->traderID = QString::fromLatin1(id);
        history.append(h);
    }
    TradeManager_WriteToFile::setHistoryTradersInformationWithTrader(history);
    m->setHistoryTradersArray(history);
}

// A logged-on current trader of the market with the given modes.
void sampleTrader(const char* marketID, const QStringList& modes)
{
    sampleUser();
    TradeManager_CurrentTraderInfoVO t;
    t.marketID = QString::fromLatin1(marketID);
    t.traderID = QStringLiteral("demo001");
    t.sessionID = QStringLiteral("100000001");
    t.entranceTradeServerURL = QStringLiteral("http://127.0.0.1:9/issue-frontend-trade/mobileHttpServlet");
    t.traderPower = QStringLiteral("1");
    for (const QString& mode : modes) {
        auto model = std::make_shared<ZTradeModel>();
        model->trademodeID = mode;
        t.tradeModelsArray.append(model);
        // The trade servers its modes were given at logon: the page's cards ask for none, and
        // the gallery's exchange answers their checks there.
        t.tradeServerDic.insert(mode, QStringLiteral("http://127.0.0.1:9/trade-mode-%1/mobileHttpServlet").arg(mode));
    }
    // No polling threads in a picture.
    TradeManager_MemoryData::setThreadFactories({}, {});
    auto m = TradeManager_MemoryData::getInstance();
    m->isShowQRCodeAndDirec = true;
    m->setLogonTrader(t);
    m->setCurrentTraderInfo(t);
}

// The user's two history traders bound under "123456", with their funds kept, the
// second one logged on.
void sampleBinding()
{
    sampleTrader("3086", {QStringLiteral("4"), QStringLiteral("6")});
    auto m = TradeManager_MemoryData::getInstance();
    FundItems funds;
    int sort = 0;
    for (const auto& h : m->historyTradersArray()) {
        auto b = std::make_shared<TradeManager_BindingTraderInfoVO>();
        b->marketID = h->marketID;
        b->traderID = h->traderID;
        b->traderPWD = TradeManager_BindingTraderInfoVO::encipherPassword(b->traderID, QStringLiteral("Demo2026"),
                                                                          QStringLiteral("123456"));
        TradeManager_MemoryDataCacheTools::setTraderToBindingFile(b);
        auto item = std::make_shared<TradeManager_FundItemVO>();
        item->tradeID = h->traderID;
        item->marketID = h->marketID;
        // Funds whose figures came as words are unknown, as the funds tools keep them.
        const double unknown = std::numeric_limits<double>::quiet_NaN();
        const bool words = Gallery::figuresAsWords();
        const SampleFunds& kept = kM6Funds[sort ? 1 : 0];
        item->currentCapital = words ? unknown : QByteArray(kept.capital).toDouble(); // not a reply figure: the sample's own
        item->allProfit = words ? unknown : QByteArray(kept.profit).toDouble(); // not a reply figure: the sample's own
        item->holdfunds = words ? unknown : QByteArray(kept.held).toDouble(); // not a reply figure: the sample's own
        item->profitLossRatio = item->allProfit / item->holdfunds * 100;
        item->isSuccess = true;
        item->isJoinFund = true;
        item->sort = sort++;
        funds.insert(b->getKey(), item);
    }
    TradeManager_WriteToFile::setFundItemsArray(funds);
}

template <typename Screen>
void add(const QString& state, std::function<void()> before, std::function<void(Screen*)> after = {})
{
    const QString name = QString::fromLatin1(Screen::staticMetaObject.className()).section(QStringLiteral("::"), -1) +
                         (state.isEmpty() ? QString() : QLatin1Char('-') + state);
    Gallery::add({kGroup, name, [before, after] {
        TradeManagerCommunicate::registerScreens();
        if (before) before();
        auto* window = new MainWindow;
        auto* screen = new Screen;
        if (after) after(screen);
        window->setRootViewController(new TraderManager_LogonRootNAV(screen));
        screen->loadViewIfNeeded();
        return static_cast<QWidget*>(window);
    }});
}

} // namespace

void registerTradeManagerGallery()
{
    add<TradeManager_SelectMarketLogonVC>(QString(), sampleUser, [](TradeManager_SelectMarketLogonVC* s) {
        s->traderIDTF->setText(QStringLiteral("demo001"));
    });
    add<TradeManager_SelectedMarketVC>(QString(), sampleUser);
    add<TradeManager_LogonListVC>(QString(), sampleUser);
    add<TradeManager_BindingOrLogonTraderVC>(QStringLiteral("logon"), sampleUser, [](TradeManager_BindingOrLogonTraderVC* s) {
        auto trader = std::make_shared<TradeManager_HistoryTraderInfoVO>();
        trader->marketID = QStringLiteral("3086");
        trader->traderID = QStringLiteral("demo001");
        s->trader = trader;
        s->isLogon = true;
    });
    add<TradeManager_BindingOrLogonTraderVC>(QStringLiteral("binding"), sampleUser, [](TradeManager_BindingOrLogonTraderVC* s) {
        auto trader = std::make_shared<TradeManager_HistoryTraderInfoVO>();
        trader->marketID = QStringLiteral("3087");
        trader->traderID = QStringLiteral("demo002");
        s->trader = trader;
    });
    add<TradeManager_TradeMainPageVC>(QStringLiteral("m6"), [] {
        sampleTrader("3086", {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6"),
                              QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")});
    });
    // The market names a web bank: the bank card keeps its first row only.
    add<TradeManager_TradeMainPageVC>(QStringLiteral("m6-web-bank"), [] {
        sampleTrader("3086", {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("10")});
        auto m = TradeManager_MemoryData::getInstance();
        m->updateCurrentTraderInfo([](TradeManager_CurrentTraderInfoVO& t) { t.traderPower = QString(); });
        m->updateLogonTrader(m->currentTraderInfo()->getKey(), [](TradeManager_CurrentTraderInfoVO& t) {
            t.tradeServerDic.insert(QStringLiteral("6"), QStringLiteral("http://127.0.0.1:9/bank-frontend/mobileHttpServlet"));
        });
        m->setWebBankUrl(Gallery::webAddress(QStringLiteral("webbank/index.html")));
    });
    add<TradeManager_TradeMainPageVC>(QStringLiteral("m3"), [] {
        sampleTrader("3087", {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("9")});
    });

    add<TradeManager_BindingIntroduceVC>(QString(), sampleUser);
    add<TradeManager_MarketBindingIntroduceVC>(QString(), sampleUser);
    add<TradeManager_BindingServiceProtocolContentVC>(QString(), sampleUser);
    add<TradeManager_BindingSetPasswordVC>(QString(), sampleUser);
    add<TradeManager_BindingListVC>(QString(), sampleBinding,
                                    [](TradeManager_BindingListVC* s) { s->bindingPassword = QStringLiteral("123456"); });
    add<TradeManager_BindingPWKeyboardVC>(QString(), sampleBinding, [](TradeManager_BindingPWKeyboardVC* s) {
        s->setBindingTraderVO(TradeManager_MemoryDataCacheTools::getBindingTradesArray().value(0));
    });
    // The screen opens on its prompt to change both initial passwords.
    add<TradeManager_LogonChangePasswordVC>(QStringLiteral("alert"), sampleUser, [](TradeManager_LogonChangePasswordVC* s) {
        auto reply = std::make_shared<LogonRepVO>();
        reply->result = std::make_shared<LogonResponseResultVO>();
        reply->result->traderID = QStringLiteral("demo003");
        reply->result->needChangeTradePwd = QStringLiteral("1");
        reply->result->needChangeFundPwd = QStringLiteral("1");
        reply->result->traderType = QStringLiteral("1");
        reply->result->systemRight = QStringLiteral("103");
        TradeManager_CurrentTraderInfoVO trader;
        trader.marketID = QStringLiteral("3086");
        auto bank = std::make_shared<ZTradeModel>();
        bank->trademodeID = QStringLiteral("6");
        trader.tradeModelsArray << bank;
        s->takeLogon(reply, trader, {});
    });
    add<TradeManager_ChangeTraderPasswordVC>(QString(), [] { sampleTrader("3086", {QStringLiteral("4")}); });
    add<TradeManager_ChangeTraderVC>(QString(), sampleBinding);
    add<TradeManager_MyFundVC>(QString(), sampleBinding);
    add<TradeManager_MyFundVC>(QStringLiteral("no-binding"), sampleUser);
    // Two logged-on traders and a bound one of the same market to choose from.
    const auto offerTraders = [](TradeManager_TraderFilterVC* s) {
        for (const char* id : {"demo002", "10086", "demo001"}) {
            std::shared_ptr<TradeManager_BaseTraderInfoVO> t;
            if (QLatin1String(id) == QLatin1String("10086")) t = std::make_shared<TradeManager_BindingTraderInfoVO>();
            else t = std::make_shared<TradeManager_CurrentTraderInfoVO>();
            t->marketID = QStringLiteral("3086");
            t->traderID = QString::fromLatin1(id);
            s->tradersDataArray.append(t);
        }
    };
    add<TradeManager_MemberTradeFilterVC>(QString(), sampleUser, offerTraders);
    add<TradeManager_QuotationAndSubscribeTraderFilterVC>(QString(), sampleUser, offerTraders);
    // The QR and direct-client screens: no row of the client leads to them yet.
    add<TradeManager_MyQRCodeVC>(QString(), [] {
        sampleTrader("3086", {QStringLiteral("4")});
        TradeManager_MemoryData::getInstance()->myQRCodeString = QStringLiteral("http://127.0.0.1:5012/recommend?tid=");
    });
    // The clients the trader recommended, as the report servlet lists them
    // (tradeManagerGalleryReport): demo001's first page, and a trader who recommended nobody yet.
    for (const bool withClients : {true, false}) {
        Gallery::add({kGroup, withClients ? QStringLiteral("TradeManager_MyDirectVC") : QStringLiteral("TradeManager_MyDirectVC-empty"),
                      [withClients] {
                          TradeManagerCommunicate::registerScreens();
                          sampleTrader("3086", {QStringLiteral("4")});
                          auto m = TradeManager_MemoryData::getInstance();
                          TradeManager_CurrentTraderInfoVO trader = *m->currentTraderInfo();
                          if (!withClients) trader.traderID = QStringLiteral("demo002");
                          m->setLogonTrader(trader);
                          m->setCurrentTraderInfo(trader);
                          auto* window = new MainWindow;
                          window->setRootViewController(new TraderManager_LogonRootNAV(new TradeManager_MyDirectVC));
                          return static_cast<QWidget*>(window);
                      }});
    }
    // The page's retry offer after a load the web engine itself failed (it refuses the discard
    // port outright), as a trader meets it when the market's page cannot be reached: one line
    // over an otherwise empty page, which the name says.
    add<TradeManager_MainPageWkWebVCViewController>(QStringLiteral("retry-failed-blank"), [] { sampleTrader("3086", {QStringLiteral("6")}); },
                                                     [](TradeManager_MainPageWkWebVCViewController* s) {
                                                         s->loadurl = QStringLiteral("http://127.0.0.1:9/bank");
                                                         s->marketName = QStringLiteral("网上银行");
                                                     });

    Gallery::add({kGroup, QStringLiteral("TraderManager_LogonRootNAV"), [] {
                      TradeManagerCommunicate::registerScreens();
                      auto* window = new MainWindow;
                      window->setRootViewController(TraderManager_LogonRootNAV::initRootNav());
                      return static_cast<QWidget*>(window);
                  }});
    // What a card of a module that is not in the client yet opens.
    Gallery::add({kGroup, QStringLiteral("PlaceholderViewController-module-entry"), [] {
                      TraderVO trader;
                      trader.marketID = QStringLiteral("3086");
                      trader.marketName = QStringLiteral("千瓦演示交易中心");
                      trader.traderID = QStringLiteral("demo001");
                      trader.sessionID = QStringLiteral("1");
                      // The address the direct-sell gallery answers with its sample day.
                      trader.tradeURL = QStringLiteral("http://127.0.0.1:9/directsell-frontend-trade/mobileHttpServlet");
                      auto entry = ModuleRegistry::frameTrade(QStringLiteral("DirectSellM6_TradeInterface"));
                      // Entered as the card enters it: the module's start asks its server,
                      // so it runs on a worker while the GUI thread builds the screens the
                      // entry hands it.
                      ViewController* screen = nullptr;
                      std::exception_ptr thrown;
                      std::atomic<bool> entered{false};
                      std::thread worker([&] {
                          try {
                              if (entry) screen = entry->gotoMainViewByTraderVO(trader, trader.tradeURL, 2, nullptr);
                          } catch (...) {
                              thrown = std::current_exception();
                          }
                          entered = true;
                      });
                      while (!entered) {
                          runNextOrWait(1);
                          QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                      }
                      worker.join();
                      if (thrown) std::rethrow_exception(thrown);
                      auto* window = new MainWindow;
                      if (screen) window->setRootViewController(new NavigationController(screen));
                      return static_cast<QWidget*>(window);
                  }});
}

} // namespace qorv
