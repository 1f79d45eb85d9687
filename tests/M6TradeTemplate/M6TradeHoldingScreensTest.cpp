// The holdings page, the holding summary and the holding detail of the M6 trade template,
// run under the invented module's profile against the fake trade server.
#include "M6TradeSessionFixture.h"
#include "M6TradeTemplate/M6Trade_CustomAlertVC.h"
#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_SearchVC.h"
#include "M6TradeTemplate/Queries/M6Trade_HoldingTransfer.h"
#include "M6TradeTemplate/Queries/M6Trade_HoldingVCs.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "support/FigureSweep.h"

#include <QThread>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Commodities C1, C2, C5 and C10 with trade units; C9 is not listed.
QString unitRows()
{
    // C1 alone has a unit other than 1, which makes a ratio computed without the unit visible. C10
    // sorts between C1 and C2 as text but after C5 as a number.
    return QStringLiteral("<REC><COI>C1</COI><CON>商品1</CON><CTS>10</CTS></REC>"
                          "<REC><COI>C2</COI><CON>商品2</CON><CTS>1</CTS></REC>"
                          "<REC><COI>C5</COI><CON>商品5</CON><CTS>1</CTS></REC>"
                          "<REC><COI>C10</COI><CON>商品10</CON><CTS>1</CTS></REC>");
}

// A "hold_query" reply; a null stamp leaves UT out.
QByteArray holdings(const char* stamp, const QString& rows)
{
    // Leaving the element out is not the same as sending it empty: a reply without UT makes the
    // next query a full one.
    const QString ut = stamp ? QStringLiteral("<UT>%1</UT>").arg(QLatin1String(stamp)) : QString();
    // The two-argument arg() fills both places in one pass, so a percent sign inside the rows is
    // not taken for another marker.
    return replyDocument("hold_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>0</TC>%1</RESULT>"
                                                     "<RESULTLIST>%2</RESULTLIST>")
                                           .arg(ut, rows));
}

// The defaults give round ratios for C1: 5 lots at 100 with a unit of 10 make 5000, so 50 is 1.00%
// and -20 is -0.40%. A quantity of "0" stands for a holding that has been closed.
QString holding(const char* id, const char* bs, const char* hq = "5", const char* hpl = "50", const char* npl = "-20")
{
    return QStringLiteral("<REC><COI>%1</COI><BS>%2</BS><HAP>100</HAP><HQ>%3</HQ><OFQ>1</OFQ><GQ>0</GQ><DQ>0</DQ>"
                          "<HF>5000</HF><HM>500.00</HM><HPL>%4</HPL><NPL>%5</NPL></REC>")
        .arg(QLatin1String(id), QLatin1String(bs), QLatin1String(hq), QLatin1String(hpl), QLatin1String(npl));
}

QByteArray bills(const char* stamp, const QString& rows)
{
    // Follows the same rule as the holdings reply: a null stamp means no UT element at all.
    const QString ut = stamp ? QStringLiteral("<UT>%1</UT>").arg(QLatin1String(stamp)) : QString();
    return replyDocument("holddetail_query",
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>0</TC>%1</RESULT>"
                                        "<RESULTLIST>%2</RESULTLIST>")
                             .arg(ut, rows));
}

// Bills are told apart by their number, so two of the same commodity and side can stand side by
// side. A null rd leaves the RD element out, which the card shows as "--".
QString bill(const char* number, const char* id, const char* bs, const char* hq = "3", const char* rd = nullptr)
{
    const QString days = rd ? QStringLiteral("<RD>%1</RD>").arg(QLatin1String(rd)) : QString();
    return QStringLiteral("<REC><HN>%1</HN><COI>%2</COI><BS>%3</BS><P>12.50</P><OQ>5</OQ><HQ>%4</HQ><GQ>0</GQ>"
                          "<HM>40.00</HM>%5<HT>2026-01-05 10:00:00</HT></REC>")
        .arg(QLatin1String(number), QLatin1String(id), QLatin1String(bs), QLatin1String(hq), days);
}

