#include "YR_TradeManager/TradeManager_WriteToFile.h"

#include "FrameworkInterface/HandOffRecords.h"
#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/Utils/TradeManager_FundItemVO.h"
#include "platform/Format.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>

namespace qorv {

namespace {
QString filePath(const QString& userName, const char* suffix)
{
    const QString dir = Paths::documents() + QStringLiteral("/TradeManagerFile");
    // The user name comes from the platform: it must not lead the name out of the folder.
    return Paths::safeJoin(dir, format("%@%@", userName, QString::fromLatin1(suffix)));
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

template <typename T>
QList<std::shared_ptr<T>> readRecords(const QString& path)
{
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    QList<std::shared_ptr<T>> out;
    if (!QFileInfo::exists(path)) return out;
    const QSet<QString> markets = configuredMarkets();
    for (const KeyedArchive& item : KeyedArchive::readList(path)) {
        auto record = std::make_shared<T>();
        record->initWithCoder(item);
        if (markets.contains(record->marketID)) out.append(record);
    }
    return out;
}

template <typename T>
bool writeRecords(const QString& path, const QList<std::shared_ptr<T>>& list)
{
    QMutexLocker lock(&TradeManager_WriteToFile::lock());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QList<KeyedArchive> items;
    for (const auto& r : list) {
        if (!r) continue;
        KeyedArchive item;
        r->encodeWithCoder(item);
        items.append(item);
    }
    if (!KeyedArchive::writeList(path, items)) return false;
    // Who traded where, and the bound traders' enciphered passwords, are the user's alone.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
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
    auto list = readRecords<TradeManager_HistoryTraderInfoVO>(historyFilePath(currentUser()));
    QStringList text;
    for (const auto& r : list) text << r->description();
    QORV_LOG_INFO("读取历史数据--%@", text.join(QStringLiteral(",")));
    return list;
}

void TradeManager_WriteToFile::setHistoryTradersInformationWithTrader(
    const std::optional<QList<std::shared_ptr<TradeManager_HistoryTraderInfoVO>>>& list)
{
    if (!list) return;
    if (!writeRecords(historyFilePath(currentUser()), *list)) QORV_LOG_INFO("归档历史数据失败");
}

QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>> TradeManager_WriteToFile::getBindingTradersInformation()
{
    auto list = readRecords<TradeManager_BindingTraderInfoVO>(bindingFilePath(currentUser()));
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
    if (QFileInfo::exists(path)) QFile::remove(path);
    if (!list) return;
    if (!writeRecords(path, *list)) QORV_LOG_INFO("归档历史数据失败");
}

QList<std::shared_ptr<MarketVO>> TradeManager_WriteToFile::getMarketHistoryArray()
{
    auto list = readRecords<MarketVO>(marketHistoryFilePath(currentUser()));
    QStringList text;
    for (const auto& r : list) text << r->description();
    QORV_LOG_INFO("读取市场历史数据--%@", text.join(QStringLiteral(",")));
    return list;
}

void TradeManager_WriteToFile::setMarketHistoryArray(const std::optional<QList<std::shared_ptr<MarketVO>>>& list)
{
    if (!list) return;
    if (!writeRecords(marketHistoryFilePath(currentUser()), *list)) QORV_LOG_INFO("归档市场历史数据失败");
}

void TradeManager_WriteToFile::deleteMarketHistoryInfo()
{
    deleteFile(marketHistoryFilePath(currentUser()), "删除文件错误，原因%@");
}

QMap<QString, std::shared_ptr<TradeManager_FundItemVO>> TradeManager_WriteToFile::getFundItemsDic()
{
    QMap<QString, std::shared_ptr<TradeManager_FundItemVO>> out;
    for (const auto& item : readRecords<TradeManager_FundItemVO>(fundFilePath(currentUser())))
        out.insert(format("%@+%@", item->marketID, item->tradeID), item);
    return out;
}

void TradeManager_WriteToFile::setFundItemsArray(const QMap<QString, std::shared_ptr<TradeManager_FundItemVO>>& items)
{
    if (!writeRecords(fundFilePath(currentUser()), items.values())) QORV_LOG_INFO("归档资产数据失败");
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
