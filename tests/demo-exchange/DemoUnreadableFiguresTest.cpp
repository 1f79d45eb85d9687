// A broken centre's numbers as --nan-figures and --word-figures make them, at the one place
// every XML answer goes out: each reply kind a trader reads figures from carries them as
// "NaN" or a word, while what names a row stays whole so a client still finds its rows;
// --grouped-figures spells the same figures grouped in thousands, and --unknown-codes makes
// the codes of those answers values no table knows.
#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "ReplyText.h"
#include "XmlProtocol.h"

namespace {

using demo::XmlFields;
using demo::XmlReply;
using demo::XmlRequest;

// One answer to send and what is expected of it. result holds the elements written once, row the
// fields of a single row, and either may be empty. Entries are filled by position, so figures and
// whole can be swapped without a compile error. The unknown-codes test reuses figures for the
// names of the codes it expects replaced. A name put in neither list is sent but not compared, as
// with WHN in issue_warehouse_query.
struct Kind {
    const char* name;
    const char* protocol;
    XmlFields result;
    XmlFields row;
    // Elements whose numbers must not read once sent; elements that must stay as they were.
    QStringList figures;
    // Each name here has to be spelled as in result or row: the unreadable-figures test looks the
    // written value up by name and stops when it finds none.
    QStringList whole;
};

// Appends pairs in the order given and keeps duplicates. Names are read as Latin-1 and values as
// UTF-8, because some values hold Chinese text, such as the warehouse name in
// issue_warehouse_query.
XmlFields fields(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    XmlFields out;
    for (const auto& [k, v] : pairs) out.append({QString::fromLatin1(k), QString::fromUtf8(v)});
    return out;
}

// Runs a finished reply through the exchange's last step, asSent, and gives back the text a client
// would receive. The request is built by hand with a protocol and no path, so what these tests see
// depends on the protocol and the elements alone. A test that needs a particular servlet has to
// build its own request, as the decimal-quantities test does.
QString sent(const demo::DemoExchange& exchange, const QString& protocol, const XmlReply& reply)
{
    XmlRequest request;
    request.protocol = protocol;
    request.wellFormed = true;
    // The reply is encoded first and rewritten afterwards, so the checks see the bytes as they
    // leave. Decoding as GB18030 brings the Chinese word back as characters that can be compared
    // with unreadable().
    return demo::fromGB18030(exchange.asSent(request, reply.encoded()));
}

// One answer of each kind the switches once left whole, in the spelling its servlet writes.
const QList<Kind>& kinds()
{
    // Built once, on the first call, and handed out by reference to both tests that loop over it.
    // The two lists closing each entry are figures, then whole. The same element name can fall on
    // either side depending on the protocol: BS is whole in spot_pendingorder_query but listed as
    // a figure in hold_query, so a name has to be judged within its own answer.
    static const QList<Kind> all = {
        {"the main page's funds", "asset_data_query", fields({{"CUF", "1200.50"}, {"TC", "5000.00"}, {"TPL", "-3.20"}}),
         fields({{"BH", "1"}, {"JYMSBH", "2"}, {"SCBH", "100"}, {"ZJCBH", "1"}}), {"CUF", "TC", "TPL"},
         {"BH", "JYMSBH", "SCBH", "ZJCBH"}},
        {"an M3 bank's money", "firm_money_query",
         fields({{"A_B", "800.00"}, {"F_B", "20.00"}, {"M_B", "820.00"}, {"B_B", "300.00"}, {"HAS_P", "1"}}), {},
         {"A_B", "F_B", "M_B", "B_B"}, {"HAS_P"}},
        {"an M3 bank's list", "firm_banks_query", {}, fields({{"BK_ID", "10500"}, {"ASK_B_P", "1"}, {"ASK_F_P", "0"}}),
         {}, {"BK_ID", "ASK_B_P", "ASK_F_P"}},
        {"an M3 bank's flows", "funds_records", {},
         fields({{"R_NU", "88"}, {"M_NU", "77"}, {"T_B", "10500"}, {"C_T", "1"}, {"MO", "150.00"}, {"ST", "0"}}),
         {"MO"}, {"R_NU", "M_NU", "T_B", "C_T", "ST"}},
        {"an M6 pool's funds", "fundspool_fundinfo_query", {},
         fields({{"FPID", "3"}, {"B", "900.00"}, {"AF", "880.00"}, {"FF", "20.00"}}), {"B", "AF", "FF"}, {"FPID"}},
        {"an M6 bank's flows", "m_inout_fundsflow_query", fields({{"TTLREC", "1"}}),
         fields({{"IID", "41"}, {"IOM", "250.00"}, {"IOTY", "1"}, {"TBI", "14900"}, {"ST", "1"}, {"OT", "3"}}),
         {"IOM"}, {"IID", "IOTY", "TBI", "ST", "OT", "TTLREC"}},
        {"an M6 transfer's flows", "m_transfer_fundsflow_query", fields({{"TTLREC", "1"}, {"TTM", "60.00"}}),
         fields({{"ION", "9"}, {"TM", "60.00"}, {"FFI", "1"}, {"TFI", "2"}, {"ST", "1"}}), {"TTM"},
         {"ION", "FFI", "TFI", "ST", "TTLREC"}},
        {"the direct-sell board", "commodity_bid_query", fields({{"C", "17"}, {"BD", "3"}}),
         fields({{"COI", "510001"}, {"SLP", "10.00"}, {"SHP", "12.00"}, {"SLPC", "4"}, {"SQ", "5"}, {"BLP", "8.00"},
                 {"BQ", "6"}}),
         {"SLP", "SHP", "SLPC", "SQ", "BLP", "BQ"}, {"C", "BD", "COI"}},
        {"a board's price history", "commodity_hisprice_query", fields({{"COI", "510001"}}),
         fields({{"D", "2026-12-01 00:00:00"}, {"P", "452.30"}, {"Q", "60"}}), {"P", "Q"}, {"COI"}},
        {"react listings", "spot_pendingorder_query", {},
         fields({{"COI", "710001"}, {"BS", "1"}, {"LP", "35.50"}, {"LQ", "12"}, {"DQ", "8"}, {"SP", "1"}, {"SG", "3"}}),
         {"LP", "LQ", "DQ"}, {"COI", "BS", "SP", "SG"}},
        {"react deliveries", "delivery_query", {},
         fields({{"DN", "5"}, {"COI", "710001"}, {"DP", "35.50"}, {"DQ", "2"}, {"DM", "7.10"}, {"DT", "1"}}),
         {"DP", "DQ", "DM"}, {"DN", "COI", "DT"}},
        {"quote M3 close by holding", "holding_detail_query", fields({{"TTLREC", "1"}}),
         fields({{"H_ID", "3001"}, {"CO_I", "610001"}, {"TY", "1"}, {"O_QTY", "4"}, {"C_QTY", "4"}, {"PR", "35.10"},
                 {"STOP_LOSS", "30.00"}, {"STOP_PROFIT", "40.00"}}),
         {"TY", "O_QTY", "C_QTY", "PR", "STOP_LOSS", "STOP_PROFIT"}, {"H_ID", "CO_I", "TTLREC"}},
        {"quote M3 deals", "tradequery", fields({{"TTLREC", "1"}, {"REW", "1"}}),
         fields({{"TR_N", "71"}, {"OR_N", "70"}, {"CO_I", "610001"}, {"PR", "35.10"}, {"QTY", "4"}, {"LIQPL", "2.00"},
                 {"COMM", "0.40"}, {"SE_F", "1"}}),
         {"PR", "QTY", "LIQPL", "COMM"}, {"TR_N", "OR_N", "CO_I", "SE_F", "TTLREC", "REW"}},
        {"M3 issue holding details", "holding_details_query", fields({{"TTLREC", "1"}}),
         fields({{"CO_I", "810001"}, {"SE_H", "10"}, {"BU_A", "12.00"}, {"MAR", "0.00"}}), {"SE_H", "BU_A", "MAR"},
         {"CO_I", "TTLREC"}},
        {"an M6 holding's side", "hold_query", fields({{"TTLREC", "1"}, {"UT", "1700000000"}}),
         fields({{"COI", "410001"}, {"BS", "2"}, {"HQ", "2"}, {"HAP", "452.35"}}), {"BS", "HQ", "HAP"},
         {"COI", "UT", "TTLREC"}},
        {"an M3 holding's kind by price", "holdpositionbyprice", {},
         fields({{"CO_I", "410001"}, {"BS", "1"}, {"PRC", "497.50"}, {"QTY", "3"}}), {"BS", "PRC", "QTY"}, {"CO_I"}},
        {"M3 subscriptions", "issue_order_query", fields({{"TTLREC", "1"}}),
         fields({{"OR_N", "12"}, {"CO_I", "810001"}, {"QTY", "100"}, {"PRI", "12.00"}, {"IC", "1200.00"}, {"S_N", "1"},
                 {"E_N", "100"}}),
         {"QTY", "PRI", "IC"}, {"OR_N", "CO_I", "S_N", "E_N", "TTLREC"}},
        // The issue/sale delivery and transfer bills, both generations.
        {"M6 goods that may be delivered", "issue_enable_delivery_query", {}, fields({{"COI", "110001"}, {"DQ", "300"}}),
         {"DQ"}, {"COI"}},
        {"M6 goods by warehouse", "issue_warehouse_query", {},
         fields({{"COI", "110001"}, {"WHI", "2"}, {"WHN", "一号库"}, {"Q", "300"}}), {"Q"}, {"COI", "WHI"}},
        {"M6 delivery bills", "issue_delivery_query", {},
         fields({{"DAI", "17"}, {"COI", "110001"}, {"WHI", "2"}, {"DQ", "3"}, {"U", "100"}, {"DS", "1"}, {"IN", "0"},
                 {"FIF", "150.00"}, {"DF", "600.00"}}),
         {"DQ", "U", "FIF", "DF"}, {"DAI", "COI", "WHI", "DS", "IN"}},
        {"M6 delivery costs", "issue_delivery_fund_apply", fields({{"FDF", "600.00"}, {"FIF", "150.00"}}), {},
         {"FDF", "FIF"}, {}},
        {"M6 transfer bills", "issue_transfer_query", {},
         fields({{"TAI", "8"}, {"COI", "110001"}, {"TQ", "200"}, {"AQ", "2"}, {"STA", "1"}, {"TF", "200.00"},
                 {"ABI", "2001"}}),
         {"TQ", "AQ", "TF"}, {"TAI", "COI", "STA", "ABI"}},
        {"M6 transfer costs", "issue_transfer_fund_apply", fields({{"TTF", "10.00"}}), {}, {"TTF"}, {}},
        {"sale settlement costs", "simple_delivery_fund_query", fields({{"DF", "600.00"}, {"DVF", "45.00"}}), {},
         {"DF", "DVF"}, {}},
        {"M3 goods held by warehouse", "firm_holding_warehouse_query", {},
         fields({{"WA_I", "1"}, {"E_QTY", "20"}, {"HOLD", "40"}}), {"E_QTY", "HOLD"}, {"WA_I"}},
        {"M3 bills", "bill_loading_query", fields({{"TTLREC", "1"}}),
         fields({{"B_ID", "900001"}, {"CO_I", "810001"}, {"D_QU", "40"}, {"B_STA", "2"}, {"D_RATE", "4"}, {"I_N", "1"}}),
         {"D_QU", "D_RATE"}, {"B_ID", "CO_I", "B_STA", "I_N", "TTLREC"}},
        {"custody bills", "issue_trust_bill_query", {},
         fields({{"BI", "B2026001"}, {"CQ", "100"}, {"UT", "件"}, {"CT", "2026-11-29 10:00:00"}}), {"CQ"}, {"BI"}},
        {"M3 bill costs", "bill_loading_cost_query", fields({{"TTLREC", "1"}}),
         fields({{"B_ID", "900001"}, {"C_F_ID", "7"}, {"B_STA", "0"}, {"INS_F", "2.00"}, {"TRU_F", "4.00"},
                 {"ST_F", "8.00"}, {"BL_F", "20.00"}}),
         {"INS_F", "TRU_F", "ST_F", "BL_F"}, {"B_ID", "C_F_ID", "B_STA", "TTLREC"}},
    };
    return all;
}

// Runs each test body twice: the parameter false turns on nanFigures, true turns on wordFigures.
// options() and unreadable() both read the parameter and have to agree on which value means which
// switch.
class DemoUnreadableFigures : public ::testing::TestWithParam<bool> {
protected:
    demo::Options options() const
    {
        demo::Options o = demo::test::freePorts();
        // The two switches get opposite values, so exactly one is on in a run and the expected
        // text is never ambiguous.
        o.nanFigures = !GetParam();
        o.wordFigures = GetParam();
        return o;
    }
    // The one text expected in place of every figure, whatever number was written: under the word
    // switch 1200.50 and -3.20 both become the same Chinese words for twelve point five.
    QString unreadable() const { return GetParam() ? QStringLiteral("十二点五") : QStringLiteral("NaN"); }
};

// Sends each entry of kinds() through one exchange, then checks three things: the answer's code is
// still 0, each listed figure has become the unreadable text, and each name in whole still has the
// value that was written.
TEST_P(DemoUnreadableFigures, EveryReplyKindCarriesItsFiguresUnreadableAndItsNamesWhole)
{
    const demo::DemoExchange exchange(options());
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        XmlReply reply = XmlReply::success(QString::fromLatin1(kind.protocol));
        for (const auto& [k, v] : kind.result) reply.result(k, v);
        // Answers such as firm_money_query have all their elements in the result and no row, so no
        // row is added for them.
        if (!kind.row.isEmpty()) reply.row(kind.row);
        const demo::test::ReplyText answer{sent(exchange, QString::fromLatin1(kind.protocol), reply)};
        EXPECT_EQ(answer.code(), 0) << "the answer's code stays whole";
        for (const QString& f : kind.figures) EXPECT_EQ(answer.element(f), unreadable()) << qPrintable(f);
        // Result and row are joined so that a name in whole can be looked up without saying which
        // part it was written in. If a name stood in both parts, the value from the result would
        // be taken.
        XmlFields written = kind.result + kind.row;
        for (const QString& w : kind.whole) {
            const auto it = std::find_if(written.cbegin(), written.cend(), [&](const auto& p) { return p.first == w; });
            // Has to be an ASSERT, since the next line dereferences the iterator. It ends the
            // whole test, so the kinds after this one are not tried, whereas a failed EXPECT lets
            // the loop go on.
            ASSERT_NE(it, written.cend()) << qPrintable(w);
            EXPECT_EQ(answer.element(w), it->second) << qPrintable(w);
        }
    }
}

