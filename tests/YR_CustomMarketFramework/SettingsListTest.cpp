// The settings list of the user centre, copying settings to and from the platform
// server, clearing the caches, leaving the account, and the two display screens.
#include "AccountFixture.h"

#include "HttpTrade/QorvLog.h"
#include "Quotation/QuotationCommunicate.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_HQRefreshTimeVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_HQStyleSetVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_OptionsListTableViewController.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_SettingsSync.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountSupport.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "YR_CustomMarketFramework/Util/News_NoticeDBManager.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>
#include <QFile>

using namespace qorv;
using namespace qorv::test;

namespace {

using List = CustomMarket_OptionsListTableViewController;

// Three trade types, of which just type 1 lists a market, m61. The upload test looks for that id
// in what is sent.
const QString kDisplayed = QStringLiteral(
    R"([{"tradeType":"1","selectedMarketList":["m61"]},{"tradeType":"2","selectedMarketList":[]},{"tradeType":"3","selectedMarketList":[]}])");

// Fixture for the tests that talk to the platform. The handler set in SetUp writes down each
// request it answers, and the tests read these notes back through the helpers below. A reply can
// be changed between two runs of one test, since the handler looks up the answers at the moment a
// request arrives.
class SettingsListTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        // Sync requests are answered by their KEY element; the rest by protocol.
        server.setHandler([this](const RecordedRequest& r) {
            const QString doc = decodeGB18030(r.body);
            const QString protocol = protocolOf(doc);
            const QString key = elementOf(doc, QStringLiteral("KEY"));
            FakeReply reply;
            // The handler and the test body both touch answers, sent and cookies, so each side
            // holds this mutex while it does. The helpers that hand out the lists return copies,
            // so a test can go through them without the lock.
            QMutexLocker lock(&answersMutex);
            // A request without a KEY element is noted with nothing after the colon, which is why
            // the logout test looks for "logout:".
            sent << protocol + QLatin1Char(':') + key;
            // Appended for each request, even when there is no cookie header, so that
            // cookies.at(i) belongs to sent.at(i).
            cookies << r.headers.value(QStringLiteral("cookie"));
            // The lookup goes from exact to general: first "protocol:KEY", then the protocol
            // alone, then a plain success with code 0. So an answer set for "scgxhxx:refreshTime"
            // makes that one upload key fail while the other four still succeed.
            const QString result = answers.value(protocol + QLatin1Char(':') + key,
                                                 answers.value(protocol, QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>")));
            reply.body = platformReply(protocol, result);
            // The request is already in sent here, so the first reply sets S1, the second S2 and
            // so on. A connection that keeps its cookies shows this by sending JSESSIONID with its
            // next request, and the test of the style's own connection relies on that.
            reply.headers << qMakePair(QStringLiteral("Set-Cookie"), QStringLiteral("JSESSIONID=S%1; Path=/").arg(sent.size()));
            return reply;
        });
    }

    List* showList()
    {
        auto* list = show(new List);
        list->loadViewIfNeeded();
        return list;
    }
    // Runs a sync from its row and waits for its alert.
    QString runSync(List* list, const QString& row)
    {
        list->didSelectRow(row);
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot
        // stand in a function that returns a QString.
        EXPECT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        const QString message = alertMessage();
        // An alert left open would satisfy the wait of the next runSync at once, and that call
        // would then read the old message.
        closeAlerts();
        return message;
    }
    QStringList sentKeys()
    {
        QMutexLocker lock(&answersMutex);
        return sent;
    }
    // Reads the VALUE elements from the server's own record of requests, in the order they came
    // in. For an upload the index therefore follows the order of the keys: 0 style, 1 refreshTime,
    // 2 selectMarket, 3 myCommodity, 4 focusMember.
    QStringList sentValues(const QString& protocol)
    {
        QStringList out;
        for (const RecordedRequest& r : server.requests()) {
            const QString doc = decodeGB18030(r.body);
            if (protocolOf(doc) == protocol) out << elementOf(doc, QStringLiteral("VALUE"));
        }
        return out;
    }
    // Gives quotation one displayed market for user u1, as if it had come from the server, so that
    // an upload has something to send. The user is set first, because the markets are kept for a
    // user. The other fields of the object stay as constructed.
    static void displayMarkets()
    {
        QuotationCommunicate::setUserID(QStringLiteral("u1"));
        QuotationSyncWithServerVO vo;
        vo.selectMarket = kDisplayed;
        QuotationCommunicate::parseSyncFromServerWithVO(vo);
    }

    // One "protocol:KEY" entry for each request, in order of arrival. Guarded by answersMutex, as
    // is cookies.
    QStringList sent;
    QStringList cookies;
};

TEST_F(SettingsListTest, RowsLeadToTheirScreens)
{
    logOn();
    List* list = showList();
    const struct {
        const char* row;
        const char* pushed;
    } rows[] = {
        {"SecuritySetting", "qorv::CustomMarket_SecuritySettingsTableViewVC"},
        {"HQStyleSetVCSegue", "qorv::CustomMarket_HQStyleSetVC"},
    };
    for (const auto& r : rows) {
        list->row(QString::fromLatin1(r.row))->click();
        settle();
        // The list and the one screen pushed on it. ASSERT stops the test here, as the pop below
        // would otherwise work on a stack that is not as expected.
        ASSERT_EQ(nav->viewControllers().size(), 2) << r.row;
        EXPECT_STREQ(nav->topViewController()->metaObject()->className(), r.pushed) << r.row;
        // Popped without animation, so that the list is on top again before the next row is
        // clicked.
        nav->popViewController(false);
        settle();
    }
    list->row(QStringLiteral("HQRefreshTimeVCSegue"))->click();
    settle();
    // This row presents its screen over the list instead of pushing it, so the screen is found
    // through presentedViewController and the navigation stack keeps its single entry.
    auto* refresh = qobject_cast<CustomMarket_HQRefreshTimeVC*>(list->presentedViewController());
    ASSERT_TRUE(refresh);
    EXPECT_EQ(refresh->modalPresentationStyle(), ViewController::PresentationStyle::OverFullScreen);
    EXPECT_EQ(nav->viewControllers().size(), 1);
    refresh->cancelClickHandle();
    settle();

    // No store page is known, so the rating row opens nothing.
    list->didSelectRow(QStringLiteral("appStoreScore"));
    EXPECT_TRUE(openedUrls.isEmpty());
    EXPECT_EQ(server.requestCount(), 0);
}

// The refresh-rate dialog answers the back keys also after a click on one of its rows, and
// a click outside it closes it and does nothing else.
TEST_F(SettingsListTest, TheRefreshRateDialogClosesOnTheBackKeysAndOnAClickOutside)
{
    logOn();
    List* list = showList();
    const struct {
        const char* name;
        int key;   // 0: a click outside the dialog
        Qt::KeyboardModifiers mods;
    } ways[] = {
        {"Escape", Qt::Key_Escape, Qt::NoModifier},
        {"Alt+Left", Qt::Key_Left, Qt::AltModifier},
        {"a click above the dialog", 0, Qt::NoModifier},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        list->row(QStringLiteral("HQRefreshTimeVCSegue"))->click();
        settle();
        // Closing may destroy the dialog, so it is held by a QPointer, which turns null instead of
        // dangling.
        QPointer<CustomMarket_HQRefreshTimeVC> refresh = qobject_cast<CustomMarket_HQRefreshTimeVC*>(list->presentedViewController());
        ASSERT_TRUE(refresh);
        const QList<Button*> rows = refresh->findChildren<Button*>();
        ASSERT_FALSE(rows.isEmpty());
        tapOnTop(rows.first(), rows.first()->rect().center());   // a rate chosen, the focus on it
        settle();
        if (w.key) {
            // The key goes to the native window and not to a chosen widget, so Qt passes it on to
            // whatever has the focus, here after the click on a rate row. Sending it straight to
            // the dialog would skip the path being tested.
            QKeyEvent press(QEvent::KeyPress, w.key, w.mods);
            QApplication::sendEvent(window->windowHandle(), &press);
        } else {
            tapOnTop(refresh, QPoint(refresh->width() / 2, 30));
        }
        settle();
        EXPECT_EQ(list->presentedViewController(), nullptr);
        // A key that reached the screens behind the dialog could also pop the list, and a click
        // could open one of its rows. One entry on the stack shows that neither has happened.
        EXPECT_EQ(nav->viewControllers().size(), 1) << "the key or click went on behind the dialog";
    }
}

TEST_F(SettingsListTest, FirstSectionShowsOnlyInTheFrameworkBuild)
{
    // The second argument tells whether it is the framework build, so both layouts can be checked
    // in one run. Without it section 0 shrinks to rows of height 0 under a header of 0.1; with it
    // the section has normal rows of 50 and a header of 10.
    EXPECT_EQ(List::sectionHeaderHeight(0, false), 0.1);
    EXPECT_EQ(List::rowHeight(0, false), 0);
    EXPECT_EQ(List::sectionHeaderHeight(0, true), 10);
    EXPECT_EQ(List::rowHeight(0, true), 50);
    for (int s : {1, 3}) EXPECT_EQ(List::sectionHeaderHeight(s, false), 18) << s;
    for (int s : {2, 4}) EXPECT_EQ(List::sectionHeaderHeight(s, true), 40) << s;
    EXPECT_EQ(List::rowHeight(4, false), 50);

    List* list = showList();
    EXPECT_FALSE(list->row(QStringLiteral("appStoreScore"))->isVisible());
    EXPECT_TRUE(list->row(QStringLiteral("AboutVCSegue"))->isVisible());
}

TEST_F(SettingsListTest, UploadWithNothingToSendSendsNothing)
{
    logOn();
    List* list = showList();
    // No members are chosen and no markets displayed, so the upload ends with its own message
    // before any request is made.
    EXPECT_EQ(runSync(list, QStringLiteral("submitData")), accountText(QStringLiteral("you have no data to submit")));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(SettingsListTest, UploadOfMembersAloneSendsAllFiveKeys)
{
    logOn();
    CustomMarket_NSUserDefaultsTools::setSelectedMemberID({QStringLiteral("m1"), QStringLiteral("m2")});
    List* list = showList();
    EXPECT_EQ(runSync(list, QStringLiteral("submitData")), accountText(QStringLiteral("Settings successfully sync to server")));
    EXPECT_EQ(sentKeys(), (QStringList{"scgxhxx:style", "scgxhxx:refreshTime", "scgxhxx:selectMarket", "scgxhxx:myCommodity",
                                      "scgxhxx:focusMember"}));
    // One setting with a value is enough to start the upload, and the keys without data then go
    // out with an empty VALUE. The member ids are joined by a semicolon, so m1 and m2 become
    // "m1;m2".
    EXPECT_EQ(sentValues(QStringLiteral("scgxhxx")), (QStringList{"", "", "", "", "m1;m2"}));
    const QString doc = decodeGB18030(server.lastRequest().body);
    EXPECT_EQ(elementOf(doc, QStringLiteral("SFSBM")), QStringLiteral("UC-1"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("SESSIONID")), QStringLiteral("4242"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("HYBH")), QStringLiteral("3086"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("MKH")), QStringLiteral("100"));
}

TEST_F(SettingsListTest, UploadFailingMidwaySendsTheRestAndSaysItFailed)
{
    logOn();
    displayMarkets();
    // The second of the five keys is refused with -3. The three after it must still be sent, and
    // the alert must report the failure all the same.
    answer(QStringLiteral("scgxhxx:refreshTime"), QStringLiteral("<RETCODE>-3</RETCODE><MESSAGE>写入失败</MESSAGE>"));
    List* list = showList();
    EXPECT_EQ(runSync(list, QStringLiteral("submitData")), accountText(QStringLiteral("Fail to sync to server")));
    EXPECT_EQ(sentKeys().size(), 5);
    const QStringList values = sentValues(QStringLiteral("scgxhxx"));
    // Stops here if the count is wrong, since at(2) and at(4) below need all five entries.
    ASSERT_EQ(values.size(), 5);
    // What quotation keeps for the user, as it gives it.
    const auto kept = QuotationCommunicate::getSyncToServerVO();
    ASSERT_TRUE(kept);
    EXPECT_EQ(values.at(2), kept->selectMarket);
    EXPECT_TRUE(values.at(2).contains(QStringLiteral("m61")));
    // Index 4 is focusMember. No member was chosen in this test, so its value is empty.
    EXPECT_EQ(values.at(4), QString());

    // A later run starts with a clear flag.
    answer(QStringLiteral("scgxhxx:refreshTime"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>"));
    // The failure of the first run must not carry over: with the same list and the refusal taken
    // back, the second run reports success.
    EXPECT_EQ(runSync(list, QStringLiteral("submitData")), accountText(QStringLiteral("Settings successfully sync to server")));
}

TEST_F(SettingsListTest, DownloadAppliesValuesOnlyWithoutFailure)
{
    const QString market = QStringLiteral(
        R"([{"tradeType":"1","selectedMarketList":["m61","m62"]},{"tradeType":"2","selectedMarketList":[]},{"tradeType":"3","selectedMarketList":[]}])");
    // One download and what must be stored after it. Before each case the style is 0, the interval
    // 5 and the member list empty, so those values in the "after" columns mean that nothing was
    // applied.
    struct Case {
        const char* name;
        const char* failingKey;   // answered -1
        const char* style;
        const char* selectMarket;
        qint64 styleAfter, refreshAfter;
        QStringList membersAfter;
        const char* message;
    };
    // The server sends 4 as refresh time, and 10 is expected: the value is the place of the row on
    // the refresh screen, and the fourth row there is 10. In the second case selectMarket fails,
    // so neither quotation's settings nor the members change. In the third an empty selectMarket
    // holds back style and interval, yet the members are stored. In the fourth 7 lies beyond the
    // styles 0 to 5, so the style stays 0 while the interval becomes 10.
    const QList<Case> cases = {
        {"all taken", "", "3", "M", 3, 10, {"m1", "m2"}, "Settings successfully sync to local"},
        {"failure before the members", "selectMarket", "3", "M", 0, 5, {}, "Fail to sync to local"},
        {"empty selectMarket leaves quotation alone", "", "3", "", 0, 5, {"m1", "m2"}, "Settings successfully sync to local"},
        {"style out of range is ignored", "", "7", "M", 0, 10, {"m1", "m2"}, "Settings successfully sync to local"},
    };
    for (const Case& c : cases) {
        logOn();
        CustomMarket_NSUserDefaultsTools::setSelectedMemberID({});
        QuotationCommunicate::setUserID(QStringLiteral("u1"));
        QuotationCommunicate::setPageStyle(0);
        QuotationCommunicate::setRefreshDataTime(5);
        {
            // The answers of the previous case, its failing key among them, must not leak into
            // this one, and sent has to start from zero for the count of five below.
            QMutexLocker lock(&answersMutex);
            answers.clear();
            sent.clear();
        }
        // Wraps a value in a successful reply. The market list is JSON full of quotes, so the
        // value is escaped before it goes into the XML element.
        const auto value = [](const QString& v) { return QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><VALUE>%1</VALUE>").arg(v.toHtmlEscaped()); };
        answer(QStringLiteral("hqgxhxx:style"), value(QString::fromLatin1(c.style)));
        answer(QStringLiteral("hqgxhxx:refreshTime"), value(QStringLiteral("4")));
        answer(QStringLiteral("hqgxhxx:selectMarket"), value(QString::fromLatin1(c.selectMarket) == QLatin1String("M") ? market : QString()));
        answer(QStringLiteral("hqgxhxx:myCommodity"), value(QStringLiteral("[]")));
        answer(QStringLiteral("hqgxhxx:focusMember"), value(QStringLiteral("m1;m2")));
        // An empty failingKey starts with the terminating zero, so this is skipped. Otherwise it
        // has to come after the answers above, because it replaces the one already set for the
        // same key.
        if (*c.failingKey)
            answer(QStringLiteral("hqgxhxx:") + QLatin1String(c.failingKey), QStringLiteral("<RETCODE>-1</RETCODE><MESSAGE>x</MESSAGE>"));
        List* list = showList();
        EXPECT_EQ(runSync(list, QStringLiteral("downLoadData")), accountText(QLatin1String(c.message))) << c.name;
        // All five keys are asked for even when one of them fails.
        EXPECT_EQ(sentKeys().size(), 5) << c.name;
        QuotationCommunicate::setUserID(QStringLiteral("u1"));
        EXPECT_EQ(QuotationCommunicate::getCurrentStyle(), c.styleAfter) << c.name;
        EXPECT_EQ(QuotationCommunicate::getCurrentRefreshTime(), c.refreshAfter) << c.name;
        EXPECT_EQ(CustomMarket_NSUserDefaultsTools::selectedMemberID(), c.membersAfter) << c.name;
        // The next case calls showList again and needs a window of its own, without the list of
        // this one.
        delete window.data();
        settle();
    }
}

TEST_F(SettingsListTest, DownloadAsksForTheStyleOnAConnectionOfItsOwn)
{
    logOn();
    List* list = showList();
    runSync(list, QStringLiteral("downLoadData"));
    runSync(list, QStringLiteral("downLoadData"));
    QStringList keys;
    QStringList c;
    {
        QMutexLocker lock(&answersMutex);
        keys = sent;
        c = cookies;
    }
    // Two runs of five requests. Index 5 is the style request that opens the second run, and index
    // 6 is the refreshTime request after it.
    ASSERT_EQ(keys.size(), 10);
    EXPECT_EQ(keys.at(5), QStringLiteral("hqgxhxx:style"));
    // The shared connection has its session by the second run; the style's fresh one never.
    EXPECT_TRUE(c.at(5).isEmpty()) << c.at(5).toStdString();
    EXPECT_TRUE(c.at(6).contains(QStringLiteral("JSESSIONID="))) << c.at(6).toStdString();
}

TEST_F(SettingsListTest, SyncWithoutAUserSendsNothing)
{
    // With a member chosen there is something to upload, so it is the lack of a user that stops
    // the run and not the "no data" check.
    CustomMarket_NSUserDefaultsTools::setSelectedMemberID({QStringLiteral("m1")});
    List* list = showList();
    EXPECT_EQ(runSync(list, QStringLiteral("submitData")), accountText(QStringLiteral("Fail to sync to server")));
    EXPECT_EQ(runSync(list, QStringLiteral("downLoadData")), accountText(QStringLiteral("Fail to sync to local")));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(SettingsListTest, ClearingRemovesCachesAndKeysAndTheLogCarriesOn)
{
    const QDir docs(Paths::documents());
    QDir().mkpath(docs.filePath(QStringLiteral("ADImages")));
    QDir().mkpath(docs.filePath(QStringLiteral("images")));
    QDir().mkpath(docs.filePath(QStringLiteral("KlineHistory")));
    // Writes a file of exactly one byte. The size matters later: the store's file must no longer
    // be one byte long. The ASSERT inside leaves just this lambda, not the test.
    const auto touch = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write("x");
    };
    touch(docs.filePath(QStringLiteral("ADImages/ad1.png")));
    touch(docs.filePath(QStringLiteral("images/i.png")));
    touch(docs.filePath(QStringLiteral("KlineHistory/k.dat")));
    touch(docs.filePath(QStringLiteral("customqorv.db")));
    touch(docs.filePath(QStringLiteral("keep.txt")));
    QORV_LOG_INFO("before clearing");
    // Log lines are flushed so that the log file is on disk before the folder is listed.
    QorvLog::flush();
    const QString logs = QDir(Paths::temporary()).filePath(QStringLiteral("logs"));
    ASSERT_FALSE(QDir(logs).entryList(QDir::Files).isEmpty());
    touch(QDir(Paths::temporary()).filePath(QStringLiteral("scratch")));
    // The two update times must go with the caches they describe, while otherKey shows that
    // clearing does not wipe the whole of the user defaults.
    UserDefaults::standard().setValue(QStringLiteral("AllMarketUpdateTime_2.0.0"), QStringLiteral("t1"));
    UserDefaults::standard().setValue(QStringLiteral("AllMemberUpdateTime_2.0.0"), QStringLiteral("t2"));
    UserDefaults::standard().setValue(QStringLiteral("otherKey"), QStringLiteral("kept"));

    List* list = showList();
    list->didSelectRow(QStringLiteral("clearCacheData"));
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("Successfully release memory data")));
    for (const char* gone : {"ADImages", "images", "KlineHistory"})
        EXPECT_FALSE(QFileInfo::exists(docs.filePath(QLatin1String(gone)))) << gone;
    // The store's file is a new one, not the one that was there.
    EXPECT_NE(QFileInfo(docs.filePath(QStringLiteral("customqorv.db"))).size(), 1);
    EXPECT_TRUE(QFileInfo::exists(docs.filePath(QStringLiteral("keep.txt"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(Paths::temporary()).filePath(QStringLiteral("scratch"))));
    // The search history is not just deleted: after clearing the file is there and holds an empty
    // array.
    QFile history(docs.filePath(QStringLiteral("searchHistory.plist")));
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    const QByteArray plist = history.readAll();
    EXPECT_TRUE(plist.contains("<array/>")) << plist.constData();
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("AllMarketUpdateTime_2.0.0")));
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("AllMemberUpdateTime_2.0.0")));
    EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("otherKey")), QStringLiteral("kept"));

    // The store has its tables again at once.
    auto store = News_NoticeDBManager::getSharedInstance();
    // Saving succeeds only if the table exists in the new file. The number 3 saved for market "m"
    // then comes back as the highest one for that market.
    EXPECT_TRUE(store->saveNotice_DataWithNoticeID(7, QStringLiteral("t"), QStringLiteral("c"), QStringLiteral("d"),
                                                   QStringLiteral("1"), QStringLiteral("m"), QStringLiteral("n"), 3,
                                                   QStringLiteral("Y")));
    EXPECT_EQ(store->findNotice_maxNumberByMarketID(QStringLiteral("m")), 3);

    // The log writer starts a new file in place of the deleted one.
    QORV_LOG_INFO("after clearing");
    QorvLog::flush();
    // Text is gathered from every file in the folder, so the check does not depend on the name the
    // log writer gives its new file. The missing "before clearing" shows that the old file was not
    // carried on.
    QString written;
    for (const QFileInfo& f : QDir(logs).entryInfoList(QDir::Files)) {
        QFile file(f.filePath());
        if (file.open(QIODevice::ReadOnly)) written += QString::fromUtf8(file.readAll());
    }
    EXPECT_TRUE(written.contains(QStringLiteral("after clearing"))) << written.toStdString();
    EXPECT_FALSE(written.contains(QStringLiteral("before clearing")));
}

