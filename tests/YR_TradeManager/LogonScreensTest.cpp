// The logon screens: the trade tab's first screen, the market-select logon, the logon
// list and the bind-or-logon screen in logon mode, over a scripted logon sequence.
#include "LogonScreensFixture.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputView.h"
#include "support/FakeHttpServer.h"

#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QThread>
#include <QWheelEvent>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

using namespace qorv;

namespace {

// Adds the grid chooser's setup to the shared fixture, for the tests that need more markets than
// fit in the window.
class LogonScreensTest : public test::LogonScreensFixture {
protected:
    // The market-select logon over this many markets in an active window 600 points tall,
    // its grid chooser presented (null when none opened).
    TradeManager_SelectedMarketVC* presentGridChooser(int markets)
    {
        auto m = TradeManager_MemoryData::getInstance();
        // The three markets of the fixture are dropped before the screen is made, so the chooser
        // holds just the generated ones.
        m->allMarketInfoArray.clear();
        for (int i = 0; i < markets; ++i) {
            const QByteArray id = QByteArray::number(5000 + i);
            // Market i gets ID 5000 + i and the name 市场i, so the last of 80 is 5079, 市场79. The
            // name's bytes live only until this statement ends.
            m->allMarketInfoArray.append(market(id.constData(), QStringLiteral("市场%1").arg(i).toUtf8().constData()));
        }
        auto* screen = show(new TradeManager_SelectMarketLogonVC);
        window->resize(window->width(), 600);
        // Qt gives keyboard focus within the active window, and the key tests look at which widget
        // has it.
        QApplication::setActiveWindow(window.get());
        screen->gotoSelectedMarketBtnclick();
        test::settle();
        // The cast turns both a missing screen and one of another class into null, so callers
        // assert on the result before using it.
        return qobject_cast<TradeManager_SelectedMarketVC*>(screen->presentedViewController());
    }
};

// ---------------------------------------------------------------- the root

TEST_F(LogonScreensTest, FirstScreenFollowsTheHistoryFile)
{
    // The count doubles as the switch for the file: -1 leaves it missing, 0 writes one with no
    // traders, 1 writes one trader. The first two must lead to the same screen.
    const struct {
        const char* name;
        int traders;   // -1: no file
        const char* first;
    } cases[] = {{"no history file", -1, "qorv::TradeManager_SelectMarketLogonVC"},
                 {"an empty history file", 0, "qorv::TradeManager_SelectMarketLogonVC"},
                 {"a history trader", 1, "qorv::TradeManager_LogonListVC"}};
    for (const auto& c : cases) {
        // Takes away the file of the pass before. Only the file goes; the history array in memory
        // is changed by writeHistory alone.
        QFile::remove(TradeManager_WriteToFile::historyFilePath(QStringLiteral("u1")));
        if (c.traders == 0) writeHistory({});
        if (c.traders == 1) writeHistory({history("3086", "T0001")});
        if (c.traders >= 0) {
            // Proves that writing an empty list still leaves a file behind. Otherwise the second
            // case would just repeat the first.
            ASSERT_TRUE(QFile::exists(TradeManager_WriteToFile::historyFilePath(QStringLiteral("u1")))) << c.name;
        }
        // This root is not placed in a window, so the test owns it and deletes it at the end of
        // the pass.
        std::unique_ptr<ViewController> root(Storyboard::instantiate(TradeManagerCommunicate::storyboardName(),
                                                                     TradeManagerCommunicate::rootIdentifier()));
        auto* rootNav = qobject_cast<NavigationController*>(root.get());
        ASSERT_NE(rootNav, nullptr);
        // The first screen has to be the sole one on the stack, with nothing beneath it to go back
        // to.
        ASSERT_EQ(rootNav->viewControllers().size(), 1) << c.name;
        EXPECT_STREQ(rootNav->viewControllers().first()->metaObject()->className(), c.first) << c.name;
    }
}

// ---------------------------------------------------------------- market-select logon

// What a search of the index shows for the text, once it has answered.
QList<std::shared_ptr<MarketVO>> searched(TradeManager_MarketIndex& index, const QString& text)
{
    // The optional keeps apart a search that has not answered yet and one that answered with no
    // matches.
    std::optional<TradeManager_MarketIndex::Markets> found;
    index.searchWithText(text, [&found](const TradeManager_MarketIndex::Markets& matches) { found = matches; });
    EXPECT_TRUE(test::pumpUntil([&] { return found.has_value(); })) << text.toStdString();
    // After a timeout the expectation has already failed, and the empty list lets the caller
    // finish its own checks.
    return found.value_or(TradeManager_MarketIndex::Markets());
}

// A key is the upper-case initials followed by the name as written, and a text matches when it
// occurs in the key regardless of case. So hj is found at the start of HJJYZX黄金交易中心, and 交易 in the
// name behind the initials.
TEST_F(LogonScreensTest, MarketSearchByNameOrPinyinInitialsIgnoringCase)
{
    TradeManager_MarketIndex index(TradeManager_MemoryData::getInstance()->allMarketInfoArray);
    const auto names = [&](const char* text) {
        QStringList out;
        for (const auto& market : searched(index, QString::fromUtf8(text))) out << market->marketName;
        return out;
    };
    EXPECT_EQ(names("hj"), QStringList{QStringLiteral("黄金交易中心")});
    EXPECT_EQ(names("HJ"), QStringList{QStringLiteral("黄金交易中心")});
    EXPECT_EQ(names("交易"), QStringList{QStringLiteral("黄金交易中心")});
    EXPECT_EQ(names("by"), QStringList{QStringLiteral("白银市场")});
    // The space makes this a match on the name part: the initials are ABCMARKET, without a space,
    // while Abc Market still holds one.
    EXPECT_EQ(names("abc m"), QStringList{QStringLiteral("Abc Market")});
    EXPECT_EQ(names("sc").size(), 1) << "市场 of 白银市场 only: the initials of 黄金交易中心 hold no SC";
    EXPECT_TRUE(names("zz").isEmpty());
    // The keys come in the order of the markets given, not sorted: BYSC stands before ABCMARKET
    // here.
    EXPECT_EQ(index.keys(), (QStringList{QStringLiteral("HJJYZX黄金交易中心"), QStringLiteral("BYSC白银市场"),
                                         QStringLiteral("ABCMARKETAbc Market")}));
}

// Two markets of one name share one key. The search still gives an entry for both, but the key
// leads to a single market, the one added last.
TEST_F(LogonScreensTest, MarketsOfTheSameKeyShowTheLastOfThem)
{
    TradeManager_MarketIndex index({market("3086", "白银市场"), market("3087", "黄金交易中心"), market("3088", "白银市场")});
    QStringList ids;
    for (const auto& market : searched(index, QStringLiteral("by"))) ids << market->marketID;
    // Markets 3086 and 3088 both have the key BYSC白银市场, so by finds two entries and both are 3088.
    // The market 3087 between them has another key and stays out.
    EXPECT_EQ(ids, (QStringList{QStringLiteral("3088"), QStringLiteral("3088")}));
}

// A key function held until the test lets it go, recording the threads it ran on. Held
// for a bounded time only: keys built on the GUI thread would make the test fail, not hang.
struct HeldKeys {
    // Guards open and threads, which the thread building the keys and the test both touch.
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    QSet<QThread*> threads;

