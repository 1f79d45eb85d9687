// The delivery-declaration pages on the invented module's session: the rows the grid and
// the lists show, the requests as the servlet receives them, the delay poller, the
// declaration page (forms, checks, confirmations, outcomes, announcements) and the two
// declaration lists (statuses, order, the refresh rule, withdrawing the tapped row).
#include "M3SessionFixture.h"
#include "HttpTrade/Record.h"
#include "M3TradeTemplate/Delivery/M3DelayRows.h"
#include "M3TradeTemplate/Delivery/M3Trade_DelayHQThread.h"
#include "M3TradeTemplate/Delivery/M3Trade_DelayListVC.h"
#include "M3TradeTemplate/Delivery/M3Trade_DelayVC.h"
#include "M3TradeTemplate/Records/M3DelayRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "M3TradeTemplate/M3Trade_Tools.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>
#include "support/ConfirmationDrill.h"
#include "support/WholeText.h"
#include "support/WorkerDoor.h"

namespace qorv {

// The invented module's declarations are priced: its request carries the price last.
class BetaM3_DelayOrderRequsetVO : public M3Trade_DelayOrderRequsetVO {
    QORV_RECORD(BetaM3_DelayOrderRequsetVO, M3Trade_DelayOrderRequsetVO)
public:
    QString price;
};
// The entries stand in the order the elements take in the request, base fields included, because
// the new element has to follow S_I. DeclarationDocumentsAsSent compares the text from U to D_P
// character by character, so moving an entry here changes what it sees.
QORV_TWIN_WHOLE_FIELDS(BetaM3_DelayOrderRequsetVO, QORV_S("U", userID), QORV_S("B_S", bsFlag),
                       QORV_S("C_I", commodityID), QORV_S("Q", quantity), QORV_S("S_B", orderType),
                       QORV_S("S_I", sessionID), QORV_S("D_P", price))

} // namespace qorv

using namespace qorv;
using namespace qorv::test;

namespace {

// The literals hold Chinese texts and full-width digits, so they are decoded as UTF-8. A Latin-1
// reading would turn each of their bytes into a character of its own and no comparison with a
// localised text would match.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// ---------------------------------------------------------------- rows, no window

std::shared_ptr<const Record> quote(const char* id, const char* bq, const char* sq, const char* price, const char* flag)
{
    // The caller gives the values that differ between rows; the fixed ones below are picked for
    // their form. "3.0" and "12.50" carry zeros that the grid drops (3 and 12.5), and the empty
    // trade quantity has to come out as 0.
    auto q = std::make_shared<M3Trade_DelayHqQueryRepRecVO>();
    q->commodityID = u(id);
    q->buyQuantity = u(bq);
    q->sellQuantity = u(sq);
    q->todayQuantity = u("3.0");
    q->tradeQuantity = u("");
    q->todayPrice = u(price);
    q->neutralFlag = u(flag);
    q->neutralQuantity = u("12.50");
    return q;
}

// The type defaults to 1 because most rows need no particular one. The fixed remaining quantity
// "x" is no number on purpose: it has to show as "--", so that an unreadable quantity can be told
// from a real 0.
std::shared_ptr<const Record> declaration(const char* number, const char* status, const char* type = "1")
{
    auto d = std::make_shared<M3Trade_DelayOrderQueryRepRecVO>();
    d->orderNumber = u(number);
    d->orderStatus = u(status);
    d->bsFlag = u("2");
    d->orderType = u(type);
    d->commodityID = u("C1");
    d->quantity = u("5");
    d->noQuantity = u("x");
    d->orderTime = u("10:01:02");
    d->traderID = u("t1");
    return d;
}

M3DelayRows::Texts texts()
{
    // The tables are left incomplete on purpose. C10 and C2 have no name, flag 7 and status 9 have
    // no text, so the tests can see both fallbacks: a missing name shows the ID, a missing flag or
    // status shows an empty text.
    M3DelayRows::Texts t;
    t.names.insert(u("C1"), u("白银"));
    t.neutralFlags = {{u("0"), u("不中立")}, {u("1"), u("中立")}};
    t.bsFlags = {{u("1"), u("买入")}, {u("2"), u("卖出")}};
    t.orderTypes = {{u("1"), u("交收")}, {u("2"), u("中立仓")}};
    t.orderStates = {{u("1"), u("已申报")}, {u("2"), u("部分成交")}, {u("3"), u("全部成交")},
                     {u("5"), u("已撤")}, {u("6"), u("部分撤")}};
    return t;
}

TEST(M3DelayRows, GridRowsByCommodityWithTheirTexts)
{
    // The rows go in as C2, C10, C1, an order that is neither the expected one nor its reverse.
    // Text order puts C10 before C2 because "1" comes before "2" at the second character; a
    // numeric order would give C1, C2, C10.
    const auto rows = M3DelayRows::quoteRows(
        {quote("C2", "7", "2.50", "10.005", "1"), quote("C10", "x", "0", "0", "7"), quote("C1", "-3", "4", "3.1", "0")},
        texts());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].commodityID, u("C1")) << "ordered as text: C1, C10, C2";
    EXPECT_EQ(rows[1].commodityID, u("C10"));
    EXPECT_EQ(rows[2].commodityID, u("C2"));
    EXPECT_EQ(rows[0].commodityName, u("白银"));
    EXPECT_EQ(rows[1].commodityName, u("C10")) << "not listed: the ID";
    EXPECT_EQ(rows[0].buyQuantity, u("-3"));
    EXPECT_EQ(rows[1].buyQuantity, u("--")) << "text that does not read is no quantity of 0";
    EXPECT_EQ(rows[2].sellQuantity, u("2.5")) << "shortest decimal form";
    EXPECT_EQ(rows[0].todayQuantity, u("3"));
    // Empty text and unreadable text are different cases: the empty trade quantity reads as 0,
    // while the "x" given to C10 as buy quantity reads as "--". A parser that treats both failures
    // alike breaks one of the two checks.
    EXPECT_EQ(rows[0].tradeQuantity, u("0"));
    EXPECT_EQ(rows[0].neutralQuantity, u("12.5"));
    // 10.005 read in double precision stays above the half; a float reading gives 10.00.
    EXPECT_EQ(rows[2].todayPrice, u("10.01"));
    // Prices keep two decimals, so 3.1 becomes 3.10, while quantities lose their trailing zeros.
    // The two kinds of value must not share one formatting path.
    EXPECT_EQ(rows[0].todayPrice, u("3.10"));
    EXPECT_EQ(rows[0].neutralFlag, u("不中立"));
    EXPECT_EQ(rows[2].neutralFlag, u("中立"));
    EXPECT_EQ(rows[1].neutralFlag, QString()) << "a flag the table does not know";
}

TEST(M3DelayRows, DeclarationRowsKeepTheGivenOrderAndFilterOpenOnes)
{
    // The numbers fall from 12 to 4, which a sort as text would break up (9, 8, 7, 4, 12, 10), so
    // a row builder that sorts by itself shows at once. Statuses 1 and 2 count as open; 3, 5, 6
    // and the unknown 9 do not, which leaves 12 and 9.
    const M3DelayRows::Rows cache{declaration("12", "1"), declaration("10", "3"), declaration("9", "2", "2"),
                                  declaration("8", "5"), declaration("7", "6"), declaration("4", "9")};
    QStringList open, all;
    for (const auto& r : M3DelayRows::orderRows(cache, texts(), true)) open << r.orderNumber;
    for (const auto& r : M3DelayRows::orderRows(cache, texts(), false)) all << r.orderNumber;
    EXPECT_EQ(open, QStringList({u("12"), u("9")}));
    EXPECT_EQ(all, QStringList({u("12"), u("10"), u("9"), u("8"), u("7"), u("4")}));
    const auto rows = M3DelayRows::orderRows(cache, texts(), false);
    EXPECT_EQ(rows[2].orderType, u("中立仓"));
    EXPECT_EQ(rows[1].orderStatus, u("全部成交"));
    EXPECT_EQ(rows[5].orderStatus, QString()) << "a status outside the table";
    EXPECT_EQ(rows[0].bsFlag, u("卖出"));
    EXPECT_EQ(rows[0].noQuantity, u("--")) << "a word is no quantity of 0";
    EXPECT_EQ(rows[0].commodityName, u("白银"));
}

