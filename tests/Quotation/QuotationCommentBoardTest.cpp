// The comment board as a trader and the comment server see it: the "cxpl" and "pl"
// documents sent (to a fake comment server), pages joined to the list, pinned comments,
// error and transport texts, the input's limits and emoji filter, and the secrets of a
// sent comment kept out of the log.
#include "QuotationTestSupport.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "Quotation/Controller/Quotation_CommentBoard.h"
#include "Quotation/Controller/Quotation_TovelVC.h"
#include "Quotation/CustomView/InputTextView.h"
#include "Quotation/CustomView/Quotation_TovelCell.h"
#include "Quotation/QuotationCommunicate.h"
#include "platform/Paths.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "support/FakeHttpServer.h"
#include "support/UiTestSupport.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// "time" or "time*" (pinned).
Quotation_CommentRow comment(const QString& spec)
{
    // The star is cut off before the time is stored: "900*" gives zhiding Y, time 900 and comment
    // c900, while "70" gives zhiding N and time 70.
    auto row = std::make_shared<Quotation_QueryCommentsResponseResultListRecVO>();
    row->zhiding = spec.endsWith(QLatin1Char('*')) ? QStringLiteral("Y") : QStringLiteral("N");
    row->time = spec.endsWith(QLatin1Char('*')) ? spec.chopped(1) : spec;
    row->comment = QStringLiteral("c") + row->time;
    return row;
}

QList<Quotation_CommentRow> comments(const QStringList& specs)
{
    QList<Quotation_CommentRow> out;
    for (const QString& s : specs) out << comment(s);
    return out;
}

// The way back from comment(), so lists can be compared as short texts. The star comes from the
// board's own isPinned, not from the zhiding field, which puts that rule under test as well.
QStringList specs(const QList<Quotation_CommentRow>& rows)
{
    QStringList out;
    for (const auto& r : rows) out << r->time + (Quotation_CommentBoard::isPinned(r) ? QStringLiteral("*") : QString());
    return out;
}