    // The returned function points back at this object, so HeldKeys has to be declared before the
    // index that uses it and thus be destroyed after it.
    TradeManager_MarketIndex::KeyFunction function()
    {
        return [this](const QString& name) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                threads.insert(QThread::currentThread());
                // The predicate lets a key asked for after release() pass at once and ignores a
                // wake-up without cause. The five seconds run anew for each key, so three held
                // keys could take up to fifteen.
                opened.wait_for(lock, std::chrono::seconds(5), [this] { return open; });
            }
            // The lock is given up before the real key is worked out, so release() and other keys
            // need not wait for it.
            return TradeManager_MarketIndex::keyOf(name);
        };
    }
    void release()
    {
        {
            // The flag is set under the mutex so a thread about to wait cannot miss it; waking
            // happens after the unlock, so the woken thread finds the mutex free.
            std::lock_guard<std::mutex> lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

// The keys are held back, a search is made, and the keys are let go only after the test has seen
// that nothing was answered early.
TEST_F(LogonScreensTest, MarketKeysAreBuiltOffTheGuiThreadAndASearchTypedBeforeThemFindsEveryMatch)
{
    HeldKeys held;
    TradeManager_MarketIndex index(
        {market("3086", "白银市场"), market("3087", "黄金交易中心"), market("3088", "白银二号")}, nullptr, held.function());
    // Nothing has been released at this point, so the constructor must have returned without
    // waiting for the keys.
    EXPECT_FALSE(index.keysComplete()) << "the index is made before its keys";
    std::optional<QStringList> found;
    index.searchWithText(QStringLiteral("by"), [&found](const TradeManager_MarketIndex::Markets& matches) {
        QStringList ids;
        for (const auto& market : matches) ids << market->marketID;
        found = ids;
    });
    // Runs the events waiting now, which gives a too early answer the chance to arrive and be
    // noticed.
    test::settle();
    EXPECT_FALSE(found) << "no answer over keys not built yet";
    held.release();
    ASSERT_TRUE(test::pumpUntil([&] { return found.has_value(); }));
    // The initials of 白银市场 and 白银二号 both begin with BY. An answer from a half-built index could
    // hold 3086 and lack 3088, which is the last market given.
    EXPECT_EQ(*found, (QStringList{QStringLiteral("3086"), QStringLiteral("3088")})) << "both markets, not part of them";
    // The set is written by the thread that builds the keys, so it is read under the same mutex.
    std::lock_guard<std::mutex> lock(held.mutex);
    // Without this the next check would also pass if the key function had never been called.
    EXPECT_FALSE(held.threads.isEmpty());
    EXPECT_FALSE(held.threads.contains(QThread::currentThread())) << "a key was built on the GUI thread";
}

// A search is left open while its owner is deleted. Its callback writes to a local variable, so a
// late call is what this test must catch.
TEST_F(LogonScreensTest, AMarketSearchOfAScreenLeftWhileItsKeysAreBuiltReachesNothing)
{
    HeldKeys held;
    bool shown = false;
    {
        // A plain object stands in for the screen, since all that matters here is that it is the
        // index's parent.
        auto* screen = new QObject;
        auto* index = new TradeManager_MarketIndex({market("3086", "白银市场"), market("3087", "黄金交易中心")}, screen,
                                                   held.function());
        index->searchWithText(QStringLiteral("by"), [&shown](const TradeManager_MarketIndex::Markets&) { shown = true; });
        // The keys go on only as the screen is closing: the search answers while it goes.
        QObject::connect(index, &QObject::destroyed, [&held] { held.release(); });
        // Deleting the parent deletes the index as its child. The destroyed signal comes from the
        // QObject destructor, which runs after that of TradeManager_MarketIndex, so the keys are
        // released only once that part is gone.
        delete screen;
    }
    // An answer queued during the deletion would be delivered here, before the flag is read.
    test::settle();
    EXPECT_FALSE(shown);
}

// Two searches follow each other without a pause, and the list must end on the second. A text
// without matches then swaps the rows for the no-result view.
TEST_F(LogonScreensTest, InPlaceListShowsTheLatestSearchAndTheNoResultView)
{
    auto* screen = show(new TradeManager_SelectMarketLogonVC);
    auto* list = screen->selectedMarketInputView();
    ASSERT_NE(list, nullptr);
    // Starting to type with an empty field would offer the history, and with none kept the list
    // stays hidden.
    list->textBegin(QString());
    EXPECT_FALSE(list->isVisible()) << "no history yet";
    // The two texts differ in their number of matches: b occurs in BYSC and in ABCMARKET and so
    // finds two markets, BYS finds one. Waiting for exactly one row therefore waits for the second
    // answer.
    list->TextChange(QStringLiteral("b"));
    list->TextChange(QStringLiteral("BYS"));
    ASSERT_TRUE(test::pumpUntil([&] { return list->shownMarkets().size() == 1; }));
    // A late answer to the first search would arrive here and bring back two rows.
    test::settle();
    EXPECT_EQ(list->shownMarkets().first()->marketName, QStringLiteral("白银市场"));
    EXPECT_FALSE(list->showsNoResult());
    list->TextChange(QStringLiteral("xyz"));
    ASSERT_TRUE(test::pumpUntil([&] { return list->showsNoResult(); }));
    EXPECT_TRUE(list->shownMarkets().isEmpty());
}

// Follows the market history from a pick in the list to the file, on to leaving the screen, and to
// clearing it.
TEST_F(LogonScreensTest, HistoryMovesToTheFrontWithoutDuplicatesAndIsKeptOrCleared)
{
    auto* screen = show(new TradeManager_SelectMarketLogonVC);
    auto* list = screen->selectedMarketInputView();
    // A copy of the array, so its positions stay fixed while the screen works on its own data.
    const auto markets = TradeManager_MemoryData::getInstance()->allMarketInfoArray;
    list->textBegin(QString());
    list->TextChange(QStringLiteral("by"));
    ASSERT_TRUE(test::pumpUntil([&] { return list->shownMarkets().size() == 1; }));
    // Picks the single row found, as a tap would; the market's name lands in the text field.
    list->didSelectRowAtIndexPath(list->tableView(), IndexPath{0, 0});
    EXPECT_EQ(screen->selectMarketTF->text(), QStringLiteral("白银市场"));
    // Mind the sense of this flag: it is false once a market has been picked, and true while none
    // is.
    EXPECT_FALSE(screen->isLegitimate);
    // 3086 goes to the front first, then 3087 goes ahead of it. 3087 was also picked above and
    // must still stand just once, so the result is 3087, 3086.
    list->updateHistoryArraysWithMarketInfo(markets[0]);
    list->updateHistoryArraysWithMarketInfo(markets[1]);
    QStringList ids;
    for (const auto& m : list->tempHistoryArray) ids << m->marketID;
    EXPECT_EQ(ids, (QStringList{QStringLiteral("3087"), QStringLiteral("3086")}));

    // Leaving keeps it; the next screen reads it back.
    nav->pushViewController(new ViewController, false);
    test::settle();
    QStringList stored;
    for (const auto& m : TradeManager_WriteToFile::getMarketHistoryArray()) stored << m->marketID;
    EXPECT_EQ(stored, ids);

    list->textBegin(QString());
    // Clearing has to empty the list in memory as well as the file; if the file kept its records,
    // the next screen would read them back.
    list->cleanHistory();
    EXPECT_TRUE(list->tempHistoryArray.isEmpty());
    EXPECT_TRUE(TradeManager_WriteToFile::getMarketHistoryArray().isEmpty());
    // With the history gone, an empty field again has nothing to offer, as at the start of
    // InPlaceListShowsTheLatestSearchAndTheNoResultView.
    list->textBegin(QString());
    EXPECT_FALSE(list->isVisible());
}

// Each case fails one check and passes those before it. The first leaves everything empty and
// still gets the message about the trader ID, so that check comes before the ones on password and
// market.
TEST_F(LogonScreensTest, ValidationMessagesInOrder)
{
    const struct {
        const char* name;
        const char* trader;
        const char* password;
        const char* market;
        // Whether a market was picked from the list, apart from what the field says. The last two
        // cases need both: one picks and empties the text, the other has text and no pick.
        bool chosen;
        const char* message;
    } cases[] = {
        {"no trader ID", "", "", "", false, "账号不能为空"},
        {"no password", "T1", "", "黄金", true, "密码不能为空"},
        {"no market", "T1", "p", "", true, "请选择市场"},
        {"typed, never picked", "T1", "p", "黄金", false, "市场不合法"},
    };
    for (const auto& c : cases) {
        auto* screen = show(new TradeManager_SelectMarketLogonVC);
        // Choosing fills the market field, so it must come before the setText below, which puts in
        // the text the case wants.
        if (c.chosen) screen->chooseMarketFromList(TradeManager_MemoryData::getInstance()->allMarketInfoArray[0]);
        screen->traderIDTF->setText(QString::fromLatin1(c.trader));
        screen->traderPWTF->setText(QString::fromLatin1(c.password));
        screen->selectMarketTF->setText(QString::fromUtf8(c.market));
        screen->logonBtnClick();
        test::settle();
        EXPECT_EQ(alertMessage(), QString::fromUtf8(c.message)) << c.name;
        // A name that was typed and not picked is also wiped from the field, so the trader has to
        // choose again.
        if (QLatin1String(c.name) == QLatin1String("typed, never picked")) {
            EXPECT_TRUE(screen->selectMarketTF->text().isEmpty()) << c.name;
        }
        // The alert has to go before the next case, or alertMessage could read this one again.
        AlertController::dismissPresentedAlerts();
        window.reset();
        test::settle();
    }
    // None of the four cases may have got as far as the logon.
    EXPECT_TRUE(logon->taken().isEmpty());
}

TEST_F(LogonScreensTest, SuccessWritesTheHistoryAndLeavesTheMainPageAlone)
{
    auto* screen = show(new TradeManager_SelectMarketLogonVC);
    // Market 3087 is the choice, and the logon below must name it even though the field is then
    // given other text.
    screen->chooseMarketFromList(TradeManager_MemoryData::getInstance()->allMarketInfoArray[1]);
    screen->selectMarketTF->setText(QStringLiteral("其他文字"));   // typed after choosing: the choice stays
    screen->traderIDTF->setText(QStringLiteral("T0009"));
    screen->traderPWTF->setText(QStringLiteral("secret"));
    screen->logonBtnClick();
    ASSERT_TRUE(test::pumpUntil([&] { return topClass() == QLatin1String("qorv::TradeManager_TradeMainPageVC"); }));
    // The main page replaces the logon screen on the stack, so going back cannot lead to the
    // logon.
    EXPECT_EQ(nav->viewControllers().size(), 1);
    // The last word tells that the logon came from a screen and not from the list.
    EXPECT_EQ(logon->taken(), QStringList{QStringLiteral("3087 T0009 secret screen")});
    const auto stored = TradeManager_WriteToFile::getHistoryTradersInformation();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0]->traderID, QStringLiteral("T0009"));
    EXPECT_EQ(stored[0]->marketID, QStringLiteral("3087"));
    // The stored record has an empty member ID, not the -1 that the memory data holds.
    EXPECT_EQ(stored[0]->memberID, QStringLiteral(""));
}

