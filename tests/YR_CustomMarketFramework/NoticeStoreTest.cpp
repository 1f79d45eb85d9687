// The news and notice store and the per-user notice choices.
#include "ShellFixture.h"

#include "PlatformRecords/NewsRecords.h"
#include "YR_CustomMarketFramework/Util/News_NoticeDBManager.h"
#include "YR_CustomMarketFramework/Util/News_NoticeNSUserDefaultsTool.h"
#include "platform/Paths.h"
#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

// Runs the notice store, the news store and the per-user choice tool against real storage and
// checks what comes back. Rows go in through save or the store's own calls and are read back by
// market or column and a number range. Most tests share the instance from getSharedInstance and
// count on it being empty at the start; MaxNumberAndRangeLookUp, for one, expects 0 before its
// first save. Choices depend on the user held in CustomMarket_MemoryData, so logOn has to run
// before a choice can be written.
class NoticeStoreTest : public ShellTest {
protected:
    // Passes on the store's own answer, so false means the row was refused. Only the number,
    // status, title and market vary; the other columns are fixed or derived from the number.
    static bool save(qint64 number, const QString& status = QStringLiteral("Y"), const QString& title = QStringLiteral("标题"),
                     const QString& market = QStringLiteral("3086"))
    {
        // The notice ID comes first and the number eighth, both integers, so swapping them would
        // still compile. The factor ten makes a swap show: number 2 gives notice ID 20 and address
        // /notice/2.html.
        return News_NoticeDBManager::getSharedInstance()->saveNotice_DataWithNoticeID(
            number * 10, title, QStringLiteral("2026-12-01 09:00:00"), QStringLiteral("/notice/%1.html").arg(number),
            QStringLiteral("1"), market, QStringLiteral("测试市场"), number, status);
    }
    // The range includes from and excludes below, so find(5, 6) asks for number 5 alone. A failed
    // look-up also ends up as an empty list here; a test that must tell failure from no match has
    // to call the store itself.
    static QList<News_Notice_NoticeVO> find(qint64 from, qint64 below, const QString& market = QStringLiteral("3086"))
    {
        return News_NoticeDBManager::getSharedInstance()->findNotice_WithMarketID(market, from, below).value_or(QList<News_Notice_NoticeVO>{});
    }
    // Replaces the whole logged-on record with one that holds just a user ID. Calling it again
    // switches users without logging the previous one off.
    static void logOn(const QString& userID)
    {
        auto user = std::make_shared<CustomMarket_LogonUserInfoVO>();
        user->userID = userID;
        CustomMarket_MemoryData::GetInstance()->logonUserInfo = user;
    }
};

// A row is identified by market and number together. A second save with the same pair returns
// false and changes nothing, even when its status and title are better than the stored ones.
TEST_F(NoticeStoreTest, FirstRowForAKeyStaysForGood)
{
    ASSERT_TRUE(save(5, QStringLiteral("N"), QString()));
    EXPECT_FALSE(save(5, QStringLiteral("Y"), QStringLiteral("真的公告")));
    const auto rows = find(5, 6);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().status, QStringLiteral("N"));
    // A null title has to come back null, not merely empty, so the check is isNull and not
    // isEmpty.
    EXPECT_TRUE(rows.first().noticeTitle.isNull());
    // The same number in another market is another notice.
    EXPECT_TRUE(save(5, QStringLiteral("Y"), QStringLiteral("t"), QStringLiteral("other")));
}

