// The shell's records, stores and rules that need no screen.
#include "ShellFixture.h"

#include "PlatformRecords/MarketSetConfig.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_BaseViewController.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryDataCacheTools.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_StartRecords.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_WelcomeAD.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/SecureStore.h"
#include "platform/Settings.h"
#include "platform/UserDefaults.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

// Parses a literal configuration text the way the tests need it, as the typed record that
// CustomMarket_StartRecords takes. Keys left out of the text are simply absent from the record, so
// a test spells out just the lists it is about.
std::shared_ptr<CustomMarket_MarketJsonResp> document(const char* json)
{
    auto doc = CustomMarket_MarketJsonResp::fromJson(QByteArray(json));
    // EXPECT rather than ASSERT, because ASSERT macros cannot be used in a function that returns a
    // value. A text that does not parse therefore marks the test as failed and still returns the
    // null pointer to the caller.
    EXPECT_TRUE(doc);
    return doc;
}

// Builds a market whose quotation codes the caller controls exactly. Null and empty are different
// inputs here: QString() leaves a code nil, while QStringLiteral("") makes it present but empty,
// and the archive test relies on that difference surviving.
std::shared_ptr<CustomMarket_MarketInfoVO> market(const QString& id, const QString& isM6, const QString& hqi, const QString& hqiM6)
{
    auto m = std::make_shared<CustomMarket_MarketInfoVO>();
    m->marketID = id;
    m->marketName = QStringLiteral("市场") + id;
    m->isM6 = isM6;
    m->hqi = hqi;
    m->hqi_m6 = hqiM6;
    // The same address for all test markets, so that a test can check it arrives in the start
    // record as addUserURL.
    m->addURL = QStringLiteral("http://127.0.0.1:1/a");
    return m;
}

// ------------------------------------------------------------------ start records

TEST(StartRecords, QuotationTradeModulesFollowTheModeTable)
{
    // Four modes go in and three models come out: two modes lead to the same model "4", which is
    // listed twice instead of being merged, and one mode adds nothing.
    auto doc = document(R"({"MRESULTLIST":[{"TRADEMODELID":"1"},{"TRADEMODELID":"4"},{"TRADEMODELID":"6"},{"TRADEMODELID":"9"}]})");
    const QList<TradeModel> modules = CustomMarket_StartRecords::quotationTradeModules(doc->mresultList);
    const QList<TradeModel> expected{{QStringLiteral("1"), QStringLiteral("投资品类")},
                                     {QStringLiteral("4"), QStringLiteral("订单类")},
                                     {QStringLiteral("4"), QStringLiteral("订单类")}};
    // The list comparison covers order as well as content, so the models must follow the order of
    // MRESULTLIST.
    EXPECT_EQ(modules, expected);

    struct Row {
        const char* mode;
        const char* id;
    };
    // Modes may share a model, so the mode itself is not the model ID: "10" gives "1" and "11"
    // gives "3". A null id in a row stands for a mode without a quotation model, as "8" is.
    for (const Row& r : {Row{"3", "3"}, Row{"10", "1"}, Row{"11", "3"}, Row{"12", "4"}, Row{"8", nullptr}}) {
        const auto model = CustomMarket_StartRecords::quotationTradeModel(QLatin1String(r.mode));
        if (r.id) {
            // Stops here when no model came back, since the next line dereferences it.
            ASSERT_TRUE(model) << r.mode;
            EXPECT_EQ(model->tradeModelID, QLatin1String(r.id)) << r.mode;
        } else {
            EXPECT_FALSE(model) << r.mode;
        }
    }
}