TEST_F(LogonScreensTest, RefusalKeepsTheFields)
{
    // Set before the button is pressed, because the scripted logon reads it when it runs.
    logon->succeed = false;
    auto* screen = show(new TradeManager_SelectMarketLogonVC);
    screen->chooseMarketFromList(TradeManager_MemoryData::getInstance()->allMarketInfoArray[0]);
    screen->traderIDTF->setText(QStringLiteral("T0009"));
    screen->traderPWTF->setText(QStringLiteral("secret"));
    screen->logonBtnClick();
    // The call is recorded before the answer is made, so this shows only that the logon has begun,
    // not that the screen has heard of the refusal.
    ASSERT_TRUE(test::pumpUntil([&] { return !logon->taken().isEmpty(); }));
    // The logon is taken on a worker and its refusal handed back after it: the spinner
    // goes when the refusal has arrived, which a loaded machine may take a while to do.
    EXPECT_TRUE(test::pumpUntil([&] { return !screen->activityIndicatorView()->isVisible(); }));
    test::settle();
    // The same screen object is still on top, so the trader can correct the password in place.
    EXPECT_EQ(nav->topViewController(), screen);
    EXPECT_EQ(screen->traderPWTF->text(), QStringLiteral("secret"));
    EXPECT_FALSE(screen->activityIndicatorView()->isVisible());
    // Only a logon that succeeded is written to the history.
    EXPECT_TRUE(TradeManager_WriteToFile::getHistoryTradersInformation().isEmpty());
}

