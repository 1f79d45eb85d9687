// The demo exchange's issue delivery servlet: what the delivery, number-selection and
// transfer screens read from it, and the checks applications, numbers and transfers meet.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "IssueDeliveryServlet.h"
#include "ReplyText.h"

namespace {

// Puts the delivery, number-selection and transfer protocols through a demo exchange on behalf of
// two traders. SetUp logs both in and keeps their session numbers, and ask signs a request with
// the number of the trader it is given, so one test can act as applicant and receiver in turn.
// GoogleTest builds a new fixture for each test, so holdings and records start afresh.
// Applications and transfers count units of 10 goods, while holdings and warehouse stocks count
// goods. Within a test the steps build on each other, since an accepted application lowers what
// the next may take.
class IssueDeliveryServletTest : public ::testing::Test {
protected:
    IssueDeliveryServletTest() : exchange(demo::test::freePorts()) {}

    // Adds the trader's name and session number to a copy of the fields, replacing a U or SI
    // already there. An empty trader leaves the fields as given, which is how a request without a
    // session is made. The request is handed directly to the exchange's protocols.
    demo::test::ReplyText ask(const QString& protocol, QMap<QString, QString> fields, const QString& trader = "demo001")
    {
        demo::XmlRequest req;
        req.protocol = protocol;
        if (!trader.isEmpty()) {
            fields.insert(QStringLiteral("U"), trader);
            fields.insert(QStringLiteral("SI"), sessions.value(trader));
        }
        req.fields = std::move(fields);
        req.wellFormed = true;
        req.path = demo::IssueDeliveryServlet::pathBeside(exchange.data().mode(QStringLiteral("1"))->servletPath);
        return demo::test::ReplyText{exchange.protocols().answer(req).text()};
    }
    void SetUp() override
    {
        // A positive login code is the session number itself, kept as text to be sent as SI. A
        // failed assertion here keeps the test body from running.
        for (const auto& [trader, password] : {std::pair{"demo001", "111111"}, std::pair{"demo002", "222222"}}) {
            const auto logon = demo::test::ask(exchange, QStringLiteral("user_login"),
                                               {{QStringLiteral("U"), QLatin1String(trader)},
                                                {QStringLiteral("PASSWORD"), QLatin1String(password)}});
            ASSERT_GT(logon.code(), 0) << trader;
            sessions.insert(QLatin1String(trader), QString::number(logon.code()));
        }
    }
    // demo001 applies for units of the first commodity out of WH01; answers the record's ID.
    QString applyDelivery(const QString& units)
    {
        const auto r = ask(QStringLiteral("issue_delivery_apply"),
                           {{QStringLiteral("COI"), QStringLiteral("110001")}, {QStringLiteral("WI"), QStringLiteral("WH01")},
                            {QStringLiteral("DQ"), units}, {QStringLiteral("DD"), QDate::currentDate().toString(Qt::ISODate)}});
        // An ASSERT can't be used in a function that returns a value, so a refusal is recorded and
        // the function goes on. With no record listed, the ID comes back empty.
        EXPECT_EQ(r.code(), 0) << r.text.toStdString();
        return ask(QStringLiteral("issue_delivery_query"), {}).all(QStringLiteral("DAI")).value(0);
    }

    demo::DemoExchange exchange;
    QMap<QString, QString> sessions;
};

} // namespace

TEST_F(IssueDeliveryServletTest, EveryProtocolWantsTheTradersLiveSessionOnTheDeliveryServlet)
{
    EXPECT_TRUE(demo::IssueDeliveryServlet::pathBeside(exchange.data().mode(QStringLiteral("1"))->servletPath)
                    .endsWith(QStringLiteral("/issue-frontend-delivery/mobileHttpServlet")));
    for (const char* protocol : {"issue_enable_delivery_query", "issue_delivery_query", "issue_enable_transfer_query",
                                 "issue_transfer_query"}) {
        SCOPED_TRACE(protocol);
        EXPECT_EQ(ask(QLatin1String(protocol), {}).code(), 0);
        // The empty trader stops ask from adding SI, so the request names demo001 but has no
        // session.
        EXPECT_EQ(ask(QLatin1String(protocol), {{QStringLiteral("U"), QStringLiteral("demo001")}}, QString()).code(),
                  demo::IssueDeliveryServlet::kSessionLost);
    }
}

