// The demo sale market: the issue book over the sale market's own commodities, its listing
// settings set by the control request, and the listing board's counter.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "ReplyText.h"
#include "SaleListingBook.h"

using namespace demo;
using demo::test::ReplyText;

namespace {

const QString kSalePath = QStringLiteral("/sale-frontend-trade/mobileHttpServlet");
const QString kSaleTrader = QStringLiteral("demo001");

class SaleListingBookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ReplyText logon =
            demo::test::ask(exchange, QStringLiteral("user_login"), {{"U", kSaleTrader}, {"PASSWORD", "111111"}});
        session = logon.element(QStringLiteral("RETCODE"));
        ASSERT_GT(session.toLongLong(), 0);
    }
    ReplyText ask(const QString& protocol, QMap<QString, QString> fields = {}, bool signedIn = false)
    {
        if (signedIn) {
            fields.insert(QStringLiteral("U"), kSaleTrader);
            fields.insert(QStringLiteral("SI"), session);
        }
        XmlRequest req;
        req.protocol = protocol;
        req.fields = fields;
        req.wellFormed = true;
        req.path = kSalePath;
        return ReplyText{exchange.protocols().answer(req).text()};
    }

    DemoExchange exchange{Options{}};
    QString session;
};

} // namespace

TEST_F(SaleListingBookTest, TheSaleServletListsItsCommoditiesOfEveryStatus)
{
    const ReplyText commodities = ask(QStringLiteral("commodity_query"), {{"COI", ""}, {"UT", ""}}, true);
    ASSERT_EQ(commodities.code(), 0);
    EXPECT_EQ(commodities.all(QStringLiteral("COI")), QStringList({"210001", "210002", "210003", "210004", "210005"}));
    EXPECT_EQ(commodities.all(QStringLiteral("CS")), QStringList({"0", "0", "0", "1", "2"}));
    EXPECT_FALSE(ask(QStringLiteral("systime_query"), {}, true).element(QStringLiteral("TD")).isEmpty());
    EXPECT_EQ(ask(QStringLiteral("firm_info"), {}, true).code(), 0);
    EXPECT_EQ(ask(QStringLiteral("hold_query"), {}, true).code(), 0);
    EXPECT_NE(ask(QStringLiteral("hold_query"), {{"U", kSaleTrader}, {"SI", "0"}}).code(), 0) << "a dead session is refused";
}

TEST_F(SaleListingBookTest, SettingsNameNoTraderAndFollowTheControlRequest)
{
    ReplyText settings = ask(QStringLiteral("pendingstyle_query"));
    ASSERT_EQ(settings.code(), 0);
    EXPECT_EQ(settings.element(QStringLiteral("BPS")), QStringLiteral("1"));
    EXPECT_EQ(settings.element(QStringLiteral("DLVR")), QString());

    EXPECT_EQ(ask(QLatin1String(SaleListingBook::rightsProtocol()),
                  {{"BPS", "0"}, {"PZD", "2"}, {"DLVR", "http://127.0.0.1/h5"}})
                  .code(),
              0);
    settings = ask(QStringLiteral("pendingstyle_query"));
    EXPECT_EQ(settings.element(QStringLiteral("BPS")), QStringLiteral("0"));
    EXPECT_EQ(settings.element(QStringLiteral("PZD")), QStringLiteral("2"));
    EXPECT_EQ(settings.element(QStringLiteral("DLVR")), QStringLiteral("http://127.0.0.1/h5"));
    EXPECT_EQ(settings.element(QStringLiteral("HCQ")), QStringLiteral("1")) << "an element not sent keeps its value";
}

TEST_F(SaleListingBookTest, TheBoardAnswersWholeThenOnlyWhatChanged)
{
    const ReplyText whole = ask(QStringLiteral("sell_commodity_query"), {{"C", "0"}});
    ASSERT_EQ(whole.code(), 0);
    EXPECT_EQ(whole.all(QStringLiteral("COI")), QStringList({"210001", "210002", "210003"})) << "listed commodities only";
    EXPECT_EQ(whole.all(QStringLiteral("HP")).size(), 3);
    const QString counter = whole.element(QStringLiteral("C"));
    ASSERT_FALSE(counter.isEmpty());

    const ReplyText changes = ask(QStringLiteral("sell_commodity_query"), {{"C", counter}});
    ASSERT_EQ(changes.all(QStringLiteral("COI")).size(), 1) << "one listing moved since";
    EXPECT_TRUE(changes.all(QStringLiteral("HP")).isEmpty()) << "only the changed values";
    EXPECT_FALSE(changes.element(QStringLiteral("LP")).isEmpty());
    EXPECT_GT(changes.element(QStringLiteral("C")).toLongLong(), counter.toLongLong());

    // A counter the board never gave asks the whole board again.
    EXPECT_EQ(ask(QStringLiteral("sell_commodity_query"), {{"C", "999999"}}).all(QStringLiteral("COI")).size(), 3);
}
