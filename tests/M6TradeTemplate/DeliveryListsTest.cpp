// The declaration withdrawal page and the declaration query under the invented module's
// profile, against the fake server's delivery path.
#include "M6TradeSessionFixture.h"
#include "M6TradeTemplate/Delivery/M6Trade_DeclarationListVCs.h"
#include "M6TradeTemplate/Delivery/M6Trade_DeliveryRows.h"
#include "M6TradeTemplate/M6Trade_SelectItemsUtil.h"
#include "M6TradeTemplate/Delivery/M6Trade_PropertyViews.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/InFlightLock.h"
#include "platform/ui/Bundle.h"
#include "support/FailExchange.h"
#include "support/FigureSweep.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// One declaration record. The fixed figures are chosen for the card checks below: price 0, ten
// ordered and four dealt, a negative premium and a frozen sum with three decimals. extra adds tags
// after the fixed ones.
QString declaration(const char* num, const char* status, const char* extra = "")
{
    return QStringLiteral("<REC><ON>%1</ON><COI>C1</COI><DT>1</DT><BS>2</BS><OQ>10</OQ><OGQ>0</OGQ><OP>0</OP><PR>-1.5</PR>"
                          "<FF>1200.456</FF><OT>2026-01-05 09:00:01</OT><TQ>4</TQ><TGQ>0</TGQ><OS>%2</OS><OND>0</OND>"
                          "<IUM>1</IUM>%3</REC>")
        .arg(QLatin1String(num), QLatin1String(status), QLatin1String(extra));
}

// Wraps the records in a successful reply. An empty string gives a valid answer with no rows,
// which is not a failure.
QByteArray declarations(const QString& rows)
{
    return replyDocument("dlvr_order_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                           "<RESULTLIST>%1</RESULTLIST>")
                                                 .arg(rows));
}

// Reads one key from each row in list order, so a comparison checks content and sorting together.
// A row without the key gives an empty string.
QStringList column(const QList<QVariantMap>& rows, const char* key)
{
    QStringList out;
    for (const auto& r : rows) out.append(r.value(QLatin1String(key)).toString());
    return out;
}

} // namespace

TEST(DeliveryRows, NumbersOrderAsNumbers)
{
    using M6Trade_DeliveryRows::numberBefore;
    // Compared as text, "10" would come before "9".
    EXPECT_TRUE(numberBefore(QStringLiteral("9"), QStringLiteral("10")));
    EXPECT_FALSE(numberBefore(QStringLiteral("100"), QStringLiteral("10")));
    EXPECT_TRUE(numberBefore(QStringLiteral("x"), QStringLiteral("1"))) << "no number counts 0";
    // Equal numbers are not before each other in either direction, as a sort's comparison
    // requires.
    EXPECT_FALSE(numberBefore(QStringLiteral("7"), QStringLiteral("7")));
}

TEST(DeliveryRows, CardTexts)
{
    using namespace M6Trade_DeliveryRows;
    // A price of zero and a missing price both show a dash, while twoDecimals turns a missing
    // figure into 0.00. The two functions can't be swapped.
    EXPECT_EQ(priceText(QStringLiteral("0")), QStringLiteral("--"));
    EXPECT_EQ(priceText(QString()), QStringLiteral("--"));
    EXPECT_EQ(priceText(QStringLiteral("12.5")), QStringLiteral("12.50"));
    EXPECT_EQ(twoDecimals(QStringLiteral("-1.5")), QStringLiteral("-1.50"));
    // The third decimal rounds the second: 12.345 becomes 12.35.
    EXPECT_EQ(twoDecimals(QStringLiteral("12.345")), QStringLiteral("12.35"));
    EXPECT_EQ(twoDecimals(QString()), QStringLiteral("0.00"));
    // Ordered less dealt: 10 - 4 leaves 6 open.
    EXPECT_EQ(openQuantity(QStringLiteral("10"), QStringLiteral("4")), QStringLiteral("6"));
    EXPECT_EQ(timePart(QStringLiteral("2026-01-05 10:20:30")), QStringLiteral("10:20:30"));
    // Text without a date part gives a null string and not the text itself, so a caller can tell
    // that no time was found.
    EXPECT_TRUE(timePart(QStringLiteral("10:20:30")).isNull());
    // Figures naming no finite number or none at all are unknown: "--", never "nan", "inf",
    // one lot read from "1e400" or a 0.00 read from a word.
    for (const UnreadableFigure& f : kUnreadableFigures) {
        const QString x = QString::fromUtf8(f.text);
        if (x.isEmpty()) continue;   // left out: above
        SCOPED_TRACE(f.name);
        EXPECT_EQ(priceText(x), QStringLiteral("--"));
        EXPECT_EQ(twoDecimals(x), QStringLiteral("--"));
        // One unreadable operand is enough to make the difference unknown, so each side is tried
        // with a good figure on the other.
        EXPECT_EQ(openQuantity(x, QStringLiteral("4")), QStringLiteral("--"));
        EXPECT_EQ(openQuantity(QStringLiteral("10"), x), QStringLiteral("--"));
    }
}