// Turns each card into one text such as "C2 1 9", that is commodity, side and the figure under
// key. Comparing the list then checks order, side and value together, and a card too many or too
// few fails as well.
QStringList shown(const QList<M6Trade_CardRow>& cards, const char* key = "positionQuantity")
{
    QStringList out;
    for (const auto& c : cards)
        out.append(c.value(QStringLiteral("commodityID")).toString() + QLatin1Char(' ') +
                   c.value(QStringLiteral("buySign")).toString() + QLatin1Char(' ') + c.value(QLatin1String(key)).toString());
    return out;
}

class M6TradeHoldingScreensTest : public M6ScreenTest {
protected:
    // Waits for the reply to the n-th request of protocol to be shown.
    bool answered(const char* protocol, int n, M6Trade_HoldingScreen* screen)
    {
        // The request is awaited first: before it goes out the indicator may still be hidden from
        // the previous reply, and the check would pass too early. The number n counts requests
        // since the session's server started, not those of this screen.
        return waitForRequests(protocol, n) && waitFor([screen] { return !screen->isActivityIndicatorShown(); });
    }
};

// ---------------------------------------------------------------- card texts

TEST(M6TradeHoldingCardsTest, ProfitTextsAndRatios)
{
    // The one commodity handed to the lines, so C9 below finds no trade unit.
    auto unitTen = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
    unitTen->commodityID = QStringLiteral("C1");
    unitTen->commodityName = QStringLiteral("商品1");
    unitTen->tradeUnit = QStringLiteral("10");
    // The amount and its ratio fail separately. With no unit, or with an average price of 0, there
    // is nothing to divide by, so the ratio turns to "--" while the amount stays readable.
    const struct {
        const char* id;
        const char* averagePrice;
        const char* positionPL;
        const char* currentPL;
        const char* why;
    } cases[] = {
        // 50 / (10 x 100 x 5) and -20 / (10 x 100 x 5), in percent.
        {"C1", "100", "50.00/1.00%", "-20.00/-0.40%", "both P/Ls and both ratios with two decimals"},
        {"C9", "100", "50.00/--", "-20.00/--", "an unlisted commodity has no unit: no ratio"},
        {"C1", "0", "50.00/--", "-20.00/--", "an average price of 0"},
    };
    for (const auto& c : cases) {
        M6Trade_PositionSummaryResponseRecVO row;
        row.commodityID = QLatin1String(c.id);
        row.buySellSign = QStringLiteral("1");
        row.positionAveragePrice = QLatin1String(c.averagePrice);
        row.positionQuantity = QStringLiteral("5");
        row.positionPL = QStringLiteral("50");
        row.currentPricePL = QStringLiteral("-20");
        // A whole number and one with a single decimal, to show that both are padded to two.
        row.deposit = QStringLiteral("625");
        row.positionMoney = QStringLiteral("5000.5");
        const QVariantMap card =
            M6Trade_HoldingCards::summaryCard(M6PositionLines::fromRow(row, {unitTen}), QStringLiteral("name"));
        EXPECT_EQ(card.value(QStringLiteral("positionPL")).toString(), QLatin1String(c.positionPL)) << c.why;
        EXPECT_EQ(card.value(QStringLiteral("currentPL")).toString(), QLatin1String(c.currentPL)) << c.why;
        // The card's other money figures in the one format.
        EXPECT_EQ(card.value(QStringLiteral("deposit")).toString(), QStringLiteral("625.00")) << c.why;
        EXPECT_EQ(card.value(QStringLiteral("positionMoney")).toString(), QStringLiteral("5000.50")) << c.why;
    }
}

// The days a bill may still be held: as sent, blank when left out (the card's "--"), and
// "--" for a word rather than the word itself.
TEST(M6TradeHoldingCardsTest, BillDaysThatDoNotReadShowDashes)
{
    // "inf" is listed beside the word because number parsing can accept it, although it is no
    // count of days.
    const struct {
        const char* sent;
        const char* shown;
    } cases[] = {{"28", "28"}, {"", ""}, {"十二点五", "--"}, {"inf", "--"}};
    for (const auto& c : cases) {
        M6Trade_PositionDetailResponseRecVO bill;
        bill.forceTransferDaysCount = QString::fromUtf8(c.sent);
        EXPECT_EQ(M6Trade_HoldingCards::billCard(bill, QString()).value(QStringLiteral("forceTransferDaysCount")).toString(),
                  QLatin1String(c.shown))
            << c.sent;
    }
}