// The highest number is counted per market, and 0 stands for a market without rows.
TEST_F(NoticeStoreTest, MaxNumberAndRangeLookUp)
{
    auto store = News_NoticeDBManager::getSharedInstance();
    EXPECT_EQ(store->findNotice_maxNumberByMarketID(QStringLiteral("3086")), 0);
    // The gaps at 4 to 6 and at 8 are deliberate input for the look-ups below, and the highest
    // number, 9, differs from the row count, 5.
    for (qint64 n : {1, 2, 3, 7, 9}) ASSERT_TRUE(save(n));
    EXPECT_EQ(store->findNotice_maxNumberByMarketID(QStringLiteral("3086")), 9);
    EXPECT_EQ(store->findNotice_maxNumberByMarketID(QStringLiteral("none")), 0);

    // The history walk's look-up for n: the one row of n - 1.
    const auto one = find(6, 7 + 0);
    // Number 6 was never saved, and the excluded upper bound keeps the stored 7 out.
    EXPECT_TRUE(one.isEmpty());
    const auto row = find(2, 3);
    ASSERT_EQ(row.size(), 1);
    const News_Notice_NoticeVO& vo = row.first();
    // Numbers are saved as integers but read back as strings.
    EXPECT_EQ(vo.number, QStringLiteral("2"));
    EXPECT_EQ(vo.noticeID, QStringLiteral("20"));
    EXPECT_EQ(vo.detailURL, QStringLiteral("/notice/2.html"));
    // The text is compared character by character, including the uneven spaces around createTime
    // and noticetType, so tidying the format breaks this check.
    EXPECT_EQ(vo.description(), QStringLiteral("News_Notice_NoticeVO:[noticeID=20,noticeTitle=标题,detailURL=/notice/2.html,"
                                               "createTime=2026-12-01 09:00:00, noticetType=1 ,marketID=3086,marketName=测试市场,"
                                               "number=2,status=Y]"));
    // Rows come back with the highest number first, the reverse of the order in which they were
    // saved.
    QStringList numbers;
    for (const auto& n : find(1, 100)) numbers << n.number;
    EXPECT_EQ(numbers, (QStringList{"9", "7", "3", "2", "1"}));
}

TEST_F(NoticeStoreTest, HostileTextsAreStoredAsTheyAre)
{
    // The entries cover a closing quote followed by a statement, both kinds of quote, the LIKE
    // wildcards with a backslash, and a character that takes two UTF-16 units. Later checks pick
    // entries 1 and 2 by index, so new texts belong at the end.
    const QStringList hostile = {
        QStringLiteral("\"); drop table notice; --"),
        QStringLiteral("it's \"quoted\""),
        QStringLiteral("100% _sure_ \\ end"),
        QStringLiteral("公告 \U0001F600"),
    };
    auto store = News_NoticeDBManager::getSharedInstance();
    for (int i = 0; i < hostile.size(); ++i) {
        const QString& text = hostile.at(i);
        // The text fills every text column, the market ID included, so the look-up that follows
        // also uses it as a search key. The loop index serves as both notice ID and number.
        ASSERT_TRUE(store->saveNotice_DataWithNoticeID(i, text, text, text, text, text, text, i, text)) << i;
        const auto rows = store->findNotice_WithMarketID(text, i, i + 1).value_or(QList<News_Notice_NoticeVO>{});
        ASSERT_EQ(rows.size(), 1) << i;
        for (const QString& field : {rows[0].noticeTitle, rows[0].createTime, rows[0].detailURL, rows[0].noticetType,
                                     rows[0].marketID, rows[0].marketName, rows[0].status})
            EXPECT_EQ(field, text) << i;
        // News takes the column ID first and the news ID second; the same text is again both
        // stored value and key.
        ASSERT_TRUE(store->saveNews_DataWithModeID(text, i, text, text, text, text, text, text)) << i;
        const auto news = store->findNews_WithModeID(text, i, i + 1).value_or(QList<News_Notice_newVO>{});
        ASSERT_EQ(news.size(), 1) << i;
        EXPECT_EQ(news[0].newsTitle, text) << i;
        EXPECT_EQ(news[0].newsDetailURL, text) << i;
    }
    // The first text was saved under number 0, so 0 is its highest number.
    EXPECT_EQ(store->findNotice_maxNumberByMarketID(hostile.first()), 0);
    // The search text is matched literally: "%" finds only the title that holds one.
    const auto percent = store->findLocalNewsLikeNewsTitle(QStringLiteral("%")).value_or(QList<News_Notice_newVO>{});
    // Taken as a wildcard, the sign would match all four stored titles instead of one.
    ASSERT_EQ(percent.size(), 1);
    EXPECT_EQ(percent.first().newsTitle, hostile.at(2));
    // The title search fills in modelID, which the look-up by column leaves empty.
    EXPECT_EQ(percent.first().modelID, hostile.at(2));
    // The search text runs across both quote characters inside the second title, so each of them
    // has to survive in the middle of a pattern.
    const auto apostrophe = store->findLocalNewsLikeNewsTitle(QStringLiteral("'s \"")).value_or(QList<News_Notice_newVO>{});
    ASSERT_EQ(apostrophe.size(), 1);
    EXPECT_EQ(apostrophe.first().newsTitle, hostile.at(1));
}