// The offer and declaration rows keep a figure as received, but never one naming no
// finite number; a figure the reply left out stays out.
TEST(DeliveryRows, FiguresThatDoNotReadShowAsUnknown)
{
    using namespace M6Trade_DeliveryRows;
    for (const UnreadableFigure& f : kUnreadableFigures) {
        const QString x = QString::fromUtf8(f.text);
        if (x.isEmpty()) continue;   // left out: below
        SCOPED_TRACE(f.name);
        auto offer = std::make_shared<M6Trade_SettlementInfoResponseResultListRecVO>();
        offer->commodityID = QStringLiteral("C1");
        offer->orderBillNum = QStringLiteral("31");
        offer->declarationCount = x;
        offer->delaySettleRisePremium = x;
        // The lambda hands back the id it gets, so the rows can be built here without starting a
        // session.
        const QList<QVariantMap> offers = offerRows({offer}, [](const QString& id) { return id; });
        ASSERT_EQ(offers.size(), 1);
        EXPECT_EQ(offers.first().value(QStringLiteral("declarationCount")).toString(), QStringLiteral("--"));
        EXPECT_EQ(offers.first().value(QStringLiteral("delaySettleRisePremium")).toString(), QStringLiteral("--"));
        // Only the unreadable fields turn into dashes. The bill number in the same row keeps its
        // value.
        EXPECT_EQ(offers.first().value(QStringLiteral("orderBillNum")).toString(), QStringLiteral("31"));
        // The offer card prints the row's premium with two decimals: the dash stays a dash.
        EXPECT_EQ(twoDecimals(offers.first().value(QStringLiteral("delaySettleRisePremium")).toString()), QStringLiteral("--"));

        M6Trade_DeclarationQueryResponseResultListRecVO d;
        d.commodityID = QStringLiteral("C1");
        d.orderBillNum = QStringLiteral("41");
        // All seven figures get the same unreadable text, so the loop over the keys below catches
        // any field that skips the check.
        d.orderCount = d.topOrderCount = d.orderPrice = d.delaySettleRisePremium = d.frozenFund = d.dealCount =
            d.topDealCount = x;
        const QVariantMap row = declarationRow(d, [](const QString& id) { return id; }, M6Trade_SelectItemsUtil(alphaProfile()));
        for (const char* key : {"orderCount", "topOrderCount", "orderPrice", "delaySettleRisePremium", "frozenFund",
                                "dealCount", "topDealCount"})
            EXPECT_EQ(row.value(QLatin1String(key)).toString(), QStringLiteral("--")) << key;
        EXPECT_EQ(row.value(QStringLiteral("orderBillNum")).toString(), QStringLiteral("41"));
    }
    // A record with nothing set: the key must be absent from the row, not present with a dash. The
    // row thus keeps "not sent" apart from "not readable".
    M6Trade_DeclarationQueryResponseResultListRecVO left;
    EXPECT_FALSE(declarationRow(left, [](const QString& id) { return id; }, M6Trade_SelectItemsUtil(alphaProfile()))
                     .contains(QStringLiteral("orderPrice")));
}

class DeliveryListsTest : public M6SessionTest {
protected:
    // Makes the page the window's root, which brings on its appearance and first query, and
    // returns it with its own type so that tests can call its methods.
    template <typename Page>
    Page* show(Page* page)
    {
        window->setRootViewController(page);
        settle();
        return page;
    }
    // Waits until at least n requests of this protocol have been counted, then settles so that the
    // page can react. The count runs on through the whole test, so later calls pass a baseline
    // plus the new requests. On a timeout it returns false without settling.
    bool waitForRequests(const char* protocol, int n)
    {
        return waitFor([&] { return server.count(QLatin1String(protocol)) >= n; }) && (settle(), true);
    }
};

