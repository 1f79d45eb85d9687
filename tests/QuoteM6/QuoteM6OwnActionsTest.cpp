/*
 * Runs the shared order and query screens under this module's profile against a scripted server,
 * to check that a trader's accepted action reaches the lists that show its effect. Each list case
 * scripts two answers for the list and one for the action, opens the list, waits for the first
 * answer to show, acts, and then waits for what must change. The actions go through forms or cards
 * of their own, not those of the list, so a list has to learn of them through what the screens
 * share. Session, root screen and forms are renewed between cases, because the order of these
 * steps keeps a late reply out of the next case.
 */
#include "../QuoteTemplate/QuoteOrderScreensFixture.h"
#include "QuoteM6/QuoteM6_Profile.h"
#include "QuoteTemplate/Orders/QuoteTrade_ClosePanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_HoldingCell.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderCancelVC.h"
#include "QuoteTemplate/Orders/QuoteTrade_SJJC_ViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_StopPanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZDPC_ViewController.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZJJC_ViewController.h"
#include "QuoteTemplate/Queries/QuoteTrade_HoldingDetailsQueryVC.h"
#include "QuoteTemplate/Queries/QuoteTrade_QueryScreens.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// A successful list answer: return code 0, the stamp in UT and the rows as given. The tests give
// the first answer stamp 1 and the incremental one after it stamp 2.
QByteArray listReply(const char* protocol, const QString& stamp, const QString& rows)
{
    return quoteReply(protocol, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>%1</UT></RESULT>"
                                               "<RESULTLIST>%2</RESULTLIST>")
                                    .arg(stamp, rows));
}

// Only commodity, side and quantity vary; the other two fields stay at 9. A quantity of 0 tells
// the list that the holding is closed.
QString holdingRow(const char* id, const char* side, const char* quantity)
{
    return QStringLiteral("<REC><COI>%1</COI><BS>%2</BS><HQ>%3</HQ><AH>9</AH><OA>9</OA></REC>")
        .arg(QLatin1String(id), QLatin1String(side), QLatin1String(quantity));
}

// The fourth argument fills both OQ and HQ, since arg replaces every place that bears its number.
// So detailRow("10", "C2", "2", "1") gives detail 10 of C2, side 2, with 1 in both quantities.
QString detailRow(const char* number, const char* id, const char* side, const char* quantity)
{
    return QStringLiteral("<REC><HN>%1</HN><COI>%2</COI><BS>%3</BS><OQ>%4</OQ><HQ>%4</HQ><OP>10</OP><HP>10</HP>"
                          "<SL>0</SL><SP>0</SP></REC>")
        .arg(QLatin1String(number), QLatin1String(id), QLatin1String(side), QLatin1String(quantity));
}

// The tests expect an order of state 1 to be listed as pending, and one of state 3 to leave the
// list as withdrawn.
QString orderRow(const char* number, const char* state)
{
    return QStringLiteral("<REC><ON>%1</ON><OS>%2</OS><BS>1</BS><OC>1</OC><OTY>2</OTY><COI>C1</COI><OP>12</OP>"
                          "<OQ>1</OQ></REC>")
        .arg(QLatin1String(number), QLatin1String(state));
}

// The same holding that detailRow("9", "C1", "1", "2") describes, so the close and stop actions
// name a detail the lists are showing.
std::shared_ptr<QuoteTrade_HoldingDetailsInfo> heldDetail()
{
    auto d = std::make_shared<QuoteTrade_HoldingDetailsInfo>();
    d->holdingID = QStringLiteral("9");
    d->commodityID = QStringLiteral("C1");
    d->isBuySell = QStringLiteral("1");
    d->holdingQuantity = QStringLiteral("2");
    return d;
}

// Supplies the trader's actions as members without parameters, so the test below can keep them in
// a table of member pointers and run each against several lists.
class QuoteM6OwnActionsTest : public QuoteOrderScreensTest {
protected:
    QuoteM6OwnActionsTest() : QuoteOrderScreensTest(quoteM6Profile()) {}

