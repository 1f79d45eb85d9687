/*
 * Checks how record classes, their field tables and the registry turn XML into objects and back,
 * using small families of records declared here. A template family is renamed, lengthened and
 * shortened by several modules; a request makes its reply, and the reply makes its result, holder
 * and rows, so each test follows the class names down that chain. Other tests cover inherited
 * tables, description formats and a sweep that looks for faults in tables and printed text. The
 * declarations register their classes in one registry shared by the whole program, so their names
 * must stay distinct.
 */
#include "support/RecordSweep.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/RecordLeftOut.h"
#include "HttpTrade/RecordTwinAliases.h"
#include "HttpTrade/RequestVO.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

// ---- a template family, as a shared trade template declares it ------------------------

class Tpl_OrderRowVO : public Record {
    QORV_RECORD(Tpl_OrderRowVO, Record)
public:
    QString orderNo, price;
};
// Each entry ties an XML element to a member, here ON to orderNo and PR to price. The bracket form
// decides how description() prints a row: <Tpl_OrderRowVO[orderNo=8,price=2]>.
QORV_FIELDS(Tpl_OrderRowVO, QORV_S("ON", orderNo), QORV_S("PR", price), QORV_BRACKET())

// A nested record the module does not name: it stays the template's.
class Tpl_OrderNoteVO : public Record {
    QORV_RECORD(Tpl_OrderNoteVO, Record)
public:
    QString text;
};
QORV_FIELDS(Tpl_OrderNoteVO, QORV_S("T", text))

class Tpl_OrderResultVO : public ResponseResultVO {
    QORV_RECORD(Tpl_OrderResultVO, ResponseResultVO)
public:
    QString total;
    std::shared_ptr<Tpl_OrderNoteVO> note;
};
// QORV_S reads an element's text into a string, while QORV_R reads a nested element into a record
// of its own, here NOTE into note.
QORV_FIELDS(Tpl_OrderResultVO, QORV_S("TTLREC", total), QORV_R("NOTE", note))

QORV_LIST_REPLY(Tpl_OrderResponseVO, Tpl_OrderResultVO, Tpl_OrderRowVO);
// The list reply brings a result and a resultList whose recs hold the rows. The holder of the rows
// is registered too, under a name built from the reply's.
QORV_LIST_REPLY_FIELDS(Tpl_OrderResponseVO)

class Tpl_OrderRequestVO : public RequestVO {
    QORV_RECORD(Tpl_OrderRequestVO, RequestVO)
    QORV_QUERY("order_query", Tpl_OrderResponseVO)
public:
    QString userID, sessionID;
};
// The table's order is the order on the wire: U, then S_I. The session goes into the XML as it is
// but shows as ****** in description().
QORV_FIELDS(Tpl_OrderRequestVO, QORV_S("U", userID), QORV_S("S_I", sessionID))

// ---- one module's names for it --------------------------------------------------------

QORV_TWIN(ModA_OrderRowVO, Tpl_OrderRowVO);
QORV_TWIN(ModA_OrderResultVO, Tpl_OrderResultVO);
QORV_TWIN(ModA_OrderResponseVO, Tpl_OrderResponseVO);
QORV_TWIN(ModA_OrderRequestVO, Tpl_OrderRequestVO);
// A twin is a C++ subclass with the template's fields. This step gives it a table under its own
// name, with the template's table as both parent() and twinOf(). ModA names no note, which the
// tests use to show the fallback.
QORV_TWIN_FIELDS(ModA_OrderRowVO)
QORV_TWIN_FIELDS(ModA_OrderResultVO)
QORV_TWIN_FIELDS(ModA_OrderResponseVO)
QORV_TWIN_FIELDS(ModA_OrderRequestVO)

const char* const kOrderReply =
    "<DWIK_MOBILE><REP name='order_query'><RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE><TTLREC>2</TTLREC>"
    "<NOTE><T>n</T></NOTE></RESULT><RESULTLIST><REC><ON>7</ON><PR>1.5</PR></REC><REC><ON>8</ON><PR>2</PR></REC>"
    "</RESULTLIST></REP></DWIK_MOBILE>";