// Follows three news rows in two columns through search, look-up and deletion.
TEST_F(NoticeStoreTest, NewsSearchDeleteAndPictureAddress)
{
    auto store = News_NoticeDBManager::getSharedInstance();
    ASSERT_TRUE(store->saveNews_DataWithModeID(QStringLiteral("m1"), 1, QStringLiteral("早"), QStringLiteral("b"), QString(),
                                               QStringLiteral("2026-01-01"), QStringLiteral("/n/1"), QStringLiteral("Y")));
    ASSERT_TRUE(store->saveNews_DataWithModeID(QStringLiteral("m1"), 2, QStringLiteral("晚"), QStringLiteral("b"), QStringLiteral("i.png"),
                                               QStringLiteral("2026-03-01"), QStringLiteral("/n/2"), QStringLiteral("Y")));
    // This row has the latest date but a null title, so it would head the search results if
    // untitled rows were not left out.
    ASSERT_TRUE(store->saveNews_DataWithModeID(QStringLiteral("m2"), 3, QString(), QStringLiteral("b"), QString(),
                                               QStringLiteral("2026-09-01"), QStringLiteral("/n/3"), QStringLiteral("Y")));
    // Column and news ID already exist, so the save is refused whatever the other fields hold.
    EXPECT_FALSE(store->saveNews_DataWithModeID(QStringLiteral("m1"), 2, QStringLiteral("again"), QString(), QString(), QString(),
                                                QString(), QString()));
    // The 3 saved under m2 must not count for m1.
    EXPECT_EQ(store->findNews_maxNumberByModeID(QStringLiteral("m1")), 2);

    // An empty search finds every row with a title, latest first.
    const auto all = store->findLocalNewsLikeNewsTitle(QString()).value_or(QList<News_Notice_newVO>{});
    ASSERT_EQ(all.size(), 2);
    // Order follows the creation time: the March row comes before the January one.
    EXPECT_EQ(all[0].newsTitle, QStringLiteral("晚"));
    EXPECT_EQ(all[1].imageURL, QStringLiteral(""));
    // A null QString compares equal to an empty one, so the line above cannot tell them apart. The
    // row was saved with a null picture address and must come back empty but not null.
    EXPECT_FALSE(all[1].imageURL.isNull());
    const auto column = store->findNews_WithModeID(QStringLiteral("m1"), 0, 100).value_or(QList<News_Notice_newVO>{});
    ASSERT_EQ(column.size(), 2);
    EXPECT_TRUE(column[0].modelID.isEmpty());
    EXPECT_EQ(column[0].description(), QStringLiteral("News_Notice_newVO:[newsID=2,newsTitle=晚,newsBrief=b,imageURL=i.png,"
                                                      "createTime=2026-03-01,newsDetailURL=/n/2,status=Y]"));

    EXPECT_TRUE(store->deleteNews_ByModeID(QStringLiteral("m1")));
    // The arrow needs a value in the optional, so this relies on the look-up succeeding with an
    // empty list, which is different from a failed look-up.
    EXPECT_TRUE(store->findNews_WithModeID(QStringLiteral("m1"), 0, 100)->isEmpty());
    EXPECT_EQ(store->findNews_WithModeID(QStringLiteral("m2"), 0, 100)->size(), 1);
}

