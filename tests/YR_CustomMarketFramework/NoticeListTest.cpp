// The notice list against a fake news server, the notice page, the notice tools and the
// share sheet.
#include "AccountFixture.h"

#include "PlatformRecords/NewsRecords.h"
#include "SharedUI/UtilShareSheetViewController.h"
#include "YR_CustomMarketFramework/Controller/News/CustomMarket_NoticeDetilVC.h"
#include "YR_CustomMarketFramework/Controller/News/Framework_MemberShareVC.h"
#include "YR_CustomMarketFramework/Controller/News/News_NoticeTools.h"
#include "YR_CustomMarketFramework/Controller/News/Notice_MarketViewController.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountSupport.h"
#include "YR_CustomMarketFramework/Util/News_NoticeDBManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/NetworkMonitor.h"
#include "platform/ui/WebPage.h"
#include "support/FakeHttpServer.h"
#include "support/HeldFileServer.h"
#include "support/SharedQueueLogon.h"
#include "support/WorkerDoor.h"

using namespace qorv;
using namespace qorv::test;

namespace {

using List = Notice_MarketViewController;
using Notice = News_Notice_NoticeVO;

// A "marketgn" row: number, type.
QString row(int number, int type = 1)
{
    // The number fills the ID, title, address and NUMBER; the type fills TYPE and also the last
    // digit of the day, so it must be a single digit from 1 to 9 for a valid date. row(12) is
    // titled 公告12, lies at /n/12.html and is dated 2026-12-01.
    return QStringLiteral("<REC><ID>%1</ID><TITLE>公告%1</TITLE><TIME>2026-12-0%2</TIME><URL>/n/%1.html</URL><TYPE>%2</TYPE>"
                          "<MTID>3086</MTID><MTN>测试市场</MTN><NUMBER>%1</NUMBER></REC>")
        .arg(number)
        .arg(type);
}

class NoticeListTest : public AccountTest {
protected:
    // Sets up a logged-on account, one market "88" and a news service on the account's own fake
    // server under /news. Since both share that server, requestCount() counts account requests
    // too, while asked() picks out the notice requests.
    void SetUp() override
    {
        AccountTest::SetUp();
        // Pages opened by these tests get a fake web view that records its loads. The factory is
        // static and outlives the test, which is why TearDown clears it.
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
        logOn();
        auto memory = CustomMarket_MemoryData::GetInstance();
        memory->quilvr_news_notice_httpTrade = std::make_shared<HttpTrade>(server.url(QStringLiteral("/news")));
        memory->quilvr_detailURL = QStringLiteral("http://127.0.0.1:9/detail");
        auto market = std::make_shared<CustomMarket_MarketInfoVO>();
        market->marketID = QStringLiteral("88");
        market->marketName = QStringLiteral("本市场");
        memory->setAllMarketInfoArray({market});
        // Until a test scripts its rows, a pull succeeds with no notices.
        replyRows({});
        // "marketgn" answers the scripted rows; the rest as the account fixture does.
        server.setHandler([this](const RecordedRequest& r) {
            FakeReply reply;
            const QString protocol = protocolOf(decodeGB18030(r.body));
            // The handler reads the scripted rows and answers while a test may be replacing them
            // through replyRows(), so both sides hold this mutex.
            QMutexLocker lock(&answersMutex);
            if (protocol == QLatin1String("marketgn")) {
                reply.body = encodeGB18030(QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE>"
                                                          "<REP name='marketgn'><RESULT><RETCODE>%1</RETCODE><MESSAGE>公告读取失败</MESSAGE>"
                                                          "</RESULT><RESULTLIST>%2</RESULTLIST></REP></DWIK_MOBILE>")
                                               .arg(noticeCode, noticeRows));
            } else {
                reply.body = platformReply(protocol, answers.value(protocol, QStringLiteral("<RETCODE>-1</RETCODE><MESSAGE>未知</MESSAGE>")));
            }
            return reply;
        });
    }
    void TearDown() override
    {
        WebPage::setFactory({});
        AccountTest::TearDown();
    }
    // The next "marketgn" replies answer these rows.
    void replyRows(const QStringList& rows, const QString& retCode = QStringLiteral("0"))
    {
        QMutexLocker lock(&answersMutex);
        noticeRows = rows.join(QString());
        noticeCode = retCode;
    }
    // The list's requests as "ID/COUNT/MARKETID".
    QStringList asked() const
    {
        // "0/0/3086" is a first pull with nothing to start from, "12/0/3086" asks for what is
        // newer than 12, and "11/-10/3086" asks for ten older than 11: a negative COUNT walks back
        // into history.
        QStringList out;
        for (const RecordedRequest& r : server.requests()) {
            const QString doc = decodeGB18030(r.body);
            if (protocolOf(doc) != QLatin1String("marketgn")) continue;
            out << elementOf(doc, QStringLiteral("ID")) + QLatin1Char('/') + elementOf(doc, QStringLiteral("COUNT")) +
                       QLatin1Char('/') + elementOf(doc, QStringLiteral("MARKETID"));
        }
        return out;
    }
    List* openList()
    {
        // Showing the list starts its first pull by itself. Waiting until no pull is pending keeps
        // that one from mixing with the pulls and request counts that follow.
        auto* list = show(new List);
        EXPECT_TRUE(pumpUntil([list] { return list->pendingPulls() == 0; }));
        settle();
        return list;
    }
    // Down is the header's pull for newer notices, up the footer's for history. It returns once
    // the pull has ended, so the caller can check the lists straight away.
    static void pull(List* list, bool down)
    {
        if (down) list->headerRereshing();
        else list->footerRereshing();
        EXPECT_TRUE(pumpUntil([list] { return list->pendingPulls() == 0; }));
        settle();
    }
    static QStringList numbers(const QList<Notice>& notices)
    {
        QStringList out;
        for (const Notice& n : notices) out << n.number;
        return out;
    }
    QString noticeRows;
    QString noticeCode = QStringLiteral("0");