TEST(M3DelayRows, QuantityCheckAndSubmitButtons)
{
    // The quantity has to be a whole number above zero. A leading zero is allowed ("050") as long
    // as something other than zeros follows ("00" is refused). The last entry has twenty digits
    // and lies beyond the range of a 64-bit integer, so an overflow must end in a refusal and not
    // in a wrapped number.
    const struct {
        const char* quantity;
        bool accepted;
    } quantities[] = {{"", false}, {"0", false}, {"00", false}, {"5", true}, {"050", true},
                      {"1.5", false}, {"-2", false}, {"99999999999999999999", false}};
    for (const auto& c : quantities) EXPECT_EQ(M3DelayRows::quantityAccepted(u(c.quantity)), c.accepted) << c.quantity;

    // The button state depends on whether a quantity is typed, not on its value: the neutral form
    // is enabled with "0", which quantityAccepted refuses later, at submit. With a quantity, the
    // delivery form takes red for side 1 and blue for side 2; empty is grey and disabled on both
    // forms.
    const struct {
        const char* name;
        M3DelayRows::SubmitState state;
        QColor colour;
        bool enabled;
    } buttons[] = {
        {"delivery, buy, empty", M3DelayRows::deliverySubmit(u("1"), u("")), QColor(166, 166, 166), false},
        {"delivery, buy", M3DelayRows::deliverySubmit(u("1"), u("3")), QColor(231, 47, 46), true},
        {"delivery, sell", M3DelayRows::deliverySubmit(u("2"), u("3")), QColor(70, 145, 241), true},
        {"neutral, empty", M3DelayRows::neutralSubmit(u("")), QColor(166, 166, 166), false},
        {"neutral", M3DelayRows::neutralSubmit(u("0")), QColor(231, 47, 46), true},
    };
    for (const auto& c : buttons) {
        EXPECT_EQ(c.state.colour, c.colour) << c.name;
        EXPECT_EQ(c.state.enabled, c.enabled) << c.name;
    }
}

// ---------------------------------------------------------------- on a session

QString hqRow(const char* id, const char* bq, const char* flag = "0")
{
    // The three values go in through one arg call, so they are placed in a single pass and a
    // percent sign inside one of them is not taken for a later placeholder. The other elements are
    // constant because the session tests tell rows apart by commodity and buy quantity.
    return QStringLiteral("<REC><CO_I>%1</CO_I><BQ>%2</BQ><SQ>4</SQ><TTQ>6</TTQ><TQ>2</TQ><PR>10.5</PR>"
                          "<SQTY>1</SQTY><N_F>%3</N_F></REC>")
        .arg(QLatin1String(id), QLatin1String(bq), QLatin1String(flag));
}

QByteArray hq(const QString& rows, const char* stamp, qint64 code = 0)
{
    // Stamp and rows fill %1 and %2 first, and the code then fills both places of %3. The code is
    // therefore part of the message: code -4 gives the message "hq-4", which a test can look for
    // in an alert. The rows must not contain a placeholder, since the second arg call would see
    // it.
    return protocolReply(u("delay_hq"),
                         QStringLiteral("<RESULT><RETCODE>%3</RETCODE><MESSAGE>hq%3</MESSAGE><UT>%1</UT><TTLREC>0</TTLREC>"
                                        "</RESULT><RESULTLIST>%2</RESULTLIST>")
                             .arg(QLatin1String(stamp), rows)
                             .arg(code));
}

QString decl(const char* number, const char* status, const char* commodity = "C1")
{
    // Every row is a buy (SE_F 1) of type 1 with its whole quantity still open, so what varies is
    // the number, the status and the commodity. The number decides the place in the lists and the
    // status decides which list shows the row.
    return QStringLiteral("<REC><OR_N>%1</OR_N><TIME>10:00:00</TIME><STA>%2</STA><TYPE>1</TYPE><SE_F>1</SE_F>"
                          "<TR_I>t1</TR_I><CO_I>%3</CO_I><QTY>5</QTY><NO_QTY>5</NO_QTY></REC>")
        .arg(QLatin1String(number), QLatin1String(status), QLatin1String(commodity));
}

QByteArray decls(const QString& rows, const char* stamp)
{
    return protocolReply(u("delayorder_query"),
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>%1</UT><TTLREC>0</TTLREC>"
                                        "</RESULT><RESULTLIST>%2</RESULTLIST>")
                             .arg(QLatin1String(stamp), rows));
}

QByteArray status(const char* sta, qint64 code = 0)
{
    // The code is repeated in the message, so a refusal with -9 can be recognised in an alert as
    // "状态-9". In these tests STA "0" leads to the delivery form, while "1" and "2" lead to the
    // neutral one.
    return protocolResult(u("delay_tradestatus_query"), code, u("状态%1").arg(code), u("<STA>%1</STA>").arg(QLatin1String(sta)));
}

class M3DelayPagesTest : public M3SessionTest {
protected:
    void SetUp() override
    {
        M3SessionTest::SetUp();
        // The priced profile has to be finished before the memory is made from it further down,
        // since the declaration pages read their texts and price settings from it. A test that
        // needs an unpriced module copies this profile and clears the element name.
        priced.delayPriceElement = u("D_P");
        priced.delayPriceKey = u("betaDelayPrice");
        priced.itemTables.append({u("delayNeutralFlag"), {{u("0"), u("betaNotNeutral")}, {u("1"), u("betaNeutral")}}});
        // Only the states 1 to 3 have texts. A declaration in state 5 therefore shows an empty
        // status, which the list test relies on.
        priced.itemTables.append({u("orderState"), {{u("1"), u("s1")}, {u("2"), u("s2")}, {u("3"), u("s3")}}});
        scriptStart();
        // Both queries get an empty good reply with stamp 0 as their default, so that a page or
        // poller which asks before a test has scripted its own reply still receives an answer. A
        // later script call for the same protocol sets what that test needs.
        servlet.script(u("delay_hq"), {hq(QString(), "0")});
        servlet.script(u("delayorder_query"), {decls(QString(), "0")});
        // The session runs under the priced profile (its item tables), as the entry would.
        memory = M3Trade_MemoryData::forProfile(priced);
        // The order matters: the data is reset first, then the session is set, and then initData
        // runs for that session on a worker. ANewSessionAsksTheDelayQuotationsWhole repeats the
        // same three steps to log the trader on again.
        memory->initializeData();
        memory->setSession(sessionOf(u("t1")));
        // The number of sleeps is read before the worker starts. Read afterwards, it could already
        // include the heartbeat's sleep, and the wait for one more would then hang on a tick that
        // nobody advances the clock for.
        const int sleeps = clock->sleepsBegun();
        runOnWorker([&] { memory->initData(); });
        EXPECT_TRUE(clock->waitForSleeps(sleeps + 1)) << "the heartbeat's first tick";
    }
    void TearDown() override
    {
        // Taken down from the outside in: alerts first, then the page by putting an empty root in
        // its place, and the memory only after the event queue has settled. A page that outlived
        // the memory or the fixture's servlet could still act on an answer during the teardown.
        AlertController::dismissPresentedAlerts();
        window->setRootViewController(new ViewController);
        settle();
        memory.reset();
        M3SessionTest::TearDown();
    }
    NavigationController* showIn(ViewController* page)
    {
        // Replacing the root also removes the page shown before, so a test that calls this twice
        // has one page at a time. The page is in the window from here on and must not be deleted
        // by the test.
        auto* nav = new NavigationController(page);
        window->setRootViewController(nav);
        settle();
        return nav;
    }
    M3Trade_DelayVC* showDelay(const M3TradeProfile& p)
    {
        auto* page = new M3Trade_DelayVC(p);
        showIn(page);
        return page;
    }
    UtilTradeOrderAlertViewController* confirmation() const
    {
        // The cast gives null when nothing is presented or when the top screen is of another kind.
        // The tests use the result both as the card and as the answer to whether a confirmation is
        // open, so it is asked for afresh after each step.
        return qobject_cast<UtilTradeOrderAlertViewController*>(window->rootViewController()->topPresentedViewController());
    }
    QStringList grid(M3Trade_DelayVC* page) const
    {
        // One short text per row, such as "C1:3" for commodity C1 with buy quantity 3, in grid
        // order. A single list comparison then checks the order and the values together.
        QStringList out;
        for (const auto& r : page->dataArray()) out << r.commodityID + u(":") + r.buyQuantity;
        return out;
    }
    // The "delayorder" document from U on, as the servlet received it.
    QString lastDeclaration() const
    {
        // Later matches overwrite earlier ones, so the last declaration sent is what remains, and
        // an empty text means none was sent. The cut starts at U and ends before the closing REQ,
        // leaving the document's head out of the comparison.
        QString out;
        for (const auto& r : servlet.server.requests()) {
            const QString body = QString::fromUtf8(r.body);
            if (!body.contains(u("<REQ name='delayorder'>"))) continue;
            const qsizetype from = body.indexOf(u("<U>"));
            const qsizetype to = body.lastIndexOf(u("</REQ>"));
            if (from >= 0 && to > from) out = body.mid(from, to - from);
        }
        return out;
    }
    // Opens a form for the first card: the status the server answers.
    bool openForm(M3Trade_DelayVC* page, const char* sta)
    {
        servlet.script(u("delay_tradestatus_query"), {status(sta)});
        // At most one of the two forms exists, so the one that is there stands for the current
        // form. The casts give both branches the common type QWidget, without which the
        // conditional would not compile for two unrelated classes.
        const QWidget* before = page->pSubmitView() ? static_cast<QWidget*>(page->pSubmitView())
                                                    : static_cast<QWidget*>(page->zSubmitView());
        page->delayBtnClicked(0);
        // A form is made anew for each answer.
        return waitFor([&] {
            const QWidget* now = page->pSubmitView() ? static_cast<QWidget*>(page->pSubmitView())
                                                     : static_cast<QWidget*>(page->zSubmitView());
            // A pointer that differs from the old one is needed besides visibility: with a form
            // already open, visibility alone would be true at once and the test would go on with
            // the form that is about to be replaced.
            return now && now != before && page->submitView()->isVisible();
        });
    }
    void type(TextField* field, const char* text)
    {
        // The field is emptied first, so the text replaces what an earlier step left there. The
        // text goes in as one insertion; tests that care about single keys use typeKeys or insert
        // the characters one at a time.
        field->clear();
        field->insertText(u(text));
    }
    int asked(const char* protocol) const { return servlet.count(u(protocol)); }

