// The demo exchange's M6 trade servlet for the time-bargain mode: replies read as
// element trees, the way a client's parser sees them.
#include <httplib.h>

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "ReplyText.h"
#include "M6TradeServlet.h"
#include "TraderSessions.h"

namespace {

// One element of a reply, with its children.
struct Node {
    QString name;
    // Holds only the characters directly inside this element; the text of nested elements stays
    // with them. repOf() trims it when the element closes.
    QString text;
    QList<Node> children;

    // Looks at direct children only and returns the first match, or null. The pointer leads into
    // this node's own list, so it is valid only while the node lives and its children are
    // unchanged.
    const Node* child(const QString& n) const
    {
        for (const Node& c : children)
            if (c.name == n) return &c;
        return nullptr;
    }
    // A missing element and an empty one both come back as empty text; a test that must tell them
    // apart has to use child().
    QString value(const QString& n) const
    {
        const Node* c = child(n);
        return c ? c->text : QString();
    }
    // Matches keep document order, which the price levels of a quotation depend on. The pointers
    // are bound to this node's lifetime, as with child().
    QList<const Node*> all(const QString& n) const
    {
        QList<const Node*> out;
        for (const Node& c : children)
            if (c.name == n) out << &c;
        return out;
    }
};

// The REP element of a reply document; an empty node when the document does not parse.
Node repOf(const QString& document)
{
    QXmlStreamReader xml(document);
    // A stack of the elements still open, over a nameless bottom node that collects the root
    // element. Because of that bottom node, open.last() exists even before the first start tag and
    // after the last end tag.
    QList<Node> open{Node{}};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            open.append(Node{xml.name().toString(), {}, {}});
        } else if (xml.isCharacters()) {
            // Text may arrive in several pieces, so it is appended. Line breaks and indentation
            // between child elements land here too and are trimmed at the end tag.
            open.last().text += xml.text();
        } else if (xml.isEndElement()) {
            // The finished node must leave the stack first, so that open.last() is then its
            // parent. For <A><B>x</B></A> the stack grows to bottom, A, B; closing B moves it into
            // A, and closing A moves that into the bottom node.
            Node done = open.takeLast();
            done.text = done.text.trimmed();
            open.last().children.append(done);
        }
    }
    // The reader reports atEnd() after an error as well, so the loop also ends on a broken
    // document. A complete one leaves just the bottom node on the stack.
    if (xml.hasError() || open.size() != 1) return {};
    const Node* root = open.first().child(QStringLiteral("DWIK_MOBILE"));
    const Node* rep = root ? root->child(QStringLiteral("REP")) : nullptr;
    // Returned by value, since root and rep point into the local stack.
    return rep ? *rep : Node{};
}

// Gives the tests the two parts of a REP: single values under RESULT and the REC rows under
// RESULTLIST. It owns the tree, and rows() returns pointers into it, so a Reply has to be kept in
// a variable for as long as its rows are used.
struct Reply {
    Node rep;
    // Without a RETCODE the text is empty and toLongLong() yields 0, the same number as success.
    // Tests that expect content therefore look at rows or values besides the code.
    qint64 code() const { return result(QStringLiteral("RETCODE")).toLongLong(); }
    QString result(const QString& element) const
    {
        const Node* r = rep.child(QStringLiteral("RESULT"));
        return r ? r->value(element) : QString();
    }
    // A reply without a RESULTLIST gives an empty list, so refusals can be checked without a null
    // test.
    QList<const Node*> rows() const
    {
        const Node* list = rep.child(QStringLiteral("RESULTLIST"));
        return list ? list->all(QStringLiteral("REC")) : QList<const Node*>();
    }
};

const QString kTimebargainPath = QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");

// Most requests go straight to the protocol table in process. Only the routing test starts the
// exchange and talks to it over a socket, and for its sake the fixture is built on free ports.
class M6TradeServletTest : public ::testing::Test {
protected:
    M6TradeServletTest() : exchange(demo::test::freePorts()) {}