TEST_F(SettingsListTest, LeavingTheAccountStartsAgainFromWelcome)
{
    List* list = showList();
    // Nobody is logged on yet, so the exit button is hidden. isVisibleTo asks about the button
    // relative to the list, so the answer does not hang on whether the window itself is on screen.
    EXPECT_FALSE(list->exitButton()->isVisibleTo(list));
    delete window.data();
    settle();

    logOn();
    CustomMarket_NSUserDefaultsTools::setActiveCode(QStringLiteral("UC-1"));
    // Points the configuration address at a local port where nothing listens, so the welcome
    // screen that follows cannot load a configuration.
    Settings::setValue(QLatin1String(SettingKeys::kConfigUrl),
                       QStringLiteral("http://127.0.0.1:%1/web/com.html").arg(FakeHttpServer::closedPort()));
    list = showList();
    ASSERT_TRUE(list->exitButton()->isVisibleTo(list));
    // Holding the old object keeps it alive, so its address cannot be used again for the new one
    // and the comparison of pointers below is meaningful.
    const auto before = CustomMarket_MemoryData::GetInstance();
    QPointer<ViewController> oldRoot = window->rootViewController();
    list->exitButton()->click();
    // The old root is destroyed some time after the click, once the logout is done. The QPointer
    // turning null is the sign that the change of root has taken place.
    ASSERT_TRUE(pumpUntil([&] { return oldRoot.isNull(); }));
    EXPECT_TRUE(sentKeys().contains(QStringLiteral("logout:")));
    EXPECT_TRUE(CustomMarket_NSUserDefaultsTools::activeCode().isNull());
    EXPECT_TRUE(qobject_cast<CustomMarket_WelcomeViewController*>(window->rootViewController()));
    EXPECT_NE(CustomMarket_MemoryData::GetInstance().get(), before.get());
    EXPECT_FALSE(CustomMarket_MemoryData::GetInstance()->logonUserInfo);
}

