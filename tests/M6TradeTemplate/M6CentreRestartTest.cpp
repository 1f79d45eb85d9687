// Lists asked again by update stamp, after the centre restarted and counts its stamps from
// the beginning again: the first reply from the restarted centre carries a stamp below
// the held one, and each list drops what it held and asks for the whole list, so orders
// the centre took since its restart are listed and the old centre's are gone.
#include "M6TradeSessionFixture.h"
#include "M6TradeTemplate/Queries/M6Trade_CardQueryVC.h"
#include "M6TradeTemplate/Queries/M6Trade_HoldingVCs.h"
#include "M6TradeTemplate/Queries/M6Trade_WithdrawOrderVC.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {

QByteArray stamped(const char* protocol, const char* stamp, const QString& rows)
{
    return replyDocument(protocol, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>0</TC><UT>%1</UT>"
                                                  "</RESULT><RESULTLIST>%2</RESULTLIST>")
                                       .arg(QLatin1String(stamp), rows));
}

QString order(const char* number)
{
    return QStringLiteral("<REC><ON>%1</ON><OT>2026-01-05 09:30:00</OT><OS>1</OS><COI>C1</COI><BS>1</BS><OC>1</OC>"
                          "<OP>12.5</OP><OQ>10</OQ><BAL>10</BAL></REC>")
        .arg(QLatin1String(number));
}

QString holding(const char* commodity)
{
    return QStringLiteral("<REC><COI>%1</COI><BS>1</BS><HAP>100</HAP><HQ>5</HQ><OFQ>0</OFQ><GQ>0</GQ><DQ>0</DQ>"
                          "<HF>500</HF><HM>50.00</HM><HPL>5</HPL><NPL>5</NPL></REC>")
        .arg(QLatin1String(commodity));
}

QString bill(const char* number)
{
    return QStringLiteral("<REC><HN>%1</HN><COI>C2</COI><BS>1</BS><P>12.50</P><OQ>5</OQ><HQ>3</HQ><GQ>0</GQ>"
                          "<HM>40.00</HM><HT>2026-01-05 10:00:00</HT></REC>")
        .arg(QLatin1String(number));
}

QStringList values(const QList<M6Trade_CardRow>& cards, const char* key)
{
    QStringList out;
    for (const auto& c : cards) out.append(c.value(QLatin1String(key)).toString());
    out.sort();
    return out;
}

class M6CentreRestartTest : public M6ScreenTest {};

// A list on screen: how to ask it again and what it lists (sorted).
struct Listed {
    std::function<void()> query;
    std::function<QStringList()> keys;
};

} // namespace

TEST_F(M6CentreRestartTest, EveryListAskedByStampAsksForTheWholeListWhenTheStampRunsBehind)
{
    const struct {
        const char* name;
        const char* protocol;
        std::function<QString(const char*)> row;
        std::function<Listed()> open;
        // The list always asks for the whole day: the restarted centre's reply replaces it.
        bool alwaysWhole;
    } cases[] = {
        {"orders", "my_order_query", order,
         [this] {
             auto* s = show(new M6Trade_OrderInfoVC(profile));
             return Listed{[s] { s->query(); }, [s] { return values(s->cardList().rows(), "orderBillNum"); }};
         },
         false},
        {"withdraw page", "my_order_query", order,
         [this] {
             auto* s = show(new M6Trade_WithdrawOrderVC(profile));
             return Listed{[s] { s->query(); }, [s] { return values(s->dataArray(), "orderNum"); }};
         },
         true},
        {"holdings", "hold_query", holding,
         [this] {
             auto* s = show(new M6Trade_OrderSummaryVC(profile));
             return Listed{[s] { s->query(); }, [s] { return values(s->cardList().rows(), "commodityID"); }};
         },
         false},
        {"holding detail", "holddetail_query", bill,
         [this] {
             auto* s = show(new M6Trade_OrderDetailVC(profile));
             return Listed{[s] { s->query(); }, [s] { return values(s->cardList().rows(), "positionBillNum"); }};
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto memory = startSession();
        const QString protocol = QLatin1String(c.protocol);
        // The old centre's list, then the restarted centre: nothing since 40 (it has only
        // counted to 3), and then its whole list.
        const QByteArray old = stamped(c.protocol, "40", c.row("1"));
        const QByteArray whole = stamped(c.protocol, "5", c.row("2") + c.row("3"));
        if (c.alwaysWhole) server.script(protocol, {old, whole});
        else server.script(protocol, {old, stamped(c.protocol, "3", QString()), whole});
        const int before = server.count(protocol);
        const Listed list = c.open();
        ASSERT_TRUE(waitForRequests(c.protocol, before + 1));
        ASSERT_TRUE(waitFor([&] { return list.keys() == QStringList{"1"}; })) << list.keys().join(u',').toStdString();

        list.query();
        const int asked = before + (c.alwaysWhole ? 2 : 3);
        ASSERT_TRUE(waitForRequests(c.protocol, asked));
        const QString sent = server.element(protocol, QStringLiteral("UT"));
        EXPECT_TRUE(sent.isEmpty() || sent == QLatin1String("0")) << "the whole list asked, not from " << sent.toStdString();
        EXPECT_TRUE(waitFor([&] { return list.keys() == (QStringList{"2", "3"}); })) << list.keys().join(u',').toStdString();
        if (QLatin1String(c.protocol) == QLatin1String("my_order_query")) {
            EXPECT_EQ(memory->orderLastUpdateTime(), 5) << "the restarted centre's stamp";
            const auto cache = memory->snapshot(M6Trade_MemoryData::kOrderArray);
            EXPECT_EQ(cache->size(), 2) << "the old centre's order is gone from the cache";
        }
        settle();
        EXPECT_EQ(server.count(protocol), asked) << "asked whole once, not again and again";
        window->setRootViewController(new ViewController);
        settle();
    }
}