    void SetUp() override
    {
        QuoteOrderScreensTest::SetUp();
        QuoteTrade_NSUserDefaultsTools(profile).setIsSJJCTappedInCommodityInfo(true);
    }
    void TearDown() override
    {
        forms.clear();   // before the window that parents them
        QuoteOrderScreensTest::TearDown();
    }

public:
    // Shows screen as the window's root and waits for its first list (the designated-close
    // tab asks after its pause, on the session's clock).
    template <typename Screen>
    Screen* show(Screen* screen)
    {
        // The caller gets a raw pointer that the key readers go on using, so they may be called
        // only while this screen is still the window's root.
        window->setRootViewController(new NavigationController(screen));
        settle();
        return screen;
    }
    bool waitShown(const std::function<QStringList()>& shown, const QStringList& expected)
    {
        // Each turn moves the session's clock on by 100, so that waits measured on it run out
        // without real time passing. The whole list is compared, order included. The result is
        // taken before the settle below; on false the callers print what was shown instead.
        const bool ok = pumpUntil([&] {
            clock->advance(100);
            return shown() == expected;
        });
        settle();
        return ok;
    }

    // The actions a trader takes, each through the form or card that takes it, answered
    // as accepted by the server.
    void marketOpen()
    {
        // One-click mode is switched on before the buy, as no step here would answer a
        // confirmation card.
        auto* form = keep(new QuoteTrade_SJJC_OrderCell(profile, window.get()));
        form->resetFields();
        form->txHands()->setText(QStringLiteral("2"));
        form->btnOneOderClick();   // no confirmation
        form->btnBuyClick();
    }
    void quickClose()
    {
        // A row that belongs to no list, given the C1 holding by hand. It calls senderOrder
        // directly, which sends the close without a card to answer.
        auto* row = keep(new QuoteTrade_HoldingCell(profile, QStringLiteral("row"), window.get()));
        auto h = std::make_shared<QuoteTrade_HoldingInfo>();
        h->commodityID = QStringLiteral("C1");
        h->isBuySell = QStringLiteral("1");
        h->quantity = QStringLiteral("2");
        row->matchData(h);
        row->senderOrder();
    }
    void panelClose()
    {
        auto* panel = keep(new QuoteTrade_ClosePanel(profile, QuoteTrade_ClosePanel::Strategy::detail(profile, *heldDetail()),
                                                     window.get()));
        // Closes 1 of the 2 held. What the list shows next comes from the scripted answer, where
        // detail 9 is down to 0, and not from this quantity.
        panel->txHands()->setText(QStringLiteral("1"));
        panel->oneOrderSelect();
    }
    void limitOrder()
    {
        // Price 12 and quantity 1 agree with order 8 in the list's second answer.
        auto* form = keep(new QuoteTrade_ZJJC_OrderCell(profile, window.get()));
        form->initData();
        form->tfPrice()->setText(QStringLiteral("12"));
        form->tfQuantity()->setText(QStringLiteral("1"));
        form->submitOrder();
    }
    void cancelOrder()
    {
        // The card has been given no order; the number passed in is enough to send the cancel.
        auto* card = keep(new QuoteTrade_OrderCancelCell(profile, window.get()));
        card->submitOrderCancel(QStringLiteral("7"));
    }
    void stopSet()
    {
        // Sets a stop loss of 8 on the bought detail 9, whose price is 10 in the detail rows.
        auto* panel = keep(new QuoteTrade_StopPanel(profile, window.get()));
        panel->creatWithFrame(QRect(0, 0, 390, 130), heldDetail());
        panel->btnStopLossClick();
        panel->tfStopLoss()->setText(QStringLiteral("8"));
        panel->submitOrder();
    }
    void stopWithdrawn() { QuoteTrade_StopWithdrawal::submit(profile, withdrawalLock, &observer, *heldDetail(), QuoteTrade_StopWithdrawal::StopLoss); }

    template <typename W>
    W* keep(W* widget)
    {
        forms.emplace_back(widget);
        return widget;
    }

    // These widgets have two owners, this vector and their Qt parent. Deleting a child first takes
    // it off its parent; were the window to go first, it would delete the children and the vector
    // would delete them again.
    std::vector<std::unique_ptr<QWidget>> forms;
    // A member and not a local of stopWithdrawn, since the request is still under way when that
    // method returns.
    InFlightLock withdrawalLock;
};

