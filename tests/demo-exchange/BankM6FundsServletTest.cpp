// The demo exchange's bank money: receipt account, withdrawals and the flows and funds
// they change, asked through the protocol registry as the bank module asks.
#include <httplib.h>

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include "BankM6FundsServlet.h"
#include "BankM6Servlet.h"
#include "DemoExchange.h"
#include "PasswordCipher.h"
#include "ReplyText.h"

namespace {

using demo::test::ReplyText;

// `openssl enc -des-cbc -K 3468326337643578 -iv 3468326337643578` of the passwords.
const char* const kFund111111 = "kIhylYS1HjY=";
// Plays two parts. For demo001 it is the wrong fund password, which bank 02500 refuses with -24,
// and it is also the bank password that bank 14900 accepts in the web bank test.
const char* const kFund123456 = "NMaegWPg14U=";
// What counts as acceptable depends on the bank. Bank 02500 takes this as the bank password and
// bank 14900 takes it as the fund password, but sent to 14900 as the bank password it is refused
// with -25.
const char* const kEmpty = "/xzeYCwz4ig=";

// Each test gets its own exchange and its own logon, so money moved in one test does not show in
// another. The exchange is not started: requests go straight to the protocol registry and no port
// is needed.
class BankM6FundsServletTest : public ::testing::Test {
protected:
    BankM6FundsServletTest() : exchange(demo::Options{})
    {
        // The logon goes to the servlet of mode 4, while bank() below talks to the servlet of mode
        // 6. The tests therefore also rest on the bank servlet accepting a session that was issued
        // elsewhere.
        const ReplyText r = demo::test::ask(exchange, QStringLiteral("user_login"),
                                            {{"U", "demo001"}, {"PASSWORD", "111111"}},
                                            exchange.data().mode(QStringLiteral("4"))->servletPath);
        // A successful logon answers the session number as its reply code. A refused one would
        // leave a negative number here, and the bank requests of the test would then fail on the
        // session.
        session = QString::number(r.code());
    }
    ReplyText bank(const char* protocol, QMap<QString, QString> fields)
    {
        // The map is taken by value, so these inserts do not touch the caller's fields. The
        // session is read at the time of the call, which lets a test overwrite it and ask again as
        // a stranger.
        fields.insert(QStringLiteral("U"), QStringLiteral("demo001"));
        fields.insert(QStringLiteral("SI"), session);
        return demo::test::ask(exchange, QLatin1String(protocol), fields,
                               exchange.data().mode(QStringLiteral("6"))->servletPath);
    }
    // The balance of pool 11 in the total funds (which names pools, not their IDs).
    double poolBalance()
    {
        // Joins two replies by the pool's name: the position of "11" among the FPID values picks
        // the name at the same position in FPN, and that name then picks the balance in the total
        // funds. This holds only while both elements occur once in each row.
        const ReplyText pools = bank("fundspool_info_query", {});
        const QString name = pools.all(QStringLiteral("FPN")).value(pools.all(QStringLiteral("FPID")).indexOf(QStringLiteral("11")));
        const ReplyText total = bank("totalfunds_query", {});
        const QStringList names = total.all(QStringLiteral("FPN")), balances = total.all(QStringLiteral("B"));
        // A function that returns a value cannot use ASSERT. If the name is missing, indexOf gives
        // -1, value(-1) gives an empty string and the result is 0, so this line is what tells a
        // missing pool from an empty one.
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
        return balances.value(names.indexOf(name)).toDouble();
    }

    demo::DemoExchange exchange;
    QString session;
};

} // namespace

TEST_F(BankM6FundsServletTest, ReceiptAccountOfTheSignedBanks)
{
    const ReplyText r = bank("regest_info_query", {});
    ASSERT_EQ(r.code(), 0) << r.text.toStdString();
    // Compared as a whole list, so the order counts as well as the two IDs. Signing another bank
    // for demo001 in the demo data would fail here.
    EXPECT_EQ(r.all(QStringLiteral("BI")), (QStringList{"02500", "14900"}));
    EXPECT_EQ(r.all(QStringLiteral("RAN")).size(), 2);
    EXPECT_FALSE(r.all(QStringLiteral("RAN")).first().isEmpty());
    EXPECT_EQ(r.all(QStringLiteral("PB")).first(), QStringLiteral("Y"));
}