TEST(StartRecords, TradeServersAreGroupedByModeInDocumentOrder)
{
    // The two servers of mode "4" stand on either side of the one for mode "1", so the grouping
    // has to collect entries that are not neighbours and still keep 甲 before 丙.
    auto doc = document(R"({"SRESULTLIST":[
        {"TRADEMODELID":"4","TRADENAME":"甲","TRADEURL":"http://127.0.0.1:1/a"},
        {"TRADEMODELID":"1","TRADENAME":"乙","TRADEURL":"http://127.0.0.1:1/b"},
        {"TRADEMODELID":"4","TRADENAME":"丙","TRADEURL":"http://127.0.0.1:1/c"}],
        "MRESULTLIST":[{"TRADEMODELID":"4","NAME":"订单","ICOURL":"i","MODULEID":"m4"}],
        "OPENBANKLIST":[{"BANKNAME":"甲银行"},{"BANKNAME":"乙银行"}]})");
    // Called with no markets and a null platform URL, to see what the start record holds when
    // those inputs are missing.
    const TradeManagerStartVO vo =
        CustomMarket_StartRecords::tradeManagerStartVO(*doc, {}, QString(), QStringLiteral(""), QStringLiteral("f"));
    ASSERT_EQ(vo.tradeServerInfoDic.size(), 2);
    const auto four = vo.tradeServerInfoDic.value(QStringLiteral("4"));
    // The size is asserted before the elements are read, because indexing past the end of a QList
    // is not allowed.
    ASSERT_EQ(four.size(), 2);
    EXPECT_EQ(four[0]->tradeName, QStringLiteral("甲"));
    EXPECT_EQ(four[1]->tradeUrl, QStringLiteral("http://127.0.0.1:1/c"));
    // The mode serves as the key of the dictionary; the server entry itself leaves tradeType nil.
    EXPECT_TRUE(four[0]->tradeType.isNull());
    EXPECT_EQ(vo.tradeServerInfoDic.value(QStringLiteral("1")).size(), 1);
    ASSERT_EQ(vo.tradeModelArray.size(), 1);
    EXPECT_EQ(vo.tradeModelArray[0]->moduleID, QStringLiteral("m4"));
    EXPECT_EQ(vo.openBankList.size(), 2);
    // No platform URL known: the empty text, never nil.
    EXPECT_EQ(vo.quilvr_tradewebURL, QStringLiteral(""));
    EXPECT_FALSE(vo.quilvr_tradewebURL.isNull());
    // The document has no RESULTS record, so this ID cannot come from it: it is the home market
    // used while shell/singleMarketID names no other. A setting left behind by another test would
    // change it.
    EXPECT_EQ(vo.MEMBERID, QStringLiteral("3086"));
    EXPECT_EQ(vo.tradeManagerIndex, 2);
    EXPECT_TRUE(vo.pinsCode.isNull());
    EXPECT_TRUE(vo.allMemberInfoArray.isEmpty());
}

// The shell never turns one-step settlement on by itself; the setting does, for trade
// management's cards to follow.
TEST(StartRecords, OneStepSettlementFollowsItsSetting)
{
    auto doc = document(R"({"RESULTS":{"RETCODE":"0"}})");
    // Builds a new start record on each call, so the checks below show that the setting is read
    // when the record is made and that a change needs no restart.
    const auto start = [&] { return CustomMarket_StartRecords::tradeManagerStartVO(*doc, {}, QString(), QString(), QString()); };
    Settings::reset();
    EXPECT_FALSE(start().isOneStepSettlement) << "off by default";
    Settings::setValue(QStringLiteral("shell/oneStepSettlement"), true);
    EXPECT_TRUE(start().isOneStepSettlement);
    Settings::setValue(QStringLiteral("shell/oneStepSettlement"), false);
    EXPECT_FALSE(start().isOneStepSettlement);
    // These tests run without the shell fixture, so they clear the settings themselves; a value
    // left here would leak into whichever test runs next.
    Settings::reset();
}

// The one market handed to trade management and quotation is the home market unless a
// setting names another: "-1" hands over every market (the grid of markets to log on to,
// the quotation's market bar).
TEST(StartRecords, TheSingleMarketFollowsItsSetting)
{
    // The quotation server has to be in the document: without one quotationStartVO returns
    // nothing, and the second half of the pair would read "no quotation".
    auto doc = document(R"({"RESULTS":{"RETCODE":"0"},"QRESULTLIST":{"IP":"127.0.0.3","SOCKETPORT":"3"}})");
    // Returns the market ID given to trade management and the one given to quotation as a pair, so
    // one comparison proves that both sides follow the same setting.
    const auto handed = [&] {
        const auto quotation = CustomMarket_StartRecords::quotationStartVO(*doc, {}, QString());
        return std::make_pair(CustomMarket_StartRecords::tradeManagerStartVO(*doc, {}, QString(), QString(), QString()).MEMBERID,
                              quotation ? quotation->signalMarketID : QStringLiteral("no quotation"));
    };
    Settings::reset();
    EXPECT_EQ(handed(), std::make_pair(QStringLiteral("3086"), QStringLiteral("3086"))) << "the home market by default";
    Settings::setValue(QStringLiteral("shell/singleMarketID"), QStringLiteral("-1"));
    EXPECT_EQ(handed(), std::make_pair(QStringLiteral("-1"), QStringLiteral("-1")));
    // A single blank is not taken as a market ID: both sides fall back to 3086 instead of
    // receiving " ".
    Settings::setValue(QStringLiteral("shell/singleMarketID"), QStringLiteral(" "));
    EXPECT_EQ(handed(), std::make_pair(QStringLiteral("3086"), QStringLiteral("3086"))) << "a blank setting names none";
    Settings::reset();
}

