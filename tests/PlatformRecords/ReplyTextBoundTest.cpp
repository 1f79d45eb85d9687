// Every kind of reply whose text reaches a screen holds a text field to the field bound:
// the XML replies of the platform, news and trade servers (read by the transport, from
// GB18030 bytes), the texts of binary replies and the configuration document.
#include "HttpTrade/BinaryRecord.h"
#include "HttpTrade/HTTPCommunicate.h"
#include "HttpTrade/ReplyFieldBound.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "PlatformRecords/AccountRecords.h"
#include "PlatformRecords/MarketSetConfig.h"
#include "PlatformRecords/NewsRecords.h"
#include "PlatformRecords/TradeManagerRecords.h"
#include "platform/Settings.h"
#include "platform/TextCodec.h"
#include "support/TestSupport.h"

#include <QtEndian>

#include <functional>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

constexpr qsizetype kBound = 400;

// A risk notice of a hundred thousand characters, far beyond the bound.
QString longText()
{
    return QStringLiteral("风险提示：").repeated(100000 / 5);
}

// The reply as a server sends it, through the transport's reading of GB18030 bytes.
template <typename Request, typename Reply>
std::shared_ptr<Reply> readXml(const QString& protocol, const QString& body)
{
    HTTPCommunicate transport(QStringLiteral("http://127.0.0.1:9/unused"));
    Request request;
    auto reply = std::dynamic_pointer_cast<Reply>(request.getResponseVO());
    const QString document = QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='") + protocol +
                             QStringLiteral("'>") + body + QStringLiteral("</REP></DWIK_MOBILE>");
    transport.readReplyBody(&request, *reply, encodeGB18030(document));
    return reply;
}

class ReplyTextBoundTest : public qorv::test::QorvTest {};

TEST_F(ReplyTextBoundTest, EveryKindOfReplyHoldsItsTextsToTheBound)
{
    Settings::setValue(QString::fromLatin1(SettingKeys::kMaxReplyFieldChars), kBound);
    const QString text = longText();
    const QString refused = QStringLiteral("<RESULT><RETCODE>-1</RETCODE><MESSAGE>") + text + QStringLiteral("</MESSAGE></RESULT>");
    struct Case {
        const char* name;
        std::function<QString()> read;   // the text as the screen would get it
    } cases[] = {
        {"platform logon refused (platform server, XML)",
         [&] { return readXml<Rurariv_LogonRequestVO, Rurariv_LogonResponseVO>(QStringLiteral("logon"), refused)->result->retMessage; }},
        {"trader logon refused (trade server, XML)",
         [&] { return readXml<LogonReqVO, LogonRepVO>(QStringLiteral("user_login"), refused)->result->retMessage; }},
        {"a notice's title (news server, a list row)",
         [&] {
             const QString body = QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC>"
                                                 "<ID>1</ID><TITLE>") +
                                  text + QStringLiteral("</TITLE></REC></RESULTLIST>");
             return readXml<News_Notice_NoticeRequestVO, News_Notice_NoticeResponseVO>(QStringLiteral("marketgn"), body)->resultList->noticeArray[0]->noticeTitle;
         }},
        {"a trade message's body (message service, a list row)",
         [&] {
             const QString body = QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><BT>t</BT><BC>") + text +
                                  QStringLiteral("</BC></REC></RESULTLIST>");
             return readXml<Rurariv_ChickManagerRequestVO, Rurariv_ChickManagerResponseVO>(QStringLiteral("message_query"), body)->resultList->tradeArray[0]->message;
         }},
        {"a binary reply's message (quote trading, quotation)",
         [&] {
             // type, return code, then the message as a 16-bit count of UTF-8 bytes: as long a
             // text as the envelope can carry.
             const QByteArray utf8 = text.toUtf8().left(65535 / 3 * 3);
             QByteArray bytes(2 + 8 + 2, '\0');
             qToBigEndian<qint16>(7, bytes.data());
             qToBigEndian<qint64>(-1, bytes.data() + 2);
             qToBigEndian<quint16>(static_cast<quint16>(utf8.size()), bytes.data() + 10);
             BinaryResponseVO reply;
             reply.readByData(bytes + utf8);
             return reply.retMessage;
         }},
        {"the configuration document's market name (JSON)",
         [&] {
             const QString json = QStringLiteral("{\"RESULTS\":{\"RETCODE\":0,\"NAME\":\"") + text + QStringLiteral("\"}}");
             return CustomMarket_MarketJsonResp::fromJson(json.toUtf8())->result->marketName;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString got = c.read();
        EXPECT_EQ(got, text.left(kBound) + QStringLiteral("…"));
    }
}

} // namespace