    // The default path reaches the time-bargain servlet. The tree is copied into the returned
    // Reply, so it does not depend on the servlet's answer afterwards.
    Reply ask(const QString& protocol, QMap<QString, QString> fields, const QString& path = kTimebargainPath)
    {
        demo::XmlRequest req;
        req.protocol = protocol;
        req.fields = std::move(fields);
        req.wellFormed = true;
        req.path = path;
        return Reply{repOf(exchange.protocols().answer(req).text())};
    }
    // A request of the logged-on trader "demo001".
    Reply askSignedIn(const QString& protocol, QMap<QString, QString> fields = {})
    {
        // These two inserts overwrite a U or SI passed in; the session test calls ask() directly
        // for that reason.
        fields.insert(QStringLiteral("U"), QStringLiteral("demo001"));
        fields.insert(QStringLiteral("SI"), session);
        return ask(protocol, std::move(fields));
    }
    // The logon's return code doubles as the session number when it is positive. A failure here
    // keeps the test body from running.
    void SetUp() override
    {
        const Reply logon = ask(QStringLiteral("user_login"), {{"U", "demo001"}, {"PASSWORD", "111111"}});
        ASSERT_GT(logon.code(), 0);
        session = QString::number(logon.code());
    }

    demo::DemoExchange exchange;
    QString session;
};

} // namespace

TEST_F(M6TradeServletTest, EveryProtocolWantsTheTradersLiveSession)
{
    struct Case {
        const char* name;
        QMap<QString, QString> fields;
        qint64 code;
    };
    // The session belongs to demo001, so the second case fails on the pairing of trader and
    // session although both parts look plausible. The last case makes sure that an absent trader
    // does not match an empty session.
    const Case cases[] = {
        {"live session of the trader", {{"U", "demo001"}, {"SI", session}}, 0},
        {"another trader's session", {{"U", "demo002"}, {"SI", session}}, demo::M6TradeServlet::kSessionLost},
        {"unknown session", {{"U", "demo001"}, {"SI", "17"}}, demo::M6TradeServlet::kSessionLost},
        {"no session", {{"U", "demo001"}}, demo::M6TradeServlet::kSessionLost},
        {"no trader, empty session", {{"SI", ""}}, demo::M6TradeServlet::kSessionLost},
    };
    for (const char* protocol : {"systime_query", "commodity_query", "directfirm_commodity_query", "firm_info"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(protocol) + ": " + c.name);
            const Reply r = ask(QLatin1String(protocol), c.fields);
            EXPECT_EQ(r.code(), c.code);
            // Only refusals must come without rows: the accepted case is run for protocols with a
            // list and for protocols without one.
            if (c.code < 0) {
                EXPECT_TRUE(r.rows().isEmpty());
            }
        }
    }
    // Quotations are checked apart from the loop because they need a COI, which the shared cases
    // do not carry.
    QMap<QString, QString> quotation{{"U", "demo001"}, {"SI", "17"}, {"COI", "410001"}};
    EXPECT_EQ(ask(QStringLiteral("commodity_data_query"), quotation).code(), demo::M6TradeServlet::kSessionLost);
}

