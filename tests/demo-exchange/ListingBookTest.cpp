// The demo direct-sell market: its own commodities on a second M6 trade servlet, and the
// listing book's configuration and board counter.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "ListingBook.h"
#include "ReplyText.h"

using namespace demo;
using demo::test::ReplyText;

namespace {

const QString kPath = QStringLiteral("/directsell-frontend-trade/mobileHttpServlet");
const QString kTrader = QStringLiteral("demo001");

class ListingBookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ReplyText logon = demo::test::ask(exchange, QStringLiteral("user_login"), {{"U", kTrader}, {"PASSWORD", "111111"}});
        session = logon.element(QStringLiteral("RETCODE"));
        ASSERT_GT(session.toLongLong(), 0);
    }
    ReplyText ask(const QString& protocol, QMap<QString, QString> fields = {}, bool signedIn = false)
    {
        if (signedIn) {
            fields.insert(QStringLiteral("U"), kTrader);
            fields.insert(QStringLiteral("SI"), session);
        }
        XmlRequest req;
        req.protocol = protocol;
        req.fields = fields;
        req.wellFormed = true;
        req.path = kPath;
        return ReplyText{exchange.protocols().answer(req).text()};
    }
    ReplyText board(const QString& counter) { return ask(QStringLiteral("commodity_bid_query"), {{"C", counter}}); }

    DemoExchange exchange{Options{}};
    QString session;
};

TEST_F(ListingBookTest, TheDirectSellServletListsItsOwnCommoditiesWithOneSuspended)
{
    const ReplyText commodities = ask(QStringLiteral("commodity_query"), {{"COI", ""}, {"UT", ""}}, true);
    ASSERT_EQ(commodities.element(QStringLiteral("RETCODE")), QStringLiteral("0"));
    EXPECT_EQ(commodities.all(QStringLiteral("COI")),
              QStringList({"120001", "120002", "120003", "120004", "120005", "120006"}));
    EXPECT_EQ(commodities.all(QStringLiteral("CS")), QStringList({"0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(commodities.all(QStringLiteral("TP")), QStringList({"0", "1", "2", "3", "4", "0"}));
    EXPECT_EQ(ask(QStringLiteral("directfirm_commodity_query"), {}, true).all(QStringLiteral("COI")), QStringList({"120002"}));
    EXPECT_FALSE(ask(QStringLiteral("systime_query"), {}, true).element(QStringLiteral("TD")).isEmpty());
    EXPECT_EQ(ask(QStringLiteral("firm_info"), {}, true).element(QStringLiteral("RETCODE")), QStringLiteral("0"));
}

TEST_F(ListingBookTest, TheListingModeIsSetByTheControlRequest)
{
    ReplyText config = ask(QStringLiteral("clientconfig_query"));
    EXPECT_EQ(config.element(QStringLiteral("PS")), QStringLiteral("0"));
    EXPECT_EQ(config.element(QStringLiteral("BD")), QStringLiteral("0"));
    ask(QLatin1String(ListingBook::modeProtocol()), {{"PS", "2"}, {"BD", "1"}});
    config = ask(QStringLiteral("clientconfig_query"));
    EXPECT_EQ(config.element(QStringLiteral("PS")), QStringLiteral("2"));
    EXPECT_EQ(config.element(QStringLiteral("BD")), QStringLiteral("1"));
}

TEST_F(ListingBookTest, TheBoardAnswersWholeOnZeroThenChangesAndAskedAReloadOnceAfterAListing)
{
    const ReplyText whole = board(QStringLiteral("0"));
    // The suspended and the kept-back commodities are not on the board.
    EXPECT_EQ(whole.all(QStringLiteral("COI")), QStringList({"120001", "120002", "120003", "120004", "120005"}));
    EXPECT_EQ(whole.all(QStringLiteral("CON")).size(), 5);
    EXPECT_TRUE(whole.element(QStringLiteral("RP")).isNull());
    const QString c1 = whole.element(QStringLiteral("C"));

    // Changes since: the one price that moved, the rest empty.
    const ReplyText changes = board(c1);
    EXPECT_EQ(changes.all(QStringLiteral("COI")), QStringList({"120001"}));
    EXPECT_NE(changes.element(QStringLiteral("SLP")), whole.all(QStringLiteral("SLP")).at(0));
    EXPECT_EQ(changes.element(QStringLiteral("SQ")), QString(""));
    EXPECT_TRUE(changes.all(QStringLiteral("CON")).isEmpty());
    const QString c2 = changes.element(QStringLiteral("C"));
    EXPECT_NE(c2, c1);

    ASSERT_EQ(ask(QLatin1String(ListingBook::addCommodityProtocol()), {{"COI", "120007"}}).element(QStringLiteral("RETCODE")),
              QStringLiteral("0"));
    EXPECT_NE(ask(QLatin1String(ListingBook::addCommodityProtocol()), {{"COI", "120007"}}).element(QStringLiteral("RETCODE")),
              QStringLiteral("0")) << "listed once";
    const ReplyText afterListing = board(c2);
    EXPECT_FALSE(afterListing.element(QStringLiteral("RP")).isNull());
    EXPECT_TRUE(afterListing.all(QStringLiteral("COI")).contains(QStringLiteral("120007")));
    const ReplyText next = board(afterListing.element(QStringLiteral("C")));
    EXPECT_TRUE(next.element(QStringLiteral("RP")).isNull()) << "the reload is asked once";
    EXPECT_TRUE(board(QStringLiteral("0")).element(QStringLiteral("RP")).isNull()) << "never on a whole board";
    EXPECT_TRUE(ask(QStringLiteral("commodity_query"), {{"COI", ""}}, true).all(QStringLiteral("COI")).contains(QStringLiteral("120007")));
}

} // namespace
