// The holding-details query and the commodity search of a quote module on the fake trade
// server: the list newest first without closed holdings, the commodity filter by wheel and
// by search, the long card kept by position with either panel inside, and the search's
// matches and history kept in the module memory.
#include "QuoteOrderScreensFixture.h"
#include "QuoteTemplate/Orders/QuoteTrade_ClosePanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_StopPanel.h"
#include "QuoteTemplate/Queries/QuoteTrade_HoldingDetailsQueryVC.h"
#include "QuoteTemplate/QuoteTrade_SearchViewController.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString queryDetailRow(const char* number, const char* commodity, const char* quantity, const char* stopLoss = "0",
                       const char* side = "1")
{
    return QStringLiteral("<REC><HN>%1</HN><COI>%2</COI><BS>%5</BS><OQ>3</OQ><HQ>%3</HQ><OP>10</OP><HP>10.2</HP>"
                          "<MAR>20</MAR><SL>%4</SL><SP>0</SP><OT>09:30:00</OT></REC>")
        .arg(QLatin1String(number), QLatin1String(commodity), QLatin1String(quantity), QLatin1String(stopLoss),
             QLatin1String(side));
}

QByteArray queryDetailsReply(const QString& rows)
{
    return quoteReply("holddetail_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>9</UT>"
                                                         "</RESULT><RESULTLIST>%1</RESULTLIST>")
                                              .arg(rows));
}

class QuoteDetailsTest : public QuoteOrderScreensTest {
protected:
    QuoteTrade_HoldingDetailsQueryVC* open(const QByteArray& reply)
    {
        server.script(QStringLiteral("holddetail_query"), {reply});
        screen = new QuoteTrade_HoldingDetailsQueryVC(profile);
        window->setRootViewController(new NavigationController(screen));
        settle();
        EXPECT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("holddetail_query")) == 1 &&
                                           !screen->isActivityIndicatorShown(); }));
        return screen;
    }
    void requery(const QByteArray& reply)
    {
        server.script(QStringLiteral("holddetail_query"), {reply});
        const int asked = server.count(QStringLiteral("holddetail_query"));
        screen->queryHoldingDetailsCommodityData();
        EXPECT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("holddetail_query")) == asked + 1 &&
                                           !screen->isActivityIndicatorShown(); }));
        settle();
    }
    QStringList shown() const
    {
        QStringList out;
        for (const auto& d : screen->dataArray()) out << d->holdingID;
        return out;
    }
    QPointer<QuoteTrade_HoldingDetailsQueryVC> screen;
};

const QString kFourDetails = queryDetailRow("9", "C1", "1", "8.5") + queryDetailRow("10", "C2", "2") +
                             queryDetailRow("11", "C1", "0") + queryDetailRow("100", "C2", "1");

} // namespace

TEST_F(QuoteDetailsTest, NewestFirstWithoutClosedHoldings)
{
    open(queryDetailsReply(kFourDetails));
    EXPECT_EQ(shown(), (QStringList{"100", "10", "9"}));
    // No stamp is sent: each reply rebuilds.
    EXPECT_FALSE(server.bodies(QStringLiteral("holddetail_query")).first().contains(QStringLiteral("<UT>9</UT>")));
    requery(queryDetailsReply(queryDetailRow("9", "C1", "1")));
    EXPECT_EQ(shown(), QStringList{"9"});
}

// The filter: a wheel row, the placeholder for all, the search's choice, and a search
// closed without a choice, which lists all again.
TEST_F(QuoteDetailsTest, CommodityFilter)
{
    open(queryDetailsReply(kFourDetails));
    struct Step {
        const char* name;
        std::function<void()> act;
        QStringList after;
    } steps[] = {
        {"wheel: the first commodity", [&] { screen->chooseCommodityRow(1); }, {"9"}},
        {"wheel: the placeholder", [&] { screen->chooseCommodityRow(0); }, {"100", "10", "9"}},
        {"search: C2", [&] { screen->searchFinished(memory->getCommodityInfoWith(QStringLiteral("C2"))); }, {"100", "10"}},
        {"search closed without a choice",
         [&] {
             screen->searchCommodity();
             settle();
             auto* search = qobject_cast<QuoteTrade_SearchViewController*>(screen->presentedViewController());
             ASSERT_TRUE(search);
             search->closeSearchView();
         },
         {"100", "10", "9"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        server.script(QStringLiteral("holddetail_query"), {queryDetailsReply(kFourDetails)});
        const int asked = server.count(QStringLiteral("holddetail_query"));
        s.act();
        ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("holddetail_query")) == asked + 1 &&
                                           !screen->isActivityIndicatorShown(); }));
        settle();
        EXPECT_EQ(shown(), s.after);
    }
    EXPECT_EQ(screen->commodityTF()->text(), QStringLiteral("请选择")) << "the search leaves the field's text";
}

