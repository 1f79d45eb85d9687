// One template record family, store and screen run under two modules invented here: each
// module's screen shows its own store's rows under its own title, its writers and files
// reach nothing of the other, and ending one module's session leaves the other alone.
#include "KitDealRecords.h"
#include "TradeKit/ProfiledListScreen.h"
#include "TradeKit/TradeKitGallery.h"
#include "platform/KeyedArchive.h"
#include "platform/Paths.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "support/UiTestSupport.h"

#include <QDir>
#include <QFile>
#include <thread>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const ModuleProfile kAlpha{QStringLiteral("AlphaM6_"), QStringLiteral("4"), QStringLiteral("Alpha_"),
                           QStringLiteral("AlphaBundle"), QStringLiteral("AlphaM6"), QStringLiteral("AlphaM6")};
const ModuleProfile kBeta{QStringLiteral("BetaM3_"), QStringLiteral("4"), QStringLiteral("Beta_"),
                          QStringLiteral("BetaBundle"), QStringLiteral("BetaM3"), QStringLiteral("BetaM3")};

// The template's deal table, declared once for every module that runs the role.
const StoreKey<RowTable<KitTrade_DealRowVO>> kDeals("dealDetailsArray");

ProfiledListScreen::Spec dealListSpec()
{
    return {QStringLiteral("DealListVC"), QStringLiteral("dealListTitle"), QStringLiteral("CI"), QStringLiteral("Q"),
            ProfiledListScreen::rowsOf(kDeals)};
}

const char* const kAlphaRows = "<REC><TN>301</TN><CI>AU9999</CI><Q>10</Q></REC><REC><TN>302</TN><CI>AG</CI><Q>200</Q></REC>";
const char* const kBetaRows = "<REC><TN>77</TN><CI>CU</CI><Q>5</Q></REC>";

// A polling thread of a module: takes the session it runs for, fetches through the module's
// own request class, publishes.
bool pollOnce(const std::shared_ptr<SessionStore>& store, SessionStore::Epoch epoch, const char* rows)
{
    bool accepted = false;
    std::thread poller([&] {
        accepted = store->publish(kDeals, parseKitDeals(kitDealReply(rows), store->profile().classPrefix), epoch);
    });
    poller.join();
    return accepted;
}

// What the screen's rows show: "text detail" per line.
QStringList shownRows(ProfiledListScreen* screen)
{
    QStringList lines;
    TableView* table = screen->tableView();
    for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
        auto* cell = qobject_cast<TableViewCell*>(table->cellForRowAtIndexPath({0, row}));
        lines.append(cell ? cell->textLabel()->text() + u' ' + cell->detailTextLabel()->text() : QStringLiteral("?"));
    }
    return lines;
}

class TwoModulesTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        // Each module's bundle, written here.
        const QString resources = tempPath() + QStringLiteral("/resources");
        for (const auto& [bundle, title] : {std::pair{"AlphaBundle", "Alpha deals"}, std::pair{"BetaBundle", "Beta deals"}}) {
            const QString dir = resources + u'/' + QString::fromLatin1(bundle) + QStringLiteral(".bundle");
            ASSERT_TRUE(QDir().mkpath(dir));
            QFile f(dir + QStringLiteral("/Localizable.json"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("{\"dealListTitle\": \"") + title + "\"}");
        }
        Paths::setResources(resources);
        for (const ModuleProfile* p : {&kAlpha, &kBeta}) {
            auto& w = windows.emplace_back(std::make_unique<MainWindow>());
            auto* screen = new ProfiledListScreen(*p, dealListSpec());
            screens.append(screen);
            w->setRootViewController(new NavigationController(screen));
            w->show();
        }
        settle();
    }
    void TearDown() override
    {
        windows.clear();
        settle();
        SessionStore::disposeProfile(kAlpha);
        SessionStore::disposeProfile(kBeta);
        QorvTest::TearDown();
    }
    ProfiledListScreen* alpha() const { return screens.at(0); }
    ProfiledListScreen* beta() const { return screens.at(1); }

    std::vector<std::unique_ptr<MainWindow>> windows;
    QList<QPointer<ProfiledListScreen>> screens;
};

} // namespace