    M3TradeProfile priced = betaM3SessionProfile();
    std::shared_ptr<M3Trade_MemoryData> memory;
};

// ---------------------------------------------------------------- requests

TEST_F(M3DelayPagesTest, DeclarationDocumentsAsSent)
{
    servlet.script(u("delay_hq"), {hq(hqRow("C1", "3"), "77")});
    servlet.script(u("delayorder"), {protocolResult(u("delayorder"), 0)});
    auto* page = showDelay(priced);
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
    // The index picks one request of the protocol, counted from 0. The first query carries stamp 0
    // because the new session holds no quotations yet; the reply then brings stamp 77, which the
    // second page below has to send.
    EXPECT_EQ(servlet.element(u("delay_hq"), u("UT"), 0), u("0"));
    EXPECT_EQ(servlet.element(u("delay_hq"), u("S_I"), 0), u("5001"));

    // A delivery declaration, sell, priced.
    ASSERT_TRUE(openForm(page, "0"));
    EXPECT_EQ(servlet.element(u("delay_tradestatus_query"), u("C_I")), u("C1"));
    page->sellClicked();
    type(page->pSubmitView()->quantityField(), "5");
    // The trailing zero is typed on purpose. The request has to carry the price as typed, "10.50",
    // and not a number written anew as 10.5.
    type(page->pSubmitView()->priceField(), "10.50");
    page->submitOrderClicked();
    ASSERT_TRUE(confirmation());
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return asked("delayorder") == 1; }));
    EXPECT_EQ(lastDeclaration(),
              u("<U>t1</U><B_S>2</B_S><C_I>C1</C_I><Q>5</Q><S_B>1</S_B><S_I>5001</S_I><D_P>10.50</D_P>"));
    ASSERT_TRUE(waitFor([&] { return !AlertController::presentedAlerts().isEmpty(); }));
    AlertController::dismissPresentedAlerts();
    settle();

    // A neutral declaration on an unpriced module's page that has held no side yet.
    M3TradeProfile plain = priced;
    // Without the element name the form has no price field, and with the record prefixes gone as
    // well the document ends at S_I. The copy leaves the fixture's own profile as it was.
    plain.delayPriceElement.clear();
    plain.recordPrefixes.clear();
    auto* fresh = showDelay(plain);
    ASSERT_TRUE(waitFor([&] { return fresh->dataArray().size() == 1; }));
    EXPECT_EQ(servlet.element(u("delay_hq"), u("UT")), u("77")) << "the stamp of the last reply with rows";
    ASSERT_TRUE(openForm(fresh, "2"));
    ASSERT_TRUE(fresh->zSubmitView());
    EXPECT_FALSE(fresh->zSubmitView()->priceField());
    type(fresh->zSubmitView()->quantityField(), "8");
    fresh->zSubmitBtnClicked();
    ASSERT_TRUE(confirmation());
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return asked("delayorder") == 2; }));
    // The side is sent as an empty element, not left out and not filled with a default: this page
    // has not opened a delivery form, which is what chooses buy. S_B 2 marks the neutral
    // declaration.
    EXPECT_EQ(lastDeclaration(), u("<U>t1</U><B_S></B_S><C_I>C1</C_I><Q>8</Q><S_B>2</S_B><S_I>5001</S_I>"));
}

// ---------------------------------------------------------------- poller

TEST_F(M3DelayPagesTest, PollerCadenceAndWhatItPosts)
{
    // The counters are atomic because the posts come from the poller's own thread while the test
    // reads them. Two modules observe the same name, so the second counter shows whether a post
    // reaches a module it was not meant for.
    std::atomic<int> heard{0}, twinHeard{0};
    QObject observers;   // removes the observers however the test ends
    ModuleNotifications::observe(profile.module, u("Beta_broadcast_delay_hq"), &observers,
                                 [&](const Notification&) { ++heard; });
    ModuleNotifications::observe(betaM6Module(), u("Beta_broadcast_delay_hq"), &observers,
                                 [&](const Notification&) { ++twinHeard; });
    // Good, re-logon code, dropped connection, good.
    servlet.script(u("delay_hq"), {hq(hqRow("C1", "1"), "5"), hq(QString(), "6", kBetaReLogon), QByteArray(),
                                   hq(QString(), "9")});
    // The memory gets a stamp that none of the scripted replies carries (5, 6 and 9). The first
    // request then has to show 41, and after four replies 41 has to be there still.
    memory->delayHQList.hold(41, memory->epoch());
    M3Trade_DelayHQThread thread(priced, memory, clock);
    const int sleeps = clock->sleepsBegun();
    thread.start();
    ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));
    EXPECT_EQ(asked("delay_hq"), 1) << "the first tick asks";
    EXPECT_EQ(servlet.element(u("delay_hq"), u("UT")), u("41")) << "the memory's stamp";
    // The poller asks on its first tick and then on each third one. Three rounds of three steps
    // bring the count from 1 to 4, which uses up the four scripted replies: at step 3 the second
    // is asked, at step 6 the third and at step 9 the fourth.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(clock->step(1000, 2));
        ASSERT_TRUE(clock->step(1000, 2));
        EXPECT_EQ(asked("delay_hq"), 1 + round) << "nothing on the ticks between";
        ASSERT_TRUE(clock->step(1000, 2));
        EXPECT_EQ(asked("delay_hq"), 2 + round) << "every third tick";
    }
    // The thread is stopped before the counts are read, so no post can still be under way. Two are
    // expected, for the replies with stamps 5 and 9: the last has no rows, so a good reply is
    // posted even when it brings nothing.
    thread.stopAndWait();
    EXPECT_EQ(heard.load(), 2) << "a re-logon code and a transport failure post nothing";
    EXPECT_EQ(twinHeard.load(), 0);
    EXPECT_EQ(memory->delayHQList.stamp(), 41) << "the poller leaves the stamp to the page";
    EXPECT_TRUE(host.received().isEmpty()) << "and starts no re-logon";
    EXPECT_FALSE(memory->isDisposed());
}

TEST_F(M3DelayPagesTest, ThePageStartsThePollerAfterItsFirstGoodReplyAndStopsItWhenHidden)
{
    // The refused reply comes first, so the page has to show its alert without starting a poller.
    // The page then asks again by hand, and the good but empty reply is what starts it. That makes
    // two requests by the page and one by the poller, the three awaited below.
    servlet.script(u("delay_hq"), {hq(QString(), "0", -4), hq(QString(), "0")});
    auto* page = showDelay(priced);
    ASSERT_TRUE(waitFor([&] { return !AlertController::presentedAlerts().isEmpty(); }));
    EXPECT_EQ(AlertController::topAlert()->message(), u("hq-4"));
    EXPECT_FALSE(page->isPolling()) << "a refused reply starts nothing";
    AlertController::dismissPresentedAlerts();

    page->queryOrderData();
    ASSERT_TRUE(waitFor([&] { return page->isPolling(); }));
    EXPECT_TRUE(page->noDataView() && page->noDataView()->isVisible()) << "no quotation: the empty view, polling all the same";
    ASSERT_TRUE(qobject_cast<NoDataView*>(page->noDataView()));
    EXPECT_EQ(qobject_cast<NoDataView*>(page->noDataView())->label()->text(), u("betaEmptyList")) << "the module's own key";
    ASSERT_TRUE(waitFor([&] { return asked("delay_hq") == 3; })) << "the poller's first tick";

    // Hidden: the poller goes.
    auto* nav = qobject_cast<NavigationController*>(window->rootViewController());
    nav->pushViewController(new ViewController, false);
    settle();
    EXPECT_FALSE(page->isPolling());
    const int before = asked("delay_hq");
    RetiredThreads::reapAll();
    // Ten seconds cover three polling periods of three ticks, so a poller that was still alive
    // would have asked again. The retired threads are reaped before the clock moves and after the
    // count was taken, so a late request would show as well.
    clock->advance(10000);
    pumpFor(100);
    EXPECT_EQ(asked("delay_hq"), before);
}

std::shared_ptr<M3Trade_DelayHqQueryResponseVO> announcement(std::initializer_list<std::pair<const char*, const char*>> rows,
                                                           const char* stamp)
{
    // The reply is built by hand with the few fields the grid check reads. Given no rows it still
    // has a result and an empty row list, so it stands for a good answer without news and not for
    // a broken one.
    auto reply = std::make_shared<M3Trade_DelayHqQueryResponseVO>();
    reply->result = std::make_shared<M3Trade_DelayHqQueryRepResultVO>();
    reply->result->updateTime = u(stamp);
    reply->resultList = std::make_shared<M3Trade_DelayHqQueryRepResultListVO>();
    for (const auto& [id, bq] : rows) {
        auto r = std::make_shared<M3Trade_DelayHqQueryRepRecVO>();
        r->commodityID = u(id);
        r->buyQuantity = u(bq);
        reply->resultList->recs.append(r);
    }
    return reply;
}

