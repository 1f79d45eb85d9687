/*
 * Builds small sample records and checks both directions of their XML form: fields written out as
 * a request document, and a reply document read back into nested records. The field tables tie
 * each label to a member, and writing, parsing, description and archiving are all tested through
 * them. A recurring concern is the difference between a null string (no value) and an empty one (a
 * value of no length), which must survive each path. The expected strings are exact, so label
 * order, spacing and escaping count as behaviour.
 */
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/Record.h"
#include "support/TestSupport.h"
#include "platform/Errors.h"
#include "platform/KeyedArchive.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

class SampleRowVO : public Record {
    QORV_RECORD(SampleRowVO, Record)
public:
    QString code, name;
};
QORV_FIELDS(SampleRowVO, QORV_S("C", code), QORV_S("NAME", name))

class SampleListVO : public ListHolderVO {
    QORV_RECORD(SampleListVO, ListHolderVO)
public:
    QList<std::shared_ptr<SampleRowVO>> recs;
};
QORV_FIELDS(SampleListVO, QORV_L("REC", recs))

class SampleResultVO : public ResponseResultVO {
    QORV_RECORD(SampleResultVO, ResponseResultVO)
public:
    // The label is an alias form: the parse test fills this member from a plain <NO> element,
    // while description() prints it under the member name.
    QString number;   // NO_qorv_alias
};
QORV_FIELDS(SampleResultVO, QORV_S("NO_qorv_alias", number))

class SampleRepVO : public ResponseVO {
    QORV_RECORD(SampleRepVO, ResponseVO)
public:
    std::shared_ptr<SampleResultVO> result;
    std::shared_ptr<SampleListVO> resultList;
};
QORV_FIELDS(SampleRepVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))

class SampleReqVO : public RequestVO {
    QORV_RECORD(SampleReqVO, RequestVO)
public:
    QString userID, password, sessionID;
    QString getProtocolName() const override { return QStringLiteral("sample"); }
    RequestKind requestKind() const override { return RequestKind::Query; }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<SampleRepVO>(); }
};
// Table order is document order: the first test sets sessionID before userID, yet expects U,
// PASSWORD, S_I.
QORV_FIELDS(SampleReqVO, QORV_S("U", userID), QORV_S("PASSWORD", password), QORV_S("S_I", sessionID))

const QString kHead = QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='sample'>");

} // namespace

TEST(RequestDocument, BlankLabelsEscapingAndOrder)
{
    SampleReqVO req;
    req.sessionID = QStringLiteral("77");
    req.userID = QStringLiteral("");
    // password was never set, so it is null. With true it is written as an empty element, with
    // false it is left out, while the empty but non-null userID is written both times.
    EXPECT_EQ(req.getXmlString(true), kHead + "<U></U><PASSWORD></PASSWORD><S_I>77</S_I></REQ></DWIK_MOBILE>");
    EXPECT_EQ(req.getXmlString(false), kHead + "<U></U><S_I>77</S_I></REQ></DWIK_MOBILE>");

    // The value imitates markup. Unless it were escaped, it would close its own element and add a
    // second U.
    req.password = QStringLiteral("a</PASSWORD><U>x&");
    EXPECT_EQ(req.getXmlString(false), kHead + "<U></U><PASSWORD>a&lt;/PASSWORD&gt;&lt;U&gt;x&amp;</PASSWORD><S_I>77</S_I></REQ></DWIK_MOBILE>");
    // The mask is six stars whatever the length: the two characters of 77 give as many as the long
    // password.
    EXPECT_EQ(req.getMaskedXmlString(false), kHead + "<U></U><PASSWORD>******</PASSWORD><S_I>******</S_I></REQ></DWIK_MOBILE>");
}

TEST(RequestDocument, NilDelegateRaises)
{
    SampleReqVO req;
    req.setDelegate(nullptr);
    try {
        req.getXmlString(true);
        // Fails the test when nothing is thrown; without it a missing exception would pass
        // unnoticed.
        FAIL() << "no exception";
    } catch (const IllegalArgumentException& e) {
        EXPECT_EQ(e.name(), QStringLiteral("IllegalArgumentException"));
        EXPECT_EQ(e.reason(), QStringLiteral("delegate is nil "));
    }
}