TEST(M6TradeHoldingCardsTest, TransferHandOverNamesThePageOppositeTheHolding)
{
    // Side 1, a buy, leads to page 1, where it is sold; side 2 leads to page 0. An empty side also
    // yields page 0 here, so a holding without a readable side has to be stopped before this map
    // is used.
    const struct {
        const char* sign;
        int page;
    } cases[] = {{"1", 1}, {"2", 0}, {"", 0}};
    for (const auto& c : cases) {
        const QVariantMap handOver = M6Trade_HoldingCards::transferHandOver(QLatin1String(c.sign), QStringLiteral("C7"));
        EXPECT_EQ(handOver.value(QStringLiteral("buyOrSellFromHolding")).toInt(), c.page) << c.sign;
        EXPECT_EQ(handOver.value(QStringLiteral("commodityIDFromHolding")).toString(), QStringLiteral("C7"));
    }
}

// ---------------------------------------------------------------- holdings per commodity and side

TEST_F(M6TradeHoldingScreensTest, SummaryReplacesAppendsRemovesAndRebuildsAfterAReplyWithoutStamp)
{
    startSession(QStringLiteral("20260105"), unitRows());
    // One reply for each query, in order. The first has its rows unsorted and includes C9 with 0
    // lots; the later ones carry just what changed, except that the fourth has no stamp and so
    // makes the fifth a full list.
    server.script(QStringLiteral("hold_query"),
                  {holdings("10", holding("C2", "2") + holding("C1", "1") + holding("C2", "1") + holding("C9", "1", "0")),
                   holdings("11", holding("C2", "1", "9")),
                   holdings("12", holding("C10", "1", "4")),
                   holdings(nullptr, holding("C1", "1", "0")),
                   holdings("13", holding("C5", "2", "2")),
                   holdings("14", holding("C5", "2", "0"))});
    auto* screen = show(new M6Trade_OrderSummaryVC(profile));
    ASSERT_TRUE(answered("hold_query", 1, screen));
    EXPECT_EQ(server.element(QStringLiteral("hold_query"), QStringLiteral("UT")), QStringLiteral("")) << "the first query is full";
    EXPECT_EQ(server.element(QStringLiteral("hold_query"), QStringLiteral("COI")), QStringLiteral("")) << "every commodity";
    EXPECT_EQ(shown(screen->cardList().rows()), (QStringList{"C1 1 5", "C2 1 5", "C2 2 5"}))
        << "a closed row makes no card; buy above sell";
    EXPECT_EQ(screen->cardList().selectedCellIndex(), 0) << "the first card opened at first";
    ASSERT_NE(screen->cardList().longCard(), nullptr);
    // The ratio shows that the unit of 10 was taken from the session's commodity list, as the
    // holding row does not carry it.
    EXPECT_EQ(screen->cardList().longCard()->label(QStringLiteral("positionPL"))->text(), QStringLiteral("50.00/1.00%"));
    EXPECT_EQ(screen->cardList().longCard()->label(QStringLiteral("commodityName"))->text(), QStringLiteral("商品1"));
    EXPECT_FALSE(screen->noDataView()->isVisibleTo(screen));

    // The stamp sent is the one received with the reply before. In the fourth step it is empty,
    // and C10 and C2 vanish although the reply does not mention them: a merge would have kept
    // them.
    const struct {
        const char* sentStamp;
        QStringList after;
        const char* why;
    } steps[] = {
        {"10", {"C1 1 5", "C2 1 9", "C2 2 5"}, "a known commodity and side is replaced in place"},
        {"11", {"C1 1 5", "C10 1 4", "C2 1 9", "C2 2 5"}, "a new one is appended and the list sorted as text"},
        {"12", {"C10 1 4", "C2 1 9", "C2 2 5"}, "a holding closed to 0 leaves"},
        {"", {"C5 2 2"}, "the reply before carried no stamp: this one replaces the list"},
        {"13", {}, "the last holding closed"},
    };
    // The query made when the screen appeared counts as the first, so the steps begin at the
    // second.
    int n = 1;
    for (const auto& s : steps) {
        screen->queryOrderSummaryData();
        ASSERT_TRUE(answered("hold_query", ++n, screen)) << s.why;
        EXPECT_EQ(server.element(QStringLiteral("hold_query"), QStringLiteral("UT")), QLatin1String(s.sentStamp)) << s.why;
        // Waits for the cards instead of comparing at once, in case they change a moment after the
        // indicator is hidden.
        ASSERT_TRUE(waitFor([&] { return shown(screen->cardList().rows()) == s.after; })) << s.why;
    }
    // The last step left no card, and now the empty view, hidden while there were holdings, takes
    // their place.
    EXPECT_TRUE(screen->noDataView()->isVisibleTo(screen));
}