// Posted as the poller posts, from a thread of its own, as the answer to what the memory's
// list asks now.
void postFromPoller(const ModuleProfile& poster, M3Trade_MemoryData& memory,
                    std::shared_ptr<M3Trade_DelayHqQueryResponseVO> reply)
{
    // The reply travels together with the ask it answers, because the page judges an announcement
    // by the ask's session and not by the reply alone. The ask is taken at this moment, so it
    // belongs to the current session. The references in the lambda hold because the thread is
    // joined before the function returns.
    const M3Trade_DelayHQThread::Announcement announced{std::move(reply), memory.delayHQList.ask(memory.epoch())};
    std::thread thread([&] { ModuleNotifications::post(poster, u("Beta_broadcast_delay_hq"), announced); });
    thread.join();
}

TEST_F(M3DelayPagesTest, AnnouncementsRebuildTheGridOnTheGuiThread)
{
    // The page's own reply, then the poller's, which brings nothing new.
    servlet.script(u("delay_hq"), {hq(hqRow("C2", "1") + hqRow("C1", "1"), "10"), hq(QString(), "10")});
    auto* page = showDelay(priced);
    // Waiting for the second request as well makes sure the poller's own first query is out of the
    // way. Otherwise its reply, with stamp 10, could mix with the announcements posted below.
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 2 && asked("delay_hq") == 2; }));
    settle();
    EXPECT_EQ(grid(page), QStringList({u("C1:1"), u("C2:1")}));

    // A listed commodity: the grid follows at once (it used to wait for the page's own reply).
    postFromPoller(profile.module, *memory, announcement({{"C2", "7"}}, "20"));
    // The post has already returned and no event has been handled since, so a grid that had
    // changed here would have been changed on the posting thread. The wait that follows runs the
    // event loop and lets the update through.
    EXPECT_EQ(grid(page), QStringList({u("C1:1"), u("C2:1")})) << "nothing touched off the GUI thread";
    ASSERT_TRUE(waitFor([&] { return grid(page).contains(u("C2:7")); }));
    EXPECT_EQ(memory->delayHQList.stamp(), 20);

    // An unlisted one: rebuilt in commodity order too.
    postFromPoller(profile.module, *memory, announcement({{"C0", "2"}}, "30"));
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 3; }));
    EXPECT_EQ(grid(page), QStringList({u("C0:2"), u("C1:1"), u("C2:7")}));

    // Without rows: nothing, the stamp stays. Another module's post under the shared name: ignored.
    postFromPoller(profile.module, *memory, announcement({}, "40"));
    // This post has a row and a newer stamp, so it would change C1 to 9 if it were taken. The
    // module it was posted for is what rules it out. The stamp checked below is 30, which shows
    // that neither the 40 nor the 50 was kept.
    postFromPoller(betaM6Module(), *memory, announcement({{"C1", "9"}}, "50"));
    pumpFor(200);
    EXPECT_EQ(grid(page), QStringList({u("C0:2"), u("C1:1"), u("C2:7")}));
    EXPECT_EQ(memory->delayHQList.stamp(), 30);
}

// The trader logs on again to the same market after the centre restarted: the delay
// quotations carry over to show, but their stamp describes the old centre, whose counter the
// restarted one has already passed. The new session asks them whole, and the answer replaces
// the carried rows; an announcement the poller asked in the ended session is dropped; the
// pull asks whole again.
TEST_F(M3DelayPagesTest, ANewSessionAsksTheDelayQuotationsWholeAndTheAnswerReplacesTheCarriedRows)
{
    servlet.script(u("delay_hq"), {hq(hqRow("C1", "1") + hqRow("C2", "1"), "40")});
    auto* page = showDelay(priced);
    ASSERT_TRUE(waitFor([&] { return grid(page) == (QStringList{u("C1:1"), u("C2:1")}); })) << grid(page).join(u',').toStdString();
    // What the poller of this session asks next, since 40.
    const StampedList::Ask oldAsk = memory->delayHQList.ask(memory->epoch());
    ASSERT_FALSE(oldAsk.whole);
    window->setRootViewController(new ViewController);
    settle();

    memory->initializeData();
    memory->setSession(sessionOf(u("t1")));
    runOnWorker([&] { memory->initData(); });
    ASSERT_EQ(memory->snapshot(M3Trade_MemoryData::kDelayHQArray)->size(), 2) << "the rows carry over";

    servlet.script(u("delay_hq"), {hq(hqRow("C3", "5"), "950")});
    // The count before the step doubles as the index of the next request, since indexes start at
    // 0. This checks the new page's first query and not a later one by its poller, which may
    // already carry the new stamp.
    int before = asked("delay_hq");
    page = showDelay(priced);
    EXPECT_TRUE(waitFor([&] { return grid(page) == QStringList{u("C3:5")}; })) << grid(page).join(u',').toStdString();
    EXPECT_EQ(servlet.element(u("delay_hq"), u("UT"), before), u("0")) << "not since the old centre's 40";

    // The ended session's poller answers late: nothing changes.
    const M3Trade_DelayHQThread::Announcement late{announcement({{"C1", "9"}}, "41"), oldAsk};
    // The late reply carries a row that would show as "C1:9". It has to fail on its ask, which
    // belongs to the ended session's epoch: the name, the module and the code path are those of a
    // valid announcement.
    std::thread poster([&] { ModuleNotifications::post(profile.module, u("Beta_broadcast_delay_hq"), late); });
    poster.join();
    pumpFor(100);
    EXPECT_EQ(grid(page), QStringList{u("C3:5")});
    EXPECT_EQ(memory->delayHQList.stamp(), 950);

    // The pull asks whole, and its answer replaces the grid.
    servlet.script(u("delay_hq"), {hq(hqRow("C4", "2"), "951")});
    before = asked("delay_hq");
    page->scrollViewDidScroll();
    ASSERT_TRUE(page->refreshHeader());
    page->refreshHeader()->trigger();
    EXPECT_TRUE(waitFor([&] { return grid(page) == QStringList{u("C4:2")}; })) << grid(page).join(u',').toStdString();
    EXPECT_EQ(servlet.element(u("delay_hq"), u("UT"), before), u("0"));
}

// ---------------------------------------------------------------- declaring

TEST_F(M3DelayPagesTest, TheStatusChoosesTheFormAndTheSubmitButtonFollowsQuantityAndPrice)
{
    servlet.script(u("delay_hq"), {hq(hqRow("C1", "3"), "1")});
    auto* page = showDelay(priced);
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));

    ASSERT_TRUE(openForm(page, "0"));
    M3Trade_DeliverySubmitView* form = page->pSubmitView();
    ASSERT_TRUE(form);
    EXPECT_FALSE(page->zSubmitView());
    EXPECT_EQ(page->orderType(), u("1"));
    EXPECT_EQ(form->commodityIDLabel()->text(), u("C1"));
    EXPECT_EQ(form->buyBtn()->backgroundColor(), QColor(255, 128, 0)) << "buy chosen";
    EXPECT_EQ(form->sellBtn()->backgroundColor(), QColor(166, 166, 166));
    EXPECT_EQ(form->submitBtn()->backgroundColor(), QColor(166, 166, 166));
    EXPECT_FALSE(form->submitBtn()->isEnabled()) << "no quantity yet";
    EXPECT_EQ(form->submitBtn()->title(), u("buyFlag"));
    ASSERT_TRUE(form->priceField()) << "the priced module's field";

    // The keys go in one at a time, so the letter is refused alone and the 2 after it still
    // counts: 1, a, 2 leaves 12. The button stays grey all the same, since a priced form needs
    // both fields filled.
    for (const char* key : {"1", "a", "2"}) form->quantityField()->insertText(u(key));
    EXPECT_EQ(form->quantityField()->text(), u("12")) << "digits only";
    EXPECT_EQ(form->submitBtn()->backgroundColor(), QColor(166, 166, 166)) << "a priced declaration without its price";
    EXPECT_FALSE(form->submitBtn()->isEnabled());
    form->priceField()->insertText(u("9"));
    EXPECT_EQ(form->submitBtn()->backgroundColor(), QColor(231, 47, 46));
    EXPECT_TRUE(form->submitBtn()->isEnabled());
    form->priceField()->clear();
    EXPECT_FALSE(form->submitBtn()->isEnabled()) << "the price taken away again";
    form->priceField()->insertText(u("9"));
    // Changing the side repaints the button without touching the fields: quantity and price are
    // still there, so it goes from red to blue and stays enabled.
    page->sellClicked();
    EXPECT_EQ(form->submitBtn()->backgroundColor(), QColor(70, 145, 241));
    EXPECT_EQ(form->submitBtn()->title(), u("sellFlag"));
    EXPECT_EQ(form->sellBtn()->backgroundColor(), QColor(255, 128, 0));

    // Another status: the neutral form; the side stays as the page held it.
    ASSERT_TRUE(openForm(page, "2"));
    EXPECT_EQ(page->orderType(), u("2"));
    ASSERT_TRUE(page->zSubmitView());
    EXPECT_FALSE(page->pSubmitView());
    // The side was set to sell on the delivery form and survives the change of form, as it is held
    // by the page. The neutral button is red all the same, because its colour does not depend on
    // the side.
    EXPECT_EQ(page->buySellType(), u("2"));
    EXPECT_FALSE(page->zSubmitView()->submitBtn()->isEnabled());
    page->zSubmitView()->quantityField()->insertText(u("4"));
    EXPECT_FALSE(page->zSubmitView()->submitBtn()->isEnabled()) << "a priced declaration without its price";
    page->zSubmitView()->priceField()->insertText(u("9"));
    EXPECT_TRUE(page->zSubmitView()->submitBtn()->isEnabled());
    EXPECT_EQ(page->zSubmitView()->submitBtn()->backgroundColor(), QColor(231, 47, 46));

    // A refused status goes to the error tool alone: one alert, no form change.
    servlet.script(u("delay_tradestatus_query"), {status("0", -9)});
    page->delayBtnClicked(0);
    ASSERT_TRUE(waitFor([&] { return !AlertController::presentedAlerts().isEmpty(); }));
    // The alert is already up at this point. The extra time lets a second one appear if the
    // refusal were also reported by another route, and the comparison with a one-element list
    // would then fail.
    pumpFor(100);
    EXPECT_EQ(alertMessages(), QStringList{u("状态-9")});
    EXPECT_EQ(page->orderType(), u("2"));
}

