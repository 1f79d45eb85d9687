// Lists asked again by update stamp, after the centre restarted and counts its stamps from
// the beginning again: the first reply from the restarted centre carries a stamp below
// the held one, and each list drops what it held and asks for the whole list, so orders
// and holdings the centre has since its restart are listed and the old centre's are gone.
#include "QuoteOrderScreensFixture.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderCancelVC.h"
#include "QuoteTemplate/Orders/QuoteTrade_SJJC_ViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZDPC_ViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZJJC_ViewController.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "QuoteTemplate/Queries/QuoteTrade_QueryScreens.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {

QByteArray stamped(const char* protocol, const char* stamp, const QString& rows)
{
    return quoteReply(protocol, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>%1</UT></RESULT>"
                                               "<RESULTLIST>%2</RESULTLIST>")
                                    .arg(QLatin1String(stamp), rows));
}

QString order(const char* number)
{
    return QStringLiteral("<REC><ON>%1</ON><OS>1</OS><BS>1</BS><OC>1</OC><OTY>1</OTY><COI>C1</COI><OP>10.5</OP>"
                          "<FM>100</FM><FF>1.5</FF><OQ>2</OQ><SL>0</SL><SP>0</SP><HN>0</HN><OBD>3</OBD></REC>")
        .arg(QLatin1String(number));
}

// One holding per commodity: "1" is C1, "2" C2 and so on.
QString holding(const char* n)
{
    return QStringLiteral("<REC><COI>C%1</COI><BS>1</BS><HQ>2</HQ><AH>10</AH><OA>10</OA><MAR>5</MAR></REC>")
        .arg(QLatin1String(n));
}

QString holdingBill(const char* number)
{
    return QStringLiteral("<REC><HN>%1</HN><COI>C1</COI><BS>1</BS><OQ>2</OQ><HQ>2</HQ><OP>10</OP><HP>10.2</HP>"
                          "<SL>0</SL><SP>0</SP></REC>")
        .arg(QLatin1String(number));
}

template <typename Rows, typename Key>
QStringList keys(const Rows& rows, Key key)
{
    QStringList out;
    for (const auto& r : rows) out.append(key(r));
    out.sort();
    return out;
}

// A list on screen: how to ask it again and what it lists (sorted); pull is the trader's
// pull to refresh (none where the screen has no pull).
struct Listed {
    std::function<void()> query;
    std::function<QStringList()> keys;
    std::function<void()> pull = {};
};

// One case of a table: a list on screen, what it asks and how its rows are written.
struct ListedCase {
    const char* name;
    const char* protocol;
    std::function<QString(const char*)> row;
    std::function<Listed()> open;
};

// The pull of a table, made as the screen makes it.
std::function<void()> pullOf(TableView* table)
{
    return [table] {
        ASSERT_TRUE(table->refreshHeader());
        table->refreshHeader()->trigger();
    };
}

class QuoteCentreRestartTest : public QuoteOrderScreensTest {
protected:
    template <typename Screen>
    Screen* show(Screen* screen)
    {
        window->setRootViewController(new NavigationController(screen));
        settle();
        return screen;
    }
    void closeScreens()
    {
        window->setRootViewController(new ViewController);
        settle();
    }
    QString sentStamp(const QString& protocol, int at) const { return element(server.bodies(protocol).value(at), QStringLiteral("UT")); }

