// The issue M3 module's tables and its session store: display formats by type, the order
// states it offers, and the store's caches keyed by the M3 order and deal numbers, its
// clean-up beside issue M6's same-named files.
#include "IssueM3/IssueM3_Classes.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

// The number passed with a value selects its format, and the rows show where formats that look
// alike part ways, above all at zero: type 2 prints ￥0.00, while 3, 5, 6 and 12 print "--".
TEST(IssueM3Tools, FormatTypesAreTheGenerations)
{
    const Issue_FormatColItemInfoTool tool;
    struct Case {
        QVariant value;
        int type;
        const char* shown;
    } cases[] = {
        {QVariant(1234567.891), 2, "￥1,234,567.89"},
        {QVariant(0.0), 2, "￥0.00"},
        {QVariant(0.0), 3, "--"},
        {QVariant(0.0), 5, "--"},
        {QVariant(0.0), 6, "--"},
        {QVariant(3.456), 6, "3.46"},
        {QVariant(-1234.5), 7, "-1,234.50"},   // money without a sign keeps two decimals
        {QVariant(3.456), 8, "3.46"},
        {QVariant(3.5), 9, "4"},
        {QVariant(1.5), 10, "1.500000"},
        {QVariant(0.0), 12, "--"},
        {QVariant(7.0), 13, "--"},            // past the generation's table
        {QVariant(7.0), 0, "--"},
        {QVariant(), 2, "--"},
        {QVariant(QStringLiteral("")), 1, "--"},
        {QVariant(QStringLiteral("abc")), 4, "abc"},
    };
    // Three kinds of input give "--" whatever the type's own format is: an invalid QVariant, an
    // empty text, and a type outside the table, such as 0 or 13 with the value 7. A text that is
    // no number is passed through, so "abc" stays "abc".
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.value.toString().toStdString());
        // The expected texts are decoded as UTF-8 because the currency sign is not a Latin-1
        // character.
        EXPECT_EQ(tool.getFormatResult(c.value, c.type), QString::fromUtf8(c.shown));
    }
}

TEST(IssueM3Tools, OrderStatesAreTheServersCodes)
{
    // The keys are the codes as text without leading zeros, and the values are the words to show.
    const QHash<QString, QString> states = Issue_SelectItemsUtil().getOrderStateSelectItems();
    EXPECT_EQ(states.size(), 5);
    EXPECT_EQ(states.value(QStringLiteral("5")), QStringLiteral("已撤单"));
    EXPECT_EQ(states.value(QStringLiteral("6")), QStringLiteral("部分成交后撤单"));
    // The check uses contains because value() on a missing key gives an empty text, which would
    // look the same as a code with no wording.
    EXPECT_FALSE(states.contains(QStringLiteral("4")));
}

namespace {

// The session store is a shared instance, so rows cached by one test would still be there in the
// next. The fixture disposes of it after each test.
class IssueM3StoreTest : public QorvTest {
protected:
    void TearDown() override
    {
        // The module's store and the retired threads are dealt with first, and the base class's
        // clean-up comes last, while its environment still exists for them.
        SessionStore::disposeProfile(issueM3Profile().module);
        RetiredThreads::reapAll();
        QorvTest::TearDown();
    }
    // The pointer to member chooses which field takes the number, so the same helper builds order
    // rows by orderNO and deal rows by tradeNO.
    template <typename Row>
    static IssueSale_MemoryData::Rows rows(const QStringList& numbers, QString Row::*field)
    {
        IssueSale_MemoryData::Rows out;
        for (const QString& n : numbers) {
            auto row = std::make_shared<Row>();
            (*row).*field = n;
            out.append(row);
        }
        return out;
    }
    // Reading by element name works on rows of any record class, so orders and deals need no cast.
    static QStringList numbers(const IssueSale_MemoryData::Rows& rows, const char* element)
    {
        QStringList out;
        for (const auto& r : rows) out << r->stringValue(QLatin1String(element));
        return out;
    }
};

} // namespace