    // Gives number and status in one string, such as "10Y" for a real notice and "9N" for a
    // placeholder. The rows are filed under the market's own ID 88, although the requests carry
    // 3086. A query without a result reads as an empty list.
    static QStringList stored(qint64 from, qint64 below)
    {
        QStringList out;
        for (const Notice& n : News_NoticeDBManager::getSharedInstance()->findNotice_WithMarketID(QStringLiteral("88"), from, below).value_or(QList<Notice>{}))
            out << n.number + n.status;
        return out;
    }
};

TEST_F(NoticeListTest, FirstPullOnAnEmptyListAsksForTheNewest)
{
    replyRows({row(12), row(11)});
    List* list = openList();
    EXPECT_EQ(asked(), QStringList{QStringLiteral("0/0/3086")});
    EXPECT_EQ(numbers(list->allArray()), (QStringList{"12", "11"}));
    const QString doc = lastSent(QStringLiteral("marketgn"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("PINSCODE")), QStringLiteral("UC-1"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("SESSIONID")), QStringLiteral("4242"));
    // A pull up from 11 with nothing stored below asks the server for ten.
    replyRows({row(10), row(9)});
    pull(list, false);
    EXPECT_EQ(asked().last(), QStringLiteral("11/-10/3086"));
    EXPECT_EQ(numbers(list->allArray()), (QStringList{"12", "11", "10", "9"}));
    // That reply was short: history has ended.
    EXPECT_TRUE(list->hasnoMoreFlag());
    // Counted after the short reply of two rows for ten asked. With history marked as ended, one
    // more pull up must send nothing.
    const int before = server.requestCount();
    pull(list, false);
    EXPECT_EQ(server.requestCount(), before);
}

// The store holds 1 to 12, with 11 marked "N". The pull starts from 12, the highest stored. The
// list then shows the received 14 and 13 above a page of ten stored notices, 12 and 10 down to 2:
// 11 is passed over without using up a place, and 1 falls outside the page.
TEST_F(NoticeListTest, FirstQueryShowsStoredNoticesThenPullsOnce)
{
    auto store = News_NoticeDBManager::getSharedInstance();
    for (qint64 n = 1; n <= 12; ++n)
        store->saveNotice_DataWithNoticeID(n, QStringLiteral("旧%1").arg(n), QString(), QString(), QStringLiteral("1"), QStringLiteral("88"),
                                           QStringLiteral("本市场"), n, n == 11 ? QStringLiteral("N") : QStringLiteral("Y"));
    replyRows({row(14), row(13)});
    List* list = openList();
    EXPECT_EQ(asked(), QStringList{QStringLiteral("12/0/3086")});
    EXPECT_EQ(numbers(list->allArray()), (QStringList{"14", "13", "12", "10", "9", "8", "7", "6", "5", "4", "3", "2"}));
}