// A withdrawal takes amount and fee out of the pool and shows in both flows.
TEST_F(BankM6FundsServletTest, WithdrawalMovesTheMoney)
{
    const ReplyText info = bank("fundspool_fundinfo_query", {{"IQA", "0"}, {"FPID", "11"}});
    ASSERT_EQ(info.code(), 0);
    EXPECT_EQ(info.all(QStringLiteral("FPID")), QStringList{"11"});
    const double available = info.element(QStringLiteral("OF")).toDouble();
    const double before = poolBalance();
    ASSERT_GT(available, 2000);

    // Two amounts show that the fee is neither flat nor purely proportional: 2000.5 costs 2.00,
    // yet 10 still costs 1.00. The 2.00 is used again below, where the pool must lose 2000.50 +
    // 2.00 = 2002.50.
    EXPECT_EQ(bank("fee_query", {{"BI", "02500"}, {"OIT", "1"}, {"OIM", "2000.5"}}).element(QStringLiteral("FEE")),
              QStringLiteral("2.00"));
    EXPECT_EQ(bank("fee_query", {{"BI", "02500"}, {"OIT", "1"}, {"OIM", "10"}}).element(QStringLiteral("FEE")),
              QStringLiteral("1.00"));
    const ReplyText out =
        bank("out_funds", {{"BI", "02500"}, {"FPI", "11"}, {"OM", "2000.5"}, {"FP", kFund111111}, {"BP", kEmpty}});
    ASSERT_EQ(out.code(), 0) << out.text.toStdString();
    EXPECT_EQ(out.message(), QStringLiteral("出金成功"));
    // Bank 02500 completes the withdrawal itself and answers no page. Bank 14900 does send this
    // element, as the web bank test below shows.
    EXPECT_TRUE(out.element(QStringLiteral("BANKURL")).isNull());
    EXPECT_DOUBLE_EQ(poolBalance(), before - 2002.5);
    // The available figure has to fall by the same 2002.50 as the balance. Checking one of them
    // alone would miss a withdrawal that is booked but still offered for withdrawal.
    EXPECT_DOUBLE_EQ(bank("fundspool_fundinfo_query", {{"IQA", "0"}, {"FPID", "11"}}).element(QStringLiteral("OF")).toDouble(),
                     available - 2002.5);

    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // Start and end are the same day, so the row is found only if the range includes both of its
    // ends.
    const ReplyText flow = bank("m_inout_fundsflow_query", {{"SD", today}, {"ED", today}, {"IOTY", "1"}, {"TBI", "ALL"},
                                                            {"ST", "-100"}, {"IID", "0"}, {"RC", "20"}});
    ASSERT_EQ(flow.code(), 0);
    // The newest row comes first, so first() is the withdrawal just made and not one of the older
    // rows. The amount was sent as 2000.5 and comes back with two decimals.
    EXPECT_EQ(flow.all(QStringLiteral("IOM")).first(), QStringLiteral("2000.50"));
    // State 1 stands against the 2 that the web bank's withdrawal gets while the bank is still
    // processing it.
    EXPECT_EQ(flow.all(QStringLiteral("ST")).first(), QStringLiteral("1"));
    EXPECT_EQ(flow.all(QStringLiteral("FEE")).first(), QStringLiteral("2.00"));

    const ReplyText bookings = bank("m_fundsflow_query", {{"FID", "0"}, {"RC", "20"}, {"FPI", "11"}});
    ASSERT_EQ(bookings.code(), 0);
    // Amount and fee are two bookings, and the fee is booked last, so in a list with the newest
    // first it precedes the amount.
    EXPECT_EQ(bookings.all(QStringLiteral("A")).mid(0, 2), (QStringList{"-2.00", "-2000.50"}));
    // The balance in the newest row is the one after both bookings. The row below it would still
    // lack the fee.
    EXPECT_DOUBLE_EQ(bookings.all(QStringLiteral("B")).first().toDouble(), before - 2002.5);
}