// A board's listings travel as JSON in one element: their prices and quantities do not
// read, the listing's number and member stay whole, and the document stays one the client
// parses.
TEST_P(DemoUnreadableFigures, ListingsCarriedAsJsonCarryTheirFiguresUnreadable)
{
    const demo::DemoExchange exchange(options());
    // A list of one listing, with every value a JSON string, numbers included. OP, OQ and SQ are
    // the figures; ON and BI identify the listing and its member.
    const QJsonArray rows{QJsonObject{{QStringLiteral("ON"), QStringLiteral("15")},
                                      {QStringLiteral("OP"), QStringLiteral("10.50")},
                                      {QStringLiteral("OQ"), QStringLiteral("8")},
                                      {QStringLiteral("SQ"), QStringLiteral("6")},
                                      {QStringLiteral("BI"), QStringLiteral("9001")},
                                      {QStringLiteral("OT"), QStringLiteral("2026-12-18 09:30:00")}}};
    // Both protocols carry their list in DA, so the same rows and the same expectations serve for
    // each.
    for (const char* protocol : {"order_list_query", "pending_order_query"}) {
        SCOPED_TRACE(protocol);
        XmlReply reply = XmlReply::success(QString::fromLatin1(protocol));
        reply.result(QStringLiteral("SN"), QStringLiteral("1"))
            .result(QStringLiteral("EN"), QStringLiteral("1"))
            .result(QStringLiteral("T"), QStringLiteral("1"))
            .result(QStringLiteral("IC"), QStringLiteral("1"))
            .result(QStringLiteral("DA"), QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact)));
        // The full text is kept beside the parsed answer so that a list that fails to parse is
        // printed with everything around it.
        const QString text = sent(exchange, QString::fromLatin1(protocol), reply);
        const demo::test::ReplyText answer{text};
        // Read back as a client reads an element: its escapes undone.
        const XmlRequest parsed = XmlRequest::parse(demo::toGB18030(
            QStringLiteral("<?xml version='1.0' encoding='GBK'?><DWIK_MOBILE><REQ name='x'><DA>%1</DA></REQ></DWIK_MOBILE>")
                .arg(answer.element(QStringLiteral("DA")))));
        // A market that reads the list as ASCII text drops a list holding any other byte:
        // the word travels escaped, so the rows still reach it.
        const QString da = parsed.value(QStringLiteral("DA"));
        EXPECT_TRUE(std::all_of(da.cbegin(), da.cend(), [](QChar c) { return c.unicode() < 0x80; })) << qPrintable(da);
        // Parsing turns the escapes back into characters, so the word can be compared with
        // unreadable() directly. Text that is not valid JSON gives a null document, for which
        // isArray is false.
        const QJsonDocument doc = QJsonDocument::fromJson(da.toUtf8());
        ASSERT_TRUE(doc.isArray()) << qPrintable(text);
        const QJsonObject row = doc.array().at(0).toObject();
        // toString gives an empty string for any value that is not a JSON string, so this also
        // requires the figure to stay quoted. A bare NaN is not valid JSON and would already have
        // failed the parse.
        for (const char* key : {"OP", "OQ", "SQ"}) EXPECT_EQ(row.value(QLatin1String(key)).toString(), unreadable()) << key;
        EXPECT_EQ(row.value(QStringLiteral("ON")).toString(), QStringLiteral("15"));
        EXPECT_EQ(row.value(QStringLiteral("BI")).toString(), QStringLiteral("9001"));
        // The elements beside DA are plain numbers too, yet they describe the page and not a price
        // or quantity, so they keep their 1.
        for (const char* whole : {"SN", "EN", "T", "IC"}) EXPECT_EQ(answer.element(QLatin1String(whole)), QStringLiteral("1")) << whole;
    }
}