TEST(StartRecords, EachSideChoosesItsQuotationCodesByItsOwnRule)
{
    // Both server records are present with different addresses and ports, so the address that
    // arrives tells which record was used.
    auto doc = document(R"({"QRESULTLIST":{"IP":"10.0.0.3","SOCKETPORT":"3"},"QRESULTLIST_M6":{"IP":"127.0.0.6","SOCKETPORT":"6","HTTPPORT":"66","SCHEME":"http"}})");
    // Both markets make the two rules disagree. Trade management goes by the isM6 flag and gets
    // "4|1" and "", whereas quotation goes by whether M6 codes are there and gets "4|61" and
    // "4|2".
    const auto markets = QList<std::shared_ptr<CustomMarket_MarketInfoVO>>{
        market(QStringLiteral("1"), QStringLiteral("N"), QStringLiteral("4|1"), QStringLiteral("4|61")),
        market(QStringLiteral("2"), QStringLiteral("Y"), QStringLiteral("4|2"), QStringLiteral("")),
    };
    const TradeManagerStartVO trade = CustomMarket_StartRecords::tradeManagerStartVO(*doc, markets, QStringLiteral("p"), QString(), QString());
    ASSERT_EQ(trade.allMarketInfoArray.size(), 2);
    EXPECT_EQ(trade.allMarketInfoArray[0]->hqi, QStringLiteral("4|1"));   // isM6 "N": the M3 codes
    EXPECT_EQ(trade.allMarketInfoArray[1]->hqi, QStringLiteral(""));      // isM6 "Y": the (empty) M6 codes
    EXPECT_EQ(trade.allMarketInfoArray[0]->addUserURL, QStringLiteral("http://127.0.0.1:1/a"));
    // Of the addresses, marketURL stays nil in the start record even though the market has an
    // addURL.
    EXPECT_TRUE(trade.allMarketInfoArray[0]->marketURL.isNull());

    const auto quotation = CustomMarket_StartRecords::quotationStartVO(*doc, markets, QStringLiteral("f"));
    ASSERT_TRUE(quotation);
    EXPECT_EQ(quotation->ip, QStringLiteral("127.0.0.6"));   // the M6 server wins
    EXPECT_EQ(quotation->port, QStringLiteral("6"));
    EXPECT_EQ(quotation->httpPort, QStringLiteral("66"));
    EXPECT_EQ(quotation->allMarketInfoArray[0].hqi, QStringLiteral("4|61"));   // M6 codes whenever present
    EXPECT_EQ(quotation->allMarketInfoArray[1].hqi, QStringLiteral("4|2"));
    EXPECT_EQ(quotation->signalMarketID, QStringLiteral("3086"));
    // The colour is part of the start record and not of the document, so a change to the shell's
    // navigation colour has to be made here too.
    EXPECT_EQ(quotation->navigationColor, QColor(231, 47, 46));
    EXPECT_EQ(quotation->fileServerUrl, QStringLiteral("f"));
}

TEST(StartRecords, QuotationServerFallsBackToM3AndIsOptional)
{
    // The M6 record is an array here, not an object, and so does not count as a server: the
    // address comes from QRESULTLIST. With neither record usable, as in the second document, there
    // is no start record at all and callers must test the result before using it.
    auto arrayM6 = document(R"({"QRESULTLIST":{"IP":"127.0.0.3"},"QRESULTLIST_M6":[{"IP":"127.0.0.6"}]})");
    auto q = CustomMarket_StartRecords::quotationStartVO(*arrayM6, {}, QString());
    ASSERT_TRUE(q);
    EXPECT_EQ(q->ip, QStringLiteral("127.0.0.3"));
    auto none = document(R"({"RESULTS":{"RETCODE":"0"}})");
    EXPECT_FALSE(CustomMarket_StartRecords::quotationStartVO(*none, {}, QString()));
}

// ------------------------------------------------------------------ version rule