// ------------------------------------------------------------------- display screens

class DisplaySettingsTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        logOn();
        QuotationCommunicate::setUserID(QStringLiteral("u1"));
    }
    // The refresh screen presented by a list, as the row does it.
    CustomMarket_HQRefreshTimeVC* presentRefresh()
    {
        auto* list = show(new List);
        list->didSelectRow(QStringLiteral("HQRefreshTimeVCSegue"));
        settle();
        return qobject_cast<CustomMarket_HQRefreshTimeVC*>(list->presentedViewController());
    }
    static QStringList marks(CustomMarket_HQRefreshTimeVC* s)
    {
        QStringList out;
        for (int i = 0; i < 6; ++i) out << namedImage(s->imageForRow(i));
        return out;
    }
    // The images expected when the given row is the chosen one. A row of -1 matches no index and
    // gives six unchecked images.
    static QStringList marked(int row)
    {
        QStringList out;
        for (int i = 0; i < 6; ++i) out << (i == row ? QStringLiteral("selCheck.png") : QStringLiteral("unSelCheck.png"));
        return out;
    }
};

TEST_F(DisplaySettingsTest, RefreshScreenMarksTheStoredInterval)
{
    // Each interval the screen offers, with its row, and then 7, which is not offered. For 7 no
    // row is marked and lastImageView is null.
    const struct {
        float stored;
        int row;
    } cases[] = {{-1, 0}, {3, 1}, {5, 2}, {10, 3}, {15, 4}, {86400, 5}, {7, -1}};
    for (const auto& c : cases) {
        QuotationCommunicate::setRefreshDataTime(c.stored);
        auto* s = presentRefresh();
        ASSERT_TRUE(s) << c.stored;
        EXPECT_EQ(marks(s), marked(c.row)) << c.stored;
        EXPECT_EQ(s->lastImageView(), c.row < 0 ? nullptr : s->imageForRow(c.row)) << c.stored;
        delete window.data();
        settle();
    }
}