// What a withdrawal refuses; nothing moves then.
TEST_F(BankM6FundsServletTest, WithdrawalRefusals)
{
    const double before = poolBalance();
    // The rows share one exchange and one session. That works because a refused withdrawal leaves
    // the pool alone, so no row depends on those before it.
    const struct {
        const char* name;
        QMap<QString, QString> fields;
        qint64 code;
    } rows[] = {
        {"a bank not signed", {{"BI", "10500"}, {"FPI", "11"}, {"OM", "10"}, {"FP", kFund111111}, {"BP", kEmpty}}, -21},
        {"a bank without withdrawals", {{"BI", "13600"}, {"FPI", "11"}, {"OM", "10"}, {"FP", kFund111111}, {"BP", kEmpty}}, -21},
        {"no amount", {{"BI", "02500"}, {"FPI", "11"}, {"OM", "0"}, {"FP", kFund111111}, {"BP", kEmpty}}, -23},
        {"a wrong fund password", {{"BI", "02500"}, {"FPI", "11"}, {"OM", "10"}, {"FP", kFund123456}, {"BP", kEmpty}}, -24},
        {"a bank password not of six digits", {{"BI", "14900"}, {"FPI", "11"}, {"OM", "10"}, {"FP", kEmpty}, {"BP", kEmpty}}, -25},
        {"an unknown pool", {{"BI", "02500"}, {"FPI", "77"}, {"OM", "10"}, {"FP", kFund111111}, {"BP", kEmpty}}, -22},
        {"more than the pool holds", {{"BI", "02500"}, {"FPI", "11"}, {"OM", "99999999"}, {"FP", kFund111111}, {"BP", kEmpty}}, -26},
    };
    for (const auto& r : rows) {
        QMap<QString, QString> fields;
        for (auto it = r.fields.cbegin(); it != r.fields.cend(); ++it) fields.insert(it.key(), it.value());
        EXPECT_EQ(bank("out_funds", fields).code(), r.code) << r.name;
    }
    // One check covers all the rows above. It has to come before the session is overwritten,
    // because poolBalance() asks with that same session and would be refused.
    EXPECT_DOUBLE_EQ(poolBalance(), before);
    // Without a live session: the re-logon code.
    session = QStringLiteral("1");
    // Row 2 is the request without an amount, which answered -23 with a live session. Getting the
    // session code instead shows that the session is judged before the amount.
    EXPECT_EQ(bank("out_funds", rows[2].fields).code(), demo::BankM6Servlet::kSessionLost);
    EXPECT_EQ(bank("totalfunds_query", {}).code(), demo::BankM6Servlet::kSessionLost);
}

// The web bank's withdrawal answers the enciphered address of the demo web bank, wrapped
// in lines, with two parameters; the money is already on its way ("bank processing").
TEST_F(BankM6FundsServletTest, WebBankAnswersItsPage)
{
    // Here the passwords swap roles compared with bank 02500: the bank password must be right,
    // while the fund password may be left empty.
    const ReplyText out =
        bank("out_funds", {{"BI", "14900"}, {"FPI", "11"}, {"OM", "300"}, {"FP", kEmpty}, {"BP", kFund123456}});
    ASSERT_EQ(out.code(), 0) << out.text.toStdString();
    QString cipher = out.element(QStringLiteral("BANKURL"));
    EXPECT_TRUE(cipher.contains(u'\n'));
    // The line breaks are not part of the cipher, so they are taken out before it is deciphered.
    // The address uses the same cipher as changed passwords, hence the function's name.
    cipher.remove(u'\n');
    const QString address = demo::decipherChangedPassword(cipher);
    EXPECT_TRUE(address.startsWith(QStringLiteral("http://"))) << address.toStdString();
    EXPECT_TRUE(address.endsWith(QStringLiteral("/webbank/index.html"))) << address.toStdString();
    // K and V are parallel lists: position 0 is the order number and position 1 the amount, which
    // is how the next lines read V.
    EXPECT_EQ(out.all(QStringLiteral("K")), (QStringList{"orderNo", "amount"}));
    EXPECT_EQ(out.all(QStringLiteral("V")).value(1), QStringLiteral("300.00"));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const ReplyText flow = bank("m_inout_fundsflow_query", {{"SD", today}, {"ED", today}, {"IOTY", "-1"}, {"IID", "0"}, {"RC", "20"}});
    // The order number handed to the page is the ID of the newest row of the flow. The withdrawal
    // is thus already recorded when the answer goes out, before anyone opens the page.
    EXPECT_EQ(flow.all(QStringLiteral("IID")).first(), out.all(QStringLiteral("V")).first());
    EXPECT_EQ(flow.all(QStringLiteral("ST")).first(), QStringLiteral("2"));
}

