// The commodity search screen on the invented module's session: a burst of typing runs one
// search once the session's clock has moved past the pause, matches ignore letter case, a
// choice moves to the front of the history without a duplicate, the clean button shows
// only with a history, and closing without a choice still answers the opener and writes
// the history file.
#include "M6TradeSessionFixture.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_SearchVC.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

class M6SearchTest : public M6SessionTest {
protected:
    void SetUp() override
    {
        M6SessionTest::SetUp();
        memory = startSession(QStringLiteral("20260105"),
                              t("<REC><COI>AU01</COI><CON>黄金</CON></REC><REC><COI>AG02</COI><CON>白银</CON></REC>"
                                "<REC><COI>PT03</COI><CON>铂金</CON></REC><REC><COI>CU04</COI><CON>黄铜</CON></REC>"));
    }
    void TearDown() override
    {
        window->setRootViewController(new ViewController);
        settle();
        memory.reset();
        M6SessionTest::TearDown();
    }
    M6Trade_SearchVC* open()
    {
        search = new M6Trade_SearchVC(profile);
        search->setSearchFinishBlock([this](const M6Trade_SearchVC::Commodity& c) {
            ++finished;
            chosen = c;
        });
        window->rootViewController()->presentViewController(search, false);
        settle();
        EXPECT_TRUE(waitFor([&] { return search->keysReady(); }));
        return search;
    }
    QStringList shown() const
    {
        QStringList ids;
        for (const auto& c : search->shownCommodities()) ids << c->commodityID;
        return ids;
    }
    // Typing rests: the session's clock moves on a pause at a time until done holds (the
    // search waits for a pause on that clock).
    bool restUntil(const std::function<bool()>& done)
    {
        return waitFor([&] {
            if (done()) return true;
            clock->advance(M6Trade_SearchVC::kDebounceMs);
            return done();
        });
    }
    // Types text as the trader would, one character at a time.
    void type(const QString& text)
    {
        for (const QChar ch : text) {
            search->searchBar()->setText(search->searchBar()->text() + ch);
            search->searchTextDidChange(search->searchBar()->text());
        }
    }

    std::shared_ptr<M6Trade_MemoryData> memory;
    QPointer<M6Trade_SearchVC> search;
    int finished = 0;
    M6Trade_SearchVC::Commodity chosen;
};

} // namespace

TEST_F(M6SearchTest, TwoLettersInABurstRunOneSearch)
{
    open();
    type(t("hj"));
    ASSERT_TRUE(restUntil([&] { return search->searchesRun() == 1; }));
    clock->advance(M6Trade_SearchVC::kDebounceMs + 100);
    pumpFor(100);
    EXPECT_EQ(search->searchesRun(), 1);
    EXPECT_EQ(shown(), QStringList{t("AU01")}) << "lower case finds the upper-case initials";
    EXPECT_FALSE(search->noResultView()->isVisible());
    EXPECT_FALSE(search->cleanButton()->isVisible()) << "no clean button while searching";

    type(t("zz"));
    ASSERT_TRUE(restUntil([&] { return search->searchesRun() == 2; }));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(search->noResultView()->isVisible());
}

TEST_F(M6SearchTest, ChoosingMovesToTheFrontWithoutADuplicate)
{
    open();
    EXPECT_FALSE(search->cleanButton()->isVisible()) << "an empty history has no clean button";
    for (const char* typed : {"PT", "AG", "AU", "PT"}) {
        if (!search) open();
        search->searchBar()->clear();
        type(t(typed));
        ASSERT_TRUE(restUntil([&] { return shown().size() == 1; })) << typed;
        search->chooseRow(0);
        settle();
    }
    EXPECT_EQ(finished, 4);
    EXPECT_EQ(chosen->commodityID, t("PT03"));
    open();
    EXPECT_EQ(shown(), QStringList({t("PT03"), t("AU01"), t("AG02")}));
    EXPECT_TRUE(search->cleanButton()->isVisible());
    search->cleanHistory();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(search->cleanButton()->isVisible());
}

TEST_F(M6SearchTest, ClosingWithoutAChoice)
{
    open();
    search->closeSearchView();
    settle();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(chosen, nullptr);
    EXPECT_TRUE(QFileInfo::exists(memory->historyPath())) << "the history is written at each close";
}

TEST_F(M6SearchTest, HistoryDropsCommoditiesNoLongerListed)
{
    auto gone = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
    gone->commodityID = t("XX99");
    M6Trade_SearchVC::Commodity silver;
    for (const auto& c : *memory->snapshot(M6Trade_MemoryData::kCommodityInfoArray))
        if (c->commodityID == t("AG02")) silver = c;
    ASSERT_TRUE(silver);
    memory->publish(M6Trade_MemoryData::kCommodityHistoryArray, M6Trade_MemoryData::CommodityRows{gone, silver});
    open();
    EXPECT_EQ(shown(), QStringList{t("AG02")});
}