TEST_F(DisplaySettingsTest, RefreshScreenWritesOnlyOnConfirm)
{
    QuotationCommunicate::setRefreshDataTime(3);
    auto* s = presentRefresh();
    ASSERT_TRUE(s);
    // Tags count from 1 and rows from 0, so tag 5 marks row 4. The mark moves at once, but the
    // stored interval stays 3 until the choice is confirmed.
    s->buttonForTag(5)->click();
    EXPECT_EQ(marks(s), marked(4));
    EXPECT_EQ(QuotationCommunicate::getCurrentRefreshTime(), 3);
    s->cancelClickHandle();
    settle();
    EXPECT_EQ(QuotationCommunicate::getCurrentRefreshTime(), 3);

    s = presentRefresh();
    s->severPushBtnClickHandel(9);   // no such row: the choice stays
    EXPECT_EQ(s->refreshTime(), 3);
    EXPECT_EQ(marks(s), marked(1));
    // Two choices one after the other: the mark of the first must be taken away again, leaving row
    // 5 alone, and confirming stores its 86400.
    s->buttonForTag(1)->click();
    s->buttonForTag(6)->click();
    EXPECT_EQ(marks(s), marked(5));
    QPointer<CustomMarket_HQRefreshTimeVC> gone(s);
    s->confirmButton()->click();
    settle();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(QuotationCommunicate::getCurrentRefreshTime(), 86400);

    // A touch beside the panel closes the screen without storing.
    s = presentRefresh();
    // Tag 2 stands for an interval of 3, so a stored 86400 after closing proves that this choice
    // was dropped.
    s->buttonForTag(2)->click();
    gone = s;
    press(s, QPoint(2, 2));
    settle();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(QuotationCommunicate::getCurrentRefreshTime(), 86400);
}