// The form's check takes the module's road: tapped again it is not stacked, and a refusal
// that comes while it is on screen waits for the trader to close it. The fields hold what
// the trader typed, key by key: "1e400" leaves 1, never 1400, and full-width digits are
// the plain ones.
TEST_F(M3DelayPagesTest, TheCheckTakesItsTurnAndTheFieldsHoldWhatWasTyped)
{
    servlet.script(u("delay_hq"), {hq(hqRow("C1", "3"), "1")});
    auto* page = showDelay(priced);
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
    ASSERT_TRUE(openForm(page, "0"));
    // Nothing is typed, so the check that fails is the price one. The second tap comes while the
    // first alert is still open, which must neither add an alert nor replace the one shown.
    page->submitOrderClicked();
    page->submitOrderClicked();
    settle();
    EXPECT_EQ(alertMessages(), QStringList{u("tfPriceIsError")}) << "one check";
    M3Trade_Tools(priced).processErrorResponse(AlertCause::outcome(), nullptr, -9, u("状态-9"));
    settle();
    EXPECT_EQ(alertMessages(), QStringList{u("tfPriceIsError")}) << "the refusal waits its turn";
    ASSERT_TRUE(AlertController::topAlert()->pressAction(u("confirmButtonTitile")));
    ASSERT_TRUE(waitFor([&] { return alertMessages() == QStringList{u("状态-9")}; }));
    AlertController::dismissPresentedAlerts();
    settle();
    readDialog();   // the panel under the alerts takes keys again

    M3Trade_DeliverySubmitView* form = page->pSubmitView();
    ASSERT_TRUE(form);
    const struct {
        const char* name;
        TextField* field;
        const char* keys;
        const char* holds;
    } cases[] = {
        {"1e400 into the quantity", form->quantityField(), "1e400", "1"},
        {"full-width quantity", form->quantityField(), "１２", "12"},
        {"1e400 into the price", form->priceField(), "1e400", "1"},
        {"full-width price", form->priceField(), "９．５", "9.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.field->clear();
        // These keys go through typeKeys and not through insertText. The digits behind the refused
        // "e" must not join the 1, because a trader who typed 1e400 would otherwise declare 1400.
        // The full-width entries check that the field stores plain digits, and a plain point in
        // the price.
        typeKeys(c.field, u(c.keys));
        EXPECT_EQ(c.field->text(), u(c.holds));
    }
}

TEST_F(M3DelayPagesTest, QuantityCheckAndBothConfirmations)
{
    servlet.script(u("delay_hq"), {hq(hqRow("C1", "3"), "1")});
    auto* page = showDelay(priced);
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
    ASSERT_TRUE(openForm(page, "0"));
    // The delivery form asks for its price first: with neither typed, the price is named.
    page->submitOrderClicked();
    EXPECT_EQ(alertMessages(), QStringList{u("tfPriceIsError")});
    EXPECT_FALSE(confirmation());
    AlertController::dismissPresentedAlerts();
    type(page->pSubmitView()->priceField(), "9.5");
    // The price is valid by now, so the quantity is what stops the submit. The alert is dismissed
    // in each round; left open, it would keep the next check from showing its own.
    for (const char* refused : {"", "0", "00"}) {
        type(page->pSubmitView()->quantityField(), refused);
        page->submitOrderClicked();
        EXPECT_EQ(alertMessages(), QStringList{u("tfQuantityIsNil")}) << refused;
        EXPECT_FALSE(confirmation()) << refused;
        AlertController::dismissPresentedAlerts();
    }
    // Reads the card as "key=value" texts in the order the labels are laid out. The loop ends with
    // the shorter of the two lists, so a label without a partner makes the comparison fail and is
    // not read out of range.
    const auto rowsOf = [](UtilTradeOrderAlertViewController* card) {
        QStringList rows;
        const QList<Label*> keys = card->keyLabels(), values = card->valueLabels();
        for (int i = 0; i < keys.size() && i < values.size(); ++i) rows << keys[i]->text() + u("=") + values[i]->text();
        return rows;
    };
    // The card pairs its rows two to a line: commodity beside price, quantity beside side.
    const struct {
        const char* name;
        bool sell;
        const char* title;
        const char* button;
        QColor colour;
        QStringList rows;
    } cases[] = {
        {"buy", false, "delayBuyTitle", "delayBuyOKAction", QColor(231, 47, 46),
         {u("commodityID=C1"), u("betaDelayPrice=9.50"), u("commodityQuantity=5"), u("buyOrSell=buyFlag")}},
        {"sell", true, "delaySellTitle", "delaySellOKAction", QColor(70, 145, 241),
         {u("commodityID=C1"), u("betaDelayPrice=9.50"), u("commodityQuantity=5"), u("buyOrSell=sellFlag")}},
    };
    for (const auto& c : cases) {
        if (c.sell) page->sellClicked();
        else page->buyClicked();
        type(page->pSubmitView()->quantityField(), "5");
        type(page->pSubmitView()->priceField(), "9.5");
        page->submitOrderClicked();
        UtilTradeOrderAlertViewController* card = confirmation();
        ASSERT_TRUE(card) << c.name;
        EXPECT_EQ(card->headingLabel()->text(), u(c.title));
        EXPECT_EQ(card->confirmButton()->title(), u(c.button));
        EXPECT_EQ(card->confirmButton()->backgroundColor(), c.colour);
        EXPECT_EQ(rowsOf(card), c.rows) << c.name;
        card->cancelbuttonCilck();
        settle();
    }
    ASSERT_TRUE(openForm(page, "1"));
    type(page->zSubmitView()->quantityField(), "7");
    // A price that is not a positive decimal is refused on both forms before any dialog.
    for (const char* refused : {"", "0", "0.0", "05", "."}) {
        type(page->zSubmitView()->priceField(), refused);
        page->zSubmitBtnClicked();
        EXPECT_EQ(alertMessages(), QStringList{u("tfPriceIsError")}) << refused;
        EXPECT_FALSE(confirmation()) << refused;
        AlertController::dismissPresentedAlerts();
    }
    type(page->zSubmitView()->priceField(), "7");
    page->zSubmitBtnClicked();
    UtilTradeOrderAlertViewController* card = confirmation();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->headingLabel()->text(), u("deleyOrderconfirm"));
    EXPECT_EQ(card->confirmButton()->title(), u("confirmButtonTitile"));
    EXPECT_EQ(card->confirmButton()->backgroundColor(), QColor(231, 47, 46));
    EXPECT_EQ(rowsOf(card), QStringList({u("commodityID=C1"), u("commodityQuantity=7")}))
        << "a neutral declaration confirms commodity and quantity alone";
    card->cancelbuttonCilck();
    settle();

    // A module whose declarations carry no price keeps a blank beside the commodity.
    M3TradeProfile plain = priced;
    plain.delayPriceElement.clear();
    auto* unpriced = showDelay(plain);
    ASSERT_TRUE(waitFor([&] { return unpriced->dataArray().size() == 1; }));
    ASSERT_TRUE(openForm(unpriced, "0"));
    type(unpriced->pSubmitView()->quantityField(), "3");
    unpriced->submitOrderClicked();
    card = confirmation();
    ASSERT_TRUE(card);
    // The second entry is a lone "=" because both labels of that place are empty. The place is
    // kept so that quantity and side stay on the second line of the card, where the priced card
    // has them.
    EXPECT_EQ(rowsOf(card), QStringList({u("commodityID=C1"), u("="), u("commodityQuantity=3"), u("buyOrSell=buyFlag")}));
    card->cancelbuttonCilck();
    settle();
    EXPECT_EQ(asked("delayorder"), 0) << "cancelling sends nothing";
}