// What a list screen shows, one key per row, read when called.
template <typename Screen, typename Rows, typename Key>
std::function<QStringList()> keysOf(Screen* screen, const Rows& (Screen::*rows)() const, Key key)
{
    // Calls the screen's getter anew on each call, so a waiting test sees the list change. It
    // holds the screen by plain pointer and does not keep it alive.
    return [screen, rows, key] {
        QStringList out;
        for (const auto& r : (screen->*rows)()) out << key(r);
        return out;
    };
}
// The side is part of the key, so a bought and a sold holding of one commodity would stay apart:
// C1 held long reads C1|1, and C2 held short reads C2|2.
const auto holdingLine = [](const auto& h) { return h->commodityID + QLatin1Char('|') + h->isBuySell; };
const auto holdingNumber = [](const auto& d) { return d->holdingID; };
const auto orderNumber = [](const auto& o) { return o->orderNO; };

} // namespace

// Every list of the trader's holdings and orders asks again after each of the trader's
// own accepted actions that changes it, and shows what the server answers then: a holding
// just opened appears, one just closed (quick, by the panel or designated) goes, a new
// limit order appears and a cancelled one leaves, a stop set or withdrawn shows.
TEST_F(QuoteM6OwnActionsTest, ListsAskAgainAfterTheTradersOwnActions)
{
    using Action = void (QuoteM6OwnActionsTest::*)();
    // The protocol is kept with the action because it is used twice: to script the server's
    // acceptance and to count that the request went out.
    struct Step {
        const char* name;
        const char* protocol;   // what the action sends
        Action run;
    };
    const Step open{"market open", "orders", &QuoteM6OwnActionsTest::marketOpen};
    const Step quick{"quick close", "orders", &QuoteM6OwnActionsTest::quickClose};
    const Step panel{"panel close", "orders", &QuoteM6OwnActionsTest::panelClose};
    const Step limit{"limit order", "orderx", &QuoteM6OwnActionsTest::limitOrder};
    const Step cancel{"cancel", "order_wd", &QuoteM6OwnActionsTest::cancelOrder};
    const Step stop{"stop set", "set_loss_profit", &QuoteM6OwnActionsTest::stopSet};
    const Step unstop{"stop withdrawn", "withdraw_loss_profit", &QuoteM6OwnActionsTest::stopWithdrawn};

    // Before: C1 held long, detail 9, opening order 7 pending. After (an incremental
    // answer): C1 closed and C2 opened short, detail 9 closed and 10 opened, order 7
    // withdrawn and 8 placed.
    const QString holdingsBefore = holdingRow("C1", "1", "2");
    // An incremental answer must name what has gone. C1 is sent with quantity 0 and drops out, C2
    // is added, and the list goes from C1|1 to C2|2.
    const QString holdingsAfter = holdingRow("C1", "1", "0") + holdingRow("C2", "2", "1");
    const QString detailsBefore = detailRow("9", "C1", "1", "2");
    const QString detailsAfter = detailRow("9", "C1", "1", "0") + detailRow("10", "C2", "2", "1");
    const QString ordersBefore = orderRow("7", "1");
    // Order 7 comes back in state 3 and leaves; order 8 in state 1 takes its place.
    const QString ordersAfter = orderRow("7", "3") + orderRow("8", "1");

    // The open member is a function that returns a function: the outer call builds and shows the
    // screen, the inner one reads its keys. Building is thus put off until the case has its own
    // session and script.
    struct List {
        const char* name;
        const char* protocol;
        QString before, after;
        QStringList shownBefore, shownAfter;
        std::function<std::function<QStringList()>()> open;
        QList<Step> changedBy;
    };
    // The changedBy column says which actions oblige which list to ask again, 20 cases in all.
    // Stops concern only the two lists of details; limit orders and cancels only the two lists of
    // orders. A new list of holdings or orders needs a row here.
    const QList<List> lists = {
        {"market-open tab holdings", "hold_query", holdingsBefore, holdingsAfter, {"C1|1"}, {"C2|2"},
         [this] { return keysOf(show(new QuoteTrade_SJJC_ViewController(profile)), &QuoteTrade_SJJC_ViewController::holdings, holdingLine); },
         {open, quick, panel}},
        {"holdings query", "hold_query", holdingsBefore, holdingsAfter, {"C1|1"}, {"C2|2"},
         [this] { return keysOf(show(new QuoteTrade_HoldingQueryVC(profile)), &QuoteTrade_HoldingQueryVC::dataArray, holdingLine); },
         {open, quick, panel}},
        {"designated-close tab", "holddetail_query", detailsBefore, detailsAfter, {"9"}, {"10"},
         [this] {
             return keysOf(show(new QuoteTrade_ZDPC_ViewController(profile)), &QuoteTrade_ZDPC_ViewController::holdingDataArray,
                           holdingNumber);
         },
         {open, quick, panel, stop, unstop}},
        {"holding details query", "holddetail_query", detailsBefore, detailsAfter, {"9"}, {"10"},
         [this] { return keysOf(show(new QuoteTrade_HoldingDetailsQueryVC(profile)), &QuoteTrade_HoldingDetailsQueryVC::dataArray, holdingNumber); },
         {open, quick, panel, stop, unstop}},
        {"limit-open tab orders", "my_order_query", ordersBefore, ordersAfter, {"7"}, {"8"},
         [this] { return keysOf(show(new QuoteTrade_ZJJC_ViewController(profile)), &QuoteTrade_ZJJC_ViewController::cancelDataArray, orderNumber); },
         {limit, cancel}},
        {"cancel tab", "my_order_query", ordersBefore, ordersAfter, {"7"}, {"8"},
         [this] { return keysOf(show(new QuoteTrade_OrderCancelVC(profile)), &QuoteTrade_OrderCancelVC::dataArray, orderNumber); },
         {limit, cancel}},
    };

    for (const List& list : lists) {
        for (const Step& step : list.changedBy) {
            SCOPED_TRACE(std::string(list.name) + " after " + step.name);
            // A session of its own: no stamp, cache or note of an earlier case.
            window->setRootViewController(new ViewController);
            forms.clear();
            settle();
            SessionStore::disposeProfile(profile.module);
            fillSession();
            const QString protocol = QLatin1String(list.protocol);
            // The second answer alone holds the changed rows, so the new list can appear only if
            // the screen has asked again.
            server.script(protocol, {listReply(list.protocol, QStringLiteral("1"), list.before),
                                     listReply(list.protocol, QStringLiteral("2"), list.after)});
            server.script(QLatin1String(step.protocol), {quoteResult(step.protocol, 0, {})});
            const auto shown = list.open();
            // The first answer has to be on screen before the action runs; otherwise the action's
            // own query could use it up.
            ASSERT_TRUE(waitShown(shown, list.shownBefore)) << shown().join(u',').toStdString();
            // The server's counts run on across cases, so both are noted here and compared as
            // differences.
            const int asked = server.count(protocol);
            const int sent = server.count(QLatin1String(step.protocol));
            (this->*step.run)();
            // A form that refuses its input sends nothing, so on failure the alerts are printed to
            // show what it told the trader.
            ASSERT_TRUE(pumpUntil([&] { return server.count(QLatin1String(step.protocol)) == sent + 1; }))
                << alertMessages().join(u'|').toStdString();
            EXPECT_TRUE(waitShown(shown, list.shownAfter)) << shown().join(u',').toStdString();
            // More than before, not exactly one more: a list may ask more than once.
            EXPECT_GT(server.count(protocol), asked);
            AlertController::dismissPresentedAlerts();
            settle();
        }
    }
}