TEST_F(DeliveryListsTest, WithdrawalListsOpenDeclarationsByNumber)
{
    startSession();
    // The first reply answers the query of the appearance and holds only statuses 3, 4 and 5, none
    // of them open. The second answers query() and mixes open ones, 1 and 2, with a closed one.
    server.script(QStringLiteral("dlvr_order_query"),
                  {declarations(declaration("3", "3") + declaration("4", "4") + declaration("5", "5")),
                   declarations(declaration("10", "1") + declaration("9", "2") + declaration("11", "3"))});
    auto* page = show(new M6Trade_WithDrawDeclarationVC(profile));
    ASSERT_TRUE(waitForRequests("dlvr_order_query", 1));
    EXPECT_EQ(server.paths().last(), QString::fromLatin1(kAlphaDeliveryPath));
    ASSERT_TRUE(waitFor([&] { return page->noDataView()->isVisibleTo(page); })) << "matched and withdrawn ones never show";
    EXPECT_TRUE(page->settlementOrderArray().isEmpty());

    page->query();
    ASSERT_TRUE(waitFor([&] { return page->settlementOrderArray().size() == 2; }));
    EXPECT_FALSE(page->noDataView()->isVisibleTo(page));
    // Number 11 has status 3 and drops out. The rest come back sorted by number although the reply
    // had 10 first.
    EXPECT_EQ(column(page->settlementOrderArray(), "orderBillNum"), (QStringList{"9", "10"}));
    // Row 0 is declaration 9. Its labels show the formatting rules at work on a real card: price 0
    // as a dash, 10 - 4 as 6, 1200.456 as 1200.46, and the time without its date.
    auto* card = qobject_cast<M6Trade_DeclarationCard*>(page->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->label(QStringLiteral("orderPrice"))->text(), QStringLiteral("--"));
    EXPECT_EQ(card->label(QStringLiteral("delaySettleRisePremium"))->text(), QStringLiteral("-1.50"));
    EXPECT_EQ(card->label(QStringLiteral("orderSurplusCount"))->text(), QStringLiteral("6"));
    EXPECT_EQ(card->label(QStringLiteral("frozenFund"))->text(), QStringLiteral("1200.46"));
    EXPECT_EQ(card->label(QStringLiteral("orderTime"))->text(), QStringLiteral("09:00:01"));
    EXPECT_EQ(card->label(QStringLiteral("commodityName"))->text(), QStringLiteral("商品1"));
}

TEST_F(DeliveryListsTest, WithdrawalTakesTheNumberTappedWhileARefreshReorders)
{
    startSession();
    // The second reply puts number 5 in front, so after the refresh position 0 is no longer the
    // declaration that was tapped there.
    server.script(QStringLiteral("dlvr_order_query"),
                  {declarations(declaration("20", "1") + declaration("30", "1")),
                   declarations(declaration("5", "1") + declaration("20", "1") + declaration("30", "1"))});
    server.script(QStringLiteral("dlvr_wd"), {resultOnly("dlvr_wd", 0, QString(), QStringLiteral("<EON>ok</EON>"))});
    auto* page = show(new M6Trade_WithDrawDeclarationVC(profile));
    ASSERT_TRUE(waitFor([&] { return page->settlementOrderArray().size() == 2; }));

    // Position 0 is number 20 at this moment. The withdrawal has to hold on to that number and not
    // the position, since the list changes before the confirmation is pressed.
    page->buttonWithdrawClick(0);
    ASSERT_NE(AlertController::topAlert(), nullptr);
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("orderCancelSure"));
    page->query();
    ASSERT_TRUE(waitFor([&] { return page->settlementOrderArray().size() == 3; }));

    int posted = 0;
    // Registered before the confirmation is pressed, so the notification of a successful
    // withdrawal can't slip by uncounted.
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("Alpha_broadcast_delayOrder"), page,
                                                    [&](const Notification&) { ++posted; });
    // Taken after the manual refresh, so any further list query comes from the withdrawal or from
    // closing its alert.
    const int before = server.count(QStringLiteral("dlvr_order_query"));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    ASSERT_TRUE(waitForRequests("dlvr_wd", 1));
    EXPECT_EQ(server.element(QStringLiteral("dlvr_wd"), QStringLiteral("ON")), QStringLiteral("20")) << "the card tapped";
    // Waits for both the notification and the success alert, as either alone would leave the
    // checks below open to timing.
    ASSERT_TRUE(waitFor([&] { return posted == 1 && AlertController::topAlert(); }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("cancelOrderSuccess"));
    EXPECT_EQ(server.count(QStringLiteral("dlvr_order_query")), before) << "its own notification only marks the page";
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    EXPECT_TRUE(waitForRequests("dlvr_order_query", before + 1)) << "closing the alert asks again";
}

