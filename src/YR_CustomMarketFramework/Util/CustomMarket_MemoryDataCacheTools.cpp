#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryDataCacheTools.h"

#include "HttpTrade/QorvLog.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/KeyedArchive.h"
#include "platform/KeyedArchiveList.h"
#include "platform/Paths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStringList>

namespace qorv {

namespace {

const QString kMemberFile = QStringLiteral("customallmember");
const QString kMarketFile = QStringLiteral("customAllmarket");
const QString kZMarketFile = QStringLiteral("zmarket");
const QString kGradingFolder = QStringLiteral("MemberGrading");
const QString kGradingKey = QStringLiteral("MemberGradingDic");

QString documentPath(const QString& name)
{
    return QDir(Paths::documents()).filePath(name);
}

// One keyed archive: the count under countKey, then element i under "rec<i>".
template <typename T>
bool writeList(const QString& file, const QString& countKey, const QList<std::shared_ptr<T>>& list)
{
    QList<KeyedArchive> items;
    for (const auto& record : list) {
        KeyedArchive element;
        if (record) record->encodeWithCoder(element);
        items.append(element);
    }
    return KeyedArchive::writeList(documentPath(file), {KeyedArchiveList::encode(countKey, items)});
}

template <typename T>
QList<std::shared_ptr<T>> readList(const QString& file, const QString& countKey)
{
    QList<std::shared_ptr<T>> list;
    const QList<KeyedArchive> archives = KeyedArchive::readList(documentPath(file));
    if (archives.size() == 1) {
        for (const KeyedArchive& element : KeyedArchiveList::decode(archives.first(), countKey).value_or(QList<KeyedArchive>{})) {
            auto record = std::make_shared<T>();
            record->initWithCoder(element);
            list.append(record);
        }
    }
    QStringList described;
    for (const auto& r : list) described << r->description();
    qInfo().noquote() << format("读取市场数据--%@", QStringLiteral("(\n    ") + described.join(QStringLiteral(",\n    ")) + QStringLiteral("\n)"));
    return list;
}

} // namespace

void CustomMarket_MemoryDataCacheTools::setShareAllMember(const std::optional<Members>& members)
{
    if (!members) return;
    if (!writeList(kMemberFile, QStringLiteral("memberCount"), *members)) QORV_LOG_WARN("归档会员数据失败");
}

CustomMarket_MemoryDataCacheTools::Members CustomMarket_MemoryDataCacheTools::getShareAllMember()
{
    return readList<AllMemberInfoVO>(kMemberFile, QStringLiteral("memberCount"));
}

void CustomMarket_MemoryDataCacheTools::setShareAllMarket(const std::optional<Markets>& markets)
{
    if (!markets) return;
    if (!writeList(kMarketFile, QStringLiteral("marketCount"), *markets)) QORV_LOG_WARN("归档市场数据失败");
}

CustomMarket_MemoryDataCacheTools::Markets CustomMarket_MemoryDataCacheTools::getShareAllMarket()
{
    return readList<CustomMarket_MarketInfoVO>(kMarketFile, QStringLiteral("marketCount"));
}

void CustomMarket_MemoryDataCacheTools::setShareZMarket(const std::optional<Markets>& markets)
{
    if (!markets) return;
    if (!writeList(kZMarketFile, QStringLiteral("zmarketCount"), *markets)) QORV_LOG_WARN("归档市场数据失败");
}

CustomMarket_MemoryDataCacheTools::Markets CustomMarket_MemoryDataCacheTools::getShareZMarket()
{
    return readList<CustomMarket_MarketInfoVO>(kZMarketFile, QStringLiteral("zmarketCount"));
}

QString CustomMarket_MemoryDataCacheTools::gradingsPathForToday()
{
    // The calendar year ("yyyy"): the week-based year would name the last days of
    // December after the next year and keep a stale file alive.
    const QString day = Clock::current()->now().date().toString(QStringLiteral("yyyyMMdd"));
    return QDir(documentPath(kGradingFolder)).filePath(day);
}

void CustomMarket_MemoryDataCacheTools::setMemeberGradings(const std::optional<Gradings>& gradings)
{
    const QString path = gradingsPathForToday();
    // The write replaces the file atomically: deleting it first would lose the gradings
    // to a write that fails or is cut off.
    if (!gradings) {
        QFile::remove(path);
        return;
    }
    QVariantMap map;
    for (auto it = gradings->constBegin(); it != gradings->constEnd(); ++it) map.insert(it.key(), it.value());
    KeyedArchive archive;
    archive.encodeValue(kGradingKey, map);
    Paths::makePrivateFolder(documentPath(kGradingFolder));
    KeyedArchive::writeList(path, {archive});
}

std::optional<CustomMarket_MemoryDataCacheTools::Gradings> CustomMarket_MemoryDataCacheTools::getMemberGradings()
{
    std::optional<Gradings> result;
    const QList<KeyedArchive> archives = KeyedArchive::readList(gradingsPathForToday());
    if (archives.size() == 1) {
        const QVariant value = archives.first().decodeValue(kGradingKey);
        if (value.typeId() == QMetaType::QVariantMap) {
            Gradings g;
            const QVariantMap map = value.toMap();
            for (auto it = map.constBegin(); it != map.constEnd(); ++it) g.insert(it.key(), it.value().toString());
            result = g;
        }
    }
    // Earlier days' files go with the folder the first time a day finds nothing.
    if (!result || result->isEmpty()) QDir(documentPath(kGradingFolder)).removeRecursively();
    return result;
}

void CustomMarket_MemoryDataCacheTools::cleanUp()
{
    for (const QString& f : {kMemberFile, kMarketFile, kZMarketFile}) QFile::remove(documentPath(f));
}

} // namespace qorv