TEST(QuotationCommentBoardRulesTest, Anchors)
{
    struct Case {
        const char* name;
        QStringList shown;
        QString newer, older;
    };
    // In the last case 900 and 40 are pinned and passed over, so the newer anchor is the first
    // unpinned time, 70, and the older one the last unpinned time, 50.
    const QList<Case> cases = {
        {"an empty board asks from 0", {}, QStringLiteral("0"), QStringLiteral("0")},
        {"only pinned comments: no anchor", {"900*", "800*"}, QString(), QString()},
        {"pinned ones never anchor", {"900*", "70", "60", "50", "40*"}, QStringLiteral("70"), QStringLiteral("50")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shown = comments(c.shown);
        EXPECT_EQ(Quotation_CommentBoard::newerAnchor(shown), c.newer);
        EXPECT_EQ(Quotation_CommentBoard::olderAnchor(shown), c.older);
        // QString compares a null text equal to an empty one, so the checks above can't tell "no
        // anchor" from an empty anchor; this one can.
        EXPECT_EQ(Quotation_CommentBoard::newerAnchor(shown).isNull(), c.newer.isNull());
    }
}

TEST(QuotationCommentBoardRulesTest, PagesJoinTheList)
{
    struct Case {
        const char* name;
        QStringList shown;
        QStringList page;
        bool clean;
        QStringList expected;
    };
    // Shown times run from 70 down to 60. A page starting at 50 is older and goes behind, one
    // starting at 90 is newer and goes in front, and one starting at 65 falls between them and is
    // not joined, not even its 55.
    const QList<Case> cases = {
        {"a clean page replaces, pinned first", {"70", "60"}, {"90", "95*", "80"}, true, {"95*", "90", "80"}},
        {"an older page is appended", {"70", "60"}, {"50", "40"}, false, {"70", "60", "50", "40"}},
        {"a newer page is put in front", {"70", "60"}, {"90", "80"}, false, {"90", "80", "70", "60"}},
        {"an overlapping page adds nothing", {"70", "60"}, {"65", "55"}, false, {"70", "60"}},
        {"pinned ones of a page replace the shown pinned", {"99*", "70", "60"}, {"10*", "50"}, false,
         {"70", "60", "10*", "50"}},
        {"the page's first comment decides, pinned or not", {"99*", "70", "60"}, {"98*", "50"}, false, {"70", "60"}},
        {"an empty list takes the page", {}, {"50"}, false, {"50"}},
        {"an empty page changes nothing", {"70"}, {}, false, {"70"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quotation_CommentBoard::Shown shown;
        shown.rows = comments(c.shown);
        // Giving each row its own time as its height makes a height that is lost, repeated or left
        // in the old order show up as a mismatch. The function passed to merge measures the page's
        // rows by the same rule.
        for (const auto& r : shown.rows) shown.heights << r->time.toInt();
        const auto result = Quotation_CommentBoard::merge(shown, comments(c.page), c.clean,
                                                          [](const Quotation_CommentRow& r) { return r->time.toInt(); });
        EXPECT_EQ(specs(result.rows), c.expected);
        // Heights stay with their comments (here a comment's height is its time).
        QList<int> heights;
        for (const auto& r : result.rows) heights << r->time.toInt();
        EXPECT_EQ(result.heights, heights);
    }
}

TEST(QuotationCommentBoardRulesTest, EmojiTimesAndOrigins)
{
    // Chinese text, the space, the punctuation and the line break must stay. Each emoji here takes
    // two UTF-16 units, and a half left behind would fail the comparison too.
    EXPECT_EQ(Quotation_CommentBoard::disableEmoji(QStringLiteral("看涨😀 good!\n第二行🚀")),
              QStringLiteral("看涨 good!\n第二行"));
    EXPECT_EQ(Quotation_CommentBoard::originText(QStringLiteral("1")), QStringLiteral("来自 iPhone客户端"));
    EXPECT_EQ(Quotation_CommentBoard::originText(QStringLiteral("2")), QStringLiteral("来自 Android客户端"));
    // A missing origin reads the same as "2".
    EXPECT_EQ(Quotation_CommentBoard::originText(QString()), QStringLiteral("来自 Android客户端"));
    // Milliseconds: one minute after 1970 began, in the device's zone.
    EXPECT_EQ(Quotation_CommentBoard::dateStringWithString(QStringLiteral("60000")),
              QDateTime(QDate(1970, 1, 1), QTime(0, 1), QTimeZone::utc()).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    // A time that does not read is unknown: once a word showed the first minute of 1970.
    for (const char* word : {"abc", "60000abc", "NaN", "1e400", ""})
        EXPECT_EQ(Quotation_CommentBoard::dateStringWithString(QLatin1String(word)), QStringLiteral("--")) << word;
}

class QuotationInputTest : public QorvTest {};

TEST_F(QuotationInputTest, LengthCutAndGrowthToThreeLines)
{
    InputTextView input;
    // The width is fixed and the lines below are one letter long, so the height grows from the
    // line breaks and not from wrapping.
    input.resize(200, 40);
    input.setMaxNumberOfLines(3);
    input.setMaxNumberOfWord(50);
    QList<int> reported;
    input.setTextHeightChangeBlock([&](const QString&, int h) { reported << h; });
    // One character over the limit of 50, so exactly the last one is cut.
    input.setPlainText(QString(51, QLatin1Char('x')));
    EXPECT_EQ(input.toPlainText().size(), 50);
    input.setPlainText(QStringLiteral("a"));
    const int one = input.reportedHeight();
    input.setPlainText(QStringLiteral("a\nb"));
    const int two = input.reportedHeight();
    input.setPlainText(QStringLiteral("a\nb\nc"));
    const int three = input.reportedHeight();
    EXPECT_LT(one, two);
    EXPECT_LT(two, three);
    // Three lines still fit without scrolling; the fourth, set next, is the first that has to
    // scroll.
    EXPECT_FALSE(input.isScrolling());
    input.setPlainText(QStringLiteral("a\nb\nc\nd"));
    EXPECT_TRUE(input.isScrolling());
    EXPECT_EQ(reported.last(), three);   // no growth past three lines
}

// GB18030 covers the characters of GBK, the encoding that the documents' headers declare.
QByteArray gb18030(const QString& text)
{
    QStringEncoder encode("GB18030");
    return encode(text);
}

// The body goes in as it is, without escaping, so callers can pass elements and must escape any
// text themselves.
FakeReply replyDocument(const char* protocol, const QString& body)
{
    FakeReply reply;
    reply.body = gb18030(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='") +
                         QLatin1String(protocol) + QStringLiteral("'>") + body + QStringLiteral("</REP></DWIK_MOBILE>"));
    return reply;
}

QString sentDocument(const RecordedRequest& request)
{
    QStringDecoder decode("GB18030");
    return decode(request.body);
}

// The message is the same busy text whatever the code, so a test that finds it in an alert has
// seen a page refused for its code. The first arg() fills %1 with the code; the four-text arg()
// then fills %2 to %5 in one pass, so a percent sign inside recs is not taken for a place to fill.
FakeReply page(const char* market, const char* commodity, const char* clean, const QString& recs, int code = 0)
{
    return replyDocument("cxpl", QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>服务忙</MESSAGE><SCBH>%2</SCBH>"
                                                "<SPBH>%3</SPBH><SF>%4</SF></RESULT><RESULTLIST>%5</RESULTLIST>")
                                     .arg(code)
                                     .arg(QLatin1String(market), QLatin1String(commodity), QLatin1String(clean), recs));
}

class QuotationCommentBoardTest : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        auto m = memory();
        // Set before a board is shown, because the channel is made once and keeps the address
        // known at that moment.
        m->commentUrl = server.url(QStringLiteral("/comment/mobile"));
        // These identity values come back in the sent comment: PC9 as SFSBM, 5501 as SESSIONID,
        // u88 as YHM and 老王 as NC. The log test looks for the same values, so a change here must
        // be made there too.
        m->pinsCode = QStringLiteral("PC9");
        m->sessionID = QStringLiteral("5501");
        m->setUserID(QStringLiteral("u88"));
        m->userName = QStringLiteral("老王");
        m->setCurMarketID(QStringLiteral("31"));
        m->setCurCommodityInfo({QStringLiteral("31"), QStringLiteral("AU")});
        QuotationCommunicate::registerScreens();
        // One pinned comment at 900 and one at 700 that is not pinned because it has no ZD
        // element. The Y marks the page as clean, so it replaces the list each time it is
        // answered, and 700 stays the anchor for both directions.
        server.setDefaultReply(page("31", "AU", "Y",
                                    QStringLiteral("<REC><NC>甲</NC><NR>置顶</NR><SJ>900</SJ><LX>1</LX><ZD>Y</ZD></REC>"
                                                   "<REC><NC>乙</NC><NR>看涨</NR><SJ>700</SJ><LX>0</LX></REC>")));
    }
    void TearDown() override
    {
        // Alerts go first, then the window with the board in it, and the fixture's own teardown
        // last, so the board is gone before the base fixture is taken down.
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
        // Screens registered here must not outlive the test: others pick the first detail screen.
        Storyboard::remove(QStringLiteral("Quotation_CommodityDetail"));
        QuotationFixture::TearDown();
    }
    // Replies that the first page should get must be set before this call, because pushing the
    // board already sends its first request.
    void show()
    {
        window = std::make_unique<MainWindow>();
        auto* root = new ViewController;
        nav = new NavigationController(root);
        window->setRootViewController(nav);
        window->show();
        settle();
        Quotation_TovelVC::pushFrom(root);
        settle();
        board = qobject_cast<Quotation_TovelVC*>(nav->topViewController());
        ASSERT_TRUE(board);
    }
    // The request count alone is not enough: the server counts a request before the board has read
    // its answer. A hidden activity indicator shows that the board is done with it. The count
    // includes the first page, so n is a total and not a number of new requests. The board must
    // still exist.
    bool requestsReach(int n)
    {
        return pumpUntil([&] { return server.requestCount() >= n && !board->isActivityIndicatorShown(); });
    }
    FakeHttpServer server;
    std::unique_ptr<MainWindow> window;
    // The window's tree of screens owns these two. QPointer turns null when they are destroyed, so
    // resetting the window leaves no dangling pointer here.
    QPointer<NavigationController> nav;
    QPointer<Quotation_TovelVC> board;
};

TEST_F(QuotationCommentBoardTest, TheFirstPageAndTheAnchorsOfNewerAndOlderPages)
{
    show();
    EXPECT_EQ(board->marketID(), QStringLiteral("31"));
    ASSERT_TRUE(requestsReach(1));
    // An empty board has no comment to anchor on and asks from 0, for 20 comments.
    EXPECT_TRUE(sentDocument(server.lastRequest()).contains(QStringLiteral("<SCBH>31</SCBH><SPBH>AU</SPBH><SJ>0</SJ><SL>20</SL>")));
    ASSERT_EQ(board->dataArray().size(), 2);
    EXPECT_FALSE(board->isNoResultShown());
    EXPECT_EQ(board->cellHeightArray().size(), 2);
    EXPECT_GE(board->cellHeightArray().at(1), Quotation_TovelCell::kFixedHeight);

    // Both pulls anchor on 700, as the pinned 900 is passed over. The direction is in the sign of
    // SL: 20 asks for newer comments and -20 for older ones.
    board->myTableView()->refreshHeader()->trigger();
    ASSERT_TRUE(requestsReach(2));
    EXPECT_TRUE(sentDocument(server.lastRequest()).contains(QStringLiteral("<SJ>700</SJ><SL>20</SL>")));
    board->myTableView()->refreshFooter()->trigger();
    ASSERT_TRUE(requestsReach(3));
    EXPECT_TRUE(sentDocument(server.lastRequest()).contains(QStringLiteral("<SJ>700</SJ><SL>-20</SL>")));
}

TEST_F(QuotationCommentBoardTest, OtherCommoditiesErrorsAndTransportFailures)
{
    FakeReply broken;
    broken.body = "<html>gateway</html>";
    // Used up in order, one for each query: a page for AG while the board shows AU, a page for AU
    // refused with code -7, and a body that is not a document at all.
    server.setReplySequence({page("31", "AG", "Y", QStringLiteral("<REC><SJ>5</SJ></REC>")),
                             page("31", "AU", "N", QString(), -7), broken});
    show();
    ASSERT_TRUE(requestsReach(1));
    EXPECT_TRUE(board->dataArray().isEmpty());   // another commodity's page
    // A page for another commodity is dropped silently; the trader gets no alert for it.
    EXPECT_FALSE(AlertController::topAlert());
    board->queryNewData();
    ASSERT_TRUE(requestsReach(2));
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("服务忙"));
    EXPECT_TRUE(board->dataArray().isEmpty());
    AlertController::dismissPresentedAlerts();

    board->queryNewData();
    // The wait is on the alert, since this failure shows through its text. The wording comes from
    // the transport, so the test asks just that there is some.
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_FALSE(AlertController::topAlert()->message().isEmpty());
    EXPECT_FALSE(board->isActivityIndicatorShown());
}