// The numbers missing between received rows are stored with status "N": 10, 7 and 6 leave 9N and
// 8N. These mark the numbers as known to be absent, so that a history walk can cross them without
// asking the server.
TEST_F(NoticeListTest, GapsArePlaceholdersThatHistoryPassesOver)
{
    replyRows({row(10), row(7), row(6)});
    List* list = openList();
    EXPECT_EQ(stored(1, 100), (QStringList{"10Y", "9N", "8N", "7Y", "6Y"}));
    // A walk from 10: 9 and 8 passed over, 7 and 6 from the store, the rest from the server.
    replyRows({});
    const auto page = runOnWorker([&] { return list->queryHistoryDataWithMarketID(QStringLiteral("88"), 10, 10); });
    ASSERT_TRUE(page);
    EXPECT_EQ(numbers(*page), (QStringList{"7", "6"}));
    // The store gave two of the ten wanted, so the server is asked for the other eight, starting
    // below 6, the last one found. Its empty reply is short of eight and ends the history.
    EXPECT_EQ(asked().last(), QStringLiteral("6/-8/3086"));
    EXPECT_TRUE(list->hasnoMoreFlag());
}

// Filling the gap between 1000000 and 1 would store 999998 rows, so a gap that wide is left open.
// The stored 1 must not be taken for the next older notice: without placeholders in between, the
// walk has to ask the server.
TEST_F(NoticeListTest, AWideGapStoresNoPlaceholders)
{
    replyRows({row(1000000), row(1)});
    List* list = openList();
    EXPECT_EQ(stored(0, 2000000), (QStringList{"1000000Y", "1Y"}));
    // Nothing stands for 999999, so a walk from the top asks the server at once.
    replyRows({row(999999), row(999998)});
    const auto page = runOnWorker([&] { return list->queryHistoryDataWithMarketID(QStringLiteral("88"), 1000000, 10); });
    ASSERT_TRUE(page);
    EXPECT_EQ(numbers(*page), (QStringList{"999999", "999998"}));
    EXPECT_EQ(asked().last(), QStringLiteral("1000000/-10/3086"));

    // A gap of 200 numbers is still filled: 499 down to 300 stand between 500 and 299, which makes
    // 202 rows with the two received. The placeholders take the market ID passed in, as they have
    // no reply of their own to take it from.
    const auto rows = List::rowsToStore({Notice{{}, {}, {}, {}, {}, {}, {}, QStringLiteral("500"), {}},
                                         Notice{{}, {}, {}, {}, {}, {}, {}, QStringLiteral("299"), {}}},
                                        QStringLiteral("m"), QStringLiteral("n"));
    EXPECT_EQ(rows.size(), 2 + 200);
    EXPECT_EQ(rows.at(1).number, QStringLiteral("499"));
    EXPECT_EQ(rows.at(1).status, QStringLiteral("N"));
    EXPECT_EQ(rows.at(1).marketID, QStringLiteral("m"));
}

// History is asked for from the lowest notice shown, and an empty list has none to start from, so
// the pull ends without a request. The count is taken after opening, which has already made the
// first pull.
TEST_F(NoticeListTest, PullUpOnAnEmptyListAsksNothing)
{
    List* list = openList();
    const int before = server.requestCount();
    pull(list, false);
    EXPECT_EQ(server.requestCount(), before);
    EXPECT_TRUE(list->allArray().isEmpty());
    EXPECT_EQ(list->emptyListText(), accountText(QStringLiteral("notice_market_no_data")));
}

// The held rows go in first and the received ones second. For 9, which is in both, the received
// row wins. The order is by numeric value: compared as text, "100" would sort below "9".
TEST_F(NoticeListTest, MergeKeepsReceivedRowsHighestFirst)
{
    const auto notice = [](int number, const char* title) {
        Notice n;
        n.number = QString::number(number);
        n.noticeTitle = QString::fromUtf8(title);
        return n;
    };
    const QList<Notice> merged = List::handleNoticeDataForAllNoticeArray({notice(9, "old9"), notice(8, "old8")},
                                                                         {notice(100, "new100"), notice(9, "new9")});
    EXPECT_EQ(numbers(merged), (QStringList{"100", "9", "8"}));
    EXPECT_EQ(merged.at(1).noticeTitle, QStringLiteral("new9"));
}