// A reply whose every figure does not read: the trader still holds two lots, so both rows
// stay, each unreadable figure shows "--" and nothing on the screen reads "nan" or "inf".
TEST_F(M6TradeHoldingScreensTest, HoldingsWhoseFiguresDoNotReadStayOnScreenShownAsUnknown)
{
    startSession(QStringLiteral("20260105"), unitRows());
    for (const UnreadableFigure& f : kUnreadableFigures) {
        SCOPED_TRACE(f.name);
        const QString x = QString::fromUtf8(f.text);
        // The commodity and side stay readable and every figure gets the same bad text. All three
        // values go in with one arg() call, so a percent sign in that text would not disturb the
        // others.
        const QString row = QStringLiteral("<REC><COI>%1</COI><BS>%2</BS><HAP>%3</HAP><HQ>%3</HQ><OFQ>%3</OFQ><GQ>%3</GQ>"
                                           "<DQ>%3</DQ><HF>%3</HF><HM>%3</HM><HPL>%3</HPL><NPL>%3</NPL></REC>");
        // The session and its server live through all rounds, so the request to wait for is
        // counted from here.
        const int before = server.count(QStringLiteral("hold_query"));
        server.script(QStringLiteral("hold_query"),
                      {holdings(nullptr, row.arg(QStringLiteral("C1"), QStringLiteral("1"), x) +
                                             row.arg(QStringLiteral("C2"), QStringLiteral("2"), x))});
        auto* screen = show(new M6Trade_OrderSummaryVC(profile));
        ASSERT_TRUE(answered("hold_query", before + 1, screen));
        // An unreadable quantity must not be treated as 0, since a holding with 0 lots loses its
        // card.
        EXPECT_EQ(shown(screen->cardList().rows()), (QStringList{"C1 1 --", "C2 2 --"}));
        EXPECT_FALSE(screen->noDataView()->isVisibleTo(screen)) << "no \"暂无数据\" while lots are held";
        ASSERT_NE(screen->cardList().longCard(), nullptr);
        // Compares the beginning only, because the profit texts go on with a ratio after the
        // amount.
        for (const char* key : {"positionQuantity", "positionPL", "currentPL", "frozenQuantity", "positionMoney"})
            EXPECT_TRUE(screen->cardList().longCard()->label(QLatin1String(key))->text().startsWith(QStringLiteral("--")))
                << key << ": " << screen->cardList().longCard()->label(QLatin1String(key))->text().toStdString();
        // Sweeps the whole window, not just the opened card. Joining the finds puts the offending
        // texts into the failure message.
        EXPECT_EQ(unreadableFiguresShown(window.get()).join(QStringLiteral(" | ")), QString());
    }
}