TEST(VersionRule, DecisionTable)
{
    using D = CustomMarket_VersionInfoVO::Decision;
    // One case of the update decision: the running build, the newest build, the update rule, and
    // whether the user has already chosen to skip the update.
    struct Row {
        const char* own;
        const char* last;
        const char* rule;
        bool skipped;
        D expected;
    };
    // A prompt needs a newer build and a known rule. From 120 to 121, "Y" forces the update, "N"
    // asks unless it was skipped, and "X" goes on; from 121 to 121 even "Y" goes on.
    const Row rows[] = {
        {"120", "121", "Y", false, D::ForcedPrompt},
        {"120", "121", "Y", true, D::ForcedPrompt},   // a forced update cannot be skipped
        {"120", "121", "N", false, D::OptionalPrompt},
        {"120", "121", "N", true, D::GoOn},
        {"121", "121", "Y", false, D::GoOn},
        {"120", "121", "X", false, D::GoOn},
        {"120", "", "Y", false, D::GoOn},             // no update record reads as 0
        {" 7", "12", "N", false, D::OptionalPrompt},  // blanks around a build number are no text after it
        // A build number that does not read is no newer build: "3.1" is not 3, "4x" is not 4.
        {"3.1", "4", "N", false, D::GoOn},
        {"3", "4x", "Y", false, D::GoOn},
        {"3", "4e0", "Y", false, D::GoOn},
        {" 7", "abc", "Y", false, D::GoOn},
    };
    for (const Row& r : rows) {
        CustomMarket_VersionInfoVO v;
        v.currentVersionNum = QLatin1String(r.own);
        // An empty text in the table becomes a nil QString, which is how a missing newest build is
        // passed to judge().
        v.lastVersionNum = r.last[0] ? QString::fromLatin1(r.last) : QString();
        v.forcedUpdate = QLatin1String(r.rule);
        v.ingoreUpdate = r.skipped;
        EXPECT_EQ(v.judge(), r.expected) << r.own << " " << r.last << " " << r.rule;
    }
    // A copy keeps the update rule but drops both build numbers, so it has no builds to compare
    // and cannot stand in for the original in judge().
    CustomMarket_VersionInfoVO v;
    v.currentVersionNum = QStringLiteral("1");
    v.lastVersionNum = QStringLiteral("2");
    v.forcedUpdate = QStringLiteral("Y");
    const CustomMarket_VersionInfoVO copy = v.copy();
    EXPECT_TRUE(copy.currentVersionNum.isNull());
    EXPECT_TRUE(copy.lastVersionNum.isNull());
    EXPECT_EQ(copy.forcedUpdate, QStringLiteral("Y"));
}

TEST(BaseScreen, KeyboardKeepsTheEditedFieldVisible)
{
    // The results fit field position plus 64 minus keyboard top, with nothing below zero: 400 + 64
    // - 500 is -36 and gives 0, and 500 + 64 - 500 gives 64.
    EXPECT_EQ(CustomMarket_BaseViewController::keyboardShift(400, 500), 0);   // 100 above the keyboard
    EXPECT_EQ(CustomMarket_BaseViewController::keyboardShift(500, 500), 64);  // at the keyboard's top
    // Fractions are cut, not rounded: 436.9 leaves 0.9 and gives 0, while 437.5 leaves 1.5 and
    // gives 1.
    EXPECT_EQ(CustomMarket_BaseViewController::keyboardShift(436.9, 500), 0);
    EXPECT_EQ(CustomMarket_BaseViewController::keyboardShift(437.5, 500), 1);
}

// ------------------------------------------------------------------ welcome advertisement

TEST(WelcomeAD, RotationPicksTheNextCachedEntry)
{
    // Three entries with the picture addresses u0 to u2; the address is what choose() passes to
    // the cache check.
    QList<QVariantMap> ads;
    for (int i = 0; i < 3; ++i) ads.append(QVariantMap{{QStringLiteral("imgurl"), QStringLiteral("u%1").arg(i)}});
    // Treats all pictures as cached, so the rows below depend on the stored index alone.
    const auto all = [](const QString&) { return true; };
    struct Row {
        QString stored;
        int index;
    };
    // The stored text is the index shown last, and the pick is the one after it: "1" gives 2, and
    // "2" passes the end of the three entries and wraps to 0. With nothing stored the rotation
    // begins at 0.
    for (const Row& r : {Row{QString(), 0}, Row{QStringLiteral("1"), 2}, Row{QStringLiteral("2"), 0},
                         Row{QStringLiteral("0"), 1}, Row{QStringLiteral("-4"), 0},
                         // A stored index that does not read starts over, as one out of range does.
                         Row{QStringLiteral("x"), 0}, Row{QStringLiteral("1x"), 0}}) {
        const WelcomeADChoice c = CustomMarket_WelcomeAD::choose(ads, r.stored, all);
        EXPECT_EQ(c.index, r.index) << r.stored.toStdString();
        EXPECT_TRUE(c.hasImage);
    }
    // Nothing cached after the start: the first entry with an address, without picture.
    const WelcomeADChoice uncached = CustomMarket_WelcomeAD::choose(ads, QStringLiteral("0"), [](const QString&) { return false; });
    // With the same stored "0" and cached pictures the pick was 1; without any cached picture the
    // rotation is not followed and hasImage tells the caller there is nothing to draw yet.
    EXPECT_EQ(uncached.index, 0);
    EXPECT_FALSE(uncached.hasImage);
    // An empty list gives -1, so the index must be checked before it is used to reach into the
    // list.
    EXPECT_EQ(CustomMarket_WelcomeAD::choose({}, QString(), all).index, -1);
}

