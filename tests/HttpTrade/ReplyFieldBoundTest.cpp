// What one text field of a reply may hold: a field longer than the bound keeps its first
// characters, cut on a whole character, and ends with "…"; the cut is said once in the
// log, by element name and length, never with the text.
#include "HttpTrade/HTTPCommunicate.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/ReplyFieldBound.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/Streams.h"
#include "platform/Settings.h"
#include "platform/TextCodec.h"
#include "support/ConsoleCapture.h"
#include "support/TestSupport.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

class Field_RowVO : public Record {
    QORV_RECORD(Field_RowVO, Record)
public:
    QString id, title;
};
QORV_FIELDS(Field_RowVO, QORV_S("ID", id), QORV_S("TITLE", title))

class Field_ResultVO : public ResponseResultVO {
    QORV_RECORD(Field_ResultVO, ResponseResultVO)
public:
    QString secret;
};
QORV_FIELDS(Field_ResultVO, QORV_S("PWD", secret))

QORV_LIST_REPLY(Field_ResponseVO, Field_ResultVO, Field_RowVO);
QORV_LIST_REPLY_FIELDS(Field_ResponseVO)

class Field_RequestVO : public RequestVO {
    QORV_RECORD(Field_RequestVO, RequestVO)
    QORV_QUERY("field_query", Field_ResponseVO)
};
QORV_FIELDS(Field_RequestVO)

// A GB18030 reply whose MESSAGE holds message (already GB18030 bytes) and whose RESULT and
// one row hold the rest as given.
QByteArray reply(const QByteArray& message, const QByteArray& moreResult = {}, const QByteArray& rowTitle = "t")
{
    return "<?xml version='1.0' encoding='GBK'?><DWIK_MOBILE><REP name='field_query'><RESULT><RETCODE>-1</RETCODE>"
           "<MESSAGE>" + message + "</MESSAGE>" + moreResult + "</RESULT><RESULTLIST><REC><ID>1</ID><TITLE>" + rowTitle +
           "</TITLE></REC></RESULTLIST></REP></DWIK_MOBILE>";
}

Field_ResponseVO read(const QByteArray& body)
{
    HTTPCommunicate transport(QStringLiteral("http://127.0.0.1:9/unused"));
    Field_RequestVO req;
    Field_ResponseVO rep;
    transport.readReplyBody(&req, rep, body);
    return rep;
}

// The first n characters (code points) of text.
QString firstChars(const QString& text, qsizetype n)
{
    const QList<uint> points = text.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), qMin<qsizetype>(n, points.size()));
}

qsizetype charCount(const QString& text)
{
    return text.toUcs4().size();
}

// Characters of one, two and four bytes in GB18030 (three or four in UTF-8): a cut at any
// count lands next to each kind in turn.
const QString kMixed = QStringLiteral("a价") + QString::fromUcs4(U"\U00020000") + QStringLiteral("格");

QString mixedText(qsizetype chars)
{
    QString out;
    for (qsizetype i = 0; charCount(out) < chars; ++i) out += firstChars(kMixed, chars - charCount(out));
    return out;
}

class ReplyFieldBoundTest : public qorv::test::QorvTest {};

TEST_F(ReplyFieldBoundTest, ATwentyMegabyteMessageIsCutAtTheDefaultBound)
{
    const QByteArray huge(20 * 1024 * 1024, 'x');
    const Field_ResponseVO rep = read(reply("  " + huge + "\n"));
    ASSERT_TRUE(rep.result);
    const QString& message = rep.result->retMessage;
    ASSERT_EQ(message.size(), ReplyFieldBound::kDefaultMaxChars + 1);
    EXPECT_EQ(message.back(), QChar(u'…'));
    EXPECT_EQ(message.left(ReplyFieldBound::kDefaultMaxChars), QString(ReplyFieldBound::kDefaultMaxChars, u'x'));
    // The rest of the reply is read as ever.
    EXPECT_EQ(rep.result->retCode(), -1);
    ASSERT_EQ(rep.resultList->recs.size(), 1);
    EXPECT_EQ(rep.resultList->recs[0]->title, QStringLiteral("t"));
}