// The long card's last line, the opening date and time, shows whole at the usual width and
// at the window's narrowest: the line alone, it is not squeezed into half of it.
TEST_F(QuoteDetailsTest, TheLongCardShowsTheWholeOpeningTime)
{
    open(queryDetailsReply(QStringLiteral("<REC><HN>50003</HN><COI>C1</COI><BS>1</BS><OQ>2</OQ><HQ>2</HQ><OP>5300.00</OP>"
                                          "<HP>5300.00</HP><MAR>1060.00</MAR><SL>5250.00</SL><SP>5400.00</SP>"
                                          "<OT>2026-12-14 10:02:11</OT></REC>")));
    screen->list().buttonShowLongCellClick(0);
    settle();
    for (const int width : {window->minimumWidth(), 390}) {
        SCOPED_TRACE(width);
        window->resize(width, window->height());
        settle();
        auto* card = screen->card(0);
        ASSERT_TRUE(card && card->isLongCard());
        auto* time = card->findChild<Label*>(QStringLiteral("orderTimeLabel"));
        ASSERT_TRUE(time);
        ASSERT_EQ(time->text(), QStringLiteral("2026-12-14 10:02:11"));
        EXPECT_LE(QFontMetricsF(time->labelFont()).horizontalAdvance(time->text()), time->width());
        EXPECT_LE(time->geometry().right(), card->width());
        // Its line holds no other field: it reaches no caption or value.
        for (auto* other : card->findChildren<Label*>())
            if (other != time && other->isVisible() && other->geometry().intersects(time->geometry()))
                ADD_FAILURE() << qPrintable(other->objectName() + QLatin1Char(' ') + other->text());
    }
}

// The long card is a position: after a reply it shows whatever holding stands there, and
// its panel (by holding number) is closed. Both panels open inside it, one at a time.
TEST_F(QuoteDetailsTest, LongCardAcrossARepliesAndItsPanels)
{
    open(queryDetailsReply(kFourDetails));
    screen->list().buttonShowLongCellClick(1);
    settle();
    auto* longCard = screen->card(1);
    ASSERT_TRUE(longCard && longCard->isLongCard());
    EXPECT_EQ(longCard->detail()->holdingID, QStringLiteral("10"));
    EXPECT_TRUE(longCard->cheXiaoZhiSunBtn()->isHidden()) << "no stop-loss, no cancel";
    longCard->zhiSunZhiYingBtn()->click();
    settle();
    longCard = screen->card(1);
    ASSERT_TRUE(longCard->stopPanel());
    EXPECT_EQ(longCard->stopPanel()->holdingDetailsInfo()->holdingID, QStringLiteral("10"));
    EXPECT_EQ(screen->list().heightForRowAtIndexPath(nullptr, {1, 0}), 420);
    longCard->shiJiaPingCangBtn()->click();
    settle();
    longCard = screen->card(1);
    ASSERT_TRUE(longCard->closePanel());
    EXPECT_EQ(longCard->closePanel()->strategy().holdingID, QStringLiteral("10"));

    requery(queryDetailsReply(queryDetailRow("101", "C1", "1") + kFourDetails));
    longCard = screen->card(1);
    ASSERT_TRUE(longCard && longCard->isLongCard());
    EXPECT_EQ(longCard->detail()->holdingID, QStringLiteral("100"));
    EXPECT_FALSE(longCard->orderView()) << "a reply closes the panel";
    EXPECT_TRUE(screen->selectDic().isEmpty());
    EXPECT_EQ(screen->list().heightForRowAtIndexPath(nullptr, {1, 0}), 280);
    // Live figures: C1 quoted 10.5 / 10, held at 10.2 (C2 is never quoted).
    auto* c1 = screen->card(3);
    ASSERT_TRUE(c1);
    EXPECT_EQ(c1->detail()->holdingID, QStringLiteral("9"));
    // Floating at the sell price (10 - 10.2) x 10 x 1, settled (10.2 - 10) x 10 x 1.
    EXPECT_EQ(c1->label(QStringLiteral("floatProfit"))->text(), QStringLiteral("-2.00"));
    EXPECT_EQ(c1->label(QStringLiteral("holdingProfit"))->text(), QStringLiteral("2.00"));
    EXPECT_EQ(c1->label(QStringLiteral("allProfit"))->text(), QStringLiteral("0.00"));
}

