// Lists asked again by update stamp, after the centre restarted and counts its stamps from
// the beginning again: the first reply from the restarted centre carries a stamp below
// the held one, and each list drops what it held and asks for the whole list, so orders
// and holdings the centre has since its restart are listed and the old centre's are gone.
#include "QuoteOrderScreensFixture.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderCancelVC.h"
#include "QuoteTemplate/Orders/QuoteTrade_SJJC_ViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZDPC_ViewController.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "QuoteTemplate/Queries/QuoteTrade_QueryScreens.h"
#include "platform/ui/NavigationController.h"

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

// A list on screen: how to ask it again and what it lists (sorted).
struct Listed {
    std::function<void()> query;
    std::function<QStringList()> keys;
};

class QuoteCentreRestartTest : public QuoteOrderScreensTest {
protected:
    template <typename Screen>
    Screen* show(Screen* screen)
    {
        window->setRootViewController(new NavigationController(screen));
        settle();
        return screen;
    }
};

} // namespace

TEST_F(QuoteCentreRestartTest, EveryListAskedByStampAsksForTheWholeListWhenTheStampRunsBehind)
{
    // The close tabs ask only after a pause on the clock.
    const auto afterPause = [this] { clock->advance(600); };
    const struct {
        const char* name;
        const char* protocol;
        std::function<QString(const char*)> row;
        std::function<Listed()> open;
    } cases[] = {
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
        {"holdings", "hold_query", holding,
         [this] {
             auto* s = show(new QuoteTrade_HoldingQueryVC(profile));
             return Listed{[s] { s->queryHoldingCommodityData(); },
                           [s] { return keys(s->dataArray(), [](const auto& h) { return h->commodityID.mid(1); }); }};
         }},
        {"market close tab", "hold_query", holding,
         [this] {
             QuoteTrade_NSUserDefaultsTools(profile).setIsSJJCTappedInCommodityInfo(true);
             auto* s = show(new QuoteTrade_SJJC_ViewController(profile));
             return Listed{[s] { s->queryHoldingCommodityData(); },
                           [s] { return keys(s->holdings(), [](const auto& h) { return h->commodityID.mid(1); }); }};
         }},
        {"designated close tab", "holddetail_query", holdingBill,
         [this, afterPause] {
             auto* s = show(new QuoteTrade_ZDPC_ViewController(profile));
             afterPause();
             return Listed{[s, afterPause] {
                               s->queryHoldingCommodityData();
                               afterPause();
                           },
                           [s] { return keys(s->holdingDataArray(), [](const auto& d) { return d->holdingID; }); }};
         }},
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