TEST_F(M3DelayPagesTest, OutcomesOfADeclaration)
{
    servlet.script(u("delay_hq"), {hq(hqRow("C1", "3"), "1")});
    auto* page = showDelay(priced);
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
    std::atomic<int> notices{0};
    QObject observers;   // removes the observers however the test ends
    ModuleNotifications::observe(profile.module, u("Beta_broadcast_delayOrder"), &observers,
                                 [&](const Notification&) { ++notices; });
    // The lambda uses EXPECT and not ASSERT, as an ASSERT would return from the lambda alone and
    // let the test go on. The guard before the button keeps a missing card from being
    // dereferenced. It returns without waiting, so the caller can look at the page before the
    // answer is handled.
    const auto declare = [&] {
        EXPECT_TRUE(openForm(page, "0"));
        type(page->pSubmitView()->quantityField(), "5");
        type(page->pSubmitView()->priceField(), "10");
        page->submitOrderClicked();
        EXPECT_TRUE(confirmation());
        if (confirmation()) confirmation()->okbuttonCilck();
    };

    // Success: the notice, the form hidden, the alert; its button asks again and closes.
    servlet.script(u("delayorder"), {protocolResult(u("delayorder"), 0)});
    declare();
    EXPECT_TRUE(page->pSubmitView()->quantityField()->isReadOnly()) << "locked while the declaration is out";
    // No event has been handled since the card was confirmed, so the declaration is still out. A
    // second submit has to be ignored in this state, otherwise one intention could be sent as two
    // declarations.
    page->submitOrderClicked();
    EXPECT_FALSE(confirmation()) << "nothing more while locked";
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("delaySuccess")); }));
    EXPECT_EQ(notices.load(), 1);
    EXPECT_FALSE(page->submitView()->isVisible());
    const int queries = asked("delay_hq");
    // The success alert's button does the rest: it asks the quotations again and closes the form.
    // Until then the form is hidden but still there, which is why the check for no form comes
    // after the press.
    ASSERT_TRUE(AlertController::topAlert()->pressAction(u("confirmButtonTitile")));
    ASSERT_TRUE(waitFor([&] { return asked("delay_hq") > queries; }));
    settle();
    EXPECT_FALSE(page->pSubmitView()) << "closed";
    EXPECT_EQ(page->buySellType(), u("1"));

    // A refusal: its message, the form closed.
    servlet.script(u("delayorder"), {protocolResult(u("delayorder"), -5, u("数量不足"))});
    declare();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("数量不足")); }));
    settle();
    EXPECT_FALSE(page->submitView()->isVisible());
    // The count stays at 1 from the accepted declaration. A refused one left nothing behind at the
    // server, so the declaration lists have no reason to ask again.
    EXPECT_EQ(notices.load(), 1);
    AlertController::dismissPresentedAlerts();

    // A re-logon code: the session ends, the form closes.
    servlet.script(u("delayorder"), {protocolResult(u("delayorder"), kBetaReLogon, u("重新登录"))});
    declare();
    ASSERT_TRUE(waitFor([&] { return !host.received().isEmpty(); }));
    EXPECT_EQ(host.received(), QStringList{u("重新登录")});
    settle();
    EXPECT_FALSE(page->submitView()->isVisible());
    EXPECT_TRUE(memory->isDisposed());
}

// The connection dropped after the declaration went out: the server may have taken it.
// The trader is told the outcome is unknown, the form closes (no blind retry) and the
// declaration lists are told to look again.
TEST_F(M3DelayPagesTest, ADeclarationWhoseReplyIsLostHasAnUnknownOutcome)
{
    servlet.script(u("delay_hq"), {hq(hqRow("C1", "3"), "1")});
    servlet.script(u("delayorder"), {QByteArray()});
    auto* page = showDelay(priced);
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
    // This page is never shown, but its view is loaded so that it takes part in the notices. Its
    // refresh flag then tells whether a hidden list learns of a declaration that may stand.
    auto* lists = new M3Trade_DelayListVC(priced, M3Trade_DelayListVC::Kind::Query);
    lists->loadViewIfNeeded();
    ASSERT_TRUE(openForm(page, "1"));
    type(page->zSubmitView()->quantityField(), "2");
    type(page->zSubmitView()->priceField(), "10");
    page->zSubmitBtnClicked();
    ASSERT_TRUE(confirmation());
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return !AlertController::presentedAlerts().isEmpty(); }));
    const QString shown = alertMessages().first();
    // The expected text is built from the same error with the mark that the request had been sent.
    // That mark is what separates an unknown outcome from a plain failure, in which nothing
    // reached the server and the trader could simply try again.
    EXPECT_EQ(shown, InFlightLock::failureText(HttpTrade::errorWithCode(HttpTrade::ErrorServerBusy,
                                                                        {{HttpTrade::kRequestSentKey, true}}),
                                               priced.module.bundle()));
    EXPECT_NE(shown, HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy)) << "not the plain transport text";
    EXPECT_FALSE(page->submitView()->isVisible());
    EXPECT_FALSE(page->zSubmitView());
    EXPECT_TRUE(lists->refreshRule().flag()) << "the lists look again when shown";
    delete lists;
}

TEST_F(M3DelayPagesTest, ATransportFailureEndsThePull)
{
    servlet.script(u("delay_hq"), {hq(hqRow("C1", "3"), "1")});
    auto* page = showDelay(priced);
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
    page->scrollViewDidScroll();
    ASSERT_TRUE(page->refreshHeader());
    // The lost reply is scripted after the first load, so the page has a grid to keep. A failed
    // pull has three effects to check: the header stops spinning, the trader is told, and the rows
    // already shown stay.
    servlet.script(u("delay_hq"), {QByteArray()});
    page->refreshHeader()->trigger();
    ASSERT_TRUE(waitFor([&] { return !page->refreshHeader()->isRefreshing(); }));
    ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); }));
    EXPECT_EQ(page->dataArray().size(), 1) << "the grid stays";
}

// ---------------------------------------------------------------- declaration lists

QStringList numbers(M3Trade_DelayListVC* page)
{
    QStringList out;
    for (const auto& r : page->dataArray()) out << r.orderNumber;
    return out;
}

TEST_F(M3DelayPagesTest, EachListShowsItsStatusesInNumericOrder)
{
    // The numbers are chosen so that text order and number order differ: falling as text they
    // would be 9, 11, 100, 10, as numbers 100, 11, 10, 9. The withdraw list takes the states 1 and
    // 2, which are 9 and 100. The second reply is empty but has a newer stamp.
    servlet.script(u("delayorder_query"), {decls(decl("9", "1") + decl("10", "3") + decl("100", "2") + decl("11", "5"), "50"),
                                           decls(QString(), "60")});
    auto* withdraw = new M3Trade_DelayListVC(priced, M3Trade_DelayListVC::Kind::Withdraw);
    showIn(withdraw);
    ASSERT_TRUE(waitFor([&] { return withdraw->dataArray().size() == 2; }));
    EXPECT_EQ(numbers(withdraw), QStringList({u("100"), u("9")})) << "largest number first, as numbers";
    EXPECT_EQ(withdraw->dataArray()[0].orderStatus, u("s2"));
    EXPECT_EQ(memory->delayOrderLastUpdateTime.stamp(), 50);

    auto* query = new M3Trade_DelayListVC(priced, M3Trade_DelayListVC::Kind::Query);
    showIn(query);
    ASSERT_TRUE(waitFor([&] { return asked("delayorder_query") >= 2; }));
    settle();
    // The second page asks since 50, the stamp the first page left in the shared memory, and so
    // receives no rows. It can show all four declarations only because it builds its list from the
    // cache both pages share.
    EXPECT_EQ(servlet.element(u("delayorder_query"), u("UT")), u("50"));
    EXPECT_EQ(numbers(query), QStringList({u("100"), u("11"), u("10"), u("9")}))
        << "a reply without rows rebuilds from the cache";
    EXPECT_EQ(query->dataArray()[2].orderStatus, u("s3"));
    EXPECT_EQ(query->dataArray()[1].orderStatus, QString()) << "a status the table does not know";
    EXPECT_EQ(memory->delayOrderLastUpdateTime.stamp(), 50) << "kept without rows";
}

