// The demo M6 market's delivery servlet, beside its trade servlet: offers to delist, the
// settlement status, breed properties, declarations checked, listed and withdrawn.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "M6DeliveryServlet.h"
#include "ReplyText.h"

using namespace demo;
using demo::test::ReplyText;

namespace {

// Drives the delivery servlet's protocols through a whole demo exchange, so the path, session
// check and reply text are exercised together. The fixture logs on first and keeps the positive
// reply code as the session; its ask() then sends that session with the trader to the delivery
// path. Replies are judged by their code, where a negative one is a refusal, and by the lists of
// element values read back. Steps within a test build on each other, since accepted requests
// change the exchange.
const QString kPath = QStringLiteral("/timebargain-frontend-delivery/mobileHttpServlet");
const QString kTrader = QStringLiteral("demo001");

class M6DeliveryServletTest : public ::testing::Test {
protected:
    explicit M6DeliveryServletTest(Options options = Options{}) : exchange(options) {}
    // A failed logon is a fatal failure here, so gtest skips the test body instead of running it
    // with an empty session.
    void SetUp() override
    {
        const ReplyText logon = demo::test::ask(exchange, QStringLiteral("user_login"), {{"U", kTrader}, {"PASSWORD", "111111"}});
        ASSERT_GT(logon.code(), 0);
        session = QString::number(logon.code());
    }
    // The trader is always overwritten, but a session already in the fields is kept, which lets a
    // test send a wrong SI on purpose.
    ReplyText ask(const QString& protocol, QMap<QString, QString> fields = {})
    {
        fields.insert(QStringLiteral("U"), kTrader);
        if (!fields.contains(QStringLiteral("SI"))) fields.insert(QStringLiteral("SI"), session);
        XmlRequest req;
        req.protocol = protocol;
        req.fields = fields;
        req.wellFormed = true;
        req.path = kPath;
        return ReplyText{exchange.protocols().answer(req).text()};
    }
    // A buy of settleable 410001 at premium 1.5, properties as given.
    QMap<QString, QString> declaration(const char* quantity, const char* dpl)
    {
        return {{"COI", "410001"}, {"BS", "1"}, {"AQTY", QLatin1String(quantity)}, {"DDQTY", ""}, {"PR", "1.5"},
                {"IUM", "1"},      {"DPL", QString::fromUtf8(dpl)}};
    }

    // Built anew for each test, so quantities taken or orders placed in one test don't reach
    // another.
    DemoExchange exchange;
    QString session;
};

const char* const kProperties = "[\n {\"PI\" : \"1\", \"PN\" : \"产地\", \"PV\" : \"深圳\", \"PTI\" : \"1\", \"IR\" : \"1\"},\n"
                                " {\"PI\" : \"2\", \"PN\" : \"重量\", \"PV\" : \"20\", \"PTI\" : \"2\", \"IR\" : \"1\"}\n]";

} // namespace

TEST_F(M6DeliveryServletTest, OffersAreDelistedDownToNothing)
{
    const ReplyText offers = ask(QStringLiteral("dlvr_quotation"), {{"COI", ""}});
    ASSERT_EQ(offers.code(), 0);
    EXPECT_EQ(offers.all(QStringLiteral("ON")), (QStringList{"900009", "900010"}));
    EXPECT_EQ(ask(QStringLiteral("dlvrstatus_query")).element(QStringLiteral("SS")), QStringLiteral("1"));

    // The order of the tries matters: 11 is refused while 4 and then 6 are accepted, which uses up
    // the offer's 10, so the final 1 finds nothing left.
    const struct {
        const char* quantity;
        bool accepted;
    } tries[] = {{"abc", false}, {"0", false}, {"11", false}, {"4", true}, {"6", true}, {"1", false}};
    for (const auto& t : tries) {
        SCOPED_TRACE(t.quantity);
        const ReplyText r = ask(QStringLiteral("delist_order"), {{"DT", "1"}, {"OND", "900009"}, {"AQTY", t.quantity}});
        EXPECT_EQ(r.code() >= 0, t.accepted) << r.element(QStringLiteral("MESSAGE")).toStdString();
    }
    EXPECT_EQ(ask(QStringLiteral("dlvr_quotation")).all(QStringLiteral("ON")), QStringList{"900010"}) << "taken in full";
    const ReplyText mine = ask(QStringLiteral("dlvr_order_query"));
    // One row for each accepted try, both naming the same offer; the four refused tries leave no
    // row.
    EXPECT_EQ(mine.all(QStringLiteral("OND")), (QStringList{"900009", "900009"}));
    EXPECT_EQ(mine.all(QStringLiteral("OS")), (QStringList{"3", "3"}));
    EXPECT_EQ(ask(QStringLiteral("order_dlvrprop_query"), {{"DAI", "900010"}}).all(QStringLiteral("PN")),
              (QStringList{"产地", "重量"}));
}