// The filter changes what dataArray() shows and leaves allArray() whole, so each case starts from
// the same three notices. Type -2 and a null type both let everything through. Type 7 matches
// nothing, and because notices were loaded the text is another one than for a list that never had
// any.
TEST_F(NoticeListTest, TypeFilterAndEmptyListTexts)
{
    replyRows({row(5, 1), row(4, 2), row(3, 1)});
    List* list = openList();
    const auto type = [](const char* id) {
        auto t = std::make_shared<NoticeTypeInfo>();
        t->noticeTypeID = QString::fromLatin1(id);
        return t;
    };
    const struct {
        const char* type;
        QStringList shown;
        const char* emptyKey;
    } cases[] = {{"1", {"5", "3"}, nullptr}, {"2", {"4"}, nullptr}, {"-2", {"5", "4", "3"}, nullptr}, {"7", {}, "notice_finishLoading"}};
    for (const auto& c : cases) {
        list->changeNewsMode(type(c.type));
        EXPECT_EQ(numbers(list->dataArray()), c.shown) << c.type;
        EXPECT_EQ(list->emptyListText(), c.emptyKey ? accountText(QLatin1String(c.emptyKey)) : QString()) << c.type;
    }
    EXPECT_EQ(numbers(List::noticeArrayDataFilterByNoticeType(nullptr, list->allArray())), (QStringList{"5", "4", "3"}));
}

TEST_F(NoticeListTest, ErrorsLeaveTheLists)
{
    replyRows({row(5), row(4)});
    List* list = openList();
    // The failing reply carries a row as well, to show that the return code is judged before the
    // rows: 6 must not get into the list.
    replyRows({row(6)}, QStringLiteral("-3"));
    pull(list, true);
    EXPECT_EQ(alertMessage(), QStringLiteral("公告读取失败"));
    EXPECT_EQ(News_NoticeTools::alertDelegate()->errorCode, -3);
    // The first alert has to go before the second pull, or the check after it would find the old
    // message and pass without a new one.
    closeAlerts();
    EXPECT_EQ(numbers(list->allArray()), (QStringList{"5", "4"}));

    // Now the request can't connect at all. The list is kept as before; the alert's text is not
    // compared, just that there is one.
    CustomMarket_MemoryData::GetInstance()->quilvr_news_notice_httpTrade =
        std::make_shared<HttpTrade>(QStringLiteral("http://127.0.0.1:%1/news").arg(FakeHttpServer::closedPort()));
    pull(list, true);
    EXPECT_FALSE(alertMessage().isNull());
    EXPECT_EQ(numbers(list->allArray()), (QStringList{"5", "4"}));
}

// A news server that hangs while the notice list is opened again and again: its pulls keep
// to their own workers, and a logon sent on the shared queue reaches the centre at once.
TEST_F(NoticeListTest, PullsThatHangLeaveTheSharedQueueToALogon)
{
    // Keeps the notice requests waiting until release(), so that each pull which has reached it
    // occupies a worker.
    HeldFileServer news;
    CustomMarket_MemoryData::GetInstance()->quilvr_news_notice_httpTrade = std::make_shared<HttpTrade>(news.url(QStringLiteral("/news")));
    // Twenty lists, each starting its own first pull, are far more than the pull queue's workers
    // can take. The short pump lets each list come up and queue its pull.
    for (int i = 0; i < 20; ++i) {
        show(new List);
        pumpFor(5);
    }
    // At least one pull must be hanging before the logon is sent; otherwise the logon would get
    // through unhindered and show nothing.
    ASSERT_TRUE(pumpUntil([&] { return news.arrived() > 0; }));

    FakeHttpServer centre;
    sendLogonOnSharedQueue(centre, QStringLiteral("/uic-frontend/mobileHttpServlet"), "user_login");
    ASSERT_TRUE(pumpUntil([&] { return centre.requestCount() == 1; })) << "the logon queued behind the notice pulls";
    // The logon arrived while the pulls were still held, so it was not a freed worker that let it
    // pass. At most two of the twenty pulls have reached the server; the others wait in their own
    // queue.
    EXPECT_TRUE(news.holding());
    EXPECT_LE(news.arrived(), 2) << "more pulls at once than their queue's workers";

    // The pulls must run out before the test ends, as they still use the server and lists made
    // here. The loop waits in steps of 5 ms and pumps events in between, so that work which needs
    // this thread can go on.
    news.release();
    while (!List::pullQueue().waitForDone(5)) pumpFor(5);
    closeAlerts();
}