// What a client acts on or signs in with is no query's figure: an order's answer, a
// sign-in and the time stay whole under either switch.
TEST_P(DemoUnreadableFigures, AnswersThatCarryNoFigureStayWhole)
{
    const demo::DemoExchange exchange(options());
    // Some names here are figures elsewhere: A_B is unreadable in firm_money_query but whole in
    // in_funds, and OP is unreadable inside the JSON listings but whole in an order's answer. This
    // pins down that the protocol decides, not the element name alone.
    const struct {
        const char* protocol;
        XmlFields result;
    } answers[] = {
        {"order", fields({{"ON", "908"}, {"OP", "452.35"}})},
        {"user_login", fields({{"SI", "123456789"}, {"MODULEID", "12"}})},
        {"systime_query", fields({{"CUT", "1700000000123"}})},
        {"in_funds", fields({{"A_B", "800.00"}})},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.protocol);
        XmlReply reply = XmlReply::success(QString::fromLatin1(a.protocol));
        for (const auto& [k, v] : a.result) reply.result(k, v);
        const demo::test::ReplyText answer{sent(exchange, QString::fromLatin1(a.protocol), reply)};
        for (const auto& [k, v] : a.result) EXPECT_EQ(answer.element(k), v) << qPrintable(k);
    }
}