TEST_F(QuotationCommentBoardTest, SendingRefusesEmptyTextSendsTheDocumentAndRefreshes)
{
    show();
    ASSERT_TRUE(requestsReach(1));
    // The input is still empty, so send() must stop before the network: the count stays at 1, the
    // first page's request.
    board->send();
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("评论内容不能为空!"));
    EXPECT_EQ(server.requestCount(), 1);
    AlertController::dismissPresentedAlerts();

    // From here on this reply answers every request, the refresh at the end included, so that one
    // is checked by what it sent and not by the list it gives.
    server.setDefaultReply(replyDocument("pl", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>")));
    board->inputTextView()->setPlainText(QStringLiteral("看涨 <金>"));
    board->send();
    // Checked before any waiting: the input is emptied by send() itself, not by the server's
    // answer.
    EXPECT_TRUE(board->inputTextView()->toPlainText().isEmpty());
    ASSERT_TRUE(requestsReach(2));
    EXPECT_TRUE(sentDocument(server.lastRequest())
                    .contains(QStringLiteral("<REQ name='pl'><SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID><YHM>u88</YHM>"
                                             "<NC>老王</NC><SCBH>31</SCBH><SPBH>AU</SPBH><PLNR>看涨 &lt;金&gt;</PLNR><LX>1</LX>")));
    // This is a new alert, as the one for the empty text was dismissed above; without that, the
    // wait would end at once on the old message.
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("发送评论成功!"));
    // The newest page is asked again a second later.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 3; }));
    EXPECT_TRUE(sentDocument(server.lastRequest()).contains(QStringLiteral("name='cxpl'")));
}