TEST_F(M6DeliveryServletTest, BreedPropertiesWithAChoiceAndATypedValue)
{
    const ReplyText props = ask(QStringLiteral("breed_prop_query"), {{"BI", M6DeliveryServlet::kPropertyBreed}});
    ASSERT_EQ(props.code(), 0);
    // HVD comes once per property, while the V values of the whole reply are gathered into one
    // list.
    EXPECT_EQ(props.all(QStringLiteral("HVD")), (QStringList{"1", "2"}));
    EXPECT_EQ(props.all(QStringLiteral("V")), (QStringList{"上海", "深圳", "天津"}));
    // An unknown breed is answered with success and no properties, not with a refusal.
    const ReplyText none = ask(QStringLiteral("breed_prop_query"), {{"BI", "9999"}});
    EXPECT_EQ(none.code(), 0);
    EXPECT_TRUE(none.all(QStringLiteral("PI")).isEmpty());
}

TEST_F(M6DeliveryServletTest, DeclarationsCheckedListedAndWithdrawn)
{
    // A refused case changes a single field of an otherwise valid declaration, so the refusal can
    // be put down to that field. The sell comes before the buy, and the row checks below rely on
    // that.
    struct Case {
        const char* name;
        QMap<QString, QString> change;
        bool accepted;
    } cases[] = {
        {"below the minimum", {{"AQTY", "0"}}, false},
        {"premium out of range", {{"PR", "10.5"}}, false},
        {"not settleable", {{"COI", "410002"}}, false},
        {"sell without bills", {{"BS", "2"}}, false},
        {"sell with bills", {{"BS", "2"}, {"DDQTY", "3"}}, true},
        {"buy", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMap<QString, QString> fields = declaration("3", kProperties);
        // insert() replaces the value under an existing key, so a change overrides the default
        // from declaration().
        for (auto it = c.change.cbegin(); it != c.change.cend(); ++it) fields.insert(it.key(), it.value());
        EXPECT_EQ(ask(QStringLiteral("dlvr_order"), fields).code() >= 0, c.accepted);
    }
    const ReplyText mine = ask(QStringLiteral("dlvr_order_query"));
    const QStringList numbers = mine.all(QStringLiteral("ON"));
    // Fatal on a mismatch, because numbers.last() below needs a non-empty list.
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_EQ(mine.all(QStringLiteral("OS")), (QStringList{"1", "1"}));
    // The sell reports the 3 given as DDQTY; the buy, which gave none, reports 0.
    EXPECT_EQ(mine.all(QStringLiteral("OGQ")), (QStringList{"3", "0"}));
    const ReplyText props = ask(QStringLiteral("order_dlvrprop_query"), {{"DAI", numbers.last()}});
    EXPECT_EQ(props.all(QStringLiteral("PV")), (QStringList{"深圳", "20"}));

    EXPECT_GE(ask(QStringLiteral("dlvr_wd"), {{"ON", numbers.last()}}).code(), 0);
    EXPECT_LT(ask(QStringLiteral("dlvr_wd"), {{"ON", numbers.last()}}).code(), 0) << "withdrawn already";
    const ReplyText after = ask(QStringLiteral("dlvr_order_query"));
    // Just the buy, the last row, moves from 1 to 4; the sell keeps its state.
    EXPECT_EQ(after.all(QStringLiteral("OS")), (QStringList{"1", "4"}));
    EXPECT_EQ(after.all(QStringLiteral("WT")).last(), QStringLiteral("1"));
    EXPECT_LT(ask(QStringLiteral("dlvr_order_query"), {{"SI", "0"}}).code(), 0) << "another session is refused";
}

// Works without the fixture because the option must be set before the exchange is constructed. It
// logs on to its own exchange, whose session the query then carries; the fixture's default options
// give status 1 instead.
TEST(M6DeliveryServletStatus, AnOptionMakesDelistingsNeutralBunker)
{
    Options options;
    options.settlementStatus = QStringLiteral("4");
    DemoExchange exchange(options);
    const ReplyText logon = demo::test::ask(exchange, QStringLiteral("user_login"), {{"U", kTrader}, {"PASSWORD", "111111"}});
    XmlRequest req;
    req.protocol = QStringLiteral("dlvrstatus_query");
    req.fields = {{"U", kTrader}, {"SI", QString::number(logon.code())}};
    req.wellFormed = true;
    req.path = kPath;
    EXPECT_EQ(ReplyText{exchange.protocols().answer(req).text()}.element(QStringLiteral("SS")), QStringLiteral("4"));
}