TEST_F(LogonScreensTest, SingleMarketModeLogsOnToTheFirstMarket)
{
    // Has to be set before the screen is made, as the screen below already comes up without its
    // market choice.
    TradeManager_MemoryData::getInstance()->MEMBERID = QStringLiteral("86");
    auto* screen = show(new TradeManager_SelectMarketLogonVC);
    EXPECT_FALSE(screen->selectedMarketView->isVisible());
    // The in-place search list is not made at all in this mode, so code using it must allow for
    // null.
    EXPECT_EQ(screen->selectedMarketInputView(), nullptr);
    screen->traderIDTF->setText(QStringLiteral("T0009"));
    screen->logonBtnClick();
    test::settle();
    // With the trader ID given and no market picked, the message is about the password: the market
    // is not asked for here.
    EXPECT_EQ(alertMessage(), QStringLiteral("密码不能为空"));
    AlertController::dismissPresentedAlerts();
    screen->traderPWTF->setText(QStringLiteral("p"));
    screen->logonBtnClick();
    ASSERT_TRUE(test::pumpUntil([&] { return !logon->taken().isEmpty(); }));
    // Market 3086 is the first in the array, used although nobody chose it.
    EXPECT_EQ(logon->taken(), QStringList{QStringLiteral("3086 T0009 p screen")});
}

// The grid chooser shows each market's logo from the file server over its name; a market
// with no logo address shows none; a tap on the logo chooses its market.
TEST_F(LogonScreensTest, GridChooserShowsEachMarketsLogo)
{
    // A local server plays the file server, so the test controls each logo and sees which paths
    // were asked for.
    test::FakeHttpServer files;
    // One flat colour for each path: the colour found in a cell tells whose logo it shows, so
    // swapped logos would be noticed.
    const QMap<QString, QColor> colours = {{QStringLiteral("/file/images/m3086.png"), Qt::red},
                                           {QStringLiteral("/file/images/m3087.png"), Qt::blue}};
    files.setHandler([colours](const test::RecordedRequest& req) {
        test::FakeReply reply;
        // A path outside the table gets a 404, so a wrongly joined address ends as a missing logo
        // and not as some other picture.
        if (!colours.contains(req.path)) {
            reply.status = 404;
            return reply;
        }
        reply.contentType = QStringLiteral("image/png");
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(colours.value(req.path));
        // The buffer writes straight into the reply's body, so the PNG is complete there once save
        // returns.
        QBuffer buffer(&reply.body);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return reply;
    });
    auto m = TradeManager_MemoryData::getInstance();
    // The server address ends in /file/ and the logo is relative to it: images/m3086.png becomes
    // /file/images/m3086.png, the path the handler looks up.
    m->quilvr_fileServer = files.url(QStringLiteral("/file/"));
    m->allMarketInfoArray[0]->logo = QStringLiteral("images/m3086.png");
    m->allMarketInfoArray[1]->logo = QStringLiteral("images/m3087.png");
    m->allMarketInfoArray[2]->logo = QString();   // the third market names no logo

    auto* chooser = show(new TradeManager_SelectedMarketVC);
    std::shared_ptr<MarketVO> chosen;
    // The chooser hands the tapped market to this block, which here just keeps it for the check at
    // the end.
    chooser->returnMarketBlock = [&](const std::shared_ptr<MarketVO>& market) { chosen = market; };
    const auto cells = chooser->cells();
    ASSERT_EQ(cells.size(), 3);
    const auto shows = [](const TradeManager_SelectedMarketVCCell* cell, const QColor& colour) {
        const QImage image = cell->cellImage->image().toImage();
        // The null test comes first because a null image has no pixel to read. The centre is far
        // from the edges, where scaling or rounding could blend the colour.
        return !image.isNull() && image.pixelColor(image.width() / 2, image.height() / 2) == colour;
    };
    // The logos come over HTTP after the cells exist, so the test waits for both before it looks
    // at the rest.
    ASSERT_TRUE(test::pumpUntil([&] { return shows(cells[0], Qt::red) && shows(cells[1], Qt::blue); }));
    EXPECT_EQ(cells[0]->cellLabe->text(), QStringLiteral("黄金交易中心"));
    EXPECT_EQ(cells[1]->cellLabe->text(), QStringLiteral("白银市场"));
    EXPECT_EQ(cells[2]->cellLabe->text(), QStringLiteral("Abc Market"));
    EXPECT_TRUE(cells[2]->cellImage->image().isNull());
    EXPECT_TRUE(cells[0]->cellImage->isVisible());
    // The logo must be fetched a single time, even though the cell may be painted often.
    EXPECT_EQ(files.requestedPaths().count(QStringLiteral("/file/images/m3086.png")), 1);

    // The tap goes to the picture rather than to the cell around it, so the picture must not
    // swallow it.
    test::tapOnTop(cells[1]->cellImage, cells[1]->cellImage->rect().center());
    test::settle();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->marketID, QStringLiteral("3087"));
}

// More markets than the window is tall: the grid scrolls by the wheel, so the last market
// can be seen and tapped; the cells keep to the room the scroll bar leaves.
TEST_F(LogonScreensTest, TheGridChooserScrollsToAMarketPastTheWindowsHeight)
{
    auto m = TradeManager_MemoryData::getInstance();
    m->allMarketInfoArray.clear();
    // Forty markets are enough to reach below a window 600 points tall, which the check on the
    // last cell confirms.
    for (int i = 0; i < 40; ++i) {
        const QByteArray id = QByteArray::number(5000 + i);
        m->allMarketInfoArray.append(market(id.constData(), QStringLiteral("市场%1").arg(i).toUtf8().constData()));
    }
    auto* screen = show(new TradeManager_SelectMarketLogonVC);
    window->resize(window->width(), 600);
    screen->gotoSelectedMarketBtnclick();
    test::settle();
    auto* chooser = qobject_cast<TradeManager_SelectedMarketVC*>(screen->presentedViewController());
    ASSERT_TRUE(chooser);
    // The scroll area is found by its object name, so renaming collectionView breaks this test and
    // the two on keys.
    auto* scroll = chooser->findChild<QScrollArea*>(QStringLiteral("collectionView"));
    ASSERT_TRUE(scroll);
    QWidget* viewport = scroll->viewport();
    const auto cells = chooser->cells();
    ASSERT_EQ(cells.size(), 40);
    const auto inView = [&](QWidget* cell) {
        // The cell's rectangle is moved into the viewport's coordinates and must lie wholly
        // inside, so a row cut off at the edge does not count as seen.
        return viewport->rect().contains(QRect(cell->mapTo(viewport, QPoint(0, 0)), cell->size()));
    };
    TradeManager_SelectedMarketVCCell* last = cells.last();
    ASSERT_FALSE(inView(last)) << "the last market starts below the window";
    // The point at x = width is the cell's right edge; past the viewport's width it would lie
    // under the scroll bar or be cut off.
    for (auto* cell : cells) EXPECT_LE(cell->mapTo(viewport, QPoint(cell->width(), 0)).x(), viewport->width());

    // Stops after forty turns, so a grid that does not scroll fails at the assertion below and
    // does not loop for ever.
    for (int turn = 0; turn < 40 && !inView(last); ++turn) {
        // The window system hands a wheel over a cell on to the grid; the test turns it there.
        const QPointF at(viewport->rect().center());
        // Qt counts a wheel in eighths of a degree, and 120 is one notch of a usual mouse; the
        // minus sign turns it towards the user, which scrolls down.
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }
    ASSERT_TRUE(inView(last));
    // The helper's result is compared with the cell, to show that the tap landed on the last
    // market and on nothing lying over it.
    EXPECT_EQ(test::tapOnTop(last, last->rect().center()), last);
    test::settle();
    // Counting starts at 0, so the last of forty markets is 市场39.
    EXPECT_EQ(screen->selectMarketTF->text(), QStringLiteral("市场39"));
    EXPECT_FALSE(screen->isLegitimate);
}