// A comment whose answer is lost after it went out may stand: the trader is told the outcome
// is unknown (never the transport's busy text, which invites a second send), with the board
// there or gone, and the board there asks for the newest page at once.
TEST_F(QuotationCommentBoardTest, ALostAnswerToACommentIsAnUnknownOutcome)
{
    // Both passes share one fixture, so the server's handler and its request count carry over from
    // the first pass into the second.
    for (const bool boardLeaves : {false, true}) {
        SCOPED_TRACE(boardLeaves ? "board gone" : "board there");
        show();
        ASSERT_TRUE(requestsReach(1));
        // Taken anew in each pass because the count runs on. With 1 here, the wait below is for 3:
        // the comment itself and then the newest page.
        const int before = server.requestCount();
        // Only the comment's answer is lost; the board's pages are answered.
        const FakeReply pages = page("31", "AU", "Y", QString());
        // The protocol name in the decoded body tells a comment from a page request, as both go to
        // the same address.
        server.setHandler([pages](const RecordedRequest& request) {
            FakeReply dropped;
            dropped.dropConnection = true;
            return sentDocument(request).contains(QStringLiteral("name='pl'")) ? dropped : pages;
        });
        board->inputTextView()->setPlainText(QStringLiteral("看涨"));
        board->send();
        // The window goes while the answer is still outstanding, so the alert expected next can't
        // depend on the board being alive.
        if (boardLeaves) window.reset();
        ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("评论发送结果未知，请查看评论列表后再操作，切勿重复发送"));
        if (!boardLeaves) {
            ASSERT_TRUE(pumpUntil([&] { return server.requestCount() >= before + 2; }));
            EXPECT_TRUE(sentDocument(server.lastRequest()).contains(QStringLiteral("name='cxpl'")));
            EXPECT_FALSE(board->isActivityIndicatorShown());
        }
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
    }
}