// An accepted cancel takes the order off the list at once, on both lists that show it,
// even when the list's next query fails; no card of the order offers the cancel again.
TEST_F(QuoteM6OwnActionsTest, CancelledOrderLeavesAtOnce)
{
    // Each reader marks an order whose cancel button is disabled. An expected "9" therefore also
    // says that order 9 can still be cancelled, while a lingering order 7 would read "7" or
    // "7(dead)" and fail either way.
    struct Case {
        const char* name;
        std::function<std::function<QStringList()>()> open;
    } cases[] = {
        {"cancel tab",
         [this]() -> std::function<QStringList()> {
             auto* s = show(new QuoteTrade_OrderCancelVC(profile));
             return [s] {
                 QStringList out;
                 for (int i = 0; i < s->dataArray().size(); ++i)
                     out << s->dataArray().at(i)->orderNO + (s->cell(i)->withdrawOrder()->isEnabled() ? "" : "(dead)");
                 return out;
             };
         }},
        {"limit-open tab",
         [this]() -> std::function<QStringList()> {
             auto* s = show(new QuoteTrade_ZJJC_ViewController(profile));
             return [s] {
                 QStringList out;
                 for (int i = 0; i < s->cancelDataArray().size(); ++i)
                     out << s->cancelDataArray().at(i)->orderNO +
                                (s->orderRow(i)->withdrawOrder()->isEnabled() ? "" : "(dead)");
                 return out;
             };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->setRootViewController(new ViewController);
        forms.clear();
        settle();
        SessionStore::disposeProfile(profile.module);
        fillSession();
        // The second query loses its connection: only the accepted cancel can take 7 away.
        server.script(QStringLiteral("my_order_query"),
                      {listReply("my_order_query", QStringLiteral("1"), orderRow("7", "1") + orderRow("9", "1")), QByteArray()});
        server.script(QStringLiteral("order_wd"), {quoteResult("order_wd", 0, {})});
        const auto shown = c.open();
        // The server sends 7 before 9, but the lists show 9 first, and the comparison is by order.
        ASSERT_TRUE(waitShown(shown, {"9", "7"})) << shown().join(u',').toStdString();
        const int queried = server.count(QStringLiteral("my_order_query"));
        // A card outside the list, so its accepted cancel must reach the list through what they
        // share, not through a row of the list.
        auto* card = keep(new QuoteTrade_OrderCancelCell(profile, window.get()));
        auto order = std::make_shared<QuoteTrade_OrderInfo>();
        order->orderNO = QStringLiteral("7");
        order->orderState = QStringLiteral("1");
        card->matchaData(order);
        const int cancels = server.count(QStringLiteral("order_wd"));
        card->submitOrderCancel(QStringLiteral("7"));
        // The count rises when the request arrives, before its answer is handled. Waiting for the
        // card's in-flight mark to clear as well makes sure the button is checked after the
        // acceptance.
        ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("order_wd")) == cancels + 1 && !card->isCancelInFlight(); }));
        EXPECT_FALSE(card->withdrawOrder()->isEnabled());
        // The list's query after the cancel goes out and fails: told as a busy network once
        // the trader has closed the cancel's outcome. A query of this case still out would
        // take the next case's first answer.
        ASSERT_TRUE(pumpUntil([&] { return alertMessages() == QStringList{QStringLiteral("撤单成功")}; }))
            << alertMessages().join(u'|').toStdString();
        readAlert();
        ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
        ASSERT_TRUE(pumpUntil([&] {
            return server.count(QStringLiteral("my_order_query")) > queried &&
                   alertMessages() == QStringList{QStringLiteral("网络繁忙，请您稍后再试")};
        })) << alertMessages().join(u'|').toStdString();
        // Checked after the failure has been told, so no server answer can have removed order 7.
        EXPECT_TRUE(waitShown(shown, {"9"})) << shown().join(u',').toStdString();
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// A holding whose quick close was accepted never offers its quick close again, though the
// list's next query fails and the row still shows it.
TEST_F(QuoteM6OwnActionsTest, QuickClosedHoldingLosesItsButton)
{
    // After the first answer the connection is lost, so the row for C1 stays and the button's
    // state can't come from fresh data.
    server.script(QStringLiteral("hold_query"), {listReply("hold_query", QStringLiteral("1"), holdingRow("C1", "1", "2")), QByteArray()});
    server.script(QStringLiteral("orders"), {quoteResult("orders", 0, {})});
    auto* tab = show(new QuoteTrade_SJJC_ViewController(profile));
    // The cell must exist too, since it is used straight away.
    ASSERT_TRUE(pumpUntil([&] { return tab->holdings().size() == 1 && tab->holdingCell(0); }));
    auto* row = tab->holdingCell(0);
    EXPECT_TRUE(row->quickCloseButton()->isEnabled());
    row->senderOrder();
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("orders")) == 1 && !row->isOrderInFlight(); }));
    // The second query is the one that follows the close; settle then gives its failure time to
    // arrive before the row is read.
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("hold_query")) == 2; }));
    settle();
    AlertController::dismissPresentedAlerts();
    ASSERT_EQ(tab->holdings().size(), 1);
    // The cell is fetched from the tab again, not reused from above, so the check also holds if
    // the list has rebuilt its rows.
    EXPECT_FALSE(tab->holdingCell(0)->quickCloseButton()->isEnabled());
    // Called directly, because a disabled button would swallow a click. The method itself has to
    // refuse: no card appears and the number of orders sent stays at 1.
    tab->holdingCell(0)->quickPingCang();
    settle();
    EXPECT_FALSE(card());
    EXPECT_EQ(server.count(QStringLiteral("orders")), 1);
}

// The first-use guide's picture ships with the module: without it the guide could not show.
TEST_F(QuoteM6OwnActionsTest, GuidePictureShipped)
{
    EXPECT_FALSE(profile.module.bundle().image(QStringLiteral("sjjc_guide")).isNull());
}