// --grouped-figures: each figure of those answers grouped in thousands, the same number;
// what names a row stays as written.
TEST(DemoGroupedFigures, FiguresAreGroupedInThousandsAndNamesStayWhole)
{
    demo::Options options = demo::test::freePorts();
    options.groupedFigures = true;
    const demo::DemoExchange exchange(options);
    // Digits are grouped in threes from the decimal point leftwards, with the sign and the
    // decimals left as they are: -1234567.5 has seven digits before the point and becomes
    // -1,234,567.5. 999.99 and 1000 sit on either side of the first separator, and .5 has no
    // digits before the point to group.
    const struct {
        const char* written;
        const char* sent;
    } numbers[] = {{"1200.50", "1,200.50"}, {"500000.00", "500,000.00"}, {"-1234567.5", "-1,234,567.5"},
                   {"999.99", "999.99"},    {"1000", "1,000"},             {"12", "12"},
                   {"0.00", "0.00"},        {".5", ".5"}};
    // Each number goes out as CUF of asset_data_query, an element already listed as a figure in
    // kinds(), so a difference here comes from the grouping and not from the choice of element.
    for (const auto& n : numbers) {
        XmlReply reply = XmlReply::success(QStringLiteral("asset_data_query"));
        reply.result(QStringLiteral("CUF"), QLatin1String(n.written));
        EXPECT_EQ(demo::test::ReplyText{sent(exchange, QStringLiteral("asset_data_query"), reply)}.element(QStringLiteral("CUF")),
                  QLatin1String(n.sent))
            << n.written;
    }
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        XmlReply reply = XmlReply::success(QString::fromLatin1(kind.protocol));
        for (const auto& [k, v] : kind.result) reply.result(k, v);
        if (!kind.row.isEmpty()) reply.row(kind.row);
        const demo::test::ReplyText answer{sent(exchange, QString::fromLatin1(kind.protocol), reply)};
        for (const auto& [k, v] : kind.result + kind.row) {
            // Names in whole must match exactly, separators included. A field in neither list,
            // such as TM in m_transfer_fundsflow_query, is passed over.
            if (kind.whole.contains(k)) {
                EXPECT_EQ(answer.element(k), v) << qPrintable(k);
            } else if (kind.figures.contains(k)) {
                // The same number: the separators taken out, the text is what was written.
                EXPECT_EQ(QString(answer.element(k)).remove(u','), v) << qPrintable(k);
            }
        }
    }
    // A thousand or more somewhere in the table: grouped where the answer goes out.
    XmlReply bills = XmlReply::success(QStringLiteral("issue_delivery_query"));
    // DAI has five digits on purpose: it is long enough to be grouped, so its staying 12345 shows
    // that the element's name decides and not the size of the number.
    bills.row(fields({{"DAI", "12345"}, {"DF", "12000.00"}}));
    const demo::test::ReplyText answer{sent(exchange, QStringLiteral("issue_delivery_query"), bills)};
    EXPECT_EQ(answer.element(QStringLiteral("DF")), QStringLiteral("12,000.00"));
    EXPECT_EQ(answer.element(QStringLiteral("DAI")), QStringLiteral("12345"));
}