TEST_F(DeliveryListsTest, CancelledOrRefusedWithdrawalChangesNothing)
{
    startSession();
    server.script(QStringLiteral("dlvr_order_query"), {declarations(declaration("20", "1"))});
    // A non-zero return code with a message is a refusal. The trader must read the server's own
    // text.
    server.script(QStringLiteral("dlvr_wd"), {resultOnly("dlvr_wd", -3, QStringLiteral("已成交"))});
    auto* page = show(new M6Trade_WithDrawDeclarationVC(profile));
    ASSERT_TRUE(waitFor([&] { return page->settlementOrderArray().size() == 1; }));
    int posted = 0;
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("Alpha_broadcast_delayOrder"), page,
                                                    [&](const Notification&) { ++posted; });
    page->buttonWithdrawClick(0);
    // Cancelling has to end the matter on the client: the count of zero shows that no withdrawal
    // request went out.
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("cancelButtonTitile")));
    settle();
    EXPECT_EQ(server.count(QStringLiteral("dlvr_wd")), 0);

    // Calls the sending step directly by number, without the confirmation, to reach the refusal.
    page->requestWithdraw(QStringLiteral("20"));
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(QStringLiteral("已成交")); }));
    // A refusal posts no notification and leaves the row in the list, since the declaration was
    // not withdrawn.
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(page->settlementOrderArray().size(), 1);
}

// Coming back after 21 whole seconds, or after a notification, asks once more than the
// appearance itself; 20 seconds without one does not.
TEST_F(DeliveryListsTest, RefreshRuleOnTheClock)
{
    startSession();
    server.script(QStringLiteral("dlvr_order_query"), {declarations(QString())});
    auto* page = show(new M6Trade_DeclarationQueryVC(profile));
    ASSERT_TRUE(waitForRequests("dlvr_order_query", 1));
    // Away for ms, then back: the queries the return sends.
    const auto away = [&](qint64 ms, int expected) {
        // The begin and end calls come in pairs, first for disappearing and then for appearing.
        // The clock moves between them without any real waiting.
        page->beginAppearanceTransition(false, false);
        page->endAppearanceTransition();
        clock->advance(ms);
        const int before = server.count(QStringLiteral("dlvr_order_query"));
        page->beginAppearanceTransition(true, false);
        page->endAppearanceTransition();
        EXPECT_TRUE(waitForRequests("dlvr_order_query", before + expected));
        // The wait above proves only that at least the expected queries went out. Pumping a little
        // longer lets a surplus one show up, so the returned difference is an exact count.
        pumpFor(50);
        return server.count(QStringLiteral("dlvr_order_query")) - before;
    };
    // 20999 ms count as 20 whole seconds, which is below the limit, so only the appearance asks.
    // One millisecond more makes 21 and adds a second query.
    EXPECT_EQ(away(20999, 1), 1) << "20 whole seconds";
    EXPECT_EQ(away(21000, 2), 2);
    // Posted from a worker thread, so the page must cope with a notification that doesn't start on
    // the UI thread.
    runOnWorker([&] { return NotificationCenter::defaultCenter().post(profile.tradeDayChangedNotification()); });
    settle();
    pumpFor(50);
    // One query from the first appearance, one from the short absence and two from the long one
    // make four. The notification adds none.
    EXPECT_EQ(server.count(QStringLiteral("dlvr_order_query")), 4) << "a notification only marks the page";
    // One second is far below the limit, so the extra query here comes from the mark alone. That
    // return uses the mark up, and the next one asks just once.
    EXPECT_EQ(away(1000, 2), 2);
    EXPECT_EQ(away(1000, 1), 1) << "the mark is gone";
}