TEST_F(M6TradeHoldingScreensTest, HoldingsPageQueriesOnEachAppearanceAndItsNotificationsFromAnyThread)
{
    startSession(QStringLiteral("20260105"), unitRows());
    // The second reply has a stamp but no rows, as when nothing has changed since the first.
    server.script(QStringLiteral("hold_query"), {holdings("1", holding("C1", "1")), holdings("2", QString())});
    auto* page = show(new M6Trade_OrderVC(profile));
    ASSERT_TRUE(answered("hold_query", 1, page));
    ASSERT_EQ(page->cardList().rows().size(), 1);
    // Here no card starts opened, whereas the summary opens its first one.
    EXPECT_EQ(page->cardList().selectedCellIndex(), M6Trade_ExpandableCardList::kNoneOpened);
    auto* card = qobject_cast<M6Trade_HoldingCard*>(page->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->transferButton(), nullptr) << "every card of the page offers the transfer";
    // The title is the text key itself, because the invented module has no texts.
    EXPECT_EQ(card->transferButton()->title(), QStringLiteral("sellTransfer")) << "a buy holding is closed by selling";
    EXPECT_FALSE(card->toggleButton()->isVisibleTo(card));

    // Covering the page and uncovering it again makes it appear a second time without building a
    // new one.
    nav->pushViewController(new ViewController, false);
    settle();
    nav->popViewController(false);
    ASSERT_TRUE(answered("hold_query", 2, page)) << "coming back asks again";
    // The stamp outlives the page's being covered, so the second query asks for changes and not
    // for the full list.
    EXPECT_EQ(server.element(QStringLiteral("hold_query"), QStringLiteral("UT")), QStringLiteral("1"));
    EXPECT_EQ(page->cardList().rows().size(), 1) << "a merge without rows keeps the cards";

    // The names the page listens to begin with the module's own prefix; the last post below has
    // another prefix and must cause no request.
    NotificationCenter::defaultCenter().post(QStringLiteral("Alpha_broadcast_delayOrder"));
    ASSERT_TRUE(answered("hold_query", 3, page));
    // Another module's trade broadcast comes from its polling thread.
    QThread* poster = QThread::create([] { NotificationCenter::defaultCenter().post(QStringLiteral("Alpha_broadcast_trade")); });
    poster->start();
    // This wait blocks the GUI thread, so a post that needed that thread before returning would
    // run into the timeout. The query it causes is awaited afterwards, with the event loop running
    // again.
    ASSERT_TRUE(poster->wait(10000));
    // A QThread may be deleted only once it has finished, which the wait has confirmed.
    delete poster;
    ASSERT_TRUE(answered("hold_query", 4, page));
    NotificationCenter::defaultCenter().post(QStringLiteral("Timebargain_broadcast_trade"));
    // Gives a wrongly sent request time to reach the server; without it the count of 4 would prove
    // nothing.
    settle();
    EXPECT_EQ(server.count(QStringLiteral("hold_query")), 4) << "another module's name";
}

TEST_F(M6TradeHoldingScreensTest, TransferHandsTheHoldingToTheOrderPageOppositeIt)
{
    startSession(QStringLiteral("20260105"), unitRows());
    // One reply is scripted for two screens: the summary further down relies on getting these rows
    // as well.
    server.script(QStringLiteral("hold_query"), {holdings("1", holding("C1", "1") + holding("C2", "2"))});
    QList<QVariantMap> asked;
    // Serves as the observer's context object. Declared after asked, it is destroyed before the
    // list that the callback writes to.
    QObject listener;
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("AlphaMain_changePage"), &listener, [&](const Notification& n) {
        if (const auto* map = n.objectAs<QVariantMap>()) asked.append(*map);
    });
    const M6Trade_NSUserDefaultsTools tools(profile);
    // Card 0 is the C1 buy and goes to the sell page, 1; card 1 is the C2 sell and goes to the buy
    // page, 0.
    const struct {
        int card;
        int page;
        const char* commodity;
    } cases[] = {{0, 1, "C1"}, {1, 0, "C2"}};

    // The page stays where it is.
    auto* page = show(new M6Trade_OrderVC(profile));
    ASSERT_TRUE(answered("hold_query", 1, page));
    for (const auto& c : cases) {
        page->buttonTransferClicked(c.card);
        ASSERT_FALSE(asked.isEmpty());
        // The same map is expected twice, in the notification and in the stored settings, from
        // which the order form can read it.
        const QVariantMap expected{{QStringLiteral("buyOrSellFromHolding"), c.page},
                                   {QStringLiteral("commodityIDFromHolding"), QLatin1String(c.commodity)}};
        // Taking the entry out leaves the list empty, so the next round cannot pass on an old one.
        EXPECT_EQ(asked.takeLast(), expected);
        EXPECT_EQ(tools.isFromHoilding(), expected) << "stored for the order form";
    }
    EXPECT_EQ(nav->viewControllers().size(), 1);

    // The summary leaves the stack it was pushed on.
    auto* summary = new M6Trade_OrderSummaryVC(profile);
    // Pushed on top of the holdings page, so that leaving the stack can be seen as its size going
    // back to 1.
    nav->pushViewController(summary, false);
    ASSERT_TRUE(answered("hold_query", 2, summary));
    summary->buttonTransferClicked(1);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().value(QStringLiteral("buyOrSellFromHolding")).toInt(), 0);
    // The screen may leave after the click has returned, hence a wait and not a plain comparison.
    ASSERT_TRUE(waitFor([&] { return nav->viewControllers().size() == 1; }));
}