TEST(WelcomeAD, ShowTimeAndTapRules)
{
    // Whole seconds up to and including 30 are taken, as a number or as text; 0, 31 and anything
    // that does not read fall back to 2 seconds.
    EXPECT_EQ(CustomMarket_WelcomeAD::showSeconds(0), 2);
    EXPECT_EQ(CustomMarket_WelcomeAD::showSeconds(31), 2);
    EXPECT_EQ(CustomMarket_WelcomeAD::showSeconds(QStringLiteral("abc")), 2);
    EXPECT_EQ(CustomMarket_WelcomeAD::showSeconds(30), 30);
    EXPECT_EQ(CustomMarket_WelcomeAD::showSeconds(QStringLiteral("7")), 7);
    // A text that is no whole number of seconds is not cut to the number it starts with.
    EXPECT_EQ(CustomMarket_WelcomeAD::showSeconds(QStringLiteral("5s")), 2);
    EXPECT_EQ(CustomMarket_WelcomeAD::showSeconds(QStringLiteral("5.5")), 2);
    // An invalid QVariant is what a lookup of a missing key yields, so an entry without a show
    // time also gets the 2 seconds.
    EXPECT_EQ(CustomMarket_WelcomeAD::showSeconds(QVariant()), 2);

    using T = CustomMarket_WelcomeAD::TapAction;
    // Takes openType as a QVariant so that a test can pass a number or a text, a difference
    // tapAction() cares about.
    auto entry = [](const QVariant& type, const QString& link) {
        return QVariantMap{{QStringLiteral("openType"), type}, {QStringLiteral("ijurl"), link}};
    };
    // Only the number 1 opens the link in the application; the text "1" does nothing, unlike the
    // show time, where the text "7" counts as 7. The link "x" also shows that this kind is not
    // held to a web address.
    EXPECT_EQ(CustomMarket_WelcomeAD::tapAction(entry(1, QStringLiteral("x"))), T::OpenInApp);
    EXPECT_EQ(CustomMarket_WelcomeAD::tapAction(entry(QStringLiteral("1"), QStringLiteral("x"))), T::None);
    // Opening in the browser depends on the scheme: https is let through and ftp is refused. An
    // openType of 3 does nothing even with a web address.
    EXPECT_EQ(CustomMarket_WelcomeAD::tapAction(entry(2, QStringLiteral("https://a.invalid/"))), T::OpenInBrowser);
    EXPECT_EQ(CustomMarket_WelcomeAD::tapAction(entry(2, QStringLiteral("ftp://a.invalid/"))), T::None);
    EXPECT_EQ(CustomMarket_WelcomeAD::tapAction(entry(3, QStringLiteral("http://a.invalid/"))), T::None);
}

// ------------------------------------------------------------------ stores

class ShellStoreTest : public ShellTest {};

