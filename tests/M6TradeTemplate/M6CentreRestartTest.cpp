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

namespace {

QByteArray deals(const QString& rows)
{
    return replyDocument("trade_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>0</TC><REW>1</REW>"
                                                      "</RESULT><RESULTLIST>%1</RESULTLIST>")
                                            .arg(rows));
}

QString deal(const QString& number)
{
    return QStringLiteral("<REC><TN>%1</TN><ON>8%1</ON><TI>2026-01-05 10:00:00</TI><COI>C2</COI><BS>1</BS><OC>1</OC>"
                          "<TP>12.5</TP><TQ>1</TQ><TF>1.2</TF><ACF>0.3</ACF><CPL>0</CPL></REC>")
        .arg(number);
}

} // namespace

// The trader logs on again after the centre restarted, and the restarted centre's counter
// has already passed the stamp the day's files hold: nothing in its answers would tell. The
// new session asks orders and deals whole, and the answers replace what the files brought
// back, so the old centre's go and the order and fill it took since are listed. Within one
// session the lists ask only for changes; the pull (刷新) asks whole.
TEST_F(M6CentreRestartTest, ANewSessionAsksOrdersAndDealsWholeAndTheAnswersReplaceTheOldCentresRows)
{
    auto memory = startSession();
    QString oldOrders, oldDeals;
    QStringList oldOrderNumbers, oldDealNumbers;
    for (int i = 1; i <= 6; ++i) {
        const QByteArray number = QByteArray::number(100 + i);
        oldOrders += order(number.constData());
        oldDeals.prepend(deal(QString::fromLatin1(number)));
        oldOrderNumbers.append(QString::fromLatin1(number));
        oldDealNumbers.append(QString::fromLatin1(number));
    }
    server.script(QStringLiteral("my_order_query"), {stamped("my_order_query", "40", oldOrders), stamped("my_order_query", "41", QString())});
    server.script(QStringLiteral("trade_query"), {deals(oldDeals), deals(QString())});
    int before = server.count(QStringLiteral("my_order_query"));
    auto* orders = show(new M6Trade_OrderInfoVC(profile));
    ASSERT_TRUE(waitFor([&] { return values(orders->cardList().rows(), "orderBillNum") == oldOrderNumbers; }));
    EXPECT_EQ(server.element(QStringLiteral("my_order_query"), QStringLiteral("UT"), before), QStringLiteral("0"));
    orders->query();
    ASSERT_TRUE(waitForRequests("my_order_query", before + 2));
    EXPECT_EQ(server.element(QStringLiteral("my_order_query"), QStringLiteral("UT")), QStringLiteral("40"))
        << "within one session only the changes";
    before = server.count(QStringLiteral("trade_query"));
    auto* dealList = show(new M6Trade_DealDetailVC(profile));
    ASSERT_TRUE(waitFor([&] { return values(dealList->cardList().rows(), "dealNum") == oldDealNumbers; }));
    EXPECT_TRUE(server.element(QStringLiteral("trade_query"), QStringLiteral("LTI"), before).isEmpty());
    dealList->query();
    ASSERT_TRUE(waitForRequests("trade_query", before + 2));
    EXPECT_EQ(server.element(QStringLiteral("trade_query"), QStringLiteral("LTI")), QStringLiteral("106"))
        << "within one session only newer deals";
    window->setRootViewController(new ViewController);
    settle();

    // The session ends (its lists go to the day's files), the centre restarts, the trader
    // logs on again: the files bring the old centre's rows back.
    memory->dispose();
    memory = startSession();
    ASSERT_EQ(memory->snapshot(M6Trade_MemoryData::kOrderArray)->size(), 6);
    ASSERT_EQ(memory->snapshot(M6Trade_MemoryData::kDealDetailsArray)->size(), 6);

    server.script(QStringLiteral("my_order_query"), {stamped("my_order_query", "950", order("1"))});
    server.script(QStringLiteral("trade_query"), {deals(deal(QStringLiteral("1")))});
    before = server.count(QStringLiteral("my_order_query"));
    orders = show(new M6Trade_OrderInfoVC(profile));
    ASSERT_TRUE(waitForRequests("my_order_query", before + 1));
    EXPECT_EQ(server.element(QStringLiteral("my_order_query"), QStringLiteral("UT"), before), QStringLiteral("0"))
        << "not since the old centre's 40";
    EXPECT_TRUE(waitFor([&] { return values(orders->cardList().rows(), "orderBillNum") == QStringList{"1"}; }));
    EXPECT_EQ(memory->orderLastUpdateTime(), 950);
    before = server.count(QStringLiteral("trade_query"));
    dealList = show(new M6Trade_DealDetailVC(profile));
    ASSERT_TRUE(waitForRequests("trade_query", before + 1));
    EXPECT_TRUE(server.element(QStringLiteral("trade_query"), QStringLiteral("LTI"), before).isEmpty())
        << "the newest page, not above the old centre's 106";
    EXPECT_TRUE(waitFor([&] { return values(dealList->cardList().rows(), "dealNum") == QStringList{"1"}; }));

    // The pull asks whole, and its answer replaces the list.
    server.script(QStringLiteral("trade_query"), {deals(deal(QStringLiteral("2")))});
    before = server.count(QStringLiteral("trade_query"));
    dealList->tableView()->refreshHeader()->trigger();
    ASSERT_TRUE(waitFor([&] { return values(dealList->cardList().rows(), "dealNum") == QStringList{"2"}; }));
    EXPECT_TRUE(server.element(QStringLiteral("trade_query"), QStringLiteral("LTI"), before).isEmpty());
}