// A holding whose side does not read stays listed but is handed to no order page: either
// page would close it in a direction made up from nothing.
TEST_F(M6TradeHoldingScreensTest, AHoldingWhoseSideDoesNotReadIsHandedToNoPage)
{
    startSession(QStringLiteral("20260105"), unitRows());
    QList<QVariantMap> asked;
    QObject listener;
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("AlphaMain_changePage"), &listener, [&](const Notification& n) {
        if (const auto* map = n.objectAs<QVariantMap>()) asked.append(*map);
    });
    // A word, a text that number parsing can accept, no text, and a proper number that names
    // neither side.
    for (const char* side : {"abc", "NaN", "", "3"}) {
        SCOPED_TRACE(side);
        // The bad row is C1 so that it sorts first; the readable C2 beside it shows that one bad
        // side does not disable the rest.
        server.script(QStringLiteral("hold_query"), {holdings("1", holding("C1", side) + holding("C2", "2"))});
        // Each round shows a new page on the same session, so the expected request number moves
        // along.
        const int before = server.count(QStringLiteral("hold_query"));
        auto* page = show(new M6Trade_OrderVC(profile));
        ASSERT_TRUE(answered("hold_query", before + 1, page));
        ASSERT_EQ(page->cardList().rows().size(), 2) << "the holding stays listed";
        // Its card names no side and offers no transfer; the readable card beside it does.
        const struct {
            int row;
            bool sided;
        } cards[] = {{0, false}, {1, true}};
        for (const auto& c : cards) {
            auto* card = qobject_cast<M6Trade_HoldingCard*>(page->tableView()->cellForRowAtIndexPath({c.row, 0}));
            ASSERT_NE(card, nullptr) << c.row;
            // The button exists on both cards; what differs is whether it can be seen.
            ASSERT_NE(card->transferButton(), nullptr);
            EXPECT_EQ(card->transferButton()->isVisibleTo(card), c.sided) << c.row;
            // A side may be drawn as an image or as a label. Either counts as naming it, and the
            // unreadable card must show neither.
            EXPECT_EQ(card->signImageView()->isVisibleTo(card) || card->signLabel()->isVisibleTo(card), c.sided) << c.row;
        }
        // Calls the handler directly although the button is hidden, so the handler has to refuse
        // by itself. A hand-over would already be in asked here, as the notification is delivered
        // within the call.
        page->buttonTransferClicked(0);
        EXPECT_TRUE(asked.isEmpty());
        page->buttonTransferClicked(1);
        ASSERT_EQ(asked.size(), 1) << "the readable one beside it is handed over";
        // Emptied again, because the next side begins by expecting no hand-over at all.
        EXPECT_EQ(asked.takeLast().value(QStringLiteral("commodityIDFromHolding")).toString(), QStringLiteral("C2"));
    }
}

