// Lists asked again by update stamp, after the centre restarted and counts its stamps from
// the beginning again: the first reply from the restarted centre carries a stamp below
// the held one, and each list drops what it held and asks for the whole list, so orders
// the centre took since its restart are listed (and can be withdrawn) and the old
// centre's are gone.
#include "M3SessionFixture.h"
#include "M3TradeTemplate/Conditions/M3Trade_ConditionOrderVC.h"
#include "M3TradeTemplate/Delivery/M3Trade_DelayListVC.h"
#include "M3TradeTemplate/Orders/M3Trade_OrderCancelVC.h"
#include "M3TradeTemplate/Queries/M3Trade_CardQueryVC.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Builds an accepted reply: RETCODE is 0, the stamp goes into UT and the rows into RESULTLIST. An
// empty rows string leaves RESULTLIST empty, which is how the centre says that nothing changed
// since the stamp asked with.
QByteArray stamped(const char* protocol, const char* stamp, const QString& rows)
{
    return protocolReply(u(protocol), QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>%1</UT>"
                                                     "<TTLREC>0</TTLREC></RESULT><RESULTLIST>%2</RESULTLIST>")
                                          .arg(QLatin1String(stamp), rows));
}

// The number is the one part that varies between these records, so it alone tells an old centre's
// order from one taken after the restart.
QString order(const char* number)
{
    return QStringLiteral("<REC><OR_N>%1</OR_N><TIME>2026-01-05 10:20:30</TIME><STA>1</STA><TYPE>1</TYPE>"
                          "<SE_F>1</SE_F><TR_I>t1</TR_I><CO_I>C1</CO_I><PRI>10.05</PRI><QTY>3</QTY><BAL>3</BAL></REC>")
        .arg(QLatin1String(number));
}

QString conditionOrder(const char* number)
{
    return QStringLiteral("<REC><OR_N>%1</OR_N><STA>1</STA><TYPE>1</TYPE><SE_F>1</SE_F><CO_I>C1</CO_I>"
                          "<PRI>10.1</PRI><QTY>5</QTY><EMDATE>2026-01-09</EMDATE><CONCO_I>C1</CONCO_I>"
                          "<CONPRICE>12.5</CONPRICE><CONTYPE>1</CONTYPE><CONOPERATOR>-2</CONOPERATOR></REC>")
        .arg(QLatin1String(number));
}

QString declaration(const char* number)
{
    return QStringLiteral("<REC><OR_N>%1</OR_N><TIME>10:00:00</TIME><STA>1</STA><TYPE>1</TYPE><SE_F>1</SE_F>"
                          "<TR_I>t1</TR_I><CO_I>C1</CO_I><QTY>5</QTY><NO_QTY>5</NO_QTY></REC>")
        .arg(QLatin1String(number));
}

// Works on a container whose elements carry orderNumber. The result is sorted, so the test
// compares which orders are listed and not the order a screen puts them in. The sort compares
// text, which is enough for the single digits used here.
template <typename Rows>
QStringList numbers(const Rows& rows)
{
    QStringList out;
    for (const auto& r : rows) out.append(r.orderNumber);
    out.sort();
    return out;
}

// The query screens give their rows as texts looked up by a field name and not as records, so they
// need their own reader. Sorted for the same reason as numbers().
QStringList cardNumbers(M3Trade_CardQueryVC* screen)
{
    QStringList out;
    for (const auto& r : screen->cardList().rows()) out.append(r.text(u("orderNumber")));
    out.sort();
    return out;
}

// A list on screen: how to ask it again, what it lists (sorted) and the stamp it holds.
struct Listed {
    // Both functions hold the bare screen pointer, so they may be called just while that screen is
    // on the window, not after the root controller has been replaced.
    std::function<void()> query;
    std::function<QStringList()> keys;
};

class M3CentreRestartTest : public M3SessionTest {
protected:
    // Runs also when an assertion left the test in the middle of a case. The screen is replaced
    // and the event loop drained before the session's data is let go, so no screen is left reading
    // it.
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window->setRootViewController(new ViewController);
        settle();
        memory.reset();
        M3SessionTest::TearDown();
    }
    template <typename Page>
    Page* show(Page* page)
    {
        window->setRootViewController(new NavigationController(page));
        settle();
        return page;
    }
    std::shared_ptr<M3Trade_MemoryData> memory;
};

} // namespace