// Both flows hold more than a page: pages of twenty, newest first, each continuing below
// the last ID of the one before, until a page without rows.
TEST_F(BankM6FundsServletTest, FlowsPageByTheLastID)
{
    // The range must reach back far enough to catch more than twenty rows of the demo data, or the
    // demand for more than one page below fails.
    const QString from = QDate::currentDate().addDays(-60).toString(Qt::ISODate);
    const QString to = QDate::currentDate().toString(Qt::ISODate);
    const struct {
        const char* protocol;
        // One name serves both ways: as a request field it says where to continue, and as a reply
        // element it holds the ID of each row.
        const char* marker;
        QMap<QString, QString> fields;
    } flows[] = {
        {"m_inout_fundsflow_query", "IID", {{"SD", from}, {"ED", to}, {"IOTY", "-1"}, {"RC", "20"}}},
        {"m_fundsflow_query", "FID", {{"FPI", "11"}, {"RC", "20"}}},
    };
    for (const auto& f : flows) {
        SCOPED_TRACE(f.protocol);
        QStringList seen;
        // Zero asks for the newest page. From then on the marker is the smallest ID seen so far.
        QString marker = QStringLiteral("0");
        // The limit ends the test even if the exchange kept answering rows. Five pages of twenty
        // cover up to 100 rows.
        for (int page = 0; page < 5; ++page) {
            QMap<QString, QString> fields = f.fields;
            fields.insert(QLatin1String(f.marker), marker);
            const ReplyText r = bank(f.protocol, fields);
            ASSERT_EQ(r.code(), 0);
            const QStringList ids = r.all(QLatin1String(f.marker));
            if (page == 0) { EXPECT_EQ(ids.size(), 20); }
            if (ids.isEmpty()) break;
            // IDs are compared as numbers, because as text "9" would sort above "10".
            for (int i = 1; i < ids.size(); ++i) EXPECT_GT(ids[i - 1].toLongLong(), ids[i].toLongLong());
            // The marker itself is excluded: after a page that ends at ID 81 the next may start at
            // 80 at the highest. Repeating row 81 would fail here.
            if (!seen.isEmpty()) { EXPECT_LT(ids.first().toLongLong(), seen.last().toLongLong()); }
            seen << ids;
            marker = ids.last();
        }
        EXPECT_GT(seen.size(), 20);
        EXPECT_EQ(seen.removeDuplicates(), 0);
    }
    // The direction filter keeps one direction.
    const ReplyText in = bank("m_inout_fundsflow_query", {{"SD", from}, {"ED", to}, {"IOTY", "0"}, {"IID", "0"}, {"RC", "20"}});
    // Without this check the next one would also pass on an empty list.
    EXPECT_FALSE(in.all(QStringLiteral("IOTY")).isEmpty());
    EXPECT_FALSE(in.all(QStringLiteral("IOTY")).contains(QStringLiteral("1")));
}

namespace {
// demo001 logged on at the time-bargain servlet; the session the bank servlet takes.
QString logOnDemo001(demo::DemoExchange& exchange)
{
    const ReplyText logon = demo::test::ask(exchange, QStringLiteral("user_login"),
                                            {{"U", "demo001"}, {"PASSWORD", "111111"}},
                                            exchange.data().mode(QStringLiteral("4"))->servletPath);
    return QString::number(logon.code());
}

// A bank request of demo001's session posted over HTTP, as the client sends it.
httplib::Result postToBank(demo::DemoExchange& exchange, const QString& path, const QString& session,
                           const QString& protocol, const QString& elements)
{
    // The elements go in as ready markup and are not escaped here, so callers pass complete tags.
    // The three-argument arg() replaces its markers in one pass, so a percent sign inside a value
    // is not taken for a marker.
    const QString document = QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE>"
                                            "<REQ name='%1'><U>demo001</U>%2<SI>%3</SI></REQ></DWIK_MOBILE>")
                                 .arg(protocol, elements, session);
    const QByteArray bytes = QStringEncoder("GB18030").encode(document);
    httplib::Client client("127.0.0.1", exchange.tradePort());
    // The result tests false when no reply could be read, for example on a closed connection, so
    // callers must check it before they use the arrow.
    return client.Post(path.toStdString().c_str(), std::string(bytes.constData(), size_t(bytes.size())), "text/xml");
}
} // namespace