TEST_F(ShellStoreTest, MarketListArchiveKeepsOrderCountAndNil)
{
    CustomMarket_MemoryDataCacheTools::Markets three;
    // The IDs are deliberately unsorted, so an archive that sorted them would be noticed. The M3
    // codes are nil and the M6 codes empty, and both states must come back as they were.
    for (const char* id : {"3", "1", "2"}) three.append(market(QLatin1String(id), QStringLiteral("Y"), QString(), QStringLiteral("")));
    CustomMarket_MemoryDataCacheTools::setShareAllMarket(three);
    const auto back = CustomMarket_MemoryDataCacheTools::getShareAllMarket();
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back[0]->marketID, QStringLiteral("3"));
    EXPECT_EQ(back[2]->marketID, QStringLiteral("2"));
    EXPECT_TRUE(back[0]->hqi.isNull());
    EXPECT_EQ(back[0]->hqi_m6, QStringLiteral(""));
    EXPECT_FALSE(back[0]->hqi_m6.isNull());

    // nil leaves the file; an empty list replaces it.
    CustomMarket_MemoryDataCacheTools::setShareAllMarket(std::nullopt);
    EXPECT_EQ(CustomMarket_MemoryDataCacheTools::getShareAllMarket().size(), 3);
    // An empty list is a real value, unlike nullopt: the file stays in place and now holds no
    // markets.
    CustomMarket_MemoryDataCacheTools::setShareAllMarket(CustomMarket_MemoryDataCacheTools::Markets{});
    EXPECT_TRUE(QFile::exists(QDir(Paths::documents()).filePath(QStringLiteral("customAllmarket"))));
    EXPECT_TRUE(CustomMarket_MemoryDataCacheTools::getShareAllMarket().isEmpty());

    // Overwrites the archive with text that is not one. Reading it must give an empty list instead
    // of failing, because the shell reads this file to refill its markets.
    QFile damaged(QDir(Paths::documents()).filePath(QStringLiteral("customAllmarket")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not an archive");
    damaged.close();
    EXPECT_TRUE(CustomMarket_MemoryDataCacheTools::getShareAllMarket().isEmpty());
    // Cleaning up removes the file whatever it contains, here one that cannot be read.
    CustomMarket_MemoryDataCacheTools::cleanUp();
    EXPECT_FALSE(damaged.exists());
}

TEST_F(ShellStoreTest, GradingsLiveForOneCalendarDay)
{
    // 30 December 2024 belongs to week 1 of 2025; the file still carries 2024.
    auto clock = std::make_shared<ManualClock>(QDateTime(QDate(2024, 12, 30), QTime(10, 0)));
    // The store names its file after the current date, so the clock is set before anything is
    // written.
    Clock::setCurrent(clock);
    CustomMarket_MemoryDataCacheTools::setMemeberGradings(CustomMarket_MemoryDataCacheTools::Gradings{{QStringLiteral("m1"), QStringLiteral("A")}});
    EXPECT_TRUE(QFile::exists(QDir(Paths::documents()).filePath(QStringLiteral("MemberGrading/20241230"))));
    auto today = CustomMarket_MemoryDataCacheTools::getMemberGradings();
    ASSERT_TRUE(today);
    EXPECT_EQ(today->value(QStringLiteral("m1")), QStringLiteral("A"));

    // Moves the clock to 31 December, 10:00. The gradings written on the 30th no longer count,
    // although the file is just a day old.
    clock->advance(24LL * 3600 * 1000);
    EXPECT_FALSE(CustomMarket_MemoryDataCacheTools::getMemberGradings());
    // This has to come after the read above: asking for gradings on a later day is what clears
    // away the old folder.
    EXPECT_FALSE(QDir(QDir(Paths::documents()).filePath(QStringLiteral("MemberGrading"))).exists());

    CustomMarket_MemoryDataCacheTools::setMemeberGradings(CustomMarket_MemoryDataCacheTools::Gradings{{QStringLiteral("m2"), QStringLiteral("B")}});
    // For gradings nullopt deletes the file of the day, whereas the market list keeps its file
    // when it is given nullopt.
    CustomMarket_MemoryDataCacheTools::setMemeberGradings(std::nullopt);
    EXPECT_FALSE(QFile::exists(CustomMarket_MemoryDataCacheTools::gradingsPathForToday()));
}

TEST_F(ShellStoreTest, GradingsFolderIsPrivateAndAFailedWriteKeepsTheDaysGradings)
{
    using Gradings = CustomMarket_MemoryDataCacheTools::Gradings;
    // Written while there is room, so that the failing write below has an earlier value to lose.
    CustomMarket_MemoryDataCacheTools::setMemeberGradings(Gradings{{QStringLiteral("m1"), QStringLiteral("A")}});
    const auto folder = QFile::permissions(QDir(Paths::documents()).filePath(QStringLiteral("MemberGrading")));
    // Neither the group nor other users may list or enter the folder. The test masks out just
    // these four bits, so the owner's rights do not matter to it.
    EXPECT_EQ(folder & (QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther), 0);
    {
        // A disk that takes no more than a few bytes: the new gradings cannot be written.
        test::FileSizeLimit full(8);
        // Without a working limit the write would succeed and the test would prove nothing, so it
        // stops here.
        ASSERT_TRUE(full.active());
        CustomMarket_MemoryDataCacheTools::setMemeberGradings(Gradings{{QStringLiteral("m1"), QStringLiteral("B")}});
    }
    // Read back outside the block that holds the limit. "A" must still be there: a failed write
    // may not leave an empty or half-written file in place of the old one.
    const auto kept = CustomMarket_MemoryDataCacheTools::getMemberGradings();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->value(QStringLiteral("m1")), QStringLiteral("A"));
}