TEST_F(M6TradeServletTest, TradeDayMovesOnlyByTheControlRequest)
{
    const QString first = exchange.timebargainM6().tradeDay();
    const Reply before = askSignedIn(QStringLiteral("systime_query"));
    EXPECT_EQ(before.result(QStringLiteral("TD")), first);
    // Asked a second time to show that reading the day does not advance it.
    EXPECT_EQ(askSignedIn(QStringLiteral("systime_query")).result(QStringLiteral("TD")), first);
    EXPECT_FALSE(before.result(QStringLiteral("CUD")).isEmpty());

    // The control request needs no session and answers the new day.
    const Reply advanced = ask(QLatin1String(demo::M6TradeServlet::nextTradeDayProtocol()), {});
    EXPECT_EQ(advanced.code(), 0);
    const QString second = advanced.result(QStringLiteral("TD"));
    // Compared as dates and only for being later, since the length of the step depends on the
    // weekday the test runs on.
    EXPECT_GT(QDate::fromString(second, Qt::ISODate), QDate::fromString(first, Qt::ISODate));
    EXPECT_EQ(askSignedIn(QStringLiteral("systime_query")).result(QStringLiteral("TD")), second);

    // Trade days are weekdays: a weekend start waits for Monday, Friday moves to Monday.
    demo::TraderSessions sessions(exchange.data());
    struct Case {
        QDate start;
        const char* first;
        const char* next;
    } cases[] = {
        {QDate(2026, 12, 11), "2026-12-11", "2026-12-14"},   // Friday
        {QDate(2026, 12, 12), "2026-12-14", "2026-12-15"},   // Saturday
        {QDate(2026, 12, 16), "2026-12-16", "2026-12-17"},   // Wednesday
    };
    for (const Case& c : cases) {
        // Each case gets its own servlet with a fixed start day, so the result does not hang on
        // today's date and the exchange's own servlet is left alone. Saturday 2026-12-12 becomes
        // Monday the 14th at construction, and the next step gives the 15th.
        demo::M6TradeServlet servlet(sessions, c.start);
        EXPECT_EQ(servlet.tradeDay(), QLatin1String(c.first));
        EXPECT_EQ(servlet.advanceTradeDay(), QLatin1String(c.next));
        // advanceTradeDay() returned the new day above; this checks that it was stored too.
        EXPECT_EQ(servlet.tradeDay(), QLatin1String(c.next));
    }
}

TEST_F(M6TradeServletTest, CommoditiesCoverEveryTradeModeSomeSettleable)
{
    const Reply all = askSignedIn(QStringLiteral("commodity_query"), {{"COI", ""}, {"UT", ""}});
    ASSERT_EQ(all.code(), 0);
    const auto rows = all.rows();
    // TC must agree with the rows actually sent.
    EXPECT_EQ(all.result(QStringLiteral("TC")), QString::number(rows.size()));
    QStringList modes, settleable, ids;
    for (const Node* row : rows) {
        const QString id = row->value(QStringLiteral("COI"));
        ids << id;
        modes << row->value(QStringLiteral("TP"));
        if (row->value(QStringLiteral("DW")) == QStringLiteral("2")) settleable << id;
        EXPECT_FALSE(row->value(QStringLiteral("CON")).isEmpty()) << qPrintable(id);
        // Limits around the settlement price, on the price tick.
        const double settle = row->value(QStringLiteral("PRC")).toDouble();
        const double up = row->value(QStringLiteral("SPU")).toDouble();
        const double down = row->value(QStringLiteral("SPD")).toDouble();
        const double tick = row->value(QStringLiteral("MPM")).toDouble();
        // The tick has to be above 0 for the check of the upper limit below: std::remainder with a
        // divisor of 0 gives NaN.
        EXPECT_GT(tick, 0) << qPrintable(id);
        EXPECT_LT(down, settle) << qPrintable(id);
        EXPECT_GT(up, settle) << qPrintable(id);
        // std::remainder measures the distance to the nearest multiple, so a value a hair below a
        // multiple gives nearly 0. fmod would give nearly a whole tick there and fail on mere
        // rounding.
        EXPECT_NEAR(std::remainder(up, tick), 0, 1e-6) << qPrintable(id);
    }
    // Sorting gives the modes a fixed order for the comparison below, whatever order the
    // commodities are listed in.
    modes.sort();
    modes.removeDuplicates();
    EXPECT_EQ(modes, QStringList({"0", "1", "2", "3", "4"}));
    // The long-priced commodity's settlement price goes out as its exact text.
    bool longPriced = false;
    // The comparison is on text, because the digits themselves matter: six significant digits, the
    // default of QString::number for a double, would turn this price into 1.23457e+06.
    for (const Node* row : rows)
        if (row->value(QStringLiteral("PRC")) == QStringLiteral("1234567.85")) longPriced = true;
    EXPECT_TRUE(longPriced);
    EXPECT_FALSE(settleable.isEmpty());
    // Together with the line above: some commodities are settleable, but not all of them.
    EXPECT_LT(settleable.size(), rows.size());

    // One commodity by ID; an unknown one lists nothing.
    const Reply one = askSignedIn(QStringLiteral("commodity_query"), {{"COI", ids.last()}});
    ASSERT_EQ(one.rows().size(), 1);
    EXPECT_EQ(one.rows().first()->value(QStringLiteral("COI")), ids.last());
    const Reply none = askSignedIn(QStringLiteral("commodity_query"), {{"COI", "999999"}});
    // An unknown ID is a successful query with no rows here, whereas the quotation query refuses
    // it with a negative code.
    EXPECT_EQ(none.code(), 0);
    EXPECT_TRUE(none.rows().isEmpty());
    EXPECT_EQ(none.result(QStringLiteral("TC")), QStringLiteral("0"));

    // The firm trades some of them directly, each at most once.
    const Reply direct = askSignedIn(QStringLiteral("directfirm_commodity_query"));
    ASSERT_EQ(direct.code(), 0);
    QStringList directIds;
    for (const Node* row : direct.rows()) directIds << row->value(QStringLiteral("COI"));
    EXPECT_FALSE(directIds.isEmpty());
    EXPECT_LT(directIds.size(), ids.size());
    // The set drops repeats, so equal sizes mean that no ID was listed twice.
    EXPECT_EQ(directIds.size(), QSet<QString>(directIds.begin(), directIds.end()).size());
    for (const QString& id : directIds) EXPECT_TRUE(ids.contains(id)) << qPrintable(id);
}