// Builds the reply the way a sender would: the request decides the reply's class, and the reply
// then fills itself from the XML. The cast to the template's type works for twins because they
// derive from it. The result is null if the request makes some other reply, so callers assert it
// first.
template <typename Request>
std::shared_ptr<Tpl_OrderResponseVO> parsedOrderReply()
{
    Request request;
    auto reply = std::dynamic_pointer_cast<Tpl_OrderResponseVO>(request.getResponseVO());
    if (reply) reply->setValueFromXmlStr(QString::fromLatin1(kOrderReply), &request);
    return reply;
}

} // namespace

TEST(TwinRecords, ReplyResultAndRowsAreTheModulesClasses)
{
    // Both cases parse the same XML, and only the request's class differs. Any difference in the
    // class names further down therefore comes from the request alone.
    struct Case {
        const char* name;
        std::shared_ptr<Tpl_OrderResponseVO> reply;
        const char* prefix;
    } cases[] = {{"template", parsedOrderReply<Tpl_OrderRequestVO>(), "Tpl"},
                 {"twin", parsedOrderReply<ModA_OrderRequestVO>(), "ModA"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString prefix = QString::fromLatin1(c.prefix);
        ASSERT_TRUE(c.reply);
        EXPECT_EQ(c.reply->className(), prefix + "_OrderResponseVO");
        ASSERT_TRUE(c.reply->result);
        EXPECT_EQ(c.reply->result->className(), prefix + "_OrderResultVO");
        EXPECT_EQ(c.reply->result->total, QStringLiteral("2"));
        ASSERT_TRUE(c.reply->resultList);
        // The holder's name follows the reply's: ModA_OrderResponseVO without its VO, plus
        // ResultListVO, gives ModA_OrderResponseResultListVO.
        EXPECT_EQ(c.reply->resultList->className(), prefix + "_OrderResponseResultListVO");
        // The size is asserted, not just expected, because the next lines index the second row.
        ASSERT_EQ(c.reply->resultList->recs.size(), 2);
        EXPECT_EQ(c.reply->resultList->recs[1]->className(), prefix + "_OrderRowVO");
        EXPECT_EQ(c.reply->resultList->recs[1]->description(), "<" + prefix + "_OrderRowVO[orderNo=8,price=2]>");
        // The note has no module name: the template's class reads it.
        ASSERT_TRUE(c.reply->result->note);
        EXPECT_EQ(c.reply->result->note->className(), QStringLiteral("Tpl_OrderNoteVO"));
        EXPECT_EQ(c.reply->result->note->text, QStringLiteral("n"));
    }
    // The twin's rows are the twin's C++ class, not only its name.
    const auto twin = parsedOrderReply<ModA_OrderRequestVO>();
    // className() could be right on an object of the template's type; the casts prove the real
    // type, which code that adds members to a twin depends on.
    EXPECT_TRUE(std::dynamic_pointer_cast<ModA_OrderRowVO>(twin->resultList->recs[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<ModA_OrderResultVO>(twin->result));
    EXPECT_TRUE(std::dynamic_pointer_cast<ModA_OrderResponseVO>(twin));
}

TEST(TwinRecords, RequestWritesTheTemplatesDocumentUnderItsOwnName)
{
    Tpl_OrderRequestVO tpl;
    ModA_OrderRequestVO twin;
    // Both requests are filled through the template's type, so they hold the same values and the
    // two documents can be compared as a whole.
    for (Tpl_OrderRequestVO* r : {&tpl, static_cast<Tpl_OrderRequestVO*>(&twin)}) {
        r->userID = QStringLiteral("T01");
        r->sessionID = QStringLiteral("99");
    }
    EXPECT_EQ(twin.getXmlString(true), tpl.getXmlString(true));
    EXPECT_EQ(twin.description(), QStringLiteral("<ModA_OrderRequestVO userID=T01,sessionID=******>"));
    EXPECT_EQ(tpl.description(), QStringLiteral("<Tpl_OrderRequestVO userID=T01,sessionID=******>"));

    // A copy made through the twin's kind is the twin.
    EXPECT_EQ(twin.make<Tpl_OrderRowVO>()->className(), QStringLiteral("ModA_OrderRowVO"));
    EXPECT_EQ(tpl.make<Tpl_OrderRowVO>()->className(), QStringLiteral("Tpl_OrderRowVO"));
}

TEST(TwinRecords, RegistryNamesTwinsWithTheirTemplate)
{
    const FieldTable* row = RecordRegistry::find(QStringLiteral("ModA_OrderRowVO"));
    ASSERT_TRUE(row);
    // For a plain twin both links lead to the same template table.
    EXPECT_EQ(row->twinOf(), &Tpl_OrderRowVO::staticFieldTable());
    EXPECT_EQ(row->parent(), &Tpl_OrderRowVO::staticFieldTable());
    EXPECT_TRUE(row->derivesFrom(Tpl_OrderRowVO::staticFieldTable()));
    // Derivation runs one way, from twin to template. A template that also counted as its twin
    // would make the two impossible to tell apart.
    EXPECT_FALSE(Tpl_OrderRowVO::staticFieldTable().derivesFrom(*row));
    // make() is only tried once canMake() has said yes, since a table may be built without a
    // maker.
    ASSERT_TRUE(row->canMake());
    EXPECT_TRUE(std::dynamic_pointer_cast<ModA_OrderRowVO>(row->make()));

    // The generic holder of each reply is registered under the reply's holder name.
    for (const char* name : {"Tpl_OrderResponseResultListVO", "ModA_OrderResponseResultListVO"}) {
        const FieldTable* holder = RecordRegistry::find(QString::fromLatin1(name));
        ASSERT_TRUE(holder) << name;
        ASSERT_TRUE(holder->firstList()) << name;
        EXPECT_EQ(holder->firstList()->element, QStringLiteral("REC")) << name;
    }
    // An unknown name gives null, not an empty table, so the result of find() has to be checked
    // before use.
    EXPECT_EQ(RecordRegistry::find(QStringLiteral("No_SuchVO")), nullptr);
}

// ---- a module whose twins have more elements ------------------------------------------

namespace {

// The request gains an element between the template's two; the row gains one at its head.
class ModB_OrderRequestVO : public Tpl_OrderRequestVO {
    QORV_RECORD(ModB_OrderRequestVO, Tpl_OrderRequestVO)
public:
    QString marketID;
};
// A whole table replaces the inherited list instead of adding to it. That is the way to get MI
// between U and S_I, because a plain QORV_FIELDS table puts all base elements first.
QORV_TWIN_WHOLE_FIELDS(ModB_OrderRequestVO, QORV_S("U", userID), QORV_S("MI", marketID), QORV_S("S_I", sessionID))

class ModB_OrderRowVO : public Tpl_OrderRowVO {
    QORV_RECORD(ModB_OrderRowVO, Tpl_OrderRowVO)
public:
    QString marketID;
};
// The base's members must be listed again along with the new one; a member missing here would be
// reported as dropped.
QORV_TWIN_WHOLE_FIELDS(ModB_OrderRowVO, QORV_S("MI", marketID), QORV_S("ON", orderNo), QORV_S("PR", price))

QORV_TWIN(ModB_OrderResponseVO, Tpl_OrderResponseVO);
// The reply itself gains nothing, so a plain twin will do. It is still needed, as it is through
// the reply's name that the longer row is found.
QORV_TWIN_FIELDS(ModB_OrderResponseVO)

} // namespace

TEST(TwinRecords, LongerTwinDeclaresItsWholeTableInWireOrder)
{
    ModB_OrderRequestVO request;
    request.userID = QStringLiteral("T01");
    request.marketID = QStringLiteral("M9");
    request.sessionID = QStringLiteral("99");
    // The request name order_query and the envelope come from the template; only the elements
    // between the REQ tags are the module's own.
    EXPECT_EQ(request.getXmlString(true),
              QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='order_query'>"
                             "<U>T01</U><MI>M9</MI><S_I>99</S_I></REQ></DWIK_MOBILE>"));
    // problems() covers the whole registry, so it is filtered to this module's names to keep other
    // classes' faults out of this check.
    EXPECT_TRUE(RecordRegistry::problems().filter(QStringLiteral("ModB_")).isEmpty());

    // Its reply is the module's, and so are the rows, read with the extra element.
    auto reply = std::dynamic_pointer_cast<ModB_OrderResponseVO>(request.getResponseVO());
    ASSERT_TRUE(reply);
    reply->setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='order_query'><RESULT><RETCODE>0</RETCODE>"
                                             "</RESULT><RESULTLIST><REC><MI>M9</MI><ON>7</ON><PR>1.5</PR></REC>"
                                             "</RESULTLIST></REP></DWIK_MOBILE>"),
                              &request);
    ASSERT_TRUE(reply->resultList);
    ASSERT_EQ(reply->resultList->recs.size(), 1);
    // The cast shows that the row is the longer class; a template row would have no place for MI.
    auto row = std::dynamic_pointer_cast<ModB_OrderRowVO>(reply->resultList->recs[0]);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->marketID, QStringLiteral("M9"));
    EXPECT_EQ(row->orderNo, QStringLiteral("7"));
    // The template's description format comes along with the whole table.
    EXPECT_EQ(row->description(), QStringLiteral("<ModB_OrderRowVO[marketID=M9,orderNo=7,price=1.5]>"));

    // A whole table that leaves out a member of its base would drop it from the wire.
    using Self = ModB_OrderRequestVO;
    // The field macros find their members through the name Self, hence the alias above. The table
    // is built by hand with no maker, since only its fields and problems are looked at.
    const FieldTable partial("ModB_PartialVO", &Tpl_OrderRequestVO::staticFieldTable(), nullptr,
                             {QORV_S("MI", marketID), QORV_S("U", userID)}, &Tpl_OrderRequestVO::staticFieldTable(),
                             nullptr, true);
    // The base has userID and sessionID and the list names only userID, so exactly one fault is
    // expected, for sessionID. The added marketID is no fault.
    EXPECT_EQ(partial.problems(), QStringList(QStringLiteral("drops \"sessionID\" of its base")));

    // Named as left out, the member is deliberately off the module's wire: no problem, and
    // the document goes without it.
    const FieldTable shorter("ModB_ShorterVO", &Tpl_OrderRequestVO::staticFieldTable(), nullptr,
                             {QORV_S("MI", marketID), QORV_S("U", userID), QORV_LEFT_OUT(sessionID)},
                             &Tpl_OrderRequestVO::staticFieldTable(), nullptr, true);
    EXPECT_TRUE(shorter.problems().isEmpty()) << shorter.problems().join(u'\n').toStdString();
    // Three entries give two fields: QORV_LEFT_OUT only records the intent and puts nothing in the
    // table. The count is asserted before the fields are indexed.
    ASSERT_EQ(shorter.fields().size(), 2u);
    EXPECT_STREQ(shorter.fields()[0].property, "marketID");
    EXPECT_STREQ(shorter.fields()[1].property, "userID");
}