// Two threads fetch the shared store and write to it at the same time; both must get the same
// object and no save may be lost.
TEST_F(NoticeStoreTest, SavesFromTwoThreadsAllLandInOneStore)
{
    // Each thread writes only its own slot of both arrays, so they need no lock. Holding the
    // pointers also keeps the objects alive until their addresses are compared.
    std::shared_ptr<News_NoticeDBManager> seen[2];
    int stored[2] = {0, 0};
    auto work = [&](int t) {
        seen[t] = News_NoticeDBManager::getSharedInstance();
        // Thread 0 saves numbers 0 to 39 and thread 1 saves 1000 to 1039. No keys collide, so a
        // false here can't be a duplicate.
        for (int i = 0; i < 40; ++i) stored[t] += save(t * 1000 + i) ? 1 : 0;
    };
    std::thread a(work, 0), b(work, 1);
    // Both joins must come before the checks, which read what the threads wrote, and before the
    // locals captured by reference go away.
    a.join();
    b.join();
    EXPECT_EQ(seen[0].get(), seen[1].get());
    EXPECT_EQ(stored[0] + stored[1], 80);
    EXPECT_EQ(find(0, 2000).size(), 80);
}

// A batch that contains an already stored number skips that row and goes on with the others.
TEST_F(NoticeStoreTest, BatchSaveKeepsStoredRowsAndStoresTheRest)
{
    ASSERT_TRUE(save(2, QStringLiteral("N"), QString()));
    QList<News_Notice_NoticeVO> reply;
    for (int n : {1, 2, 3}) {
        News_Notice_NoticeVO vo;
        vo.noticeID = QString::number(n * 10);
        vo.noticeTitle = QStringLiteral("公告%1").arg(n);
        vo.marketID = QStringLiteral("3086");
        vo.number = QString::number(n);
        vo.status = QStringLiteral("Y");
        reply << vo;
    }
    // The result counts newly stored rows: of 1, 2 and 3, number 2 was there already, so the
    // answer is 2.
    EXPECT_EQ(News_NoticeDBManager::getSharedInstance()->saveNotices(reply), 2);
    QStringList statuses;
    for (const auto& vo : find(1, 4)) statuses << vo.number + vo.status;
    // Number and status are joined, so 2N shows that the batch's Y did not replace the earlier N.
    EXPECT_EQ(statuses, (QStringList{"3Y", "2N", "1Y"}));
}

TEST_F(NoticeStoreTest, AFileThatCannotBeOpenedAnswersNothing)
{
    // The documents "folder" is a plain file: nothing can be created below it.
    const QString blocker = QDir(Paths::documents()).filePath(QStringLiteral("blocker"));
    QDir().mkpath(Paths::documents());
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Paths::setDocuments(blocker);
    // A separate object is used instead of the shared one, and it is created after the documents
    // path has been redirected.
    News_NoticeDBManager store;
    EXPECT_FALSE(store.initDB());
    EXPECT_FALSE(store.createNotice_DBTable());
    EXPECT_FALSE(store.saveNotice_DataWithNoticeID(1, QString(), QString(), QString(), QString(), QStringLiteral("m"), QString(), 1,
                                                   QStringLiteral("Y")));
    // A failed look-up gives no value at all, whereas a look-up without matches gives an empty
    // list. The highest-number query has no such distinction and answers 0 in both cases.
    EXPECT_FALSE(store.findNotice_WithMarketID(QStringLiteral("m"), 0, 10).has_value());
    EXPECT_FALSE(store.findLocalNewsLikeNewsTitle(QString()).has_value());
    EXPECT_EQ(store.findNotice_maxNumberByMarketID(QStringLiteral("m")), 0);
}