// The holding of the issue book (100 goods of 110001) is spread over two warehouses; an
// application is held against both and against the date, and what it takes is held back
// from the next one until it is cancelled.
TEST_F(IssueDeliveryServletTest, DeliveryIsCheckedAgainstHoldingWarehouseAndDate)
{
    const auto holdings = ask(QStringLiteral("issue_enable_delivery_query"), {});
    EXPECT_EQ(holdings.all(QStringLiteral("COI")), QStringList{QStringLiteral("110001")});
    EXPECT_EQ(holdings.all(QStringLiteral("DQ")), QStringList{QStringLiteral("100")});
    const auto warehouses = ask(QStringLiteral("issue_warehouse_query"), {{QStringLiteral("COI"), QStringLiteral("110001")}});
    EXPECT_EQ(warehouses.all(QStringLiteral("WHI")), (QStringList{"WH01", "WH02"}));
    // The two stocks add up to the holding: 60 + 40 = 100 goods.
    EXPECT_EQ(warehouses.all(QStringLiteral("Q")), (QStringList{"60", "40"}));

    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // The rows run in order on one exchange, and the accepted one changes what the last two meet.
    // 7 units are 70 goods, within the 100 held but over the 60 in WH01, hence -6. 6 units then
    // empty WH01 and leave 40 goods in all. 5 units are 50 goods, more than that remainder and
    // also more than WH02 holds; the answer is -5, so the whole holding is judged before the
    // warehouse.
    struct Case {
        const char* name;
        const char* warehouse;
        const char* units;
        QString date;
        qint64 code;
    } cases[] = {
        {"7 units of 10 exceed the 60 in WH01", "WH01", "7", today, -6},
        {"no such warehouse", "WH09", "1", today, -2},
        {"a count that is not whole", "WH01", "1.5", today, -3},
        {"a date before today", "WH01", "1", QDate::currentDate().addDays(-1).toString(Qt::ISODate), -4},
        {"6 units fill WH01", "WH01", "6", today, 0},
        {"then WH01 is empty, though 40 are held elsewhere", "WH01", "1", today, -6},
        {"and 5 units are more than the 40 left", "WH02", "5", today, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ask(QStringLiteral("issue_delivery_apply"),
                      {{QStringLiteral("COI"), QStringLiteral("110001")}, {QStringLiteral("WI"), QLatin1String(c.warehouse)},
                       {QStringLiteral("DQ"), QLatin1String(c.units)}, {QStringLiteral("DD"), c.date}})
                      .code(),
                  c.code);
    }
    // 100 less the 60 goods of the accepted application; the refused rows took nothing and, as the
    // single record below shows, left no record.
    EXPECT_EQ(ask(QStringLiteral("issue_enable_delivery_query"), {}).all(QStringLiteral("DQ")), QStringList{"40"});
    const auto records = ask(QStringLiteral("issue_delivery_query"), {});
    ASSERT_EQ(records.all(QStringLiteral("DAI")).size(), 1);
    EXPECT_EQ(records.all(QStringLiteral("DS")), QStringList{"0"});
    EXPECT_EQ(records.all(QStringLiteral("IN")), QStringList{"1"}) << "kind 1: numbers still to choose";
    // DQ counts units in a delivery record, but goods in the holdings query above.
    EXPECT_EQ(records.all(QStringLiteral("DQ")), QStringList{"6"});

    const QString id = records.all(QStringLiteral("DAI")).value(0);
    EXPECT_EQ(ask(QStringLiteral("issue_delivery_revoke"), {{QStringLiteral("DAI"), id}}).code(), 0);
    EXPECT_EQ(ask(QStringLiteral("issue_delivery_revoke"), {{QStringLiteral("DAI"), id}}).code(), -2) << "cancelled once";
    EXPECT_EQ(ask(QStringLiteral("issue_delivery_query"), {}).all(QStringLiteral("DS")), QStringList{"2"});
    // Cancelling gives the 60 goods back, and the second, refused cancellation doesn't add them
    // again.
    EXPECT_EQ(ask(QStringLiteral("issue_enable_delivery_query"), {}).all(QStringLiteral("DQ")), QStringList{"100"});
}