TEST_F(NoticeListTest, ANoticeOpensItsPage)
{
    replyRows({row(5)});
    List* list = openList();
    Notice n = list->dataArray().first();
    // This changes a copy, not the list's row. It shows how detailAddress() joins the parts: the
    // trailing newline is dropped and the leading space stays. openNotice(0) below works from the
    // untouched row, so its address has no space.
    n.detailURL = QStringLiteral(" /n/5.html\n");
    EXPECT_EQ(List::detailAddress(n), QStringLiteral("http://127.0.0.1:9/detail /n/5.html"));
    list->openNotice(0);
    settle();
    auto* page = qobject_cast<CustomMarket_NoticeDetilVC*>(nav->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->url(), QStringLiteral("http://127.0.0.1:9/detail/n/5.html"));
    EXPECT_EQ(page->econmicObj().noticeTitle, QStringLiteral("公告5"));
    auto* web = qobject_cast<FakeWebPage*>(page->webView());
    ASSERT_TRUE(web);
    EXPECT_EQ(web->loadedUrls(), QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:9/detail/n/5.html"))});
    EXPECT_EQ(web->lastTimeoutMs(), 60000);
}

// ---------------------------------------------------------------- page, tools, sheet

class NoticePageTest : public NoticeListTest {
protected:
    // The address and the notice are set before the page is shown, since showing it loads the
    // address; the notice's title is what the share text is made from.
    CustomMarket_NoticeDetilVC* openPage(const QString& url)
    {
        auto* page = new CustomMarket_NoticeDetilVC;
        page->setUrl(url);
        Notice n;
        n.noticeTitle = QStringLiteral("停牌公告");
        page->setEconmicObj(n);
        return show(page);
    }
};

// After the failure the page puts its own text into the web view. That counts as a new load, hence
// isLoading(), but not as an address, so the single entry in loadedUrls() also shows that the
// failed address is not tried again.
TEST_F(NoticePageTest, FailedLoadSaysSoInThePage)
{
    auto* page = openPage(QStringLiteral("http://127.0.0.1:9/detail/n/1.html"));
    auto* web = qobject_cast<FakeWebPage*>(page->webView());
    ASSERT_TRUE(web);
    web->finishLoad(false);
    settle();
    EXPECT_TRUE(web->isLoading());   // the failure text is the page now
    EXPECT_EQ(web->loadedUrls().size(), 1);
}

// Several share types end in one text: 0 and 1 in NOWEIXIN, 3 and 4 in NOQQ, with 2 alone in
// NOWEIBO. Type 5 is outside the range and does nothing.
TEST_F(NoticePageTest, SharesEndInTheServicesNotInstalledTexts)
{
    auto* page = openPage(QStringLiteral("http://127.0.0.1:9/detail/n/1.html"));
    const struct {
        int type;
        const char* key;
    } cases[] = {{0, "NOWEIXIN"}, {1, "NOWEIXIN"}, {2, "NOWEIBO"}, {3, "NOQQ"}, {4, "NOQQ"}};
    for (const auto& c : cases) {
        page->shareButtnClickWithType(c.type);
        EXPECT_EQ(alertMessage(), accountText(QLatin1String(c.key))) << c.type;
        closeAlerts();
    }
    page->shareButtnClickWithType(5);
    EXPECT_TRUE(alertMessage().isNull());
    EXPECT_EQ(page->weiboText(), QStringLiteral("停牌公告,了解点击http://127.0.0.1:9/detail/n/1.html"));
    // An empty address still yields an image, so a share has a picture to go with it. The next
    // lines turn images into data: a null image gives no bytes, and a real one starts with FF D8,
    // the marker that opens a JPEG.
    EXPECT_FALSE(page->setEconomicImageWithUrl(QString()).isNull());
    EXPECT_TRUE(CustomMarket_NoticeDetilVC::getImageDataWithImage(QImage()).isEmpty());
    EXPECT_TRUE(CustomMarket_NoticeDetilVC::getImageDataWithImage(page->setEconomicImageWithUrl(QString())).startsWith("\xFF\xD8"));
}

// The sheet deletes itself once closed, so it is watched through a QPointer, which turns null at
// that moment; a plain pointer would dangle. The delay is cut to 30 ms to keep the wait short.
TEST_F(NoticePageTest, ShareSheetTouchesCancelAndTheDelayedChoice)
{
    UtilShareSheetViewController::setChoiceDelayMs(30);
    auto* page = openPage(QString());
    // The page keeps one sheet while it lives; a closed one is made again.
    const auto openSheet = [page] {
        page->navigationBar();
        settle();
        return QPointer<Framework_MemberShareVC>(page->shareController());
    };
    QPointer<Framework_MemberShareVC> sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->bottomConstraint(), 0);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(sheet->targetButton(static_cast<ShareType>(i))->isVisibleTo(sheet)) << i;

    // A touch on the panel leaves it open.
    press(sheet, sheet->shareView()->geometry().center());
    settle();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->presentingViewController(), page);

    // A touch above the panel and cancel close it without a choice.
    const std::function<void(Framework_MemberShareVC*)> waysOut[] = {
        [](Framework_MemberShareVC* s) { press(s, QPoint(5, 5)); },
        [](Framework_MemberShareVC* s) { s->cancelButton()->click(); },
    };
    for (const auto& close : waysOut) {
        // The first way out starts with the sheet left open by the touch on the panel; the second
        // finds it gone and opens a new one.
        if (!sheet) sheet = openSheet();
        ASSERT_TRUE(sheet);
        close(sheet);
        settle();
        EXPECT_TRUE(sheet.isNull());
        EXPECT_TRUE(alertMessage().isNull());
    }

    // A target tells the page only after the sheet has gone.
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    sheet->targetButton(ShareType::QQZone)->click();
    // Right after the click there must be no alert yet: the choice is held back for the delay, and
    // the alert for QQZone appears once the sheet has closed.
    EXPECT_TRUE(alertMessage().isNull());
    ASSERT_TRUE(pumpUntil([] { return !alertMessage().isNull(); }));
    settle();
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("NOQQ")));
    EXPECT_TRUE(sheet.isNull());
    // The delay is a static setting shared by every sheet in the program, so it is set to 500 ms
    // again for the tests that follow.
    UtilShareSheetViewController::setChoiceDelayMs(500);
}