// ---- a generation of the template, and a module's names for it --------------------------

namespace {

// The generation keeps the session off the wire of its request and names the row's
// elements its own way; its result and reply are its own classes too.
QORV_TWIN(GenX_OrderRowVO, Tpl_OrderRowVO);
QORV_TWIN(GenX_OrderResultVO, Tpl_OrderResultVO);
QORV_TWIN(GenX_OrderResponseVO, Tpl_OrderResponseVO);
// Written out as a class rather than with QORV_TWIN because it names its own reply in QORV_QUERY.
class GenX_OrderRequestVO : public Tpl_OrderRequestVO {
    QORV_RECORD(GenX_OrderRequestVO, Tpl_OrderRequestVO)
    QORV_QUERY("order_query", GenX_OrderResponseVO)
};
// USER_ID replaces the template's U for the same member. sessionID stays a member of the class but
// gets no element, and saying so here keeps it from being reported as dropped.
QORV_TWIN_WHOLE_FIELDS(GenX_OrderRequestVO, QORV_S("USER_ID", userID), QORV_LEFT_OUT(sessionID))
QORV_TWIN_WHOLE_FIELDS(GenX_OrderRowVO, QORV_S("ORDER_NO", orderNo), QORV_S("PRICE", price))
QORV_TWIN_FIELDS(GenX_OrderResultVO)
QORV_TWIN_FIELDS(GenX_OrderResponseVO)

QORV_TWIN(ModG_OrderRequestVO, GenX_OrderRequestVO);
// These are twins of twins: ModG derives from GenX, which derives from Tpl. ModG names no result,
// so that lookup has to stop at the middle level.
QORV_TWIN(ModG_OrderResponseVO, GenX_OrderResponseVO);
QORV_TWIN(ModG_OrderRowVO, GenX_OrderRowVO);
QORV_TWIN_FIELDS(ModG_OrderRequestVO)
QORV_TWIN_FIELDS(ModG_OrderResponseVO)
QORV_TWIN_FIELDS(ModG_OrderRowVO)

} // namespace

