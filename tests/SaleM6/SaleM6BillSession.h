/*
 * Frames canned XML replies and keeps a signed-in sale session alive around each test. SetUp fills
 * the module's shared memory with session, commodities and trade day before it opens the window,
 * because pushed screens read that memory. A test scripts the servlet's reply first, then drives a
 * screen or sender, pumps the event loop until the effect shows, and finally reads back the
 * requests the servlet recorded. Log text and notice counts gather in the fixture meanwhile, the
 * log under a mutex.
 */
#pragma once
// The sale module's bill side on a loopback server answering literal documents on its
// three servlets (delivery, trade, bill): a session of demo001 with a 64-bit session ID,
// the day's commodities (210001 with number selection, 210002 without), and helpers to read
// what was sent, answer alerts and count notices.
#include "HttpTrade/QorvLog.h"
#include "SaleM6/SaleM6_Classes.h"
#include "SaleM6/SaleM6_DeliveryScreens.h"
#include "SaleM6/SaleM6_Settlement.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"
#include <QMutex>
#include <QRegularExpression>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace qorv::test {

inline const char* const kSaleBillDelivery = "/sale-frontend-delivery/mobileHttpServlet";
inline const char* const kSaleBillTrade = "/sale-frontend-trade/mobileHttpServlet";
inline const char* const kSaleBillServlet = "/bill-frontend/mobileHttpServlet";

// Fixes the return code at 0 with no message, so the rows alone vary. Empty rows still make a
// successful answer, which is how a test says that nothing was found.
inline QByteArray saleBillList(const char* protocol, const QString& rows)
{
    return protocolReply(QLatin1String(protocol),
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>%1</RESULTLIST>")
                             .arg(rows));
}

// Carries a bare result without a list. Code 0 is an acceptance and the tests use negative codes
// for refusals; fields takes further result elements such as fees, already tagged.
inline QByteArray saleBillResult(const char* protocol, qint64 code, const QString& message = {}, const QString& fields = {})
{
    return protocolResult(QLatin1String(protocol), code, message, fields);
}

// The trade servlet's answer for one commodity of the given unit.
inline QByteArray saleCommodityOfUnit(const char* unit)
{
    // The unit travels in CQ. The ID is fixed at 210001 whatever commodity was asked for, so this
    // reply suits tests that choose that one.
    return saleBillList("commodity_query",
                    QStringLiteral("<REC><COI>210001</COI><CON>普洱饼茶</CON><CQ>%1</CQ><IL>1</IL></REC>").arg(QLatin1String(unit)));
}