TEST_F(NoticePageTest, ToolsSortNumbersAndAskForNoticeMarkets)
{
    EXPECT_EQ(News_NoticeTools::sortArrayStringForNumber({"10", "9", "100"}, QStringLiteral("int")), (QStringList{"9", "10", "100"}));
    EXPECT_EQ(News_NoticeTools::sortArrayStringForNumber({"2.5", "10", "-1"}, QStringLiteral("float")), (QStringList{"-1", "2.5", "10"}));
    // "text" leaves 10 before 9, so this kind is not sorted by numeric value. The line after it
    // needs the 64-bit kind, because 9000000000 does not fit in a 32-bit int.
    EXPECT_EQ(News_NoticeTools::sortArrayStringForNumber({"10", "9"}, QStringLiteral("text")), (QStringList{"10", "9"}));
    EXPECT_EQ(News_NoticeTools::sortArrayStringForNumber({"9000000000", "10"}, QStringLiteral("longlong")), (QStringList{"10", "9000000000"}));

    NetworkMonitor::instance().setStatus(NetworkMonitor::Status::ReachableViaWWAN);
    EXPECT_EQ(News_NoticeTools::netWorkType(), QStringLiteral("WWAN"));

    QList<std::shared_ptr<CustomMarket_MarketInfoVO>> markets;
    for (const char* id : {"7", "88", "9"}) {
        auto m = std::make_shared<CustomMarket_MarketInfoVO>();
        m->marketID = QString::fromLatin1(id);
        markets << m;
    }
    CustomMarket_MemoryData::GetInstance()->setAllMarketInfoArray(markets);
    // The reply is matched against the client's own markets 7, 88 and 9. The result keeps their
    // order, 88 before 9, not the reply's; the repeated 9 appears once, the unknown 100 is
    // dropped, and 7 is left out as not supported.
    answer(QStringLiteral("supportnoticemarket"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE><MLIST>9,88,9,100</MLIST>"));
    const auto found = runOnWorker([] { return News_NoticeTools::getNoticeAvailableMarket(); });
    ASSERT_TRUE(found);
    QStringList ids;
    for (const auto& m : *found) ids << m->marketID;
    EXPECT_EQ(ids, (QStringList{"88", "9"}));
    const QString doc = lastSent(QStringLiteral("supportnoticemarket"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("SESSIONID")), QStringLiteral("4242"));

    answer(QStringLiteral("supportnoticemarket"), QStringLiteral("<RETCODE>-1</RETCODE><MESSAGE>x</MESSAGE>"));
    // A failure code gives no value at all, which a caller can tell apart from an empty list of
    // markets.
    EXPECT_FALSE(runOnWorker([] { return News_NoticeTools::getNoticeAvailableMarket(); }).has_value());
}

} // namespace
