// The search engine the commodity and market searches share: keys from pinyin initials
// (Chinese to initials, digits and Latin letters kept whole), matches ignoring letter case
// in item order, one search per burst of typing on the injected clock, searching while
// the keys are still being built, and keys announced only to an engine that still exists.
#include "SharedUI/SearchEngine.h"
#include "platform/Clock.h"
#include "platform/ui/Pinyin.h"
#include "support/UiTestSupport.h"

#include <future>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class SearchEngineTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        clock = std::make_shared<ManualClock>();
    }
    std::shared_ptr<ManualClock> clock;
};

// An order page's commodities: ID followed by name.
const QStringList kMarket{QStringLiteral("410001黄金延期"), QStringLiteral("410002白银延期"), QStringLiteral("AU9999黄金")};

} // namespace

TEST_F(SearchEngineTest, KeysAreInitialsOfCodeNameAndMarket)
{
    // Code 88, name huang jin, market 7 gives the key 88HJ7.
    SearchEngine engine({QStringLiteral("88黄金7"), QStringLiteral("AU9999黄金T+D31"), QStringLiteral("12白银7")},
                        &Pinyin::initials, clock);
    ASSERT_TRUE(engine.waitForKeys());
    EXPECT_EQ(engine.keyAt(0), QStringLiteral("88HJ7"));
    const struct {
        const char* text;
        QList<int> found;
    } cases[] = {
        {"hj", {0, 1}}, {"HJ", {0, 1}}, {"8h", {0}}, {"j7", {0}}, {"by7", {2}}, {"td3", {1}},
        {"黄金", {}},   // keys hold initials, digits and letters only
        {"", {}},       {"x", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(engine.searchNow(QString::fromUtf8(c.text)), c.found) << c.text;
}

TEST_F(SearchEngineTest, KeysOfIdAndNameAndWhatTheyFind)
{
    SearchEngine engine(kMarket, &Pinyin::initials, clock);
    ASSERT_TRUE(engine.waitForKeys());
    EXPECT_EQ(engine.keyAt(0), QStringLiteral("410001HJYQ"));
    EXPECT_EQ(engine.keyAt(1), QStringLiteral("410002BYYQ"));
    EXPECT_EQ(engine.keyAt(2), QStringLiteral("AU9999HJ"));
    // Latin letters in a name stay whole: only Chinese characters shrink to initials.
    SearchEngine twins({QStringLiteral("A黄"), QStringLiteral("AHuang")}, &Pinyin::initials, clock);
    ASSERT_TRUE(twins.waitForKeys());
    EXPECT_EQ(twins.itemCount(), 2);
    EXPECT_EQ(twins.keyAt(0), QStringLiteral("AH"));
    EXPECT_EQ(twins.keyAt(1), QStringLiteral("AHUANG"));

    const struct {
        const char* typed;
        QList<int> found;
    } cases[] = {
        {"hj", {0, 2}}, {"HJ", {0, 2}}, {"yq", {0, 1}}, {"4100", {0, 1}}, {"au9", {2}}, {"zz", {}}, {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(engine.searchNow(QString::fromUtf8(c.typed)), c.found) << c.typed;
}

TEST_F(SearchEngineTest, ABurstOfKeystrokesGivesOneSearchAfterItsLast)
{
    SearchEngine engine({QStringLiteral("88黄金7"), QStringLiteral("12白银7")}, &Pinyin::initials, clock, 300);
    ASSERT_TRUE(engine.waitForKeys());
    QList<QPair<QString, QList<int>>> results;
    QObject::connect(&engine, &SearchEngine::resultsReady,
                     [&](const QString& text, const QList<int>& found) { results.append({text, found}); });
    engine.textChanged(QStringLiteral("h"));
    clock->advance(200);
    engine.textChanged(QStringLiteral("hj"));
    clock->advance(299);   // 299 ms after the last keystroke: still typing
    pumpFor(30);
    EXPECT_TRUE(results.isEmpty());
    clock->advance(1);
    ASSERT_TRUE(pumpUntil([&] { return !results.isEmpty(); }));
    pumpFor(30);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.first().first, QStringLiteral("hj"));
    EXPECT_EQ(results.first().second, QList<int>({0}));

    // A keystroke dropped before it is due never searches.
    engine.textChanged(QStringLiteral("b"));
    engine.cancelPending();
    clock->advance(1000);
    pumpFor(30);
    EXPECT_EQ(results.size(), 1);

    // A search asked for at once does not wait for the clock.
    engine.searchSoon(QStringLiteral("by"));
    ASSERT_TRUE(pumpUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results.last().second, QList<int>({1}));
}

TEST_F(SearchEngineTest, TypingWhileKeysAreBuiltSearchesWhatIsBuilt)
{
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    const auto key = [open](const QString& source) {
        if (source == QLatin1String("C3")) open.wait();   // the third key takes its time
        return Pinyin::initials(source);
    };
    SearchEngine engine({QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("C3"), QStringLiteral("D4")}, key,
                        clock);
    ASSERT_TRUE(pumpUntil([&] { return engine.keysBuilt() == 2; }));
    EXPECT_EQ(engine.searchNow(QStringLiteral("b2")), QList<int>({1}));
    EXPECT_TRUE(engine.searchNow(QStringLiteral("d4")).isEmpty());
    EXPECT_TRUE(engine.keyAt(3).isNull());
    EXPECT_FALSE(engine.keysComplete());
    gate.set_value();
    ASSERT_TRUE(engine.waitForKeys());
    EXPECT_EQ(engine.searchNow(QStringLiteral("4")), QList<int>({3}));
}

// A search the typing asks for while the keys are still being built waits for the last of
// them: it would otherwise miss the later commodities, and nothing would search again.
TEST_F(SearchEngineTest, ATypedSearchWaitsForTheKeysBeingBuilt)
{
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    const auto key = [open](const QString& source) {
        if (source == QLatin1String("C3")) open.wait();
        return Pinyin::initials(source);
    };
    SearchEngine engine({QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("C3"), QStringLiteral("D4")}, key,
                        clock, 300);
    QList<QList<int>> results;
    QObject::connect(&engine, &SearchEngine::resultsReady,
                     [&](const QString&, const QList<int>& found) { results.append(found); });
    ASSERT_TRUE(pumpUntil([&] { return engine.keysBuilt() == 2; }));
    engine.textChanged(QStringLiteral("4"));
    clock->advance(300);
    pumpFor(50);
    EXPECT_TRUE(results.isEmpty()) << "no answer from half the keys";
    gate.set_value();
    ASSERT_TRUE(pumpUntil([&] { return !results.isEmpty(); }));
    EXPECT_EQ(results.first(), QList<int>({3}));
}

TEST_F(SearchEngineTest, KeysAreAnnouncedWhenAllAreBuilt)
{
    SearchEngine engine(clock);
    EXPECT_EQ(engine.keysBuilt(), 0) << "nothing before the build";
    EXPECT_TRUE(engine.searchNow(QStringLiteral("hj")).isEmpty());
    bool ready = false;
    QObject::connect(&engine, &SearchEngine::keysReady, [&] { ready = true; });
    engine.build(kMarket, &Pinyin::initials);
    ASSERT_TRUE(pumpUntil([&] { return ready; }));
    EXPECT_EQ(engine.keysBuilt(), 3);
    EXPECT_EQ(engine.searchNow(QStringLiteral("hj")), QList<int>({0, 2}));

    // A second build replaces the keys of the first.
    ready = false;
    engine.build({QStringLiteral("白银")}, &Pinyin::initials);
    ASSERT_TRUE(pumpUntil([&] { return ready; }));
    EXPECT_EQ(engine.itemCount(), 1);
    EXPECT_TRUE(engine.searchNow(QStringLiteral("hj")).isEmpty());
    EXPECT_EQ(engine.searchNow(QStringLiteral("by")), QList<int>({0}));
}

TEST_F(SearchEngineTest, AnEngineGoneBeforeItsBuildIsNotCalledBack)
{
    bool called = false;
    {
        SearchEngine engine(clock);
        QObject::connect(&engine, &SearchEngine::keysReady, [&] { called = true; });
        engine.build(kMarket, &Pinyin::initials);
    }
    pumpFor(200);
    EXPECT_FALSE(called);
}
