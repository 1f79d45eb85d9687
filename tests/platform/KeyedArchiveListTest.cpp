// Lists kept as one keyed archive, and archives that a failing disk cannot damage.
#include "platform/KeyedArchive.h"
#include "platform/KeyedArchiveList.h"
#include "platform/Paths.h"
#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace qorv;

namespace {

class KeyedArchiveListTest : public test::QorvTest {};

// Builds an archive with a single string under "name", the key that names() reads back.
KeyedArchive element(const QString& name)
{
    KeyedArchive a;
    a.encodeString(QStringLiteral("name"), name);
    return a;
}

// Reduces a list to its names, so that one comparison checks length, order and content.
QStringList names(const QList<KeyedArchive>& items)
{
    QStringList out;
    for (const KeyedArchive& a : items) out << a.decodeString(QStringLiteral("name"));
    return out;
}

TEST_F(KeyedArchiveListTest, CountAndNumberedElementsRoundTrip)
{
    const KeyedArchive root = KeyedArchiveList::encode(QStringLiteral("n"), {element("a"), element("b")});
    EXPECT_EQ(root.decodeValue(QStringLiteral("n")).toLongLong(), 2);
    // Pins the stored layout: elements are maps under "rec" plus an index from 0, so "rec1" is the
    // second one.
    EXPECT_EQ(root.decodeValue(QStringLiteral("rec1")).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("b"));
    EXPECT_EQ(names(KeyedArchiveList::decode(root, QStringLiteral("n")).value()), (QStringList{"a", "b"}));
    // Another count key: not this list.
    EXPECT_FALSE(KeyedArchiveList::decode(root, QStringLiteral("m")));
}

// The count read from a file is only an upper bound. With two elements held, a count of 2^60
// yields both and a count of 1 yields the first; a negative or unreadable count still yields a
// list, an empty one.
TEST_F(KeyedArchiveListTest, CountsFromAFileNeverReachPastWhatTheRootHolds)
{
    struct Row {
        const char* what;
        QVariant count;
        QStringList expected;
    } rows[] = {
        {"huge", QVariant::fromValue(qlonglong(1) << 60), {"a", "b"}},
        {"negative", -3, {}},
        {"not a number", QStringLiteral("many"), {}},
        {"smaller than the elements", 1, {"a"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        KeyedArchive root = KeyedArchiveList::encode(QStringLiteral("n"), {element("a"), element("b")});
        // Overwrites the count alone; both elements stay in the root.
        root.encodeValue(QStringLiteral("n"), row.count);
        EXPECT_EQ(names(KeyedArchiveList::decode(root, QStringLiteral("n")).value()), row.expected);
    }
    // Elements that are not archived objects are skipped.
    KeyedArchive root = KeyedArchiveList::encode(QStringLiteral("n"), {element("a"), element("b")});
    // The count is still 2, so decoding has to step over "rec0" and go on to "rec1".
    root.encodeValue(QStringLiteral("rec0"), QStringLiteral("text"));
    EXPECT_EQ(names(KeyedArchiveList::decode(root, QStringLiteral("n")).value()), QStringList{"b"});
}

TEST_F(KeyedArchiveListTest, AWriteTheDiskRefusesLeavesTheOldArchive)
{
    const QString path = QDir(Paths::documents()).filePath(QStringLiteral("list"));
    ASSERT_TRUE(KeyedArchive::writeList(path, {element("old")}));
    {
        test::FileSizeLimit full(16);
        // Without the limit in force the write below would succeed and the test would prove
        // nothing.
        ASSERT_TRUE(full.active());
        EXPECT_FALSE(KeyedArchive::writeList(path, {element("new, and longer than the disk takes")}));
    }
    bool ok = false;
    // The refused write went to the same path, so reading "old" back shows that the file was not
    // cut short or replaced.
    EXPECT_EQ(names(KeyedArchive::readList(path, &ok)), QStringList{"old"});
    EXPECT_TRUE(ok);
}

} // namespace