// The same grid by the keys a desktop trader pages with, typed in the grid or in its search
// bar: Down moves it by one row of markets, PageDown by the height shown, Ctrl+End to the
// last market at once; the search bar keeps its text and no market is chosen on the way.
TEST_F(LogonScreensTest, TheGridChooserPagesByTheKeys)
{
    auto* chooser = presentGridChooser(80);
    ASSERT_TRUE(chooser);
    std::shared_ptr<MarketVO> chosen;
    // The test takes over the block, so a market chosen by one of the keys would turn up here.
    chooser->returnMarketBlock = [&](const std::shared_ptr<MarketVO>& market) { chosen = market; };
    auto* scroll = chooser->findChild<QScrollArea*>(QStringLiteral("collectionView"));
    ASSERT_TRUE(scroll);
    QWidget* viewport = scroll->viewport();
    const auto cells = chooser->cells();
    ASSERT_EQ(cells.size(), 80);
    QWidget* last = cells.last();
    // The height is measured in the viewport, so it shrinks as the grid scrolls down and is
    // negative for a cell gone past the top.
    const auto top = [&](QWidget* cell) { return cell->mapTo(viewport, QPoint(0, 0)).y(); };
    const auto inView = [&] {
        return viewport->rect().contains(QRect(last->mapTo(viewport, QPoint(0, 0)), last->size()));
    };
    // The first cell of the second row: four markets to a row.
    ASSERT_EQ(top(cells.at(3)), top(cells.at(0)));
    // Cells 0 to 3 share a row and cell 4 begins the next, so 80 markets make 20 rows. The checks
    // on Down use cell 4 and depend on this.
    ASSERT_GT(top(cells.at(4)), top(cells.at(0)));
    enum class First { Row, Page, End };
    const struct {
        const char* way;
        QWidget* typedIn;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        First first;   // how far the first press goes
    } ways[] = {{"Down in the grid", scroll, Qt::Key_Down, Qt::NoModifier, First::Row},
                {"PageDown in the grid", scroll, Qt::Key_PageDown, Qt::NoModifier, First::Page},
                {"Ctrl+End in the grid", scroll, Qt::Key_End, Qt::ControlModifier, First::End},
                {"Down in the search bar", chooser->searchBar, Qt::Key_Down, Qt::NoModifier, First::Row},
                {"PageDown in the search bar", chooser->searchBar, Qt::Key_PageDown, Qt::NoModifier, First::Page},
                {"Ctrl+End in the search bar", chooser->searchBar, Qt::Key_End, Qt::ControlModifier, First::End}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        // Each way begins at the top, as the one before it ended at the last market.
        scroll->verticalScrollBar()->setValue(0);
        w.typedIn->setFocus(Qt::OtherFocusReason);
        test::settle();
        // Without this, a key sent to some other widget could pass or fail for the wrong reason.
        ASSERT_EQ(window->focusWidget(), w.typedIn);
        ASSERT_FALSE(inView());
        // Heights before the first press. If the rows stood at 0 and 100, Down would have to bring
        // the second row from 100 to 0.
        const int firstRow = top(cells.at(0)), secondRow = top(cells.at(4)), lastRow = top(last);
        const auto press = [&] {
            QKeyEvent e(QEvent::KeyPress, w.key, w.mods);
            // Sent to whatever has the focus at that moment and not to the widget named in the
            // table, so a press that moves the focus sends the next one elsewhere, as for a real
            // user.
            QApplication::sendEvent(window->focusWidget(), &e);
            test::settle();
        };
        press();
        switch (w.first) {
        case First::Row: EXPECT_EQ(top(cells.at(4)), firstRow) << "the second row stands where the first stood"; break;
        // The whole grid moves up by the visible height, so the last cell, still far below, rises
        // by exactly that much.
        case First::Page: EXPECT_EQ(top(last), lastRow - viewport->height()); break;
        case First::End: EXPECT_TRUE(inView()); break;
        }
        EXPECT_NE(top(cells.at(4)), secondRow);
        // From the top, 19 steps of one row bring the last of 20 rows to the top of the viewport,
        // so 60 presses are ample for Down and the loop still ends if the grid stands still.
        for (int presses = 1; presses < 60 && !inView(); ++presses) press();
        ASSERT_TRUE(inView());
        EXPECT_EQ(window->focusWidget(), w.typedIn);
        EXPECT_TRUE(chooser->searchBar->text().isEmpty());
        // The cell count is unchanged, so the keys typed in the search bar did not narrow the
        // grid.
        EXPECT_EQ(chooser->cells().size(), 80);
        EXPECT_FALSE(chosen);
    }
}

