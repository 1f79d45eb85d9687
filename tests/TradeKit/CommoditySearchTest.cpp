// The commodity search over a module's own source: the module's key function decides what
// a typed text finds, a choice reaches the opener and goes to the front of the module's
// history, and closing writes the history through the module.
#include "HttpTrade/Record.h"
#include "TradeKit/CommoditySearchVC.h"
#include "platform/Clock.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"
#include "support/UiTestSupport.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class KitSearch_CommodityVO : public Record {
    QORV_RECORD(KitSearch_CommodityVO, Record)
public:
    QString id, name;
};

QORV_FIELDS(KitSearch_CommodityVO, QORV_S("COI", id), QORV_S("CON", name))

const ModuleProfile kModule{QStringLiteral("KitM6_"), QStringLiteral("4"), QStringLiteral("Kit_"),
                            QStringLiteral("TradeKitBundle"), QStringLiteral("KitM6"), QStringLiteral("KitM6")};

CommoditySearchVC::Commodity commodity(const char* id, const char* name)
{
    auto c = std::make_shared<KitSearch_CommodityVO>();
    c->id = QString::fromUtf8(id);
    c->name = QString::fromUtf8(name);
    return c;
}

class CommoditySearchTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Clock::setCurrent(clock);
        window = std::make_unique<MainWindow>();
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    void TearDown() override
    {
        window.reset();
        settle();
        Clock::setCurrent(nullptr);
        QorvTest::TearDown();
    }

    static bool waitFor(const std::function<bool()>& condition) { return pumpUntil(condition, 30000); }

    CommoditySearchVC::Source source(std::function<QString(const QString&)> key)
    {
        CommoditySearchVC::Source s;
        s.commodities = [this] { return listed; };
        s.storedHistory = [this] { return stored; };
        s.publishHistory = [this](const CommoditySearchVC::Commodities& h) { stored = h; };
        s.saveHistory = [this] { ++saves; };
        s.commodityID = [](const Record& r) { return static_cast<const KitSearch_CommodityVO&>(r).id; };
        s.commodityName = [](const Record& r) { return static_cast<const KitSearch_CommodityVO&>(r).name; };
        s.keyFunction = std::move(key);
        return s;
    }
    CommoditySearchVC* open(std::function<QString(const QString&)> key)
    {
        search = new CommoditySearchVC(kModule, {}, source(std::move(key)));
        search->setSearchFinishBlock([this](const CommoditySearchVC::Commodity& c) {
            ++finished;
            chosen = c;
        });
        window->rootViewController()->presentViewController(search, false);
        settle();
        EXPECT_TRUE(waitFor([&] { return search->keysReady(); }));
        return search;
    }
    QStringList shownIDs() const
    {
        QStringList ids;
        for (const auto& c : search->shownCommodities()) ids << static_cast<const KitSearch_CommodityVO&>(*c).id;
        return ids;
    }
    // Types text, then lets the clock rest past the pause until the search has run.
    bool typeAndRest(const QString& text)
    {
        const int before = search->searchesRun();
        search->searchBar()->setText(text);
        search->searchTextDidChange(text);
        return waitFor([&] {
            if (search->searchesRun() > before) return true;
            clock->advance(CommoditySearchVC::kDebounceMs);
            return search->searchesRun() > before;
        });
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<MainWindow> window;
    CommoditySearchVC::Commodities listed{commodity("AU01", "黄金"), commodity("AG02", "白银"), commodity("PT03", "铂金")};
    CommoditySearchVC::Commodities stored;
    QPointer<CommoditySearchVC> search;
    int finished = 0, saves = 0;
    CommoditySearchVC::Commodity chosen;
};

// The same text finds by the module's key: raw names find a character of the name, the
// default pinyin initials do not.
TEST_F(CommoditySearchTest, TheModulesKeyFunctionDecidesWhatATextFinds)
{
    open([](const QString& text) { return text; });
    ASSERT_TRUE(typeAndRest(QStringLiteral("银")));
    EXPECT_EQ(shownIDs(), QStringList{QStringLiteral("AG02")});
    search->closeSearchView();
    settle();

    open({});
    ASSERT_TRUE(typeAndRest(QStringLiteral("银")));
    EXPECT_TRUE(shownIDs().isEmpty()) << "pinyin initials hold no Chinese characters";
    ASSERT_TRUE(typeAndRest(QStringLiteral("by")));
    EXPECT_EQ(shownIDs(), QStringList{QStringLiteral("AG02")});
}

TEST_F(CommoditySearchTest, AChoiceReachesTheOpenerAndLeadsTheModulesHistory)
{
    stored = {listed.at(2), commodity("XX99", "gone")};
    open({});
    EXPECT_EQ(shownIDs(), QStringList{QStringLiteral("PT03")}) << "the history keeps only listed commodities";
    ASSERT_TRUE(typeAndRest(QStringLiteral("AU")));
    search->chooseRow(0);
    settle();
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(static_cast<const KitSearch_CommodityVO&>(*chosen).id, QStringLiteral("AU01"));
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(static_cast<const KitSearch_CommodityVO&>(*stored.first()).id, QStringLiteral("AU01"));
    EXPECT_EQ(saves, 1) << "closing writes the history";
}

// The key drops every sign of an ID, so two commodities can share it: each row still
// names its own commodity, and a tap takes the one the row shows.
TEST_F(CommoditySearchTest, CommoditiesWhoseKeysReadAlikeStayTwoRows)
{
    listed = {commodity("AU(T+D)", "黄金"), commodity("AUTD", "黄金"), commodity("AG02", "白银")};
    open({});
    ASSERT_TRUE(typeAndRest(QStringLiteral("autd")));
    EXPECT_EQ(shownIDs(), QStringList({QStringLiteral("AU(T+D)"), QStringLiteral("AUTD")}));
    search->chooseRow(0);
    settle();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(static_cast<const KitSearch_CommodityVO&>(*chosen).id, QStringLiteral("AU(T+D)"));
}

} // namespace