// Each choice is kept under its name, an underscore and the user ID, for example
// SelectNoticeType_u7.
TEST_F(NoticeStoreTest, ChoicesBelongToTheLoggedOnUser)
{
    using Tool = News_NoticeNSUserDefaultsTool;
    // Nobody logged on: nothing read, nothing written.
    UserDefaults::standard().setValue(QStringLiteral("SelectNoticeType_"), QStringLiteral("shared"));
    Tool::setSelectNoticeType(QStringLiteral("3"));
    Tool::setSelectedMarketID(QVariantList{QStringLiteral("m")});
    // The planted key is what the name would become with an empty user ID. It must stay the only
    // key, which shows that neither setter wrote anything.
    EXPECT_EQ(UserDefaults::standard().keys(), QStringList{QStringLiteral("SelectNoticeType_")});
    EXPECT_FALSE(Tool::selectNoticeType().isValid());
    EXPECT_TRUE(Tool::selectedMarketID().isEmpty());
    EXPECT_TRUE(Tool::activeCode().isNull());

    logOn(QStringLiteral("u7"));
    EXPECT_TRUE(Tool::selectedMarketID().isEmpty());
    Tool::setSelectedMarketID(QVariantList{QStringLiteral("m1"), QStringLiteral("m2")});
    Tool::setSelectNoticeType(QStringLiteral("-2"));
    Tool::setSelectPushMarket(QStringLiteral("m1"));
    Tool::setSelectNewsModelID(QStringLiteral("n1"));
    Tool::setLastSelectedNoticeMarketID(QStringLiteral("m2"));
    Tool::setFirstGotoNotice(true);
    auto type = std::make_shared<NoticeTypeInfo>();
    type->noticetTypeName = QStringLiteral("交易公告");
    type->noticeTypeID = QStringLiteral("1");
    // The types and their update time are stored together as one map, read back below under
    // Notice_Uptime and News_TypeArray, with each type reduced to Name and ID.
    Tool::setNoticeTypeArray({type}, QStringLiteral("20261201"));
    // The active code lives in the secure store, not in the user defaults, and the same per-user
    // name is passed for both of its key parts.
    SecureStore::set(QStringLiteral("ActiveCode_u7"), QStringLiteral("ActiveCode_u7"), QStringLiteral("UC-7"));

    EXPECT_EQ(UserDefaults::standard().list(QStringLiteral("SelectedMarketID_u7")),
              (QVariantList{QStringLiteral("m1"), QStringLiteral("m2")}));
    EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("SelectNoticeType_u7")), QStringLiteral("-2"));
    EXPECT_EQ(Tool::selectPushMarket().toString(), QStringLiteral("m1"));
    EXPECT_EQ(Tool::lastSelectedNoticeMarketID().toString(), QStringLiteral("m2"));
    EXPECT_EQ(Tool::activeCode(), QStringLiteral("UC-7"));
    const QVariantMap types = Tool::noticeType();
    EXPECT_EQ(types.value(QStringLiteral("Notice_Uptime")).toString(), QStringLiteral("20261201"));
    EXPECT_EQ(types.value(QStringLiteral("News_TypeArray")).toList(),
              (QVariantList{QVariantMap{{QStringLiteral("Name"), QStringLiteral("交易公告")}, {QStringLiteral("ID"), QStringLiteral("1")}}}));

    // Another user sees none of it.
    logOn(QStringLiteral("u8"));
    EXPECT_FALSE(Tool::selectNoticeType().isValid());
    EXPECT_TRUE(Tool::activeCode().isNull());
    // This user never set the flag and still reads true, so true alone does not prove a stored
    // choice.
    EXPECT_TRUE(Tool::firstGotoNotice());

    logOn(QStringLiteral("u7"));
    // The clean-up works on whoever is logged on, hence the switch back to u7 first.
    Tool::cleanUp();
    EXPECT_FALSE(Tool::selectNoticeType().isValid());
    EXPECT_TRUE(Tool::selectedMarketID().isEmpty());
    EXPECT_TRUE(Tool::noticeType().isEmpty());
    // The flag reads false after the clean-up, unlike for u8, who never set it.
    EXPECT_FALSE(Tool::firstGotoNotice());
    // The clean-up clears choices only: the active code stays, and so does the key without a user
    // ID.
    EXPECT_EQ(Tool::activeCode(), QStringLiteral("UC-7"));
    EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("SelectNoticeType_")), QStringLiteral("shared"));
}

} // namespace