TEST_F(ShellStoreTest, UserDefaultsKeysAndDefaults)
{
    // Nothing is stored yet, so both first-load questions answer yes and no member is selected.
    EXPECT_TRUE(CustomMarket_NSUserDefaultsTools::isFirstLoad());
    EXPECT_TRUE(CustomMarket_NSUserDefaultsTools::isFirstLoadMainPage());
    EXPECT_TRUE(CustomMarket_NSUserDefaultsTools::selectedMemberID().isEmpty());
    CustomMarket_NSUserDefaultsTools::setFirstLoad(false);
    CustomMarket_NSUserDefaultsTools::setActiveCode(QStringLiteral("U1"));
    // Cleaning up forgets the active code but leaves the first-load flag at false, so it does not
    // turn the next start into a first one.
    CustomMarket_NSUserDefaultsTools::cleanUp();
    EXPECT_FALSE(CustomMarket_NSUserDefaultsTools::isFirstLoad());
    EXPECT_TRUE(CustomMarket_NSUserDefaultsTools::activeCode().isNull());

    // The second and third arguments both go into the key, in that order and joined by an
    // underscore: "12" and "3086" end in 12_3086. Swapping them would read and write another
    // entry.
    CustomMarket_NSUserDefaultsTools::setTradeServerName(QStringLiteral("甲"), QStringLiteral("12"), QStringLiteral("3086"));
    EXPECT_EQ(UserDefaults::standard().string(QStringLiteral("TradeServerNameMarketID12_3086")), QStringLiteral("甲"));

    CustomMarket_NSUserDefaultsTools::setUserName(QStringLiteral("张三"));
    EXPECT_EQ(UserDefaults::suite(QStringLiteral("group.quilvarhan")).string(QStringLiteral("userNameForTodayExtension")),
              QStringLiteral("张三"));
    // The name is also written to the group's shared defaults. Changing that copy to 李四 must not
    // reach the shell, whose getter answers from its own store.
    UserDefaults::suite(QStringLiteral("group.quilvarhan")).setValue(QStringLiteral("userNameForTodayExtension"), QStringLiteral("李四"));
    EXPECT_EQ(CustomMarket_NSUserDefaultsTools::getUserName(), QStringLiteral("张三"));

    // Per-user keys follow the logged-on user.
    auto user = std::make_shared<CustomMarket_LogonUserInfoVO>();
    user->userID = QStringLiteral("u9");
    // The user has to be in the memory data before the next call, because the key's suffix is
    // taken from there: user u9 gives SelectedMemberID_u9.
    CustomMarket_MemoryData::GetInstance()->logonUserInfo = user;
    CustomMarket_NSUserDefaultsTools::setSelectedMemberID({QStringLiteral("m1"), QStringLiteral("m2")});
    EXPECT_EQ(UserDefaults::standard().stringList(QStringLiteral("SelectedMemberID_u9")), (QStringList{QStringLiteral("m1"), QStringLiteral("m2")}));
}

TEST_F(ShellStoreTest, DeviceIdentifierIsMadeOnceAndRepairedWhenEmpty)
{
    // The first call makes the identifier and stores it: the letter i followed by a UUID in upper
    // case. The second call must return the stored one, since an identifier made anew would look
    // like another device.
    const QString first = CustomMarket_SystemTools::getDevideID();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^i[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")).match(first).hasMatch()) << first.toStdString();
    EXPECT_EQ(CustomMarket_SystemTools::getDevideID(), first);
    // Stores a well-formed entry whose identifier is empty. That counts as having none, so a new
    // one is made.
    CustomMarket_SystemTools::save(CustomMarket_SystemTools::deviceKey(), QVariantMap{{QStringLiteral("KEY_PASSWORD"), QStringLiteral("")}});
    const QString repaired = CustomMarket_SystemTools::getDevideID();
    EXPECT_NE(repaired, first);
    EXPECT_TRUE(repaired.startsWith(QLatin1Char('i')));
    // Writes past save() straight into the store, because save() would produce readable text. An
    // entry that does not parse is replaced by a new identifier as well.
    SecureStore::set(CustomMarket_SystemTools::deviceKey(), CustomMarket_SystemTools::deviceKey(), QStringLiteral("{broken"));
    EXPECT_NE(CustomMarket_SystemTools::getDevideID(), repaired);
}

TEST(SystemTools, PhoneNumbers)
{
    // A number is valid when it is a 1 followed by ten more ASCII digits. The refused ones are too
    // short, too long, begin with 2, or carry a letter or a blank; the trailing line feed matters
    // because a pattern ending in $ would let it pass.
    for (const char* good : {"13800138000", "19912345678"}) EXPECT_TRUE(CustomMarket_SystemTools::isValidatePhoneNumber(QLatin1String(good))) << good;
    for (const char* bad : {"1380013800", "138001380001", "23800138000", "1380013800a", " 13800138000", "13800138000 ",
                            "13800138000\n", ""})
        EXPECT_FALSE(CustomMarket_SystemTools::isValidatePhoneNumber(QLatin1String(bad))) << bad;
    // The second character is a full-width 3, which Unicode counts as a digit but which is not one
    // of 0 to 9.
    EXPECT_FALSE(CustomMarket_SystemTools::isValidatePhoneNumber(QStringLiteral("1３800138000")));
    // Known machine codes are translated to a product name; one that is not in the table comes
    // back unchanged, so there is a name to show for new devices too.
    EXPECT_EQ(CustomMarket_SystemTools::deviceNameForMachine(QStringLiteral("iPhone7,1")), QStringLiteral("iPhone 6p"));
    EXPECT_EQ(CustomMarket_SystemTools::deviceNameForMachine(QStringLiteral("x86_64")), QStringLiteral("Simulator"));
    EXPECT_EQ(CustomMarket_SystemTools::deviceNameForMachine(QStringLiteral("Pixel9")), QStringLiteral("Pixel9"));
}

TEST_F(ShellStoreTest, ErrorAlertEndsTheApplicationOnlyForMinusTenThousand)
{
    struct Row {
        qint64 code;
        int quits;
    };
    for (const Row& r : {Row{-10000, 1}, Row{-10001, 0}, Row{10000, 0}}) {
        // The quit count adds up, so it is cleared for each code; otherwise the quit from -10000
        // would still be counted in the next row. The handler that does nothing keeps the test
        // process alive when the application is told to end.
        AppLifecycle::reset();
        AppLifecycle::setQuitHandler([](int) {});
        CustomMarket_SystemTools::processErrorResponse(nullptr, r.code, QStringLiteral("服务器维护"));
        AlertController* alert = AlertController::topAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), QStringLiteral("服务器维护"));
        EXPECT_EQ(alert->title(), QStringLiteral("提示信息"));
        // The application ends after the user has closed the alert, not when the error arrives.
        // The short pump is enough because the fixture has set the exit animation to 0 ms.
        alert->pressAction(0);
        pumpFor(10);
        EXPECT_EQ(AppLifecycle::quitCount(), r.quits) << r.code;
    }
}