// Numbers 1 to 25 in tens, every seventh already gone; a kind-1 delivery is confirmed only
// once its numbers are chosen; given numbers must be free and no more than the units.
TEST_F(IssueDeliveryServletTest, NumbersAreChosenBeforeTheOutboundConfirmation)
{
    // Three units set the limit for the choices below: at most three numbers.
    const QString id = applyDelivery(QStringLiteral("3"));
    const auto range = ask(QStringLiteral("issueget_interval_num"), {{QStringLiteral("DAI"), id}});
    EXPECT_EQ(range.element(QStringLiteral("MN")), QStringLiteral("25"));
    EXPECT_EQ(range.element(QStringLiteral("C")), QStringLiteral("10"));
    const auto free = ask(QStringLiteral("issueget_labelled"), {{QStringLiteral("DAI"), id}, {QStringLiteral("WI"), QStringLiteral("WH01")},
                                                               {QStringLiteral("SN"), QStringLiteral("1")},
                                                               {QStringLiteral("EN"), QStringLiteral("10")}});
    // 7 is missing because it has already gone. This reply separates numbers with a comma and a
    // space, while the choice is submitted with commas alone.
    EXPECT_EQ(free.element(QStringLiteral("L")), QStringLiteral("1, 2, 3, 4, 5, 6, 8, 9, 10"));

    EXPECT_EQ(ask(QStringLiteral("issue_delivery_sure"), {{QStringLiteral("DAI"), id}}).code(), -3) << "numbers first";
    const auto submit = [&](const QString& numbers) {
        QMap<QString, QString> f{{QStringLiteral("DAI"), id}};
        // A null string leaves N out of the request altogether. isNull matters here, since an
        // empty but non-null string would still be sent.
        if (!numbers.isNull()) f.insert(QStringLiteral("N"), numbers);
        return ask(QStringLiteral("submit_num"), f).code();
    };
    EXPECT_EQ(submit(QStringLiteral("7")), -4) << "7 is gone";
    // All four numbers are free, so just their count can refuse them.
    EXPECT_EQ(submit(QStringLiteral("1,2,3,4")), -5) << "more than 3 units";
    // Fewer numbers than units are accepted, and 12 shows that a choice may reach past the first
    // window of ten.
    EXPECT_EQ(submit(QStringLiteral("2,12")), 0);
    EXPECT_EQ(ask(QStringLiteral("issueget_selectnum"), {{QStringLiteral("DAI"), id}}).element(QStringLiteral("SN")),
              QStringLiteral("2,12"));
    // A second submission replaces the first choice. The server takes the lowest free numbers, one
    // for each of the 3 units, and 2 is available again though it was in the earlier choice.
    EXPECT_EQ(submit(QString()), 0) << "an empty N leaves the choice to the server";
    EXPECT_EQ(ask(QStringLiteral("issueget_selectnum"), {{QStringLiteral("DAI"), id}}).element(QStringLiteral("SN")),
              QStringLiteral("1,2,3"));
    // IN has turned to "0" now that the numbers are chosen, and the confirmation refused above
    // goes through.
    EXPECT_EQ(ask(QStringLiteral("issue_delivery_query"), {}).all(QStringLiteral("IN")), QStringList{"0"});
    EXPECT_EQ(ask(QStringLiteral("issue_delivery_sure"), {{QStringLiteral("DAI"), id}}).code(), 0);
    EXPECT_EQ(ask(QStringLiteral("issue_delivery_query"), {}).all(QStringLiteral("DS")), QStringList{"1"});
    EXPECT_EQ(ask(QStringLiteral("issue_delivery_revoke"), {{QStringLiteral("DAI"), id}}).code(), -2) << "confirmed";
}