// With the cut switched on, a withdrawal, a deposit and a pool transfer posted over HTTP are
// made and then answered by a closed connection with no body; queries still answer.
TEST(BankM6CutMoneyReplies, MovementsAreMadeThenTheirAnswerIsLost)
{
    demo::Options options = demo::test::freePorts();
    options.cutBankMoneyReplies = true;
    demo::DemoExchange exchange(options);
    ASSERT_TRUE(exchange.start());
    const QString session = logOnDemo001(exchange);
    const QString path = exchange.data().mode(QStringLiteral("6"))->servletPath;
    const auto post = [&](const QString& protocol, const QString& elements) {
        return postToBank(exchange, path, session, protocol, elements);
    };
    // What the pool has to withdraw (OF) or to transfer (TF).
    const auto available = [&](const char* pool, const char* what = "OF") {
        // Asked through the registry and not over HTTP, so the figures do not depend on the
        // connection that the test expects to be cut.
        return demo::test::ask(exchange, QStringLiteral("fundspool_fundinfo_query"),
                               {{"U", "demo001"}, {"SI", session}, {"IQA", "0"}, {"FPID", pool}}, path)
            .element(QLatin1String(what))
            .toDouble();
    };

    // Shows first that path, session and server work with the cut switched on. Otherwise a dead
    // server would look just like a lost answer below.
    const auto fee = post(QStringLiteral("fee_query"), QStringLiteral("<BI>02500</BI><OIT>1</OIT><OIM>10</OIM>"));
    ASSERT_TRUE(fee);
    EXPECT_EQ(fee->status, 200);
    EXPECT_FALSE(fee->body.empty());

    const double before = available("11");
    const auto out = post(QStringLiteral("out_funds"),
                          QStringLiteral("<BI>02500</BI><FPI>11</FPI><OM>100</OM><FP>%1</FP><BP>%2</BP>")
                              .arg(QLatin1String(kFund111111), QLatin1String(kEmpty)));
    // The client may report the closed connection as no result at all or as a result without a
    // body. Both count as lost, but a status of 200 would not.
    EXPECT_TRUE(!out || out->body.empty());
    if (out) { EXPECT_NE(out->status, 200); }
    // 100 withdrawn plus the fee of 1.00 makes 101. The money has moved although the client was
    // told nothing.
    EXPECT_DOUBLE_EQ(available("11"), before - 101);

    // Read after the withdrawal, so the difference below is the transfer's alone. It is exactly
    // 50, which means that a transfer costs no fee.
    const double transferable = available("11", "TF");
    const auto transfer = post(QStringLiteral("funds_transfer"),
                               QStringLiteral("<FFI>11</FFI><TFI>99</TFI><TM>50</TM><FP>%1</FP>").arg(QLatin1String(kFund111111)));
    EXPECT_TRUE(!transfer || transfer->body.empty());
    EXPECT_DOUBLE_EQ(available("11", "TF"), transferable - 50);
}

// With empty bank messages switched on, a withdrawal and a pool transfer that succeed are
// made and answered with an empty MESSAGE; a refusal keeps its words.
TEST(BankM6EmptyMessages, SuccessesSayNothingAndRefusalsStillExplain)
{
    demo::Options options = demo::test::freePorts();
    options.emptyBankMessages = true;
    demo::DemoExchange exchange(options);
    ASSERT_TRUE(exchange.start());
    const QString session = logOnDemo001(exchange);
    const QString path = exchange.data().mode(QStringLiteral("6"))->servletPath;
    const auto post = [&](const QString& protocol, const QString& elements) {
        const auto answer = postToBank(exchange, path, session, protocol, elements);
        // A failed connection becomes an empty string, and the contains() checks below then report
        // it.
        return answer ? QStringDecoder("GB18030").decode(QByteArray::fromStdString(answer->body)) : QString();
    };

    const QString out = post(QStringLiteral("out_funds"),
                             QStringLiteral("<BI>02500</BI><FPI>11</FPI><OM>100</OM><FP>%1</FP><BP>%2</BP>")
                                 .arg(QLatin1String(kFund111111), QLatin1String(kEmpty)));
    // Matching both elements together pins that MESSAGE is still present, though empty, and
    // follows the code directly.
    EXPECT_TRUE(out.contains(QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>"))) << qPrintable(out);
    const QString transfer = post(QStringLiteral("funds_transfer"),
                                  QStringLiteral("<FFI>11</FFI><TFI>99</TFI><TM>50</TM><FP>%1</FP>").arg(QLatin1String(kFund111111)));
    EXPECT_TRUE(transfer.contains(QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>"))) << qPrintable(transfer);
    // The same request as the first withdrawal except for the fund password, so the refusal can
    // come from that alone.
    const QString refused = post(QStringLiteral("out_funds"),
                                 QStringLiteral("<BI>02500</BI><FPI>11</FPI><OM>100</OM><FP>%1</FP><BP>%2</BP>")
                                     .arg(QLatin1String(kFund123456), QLatin1String(kEmpty)));
    EXPECT_TRUE(refused.contains(QStringLiteral("<MESSAGE>资金密码错误</MESSAGE>"))) << qPrintable(refused);
}