TEST_F(M6TradeServletTest, QuotationMovesInsideTheLimitsWithAFiveLevelBook)
{
    const Reply info = askSignedIn(QStringLiteral("commodity_query"), {{"COI", "410001"}});
    ASSERT_EQ(info.rows().size(), 1);
    const double up = info.rows().first()->value(QStringLiteral("SPU")).toDouble();
    const double down = info.rows().first()->value(QStringLiteral("SPD")).toDouble();

    // Collects the distinct last prices as sent. The final check wants more than three among 30
    // queries, which leaves room for the walk to stand still or return to a price.
    QSet<QString> lasts;
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        const Reply q = askSignedIn(QStringLiteral("commodity_data_query"), {{"COI", "410001"}});
        ASSERT_EQ(q.code(), 0);
        ASSERT_EQ(q.rows().size(), 1);
        const Node& row = *q.rows().first();
        EXPECT_EQ(row.value(QStringLiteral("COI")), QStringLiteral("410001"));
        const double last = row.value(QStringLiteral("LAST")).toDouble();
        lasts.insert(row.value(QStringLiteral("LAST")));
        EXPECT_LE(row.value(QStringLiteral("LOW")).toDouble(), last);
        EXPECT_GE(row.value(QStringLiteral("HIGH")).toDouble(), last);
        // The 1e-9 allows for rounding when decimal text becomes a double; a last price exactly at
        // a limit is permitted.
        EXPECT_LE(last, up + 1e-9);
        EXPECT_GE(last, down - 1e-9);
        // Elements after the book still belong to the row.
        EXPECT_FALSE(row.value(QStringLiteral("TA")).isEmpty());

        const Node* book = row.child(QStringLiteral("BSL"));
        ASSERT_TRUE(book);
        const auto levels = book->all(QStringLiteral("BS"));
        // Fatal on purpose: levels.first() below must not be reached with an empty list.
        ASSERT_EQ(levels.size(), 5);
        // Starting values beyond real prices, so the first level passes both comparisons and later
        // ones are measured against the level before. Within this block ask is the price and hides
        // the fixture's method.
        double bid = 1e18, ask = 0;
        for (const Node* level : levels) {
            // Bids fall and offers rise from the best level out; the best offer is above the best bid.
            const double bp = level->value(QStringLiteral("BP")).toDouble();
            const double sp = level->value(QStringLiteral("SP")).toDouble();
            EXPECT_LT(bp, bid);
            EXPECT_GT(sp, ask);
            EXPECT_GT(level->value(QStringLiteral("BQ")).toInt(), 0);
            EXPECT_GT(level->value(QStringLiteral("SQ")).toInt(), 0);
            bid = bp;
            ask = sp;
        }
        // Since bids only fall and offers only rise from here, comparing the first level is enough
        // to keep every bid below every offer.
        EXPECT_LT(levels.first()->value(QStringLiteral("BP")).toDouble(),
                  levels.first()->value(QStringLiteral("SP")).toDouble());
    }
    // Prices move from one query to the next.
    EXPECT_GT(lasts.size(), 3);

    const Reply unknown = askSignedIn(QStringLiteral("commodity_data_query"), {{"COI", "999999"}});
    // A refusal rather than an empty success, so a client can tell an unknown commodity from one
    // without a quotation.
    EXPECT_LT(unknown.code(), 0);
    EXPECT_TRUE(unknown.rows().isEmpty());
}