TEST_F(M6TradeHoldingScreensTest, QuotationJumpTakesTheTappedCardsCommodity)
{
    auto memory = startSession(QStringLiteral("20260105"), unitRows());
    useQuotationFacade(memory);
    // The rows differ in commodity, so the answer C5 can come from the third card alone and not
    // from the first or a selected one.
    server.script(QStringLiteral("hold_query"), {holdings("1", holding("C1", "1") + holding("C2", "1") + holding("C5", "2"))});
    auto* page = show(new M6Trade_OrderVC(profile));
    ASSERT_TRUE(answered("hold_query", 1, page));
    auto* third = qobject_cast<M6Trade_HoldingCard*>(page->tableView()->cellForRowAtIndexPath({2, 0}));
    ASSERT_NE(third, nullptr);
    third->goQuotationButton()->click();
    ASSERT_EQ(quotations.asked.size(), 1);
    EXPECT_EQ(quotations.asked.first().tradeModeID, QStringLiteral("7"));
    EXPECT_EQ(quotations.asked.first().marketID, QStringLiteral("m1"));
    EXPECT_EQ(quotations.asked.first().commodityID, QStringLiteral("C5")) << "the third card's line";
    // A push could be queued, so pending work runs before the test concludes that nothing was
    // pushed.
    settle();
    EXPECT_EQ(nav->viewControllers().size(), 1) << "quotation not connected: nothing pushed";
    // From here the facade reports success, and the same button now leads to a pushed screen.
    quotations.answers = true;
    third->goQuotationButton()->click();
    settle();
    ASSERT_EQ(nav->viewControllers().size(), 2);
    EXPECT_TRUE(nav->topViewController()->hidesBottomBarWhenPushed());
}

// ---------------------------------------------------------------- holding bills

