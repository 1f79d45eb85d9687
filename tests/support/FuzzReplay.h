#pragma once
// Replays kept fuzz inputs through a harness the fuzzers run: every file of a folder, in
// name order. A harness that crashes, trips a sanitizer or aborts fails the test.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace qorv::test {

using FuzzHarness = std::function<void(const uint8_t*, size_t)>;

// The number of inputs replayed (0 when the folder is missing or empty).
inline int replayFuzzInputs(const QString& folder, const FuzzHarness& harness)
{
    int count = 0;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        SCOPED_TRACE(info.filePath().toStdString());
        QFile f(info.filePath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        harness(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
        ++count;
    }
    return count;
}

} // namespace qorv::test