TEST_F(M3DelayPagesTest, ListsQueryWhenShownAgainAfter21SecondsOrANotice)
{
    auto* page = new M3Trade_DelayListVC(priced, M3Trade_DelayListVC::Kind::Query);
    NavigationController* nav = showIn(page);
    ASSERT_TRUE(waitFor([&] { return asked("delayorder_query") == 1; }));
    EXPECT_TRUE(page->noDataView() && page->noDataView()->isVisible());
    // The last column is the number of queries on coming back, not the total. One is made in every
    // case; a second is added when the page is out of date, after 21 seconds or a notice but not
    // at 20 seconds. Each round counts from its own start, so the cases do not build on each
    // other.
    const struct {
        const char* name;
        qint64 awayMs;
        bool notice;
        int queries;
    } cases[] = {
        {"back within 20 seconds", 20000, false, 1},
        {"back after 21 seconds", 21000, false, 2},
        {"a notice while away", 1000, true, 2},
    };
    for (const auto& c : cases) {
        const int before = asked("delayorder_query");
        nav->pushViewController(new ViewController, false);
        settle();
        clock->advance(c.awayMs);
        if (c.notice) ModuleNotifications::post(profile.module, u("Beta_broadcast_delayOrder"));
        pumpFor(50);
        EXPECT_EQ(asked("delayorder_query"), before) << c.name << ": a notice only marks the page";
        nav->popViewController(false);
        ASSERT_TRUE(waitFor([&] { return asked("delayorder_query") == before + c.queries; })) << c.name;
        // The wait ends as soon as the expected count is reached, so the count is taken again
        // after a pause. This catches a query too many, which the wait alone would let pass.
        pumpFor(100);
        EXPECT_EQ(asked("delayorder_query"), before + c.queries) << c.name;
    }
}

TEST_F(M3DelayPagesTest, TheTappedDeclarationIsWithdrawnWhileARefreshReordersTheList)
{
    // The second reply brings declaration 9 alone, and it is merged into the cache with 7 and 5.
    // The list goes from 7, 5 to 9, 7, 5, so row 1 is declaration 5 when tapped and declaration 7
    // when the confirmation is answered. The withdrawal has to name 5.
    servlet.script(u("delayorder_query"), {decls(decl("7", "1") + decl("5", "1"), "100"), decls(decl("9", "1"), "200")});
    servlet.script(u("delayorder_wd"), {protocolResult(u("delayorder_wd"), 0)});
    auto* page = new M3Trade_DelayListVC(priced, M3Trade_DelayListVC::Kind::Withdraw);
    showIn(page);
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 2; }));
    // The query page of the same frame, not shown.
    std::unique_ptr<M3Trade_DelayListVC> query(new M3Trade_DelayListVC(priced, M3Trade_DelayListVC::Kind::Query));
    // Loading the view is enough for the page to hear notices. It is held by a unique_ptr because
    // it is in no window that would delete it.
    query->loadViewIfNeeded();
    std::atomic<int> notices{0};
    QObject observers;   // removes the observers however the test ends
    ModuleNotifications::observe(profile.module, u("Beta_broadcast_delayOrder"), &observers,
                                 [&](const Notification&) { ++notices; });

    page->cancelBtnClicked(1);   // declaration 5
    ASSERT_TRUE(AlertController::topAlert());
    EXPECT_EQ(AlertController::topAlert()->message(), u("orderCancelSure"));
    page->queryDelayOrderData();   // a pull under the open confirmation: 9 comes first now
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 3; }));
    EXPECT_EQ(numbers(page).at(1), u("7"));

    ASSERT_TRUE(AlertController::topAlert()->pressAction(u("confirmButtonTitile")));
    ASSERT_TRUE(waitFor([&] { return asked("delayorder_wd") == 1; }));
    EXPECT_EQ(servlet.element(u("delayorder_wd"), u("O_N")), u("5"));
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(u("cancelOrderSuccess")); }));
    EXPECT_EQ(notices.load(), 1) << "the module's notice, which the order pages answer";
    EXPECT_TRUE(query->refreshRule().flag()) << "the query page asks again when next shown";
    EXPECT_TRUE(page->refreshRule().flag()) << "the page hears its own notice too";
    // The withdrawal itself does not reload the list. The query follows when the success alert is
    // closed, so the count is taken before the press and has to rise by one.
    const int queries = asked("delayorder_query");
    ASSERT_TRUE(AlertController::topAlert()->pressAction(u("confirmButtonTitile")));
    EXPECT_TRUE(waitFor([&] { return asked("delayorder_query") == queries + 1; })) << "asked again after the alert";
}

// A declaration card shows its side: the bundle's picture, or the side written out on its
// colour where the bundle has none (the invented module's has none). A side text other
// than "买入" or "卖出" leaves the reused card's mark as it was.
TEST(M3DelayListCell, ShowsTheDeclarationsSideWithoutAPicture)
{
    const M3TradeProfile profile = betaM3SessionProfile();
    const Bundle bundle = profile.module.bundle();
    for (const bool withdraw : {true, false}) {
        SCOPED_TRACE(withdraw ? "withdraw card" : "query card");
        M3Trade_DelayListCell cell(profile, withdraw);
        cell.resize(390, 120);
        cell.show();   // lays the card out
        const struct {
            const char* side;
            const char* shownKey;
        } rows[] = {{"买入", "buyFlag"}, {"卖出", "sellFlag"}, {"其他", nullptr}, {"买入", "buyFlag"}};
        for (const auto& r : rows) {
            SCOPED_TRACE(r.side);
            M3DelayOrderRow row;
            row.bsFlag = QString::fromUtf8(r.side);
            row.commodityID = QStringLiteral("C1");
            cell.matchaData(row);
            // Visibility is asked relative to the cell, so the answer is about the label's own
            // state and does not depend on how the test shows the cell.
            EXPECT_FALSE(cell.bsFlagView()->isVisibleTo(&cell)) << "no picture to show";
            // A side of no known text shows none, never the last row's (the reused card's).
            if (!r.shownKey) {
                EXPECT_FALSE(cell.bsFlagText()->isVisibleTo(&cell));
                continue;
            }
            ASSERT_TRUE(cell.bsFlagText()->isVisibleTo(&cell));
            EXPECT_EQ(cell.bsFlagText()->text(), bundle.localizedString(QLatin1String(r.shownKey)));
            EXPECT_FALSE(cell.bsFlagText()->geometry().intersects(cell.commodityNameLabel()->geometry()));
        }
    }
}

// A declaration card shows each value whole on a phone-wide card: the time with its
// date and seconds above all, which the withdraw card's button left too little room for.
// No value lies under the withdraw button, and none over another.
TEST(M3DelayListCell, ShowsEveryValueWholeBesideTheWithdrawButton)
{
    const M3TradeProfile profile = betaM3SessionProfile();
    for (const bool withdraw : {true, false}) {
        SCOPED_TRACE(withdraw ? "withdraw card" : "query card");
        M3Trade_DelayListCell cell(profile, withdraw);
        cell.resize(390, 122);
        cell.show();
        M3DelayOrderRow row;
        row.bsFlag = QString::fromUtf8("买入");
        row.commodityName = QStringLiteral("C1");
        row.commodityID = QStringLiteral("C1");
        // The values are long but plausible: six-digit quantities, a time with its date and a
        // thirteen-digit number. Short samples would fit almost any layout and would not show a
        // column that is too narrow.
        row.quantity = QStringLiteral("100000");
        row.noQuantity = QStringLiteral("100000");
        row.orderStatus = QString::fromUtf8("已委托");
        row.orderType = QString::fromUtf8("交收申报");
        row.orderTime = QStringLiteral("2026-12-16 10:23:45");
        row.traderID = QStringLiteral("demo001");
        row.orderNumber = QStringLiteral("2612160000123");
        cell.matchaData(row);
        const QList<Label*> values{cell.quantityLabel(), cell.noQuantityLabel(), cell.orderStatusLabel(),
                                   cell.orderTypeLabel(),  cell.orderTimeLabel(),  cell.traderIDLabel(),
                                   cell.orderNumberLabel()};
        for (Label* l : values) {
            SCOPED_TRACE(l->text().toStdString());
            // The text width is a fraction while the label width is a whole number of pixels,
            // hence the half pixel of tolerance. The effective font is measured, as that is the
            // one the label draws with.
            EXPECT_LE(QFontMetricsF(l->effectiveFont()).horizontalAdvance(l->text()), l->width() + 0.5);
            EXPECT_LE(l->geometry().bottom(), cell.height());
            // The query card has no withdraw button and returns null here, so the overlap with the
            // button is checked on the withdraw card alone.
            if (cell.cancelBtn()) EXPECT_FALSE(l->geometry().intersects(cell.cancelBtn()->geometry()));
            for (Label* other : values)
                if (other != l) EXPECT_FALSE(l->geometry().intersects(other->geometry()));
        }
    }
}

} // namespace