// A module on a generation: its reply and rows are its own classes even where the reply's
// member is declared by the template, and the generation's element names hold.
TEST(TwinRecords, ModuleOnAGenerationMakesItsOwnClassesUnderTheGenerationsNames)
{
    ModG_OrderRequestVO request;
    request.userID = QStringLiteral("T01");
    request.sessionID = QStringLiteral("99");
    // The session was set to 99 just above and still doesn't appear, and the user is written as
    // USER_ID: the module takes its table from the generation, not from the template.
    EXPECT_EQ(request.getXmlString(true),
              QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='order_query'>"
                             "<USER_ID>T01</USER_ID></REQ></DWIK_MOBILE>"));
    EXPECT_TRUE(RecordRegistry::problems().filter(QStringLiteral("GenX_")).isEmpty())
        << "a member kept off the wire on purpose is no fault";

    auto reply = std::dynamic_pointer_cast<ModG_OrderResponseVO>(request.getResponseVO());
    ASSERT_TRUE(reply);
    reply->setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='order_query'><RESULT><RETCODE>0</RETCODE>"
                                             "</RESULT><RESULTLIST><REC><ORDER_NO>7</ORDER_NO><PRICE>1.5</PRICE></REC>"
                                             "</RESULTLIST></REP></DWIK_MOBILE>"),
                              &request);
    // The module names no result: the generation's is made, not the template's.
    EXPECT_TRUE(std::dynamic_pointer_cast<GenX_OrderResultVO>(reply->result));
    ASSERT_TRUE(reply->resultList);
    ASSERT_EQ(reply->resultList->recs.size(), 1);
    auto row = std::dynamic_pointer_cast<ModG_OrderRowVO>(reply->resultList->recs[0]);
    ASSERT_TRUE(row) << "rows are the module's class";
    // The reply spells its elements ORDER_NO and PRICE, so these values can only have arrived
    // through the generation's table. Read with the template's ON and PR, the row would be empty.
    EXPECT_EQ(row->orderNo, QStringLiteral("7"));
    EXPECT_EQ(row->price, QStringLiteral("1.5"));
}