// --unknown-codes: each side, kind, state and holding age of a query answer is a code no
// table knows; a figure of one or two digits, a number, a stamp and the answers to orders
// stay whole.
TEST(DemoUnknownCodes, CodesOfEveryQueryAnswerAreOutOfTheirTables)
{
    demo::Options options = demo::test::freePorts();
    options.unknownCodes = true;
    const demo::DemoExchange exchange(options);
    // Here figures names the codes to be replaced, not amounts. Small numbers are mixed in to show
    // that a short value is not taken for a code: OP is 12 and OQ is 5 in my_order_query, and both
    // stay. OT is a time there and stays whole, but in m_inout_fundsflow_query it is a code and
    // changes. ST likewise changes in that flow query and stays 5 in order_list_query.
    const QList<Kind> answers = {
        {"M6 orders", "my_order_query", fields({{"TTLREC", "1"}}),
         fields({{"ON", "12"}, {"COI", "410001"}, {"BS", "1"}, {"OC", "2"}, {"CM", "4"}, {"OT", "2026-01-05 09:30:00"},
                 {"OS", "1"}, {"OP", "12"}, {"OQ", "5"}, {"SP", "40"}}),
         {"BS", "OC", "CM", "OS"}, {"ON", "COI", "OT", "OP", "OQ", "SP", "TTLREC"}},
        {"quote orders", "my_order_query", {},
         fields({{"ON", "31"}, {"OT", "2026-01-05 09:30:00"}, {"OS", "1"}, {"BS", "2"}, {"OC", "1"}, {"OTY", "2"},
                 {"OQ", "4"}}),
         {"OS", "BS", "OC", "OTY"}, {"ON", "OT", "OQ"}},
        {"quote deals", "trade_query", {},
         fields({{"TN", "8"}, {"BS", "1"}, {"OC", "2"}, {"TQ", "3"}, {"TRT", "5"}}), {"BS", "OC", "TRT"},
         {"TN", "TQ"}},
        {"M3 deals", "query_trade", {},
         fields({{"TR_N", "7"}, {"TYPE", "2"}, {"SE_F", "1"}, {"QTY", "3"}, {"TR_T", "1"}}), {"TYPE", "SE_F", "TR_T"},
         {"TR_N", "QTY"}},
        {"turn-date holdings by time", "holding_query", {},
         fields({{"CO_I", "930001"}, {"BU_H", "12"}, {"SE_H", "0"}, {"H_T", "1"}}), {"H_T"}, {"CO_I", "BU_H", "SE_H"}},
        {"turn-date holdings by price", "holdpositionbyprice", {},
         fields({{"CO_I", "930001"}, {"H_N", "41"}, {"BS", "2"}, {"QTY", "3"}, {"T_F", "2"}}), {"BS", "T_F"},
         {"CO_I", "H_N", "QTY"}},
        {"quote M3 close by holding", "holding_detail_query", {},
         fields({{"H_ID", "3001"}, {"TY", "1"}, {"O_QTY", "4"}}), {"TY"}, {"H_ID", "O_QTY"}},
        {"react listings", "spot_pendingorder_query", {}, fields({{"COI", "710001"}, {"SP", "1"}, {"LQ", "12"}}),
         {"SP"}, {"COI", "LQ"}},
        {"an M6 bank's flows", "m_inout_fundsflow_query", {},
         fields({{"IID", "41"}, {"IOTY", "1"}, {"OT", "3"}, {"ST", "1"}, {"IOM", "25"}}), {"IOTY", "OT", "ST"},
         {"IID", "IOM"}},
        {"a board's listings page", "order_list_query", fields({{"ST", "5"}, {"IC", "1"}, {"T", "1"}}), {}, {},
         {"ST", "IC", "T"}},
        {"M6 delivery bills", "issue_delivery_query", {}, fields({{"DAI", "17"}, {"DS", "1"}, {"DQ", "3"}}), {"DS"},
         {"DAI", "DQ"}},
        {"M3 bills", "bill_loading_query", {}, fields({{"B_ID", "9"}, {"B_STA", "2"}, {"D_QU", "40"}}), {"B_STA"},
         {"B_ID", "D_QU"}},
        {"an order's answer", "order", fields({{"ON", "908"}, {"BS", "1"}}), {}, {}, {"ON", "BS"}},
    };
    for (const Kind& kind : answers) {
        SCOPED_TRACE(kind.name);
        XmlReply reply = XmlReply::success(QString::fromLatin1(kind.protocol));
        for (const auto& [k, v] : kind.result) reply.result(k, v);
        if (!kind.row.isEmpty()) reply.row(kind.row);
        const demo::test::ReplyText answer{sent(exchange, QString::fromLatin1(kind.protocol), reply)};
        EXPECT_EQ(answer.code(), 0);
        // Every code turns into the same 97 whatever it was before, so a side of 1 and a TRT of 5
        // read alike once sent.
        for (const QString& c : kind.figures) EXPECT_EQ(answer.element(c), QStringLiteral("97")) << qPrintable(c);
        // Starts from the fields that were written, so a name counts as whole when it is both
        // written and listed. The codes checked just above are skipped here, as they no longer
        // hold their written value.
        for (const auto& [k, v] : kind.result + kind.row) {
            if (kind.whole.contains(k)) { EXPECT_EQ(answer.element(k), v) << qPrintable(k); }
        }
    }
}