// The grid takes the keys as it is presented (PageDown pages it before any click), and
// with the search bar's keyboard bar up its last row still scrolls into sight above the
// bar, nothing over it.
TEST_F(LogonScreensTest, TheGridChooserTakesTheKeysAndKeepsItsLastRowAboveTheKeyboardBar)
{
    auto* chooser = presentGridChooser(80);
    ASSERT_TRUE(chooser);
    auto* scroll = chooser->findChild<QScrollArea*>(QStringLiteral("collectionView"));
    ASSERT_TRUE(scroll);
    // Checked before the test sets any focus itself, since the next press depends on it.
    EXPECT_EQ(window->focusWidget(), scroll) << "the grid takes the keys as it comes up";
    QKeyEvent page(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(window->focusWidget(), &page);
    test::settle();
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0) << "PageDown pages at once";

    // Focus in the search bar is what brings up the keyboard bar, and the grid must then give up
    // the room it takes.
    chooser->searchBar->setFocus(Qt::OtherFocusReason);
    test::settle();
    QWidget* panel = InputViews::activePanel();
    ASSERT_TRUE(panel && panel->isVisible()) << "the keyboard bar is up";
    // Panel and grid may have different parents, so both are taken through screen coordinates into
    // those of the window before they are compared.
    const int barTop = window->mapFromGlobal(panel->mapToGlobal(QPoint(0, 0))).y();
    QWidget* viewport = scroll->viewport();
    EXPECT_LE(window->mapFromGlobal(viewport->mapToGlobal(QPoint(0, viewport->height()))).y(), barTop)
        << "the grid ends above the bar";
    // At its maximum the scroll bar shows the end of the grid, where a row hidden behind the bar
    // could not be scrolled any higher.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    test::settle();
    QWidget* last = chooser->cells().last();
    const QRect lastInWindow(window->mapFromGlobal(last->mapToGlobal(QPoint(0, 0))), last->size());
    EXPECT_LE(lastInWindow.bottom(), barTop) << "the last row is not under the bar";
    // Asks the window which widget is on top at the middle of the cell; any overlay there would be
    // returned in the cell's place.
    EXPECT_EQ(window->childAt(lastInWindow.center()), last) << "nothing lies over the last row";
}

// The shell as the logon screen reaches it: each ask hands out a new account-opening page.
class OpeningShell : public ProtocolFrameWorkCommunicate {
public:
    // A new page for each call: the screen pushes it, so one page kept here and handed out twice
    // could already be gone with its window. The object name lets the test recognise it.
    ViewController* getSelectedMemberVC() override
    {
        ++asked;
        auto* page = new ViewController;
        page->setObjectName(QStringLiteral("shellOpenAccountPage"));
        return page;
    }
    // The remaining calls are answered with null or true just to complete the interface; the test
    // looks at getSelectedMemberVC alone.
    ViewController* gotoQuotationView(const CommodityVO&) override { return nullptr; }
    bool gotoTradeViewByTradeVO(const TradeVO&) override { return true; }
    ProtocolQuotationCommunicate* QuotationCommunicateDelegate() override { return nullptr; }
    ProtocolTradeManagerCommunicate* TradeManagerCommunicateDelegate() override { return nullptr; }
    bool gotoTradeViewByNavicationController(NavigationController*) override { return true; }
    int asked = 0;
};

// With several markets the button is there whatever the address says. With one market it depends
// on that market's address: given, the button is there; empty, it is not.
TEST_F(LogonScreensTest, OpenAccountButtonFollowsTheModeAndOpensTheShellsPage)
{
    const struct {
        const char* name;
        const char* memberID;
        const char* firstAddress;
        bool offered;
    } rows[] = {
        {"several markets: always offered", "-1", "", true},
        {"several markets with an address", "-1", "http://127.0.0.1:9/open-account/index.html", true},
        {"one market naming an address", "86", "http://127.0.0.1:9/open-account/index.html", true},
        {"one market without an address", "86", "", false},
    };
    auto shell = std::make_shared<OpeningShell>();
    auto m = TradeManager_MemoryData::getInstance();
    // The shell stays in place over the four rows, so its counter goes on from row to row.
    m->frameWorkCommunicate = shell;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m->MEMBERID = QLatin1String(row.memberID);
        // The address is set on the first market, the one that single-market mode works with, and
        // before the screen is made.
        m->allMarketInfoArray.first()->addUserURL = QLatin1String(row.firstAddress);
        auto* screen = show(new TradeManager_SelectMarketLogonVC);
        const QList<BarButtonItem*> right = screen->navigationItem()->rightBarButtonItems();
        if (!row.offered) {
            EXPECT_EQ(screen->openAccountItem(), nullptr);
            // Not just the accessor but the navigation bar too must be without a button.
            EXPECT_TRUE(right.isEmpty());
            continue;
        }
        ASSERT_NE(screen->openAccountItem(), nullptr);
        EXPECT_EQ(right, QList<BarButtonItem*>{screen->openAccountItem()});
        EXPECT_EQ(screen->openAccountItem()->title(), QStringLiteral("在线开户"));
        // Counted from here, as earlier rows have already raised the number.
        const int before = shell->asked;
        screen->openAccountItem()->trigger();
        test::settle();
        EXPECT_EQ(shell->asked, before + 1);
        EXPECT_EQ(nav->topViewController()->objectName(), QStringLiteral("shellOpenAccountPage"));
        // The account page lies on top of the logon screen, so the trader can go back to it.
        EXPECT_EQ(nav->viewControllers().size(), 2);
    }
}

TEST_F(LogonScreensTest, PendingRequestPreselectsItsMarketSubscriptionFirst)
{
    // The last case sets the rule: a subscription for market 9999, which is not in the array,
    // chooses nothing, even though the trade request names the existing market 3088.
    const struct {
        const char* name;
        const char* subscription;   // "" none
        const char* trade;
        const char* chosen;          // "" none
    } cases[] = {{"trade only", "", "3088", "3088"},
                 {"subscription first", "3087", "3088", "3087"},
                 {"subscription of a missing market", "9999", "3088", ""}};
    for (const auto& c : cases) {
        auto m = TradeManager_MemoryData::getInstance();
        const auto pending = [](const char* market) -> std::optional<TradeVO> {
            // An empty ID gives no request at all, and setting that also removes what the pass
            // before left behind.
            if (!*market) return std::nullopt;
            TradeVO t;
            t.marketID = QString::fromLatin1(market);
            return t;
        };
        m->setIssueCommodityVO(pending(c.subscription));
        m->setTradeCommodityVO(pending(c.trade));
        auto* screen = show(new TradeManager_SelectMarketLogonVC);
        EXPECT_EQ(screen->selectMarketVO ? screen->selectMarketVO->marketID : QString(), QString::fromLatin1(c.chosen)) << c.name;
        // The flag is the opposite of having a choice: 3088 chosen gives false, nothing chosen
        // gives true.
        EXPECT_EQ(screen->isLegitimate, !*c.chosen) << c.name;
        window.reset();
        test::settle();
    }
}

TEST_F(LogonScreensTest, GoingBackToTheListDropsPendingRequests)
{
    // One history trader is enough for the list to have a row; without it the list would have
    // nothing to show.
    writeHistory({history("3086", "T0001")});
    auto m = TradeManager_MemoryData::getInstance();
    TradeVO trade;
    trade.marketID = QStringLiteral("3086");
    m->setTradeCommodityVO(trade);
    auto* list = show(new TradeManager_LogonListVC);
    list->addTrader();
    test::settle();
    ASSERT_EQ(topClass(), QStringLiteral("qorv::TradeManager_SelectMarketLogonVC"));
    // The request must outlive the push, because the market-select screen uses it to choose its
    // market.
    EXPECT_TRUE(m->tradeCommodityVO());
    // Going back means the trader gave up that logon. A request kept longer would steer a later
    // logon to its market.
    nav->popViewController(false);
    test::settle();
    EXPECT_FALSE(m->tradeCommodityVO());
    EXPECT_FALSE(m->issueCommodityVO());
}

