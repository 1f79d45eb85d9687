#pragma once
// Harnesses of the files the client keeps between runs: keyed archives and the day
// buffers built on them, the user-defaults stores and the secure store. A file may be
// damaged by a crash of another program, a full disk or a hand; reading it must give
// nothing or what it holds, never a crash, an allocation the bytes do not back, or a
// stack overflow. Shared by the fuzz targets and the regression test that replays kept
// inputs (tests/TradeKit/StoreFuzzRegressionTest.cpp). Include from one source file per
// executable: the record below is defined here.
#include "FuzzFolder.h"
#include "HttpTrade/Record.h"
#include "TradeKit/DayBuffer.h"
#include "platform/KeyedArchive.h"
#include "platform/Paths.h"
#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace qorv::fuzz {

class FuzzDayRowVO : public Record {
    QORV_RECORD(FuzzDayRowVO, Record)
public:
    QString orderNo, commodityID, price, quantity;
};
QORV_FIELDS(FuzzDayRowVO, QORV_S("ON", orderNo), QORV_S("CI", commodityID), QORV_S("P", price), QORV_S("Q", quantity))

inline void plantFile(const QString& path, const uint8_t* data, size_t size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

// Arbitrary bytes as a keyed-archive list and as a day buffer of rows.
inline void keyedArchive(const uint8_t* data, size_t size)
{
    const QString path = privateDataFolder() + QStringLiteral("/archive.buffer");
    plantFile(path, data, size);
    bool ok = false;
    const QList<KeyedArchive> items = KeyedArchive::readList(path, &ok);
    if (!ok && !items.isEmpty()) {
        std::fprintf(stderr, "a failed archive read answered %lld archives\n", static_cast<long long>(items.size()));
        std::abort();
    }
    for (const KeyedArchive& item : items)
        for (auto it = item.values().constBegin(); it != item.values().constEnd(); ++it) (void)item.decodeString(it.key());

    static const DayBufferKeys keys{QStringLiteral("tradeCount"), QStringLiteral("tradeInfo%d")};
    bool found = false;
    const auto rows = DayBuffer::read(path, keys, FuzzDayRowVO::staticFieldTable(), &found);
    // Never more rows than the archive holds values.
    const qsizetype held = items.isEmpty() ? 0 : items.first().values().size();
    if (rows.size() > held) {
        std::fprintf(stderr, "%lld rows from an archive of %lld values\n", static_cast<long long>(rows.size()),
                     static_cast<long long>(held));
        std::abort();
    }
    for (const auto& row : rows) (void)row->description();
}

// Arbitrary bytes as the standard user-defaults store and as the secure store.
inline void storedSettings(const uint8_t* data, size_t size)
{
    privateDataFolder();
    auto& defaults = UserDefaults::standard();
    plantFile(defaults.filePath(), data, size);
    UserDefaults::resetForTests();
    for (const QString& key : defaults.keys()) {
        (void)defaults.string(key);
        (void)defaults.integer(key);
        (void)defaults.stringList(key);
        (void)defaults.map(key);
    }

    plantFile(SecureStore::filePath(), data, size);
    (void)SecureStore::get(QStringLiteral("qorv"), QStringLiteral("ActiveCode"));
}

} // namespace qorv::fuzz