TEST_F(M6TradeServletTest, FundsAddUp)
{
    const Reply funds = askSignedIn(QStringLiteral("firm_info"));
    ASSERT_EQ(funds.code(), 0);
    auto figure = [&](const char* e) { return funds.result(QLatin1String(e)).toDouble(); };
    // The figures are tied together from the reply alone: EF is built from IF and the day's
    // movements, and the next two checks build on EF. RF counts towards EQT but not towards UF.
    EXPECT_NEAR(figure("EF"), figure("IF") + figure("CPL") - figure("TF") + figure("TI") - figure("TO"), 0.005);
    EXPECT_NEAR(figure("EQT"), figure("EF") + figure("RF"), 0.005);
    EXPECT_NEAR(figure("UF"), figure("EF") - figure("RM") - figure("OFF"), 0.005);
}

// Over HTTP: the names answer at the time-bargain servlet only; other servlets may give
// the same names other meanings.
TEST_F(M6TradeServletTest, RoutedByServletPathAndName)
{
    // Needed here because the requests below go through a real socket to tradePort().
    ASSERT_TRUE(exchange.start());
    auto post = [&](const QString& path, const QString& protocol) {
        // The header names GBK while the bytes are made with GB18030, which extends GBK. The
        // two-argument arg() fills both places in one pass, so a percent sign in the protocol name
        // could not take the session's place.
        const QString document = QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE>"
                                                "<REQ name='%1'><U>demo001</U><COI></COI><UT></UT><SI>%2</SI></REQ>"
                                                "</DWIK_MOBILE>")
                                     .arg(protocol, session);
        QStringEncoder encoder("GB18030");
        const QByteArray body = encoder.encode(document);
        httplib::Client client("127.0.0.1", exchange.tradePort());
        // The length is passed explicitly, so the body is taken as raw bytes and not cut at a zero
        // byte.
        auto res = client.Post(path.toStdString(), std::string(body.constData(), static_cast<size_t>(body.size())),
                               "text/xml");
        // gtest's ASSERT macros need a function returning void, and this lambda returns a Reply.
        // Hence a non-fatal check followed by an early return, before res is dereferenced.
        EXPECT_TRUE(res);
        if (!res) return Reply{};
        QStringDecoder decoder("GB18030");
        return Reply{repOf(decoder.decode(QByteArray::fromStdString(res->body)))};
    };
    const Reply here = post(kTimebargainPath, QStringLiteral("commodity_query"));
    EXPECT_EQ(here.code(), 0);
    // The empty COI asks for the whole list, so its size must equal that of the servlet's own
    // commodities.
    EXPECT_EQ(here.rows().size(), exchange.timebargainM6().commodities().size());

    // The issue servlet answers the same name with its own commodities, none of these.
    const Reply elsewhere = post(QStringLiteral("/issue-frontend-trade/mobileHttpServlet"), QStringLiteral("commodity_query"));
    // Without this check an empty answer would pass the loop below without comparing anything.
    EXPECT_FALSE(elsewhere.rows().isEmpty());
    for (const Node* row : elsewhere.rows()) {
        for (const auto& c : exchange.timebargainM6().commodities()) EXPECT_NE(row->value(QStringLiteral("COI")), c.id);
    }

    // Nor does the trade day move from another servlet.
    const QString day = exchange.timebargainM6().tradeDay();
    // The reply is ignored, as the other servlet may answer as it likes; what counts is that the
    // day read before is unchanged after.
    post(QStringLiteral("/issue-frontend-trade/mobileHttpServlet"), QLatin1String(demo::M6TradeServlet::nextTradeDayProtocol()));
    EXPECT_EQ(exchange.timebargainM6().tradeDay(), day);
}