// Without this the TEST_P bodies above would not run. The lambda gives each run a readable suffix,
// NaN for false and Words for true; GoogleTest needs these suffixes to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Switches, DemoUnreadableFigures, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Words" : "NaN"; });

} // namespace

// --decimal-quantities: the direct-sell M6 holdings' quantities and the sale M6 commodities'
// step carry two decimals, the same whole numbers; what other servlets answer under the
// same protocols stays as written, and so does every other element.
TEST(DemoDecimalQuantities, DirectSellHoldingsAndSaleStepsAreWrittenWithTwoDecimals)
{
    demo::Options options = demo::test::freePorts();
    options.decimalQuantities = true;
    const demo::DemoExchange exchange(options);
    const demo::TradeMode* directSell = exchange.data().mode(QStringLiteral("12"));
    const demo::TradeMode* sale = exchange.data().mode(QStringLiteral("10"));
    // Both modes are looked up by number and may come back null; their servletPath is read when
    // the cases are built, so the test has to stop here if either is absent.
    ASSERT_TRUE(directSell && sale);
    // Does the work of sent() but also sets the request's path, because under this switch the
    // servlet matters as well as the protocol.
    const auto answer = [&](const QString& path, const char* protocol, const XmlFields& row) {
        XmlRequest request;
        request.protocol = QString::fromLatin1(protocol);
        request.path = path;
        request.wellFormed = true;
        XmlReply reply = XmlReply::success(request.protocol);
        reply.row(row);
        return demo::test::ReplyText{demo::fromGB18030(exchange.asSent(request, reply.encoded()))};
    };
    // Covers the forms a quantity can take: 5 gains decimals, 0 becomes 0.00, 1,200 keeps its
    // separator and becomes 1,200.00, and 2.50 already has two decimals and is left alone. HAP is
    // a bare 12 but no quantity, so it has to stay 12.
    const XmlFields holding = fields({{"COI", "410001"}, {"BS", "1"}, {"HQ", "5"}, {"OFQ", "0"}, {"GQ", "1,200"},
                                      {"DQ", "2.50"}, {"HAP", "12"}});
    // row is what the servlet writes and sent what the client should receive, with unchanged
    // elements spelled out too. The first and third cases share protocol and row and differ in
    // path alone, so 5 has to become 5.00 in one and stay 5 in the other. In commodity_query the
    // step MQM changes from 1 to 1.00 while CS stays 0.
    const struct {
        const char* name;
        QString path;
        const char* protocol;
        XmlFields row;
        XmlFields sent;
    } cases[] = {
        {"direct-sell holdings", directSell->servletPath, "hold_query", holding,
         fields({{"COI", "410001"}, {"BS", "1"}, {"HQ", "5.00"}, {"OFQ", "0.00"}, {"GQ", "1,200.00"}, {"DQ", "2.50"},
                 {"HAP", "12"}})},
        {"sale commodities", sale->servletPath, "commodity_query", fields({{"COI", "110001"}, {"MQM", "1"}, {"CS", "0"}}),
         fields({{"COI", "110001"}, {"MQM", "1.00"}, {"CS", "0"}})},
        {"another servlet's holdings", sale->servletPath, "hold_query", holding, holding},
        {"another servlet's commodities", directSell->servletPath, "commodity_query",
         fields({{"COI", "410001"}, {"MQM", "1"}}), fields({{"COI", "410001"}, {"MQM", "1"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const demo::test::ReplyText sent = answer(c.path, c.protocol, c.row);
        for (const auto& [k, v] : c.sent) EXPECT_EQ(sent.element(k), v) << qPrintable(k);
    }
}