// Orders merge by OR_N and deals by TR_N, newest first by value: 10 before 9.
TEST_F(IssueM3StoreTest, CachesKeyRowsByTheirM3Numbers)
{
    const auto store = Issue_MemoryData::GetInstance();
    store->cacheOrderArray(rows<Issue_OrderInfo>({QStringLiteral("9"), QStringLiteral("10")}, &Issue_OrderInfo::orderNO));
    auto filled = std::make_shared<Issue_OrderInfo>();
    filled->orderNO = QStringLiteral("9");
    filled->orderState = QStringLiteral("3");
    // The second batch holds only order 9, now with a state. It must replace the cached row 9 and
    // leave 10 alone: the list keeps two rows, with 9 still in second place.
    store->cacheOrderArray(IssueSale_MemoryData::Rows{filled});
    const auto orders = store->snapshot(IssueSale_MemoryData::kOrderArray);
    EXPECT_EQ(numbers(*orders, "OR_N"), (QStringList{QStringLiteral("10"), QStringLiteral("9")}));
    EXPECT_EQ(orders->at(1)->stringValue(QStringLiteral("STA")), QStringLiteral("3")) << "replaced in place";

    // Number 9 appears twice within one batch, so duplicates have to be merged inside a single
    // call as well: three rows go in and two remain.
    store->cacheTradeArray(rows<Issue_TradeInfo>({QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("9")},
                                                 &Issue_TradeInfo::tradeNO),
                           0);
    EXPECT_EQ(numbers(*store->snapshot(IssueSale_MemoryData::kTradeArray), "TR_N"),
              (QStringList{QStringLiteral("10"), QStringLiteral("9")}));
}

// Leaving trading removes this trader's order and deal buffers of every day and keeps the
// commodity buffers; issue M6's files of the same words and trader stay.
TEST_F(IssueM3StoreTest, ExitLogoutRemovesOnlyItsOwnDayBuffers)
{
    const auto store = Issue_MemoryData::GetInstance();
    // The market and trader set here are the same texts that go into the file names below. The
    // clean-up can match this trader's files only if they agree.
    IssueSaleSession session;
    session.marketID = QStringLiteral("11");
    session.traderID = QStringLiteral("demo001");
    session.sessionID = 1;
    store->refill(session);
    // exitLogout takes no path, so the files must be created in the buffer folder under the
    // temporary path, where the module looks for them.
    const QString dir = Paths::safeJoin(Paths::temporary(), QStringLiteral("buffer"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const ModuleProfile& m3 = issueM3Profile().module;
    // Issue M6's files: the same words under its own name.
    const ModuleProfile m6{QStringLiteral("IssueM6_"), QStringLiteral("1"), QStringLiteral("IssueM6_"),
                           QStringLiteral("YR_IssueM6Bundle"), QStringLiteral("IssueM6"), QStringLiteral("IssueM6"), {}};
    // File names are built by the profile itself from market, trader, kind and day, so the files
    // of the two modules differ through their profiles alone.
    const auto file = [&](const ModuleProfile& m, const char* kind, const char* day) {
        return m.bufferFilePath(dir, {QStringLiteral("11"), QStringLiteral("demo001"), QLatin1String(kind), QLatin1String(day)});
    };
    // The two files carry different days, so a clean-up limited to a single day would leave one
    // behind.
    const QStringList gone = {file(m3, "orderBuffer", "20261214"), file(m3, "tradeBuffer", "20261211")};
    const QStringList kept = {file(m3, "IssuecommodityBuffer", "20261214"), file(m6, "orderBuffer", "20261214"),
                              file(m6, "tradeBuffer", "20261214")};
    for (const QString& path : gone + kept) {
        // Opening for writing creates an empty file, and the QFile closes it at the end of each
        // pass, before the clean-up runs.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    }
    IssueTrade().exitLogout();
    for (const QString& path : gone) EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    for (const QString& path : kept) EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_FALSE(store->isDisposed()) << "the store stays until logout";
}
