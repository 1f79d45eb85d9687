// The return-code message table: the bundle's list and files, the lenient Base64 of the
// files, the cipher, and the table the client ships.
#include "HttpTrade/HttpTradeMemorydata.h"
#include "HttpTrade/Crypto.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/TextCodec.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"
#include "support/WorkerDoor.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qorv;

using qorv::test::runOnWorker;

namespace {

// Fixtures enciphered with the openssl command line (DES-ECB, PKCS#7) under the key
// "Tbl0Key7", independently of the client's cipher code.
// {"-1":"操作失败","-2":"资金不足，需要%s元，可用%s元"}, with blanks between some groups.
const char* kFileA = "NmkZ iSVL 3Szuo2/As8MoRVPOkQXsUo8+bBPlUYuCT6VSqiSYlsfL9D/YU9X9wvfG\t1Rn+qtqK6yQKBqvFnkSofS8yxtgjEfXq";
// {"-1":"第二个文件的文本","-3":"持仓不足，无法平仓"}, in lines of 60 characters.
const char* kFileB = "2nLPq35lFJcUENY5npj1AorNMsj54p1AjLlfmYczmk5HD44LXej6JL1MGUIg\n/eP9UMZsoqvgUHd2ghsGrjOKzax/TLtpLZOm\n";
// Shares code -3 with kFileB, so a merge shows which file wins, and adds -4, which neither
// enciphered file has.
const char* kFilePlain = "{\"-4\": \"明文的表\", \"-3\": \"明文覆盖\"}";
const char* kTestKey = "Tbl0Key7";

// Builds the bundle's list file. Names go in unescaped, so pass none with XML markup characters.
// With no names the result is still a well-formed, empty array.
QByteArray plist(const QStringList& names)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n";
    for (const QString& n : names) out += "  <string>" + n.toUtf8() + "</string>\n";
    return out + "</array>\n</plist>\n";
}

// The table is a singleton that outlives each test, so it is dropped on the way in and on the way
// out. The members are public because some tests reach them from lambdas through a
// MessageTableTest reference, which protected access would not allow.
class MessageTableTest : public qorv::test::QorvTest {
public:
    void SetUp() override
    {
        QorvTest::SetUp();
        resources = tempPath() + QStringLiteral("/res");
        bundle = resources + QStringLiteral("/HttpTradeBundle.bundle");
        // Only the path is set here. The bundle folder does not exist until put() makes it, which
        // is how a test gets the "no bundle" state.
        Paths::setResources(resources);
        Settings::setValue(QString::fromLatin1(SettingKeys::kMessageTableKey), QString::fromLatin1(kTestKey));
        // reload() forgets the table without reading files: tests put their files down afterwards
        // and the next access finds them.
        HttpTradeMemorydata::getInstance().reload();
    }
    void TearDown() override
    {
        HttpTradeMemorydata::getInstance().reload();
        QorvTest::TearDown();
    }