TEST_F(DeliveryListsTest, QueryListsEveryStatusAndExpandsByPosition)
{
    startSession();
    // Only this declaration carries the withdrawal type and time. The others leave the tags out,
    // which is what the dashes on the third card test.
    const QString withdrawn = declaration("9", "4", "<WT>2</WT><WDT>2026-01-05 11:00:00</WDT>");
    server.script(QStringLiteral("dlvr_order_query"),
                  {declarations(declaration("10", "1") + withdrawn + declaration("100", "3")),
                   declarations(declaration("10", "1"))});
    // The first property query gets no rows and the second gets two, the last with an empty value.
    server.script(QStringLiteral("order_dlvrprop_query"),
                  {replyDocument("order_dlvrprop_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                                        "<RESULTLIST></RESULTLIST>")),
                   replyDocument("order_dlvrprop_query",
                                 QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                                "<REC><PI>P1</PI><PN>产地</PN><PV>上海</PV><PTI>7</PTI><IR>1</IR></REC>"
                                                "<REC><PI>P2</PI><PN>品牌</PN><PV></PV></REC></RESULTLIST>"))});
    auto* page = show(new M6Trade_DeclarationQueryVC(profile));
    ASSERT_TRUE(waitFor([&] { return page->settlementOrderArray().size() == 3; }));
    // Unlike the withdrawal page, this list keeps statuses 3 and 4. As text the order would be 10,
    // 100, 9.
    EXPECT_EQ(column(page->settlementOrderArray(), "orderBillNum"), (QStringList{"9", "10", "100"}));
    EXPECT_EQ(column(page->settlementOrderArray(), "orderStatus"), (QStringList{"allWithdrawed", "ordered", "allTraded"}));

    // Position 0 after sorting is number 9, the withdrawn one, though it came second in the reply.
    page->buttonShowLongCellClick(0);
    M6Trade_ListCard* open = page->cardList()->longCard();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->label(QStringLiteral("withdrawType"))->text(), QStringLiteral("noMatchedTradeWithdraw"));
    EXPECT_EQ(open->label(QStringLiteral("withdrawTime"))->text(), QStringLiteral("11:00:00"));
    EXPECT_EQ(open->label(QStringLiteral("delistedOrderBillNum"))->text(), QStringLiteral("--"));
    // Opening another position moves the single long card there; the first need not be closed
    // before.
    page->buttonShowLongCellClick(2);
    EXPECT_EQ(page->selectedCellIndex(), 2);
    ASSERT_NE(page->cardList()->longCard(), nullptr);
    EXPECT_EQ(page->cardList()->longCard()->label(QStringLiteral("orderBillNum"))->text(), QStringLiteral("100"));
    EXPECT_EQ(page->cardList()->longCard()->label(QStringLiteral("withdrawType"))->text(), QStringLiteral("--"));
    EXPECT_EQ(page->cardList()->longCard()->label(QStringLiteral("withdrawTime"))->text(), QStringLiteral("--"));

    // The property popup: a reply without rows opens nothing, one with rows opens it.
    auto* longCard = qobject_cast<M6Trade_DeclarationCard*>(page->cardList()->longCard());
    ASSERT_NE(longCard, nullptr);
    longCard->actionButton()->click();
    ASSERT_TRUE(waitForRequests("order_dlvrprop_query", 1));
    // The request names the declaration by its number, so the open card at position 2 must send
    // 100 and not its index.
    EXPECT_EQ(server.element(QStringLiteral("order_dlvrprop_query"), QStringLiteral("DAI")), QStringLiteral("100"));
    // The indicator going away marks the end of the request. Without this wait the null check
    // below would also pass while the reply was still on its way.
    ASSERT_TRUE(waitFor([&] { return !page->isActivityIndicatorShown(); }));
    EXPECT_EQ(page->propertyView(), nullptr);
    page->buttonShowPropertyClick(2);
    ASSERT_TRUE(waitFor([&] { return page->propertyView() != nullptr; }));
    M6Trade_CommodityPropertyView* popup = page->propertyView();
    // The popup hangs on the window and fills it, so it covers more than the page that opened it.
    EXPECT_EQ(popup->parentWidget(), window.get());
    EXPECT_EQ(popup->geometry(), window->rect());
    EXPECT_FALSE(popup->isListScrollable());
    auto* row = qobject_cast<M6Trade_ShownCommodityPropertyCell*>(popup->propertyTableView()->cellForRowAtIndexPath({0, 1}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->propertyNameLabel()->text(), QStringLiteral("品牌 :"));
    // An empty property value stays empty; the dash of the declaration cards is not used here.
    EXPECT_EQ(row->propertyValueLabel()->text(), QString());
    popup->buttonCloseClick();
    settle();
    EXPECT_EQ(page->propertyView(), nullptr);

    // A refresh that leaves nothing at the open position shows only short cards.
    page->query();
    // Position 2 was open and only position 0 is left. The long card must go, or it would refer to
    // a row that no longer exists.
    ASSERT_TRUE(waitFor([&] { return page->settlementOrderArray().size() == 1; }));
    EXPECT_EQ(page->cardList()->longCard(), nullptr);
    page->buttonShowLongCellClick(0);
    page->buttonShowShortCellClick(0);
    // Closing resets the index to kClosed as well as removing the card, so a later refresh has no
    // position to reopen.
    EXPECT_EQ(page->selectedCellIndex(), M6Trade_ExpandableCardList::kClosed);
    EXPECT_EQ(page->cardList()->longCard(), nullptr);
}