TEST(ReplyParse, FillsRecordsListsAndAliases)
{
    SampleReqVO req;
    SampleRepVO rep;
    // The root is ANY here and DWIK_MOBILE in other tests, so the root's name is not checked.
    // OTHER is not the declared REC label, yet it still becomes the second row.
    rep.setValueFromXmlStr(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"GBK\"?><ANY><REP name='sample'>"
        "<RESULT><RETCODE> -102130040002 </RETCODE><MESSAGE></MESSAGE><NO>9</NO></RESULT>"
        "<RESULTLIST><REC><C>1</C><NAME>\n  金 &amp; 银 \n</NAME></REC><OTHER><C><![CDATA[2]]></C></OTHER></RESULTLIST>"
        "</REP></ANY>"), &req);
    ASSERT_TRUE(rep.result);
    // The padding around the number is ignored, and the value needs 64 bits.
    EXPECT_EQ(rep.result->retCode(), -102130040002LL);
    EXPECT_TRUE(rep.result->retMessage.isEmpty());
    EXPECT_FALSE(rep.result->retMessage.isNull());
    EXPECT_EQ(rep.result->number, QStringLiteral("9"));
    ASSERT_EQ(rep.resultList->recs.size(), 2);
    // Outer blanks and line breaks are trimmed, inner spaces stay, and the entity is decoded.
    EXPECT_EQ(rep.resultList->recs[0]->name, QStringLiteral("金 & 银"));
    EXPECT_EQ(rep.resultList->recs[1]->code, QStringLiteral("2"));
    EXPECT_TRUE(rep.resultList->recs[1]->name.isNull());
}

TEST(ReplyParse, ProtocolMismatchNamesRequestFirst)
{
    SampleReqVO req;
    SampleRepVO rep;
    try {
        rep.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='other'/></DWIK_MOBILE>"), &req);
        FAIL() << "no exception";
    } catch (const ParseXmlException& e) {
        EXPECT_EQ(e.name(), QStringLiteral("protocolName inconsistent "));
        EXPECT_EQ(e.reason(), QStringLiteral("request protocolName is sample response protocolName is other"));
    }
}

TEST(ResultRecord, LenientReturnCode)
{
    // Reading stops at the first character that does not fit: "  +12x" skips the blanks, takes the
    // sign and 12, and drops the x. Text without a leading number gives 0.
    struct Case {
        const char* text;
        qint64 expected;
    } cases[] = {{"-102130040002", -102130040002LL}, {"abc", 0}, {"", 0}, {"  +12x", 12}, {"1234567", 1234567}};
    for (const auto& c : cases) {
        SampleResultVO r;
        r.retCodeText = QString::fromLatin1(c.text);
        EXPECT_EQ(r.retCode(), c.expected) << c.text;
    }
    SampleResultVO nil;
    // An unset code also reads as 0, so retCode() alone cannot tell a missing code from a real
    // zero.
    EXPECT_EQ(nil.retCode(), 0);
    nil.retCodeText = QStringLiteral("-1");
    nil.retMessage = QStringLiteral("失败");
    nil.number = QStringLiteral("3");
    EXPECT_EQ(nil.description(), QStringLiteral("<SampleResultVO[retCode=-1,retMessage=失败,number=3]>"));
}

TEST(Archiving, NilFieldStaysNil)
{
    SampleRowVO row;
    row.code = QStringLiteral("");
    KeyedArchive coder;
    ResponseVO::encodeWithCoder(coder, row);
    SampleRowVO back;
    // A leftover value shows that decoding overwrites with null; skipping the absent field would
    // leave "stale" behind.
    back.name = QStringLiteral("stale");
    ResponseVO::initWithCoder(coder, back);
    EXPECT_TRUE(back.code.isEmpty() && !back.code.isNull());
    EXPECT_TRUE(back.name.isNull());
}

TEST(ReplyParse, RowValuesRepeatChangeAndSplitText)
{
    SampleReqVO req;
    SampleRepVO rep;
    rep.setValueFromXmlStr(QStringLiteral(
        "<DWIK_MOBILE><REP name='sample'><RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
        "<REC><C>A</C><NAME>x</NAME></REC>"
        "<REC><C>A</C><NAME></NAME></REC>"
        "<REC><C>B</C></REC>"
        "<REC><C>A</C><NAME>a<!--note-->b</NAME></REC>"
        "<REC><C><![CDATA[ <A> ]]></C><NAME> <![CDATA[q]]> r </NAME></REC>"
        "</RESULTLIST></REP></DWIK_MOBILE>"), &req);
    ASSERT_TRUE(rep.resultList);
    const auto& rows = rep.resultList->recs;
    ASSERT_EQ(rows.size(), 5);
    // Row 3 has no NAME and must not inherit one from the row before. In row 4 the comment splits
    // the text, and both parts join to "ab". In row 5 trimming comes after joining: " q r "
    // becomes "q r".
    const struct {
        const char* code;
        const char* name;   // nullptr: nil
    } expected[] = {{"A", "x"}, {"A", ""}, {"B", nullptr}, {"A", "ab"}, {"<A>", "q r"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->code, QString::fromUtf8(expected[i].code));
        if (expected[i].name) {
            EXPECT_FALSE(rows[i]->name.isNull());
            EXPECT_EQ(rows[i]->name, QString::fromUtf8(expected[i].name));
        } else {
            EXPECT_TRUE(rows[i]->name.isNull());
        }
    }
    // A value shared between rows is still each row's own: changing one leaves the other.
    rows[0]->code = QStringLiteral("Z");
    EXPECT_EQ(rows[1]->code, QStringLiteral("A"));
}