TEST_F(M6TradeHoldingScreensTest, DetailMergesByBillNumberAndNarrowsToTheChosenCommodity)
{
    startSession(QStringLiteral("20260105"), unitRows());
    // Five replies for five queries. The first has its bills out of order and includes bill 8 with
    // 0 lots, which gets no card. The second changes bill 5 and adds bill 9, the third closes bill
    // 7, the fourth adds bill 11, and the last has no rows.
    server.script(QStringLiteral("holddetail_query"),
                  {bills("20", bill("7", "C2", "2") + bill("5", "C2", "2") + bill("6", "C2", "1", "3", "28") +
                                   bill("8", "C1", "1", "0")),
                   bills("21", bill("5", "C2", "2", "1") + bill("9", "C1", "2")),
                   bills("22", bill("7", "C2", "2", "0")),
                   bills("30", bill("11", "C5", "1")),
                   bills("31", QString())});
    auto* screen = show(new M6Trade_OrderDetailVC(profile));
    ASSERT_TRUE(answered("holddetail_query", 1, screen));
    EXPECT_EQ(server.element(QStringLiteral("holddetail_query"), QStringLiteral("UT")), QStringLiteral(""));
    EXPECT_EQ(server.element(QStringLiteral("holddetail_query"), QStringLiteral("COI")), QStringLiteral(""));
    // Sorted as text, then one pass moving sell bills behind their neighbour: 7 5 6 -> 5 6 7.
    EXPECT_EQ(shown(screen->cardList().rows(), "positionBillNum"), (QStringList{"C2 2 5", "C2 1 6", "C2 2 7"}));
    // Position 1 is bill 6, the one bill sent with an RD value, so the opened card has a day count
    // to show.
    screen->cardList().buttonShowLongCellClick(1);
    ASSERT_NE(screen->cardList().longCard(), nullptr);
    EXPECT_EQ(screen->cardList().longCard()->label(QStringLiteral("forceTransferDaysCount"))->text(), QStringLiteral("28"));
    // Row 0 is bill 5, sent without RD; its card is the closed form, which shows the same field.
    auto* shortCard = qobject_cast<M6Trade_ListCard*>(screen->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(shortCard, nullptr);
    EXPECT_EQ(shortCard->label(QStringLiteral("forceTransferDaysCount"))->text(), QStringLiteral("--")) << "no RD";

    screen->query();
    ASSERT_TRUE(answered("holddetail_query", 2, screen));
    EXPECT_EQ(server.element(QStringLiteral("holddetail_query"), QStringLiteral("UT")), QStringLiteral("20"));
    // Bill 5 takes its new quantity, bill 9 is appended, and the whole list is sorted again.
    EXPECT_EQ(shown(screen->cardList().rows(), "positionBillNum"), (QStringList{"C1 2 9", "C2 1 6", "C2 2 5", "C2 2 7"}));
    // Only bill 5 changed, from 3 lots to 1. The others keep the default of 3.
    EXPECT_EQ(shown(screen->cardList().rows(), "positionQuantity"), (QStringList{"C1 2 3", "C2 1 3", "C2 2 1", "C2 2 3"}));
    // What is remembered is the position, not the bill. Bill 6 stands at position 1 both before
    // and after this reply, so the same bill stays open here.
    EXPECT_EQ(screen->cardList().selectedCellIndex(), 1) << "the opened position survives the reply";
    screen->query();
    ASSERT_TRUE(answered("holddetail_query", 3, screen));
    EXPECT_EQ(shown(screen->cardList().rows(), "positionBillNum"), (QStringList{"C1 2 9", "C2 1 6", "C2 2 5"}))
        << "a bill closed to 0 leaves";

    // The search closed without a choice asks again as before.
    screen->searchCommodityInfo();
    auto* search = qobject_cast<M6Trade_SearchVC*>(screen->presentedViewController());
    ASSERT_NE(search, nullptr);
    // Closing the search sends a query by itself, which is why the fourth request is awaited
    // without a call to query().
    search->closeSearchView();
    ASSERT_TRUE(answered("holddetail_query", 4, screen));
    EXPECT_EQ(server.element(QStringLiteral("holddetail_query"), QStringLiteral("UT")), QStringLiteral("22"));
    EXPECT_EQ(server.element(QStringLiteral("holddetail_query"), QStringLiteral("COI")), QStringLiteral(""));
    // Bill 11 joins the list although the search was cancelled: the stamp 22 went out, so the
    // reply was merged.
    EXPECT_EQ(shown(screen->cardList().rows(), "positionBillNum"), (QStringList{"C1 2 9", "C2 1 6", "C2 2 5", "C5 1 11"}));

    // A chosen commodity drops the stamp: its first reply replaces the list.
    auto c5 = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
    c5->commodityID = QStringLiteral("C5");
    // Plays the part of the search screen handing back a choice; the commodity ID is all that is
    // filled in.
    screen->searchFinished(c5);
    ASSERT_TRUE(answered("holddetail_query", 5, screen));
    EXPECT_EQ(server.element(QStringLiteral("holddetail_query"), QStringLiteral("UT")), QStringLiteral(""));
    EXPECT_EQ(server.element(QStringLiteral("holddetail_query"), QStringLiteral("COI")), QStringLiteral("C5"));
    // The reply had no rows. Merged into the old list it would have left four cards, so an empty
    // list shows that the old bills were dropped.
    EXPECT_TRUE(screen->cardList().rows().isEmpty());
    EXPECT_TRUE(screen->noDataView()->isVisibleTo(screen));
    // The choice is remembered by the screen even though no bill matched it.
    EXPECT_EQ(screen->currentCommodityID(), QStringLiteral("C5"));
}

TEST_F(M6TradeHoldingScreensTest, DetailOpensTheTransferOfTheTappedBill)
{
    startSession(QStringLiteral("20260105"), unitRows());
    // The two bills differ in number, commodity, side and quantity, so values taken from the wrong
    // one would be noticed.
    server.script(QStringLiteral("holddetail_query"), {bills("1", bill("5", "C1", "1", "2") + bill("6", "C2", "2", "4"))});
    auto* screen = show(new M6Trade_OrderDetailVC(profile));
    ASSERT_TRUE(answered("holddetail_query", 1, screen));
    // Opens the second bill first, because the transfer button is reached through the opened card.
    screen->cardList().buttonShowLongCellClick(1);
    auto* card = qobject_cast<M6Trade_HoldingCard*>(screen->cardList().longCard());
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->transferButton(), nullptr);
    EXPECT_EQ(card->transferButton()->title(), QStringLiteral("buyTransfer")) << "a sell bill is closed by buying";
    card->transferButton()->click();
    settle();
    auto* sheet = qobject_cast<M6Trade_CustomAlertVC*>(screen->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    // The popup is looked up as a child of the alert sheet, which is what the screen actually
    // presents.
    auto* popup = sheet->findChild<M6Trade_TransferPopupView*>();
    ASSERT_NE(popup, nullptr);
    // The form starts with the tapped bill's number and its full quantity of 4; the first bill
    // would have given 5 and 2.
    EXPECT_EQ(popup->assignedBillNumTF()->text(), QStringLiteral("6"));
    EXPECT_EQ(popup->quantityTF()->text(), QStringLiteral("4"));
}

} // namespace