TEST(DeliveryPropertyPopup, ScrollsFromTheSixthRow)
{
    // Five and six are the two sides of the limit. The row count is checked too, because a list
    // that doesn't scroll must still hold every row.
    for (int rows : {5, 6}) {
        M6Trade_CommodityPropertyView::Rows list;
        for (int i = 0; i < rows; ++i) list.append(std::make_shared<M6Trade_OrderSettlementPropertyQueryResponseResultListRecVO>());
        M6Trade_CommodityPropertyView view(alphaProfile());
        view.matchDataWith(list);
        EXPECT_EQ(view.isListScrollable(), rows == 6) << rows;
        EXPECT_EQ(view.propertyTableView()->numberOfRowsInSection(0), rows);
    }
}

// The withdrawal's confirmation goes with its session: ended under it (a re-logon, a
// log-out), it closes by itself withdrawing nothing; a tap that races the end sends nothing
// and says the session has ended.
TEST_F(DeliveryListsTest, TheWithdrawalConfirmationGoesWithItsSession)
{
    // The returned object stands for the running session; dispose() ends it while the page stays
    // on screen.
    auto memory = startSession();
    server.script(QStringLiteral("dlvr_order_query"), {declarations(declaration("20", "1"))});
    server.script(QStringLiteral("dlvr_wd"), {resultOnly("dlvr_wd", 0, QString())});
    auto* page = show(new M6Trade_WithDrawDeclarationVC(profile));
    ASSERT_TRUE(waitFor([&] { return page->settlementOrderArray().size() == 1; }));

    page->buttonWithdrawClick(0);
    // A guarded pointer, because closing may delete the alert. The wait below accepts either
    // outcome, deleted or no longer presented.
    QPointer<AlertController> asked = AlertController::topAlert();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->message(), QStringLiteral("orderCancelSure"));
    memory->dispose();
    ASSERT_TRUE(waitFor([&] { return !asked || !AlertController::presentedAlerts().contains(asked.data()); }))
        << "the confirmation closed by itself";
    settle();
    // Nobody tapped anything, so the trader gets no message about it either.
    EXPECT_TRUE(alertMessages().isEmpty());

    // The second half needs a new session, as the confirmation belongs to the one it was opened
    // under.
    memory = startSession();
    page->buttonWithdrawClick(0);
    AlertController* confirmation = AlertController::topAlert();
    ASSERT_TRUE(confirmation);
    const QString ended = ConfirmationSession::endedText(profile.module);
    memory->dispose();
    // Pressed straight after dispose() with no events handled between, so the alert has not yet
    // closed itself. This is the tap that races the end of the session.
    ASSERT_TRUE(confirmation->pressAction(QStringLiteral("confirmButtonTitile")));
    ASSERT_TRUE(waitFor([&] { return alertMessages() == QStringList{ended}; })) << alertMessages().join(u'|').toStdString();
    settle();
    // The count covers both halves of the test: neither the confirmation that closed by itself nor
    // the late tap sent a withdrawal.
    EXPECT_EQ(server.count(QStringLiteral("dlvr_wd")), 0);
}