TEST_F(TwoModulesTest, EachScreenIsItsModulesClassTitledFromItsBundle)
{
    EXPECT_EQ(alpha()->objectName(), QStringLiteral("AlphaM6_DealListVC"));
    EXPECT_EQ(beta()->objectName(), QStringLiteral("BetaM3_DealListVC"));
    EXPECT_EQ(alpha()->title(), QStringLiteral("Alpha deals"));
    EXPECT_EQ(beta()->title(), QStringLiteral("Beta deals"));
    EXPECT_EQ(alpha()->store(), SessionStore::existing(kAlpha));
    EXPECT_EQ(beta()->store(), SessionStore::existing(kBeta));
    EXPECT_TRUE(shownRows(alpha()).isEmpty());
}

TEST_F(TwoModulesTest, EachScreenShowsWhatItsOwnModulePublishes)
{
    const auto alphaStore = SessionStore::forProfile(kAlpha);
    const auto betaStore = SessionStore::forProfile(kBeta);
    ASSERT_TRUE(pollOnce(alphaStore, alphaStore->epoch(), kAlphaRows));
    EXPECT_TRUE(pumpUntil([&] { return shownRows(alpha()).size() == 2; }));
    EXPECT_EQ(shownRows(alpha()), (QStringList{QStringLiteral("AU9999 10"), QStringLiteral("AG 200")}));
    EXPECT_TRUE(shownRows(beta()).isEmpty());

    ASSERT_TRUE(pollOnce(betaStore, betaStore->epoch(), kBetaRows));
    EXPECT_TRUE(pumpUntil([&] { return shownRows(beta()).size() == 1; }));
    EXPECT_EQ(shownRows(beta()), QStringList{QStringLiteral("CU 5")});
    EXPECT_EQ(shownRows(alpha()), (QStringList{QStringLiteral("AU9999 10"), QStringLiteral("AG 200")}));

    // One template family, read by each module as its own classes: the stored rows name
    // their module in descriptions and archives.
    for (const auto& [store, rowClass] : {std::pair{alphaStore, "AlphaM6_DealRowVO"}, std::pair{betaStore, "BetaM3_DealRowVO"}}) {
        const auto rows = store->snapshot(kDeals);
        ASSERT_FALSE(rows->isEmpty());
        for (const auto& row : *rows) {
            EXPECT_EQ(row->className(), QLatin1String(rowClass));
            EXPECT_TRUE(row->description().startsWith(u'<' + QLatin1String(rowClass) + u' ')) << row->description().toStdString();
        }
    }
}

TEST_F(TwoModulesTest, ABurstOfPublishesEndsOnTheLastTable)
{
    const auto store = SessionStore::forProfile(kAlpha);
    const auto epoch = store->epoch();
    std::thread poller([&] {
        for (int n = 1; n <= 40; ++n) {
            QByteArray rows;
            for (int i = 0; i < n; ++i) rows += "<REC><TN>" + QByteArray::number(i) + "</TN><CI>C" + QByteArray::number(n) + "</CI><Q>1</Q></REC>";
            store->publish(kDeals, parseKitDeals(kitDealReply(rows.constData())), epoch);
        }
    });
    poller.join();
    EXPECT_TRUE(pumpUntil([&] { return shownRows(alpha()).size() == 40; }));
    settle();
    const QStringList shown = shownRows(alpha());
    ASSERT_EQ(shown.size(), 40);
    EXPECT_EQ(shown.first(), QStringLiteral("C40 1"));
}