    // The close tabs ask only after a pause on the clock.
    void afterPause() { clock->advance(600); }
    // The three screens that list holdings, each as a list on screen.
    Listed holdingsScreen()
    {
        auto* s = show(new QuoteTrade_HoldingQueryVC(profile));
        return Listed{[s] { s->queryHoldingCommodityData(); },
                      [s] { return keys(s->dataArray(), [](const auto& h) { return h->commodityID.mid(1); }); },
                      pullOf(s->holdingQueryTableView())};
    }
    Listed marketCloseTab()
    {
        QuoteTrade_NSUserDefaultsTools(profile).setIsSJJCTappedInCommodityInfo(true);
        auto* s = show(new QuoteTrade_SJJC_ViewController(profile));
        return Listed{[s] { s->queryHoldingCommodityData(); },
                      [s] { return keys(s->holdings(), [](const auto& h) { return h->commodityID.mid(1); }); }};
    }
    Listed designatedCloseTab()
    {
        auto* s = show(new QuoteTrade_ZDPC_ViewController(profile));
        afterPause();
        return Listed{[this, s] {
                          s->queryHoldingCommodityData();
                          afterPause();
                      },
                      [s] { return keys(s->holdingDataArray(), [](const auto& d) { return d->holdingID; }); },
                      [this, s] {
                          pullOf(s->tableView())();
                          afterPause();
                      }};
    }
};

} // namespace