// A withdrawal that went out whole and whose answer was cut: the centre may or may not have
// withdrawn it. The trader reads that the outcome is unknown, the page asks its list again
// at once (no return to the tab, no notification needed), and the row stays with its withdraw
// button waiting until the list answers: here the centre still holds the declaration.
TEST_F(DeliveryListsTest, ALostWithdrawalAsksTheListAgainAtOnceAndTheRowWaits)
{
    const QString unknown = Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
    startSession();
    // Both replies hold the same declaration. The second stands for a centre that did not carry
    // out the withdrawal, so the row has to become usable again.
    server.script(QStringLiteral("dlvr_order_query"),
                  {declarations(declaration("20", "1")), declarations(declaration("20", "1"))});
    server.script(QStringLiteral("dlvr_wd"), {resultOnly("dlvr_wd", 0, QString())});
    auto exchange = std::make_shared<FailExchange>();
    // The faulty exchange is in force only within this test's scope. Until a fault is set, the
    // first list query goes through as usual.
    ScopedExchange scoped(exchange);
    auto* page = show(new M6Trade_WithDrawDeclarationVC(profile));
    ASSERT_TRUE(waitFor([&] { return page->settlementOrderArray().size() == 1; }));
    const int lists = server.count(QStringLiteral("dlvr_order_query"));
    // Fetches the card anew on each call, since a reload may replace it and an old pointer would
    // then be stale. Gives null while row 0 has no card.
    const auto button = [&] {
        auto* card = qobject_cast<M6Trade_DeclarationCard*>(page->tableView()->cellForRowAtIndexPath({0, 0}));
        return card ? card->actionButton() : nullptr;
    };
    ASSERT_TRUE(button() && button()->isEnabled());

    // The marker limits the fault to requests whose body contains it, so only the withdrawal's
    // answer is cut.
    exchange->setBodyMarker("name='dlvr_wd'");
    exchange->setFault(FailExchange::Fault::CutAfter, 40);
    // Read before the tap, so the wait for one more return can't be satisfied by the earlier list
    // query.
    const int returned = exchange->returned();
    page->buttonWithdrawClick(0);
    ASSERT_TRUE(AlertController::topAlert());
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    // The cut answer is in; the list's answer is held until the row has been looked at.
    ASSERT_TRUE(exchange->waitUntilReturned(returned + 1));
    // The fault has to move to the list query before the page is given time to send it. Otherwise
    // the answer could arrive and enable the button before the waiting state was checked.
    exchange->setBodyMarker("name='dlvr_order_query'");
    exchange->setFault(FailExchange::Fault::StallAfterHeaders);
    // The server counts the request when it arrives, so this holds even though the answer is being
    // held back.
    ASSERT_TRUE(waitFor([&] { return server.count(QStringLiteral("dlvr_order_query")) == lists + 1; }))
        << "the list is asked again at once";
    settle();
    EXPECT_EQ(alertMessages(), QStringList{unknown});
    // The withdrawal reached the server once. An unknown outcome must not lead to sending it again
    // by itself.
    EXPECT_EQ(server.count(QStringLiteral("dlvr_wd")), 1);
    EXPECT_EQ(column(page->settlementOrderArray(), "orderBillNum"), QStringList{"20"}) << "the row stays";
    ASSERT_TRUE(button());
    EXPECT_FALSE(button()->isEnabled()) << "and waits for the list";
    // The alert about the unknown outcome has to go first, or the null check after the tap would
    // find that one.
    AlertController::dismissPresentedAlerts();
    // Calls the handler directly, past the disabled button, so the handler itself must refuse
    // while the row waits.
    page->buttonWithdrawClick(0);
    settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr) << "a tap meanwhile asks nothing";

    // Lets the held answer through. It still lists number 20, which settles the question, so the
    // button works again.
    exchange->release();
    ASSERT_TRUE(waitFor([&] { return button() && button()->isEnabled(); })) << "the list answered";
    EXPECT_EQ(column(page->settlementOrderArray(), "orderBillNum"), QStringList{"20"});
    // Still one: neither the tap while waiting nor the refreshed list sent a second withdrawal.
    EXPECT_EQ(server.count(QStringLiteral("dlvr_wd")), 1);
}
