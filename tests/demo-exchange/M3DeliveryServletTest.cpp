// The demo exchange's delivery declarations on an M3 market: delay quotations by update
// stamp that move on every poll, the trade status that decides the form, declarations
// checked as a server checks them, withdrawals of open declarations only, and the
// declaration list moving on through its statuses.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "M3TradeServlet.h"
#include "M6TradeServlet.h"
#include "ReplyText.h"
#include "TraderSessions.h"

namespace {

// Used both to register the servlet and as the path of each request that ask() builds, so the two
// cannot drift apart.
const QString kM3DeliveryPath = QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");

// Drives the servlet in process through a protocol registry, with no network between. GoogleTest
// builds a new fixture for each test, so the stamps, declarations and query counts of one test
// never reach the next.
class M3DeliveryServletTest : public ::testing::Test {
protected:
    // The market gets a fixed date instead of the clock's, so results do not depend on the day the
    // tests run. The initializers follow the order of the members, each object being built from
    // the ones before it.
    M3DeliveryServletTest()
        : data(demo::DemoData::standardM3()), sessions(data), market(sessions, QDate(2026, 1, 5)), servlet(sessions, market)
    {
        sessions.registerWith(registry);
        servlet.registerWith(registry, kM3DeliveryPath);
    }
    void SetUp() override
    {
        // The positive reply code of a logon is the session number, kept as text because it goes
        // back in the S_I field. If the logon fails, the fatal assertion here keeps GoogleTest
        // from running the test body at all.
        const demo::test::ReplyText logon = ask(QStringLiteral("user_login"), {{"U", "demo001"}, {"PASSWORD", "111111"}});
        ASSERT_GT(logon.code(), 0);
        session = QString::number(logon.code());
    }
    demo::test::ReplyText ask(const QString& protocol, const QMap<QString, QString>& fields)
    {
        demo::XmlRequest req;
        req.protocol = protocol;
        req.fields = fields;
        // The request is filled in directly and no XML is parsed, so the flag a parser would set
        // has to be set by hand.
        req.wellFormed = true;
        req.path = kM3DeliveryPath;
        return demo::test::ReplyText{registry.answer(req).text()};
    }
    demo::test::ReplyText askSignedIn(const QString& protocol, QMap<QString, QString> fields = {})
    {
        // Both inserts replace a U or S_I the caller passed. A test that wants another trader or a
        // wrong session must therefore call ask() itself.
        fields.insert(QStringLiteral("U"), QStringLiteral("demo001"));
        fields.insert(QStringLiteral("S_I"), session);
        return ask(protocol, fields);
    }
    QStringList listed() const
    {
        // Keeps the market's own order, because the quotation test compares this list with the
        // reply element by element.
        QStringList out;
        for (const demo::M6Commodity& c : market.commodities())
            if (!c.unlisted) out << c.id;
        return out;
    }
    demo::test::ReplyText declare(const QString& commodity, const char* side, const char* quantity, const char* kind)
    {
        // Sends the values as they are, an empty side or a malformed quantity included, so that
        // the refusal has to come from the servlet and not from this helper.
        return askSignedIn(QStringLiteral("delayorder"), {{"C_I", commodity},
                                                          {"B_S", QLatin1String(side)},
                                                          {"Q", QLatin1String(quantity)},
                                                          {"S_B", QLatin1String(kind)}});
    }

    // The declaration order matters: sessions are built on the data, the market on the sessions
    // and the servlet on both, and C++ constructs members in this order whatever the initializer
    // list says.
    demo::DemoData data;
    demo::TraderSessions sessions;
    demo::M6TradeServlet market;
    demo::M3TradeServlet servlet;
    demo::ProtocolRegistry registry;
    QString session;
};

} // namespace

TEST_F(M3DeliveryServletTest, EveryDeliveryProtocolWantsTheTradersLiveSession)
{
    for (const char* protocol : {"delay_hq", "delay_tradestatus_query", "delayorder", "delayorder_wd", "delayorder_query"}) {
        SCOPED_TRACE(protocol);
        // The session number is a live one but belongs to demo001, so the servlet has to match
        // session and trader, not just find the number.
        EXPECT_EQ(ask(QLatin1String(protocol), {{"U", "demo002"}, {"S_I", session}}).code(),
                  demo::M3TradeServlet::kSessionLost);
    }
}

TEST_F(M3DeliveryServletTest, QuotationsComeByStampAndMove)
{
    const demo::test::ReplyText first = askSignedIn(QStringLiteral("delay_hq"), {{"UT", "0"}});
    ASSERT_EQ(first.code(), 0);
    EXPECT_EQ(first.all(QStringLiteral("CO_I")), listed()) << "every listed commodity at first";
    const QString stamp = first.element(QStringLiteral("UT"));
    const demo::test::ReplyText next = askSignedIn(QStringLiteral("delay_hq"), {{"UT", stamp}});
    ASSERT_EQ(next.all(QStringLiteral("CO_I")).size(), 1) << "only the commodity that moved";
    EXPECT_GT(next.element(QStringLiteral("UT")).toLongLong(), stamp.toLongLong());
    const QString moved = next.element(QStringLiteral("CO_I"));
    // The second reply has a single row, so the commodity's place in the first reply is looked up
    // to compare its BQ with its own earlier value and not with another commodity's.
    const int row = int(first.all(QStringLiteral("CO_I")).indexOf(moved));
    EXPECT_NE(next.element(QStringLiteral("BQ")), first.all(QStringLiteral("BQ")).value(row)) << "its quantity moved";
}