TEST_F(QuotationCommentBoardTest, ASentCommentsSecretsAreMaskedInTheLog)
{
    QorvLog::resetForTests();
    FakeReply broken;
    broken.body = "not a document";
    server.setDefaultReply(broken);
    show();
    board->inputTextView()->setPlainText(QStringLiteral("看涨"));
    board->send();
    // The day's log files, whatever the day; the failed send is logged once its reply is read.
    const auto logText = [] {
        // Flushed before reading, so that lines still held by the logger are in the files when
        // they are searched.
        QorvLog::flush();
        QString text;
        const QDir logs(Paths::temporary() + QStringLiteral("/logs"));
        for (const QString& name : logs.entryList(QDir::Files)) {
            QFile file(logs.filePath(name));
            if (file.open(QIODevice::ReadOnly)) text += QString::fromUtf8(file.readAll());
        }
        return text;
    };
    QString text;
    // Waiting for the user ID proves that the comment's document reached the log. Without it, the
    // two checks below would also pass on an empty log.
    ASSERT_TRUE(pumpUntil([&] {
        text = logText();
        return text.contains(QStringLiteral("<YHM>u88</YHM>"));
    })) << text.toStdString();
    // PC9 and 5501 were sent in the same document as the user ID, which stays readable; just these
    // two must be masked.
    EXPECT_FALSE(text.contains(QStringLiteral("PC9")));
    EXPECT_FALSE(text.contains(QStringLiteral("5501")));
}

} // namespace