// ---------------------------------------------------------------- the logon list

TEST_F(LogonScreensTest, BindingButtonShownFromTwoHistoryTradersWithBindingOff)
{
    // One trader first, then two, then two bound ones: the three states go through the same list,
    // with initData reading the stored traders anew.
    writeHistory({history("3086", "T0001")});
    auto* list = show(new TradeManager_LogonListVC);
    EXPECT_FALSE(list->bindingBtn->isVisible());
    writeHistory({history("3086", "T0001"), history("3087", "T0002")});
    list->initData();
    EXPECT_TRUE(list->bindingBtn->isVisible());
    writeBound();
    list->initData();
    EXPECT_FALSE(list->bindingBtn->isVisible()) << "binding on";
    EXPECT_EQ(list->bindingDataArray.size(), 2);
    // The history holds three traders, but T0002 and T0003 are bound and shown in the other table,
    // so T0001 alone is left here.
    EXPECT_EQ(list->tradersArray.size(), 1);
}

// An empty list has no use, so it gives way. As the first screen it is replaced by the
// market-select logon, while a pushed list goes back to the page beneath it.
TEST_F(LogonScreensTest, DeletingTheLastRowLeavesTheList)
{
    for (bool pushed : {false, true}) {
        writeHistory({history("3086", "T0001")});
        auto* list = new TradeManager_LogonListVC;
        if (pushed) {
            // A plain page goes underneath, so that the list has somewhere to go back to.
            show(new ViewController);
            nav->pushViewController(list, false);
            test::settle();
        } else {
            show(list);
        }
        auto actions = list->historyTableView->editActionsForRow(IndexPath{0, 0});
        ASSERT_EQ(actions.size(), 1);
        EXPECT_EQ(actions[0].title, QStringLiteral("删除"));
        ASSERT_TRUE(list->historyTableView->performEditAction(IndexPath{0, 0}, QStringLiteral("删除")));
        test::settle();
        EXPECT_EQ(alertMessage(), QStringLiteral("确定删除账号"));
        // The first button confirms; the row is not deleted until it is pressed.
        AlertController::topAlert()->pressAction(0);
        test::settle();
        // One screen remains in both ways, so only the class checked next tells replacing from
        // going back.
        ASSERT_EQ(nav->viewControllers().size(), 1) << pushed;
        EXPECT_EQ(topClass(), pushed ? QStringLiteral("qorv::ViewController") : QStringLiteral("qorv::TradeManager_SelectMarketLogonVC"));
        // The record must be gone from the file as well, or the next start would show the list
        // again.
        EXPECT_TRUE(TradeManager_WriteToFile::getHistoryTradersInformation().isEmpty());
        window.reset();
        test::settle();
    }
}

TEST_F(LogonScreensTest, HistoryRowOpensTheLogonModeScreen)
{
    writeHistory({history("3086", "T0001"), history("3087", "T0002")});
    auto* list = show(new TradeManager_LogonListVC);
    // Rows count from 0, so this is the second trader, T0002.
    list->didSelectRowAtIndexPath(list->historyTableView, IndexPath{0, 1});
    test::settle();
    auto* screen = qobject_cast<TradeManager_BindingOrLogonTraderVC*>(nav->topViewController());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isLogon);
    EXPECT_EQ(screen->trader->traderID, QStringLiteral("T0002"));
    // This trader is not bound, so there is no protection password to hand on.
    EXPECT_TRUE(screen->bindingPassword.isEmpty());
}

TEST_F(LogonScreensTest, BoundRowLogsOnWithTheProtectionPasswordHeld)
{
    writeBound();
    // Held in memory beforehand, so the row can log on at once without asking for it on the
    // keyboard.
    TradeManager_MemoryData::getInstance()->setBindingPassword(QStringLiteral("123456"));
    auto* list = show(new TradeManager_LogonListVC);
    ASSERT_EQ(list->bindingDataArray.size(), 2);
    // The second bound record is T0003 on market 3088, the one whose password holds a comma.
    list->didSelectRowAtIndexPath(list->bindingTableView, IndexPath{0, 1});
    ASSERT_TRUE(test::pumpUntil([&] { return topClass() == QLatin1String("qorv::TradeManager_TradeMainPageVC"); }));
    // A password may itself hold commas.
    EXPECT_EQ(logon->taken(), QStringList{QStringLiteral("3088 T0003 pw,3 list")});
    // As after a logon from the screen, the main page is left alone on the stack.
    EXPECT_EQ(nav->viewControllers().size(), 1);
}

TEST_F(LogonScreensTest, RefusedBoundLogonForgetsThePasswordAndOffersTheLogonScreen)
{
    writeBound();
    // The stored record opens, and it is the server that refuses.
    // BoundRecordThatDoesNotOpenCountsAsRefused covers the other way to fail.
    logon->succeed = false;
    logon->refusal = QStringLiteral("密码错误");
    TradeManager_MemoryData::getInstance()->setBindingPassword(QStringLiteral("123456"));
    auto* list = show(new TradeManager_LogonListVC);
    list->didSelectRowAtIndexPath(list->bindingTableView, IndexPath{0, 0});
    ASSERT_TRUE(test::pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(logon->taken(), QStringList{QStringLiteral("3087 T0002 pw2 list")});
    // The refusal comes first, then a line break and further text, so only the beginning is
    // compared.
    EXPECT_TRUE(alertMessage().startsWith(QStringLiteral("密码错误\n")));
    EXPECT_TRUE(TradeManager_MemoryData::getInstance()->bindingPassword().isEmpty());
    // The shared password is cleared, but the list keeps its own copy to give to the logon screen,
    // which needs it to store a corrected password.
    EXPECT_EQ(list->tempBindingPasswork, QStringLiteral("123456"));
    // The first button opens the logon screen for the same trader, with that copy handed over.
    AlertController::topAlert()->pressAction(0);
    test::settle();
    auto* screen = qobject_cast<TradeManager_BindingOrLogonTraderVC*>(nav->topViewController());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isLogon);
    EXPECT_EQ(screen->trader->traderID, QStringLiteral("T0002"));
    EXPECT_EQ(screen->bindingPassword, QStringLiteral("123456"));
}

