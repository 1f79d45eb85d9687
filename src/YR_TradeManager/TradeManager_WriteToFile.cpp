#include "YR_TradeManager/TradeManager_WriteToFile.h"

#include "FrameworkInterface/HandOffRecords.h"
#include "HttpTrade/Crypto.h"
#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/Utils/TradeManager_FundItemVO.h"
#include "platform/Format.h"
#include "platform/KeyedArchiveList.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>

namespace qorv {

namespace {
// The start of a file name for a platform user. Without one the name starts as the
// formatter renders an absent value ("(null)"), where earlier versions kept every user's
// files. A user name comes from the platform: it is written so that it can neither
// leave the folder nor meet another user's name (or the anonymous one) -- letters,
// digits, '-' and '_' as they are, every other byte as %XX, over-long names as a digest.
QString userPrefix(const QString& userName)
{
    if (userName.isEmpty()) return format("%@", QString());
    const QByteArray encoded = userName.toUtf8().toPercentEncoding(QByteArray(), QByteArray(".~"));
    if (encoded.size() <= 120) return QString::fromLatin1(encoded);
    return QStringLiteral("~") + QString::fromLatin1(crypto::sha256(userName.toUtf8()).toHex());
}

QString filePath(const QString& userName, const char* suffix)
{
    const QString dir = Paths::documents() + QStringLiteral("/TradeManagerFile");
    return Paths::safeJoin(dir, userPrefix(userName) + QString::fromLatin1(suffix));
}

QString currentUser()
{
    return TradeManager_MemoryData::getInstance()->userName;
}

QSet<QString> configuredMarkets()
{
    QSet<QString> ids;
    for (const auto& m : TradeManager_MemoryData::getInstance()->allMarketInfoArray)
        if (m) ids.insert(m->marketID);
    return ids;
}

const QString kHistoryCount = QStringLiteral("HistoryTradesCount");
const QString kBindingCount = QStringLiteral("BindingTradesCount");
const QString kMarketHistoryCount = QStringLiteral("MarketHistoryCount");
const QString kFundKey = QStringLiteral("fundDicKey");

// Replaces the file atomically: a failed or interrupted write leaves the old one. The
// folder is made private (0700) when it is missing.
bool writeRoot(const QString& path, const KeyedArchive& root)
{
    if (!KeyedArchive::writeList(path, {root})) return false;
    // Who traded where, and the bound traders' enciphered passwords, are the user's alone.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

// The archived records of a list file. Files of earlier versions hold one archive per
// record, with no count: they are read once and written again in the keyed layout, all
// of their records kept (the market filter applies to what is returned, not to what a
// conversion writes). A missing or damaged file has no records.
QList<KeyedArchive> readListFile(const QString& path, const QString& countKey)
{
    bool ok = false;
    const QList<KeyedArchive> archives = KeyedArchive::readList(path, &ok);
    if (!ok) return {};
    if (archives.size() == 1) {
        if (auto items = KeyedArchiveList::decode(archives.first(), countKey)) return *items;
    }
    if (!writeRoot(path, KeyedArchiveList::encode(countKey, archives)))
        QORV_LOG_INFO("转换文件失败--%@", QFileInfo(path).fileName());
    return archives;
}

template <typename T>
QList<std::shared_ptr<T>> readRecords(const QString& path, const QString& countKey)
{
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    QList<std::shared_ptr<T>> out;
    if (!QFileInfo::exists(path)) return out;
    const QSet<QString> markets = configuredMarkets();
    for (const KeyedArchive& item : readListFile(path, countKey)) {
        auto record = std::make_shared<T>();
        record->initWithCoder(item);
        if (markets.contains(record->marketID)) out.append(record);
    }
    return out;
}

template <typename T>
bool writeRecords(const QString& path, const QString& countKey, const QList<std::shared_ptr<T>>& list)
{
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    QList<KeyedArchive> items;
    for (const auto& r : list) {
        if (!r) continue;
        KeyedArchive item;
        r->encodeWithCoder(item);
        items.append(item);
    }
    return writeRoot(path, KeyedArchiveList::encode(countKey, items));
}
} // namespace

QRecursiveMutex& TradeManager_WriteToFile::lock()
{
    static QRecursiveMutex m;
    return m;
}

QString TradeManager_WriteToFile::historyFilePath(const QString& u) { return filePath(u, "HistoryTradesInfos"); }
QString TradeManager_WriteToFile::bindingFilePath(const QString& u) { return filePath(u, "BindingTradesInfos"); }
QString TradeManager_WriteToFile::fundFilePath(const QString& u) { return filePath(u, "FundInfos"); }
QString TradeManager_WriteToFile::marketHistoryFilePath(const QString& u) { return filePath(u, "MarketHistoryInfo"); }

QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>> TradeManager_WriteToFile::getHistoryTradersInformation()
{
    auto list = readRecords<TradeManager_HistoryTraderInfoVO>(historyFilePath(currentUser()), kHistoryCount);
    QStringList text;
    for (const auto& r : list) text << r->description();
    QORV_LOG_INFO("读取历史数据--%@", text.join(QStringLiteral(",")));
    return list;
}

void TradeManager_WriteToFile::setHistoryTradersInformationWithTrader(
    const std::optional<QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>>>& list)
{
    if (!list) return;
    if (!writeRecords(historyFilePath(currentUser()), kHistoryCount, *list)) QORV_LOG_INFO("归档历史数据失败");
}

QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>> TradeManager_WriteToFile::getBindingTradersInformation()
{
    auto list = readRecords<TradeManager_BindingTraderInfoVO>(bindingFilePath(currentUser()), kBindingCount);
    QStringList text;
    for (const auto& r : list) text << r->description();
    QORV_LOG_INFO("读取绑定数据--%@", text.join(QStringLiteral(",")));
    return list;
}

void TradeManager_WriteToFile::setBindingTradersInformationWithTrader(
    const std::optional<QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>>>& list)
{
    QMutexLocker guard(&lock());
    const QString path = bindingFilePath(currentUser());
    // No list, no binding. A list replaces the file whole, so the bound traders are never
    // lost to a write that fails or is cut off.
    if (!list) {
        if (QFileInfo::exists(path)) QFile::remove(path);
        return;
    }
    if (!writeRecords(path, kBindingCount, *list)) QORV_LOG_INFO("归档历史数据失败");
}

QList<std::shared_ptr<MarketVO>> TradeManager_WriteToFile::getMarketHistoryArray()
{
    auto list = readRecords<MarketVO>(marketHistoryFilePath(currentUser()), kMarketHistoryCount);
    QStringList text;
    for (const auto& r : list) text << r->description();
    QORV_LOG_INFO("读取市场历史数据--%@", text.join(QStringLiteral(",")));
    return list;
}

void TradeManager_WriteToFile::setMarketHistoryArray(const std::optional<QList<std::shared_ptr<MarketVO>>>& list)
{
    if (!list) return;
    if (!writeRecords(marketHistoryFilePath(currentUser()), kMarketHistoryCount, *list)) QORV_LOG_INFO("归档市场历史数据失败");
}

void TradeManager_WriteToFile::deleteMarketHistoryInfo()
{
    deleteFile(marketHistoryFilePath(currentUser()), "删除文件错误，原因%@");
}

QMap<QString, std::shared_ptr<TradeManager_FundItemVO>> TradeManager_WriteToFile::getFundItemsDic()
{
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    QMap<QString, std::shared_ptr<TradeManager_FundItemVO>> out;
    const QString path = fundFilePath(currentUser());
    bool ok = false;
    const QList<KeyedArchive> archives = KeyedArchive::readList(path, &ok);
    if (!ok) return out;
    const QSet<QString> markets = configuredMarkets();
    auto keep = [&](const QString& key, const KeyedArchive& archived) {
        auto item = std::make_shared<TradeManager_FundItemVO>();
        item->initWithCoder(archived);
        if (markets.contains(item->marketID)) out.insert(key, item);
    };
    if (archives.size() == 1 && archives.first().contains(kFundKey)) {
        const QVariantMap items = archives.first().decodeValue(kFundKey).toMap();
        for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
            if (it.value().typeId() != QMetaType::QVariantMap) continue;
            KeyedArchive archived;
            archived.setValues(it.value().toMap());
            keep(it.key(), archived);
        }
        return out;
    }
    // Earlier versions kept the items as a list; their key is the trader key.
    QVariantMap converted;
    for (const KeyedArchive& archived : archives) {
        TradeManager_FundItemVO item;
        item.initWithCoder(archived);
        const QString key = format("%@+%@", item.marketID, item.tradeID);
        converted.insert(key, archived.values());
        keep(key, archived);
    }
    KeyedArchive root;
    root.encodeValue(kFundKey, converted);
    if (!writeRoot(path, root)) QORV_LOG_INFO("转换文件失败--%@", QFileInfo(path).fileName());
    return out;
}

void TradeManager_WriteToFile::setFundItemsArray(const QMap<QString, std::shared_ptr<TradeManager_FundItemVO>>& items)
{
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    QVariantMap archived;
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        if (!it.value()) continue;
        KeyedArchive item;
        it.value()->encodeWithCoder(item);
        archived.insert(it.key(), item.values());
    }
    KeyedArchive root;
    root.encodeValue(kFundKey, archived);
    if (!writeRoot(fundFilePath(currentUser()), root)) QORV_LOG_INFO("归档资金数据失败");
}

bool TradeManager_WriteToFile::deleteFile(const QString& path, const char* failureFormat)
{
    QMutexLocker guard(&lock());
    QFile file(path);
    if (file.remove()) return true;
    QorvLog::logf(true, QorvLogLevelInfo, QorvLogFlagInfo, __FILE__, __func__, __LINE__, QString::fromUtf8(failureFormat),
                  file.errorString());
    return false;
}

} // namespace qorv