class SaleM6BillSession : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        QorvLog::setConsoleSink([this](const QByteArray& bytes) {
            // The lines are appended under the same lock that logged() takes to copy them.
            QMutexLocker lock(&logMutex);
            log += QString::fromUtf8(bytes);
        });
        SaleM6_Trade::registerScreens();
        IssueSaleSession s;
        s.marketID = QStringLiteral("21");
        s.marketName = QStringLiteral("挂牌市场");
        s.traderID = QStringLiteral("demo001");
        s.sessionID = 6000000001;   // beyond 32 bits
        s.tradeManagerCommunicate = &host;
        // The three channels share one server and differ in their path alone, which lets pathsOf()
        // show the servlet a sender went to.
        s.httpTrade = std::make_shared<HttpTrade>(servlet.url(QLatin1String(kSaleBillDelivery)));
        s.tradeHttpTrade = std::make_shared<HttpTrade>(servlet.url(QLatin1String(kSaleBillTrade)));
        s.billHttpTrade = std::make_shared<HttpTrade>(servlet.url(QLatin1String(kSaleBillServlet)));
        auto memory = SaleM6_MemoryData::GetInstance();
        memory->refill(s);
        // The day's commodities: 210001 with number selection, 210002 without; 210009 is
        // not listed. The table's units are not what the delivery form reads.
        IssueSale_MemoryData::CommodityDic dic;
        // Each tuple is ID, name, unit and isBill. The unit 5 of 210002 is what turns 100 held
        // goods into 20 units in the transfer test.
        for (const auto& [id, name, unit, isBill] : {std::tuple{"210001", "普洱饼茶", "1", "1"},
                                                    std::tuple{"210002", "武夷岩茶", "5", "2"}}) {
            auto row = std::make_shared<IssueSale_CommodityQueryInfo>();
            row->commodityID = QLatin1String(id);
            row->commodityName = QString::fromUtf8(name);
            row->unit = QLatin1String(unit);
            row->isBill = QLatin1String(isBill);
            dic.insert(row->commodityID, row);
        }
        memory->publish(IssueSale_MemoryData::kCommodityInfoDic, dic);
        memory->setTradeDay({QStringLiteral("20261214"), QStringLiteral("2026-12-14")}, memory->epoch());
        window = std::make_unique<MainWindow>();
        nav = new NavigationController(new ViewController);
        window->setRootViewController(nav);
        window->resize(390, 844);
        window->show();
        settle();
    }
    // The order matters: the window goes first, so no screen is left using the profile when it is
    // disposed of, and retired threads are reaped before the last flush so that their lines are
    // still taken in.
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
        SessionStore::disposeProfile(saleM6Profile().module);
        RetiredThreads::reapAll();
        QorvLog::flush();
        // The sink captures this fixture and is set globally, so it must be gone before the
        // fixture is destroyed.
        QorvLog::setConsoleSink(nullptr);
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // Pushes on top of whatever is shown, without animation, so an earlier screen stays beneath
    // and can still receive notices.
    template <typename Screen>
    Screen* show(Screen* screen)
    {
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    QString logged()
    {
        // Flushing has to come before the lock: the sink takes the same non-recursive mutex, so a
        // flush made while holding it could wait for ever.
        QorvLog::flush();
        QMutexLocker lock(&logMutex);
        return log;
    }
    // The REQ body of the n-th request of the protocol (-1: the last), as the server got it.
    QString documentOf(const char* protocol, int n = -1) const
    {
        QStringList bodies;
        // The dot does not match a line break, so a request is found when its REQ element stands
        // on one line.
        static const QRegularExpression req(QStringLiteral("<REQ name='([^']*)'>(.*)</REQ>"));
        for (const auto& r : servlet.server.requests()) {
            // A decoder keeps state between calls, so each request gets a new one.
            QStringDecoder decoder("GB18030");
            const auto m = req.match(decoder.decode(r.body));
            if (m.captured(1) == QLatin1String(protocol)) bodies.append(m.captured(2));
        }
        // An empty string means the protocol was not sent; an index past the last request gives
        // the same.
        if (bodies.isEmpty()) return QString();
        return n < 0 ? bodies.last() : bodies.value(n);
    }
    QStringList pathsOf(const char* protocol) const
    {
        // Keeps one entry per request, repeats included, so comparing with a one-element list also
        // proves a single send.
        QStringList paths;
        for (const auto& [path, protocolName] : servlet.sent())
            if (protocolName == QLatin1String(protocol)) paths.append(path);
        return paths;
    }
    static QString alertText()
    {
        // No alert and an alert without text both read as empty, so wait with waitAlert() before
        // comparing.
        AlertController* top = AlertController::topAlert();
        return top ? top->message() : QString();
    }
    static bool waitAlert() { return pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000); }
    QString text(const char* key) const { return saleM6Profile().module.bundle().localizedString(QLatin1String(key)); }
    int observe(const char* name)
    {
        // The count is shared by the notice block and the list, so it stays valid when the list
        // grows. The index returned is the handle for posts().
        auto count = std::make_shared<int>(0);
        counters.append(count);
        ModuleNotifications::observe(saleM6Profile().module, QLatin1String(name), window.get(),
                                     [count](const Notification&) { ++*count; });
        return int(counters.size()) - 1;
    }
    int posts(int observer) const { return *counters.at(observer); }

    // A delivery form holding 210001 (500) and 210009 (80), with the warehouses of 210001:
    // WH01 with 300, WH02 with 800.
    SaleM6_BillRegisterViewController* deliveryForm()
    {
        // Both replies are scripted before the push, since the form asks for its holdings by
        // itself once shown. The 500 held lies between the warehouses' 300 and 800, so either side
        // can be the lower bound.
        servlet.script(QStringLiteral("issue_enable_delivery_query"),
                       {saleBillList("issue_enable_delivery_query",
                                 QStringLiteral("<REC><COI>210001</COI><DQ>500</DQ></REC><REC><COI>210009</COI><DQ>80</DQ></REC>"))});
        servlet.script(QStringLiteral("issue_warehouse_query"),
                       {saleBillList("issue_warehouse_query",
                                 QStringLiteral("<REC><COI>210001</COI><WHI>WH01</WHI><WHN>一号库</WHN><Q>300</Q></REC>"
                                                "<REC><COI>210001</COI><WHI>WH02</WHI><WHN>二号库</WHN><Q>800</Q></REC>"))});
        auto* form = show(new SaleM6_BillRegisterViewController);
        // An ASSERT cannot be used in a function that returns a value, so a failure here is
        // recorded and the form is still returned.
        EXPECT_TRUE(pumpUntil([&] { return form->holdings().size() == 2; }, 10000));
        return form;
    }
    // Chooses the holding and the warehouse of the rows given and waits for the unit
    // looked up at the warehouse's end of editing.
    void chooseDelivery(SaleM6_BillRegisterViewController* form, int holding, int warehouse, qint64 unit)
    {
        // Two look-ups: at the choice and at the warehouse's end of editing; both answered.
        const int before = servlet.count(QStringLiteral("commodity_query"));
        form->chooseCommodity(holding);
        // The warehouses arrive after the choice and are picked by index, so both must be there
        // first. A failed ASSERT leaves this helper alone; the calling test goes on.
        ASSERT_TRUE(pumpUntil([&] { return form->warehouses().size() == 2; }, 10000));
        form->chooseWarehouse(warehouse);
        form->textFieldDidEndEditing(form->tx_warehouse);
        ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("commodity_query")) >= before + 2; }, 10000));
        // The count above shows that the requests arrived, not that their answers were taken in,
        // hence this second wait.
        ASSERT_TRUE(pumpUntil([&] { return form->chosenUnit() == unit; }, 10000));
        settle();
    }

    ProtocolServlet servlet;
    RecordingHost host;
    std::unique_ptr<MainWindow> window;
    NavigationController* nav = nullptr;
    QMutex logMutex;
    QString log;
    QList<std::shared_ptr<int>> counters;
};


} // namespace qorv::test