// ---- table inheritance ----------------------------------------------------------------

namespace {

class SessionRequestVO : public RequestVO {
    QORV_RECORD(SessionRequestVO, RequestVO)
public:
    QString pinsCode, sessionID;
};
// Shared by requests that need a session. It names no action of its own; the class derived from it
// does.
QORV_FIELDS(SessionRequestVO, QORV_S("SFSBM", pinsCode), QORV_S("SESSIONID", sessionID))

class FollowRequestVO : public SessionRequestVO {
    QORV_RECORD(FollowRequestVO, SessionRequestVO)
    QORV_ACTION("follow", ResponseVO)
public:
    QString memberID;
};
// Only the new element is listed. Unlike a whole table, QORV_FIELDS keeps the base's elements and
// puts them ahead of its own.
QORV_FIELDS(FollowRequestVO, QORV_S("HYBH", memberID))

class GradeResultVO : public ResponseResultVO {
    QORV_RECORD(GradeResultVO, ResponseResultVO)
public:
    QString grade;
};
QORV_FIELDS(GradeResultVO, QORV_S("FS", grade), QORV_RESULT_FORM("message"))

// Inherits its base's fields and its description format.
class MemberGradeResultVO : public GradeResultVO {
    QORV_RECORD(MemberGradeResultVO, GradeResultVO)
public:
    QString memberID;
};
// No format is given here, so the result form of GradeResultVO applies, with memberID printed
// after the inherited fields.
QORV_FIELDS(MemberGradeResultVO, QORV_S("HYBH", memberID))

} // namespace

TEST(TableInheritance, BaseFieldsComeFirstOnTheWireAndInTheTable)
{
    FollowRequestVO req;
    req.pinsCode = QStringLiteral("PC9");
    req.sessionID = QStringLiteral("5501");
    req.memberID = QStringLiteral("M1");
    EXPECT_EQ(req.getXmlString(true),
              QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='follow'>"
                             "<SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID><HYBH>M1</HYBH></REQ></DWIK_MOBILE>"));

    QStringList elements;
    for (const Field& f : MemberGradeResultVO::staticFieldTable().fields()) elements << f.element;
    // Three levels add up in order: RETCODE and MESSAGE from ResponseResultVO, FS from
    // GradeResultVO, HYBH from the class itself.
    EXPECT_EQ(elements, QStringList({"RETCODE", "MESSAGE", "FS", "HYBH"}));
    EXPECT_EQ(MemberGradeResultVO::staticFieldTable().parent(), &GradeResultVO::staticFieldTable());
}