TEST_F(QuoteCentreRestartTest, EveryListAskedByStampAsksForTheWholeListWhenTheStampRunsBehind)
{
    const ListedCase cases[] = {
        {"order query", "my_order_query", order,
         [this] {
             auto* s = show(new QuoteTrade_OrderQueryVC(profile));
             return Listed{[s] { s->queryOrderData(); },
                           [s] { return keys(s->dataArray(), [](const CardRow& r) { return r.text(QStringLiteral("orderNO")); }); }};
         }},
        {"withdraw page", "my_order_query", order,
         [this] {
             auto* s = show(new QuoteTrade_OrderCancelVC(profile));
             return Listed{[s] { s->queryOrderData(); },
                           [s] { return keys(s->dataArray(), [](const auto& o) { return o->orderNO; }); }};
         }},
        {"holdings", "hold_query", holding, [this] { return holdingsScreen(); }},
        {"market close tab", "hold_query", holding, [this] { return marketCloseTab(); }},
        {"designated close tab", "holddetail_query", holdingBill, [this] { return designatedCloseTab(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fillSession();
        const QString protocol = QLatin1String(c.protocol);
        // The old centre's list, then the restarted centre: nothing since 40 (it has only
        // counted to 3), and then its whole list.
        server.script(protocol, {stamped(c.protocol, "40", c.row("1")), stamped(c.protocol, "3", QString()),
                                 stamped(c.protocol, "5", c.row("2") + c.row("3"))});
        const int before = server.count(protocol);
        const Listed list = c.open();
        ASSERT_TRUE(pumpUntil([&] { return list.keys() == QStringList{"1"}; })) << list.keys().join(u',').toStdString();

        list.query();
        ASSERT_TRUE(pumpUntil([&] { return server.count(protocol) >= before + 3; }));
        EXPECT_EQ(element(server.bodies(protocol).value(before + 2), QStringLiteral("UT")), QString()) << "the whole list";
        EXPECT_TRUE(pumpUntil([&] { return list.keys() == (QStringList{"2", "3"}); })) << list.keys().join(u',').toStdString();
        settle();
        EXPECT_EQ(server.count(protocol), before + 3) << "asked whole once, not again and again";
        window->setRootViewController(new ViewController);
        settle();
    }
}

// The trader logs on again after the centre restarted, and the restarted centre's counter has
// already passed the stamp the day's file holds: nothing in its answers would tell. The new
// session asks the orders whole and the answer replaces what the file brought back, so the old
// centre's orders go and the one it took since its restart is listed. Within the session the
// lists ask only for changes; an answer asked in a session that has ended is dropped; the
// pull (刷新) asks whole.
TEST_F(QuoteCentreRestartTest, ANewSessionAsksTheOrdersWholeAndTheAnswerReplacesTheOldCentresOrders)
{
    const QString protocol = QStringLiteral("my_order_query");
    const auto orderNumbers = [](const auto& orders) {
        return keys(orders, [](const auto& o) { return o->orderNO; });
    };
    const struct {
        const char* name;
        std::function<Listed()> open;
    } cases[] = {
        {"order query",
         [this] {
             auto* s = show(new QuoteTrade_OrderQueryVC(profile));
             return Listed{[s] { s->queryOrderData(); },
                           [s] { return keys(s->dataArray(), [](const CardRow& r) { return r.text(QStringLiteral("orderNO")); }); },
                           pullOf(s->tableView())};
         }},
        {"withdraw page",
         [this, orderNumbers] {
             auto* s = show(new QuoteTrade_OrderCancelVC(profile));
             return Listed{[s] { s->queryOrderData(); }, [s, orderNumbers] { return orderNumbers(s->dataArray()); },
                           pullOf(s->orderQueryTableView())};
         }},
        {"limit tab",
         [this, orderNumbers] {
             auto* s = show(new QuoteTrade_ZJJC_ViewController(profile));
             return Listed{[s] { s->queryOrderData(); }, [s, orderNumbers] { return orderNumbers(s->cancelDataArray()); },
                           pullOf(s->tableView())};
         }},
    };
    QString oldOrders;
    QStringList oldNumbers;
    for (int i = 1; i <= 6; ++i) {
        const QByteArray number = QByteArray::number(100 + i);
        oldOrders += order(number.constData());
        oldNumbers.append(QString::fromLatin1(number));
    }
    oldNumbers.sort();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        memory->dispose();
        memory = startSession();
        // The old centre: the first ask is whole, the next asks since what it gave.
        server.script(protocol, {stamped("my_order_query", "40", oldOrders), stamped("my_order_query", "41", QString())});
        int asked = server.count(protocol);
        Listed list = c.open();
        ASSERT_TRUE(pumpUntil([&] { return list.keys() == oldNumbers; })) << list.keys().join(u',').toStdString();
        EXPECT_EQ(sentStamp(protocol, asked), QString()) << "the session's first ask is whole";
        list.query();
        ASSERT_TRUE(pumpUntil([&] { return server.count(protocol) == asked + 2; }));
        EXPECT_EQ(sentStamp(protocol, asked + 1), QStringLiteral("40")) << "within one session only the changes";
        closeScreens();

        // The session ends (its orders go to the day's file), the centre restarts, and the
        // trader logs on again: the file brings the old centre's orders back.
        memory->dispose();
        memory = startSession();
        ASSERT_EQ(memory->snapshot(QuoteTrade_MemoryData::kOrderArray)->size(), 6);

        // The restarted centre has counted past 40 and numbers its orders anew.
        server.script(protocol, {stamped("my_order_query", "950", order("1"))});
        asked = server.count(protocol);
        list = c.open();
        ASSERT_TRUE(pumpUntil([&] { return server.count(protocol) > asked; }));
        EXPECT_EQ(sentStamp(protocol, asked), QString()) << "not since the old centre's 40";
        EXPECT_TRUE(pumpUntil([&] { return list.keys() == QStringList{"1"}; })) << list.keys().join(u',').toStdString();
        EXPECT_EQ(memory->orderLastUpdateTime(), QStringLiteral("950"));

        // A change within the session is merged.
        server.script(protocol, {stamped("my_order_query", "951", order("2"))});
        asked = server.count(protocol);
        list.query();
        EXPECT_TRUE(pumpUntil([&] { return list.keys() == (QStringList{"1", "2"}); })) << list.keys().join(u',').toStdString();
        EXPECT_EQ(sentStamp(protocol, asked), QStringLiteral("950"));

        // The pull asks whole, and its answer replaces the list: order 1 is gone.
        server.script(protocol, {stamped("my_order_query", "952", order("2") + order("3"))});
        asked = server.count(protocol);
        list.pull();
        EXPECT_TRUE(pumpUntil([&] { return list.keys() == (QStringList{"2", "3"}); })) << list.keys().join(u',').toStdString();
        EXPECT_EQ(sentStamp(protocol, asked), QString());
        EXPECT_EQ(orderNumbers(*memory->snapshot(QuoteTrade_MemoryData::kOrderArray)), (QStringList{"2", "3"}));

        // An answer asked in the session that ends meanwhile is dropped: it leaves neither its
        // order nor its stamp to the next session, whose first ask is whole.
        server.hold(protocol);
        server.script(protocol, {stamped("my_order_query", "953", order("4"))});
        asked = server.count(protocol);
        list.query();
        ASSERT_TRUE(pumpUntil([&] { return server.count(protocol) > asked; }));
        fillSession();
        server.release();
        settle();
        pumpFor(100);
        EXPECT_EQ(list.keys(), (QStringList{"2", "3"})) << "nothing of the ended session's answer";
        EXPECT_TRUE(memory->snapshot(QuoteTrade_MemoryData::kOrderArray)->isEmpty());
        EXPECT_TRUE(memory->orderList.asksWhole(memory->epoch()));
        closeScreens();
    }
}

// A holdings list lives with its screen: when the session on its screen ends and a new one
// starts (a logon again after the centre restarted), its next ask is whole and the answer
// replaces the old centre's lines, whatever the stamps say; an answer asked in the ended
// session is dropped; the pull (where the screen has one) asks whole.
TEST_F(QuoteCentreRestartTest, HoldingListsAskWholeInANewSessionAndOnThePull)
{
    const ListedCase cases[] = {
        {"holdings", "hold_query", holding, [this] { return holdingsScreen(); }},
        {"market close tab", "hold_query", holding, [this] { return marketCloseTab(); }},
        {"designated close tab", "holddetail_query", holdingBill, [this] { return designatedCloseTab(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fillSession();
        const QString protocol = QLatin1String(c.protocol);
        server.script(protocol, {stamped(c.protocol, "40", c.row("1")), stamped(c.protocol, "41", QString())});
        int asked = server.count(protocol);
        const Listed list = c.open();
        ASSERT_TRUE(pumpUntil([&] { return list.keys() == QStringList{"1"}; })) << list.keys().join(u',').toStdString();
        EXPECT_EQ(sentStamp(protocol, asked), QString());
        list.query();
        ASSERT_TRUE(pumpUntil([&] { return server.count(protocol) == asked + 2; }));
        EXPECT_EQ(sentStamp(protocol, asked + 1), QStringLiteral("40")) << "within one session only the changes";

        // An answer asked in the session that ends meanwhile is dropped.
        server.hold(protocol);
        server.script(protocol, {stamped(c.protocol, "42", c.row("9"))});
        asked = server.count(protocol);
        list.query();
        ASSERT_TRUE(pumpUntil([&] { return server.count(protocol) > asked; }));
        fillSession();
        server.release();
        settle();
        pumpFor(100);
        EXPECT_EQ(list.keys(), QStringList{"1"}) << "nothing of the ended session's answer";

        // The restarted centre has counted past 40: the new session asks whole, and the old
        // centre's line goes.
        server.script(protocol, {stamped(c.protocol, "950", c.row("2")), stamped(c.protocol, "951", c.row("3"))});
        asked = server.count(protocol);
        list.query();
        EXPECT_TRUE(pumpUntil([&] { return list.keys() == QStringList{"2"}; })) << list.keys().join(u',').toStdString();
        EXPECT_EQ(sentStamp(protocol, asked), QString()) << "not since the old centre's 40";
        list.query();
        EXPECT_TRUE(pumpUntil([&] { return list.keys() == (QStringList{"2", "3"}); })) << list.keys().join(u',').toStdString();
        EXPECT_EQ(sentStamp(protocol, asked + 1), QStringLiteral("950")) << "a change since the session's stamp";

        if (list.pull) {
            server.script(protocol, {stamped(c.protocol, "952", c.row("3"))});
            asked = server.count(protocol);
            list.pull();
            EXPECT_TRUE(pumpUntil([&] { return list.keys() == QStringList{"3"}; }))
                << "the whole list replaces: line 2 is gone; " << list.keys().join(u',').toStdString();
            EXPECT_EQ(sentStamp(protocol, asked), QString());
        }
        closeScreens();
    }
}