// Every card, short or long, shows its holding's side as the module's circle, also when a
// reply puts a holding of the other side into a card made for an earlier one.
TEST_F(QuoteDetailsTest, CardsShowTheSideCircle)
{
    const QColor longColour(Qt::red), shortColour(Qt::blue);
    useBundlePictures({{QStringLiteral("redcircle.png"), longColour}, {QStringLiteral("bluecircle.png"), shortColour}});

    open(queryDetailsReply(queryDetailRow("20", "C1", "1", "0", "2") + queryDetailRow("10", "C1", "1", "0", "1")));
    const auto circleOf = [&](int section) {
        auto* card = screen->card(section);
        EXPECT_TRUE(card);
        if (!card) return QColor();
        EXPECT_FALSE(card->signImageView()->isHidden()) << "section " << section;
        EXPECT_TRUE(card->signLabel()->isHidden()) << "section " << section;
        return colourOf(card->signImageView()->image());
    };
    EXPECT_EQ(circleOf(0), shortColour);
    EXPECT_EQ(circleOf(1), longColour);

    screen->list().buttonShowLongCellClick(0);
    settle();
    ASSERT_TRUE(screen->card(0)->isLongCard());
    EXPECT_EQ(circleOf(0), shortColour);

    requery(queryDetailsReply(queryDetailRow("30", "C1", "1", "0", "1") + queryDetailRow("20", "C1", "1", "0", "2")));
    ASSERT_TRUE(screen->card(0)->isLongCard());
    EXPECT_EQ(circleOf(0), longColour) << "the long card now shows holding 30, a long";
    EXPECT_EQ(circleOf(1), shortColour);
}

// A cancel from the long card: the holding tapped, then a new query after success.
TEST_F(QuoteDetailsTest, CancelStopLossRequeries)
{
    open(queryDetailsReply(kFourDetails));
    screen->list().buttonShowLongCellClick(2);
    settle();
    auto* longCard = screen->card(2);
    ASSERT_TRUE(longCard && !longCard->cheXiaoZhiSunBtn()->isHidden());
    server.script(QStringLiteral("withdraw_loss_profit"), {quoteResult("withdraw_loss_profit", 0, {})});
    longCard->cheXiaoZhiSunBtn()->click();
    ASSERT_TRUE(AlertController::topAlert());
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("closeStopLossSure"));
    const int asked = server.count(QStringLiteral("holddetail_query"));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("holddetail_query")) > asked; }));
    EXPECT_EQ(elements(server.bodies(QStringLiteral("withdraw_loss_profit")).first()),
              QStringLiteral("<U>t1</U><HN>9</HN><COI>C1</COI><WT>1</WT><SI>5001</SI>"));
    EXPECT_EQ(holdStatusPosts, 1);
    EXPECT_TRUE(alertMessages().contains(QStringLiteral("stopLossProfitSucceed")));
}

// The commodity field edits only when the trader taps it: a close panel that locks the
// screen under it while its order is out (and so moves the focus on) must not leave the
// focus in the field, whose end of editing would ask the list again and close its panels.
TEST_F(QuoteDetailsTest, FocusMovedOnAsksNoSecondList)
{
    open(queryDetailsReply(kFourDetails));
    ASSERT_EQ(server.count(QStringLiteral("holddetail_query")), 1);
    window->activateWindow();
    window->setFocus();
    settle();
    window->setEnabled(false);
    settle();
    window->setEnabled(true);
    settle();
    EXPECT_FALSE(screen->commodityTF()->hasFocus());
    window->setFocus();
    settle();
    pumpFor(100);
    EXPECT_EQ(server.count(QStringLiteral("holddetail_query")), 1);
    // A tap still edits it, and its end asks with the wheel's choice.
    screen->commodityTF()->setFocus(Qt::MouseFocusReason);
    settle();
    ASSERT_TRUE(screen->commodityTF()->hasFocus());
    window->setFocus();
    EXPECT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("holddetail_query")) == 2; }));
}

// ------------------------------------------------------------------------------ search

