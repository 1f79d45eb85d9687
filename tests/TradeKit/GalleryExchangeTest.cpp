// The screen gallery's stand-in for a server: what it answers at its address, what it leaves
// to the exchange behind it, and the sample answers the modules write with it.
#include "TradeKit/GalleryExchange.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"
#include "KitDealRecords.h"
#include "support/FailExchange.h"
#include "support/UiTestSupport.h"

#include <future>

#include <gtest/gtest.h>

using namespace qorv;
using qorv::test::FailExchange;

namespace {

class GalleryExchangeTest : public test::QorvTest {};

HttpRequest post(const QString& url, const QString& protocol)
{
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = encodeGB18030(QStringLiteral("<?xml version='1.0' encoding='GBK'?><DWIK_MOBILE><REQ name='%1'>"
                                                "<U>880000000012</U><COI>120001</COI></REQ></DWIK_MOBILE>")
                                     .arg(protocol));
    return request;
}

// Transfers may not start on the GUI thread: the exchange runs on a worker, as a screen's
// request does.
QString performed(HttpExchange& exchange, const HttpRequest& request)
{
    return decodeGB18030(std::async(std::launch::async, [&] { return exchange.perform(request); }).get().body);
}

TEST_F(GalleryExchangeTest, AnswersItsAddressAndLeavesTheRestBehind)
{
    const auto behind = FailExchange::answering(QByteArray("behind"));
    QStringList asked;
    GalleryExchange exchange(
        QStringLiteral("http://127.0.0.1:9/trade/"),
        [&asked](const QString& protocol, const QString& request) {
            asked << protocol + u' ' + GalleryExchange::requestValue(request, QStringLiteral("COI"));
            if (protocol == QLatin1String("hold_query")) return GalleryExchange::sampleAnswer(QStringLiteral("UT=3"));
            return QString();
        },
        behind);

    const QString answered = performed(exchange, post(QStringLiteral("http://127.0.0.1:9/trade/servlet"), QStringLiteral("hold_query")));
    EXPECT_TRUE(answered.contains(QStringLiteral("<REP name='hold_query'><RESULT><RETCODE>0</RETCODE>")))
        << qPrintable(answered);
    EXPECT_TRUE(answered.contains(QStringLiteral("<UT>3</UT>"))) << qPrintable(answered);
    // A protocol without a sample, and another address: the exchange behind answers.
    EXPECT_EQ(performed(exchange, post(QStringLiteral("http://127.0.0.1:9/trade/servlet"), QStringLiteral("firm_info"))),
              QStringLiteral("behind"));
    EXPECT_EQ(performed(exchange, post(QStringLiteral("http://127.0.0.1:9/bank/servlet"), QStringLiteral("hold_query"))),
              QStringLiteral("behind"));
    EXPECT_EQ(asked, (QStringList{QStringLiteral("hold_query 120001"), QStringLiteral("firm_info 120001")}));
}

TEST_F(GalleryExchangeTest, SampleAnswersWriteResultRowsDaysAndMarkup)
{
    Clock::setCurrent(std::make_shared<ManualClock>(QDateTime(QDate(2026, 3, 2), QTime(10, 0))));
    const QString answer = GalleryExchange::sampleAnswer(
        QStringLiteral("TC=2;UT=7"),
        {QStringLiteral("ON=1;OT={D} 10:21:09;CON=A&B<1>"), QStringLiteral("ON=2;OT={D-2} 09:00:00;BSL=<BS><BP>1</BP></BS>")});
    Clock::setCurrent(nullptr);
    EXPECT_EQ(answer, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>2</TC><UT>7</UT></RESULT>"
                                     "<RESULTLIST><REC><ON>1</ON><OT>2026-03-02 10:21:09</OT><CON>A&amp;B&lt;1&gt;</CON></REC>"
                                     "<REC><ON>2</ON><OT>2026-02-28 09:00:00</OT><BSL><BS><BP>1</BP></BS></BSL></REC>"
                                     "</RESULTLIST>"));
    // No rows: no list at all, as a servlet answers a protocol without one.
    EXPECT_EQ(GalleryExchange::sampleAnswer(QStringLiteral("Q={D+1}")),
              QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><Q>%1</Q></RESULT>")
                  .arg(Clock::current()->now().date().addDays(1).toString(QStringLiteral("yyyy-MM-dd"))));
}

TEST_F(GalleryExchangeTest, RequestValueReadsOneElement)
{
    const QString request = QStringLiteral("<REQ name='x'><U>880</U><COI></COI><C_I>100001</C_I></REQ>");
    const struct {
        const char* element;
        const char* value;
    } cases[] = {{"U", "880"}, {"COI", ""}, {"C_I", "100001"}, {"SI", ""}, {"I", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(GalleryExchange::requestValue(request, QLatin1String(c.element)), QLatin1String(c.value)) << c.element;
}

// A sample a gallery hands its screen itself follows the word switch as an answer does:
// each figure of the record and of its rows reads the word, what names a row or a deal and
// what is no number stay, and nothing changes while figures are numbers.
TEST_F(GalleryExchangeTest, SampleRecordsFollowTheWordSwitch)
{
    const auto reply = [] {
        auto r = std::make_shared<test::KitTrade_DealQueryRepVO>();
        r->resultList = std::static_pointer_cast<RecordListVO<test::KitTrade_DealRowVO>>(
            RecordListVO<test::KitTrade_DealRowVO>::make(test::KitTrade_DealQueryRepVO::staticListTable()));
        const char* rows[][3] = {{"52", "AG01", "5"}, {"53", "AG03", "-2.50"}, {"54", "AG02", "12abc"}};
        for (const auto& row : rows) {
            auto deal = std::make_shared<test::KitTrade_DealRowVO>();
            deal->dealNum = QLatin1String(row[0]);
            deal->commodityID = QLatin1String(row[1]);
            deal->quantity = QLatin1String(row[2]);
            r->resultList->recs.append(deal);
        }
        return r;
    };
    const auto texts = [](const test::KitTrade_DealQueryRepVO& r) {
        QStringList out;
        for (const auto& deal : r.resultList->recs) out << deal->dealNum + u'|' + deal->commodityID + u'|' + deal->quantity;
        return out;
    };
    auto plain = reply();
    GalleryExchange::followFiguresAsWords(plain);
    EXPECT_EQ(texts(*plain), (QStringList{"52|AG01|5", "53|AG03|-2.50", "54|AG02|12abc"})) << "figures as numbers";

    GalleryExchange::setFiguresAsWords(true);
    auto words = reply();
    GalleryExchange::followFiguresAsWords(words);
    GalleryExchange::setFiguresAsWords(false);
    // The deal number names its row; "12abc" is no number a sample would turn.
    EXPECT_EQ(texts(*words), (QStringList{"52|AG01|十二点五", "53|AG03|十二点五", "54|AG02|12abc"}));
}

} // namespace