TEST_F(ReplyFieldBoundTest, FieldsAtTheBoundAreKeptWholeAndLongerOnesCutOnACharacter)
{
    constexpr qsizetype kBound = 300;
    Settings::setValue(QString::fromLatin1(SettingKeys::kMaxReplyFieldChars), kBound);
    struct Case {
        const char* name;
        QString text;       // what the server means
        QByteArray inXml;   // how it stands in the element (GB18030)
        bool cut;
    } cases[] = {
        {"ASCII exactly at the bound", QString(kBound, u'7'), QByteArray(kBound, '7'), false},
        {"one ASCII character over", QString(kBound + 1, u'7'), QByteArray(kBound + 1, '7'), true},
        {"multi-byte text exactly at the bound", mixedText(kBound), encodeGB18030(mixedText(kBound)), false},
        {"at the bound, with blanks around it", mixedText(kBound), "\n  " + encodeGB18030(mixedText(kBound)) + " \t",
         false},
        {"at the bound, with ideographic blanks around it", mixedText(kBound),
         encodeGB18030(QStringLiteral("\u3000") + mixedText(kBound) + QStringLiteral("\u3000 ")), false},
        // The cut falls after a one-, two-, four- and two-byte character in turn.
        {"multi-byte text cut after a one-byte character", mixedText(kBound * 4 + 1), encodeGB18030(mixedText(kBound * 4 + 1)), true},
        {"multi-byte text cut after a four-byte character", mixedText(kBound * 4 + 3), encodeGB18030(mixedText(kBound * 4 + 3)), true},
        {"a long text in pieces around CDATA and a comment", QString(kBound * 3, u'9'),
         QByteArray(kBound, '9') + "<![CDATA[" + QByteArray(kBound, '9') + "]]><!-- c -->" + QByteArray(kBound, '9'), true},
        {"pieces that together stay at the bound", QString(kBound, u'9'),
         QByteArray(kBound / 2, '9') + "<![CDATA[" + QByteArray(kBound / 2, '9') + "]]>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Field_ResponseVO rep = read(reply(c.inXml, {}, c.inXml));
        for (const QString& got : {rep.result->retMessage, rep.resultList->recs[0]->title}) {
            EXPECT_FALSE(got.contains(QChar::ReplacementCharacter)) << "a character split";
            if (!c.cut) {
                EXPECT_EQ(got, c.text);
                continue;
            }
            EXPECT_EQ(got, firstChars(c.text, kBound) + QStringLiteral("…"));
        }
    }
}

// Long runs of characters of two and four bytes are decoded a piece at a time: within the
// bound, what comes out is the text itself, whatever falls on a piece's edge.
TEST_F(ReplyFieldBoundTest, ALongMultiByteTextWithinTheBoundIsReadWhole)
{
    Settings::setValue(QString::fromLatin1(SettingKeys::kMaxReplyFieldChars), 1000000);
    for (const QString& text : {kMixed.repeated(60000), QStringLiteral("价格").repeated(100000)}) {
        const Field_ResponseVO rep = read(reply(encodeGB18030(text)));
        EXPECT_EQ(rep.result->retMessage, text);
    }
}

TEST_F(ReplyFieldBoundTest, TheCutIsSaidOnceByNameAndLengthNeverWithTheText)
{
    Settings::setValue(QString::fromLatin1(SettingKeys::kMaxReplyFieldChars), 300);
    test::ConsoleCapture console;
    const QByteArray secret = QByteArray("S3CRET") + QByteArray(5000, 's');
    read(reply(QByteArray(1000, 'm'), "<PWD>" + secret + "</PWD>", QByteArray(400, 't')));
    const QStringList lines = console.text().split(QLatin1Char('\n'));
    QStringList cuts;
    for (const QString& line : lines)
        if (line.contains(QStringLiteral("cut to"))) cuts << line;
    ASSERT_EQ(cuts.size(), 1) << console.text().toStdString();
    EXPECT_TRUE(cuts[0].contains(QStringLiteral("field_query"))) << cuts[0].toStdString();
    EXPECT_TRUE(cuts[0].contains(QStringLiteral("MESSAGE of 1000 bytes"))) << cuts[0].toStdString();
    EXPECT_TRUE(cuts[0].contains(QStringLiteral("3 field(s)"))) << cuts[0].toStdString();
    EXPECT_FALSE(console.text().contains(QStringLiteral("S3CRET")));
    EXPECT_FALSE(console.text().contains(QStringLiteral("mmmmmmmmmm")));
}

TEST_F(ReplyFieldBoundTest, BinaryTextsAreCutAtTheBoundAndStillRefusedWhenNotUtf8)
{
    Settings::setValue(QString::fromLatin1(SettingKeys::kMaxReplyFieldChars), 300);
    auto utf = [](const QByteArray& bytes) {
        QByteArray out(2, '\0');
        qToBigEndian<quint16>(static_cast<quint16>(bytes.size()), out.data());
        return out + bytes;
    };
    const QString chinese = mixedText(20000);
    struct Case {
        const char* name;
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"a short text", QByteArray("IF2606"), QStringLiteral("IF2606")},
        {"exactly at the bound", QByteArray(300, 'q'), QString(300, u'q')},
        {"a long multi-byte text", chinese.toUtf8().left(60000), firstChars(chinese, 300) + QStringLiteral("…")},
        {"a long text that is not UTF-8", QByteArray(1000, '\xff'), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NSDataInputStream source(utf(c.bytes));
        DataInputStream in(source);
        const QString got = in.readUTF();
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(got.isNull(), c.expected.isNull());
    }
}

TEST_F(ReplyFieldBoundTest, TheBoundComesFromTheSettingWithAFloorAndADefault)
{
    EXPECT_EQ(ReplyFieldBound::maxChars(), ReplyFieldBound::kDefaultMaxChars);
    const QString key = QString::fromLatin1(SettingKeys::kMaxReplyFieldChars);
    Settings::setValue(key, 0);
    EXPECT_EQ(ReplyFieldBound::maxChars(), ReplyFieldBound::kDefaultMaxChars);
    Settings::setValue(key, 3);
    EXPECT_EQ(ReplyFieldBound::maxChars(), ReplyFieldBound::kMinimumChars);
    Settings::setValue(key, 1000000);
    EXPECT_EQ(ReplyFieldBound::maxChars(), 1000000);
}

} // namespace