// The panel lies over the list and holds the keys while it shows: Enter declares (asking
// first), Escape closes the panel alone and leaves the delivery frame where it is; with the
// panel gone Escape goes back as on any screen.
// The panel's submit, which asks its declaration's confirmation, takes only a deliberate
// key or tap: none in the panel's first moments, while an outcome stands over it or just
// after it closed. What the submit asks is the confirmation card coming up.
TEST_F(M3DelayPagesTest, ThePanelsSubmitAsksOnlyOnADeliberateKeyOrTap)
{
    servlet.script(u("delay_hq"), {hq(hqRow("C1", "3"), "1")});
    auto* page = showDelay(priced);
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
    int cardsClosed = 0;
    // The drill gets three callbacks: one sets up a filled panel, one tells where the submit
    // button lies in the window, and one counts the questions asked. The set-up can run
    // repeatedly, so it first clears away a card and a panel left from the round before.
    drillConfirmation(window.get(), *clock, {
        [&]() -> QWidget* {
            if (confirmation()) {
                confirmation()->cancelbuttonCilck();
                ++cardsClosed;
            }
            if (page->submitView()->isVisible()) page->closeSubmitViewClicked();
            settle();
            if (!openForm(page, "0")) return nullptr;
            type(page->pSubmitView()->quantityField(), "5");
            type(page->pSubmitView()->priceField(), "10");
            settle();
            return page->submitView();
        },
        [&](QWidget*) {
            Button* submit = page->pSubmitView()->submitBtn();
            // The point is worked out when the drill asks for it, from the form that exists then.
            // Each opening makes a new form, so a button or a position kept from an earlier round
            // would be out of date.
            return submit->mapTo(window.get(), submit->rect().center());
        },
        [&] { return cardsClosed + (confirmation() ? 1 : 0); }});
    EXPECT_EQ(asked("delayorder"), 0) << "no card was confirmed";
}

TEST_F(M3DelayPagesTest, ThePanelTakesEnterAndEscapeBeforeTheFrame)
{
    servlet.script(u("delay_hq"), {hq(hqRow("C1", "3"), "1")});
    // An empty screen goes in first and the delivery page is pushed on top of it, which gives
    // Escape somewhere to go back to. With the page as root, leaving the frame could not be told
    // from staying.
    NavigationController* nav = showIn(new ViewController);
    // Keys go where the focus of the active window is.
    window->activateWindow();
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == window.get(); }));
    auto* page = new M3Trade_DelayVC(priced);
    nav->pushViewController(page, false);
    settle();
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
    const auto typeKey = [&](int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // The keys are sent to the native window and not to a field. They then pass through the
        // same focus and shortcut handling as real ones, which is what decides between panel,
        // field and frame.
        QApplication::sendEvent(window->windowHandle(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(window->windowHandle(), &release);
        settle();
    };
    const auto fillForm = [&] {
        TextField* quantity = page->pSubmitView()->quantityField();
        // The focus is put in the quantity because the first Enter is expected to move on from
        // there to the price. The second Enter, in the last field, is the one that submits.
        quantity->setFocus();   // the trader typing the quantity
        type(quantity, "5");
        type(page->pSubmitView()->priceField(), "10");
        settle();
        readDialog();   // the trader reads the panel before his keys
    };

    ASSERT_TRUE(openForm(page, "0"));
    fillForm();
    typeKey(Qt::Key_Return);
    EXPECT_TRUE(page->pSubmitView()->priceField()->hasFocus()) << "Enter in the quantity goes on to the price";
    EXPECT_EQ(confirmation(), nullptr);
    typeKey(Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return confirmation() != nullptr; })) << "Enter in the last field asks to declare";
    readDialog();
    typeKey(Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return confirmation() == nullptr; })) << "Escape turns the question down";
    EXPECT_TRUE(page->submitView()->isVisible()) << "the panel stays under the question";
    EXPECT_EQ(asked("delayorder"), 0);
    page->closeSubmitViewClicked();
    settle();

    ASSERT_TRUE(openForm(page, "0"));
    fillForm();
    // The pointer turns null if the page is deleted. Should Escape leave the frame by mistake, the
    // next check reports it, and the test stops before it uses the dead page.
    QPointer<M3Trade_DelayVC> shown(page);
    typeKey(Qt::Key_Escape);
    ASSERT_TRUE(shown) << "Escape closes the panel alone, not the frame";
    EXPECT_TRUE(waitFor([&] { return !page->submitView()->isVisible(); })) << "Escape closes the panel";
    // Two screens are still on the stack after the first Escape, the empty one and the page. The
    // second Escape finds no panel to close and takes the stack down to one.
    EXPECT_EQ(nav->viewControllers().size(), 2);
    typeKey(Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return nav->viewControllers().size() == 1; })) << "then the frame goes back";
}

// The trader leaves the page while the declaration is out: its outcome is still told
// (success, refusal, a lost answer as unknown), once, and the declaration lists hear of
// one that may stand; nothing of the gone page is touched.
TEST_F(M3DelayPagesTest, DeclarationAnsweredAfterItsPageLeft)
{
    const QString unknown = InFlightLock::failureText(
        HttpTrade::errorWithCode(HttpTrade::ErrorServerBusy, {{HttpTrade::kRequestSentKey, true}}), priced.module.bundle());
    // The notice column follows what the server may hold: 1 for an accepted declaration and for a
    // lost answer, since that one may stand too, and 0 for a refusal. The lost case uses the same
    // text as when the page is still open.
    const struct {
        const char* name;
        QByteArray reply;
        QString told;
        int notices;
    } cases[] = {
        {"accepted", protocolResult(u("delayorder"), 0), u("delaySuccess"), 1},
        {"refused", protocolResult(u("delayorder"), -5, u("数量不足")), u("数量不足"), 0},
        {"answer lost", QByteArray(), unknown, 1},
    };
    servlet.script(u("delay_hq"), {hq(hqRow("C1", "3"), "1")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(u("delayorder"), {c.reply});
        QPointer<M3Trade_DelayVC> page = showDelay(priced);
        ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
        int notices = 0;
        // The observer's owner lives for one round. Its handler refers to this round's counter, so
        // it has to be gone before the next round begins; otherwise it would write to a variable
        // that no longer exists.
        QObject observers;
        ModuleNotifications::observe(profile.module, u("Beta_broadcast_delayOrder"), &observers,
                                     [&](const Notification&) { ++notices; });
        ASSERT_TRUE(openForm(page, "0"));
        type(page->pSubmitView()->quantityField(), "5");
        type(page->pSubmitView()->priceField(), "10");
        page->submitOrderClicked();
        ASSERT_TRUE(confirmation());
        const int sent = asked("delayorder");
        confirmation()->okbuttonCilck();
        // The page goes before any answer can reach it: answers come through the main
        // queue, and only deletions are run here.
        window->setRootViewController(new ViewController);
        // Restricting the call to deferred deletions is what makes the case certain. An ordinary
        // turn of the event loop could deliver the answer while the page still exists, and the
        // test would then check the wrong situation.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(page) << "the page is gone before the answer";
        ASSERT_TRUE(waitFor([] { return !AlertController::presentedAlerts().isEmpty(); }));
        settle();
        EXPECT_EQ(alertMessages(), QStringList{c.told});
        EXPECT_EQ(notices, c.notices);
        // Exactly one request more than before: an outcome that nobody on the page can receive
        // must not lead to a second declaration being sent.
        EXPECT_EQ(asked("delayorder"), sent + 1);
        // A success's button belonged to the page: it touches nothing that is gone.
        AlertController::topAlert()->pressAction(0);
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

namespace {

// The declaration grid shows every quantity of a commodity whole at every phone width,
// 16 digits and more included: the digits that tell two quantities apart are never cut.
TEST_F(M3DelayPagesTest, TheGridShowsLongQuantitiesWholeAtEveryPhoneWidth)
{
    // Quantities of 16 and 19 digits are mixed. The 19-digit ones lie above 2 to the power of 53
    // (9007199254740992), where a double no longer tells neighbouring whole numbers apart, but
    // within a signed 64-bit integer.
    servlet.script(u("delay_hq"),
                   {hq(u("<REC><CO_I>C1</CO_I><BQ>1234567890123456789</BQ><SQ>1234567890123456</SQ>"
                         "<TTQ>9012345678901234567</TTQ><TQ>1000000000000000</TQ><PR>10.5</PR>"
                         "<SQTY>1234567890123456789</SQTY><N_F>0</N_F></REC>"),
                       "77")});
    auto* page = showDelay(priced);
    ASSERT_TRUE(waitFor([&] { return page->dataArray().size() == 1; }));
    for (int width : {320, 375, 390, 430}) {
        SCOPED_TRACE(width);
        window->resize(width, window->height());
        settle();
        // The cell is fetched anew after each resize, since the table may lay out or replace its
        // cells when the width changes.
        auto* cell = qobject_cast<M3Trade_DelayCell*>(page->tableView()->cellForRowAtIndexPath(IndexPath{0, 0}));
        ASSERT_TRUE(cell);
        ASSERT_LE(cell->width(), width);
        ASSERT_GE(cell->width(), width - 20) << "the row takes the table's width";
        for (Label* quantity : {cell->buyQuantityLabel(), cell->sellQuantityLabel(), cell->todayQuantityLabel(),
                                cell->tradeQuantityLabel(), cell->neutralQuantityLabel()}) {
            // The length is checked beside the fit because a shortened or empty text would fit its
            // label without trouble. Together the two checks say that the long text is there and
            // has room.
            EXPECT_GE(quantity->text().size(), 16) << quantity->text().toStdString();
            EXPECT_TRUE(test::showsWholeText(*quantity));
        }
    }
}

} // namespace