TEST_F(LogonScreensTest, BoundRecordThatDoesNotOpenCountsAsRefused)
{
    writeBound();
    // Not the password the records were enciphered under, so the trader password cannot be
    // recovered from them.
    TradeManager_MemoryData::getInstance()->setBindingPassword(QStringLiteral("654321"));
    auto* list = show(new TradeManager_LogonListVC);
    list->didSelectRowAtIndexPath(list->bindingTableView, IndexPath{0, 0});
    // The copy kept by the list is the sign that the refusal has been dealt with, since it is
    // empty until then.
    ASSERT_TRUE(test::pumpUntil([&] { return !list->tempBindingPasswork.isEmpty(); }));
    // Failing to open the record ends the attempt before the logon sequence is asked, so nothing
    // reaches the server.
    EXPECT_TRUE(logon->taken().isEmpty());
    EXPECT_TRUE(TradeManager_MemoryData::getInstance()->bindingPassword().isEmpty());
    EXPECT_EQ(topClass(), QStringLiteral("qorv::TradeManager_LogonListVC"));
}

// ---------------------------------------------------------------- bind-or-logon, logon mode

TEST_F(LogonScreensTest, LogonModeLookEmptyPasswordAndSuccess)
{
    writeBound();
    auto* screen = new TradeManager_BindingOrLogonTraderVC;
    // Trader, mode and protection password are set before the screen is shown, because its look
    // depends on them.
    screen->trader = history("3087", "T0002");
    screen->isLogon = true;
    screen->bindingPassword = QStringLiteral("123456");
    show(screen);
    // Agreement, its link and the message belong to binding, so none of them may show in logon
    // mode.
    EXPECT_FALSE(screen->agreeBtn->isVisible());
    EXPECT_FALSE(screen->serviceAgreementBtn->isVisible());
    EXPECT_FALSE(screen->messageLable->isVisible());
    EXPECT_EQ(screen->bindingOrLogonBtn->title(), Bundle(TradeManagerCommunicate::bundleName()).localizedString(QStringLiteral("logonTitle")));
    EXPECT_EQ(View::tag(screen->bindingOrLogonBtn), 1);
    // The history record given holds just the market's ID; the name is found through that ID in
    // the market array.
    EXPECT_EQ(screen->marketNameLabel->text(), QStringLiteral("白银市场"));

    screen->bindingClick();
    test::settle();
    ASSERT_NE(AlertController::topAlert(), nullptr);
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("密码不能为空"));
    EXPECT_EQ(AlertController::topAlert()->displayedActionTitles(), QStringList{QStringLiteral("确  定")});
    AlertController::dismissPresentedAlerts();
    // The empty password was stopped in the screen, so no logon was recorded before the second
    // press.
    EXPECT_TRUE(logon->taken().isEmpty());

    screen->traderPWDTF->setText(QStringLiteral("newpw"));
    screen->bindingClick();
    ASSERT_TRUE(test::pumpUntil([&] { return topClass() == QLatin1String("qorv::TradeManager_TradeMainPageVC"); }));
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_EQ(logon->taken(), QStringList{QStringLiteral("3087 T0002 newpw screen")});
    // The bound record is enciphered again under the list's protection password.
    const auto bound = TradeManager_WriteToFile::getBindingTradersInformation();
    // Looks the record up by trader, so the check does not depend on the order in which the file
    // keeps them.
    const auto it = std::find_if(bound.begin(), bound.end(), [](const auto& b) { return b->traderID == QLatin1String("T0002"); });
    // Without this a missing record would be dereferenced in the next line.
    ASSERT_NE(it, bound.end());
    // Opening the stored record with the protection password must give the new trader password, so
    // the next logon from the list uses it.
    EXPECT_EQ((*it)->tradePassword(QStringLiteral("123456")), QStringLiteral("newpw"));
}

// The cases differ in how the screen is reached and filled in; the key press and the checks after
// it are the same for both.
TEST_F(LogonScreensTest, ReturnInThePasswordFieldLogsOnAsTheButtonDoes)
{
    // Both screens on which a trader types a trader password: the listed trader's logon
    // and the first logon of a trader not yet listed (添加账号).
    struct ReturnCase {
        const char* name;
        // Builds and fills in the screen and returns its password field. It runs inside the loop,
        // so the second screen is not made until the first window is gone.
        std::function<TextField*()> open;
        QString sent;
    };
    const QList<ReturnCase> cases = {
        {"listed trader's logon", [&]() -> TextField* {
             writeBound();
             auto* screen = new TradeManager_BindingOrLogonTraderVC;
             screen->trader = history("3087", "T0002");
             screen->isLogon = true;
             show(screen);
             screen->traderPWDTF->setText(QStringLiteral("newpw"));
             return screen->traderPWDTF;
         }, QStringLiteral("3087 T0002 newpw screen")},
        {"first logon of a trader", [&]() -> TextField* {
             auto* screen = show(new TradeManager_SelectMarketLogonVC);
             screen->chooseMarketFromList(TradeManager_MemoryData::getInstance()->allMarketInfoArray[1]);
             screen->traderIDTF->setText(QStringLiteral("T0009"));
             screen->traderPWTF->setText(QStringLiteral("secret"));
             return screen->traderPWTF;
         }, QStringLiteral("3087 T0009 secret screen")},
    };
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The record of logons grows over both cases, so only what is added after this point
        // belongs to the case.
        const qsizetype before = logon->taken().size();
        TextField* password = c.open();
        InputViews::becomeFirstResponder(password);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The event goes straight to the field and the button is not touched, so the logon can
        // only come from the Return key.
        QApplication::sendEvent(password, &press);
        ASSERT_TRUE(test::pumpUntil([&] { return topClass() == QLatin1String("qorv::TradeManager_TradeMainPageVC"); }));
        // Exactly one new logon: a key handled twice would leave two entries.
        EXPECT_EQ(logon->taken().mid(before), QStringList{c.sent});
        window.reset();
        test::settle();
    }
}

TEST_F(LogonScreensTest, LogonModeWithoutProtectionPasswordLeavesTheBoundRecord)
{
    writeBound();
    auto* screen = new TradeManager_BindingOrLogonTraderVC;
    screen->trader = history("3087", "T0002");
    screen->isLogon = true;
    // No bindingPassword is set, unlike in LogonModeLookEmptyPasswordAndSuccess, and that is the
    // whole difference under test.
    show(screen);
    screen->traderPWDTF->setText(QStringLiteral("newpw"));
    screen->bindingClick();
    // The logon itself does not need the protection password, so it succeeds with what was typed.
    ASSERT_TRUE(test::pumpUntil([&] { return topClass() == QLatin1String("qorv::TradeManager_TradeMainPageVC"); }));
    const auto bound = TradeManager_WriteToFile::getBindingTradersInformation();
    ASSERT_FALSE(bound.isEmpty());
    // The first record is T0002 and its stored text must be exactly as written before. Without the
    // protection password the new one cannot be enciphered, so the record keeps the old trader
    // password.
    EXPECT_EQ(bound[0]->traderPWD, QStringLiteral("T92mCSmJ7hNYQa9LYVjDXw=="));
}

} // namespace