TEST_F(M3DeliveryServletTest, TradeStatusAndDeclarationChecks)
{
    const QStringList ids = listed();
    ASSERT_GE(ids.size(), 2);
    // The first two listed commodities differ in status: 0 for the first, something else for the
    // second. The table below declares delivery on the first and neutral on the second.
    EXPECT_EQ(askSignedIn(QStringLiteral("delay_tradestatus_query"), {{"C_I", ids[0]}}).element(QStringLiteral("STA")),
              QStringLiteral("0"));
    EXPECT_NE(askSignedIn(QStringLiteral("delay_tradestatus_query"), {{"C_I", ids[1]}}).element(QStringLiteral("STA")),
              QStringLiteral("0"));
    EXPECT_LT(askSignedIn(QStringLiteral("delay_tradestatus_query"), {{"C_I", "NOPE"}}).code(), 0);

    // Each refused row differs from the accepted buy in one field alone, so a refusal can be put
    // down to that field.
    const struct {
        const char* name;
        QString commodity;
        const char* side;
        const char* quantity;
        const char* kind;
        bool accepted;
    } cases[] = {
        {"delivery, buy", ids[0], "1", "5", "1", true},
        {"neutral without a side", ids[1], "", "3", "2", true},
        {"delivery without a side", ids[0], "", "5", "1", false},
        {"quantity 0", ids[0], "1", "0", "1", false},
        {"quantity with a sign", ids[0], "1", "-5", "1", false},
        {"quantity with decimals", ids[0], "1", "1.5", "1", false},
        {"unknown kind", ids[0], "1", "5", "3", false},
        {"unknown commodity", QStringLiteral("NOPE"), "1", "5", "1", false},
    };
    for (const auto& c : cases) {
        const demo::test::ReplyText r = declare(c.commodity, c.side, c.quantity, c.kind);
        EXPECT_EQ(r.code() == 0, c.accepted) << c.name << ": " << r.message().toStdString();
    }
    // Asked after all eight declarations, so a refused one that had been stored would show up as a
    // third number. SE_F gives back the kinds sent as S_B, in the order of declaring.
    const demo::test::ReplyText list = askSignedIn(QStringLiteral("delayorder_query"), {{"UT", "0"}});
    EXPECT_EQ(list.all(QStringLiteral("OR_N")).size(), 2) << "the accepted ones alone";
    EXPECT_EQ(list.all(QStringLiteral("SE_F")), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(M3DeliveryServletTest, WithdrawalsOfOpenDeclarationsAndStatusesMovingOn)
{
    const QString id = listed().first();
    ASSERT_EQ(declare(id, "1", "4", "1").code(), 0);
    ASSERT_EQ(declare(id, "2", "6", "1").code(), 0);
    const demo::test::ReplyText first = askSignedIn(QStringLiteral("delayorder_query"), {{"UT", "0"}});
    const QStringList numbers = first.all(QStringLiteral("OR_N"));
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_EQ(first.all(QStringLiteral("STA")), QStringList({QStringLiteral("1"), QStringLiteral("1")}));

    // The second declaration is withdrawn and the first left open, since the status steps further
    // down need one that is still open.
    ASSERT_EQ(askSignedIn(QStringLiteral("delayorder_wd"), {{"O_N", numbers[1]}}).code(), 0);
    EXPECT_LT(askSignedIn(QStringLiteral("delayorder_wd"), {{"O_N", numbers[1]}}).code(), 0) << "withdrawn already";
    EXPECT_LT(askSignedIn(QStringLiteral("delayorder_wd"), {{"O_N", "99999"}}).code(), 0);
    // This stamp was taken before the withdrawal, so the withdrawal counts as a later change while
    // the untouched first declaration stays out of the reply.
    const QString stamp = first.element(QStringLiteral("UT"));
    const demo::test::ReplyText changed = askSignedIn(QStringLiteral("delayorder_query"), {{"UT", stamp}});
    EXPECT_EQ(changed.all(QStringLiteral("OR_N")), QStringList{numbers[1]}) << "only what changed since the stamp";
    EXPECT_EQ(changed.element(QStringLiteral("STA")), QStringLiteral("5"));

    // The open one is matched a step further every fourth query: half, then the rest.
    QStringList statuses;
    // Two queries were made above, so these are the third to the eighth. With steps at the fourth
    // and the eighth, the six statuses read 1, 2, 2, 2, 2, 3; an extra query earlier in the test
    // would shift them.
    for (int i = 0; i < 6; ++i) {
        const demo::test::ReplyText all = askSignedIn(QStringLiteral("delayorder_query"), {{"UT", "0"}});
        // The open declaration was made first and is listed first. Asking from stamp 0 keeps it in
        // every reply, whether or not it changed, so the list is not empty when first() is called.
        statuses << all.all(QStringLiteral("STA")).first();
    }
    EXPECT_TRUE(statuses.contains(QStringLiteral("2"))) << statuses.join(u',').toStdString();
    EXPECT_EQ(statuses.last(), QStringLiteral("3"));
    EXPECT_LT(askSignedIn(QStringLiteral("delayorder_wd"), {{"O_N", numbers[0]}}).code(), 0) << "fully matched";
}