namespace {

class QuoteSearchTest : public QuoteOrderScreensTest {
protected:
    QuoteTrade_SearchViewController* openSearch()
    {
        search = new QuoteTrade_SearchViewController(profile);
        search->setSearchFinishBlock([this](const QuoteTrade_SearchViewController::Commodity& c) {
            ++finished;
            chosen = c;
        });
        window->rootViewController()->presentViewController(search, false);
        settle();
        EXPECT_TRUE(pumpUntil([&] { return search->keysReady(); }));
        return search;
    }
    QStringList shownIDs() const
    {
        QStringList ids;
        for (const auto& c : search->shownCommodities())
            ids << std::static_pointer_cast<const QuoteTrade_CommodityQueryInfo>(c)->commodityID;
        return ids;
    }
    void type(const QString& text)
    {
        search->searchBar()->clear();
        for (const QChar ch : text) {
            search->searchBar()->setText(search->searchBar()->text() + ch);
            search->searchTextDidChange(search->searchBar()->text());
        }
    }
    bool restUntil(const std::function<bool()>& done)
    {
        return pumpUntil([&] {
            if (done()) return true;
            clock->advance(CommoditySearchVC::kDebounceMs);
            return done();
        });
    }
    QPointer<QuoteTrade_SearchViewController> search;
    int finished = 0;
    QuoteTrade_SearchViewController::Commodity chosen;
};

} // namespace

// Code and pinyin initials in either case; nothing for an unknown text. A burst of typing
// waits for the pause on the clock and runs one search.
TEST_F(QuoteSearchTest, CodeAndInitials)
{
    openSearch();
    struct Case {
        const char* typed;
        QStringList found;
    } cases[] = {{"c2", {"C2"}}, {"BY", {"C1"}}, {"by", {"C1"}}, {"t", {"C2"}}, {"zz", {}}};
    int runs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(QString::fromLatin1(c.typed));
        pumpFor(50);
        EXPECT_EQ(search->searchesRun(), runs) << "nothing before the pause";
        ASSERT_TRUE(restUntil([&] { return search->searchesRun() == runs + 1; }));
        ++runs;
        EXPECT_EQ(shownIDs(), c.found);
    }
}

// A choice goes to the front of the history in the module memory, without a duplicate;
// entries no longer listed drop out.
TEST_F(QuoteSearchTest, HistoryInTheMemory)
{
    auto gone = std::make_shared<QuoteTrade_CommodityQueryInfo>();
    gone->commodityID = QStringLiteral("X9");
    memory->publish(QuoteTrade_MemoryData::kCommodityHistoryArray,
                    QuoteTrade_MemoryData::CommodityRows{gone, memory->getCommodityInfoWith(QStringLiteral("C2"))});
    openSearch();
    EXPECT_EQ(shownIDs(), QStringList{"C2"});
    for (const char* typed : {"by", "t"}) {
        if (!search) openSearch();
        type(QString::fromLatin1(typed));
        ASSERT_TRUE(restUntil([&] { return shownIDs().size() == 1; }));
        search->chooseRow(0);
        settle();
    }
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(chosen->commodityID, QStringLiteral("C2"));
    QStringList history;
    for (const auto& c : *memory->snapshot(QuoteTrade_MemoryData::kCommodityHistoryArray)) history << c->commodityID;
    EXPECT_EQ(history, (QStringList{"C2", "C1"}));
}

// The quote modules' search: a band of red 235, 37, 33 behind the field, and a search that
// finds nothing says so in a header over the list's top, half the screen high plus 64.
TEST_F(QuoteSearchTest, BandAndNoResultHeader)
{
    openSearch();
    EXPECT_EQ(View::backgroundColor(search->searchBackgroundView()), QColor(235, 37, 33));
    type(QStringLiteral("zz"));
    ASSERT_TRUE(restUntil([&] { return search->searchesRun() == 1; }));
    settle();
    ASSERT_TRUE(search->noResultView()->isVisible());
    const QRect header = search->noResultView()->geometry();
    EXPECT_EQ(header.top(), search->historyTableView()->geometry().top());
    EXPECT_EQ(header.height(), search->height() / 2 + 64);
    // Emptying the field shows the history again, without the header.
    search->searchBar()->clear();
    search->searchTextDidChange(QString());
    EXPECT_TRUE(restUntil([&] { return !search->noResultView()->isVisible(); }));
}