TEST_F(DisplaySettingsTest, StyleScreenMarksAndAppliesTheTappedStyle)
{
    QuotationCommunicate::setPageStyle(2);
    auto* s = show(new CustomMarket_HQStyleSetVC);
    ASSERT_EQ(s->cellImageArray().size(), 6);
    EXPECT_EQ(s->cellImageArray().first(), QStringLiteral("defaultStyle.png"));
    EXPECT_EQ(s->cellImageArray().last(), QStringLiteral("royalStyle.png"));
    EXPECT_EQ(s->cell(5)->cellLabe()->text(), accountText(QStringLiteral("royalStyle")));
    const auto checks = [s] {
        QStringList out;
        for (int i = 0; i < 6; ++i) out << namedImage(s->cell(i)->cellCheckMarkImage());
        return out;
    };
    EXPECT_EQ(checks(), marked(2));
    // Every preview is a picture of our own resources.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(s->cell(i)->cellImage()->image().isNull()) << i;

    // Near the corner of the cell, so the whole preview reacts and not just its picture. Unlike
    // the refresh screen, this one has no confirm step: the tap stores the style at once.
    tap(s->cell(4), QPoint(5, 5));
    EXPECT_EQ(checks(), marked(4));
    EXPECT_EQ(QuotationCommunicate::getCurrentStyle(), 4);
    // The six cells are 0 to 5, so 6 is just past the end. It must change neither the stored style
    // nor the marks.
    s->didSelectItem(6);
    EXPECT_EQ(QuotationCommunicate::getCurrentStyle(), 4);
    EXPECT_EQ(checks(), marked(4));
}

TEST_F(DisplaySettingsTest, StylePreviewsStandTwoToARow)
{
    // Two previews and three gaps of 20 share the width: (390 - 60) / 2 = 165. The height is the
    // width divided by 0.75, here 220. A width of 320 gives 130 in the same way. The first cell at
    // x = 20 below is the left gap.
    EXPECT_EQ(CustomMarket_HQStyleSetVC::itemSize(390), QSizeF(165, 220));
    EXPECT_EQ(CustomMarket_HQStyleSetVC::itemSize(320), QSizeF(130, 130 / 0.75));
    auto* s = show(new CustomMarket_HQStyleSetVC);
    settle();
    EXPECT_EQ(s->cell(0)->y(), s->cell(1)->y());
    EXPECT_LT(s->cell(0)->x(), s->cell(1)->x());
    EXPECT_GT(s->cell(2)->y(), s->cell(0)->y());
    EXPECT_EQ(s->cell(0)->x(), 20);
}

} // namespace