TEST(TableInheritance, DerivedResultReadsBaseElementsAndPrintsTheBaseFormat)
{
    pugi::xml_document doc;
    // The elements are deliberately out of table order, with HYBH first. Reading goes by element
    // name, so each still finds its member.
    ASSERT_TRUE(doc.load_string("<RESULT><HYBH>M2</HYBH><RETCODE>-3</RETCODE><MESSAGE>no</MESSAGE><FS>4</FS></RESULT>"));
    MemberGradeResultVO result;
    ResponseVO::setValue(result, doc.document_element());
    EXPECT_EQ(result.retCode(), -3);
    EXPECT_EQ(result.grade, QStringLiteral("4"));
    EXPECT_EQ(result.memberID, QStringLiteral("M2"));
    // Printing follows the table and not the XML: memberID was read from the first element but
    // comes last.
    EXPECT_EQ(result.description(), QStringLiteral("<MemberGradeResultVO[retCode=-3,message=no,grade=4,memberID=M2]>"));
}

// ---- description formats declared with the table -------------------------------------

namespace {

// A record whose table is handed in, so a test can try out faulty tables without registering them.
// It keeps only a pointer, so the table must outlive every record made from it.
class PlantedVO : public Record {
public:
    explicit PlantedVO(const FieldTable* table) : table_(table) {}
    QString code, name;
    const FieldTable& fieldTable() const override { return *table_; }

private:
    const FieldTable* table_;
};

// The maker is given the table it is called for, which lets one function serve every planted
// table.
std::shared_ptr<Record> makePlanted(const FieldTable& t)
{
    return std::make_shared<PlantedVO>(&t);
}

using Self = PlantedVO;

} // namespace