    // Replaces a file of the same name. The bytes are on disk when this returns, since the QFile
    // closes as it goes out of scope. A failed ASSERT leaves this helper, not the calling test.
    void put(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(bundle);
        QFile f(bundle + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    HttpTradeMemorydata& table() { return HttpTradeMemorydata::getInstance(); }

    QString resources, bundle;
};

} // namespace

TEST_F(MessageTableTest, FilesMergeInListOrderEncipheredOrPlain)
{
    put(QStringLiteral("config"), plist({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("plain.json")}));
    put(QStringLiteral("a"), kFileA);
    put(QStringLiteral("b"), kFileB);
    put(QStringLiteral("plain.json"), kFilePlain);

    const auto dic = table().returnMessageInfoDic();
    ASSERT_TRUE(dic);
    // The files bring -1 and -2, then -1 and -3, then -4 and -3, which makes four different codes.
    // The second file wins -1 and the third wins -3.
    EXPECT_EQ(dic->size(), 4);
    EXPECT_EQ(dic->value(QStringLiteral("-1")), QStringLiteral("第二个文件的文本")) << "the later file wins";
    EXPECT_EQ(dic->value(QStringLiteral("-2")), QStringLiteral("资金不足，需要%s元，可用%s元"));
    EXPECT_EQ(dic->value(QStringLiteral("-3")), QStringLiteral("明文覆盖"));
    EXPECT_EQ(table().messageForCode(QStringLiteral("-4")), QStringLiteral("明文的表"));
    EXPECT_TRUE(table().messageForCode(QStringLiteral("-99")).isNull());
    // The lookup compares text, not numbers, so "-1.0" does not find "-1".
    EXPECT_TRUE(table().messageForCode(QStringLiteral("-1.0")).isNull()) << "codes are looked up as sent";
}

TEST_F(MessageTableTest, MissingBundleOrListGivesAnEmptyTable)
{
    // All of these give a loaded table with no entries, which is not the same as the unset result
    // of a failed load. In the second case the file is present but unlisted, so it is not read.
    const struct {
        const char* name;
        std::function<void(MessageTableTest&)> arrange;
    } cases[] = {
        {"no bundle", [](MessageTableTest&) {}},
        {"bundle without list", [](MessageTableTest& t) { t.put(QStringLiteral("a"), kFileA); }},
        {"empty list", [](MessageTableTest& t) { t.put(QStringLiteral("config"), plist({})); }},
        {"list that is no property list", [](MessageTableTest& t) { t.put(QStringLiteral("config"), "a\nb\n"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(bundle).removeRecursively();
        // Without this the table loaded for the previous case would answer again.
        table().reload();
        c.arrange(*this);
        const auto dic = table().returnMessageInfoDic();
        ASSERT_TRUE(dic);
        EXPECT_TRUE(dic->isEmpty());
        EXPECT_TRUE(table().messageForCode(QStringLiteral("-1")).isNull());
    }
}

TEST_F(MessageTableTest, BadFileLeavesTheTableUnloadedAndTheNextAccessTriesAgain)
{
    put(QStringLiteral("config"), plist({QStringLiteral("a"), QStringLiteral("missing")}));
    put(QStringLiteral("a"), kFileA);
    // Loading is all or nothing: file a is good and holds -1, yet one missing file leaves the
    // whole table unset.
    EXPECT_FALSE(table().returnMessageInfoDic());
    EXPECT_TRUE(table().messageForCode(QStringLiteral("-1")).isNull());

    put(QStringLiteral("missing"), "[\"not an object\"]");
    EXPECT_FALSE(table().returnMessageInfoDic()) << "JSON that is no object";

    // There is no reload() between the attempts. A failed load is not remembered, so the next
    // access reads the list and its files afresh.
    put(QStringLiteral("missing"), kFileB);
    const auto dic = table().returnMessageInfoDic();
    ASSERT_TRUE(dic);
    EXPECT_EQ(dic->value(QStringLiteral("-3")), QStringLiteral("持仓不足，无法平仓"));
}

TEST_F(MessageTableTest, WrongKeyReadsTheFilesAsPlainJsonAndFails)
{
    put(QStringLiteral("config"), plist({QStringLiteral("a")}));
    put(QStringLiteral("a"), kFileA);
    // Set after SetUp's reload() and before the first access, so this is the key the load uses.
    // Neither deciphering nor reading the bytes as JSON then works, and the load fails.
    Settings::setValue(QString::fromLatin1(SettingKeys::kMessageTableKey), QStringLiteral("Wr0ngKey"));
    EXPECT_FALSE(table().returnMessageInfoDic());
}

TEST_F(MessageTableTest, ListNamesCannotReachOutsideTheBundle)
{
    // From the bundle folder this name leads to a file that exists and holds a valid table. The
    // failed load therefore comes from the name being turned down, not from the file's content.
    put(QStringLiteral("config"), plist({QStringLiteral("../outside")}));
    QFile outside(resources + QStringLiteral("/outside"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(kFilePlain);
    // Closed by hand because the object lives to the end of the test, and the bytes must be on
    // disk before the table is asked.
    outside.close();
    EXPECT_FALSE(table().returnMessageInfoDic()) << "the file outside is not read";
}

TEST_F(MessageTableTest, SetTableReplacesAndNilLoadsAgain)
{
    put(QStringLiteral("config"), plist({QStringLiteral("plain.json")}));
    put(QStringLiteral("plain.json"), kFilePlain);
    // A table that is set stands alone: -4 from the bundle is not merged in. Setting nullopt
    // returns to the unloaded state, so the next lookup reads the bundle.
    table().setReturnMessageInfoDic(QHash<QString, QString>{{QStringLiteral("-9"), QStringLiteral("九")}});
    EXPECT_EQ(table().messageForCode(QStringLiteral("-9")), QStringLiteral("九"));
    EXPECT_TRUE(table().messageForCode(QStringLiteral("-4")).isNull());
    table().setReturnMessageInfoDic(std::nullopt);
    EXPECT_EQ(table().messageForCode(QStringLiteral("-4")), QStringLiteral("明文的表"));
}

TEST_F(MessageTableTest, ShippedBundleDeciphersWithTheDefaultKey)
{
    // Undoes the fixture's temporary resources and its test key. The reload() after that makes the
    // next access use the shipped files and the default key.
    Paths::reset();   // the real resources folder
    Paths::overrideAll(tempPath());
    Settings::reset();
    table().reload();
    // Needed on its own, because a missing list gives an empty table and not a failure, so the
    // check on dic alone would still pass.
    ASSERT_TRUE(QFile::exists(Paths::resources() + QStringLiteral("/HttpTradeBundle.bundle/config")));
    const auto dic = table().returnMessageInfoDic();
    ASSERT_TRUE(dic) << "every listed file deciphers to a JSON object";
    EXPECT_EQ(dic->value(QStringLiteral("-102130040004")), QStringLiteral("您的账号在其他地方登录,若不是您本人操作,请及时修改密码"));
    EXPECT_EQ(dic->value(QStringLiteral("-302120030102")), QStringLiteral("每名用户只能订购一次"));
    EXPECT_FALSE(dic->value(QStringLiteral("-101")).isEmpty());
    // The shipped files are enciphered, not plain JSON.
    QFile f(Paths::resources() + QStringLiteral("/HttpTradeBundle.bundle/retcode_trade"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("-102130040004"));
}

TEST_F(MessageTableTest, ReplyWithoutMessageGetsTheShippedTextThroughARealExchange)
{
    Paths::reset();   // the real resources folder
    Paths::overrideAll(tempPath());
    Settings::reset();
    table().reload();
    qorv::test::FakeHttpServer server;
    // Comes after Settings::reset(), which would otherwise discard it.
    Settings::setValue(QString::fromLatin1(SettingKeys::kProbeUrl),
                       QStringLiteral("http://127.0.0.1:%1/").arg(qorv::test::FakeHttpServer::closedPort()));
    // The table fills in a text when the reply has none. An unknown code leaves the message null,
    // and a message from the server is kept even though -1008 is in the table.
    const struct {
        const char* name;
        const char* result;
        QString message;
    } cases[] = {
        {"code in the table", "<RETCODE>-102130040004</RETCODE>", QStringLiteral("您的账号在其他地方登录,若不是您本人操作,请及时修改密码")},
        {"code from the first file", "<RETCODE>-1008</RETCODE>", QStringLiteral("交易会话已失效，请重新登录")},
        {"code not in the table", "<RETCODE>-123</RETCODE>", QString()},
        {"the server's own message stands", "<RETCODE>-1008</RETCODE><MESSAGE>服务器的话</MESSAGE>", QStringLiteral("服务器的话")},
    };
    HttpTrade dispatcher(server.url(QStringLiteral("/tradeweb/httpXmlServlet")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qorv::test::FakeReply reply;
        // The declaration says GBK, and GB18030 is compatible with it for these characters. The
        // tags are ASCII and stay the same bytes.
        reply.body = QByteArray("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REP name='user_logoff'><RESULT>")
                     + encodeGB18030(QString::fromUtf8(c.result))
                     + "</RESULT></REP></DWIK_MOBILE>";
        server.setDefaultReply(reply);
        LogoffReqVO req;
        req.userID = QStringLiteral("T01");
        // The send blocks on the network, and such a transfer must not start on the GUI thread, so
        // it runs on a worker whose result is waited for. That wait also keeps req alive long
        // enough.
        const auto rep = std::dynamic_pointer_cast<LogoffRepVO>(runOnWorker([&] { return dispatcher.sendSynchronousRequestVO(&req); }));
        ASSERT_TRUE(rep);
        ASSERT_FALSE(rep->error);
        ASSERT_TRUE(rep->result);
        EXPECT_EQ(rep->result->retMessage, c.message);
        // QString compares null and empty as equal, so the check above cannot tell "no message"
        // from an empty one.
        EXPECT_EQ(rep->result->retMessage.isNull(), c.message.isNull());
    }
}

// ---- the codec of the files ------------------------------------------------------------

TEST(MessageTableCodec, LenientDecode)
{
    // Text is taken in groups of four characters once blanks are skipped. Padding ends the
    // decoding, so the "Zm9v" after "Zg==" is lost, and the two leftover characters of "Zm9vYm"
    // give no byte.
    const struct {
        const char* name;
        const char* text;
        QByteArray bytes;
    } cases[] = {
        {"plain", "Zm9vYmFy", "foobar"},
        {"blanks and line breaks between groups", " Zm9v\r\n\tYmFy \n", "foobar"},
        {"one padding character", "Zm9vYmE=", "fooba"},
        {"two padding characters", "Zm9vYg==", "foob"},
        {"padding ends the text", "Zg==Zm9v", "f"},
        {"part group ignored", "Zm9vYm", "foo"},
        {"empty", "", ""},
        {"only blanks", "   \n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HttpTradeMemorydata::decode(QString::fromLatin1(c.text)), c.bytes);
    }
}

TEST(MessageTableCodec, Char2IntTable)
{
    EXPECT_EQ(HttpTradeMemorydata::char2Int(u'A'), 0);
    EXPECT_EQ(HttpTradeMemorydata::char2Int(u'Z'), 25);
    EXPECT_EQ(HttpTradeMemorydata::char2Int(u'a'), 26);
    EXPECT_EQ(HttpTradeMemorydata::char2Int(u'z'), 51);
    EXPECT_EQ(HttpTradeMemorydata::char2Int(u'0'), 52);
    EXPECT_EQ(HttpTradeMemorydata::char2Int(u'9'), 61);
    EXPECT_EQ(HttpTradeMemorydata::char2Int(u'+'), 62);
    EXPECT_EQ(HttpTradeMemorydata::char2Int(u'/'), 63);
    // The padding sign has the same value as 'A', so the value alone cannot show where the text
    // ends. Characters outside the alphabet give -1.
    EXPECT_EQ(HttpTradeMemorydata::char2Int(u'='), 0);
    EXPECT_EQ(HttpTradeMemorydata::char2Int(u'-'), -1);
    EXPECT_EQ(HttpTradeMemorydata::char2Int(u'中'), -1);
}

TEST(MessageTableCodec, EncodeBreaksAfterFifteenGroups)
{
    // 45 bytes are 15 whole groups (60 characters): a blank follows them.
    const QByteArray bytes(46, '\xfb');
    const QString text = HttpTradeMemorydata::encode(bytes);
    // Three bytes of 0xfb split into the values 62, 63, 47 and 59, written "+/v7"; fifteen such
    // groups fill the 60 characters. The 46th byte stands alone after the blank and gives "+w==".
    EXPECT_EQ(text, QString(60, u'+').replace(QStringLiteral("++++"), QStringLiteral("+/v7")) + QStringLiteral(" +w=="));
    EXPECT_EQ(HttpTradeMemorydata::encode("foobar"), QStringLiteral("Zm9vYmFy"));
    // Lengths 0, 7, 14 up to 196 cover each remainder modulo 3, and so each kind of padding, and
    // pass several of the breaks that encode() puts in.
    for (int n = 0; n < 200; n += 7) {
        QByteArray b;
        for (int i = 0; i < n; ++i) b.append(static_cast<char>(i * 37 + n));
        EXPECT_EQ(HttpTradeMemorydata::decode(HttpTradeMemorydata::encode(b)), b) << n;
    }
}

TEST(MessageTableCodec, CipherReadsTheFixturesAndRoundTrips)
{
    const QString key = QString::fromLatin1(kTestKey);
    EXPECT_EQ(HttpTradeMemorydata::decryptUseDES(QString::fromLatin1(kFileB), key),
              QStringLiteral("{\"-1\":\"第二个文件的文本\",\"-3\":\"持仓不足，无法平仓\"}"));
    // Text that is not valid cipher text gives a null string, not an empty one, and so does null
    // input.
    EXPECT_TRUE(HttpTradeMemorydata::decryptUseDES(QString::fromLatin1(kFilePlain), key).isNull());
    EXPECT_TRUE(HttpTradeMemorydata::decryptUseDES(QString(), key).isNull());

    // Longer than the toolbox's 1024-byte limit: the table files have none.
    const QString json = QStringLiteral("{\"-1\":\"%1\"}").arg(QString(800, u'长'));
    // 800 characters of three UTF-8 bytes each are 2400 bytes before the JSON around them. The
    // cipher text is then long enough to hold blanks, which both reading paths below have to skip.
    const QString cipher = HttpTradeMemorydata::encryptUseDES(json, key);
    ASSERT_FALSE(cipher.isNull());
    EXPECT_TRUE(cipher.contains(u' '));
    EXPECT_EQ(HttpTradeMemorydata::decryptUseDES(cipher, key), json);
    const auto parsed = HttpTradeMemorydata::parseTableFile(cipher.toUtf8(), key);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->value(QStringLiteral("-1")), QString(800, u'长'));
}

TEST(MessageTableCodec, ConfigListForms)
{
    // Elements other than strings are passed over, and an array without the plist element around
    // it is accepted. A dictionary, broken XML and empty input give no list at all, which differs
    // from an empty one.
    EXPECT_EQ(HttpTradeMemorydata::parseConfigList(plist({QStringLiteral("x"), QStringLiteral("y")})),
              QStringList({QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(HttpTradeMemorydata::parseConfigList("<?xml version=\"1.0\"?><!DOCTYPE plist SYSTEM \"plist.dtd\"><plist><array>"
                                                   "<string>x</string><integer>3</integer><string>z</string></array></plist>"),
              QStringList({QStringLiteral("x"), QStringLiteral("z")}));
    EXPECT_EQ(HttpTradeMemorydata::parseConfigList("<array><string>x</string></array>"), QStringList({QStringLiteral("x")}));
    EXPECT_FALSE(HttpTradeMemorydata::parseConfigList("<plist><dict><key>a</key></dict></plist>"));
    EXPECT_FALSE(HttpTradeMemorydata::parseConfigList("<plist><array><string>x</array>"));
    EXPECT_FALSE(HttpTradeMemorydata::parseConfigList(""));
}