TEST_F(TwoModulesTest, EndingOneModulesSessionLeavesTheOtherAlone)
{
    const auto alphaStore = SessionStore::forProfile(kAlpha);
    const auto betaStore = SessionStore::forProfile(kBeta);
    const auto alphaEpoch = alphaStore->epoch();
    ASSERT_TRUE(pollOnce(alphaStore, alphaEpoch, kAlphaRows));
    ASSERT_TRUE(pollOnce(betaStore, betaStore->epoch(), kBetaRows));
    ASSERT_TRUE(pumpUntil([&] { return shownRows(alpha()).size() == 2 && shownRows(beta()).size() == 1; }));

    SessionStore::disposeProfile(kAlpha);
    EXPECT_TRUE(pumpUntil([&] { return shownRows(alpha()).isEmpty(); }));
    // A poller of the ended session finishing late reaches no screen.
    EXPECT_FALSE(pollOnce(alphaStore, alphaEpoch, kBetaRows));
    // The module's next session is another trader's: the old screen does not show it.
    const auto nextAlpha = SessionStore::forProfile(kAlpha);
    ASSERT_TRUE(pollOnce(nextAlpha, nextAlpha->epoch(), kAlphaRows));
    settle();
    pumpFor(20);
    EXPECT_TRUE(shownRows(alpha()).isEmpty());
    EXPECT_EQ(shownRows(beta()), QStringList{QStringLiteral("CU 5")});
    EXPECT_EQ(betaStore->snapshot(kDeals)->size(), 1);
}

TEST_F(TwoModulesTest, EachModuleReadsOnlyItsOwnBufferFiles)
{
    // Both modules buffer the same market, trader and trade day in the shared folder.
    const QString dir = Paths::temporary() + QStringLiteral("/buffer");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QStringList parts{QStringLiteral("T01"), QStringLiteral("880012"), QStringLiteral("tradeBuffer"), QStringLiteral("20240517")};
    for (const auto& [profile, rows] : {std::pair{&kAlpha, kAlphaRows}, std::pair{&kBeta, kBetaRows}}) {
        QList<KeyedArchive> archive;
        for (const auto& row : parseKitDeals(kitDealReply(rows))) {
            KeyedArchive a;
            ResponseVO::encodeWithCoder(a, *row);
            archive.append(a);
        }
        ASSERT_TRUE(KeyedArchive::writeList(profile->bufferFilePath(dir, parts), archive));
    }
    const struct {
        const ModuleProfile* profile;
        QStringList dealNums;
    } cases[] = {{&kAlpha, {QStringLiteral("301"), QStringLiteral("302")}}, {&kBeta, {QStringLiteral("77")}}};
    for (const auto& c : cases) {
        bool ok = false;
        QStringList dealNums;
        for (const KeyedArchive& a : KeyedArchive::readList(c.profile->bufferFilePath(dir, parts), &ok)) {
            KitTrade_DealRowVO row;
            ResponseVO::initWithCoder(a, row);
            dealNums.append(row.dealNum);
        }
        EXPECT_TRUE(ok) << c.profile->moduleKey().toStdString();
        EXPECT_EQ(dealNums, c.dealNums) << c.profile->moduleKey().toStdString();
    }
}

TEST_F(QorvTest, TheGalleryShowsTheRoleUnderItsDemoModule)
{
    Gallery::clear();
    registerTradeKitGallery();
    GalleryEntry entry;
    for (const GalleryEntry& e : Gallery::entries())
        if (e.group == QStringLiteral("TradeKit") && e.name == QStringLiteral("ProfiledListScreen")) entry = e;
    ASSERT_TRUE(entry.make);
    for (int shot = 0; shot < 2; ++shot) {   // the tool may render an entry more than once
        std::unique_ptr<QWidget> window(entry.make());
        auto* main = qobject_cast<MainWindow*>(window.get());
        ASSERT_TRUE(main);
        window->show();
        settle();
        auto* nav = qobject_cast<NavigationController*>(main->rootViewController());
        ASSERT_TRUE(nav);
        auto* screen = qobject_cast<ProfiledListScreen*>(nav->topViewController());
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->title(), QStringLiteral("当日成交"));
        EXPECT_EQ(shownRows(screen).size(), 4);
        EXPECT_EQ(shownRows(screen).first(), QStringLiteral("黄金AU9999 10"));
        window.reset();
        settle();
    }
    Gallery::clear();
}