TEST(DescriptionFormats, FormatsNamingWhatTheTableLacksAreFaults)
{
    // Each case joins one format to the same two fields, code and name. For example, three labels
    // for two fields is a fault, and so is skipping "nmae" or "price", which the table doesn't
    // have.
    struct Case {
        const char* name;
        detail::FormatDecl format;
        bool faulty;
    } cases[] = {
        {"bracket skipping a property it has", QORV_BRACKET("name"), false},
        {"bracket skipping a missing property", QORV_BRACKET("nmae"), true},
        {"row form skipping a missing property", QORV_ROW_SKIPPING("code", "price"), true},
        {"labels for every field", QORV_LABELLED("c", "n"), false},
        {"a label past the table's end", QORV_LABELLED("c", "n", "extra"), true},
        {"result form without RETCODE", QORV_RESULT_FORM("message"), true},
        {"object form", QORV_OBJECT_FORM, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldTable table("PlantedVO", nullptr, &makePlanted,
                               {QORV_S("C", code), QORV_S("NAME", name), c.format});
        // problems() and the sweep are asked separately and must agree, so a fault in a table
        // can't go unnoticed by the sweep.
        EXPECT_EQ(!table.problems().isEmpty(), c.faulty) << table.problems().join(u'\n').toStdString();
        // The sweep reports the same class as faulty.
        EXPECT_EQ(!test::RecordSweep().faultsOf(table).isEmpty(), c.faulty);
    }
}

TEST(DescriptionFormats, SweepCatchesNullAndSecretsInHandWrittenDescriptions)
{
    // The table below marks code as secret, but this override prints it itself and so bypasses the
    // masking. Looking at the table alone would not show that; the description has to be produced
    // and read.
    struct LeakyVO : PlantedVO {
        using PlantedVO::PlantedVO;
        QString description() const override { return QStringLiteral("<Leaky code=") + code + QStringLiteral(">"); }
    };
    // The same idea for a null that ended up in the text as "(null)".
    struct NullVO : PlantedVO {
        using PlantedVO::PlantedVO;
        QString description() const override { return QStringLiteral("<Null code=(null)>"); }
    };
    // The lambda's return type is spelled out because the maker has to give a shared_ptr<Record>,
    // not one to the derived class.
    const FieldTable leaky("LeakyVO", nullptr, [](const FieldTable& t) -> std::shared_ptr<Record> { return std::make_shared<LeakyVO>(&t); },
                           {secretField(QORV_S("C", code))});
    const FieldTable null("NullVO", nullptr, [](const FieldTable& t) -> std::shared_ptr<Record> { return std::make_shared<NullVO>(&t); },
                          {QORV_S("C", code)});
    // The counterpart: its code is secret as well, but description() is not overridden, so the
    // sweep has to stay silent.
    const FieldTable sound("SoundVO", nullptr, &makePlanted, {secretField(QORV_S("C", code)), QORV_S("NAME", name)});
    test::RecordSweep sweep;
    EXPECT_TRUE(sweep.faultsOf(leaky).join(u' ').contains(QStringLiteral("description shows secret")));
    EXPECT_TRUE(sweep.faultsOf(null).join(u' ').contains(QStringLiteral("(null)")));
    EXPECT_EQ(sweep.faultsOf(sound), QStringList());
}

TEST(RecordSweep, EveryRegisteredClassOfTheLibrary)
{
    // All faults are gathered first and printed one per line, so a single run shows every class
    // that needs work.
    const QStringList faults = test::RecordSweep().faultsOfAll();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // The sweep saw this library's classes, not an empty registry.
    EXPECT_TRUE(RecordRegistry::find(QStringLiteral("LogonReqVO")));
}

namespace {

// A module whose requests and replies carry one prefix ("YR_ModC") and whose results and
// rows carry another ("ModC_").
QORV_TWIN(YR_ModCOrderRequestVO, Tpl_OrderRequestVO);
// The underscore sits differently in the two prefixes, so replacing Tpl_ with the reply's own
// prefix would not lead to the rows. The alias below links them: from YR_ModCOrderResponseVO, the
// template's Tpl_OrderRowVO is found as ModC_OrderRowVO. It is set while the program's globals are
// initialised, before any test runs, and its bool exists only for that.
QORV_TWIN(YR_ModCOrderResponseVO, Tpl_OrderResponseVO);
QORV_TWIN(ModC_OrderResultVO, Tpl_OrderResultVO);
QORV_TWIN(ModC_OrderRowVO, Tpl_OrderRowVO);
QORV_TWIN_FIELDS(YR_ModCOrderRequestVO)
QORV_TWIN_FIELDS(YR_ModCOrderResponseVO)
QORV_TWIN_FIELDS(ModC_OrderResultVO)
QORV_TWIN_FIELDS(ModC_OrderRowVO)
[[maybe_unused]] const bool modCAlias = addTwinPrefixAlias(QStringLiteral("YR_ModC"), QStringLiteral("ModC_"));

} // namespace

TEST(TwinRecords, SecondPrefixOfAModuleNamesItsResultsAndRows)
{
    // The request and reply are found under the first prefix, the result and rows under the
    // second, all in one parse.
    const auto reply = parsedOrderReply<YR_ModCOrderRequestVO>();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->className(), QStringLiteral("YR_ModCOrderResponseVO"));
    ASSERT_TRUE(reply->result);
    EXPECT_EQ(reply->result->className(), QStringLiteral("ModC_OrderResultVO"));
    EXPECT_EQ(reply->result->total, QStringLiteral("2"));
    // What the module does not name stays the template's.
    ASSERT_TRUE(reply->result->note);
    EXPECT_EQ(reply->result->note->className(), QStringLiteral("Tpl_OrderNoteVO"));
    ASSERT_TRUE(reply->resultList);
    ASSERT_EQ(reply->resultList->recs.size(), 2);
    EXPECT_EQ(reply->resultList->recs[1]->className(), QStringLiteral("ModC_OrderRowVO"));
    EXPECT_EQ(reply->resultList->recs[1]->orderNo, QStringLiteral("8"));
    // Another module's names are not reached through this alias.
    const auto plain = parsedOrderReply<ModA_OrderRequestVO>();
    // ModA has a result of its own, so a wrong use of the alias would show as a ModC_ name here.
    ASSERT_TRUE(plain && plain->result);
    EXPECT_EQ(plain->result->className(), QStringLiteral("ModA_OrderResultVO"));
}