TEST_F(M3CentreRestartTest, EveryListAskedByStampAsksForTheWholeListWhenTheStampRunsBehind)
{
    const struct {
        const char* name;
        const char* protocol;
        std::function<QString(const char*)> row;
        std::function<Listed()> open;
        // Points at the stamp that belongs to the case's protocol, so one loop body can check it
        // on whatever session is current. The order query and the withdraw page name the same
        // stamp, and so do the two condition lists.
        std::atomic<qint64> M3Trade_MemoryData::*stamp;
    } cases[] = {
        {"order query", "my_order_query", order,
         [this] {
             auto* s = show(new M3Trade_OrderQueryVC(profile));
             return Listed{[s] { s->query(); }, [s] { return cardNumbers(s); }};
         },
         &M3Trade_MemoryData::orderLastUpdateTime},
        {"withdraw page", "my_order_query", order,
         [this] {
             auto* s = show(new M3Trade_OrderCancelVC(profile));
             return Listed{[s] { s->queryOrderData(); }, [s] { return numbers(s->dataArray()); }};
         },
         &M3Trade_MemoryData::orderLastUpdateTime},
        {"condition order query", "conditionorder_query", conditionOrder,
         [this] {
             auto* s = show(new M3Trade_ConditionOrderQueryVC(profile));
             return Listed{[s] { s->query(); }, [s] { return cardNumbers(s); }};
         },
         &M3Trade_MemoryData::conditionOrderLastUpdateTime},
        {"condition order page", "conditionorder_query", conditionOrder,
         [this] {
             auto* s = show(new M3Trade_ConditionOrderVC(profile));
             return Listed{[s] { s->queryOrderData(); }, [s] { return numbers(s->dataArray()); }};
         },
         &M3Trade_MemoryData::conditionOrderLastUpdateTime},
        {"delivery declarations", "delayorder_query", declaration,
         [this] {
             auto* s = show(new M3Trade_DelayListVC(profile, M3Trade_DelayListVC::Kind::Withdraw));
             return Listed{[s] { s->queryDelayOrderData(); }, [s] { return numbers(s->dataArray()); }};
         },
         &M3Trade_MemoryData::delayOrderLastUpdateTime},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scriptStart();
        // A new session for each case: since some lists share a stamp, one left by the case before
        // would change what the next screen asks with.
        memory = startSession();
        const QString protocol = u(c.protocol);
        // The old centre's list, then the restarted centre: nothing since 40 (it has only
        // counted to 3), and then its whole list.
        servlet.script(protocol, {stamped(c.protocol, "40", c.row("1")), stamped(c.protocol, "3", QString()),
                                  stamped(c.protocol, "5", c.row("2") + c.row("3"))});
        // Session start may already have asked this protocol, so the expected count is relative:
        // the three scripted replies are taken and no fourth request follows.
        const int before = servlet.count(protocol);
        const Listed list = c.open();
        ASSERT_TRUE(waitFor([&] { return list.keys() == QStringList{u("1")}; })) << list.keys().join(u(","));
        ASSERT_EQ(((*memory).*c.stamp).load(), 40);

        list.query();
        ASSERT_TRUE(waitFor([&] { return servlet.count(protocol) >= before + 3; }));
        // Read after the third request is counted, because the element is that of the latest
        // request. The reply's 3 is below the held 40, so the list must ask from 0 and not from 3
        // or 40.
        EXPECT_EQ(servlet.element(protocol, u("UT")), u("0")) << "the whole list asked";
        EXPECT_TRUE(waitFor([&] { return list.keys() == (QStringList{u("2"), u("3")}); })) << list.keys().join(u(","));
        EXPECT_EQ(((*memory).*c.stamp).load(), 5) << "the restarted centre's stamp";
        settle();
        // If 40 were still held when the whole list came with stamp 5, 5 < 40 would look like
        // another restart and the list would keep asking. Draining events first gives such an
        // extra request time to show.
        EXPECT_EQ(servlet.count(protocol), before + 3) << "asked whole once, not again and again";
        window->setRootViewController(new ViewController);
        settle();
        memory.reset();
    }
}