// A transfer to demo002 is seen by both sides; only the receiver confirms and only the
// applicant revokes; a confirmed one moves the goods.
TEST_F(IssueDeliveryServletTest, TransfersAreConfirmedByTheReceiverAndRevokedByTheApplicant)
{
    // The receiver must hold this commodity too, as the last check reads its holding after the
    // transfer.
    EXPECT_TRUE(ask(QStringLiteral("issue_enable_transfer_query"), {}, QStringLiteral("demo002"))
                    .all(QStringLiteral("COI"))
                    .contains(QStringLiteral("110001")));
    const auto apply = [&](const char* to, const char* units) {
        return ask(QStringLiteral("issue_transfer_apply"), {{QStringLiteral("ABT"), QString()}, {QStringLiteral("ABI"), QLatin1String(to)},
                                                            {QStringLiteral("COI"), QStringLiteral("110001")},
                                                            {QStringLiteral("TQ"), QLatin1String(units)}})
            .code();
    };
    EXPECT_EQ(apply("demo001", "1"), -1) << "not to oneself";
    EXPECT_EQ(apply("demo002", "11"), -4) << "110 goods of 100";
    // Two transfers are made so that one can be confirmed and the other revoked. Together they
    // take 50 of the 100 goods.
    EXPECT_EQ(apply("demo002", "2"), 0);
    EXPECT_EQ(apply("demo002", "3"), 0);
    const auto mine = ask(QStringLiteral("issue_transfer_query"), {});
    ASSERT_EQ(mine.all(QStringLiteral("TAI")).size(), 2);
    EXPECT_EQ(mine.all(QStringLiteral("UT")), QStringList{}) << "no change of state yet";
    // ABI names the other party as seen by whoever asks: demo002 for the applicant, demo001 for
    // the receiver.
    EXPECT_EQ(mine.all(QStringLiteral("ABI")), (QStringList{"demo002", "demo002"}));
    const QString first = mine.all(QStringLiteral("TAI")).value(0), second = mine.all(QStringLiteral("TAI")).value(1);
    EXPECT_EQ(ask(QStringLiteral("issue_transfer_query"), {}, QStringLiteral("demo002")).all(QStringLiteral("ABI")),
              (QStringList{"demo001", "demo001"}));

    // Each side first tries the step that belongs to the other. Both get -2, and the transfer must
    // stay open, since the receiver confirms the same one next.
    EXPECT_EQ(ask(QStringLiteral("issue_transfer_sure"), {{QStringLiteral("TAI"), first}}).code(), -2) << "the applicant";
    EXPECT_EQ(ask(QStringLiteral("issue_transfer_revoke"), {{QStringLiteral("TAI"), first}}, QStringLiteral("demo002")).code(), -2)
        << "the receiver";
    EXPECT_EQ(ask(QStringLiteral("issue_transfer_sure"), {{QStringLiteral("TAI"), first}}, QStringLiteral("demo002")).code(), 0);
    EXPECT_EQ(ask(QStringLiteral("issue_transfer_revoke"), {{QStringLiteral("TAI"), second}}).code(), 0);
    // The states are compared by position, so the list must keep the order in which the two IDs
    // were read: the first confirmed, the second revoked.
    EXPECT_EQ(ask(QStringLiteral("issue_transfer_query"), {}).all(QStringLiteral("STA")), (QStringList{"1", "2"}));
    // The confirmed 2 units move 20 goods, leaving 100 - 20 = 80. The revoked 3 units no longer
    // count against the holding.
    EXPECT_EQ(ask(QStringLiteral("issue_enable_transfer_query"), {}).all(QStringLiteral("TQ")), QStringList{"80"});
    // The same 20 goods arrive here, from 100 to 120. Just the first row is read, so 110001 must
    // come first among the receiver's holdings.
    EXPECT_EQ(ask(QStringLiteral("issue_enable_transfer_query"), {}, QStringLiteral("demo002")).all(QStringLiteral("TQ")).value(0),
              QStringLiteral("120"));
}