// ------------------------------------------------------------------ memory data

TEST_F(ShellStoreTest, OneInstanceForAllThreadsUntilCleaned)
{
    // The platform address is set before the first instance is made, and that instance's
    // quilvr_httpTrade must then carry it.
    PlatformServerURL::set(QStringLiteral("http://127.0.0.1:1/p"));
    std::shared_ptr<CustomMarket_MemoryData> a, b;
    // Two threads ask for the instance while none exists yet, and both must get the same one. They
    // write to separate variables, which are read after both joins.
    std::thread t1([&] { a = CustomMarket_MemoryData::GetInstance(); });
    std::thread t2([&] { b = CustomMarket_MemoryData::GetInstance(); });
    t1.join();
    t2.join();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->quilvr_httpTrade->communicateURL(), QStringLiteral("http://127.0.0.1:1/p"));
    EXPECT_NE(a->httpTrade, a->quilvr_httpTrade);
    a->logonUserInfo = std::make_shared<CustomMarket_LogonUserInfoVO>();
    EXPECT_FALSE(a->isQuotationCommunicateInit());
    // A value handed to this setter does not show up in the getter, which stays nil.
    a->setTrackViewURL(QStringLiteral("x"));
    EXPECT_TRUE(a->trackViewURL().isNull());
    // The local pointer a keeps the old instance alive past the cleaning, so the new one cannot
    // land at the same address and the inequality below means something. The logged-on user goes
    // with the old instance.
    CustomMarket_MemoryData::cleanInstance();
    auto fresh = CustomMarket_MemoryData::GetInstance();
    EXPECT_NE(fresh, a);
    EXPECT_FALSE(fresh->logonUserInfo);
    EXPECT_TRUE(fresh->frameWorkCommunicate());
}

TEST_F(ShellStoreTest, EmptyMarketListRefillsFromTheArchive)
{
    // Filled before the memory data is created: nothing puts markets into memory in this test, so
    // the one found there must have come from the archive.
    CustomMarket_MemoryDataCacheTools::setShareAllMarket(
        CustomMarket_MemoryDataCacheTools::Markets{market(QStringLiteral("5"), QStringLiteral("Y"), QString(), QString())});
    auto memory = CustomMarket_MemoryData::GetInstance();
    ASSERT_EQ(memory->allMarketInfoArray().size(), 1);
    EXPECT_EQ(memory->allMarketInfoArray().first()->marketID, QStringLiteral("5"));

    auto a = market(QStringLiteral("5"), QStringLiteral("Y"), QString(), QString());
    // Same ID, but a different M6 flag and name: markets are equal by marketID alone, and a null
    // pointer equals none.
    auto b = market(QStringLiteral("5"), QStringLiteral("N"), QString(), QString());
    b->marketName = QStringLiteral("别名");
    EXPECT_TRUE(a->isEqual(b.get()));
    EXPECT_FALSE(a->isEqual(nullptr));
    EXPECT_TRUE(a->description().startsWith(QStringLiteral("<CustomMarket_MarketInfoVO[marketID = 5,marketName = 市场5,")));
}

} // namespace
