/*
 * Serves the notice screens with error alerts, a numeric sort and the list of markets with
 * notices. The reply alert leaves its return code in a shared delegate object, which one mutex
 * guards because it can be set, read and reset from different threads. The market question sends a
 * synchronous request with the logged-on user's session and matches the answer against the
 * configured markets.
 */
#include "YR_CustomMarketFramework/Controller/News/News_NoticeTools.h"

#include "HttpTrade/QorvLog.h"
#include "PlatformRecords/NewsRecords.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_SystemTools.h"

#include <QMutex>
#include <QSet>
#include <algorithm>

namespace qorv {

namespace {
QMutex delegateMutex;
// Hands out a reference to the shared pointer itself, so callers must hold the mutex for as long
// as they use it.
std::shared_ptr<News_Notice_Tools_alertView>& sharedDelegate()
{
    static std::shared_ptr<News_Notice_Tools_alertView> d;
    return d;
}

// The value of a text as the field type reads it; none for an unknown type.
std::optional<double> numberOf(const QString& text, const QString& type)
{
    // not a reply figure: notice field by its declared type
    if (type == QLatin1String("int")) return double(text.toInt());
    // not a reply figure: notice field by its declared type
    if (type == QLatin1String("long") || type == QLatin1String("longlong")) return double(text.toLongLong());
    // not a reply figure: notice field by its declared type
    if (type == QLatin1String("float")) return double(text.toFloat());
    // None marks an unsupported type, which the sort uses to decide whether it can compare.
    return std::nullopt;
}
} // namespace

void News_NoticeTools::processErrorResponse(const ResponseVO*, qint64 errorCode, const QString& errorMsg)
{
    {
        // The inner block releases the mutex before the alert is shown; it is not recursive, so
        // asking for the delegate with it still held would block.
        QMutexLocker lock(&delegateMutex);
        sharedDelegate() = std::make_shared<News_Notice_Tools_alertView>(errorCode);
    }
    CustomMarket_SystemTools::showErrorAlert(errorMsg);
}

void News_NoticeTools::processNSError(const QorvError*, const QString& errorMsg)
{
    CustomMarket_SystemTools::showErrorAlert(errorMsg);
}

std::shared_ptr<News_Notice_Tools_alertView> News_NoticeTools::alertDelegate()
{
    // The caller gets its own share, so the object outlives a later reset for as long as the
    // caller keeps it.
    QMutexLocker lock(&delegateMutex);
    return sharedDelegate();
}

void News_NoticeTools::dispose()
{
    QMutexLocker lock(&delegateMutex);
    sharedDelegate().reset();
}

QStringList News_NoticeTools::sortArrayStringForNumber(const QStringList& values, const QString& fieldType)
{
    QStringList out = values;
    // Empty text reads as 0 for a known type, so none here means the type is unknown. The
    // comparison below relies on this check when it takes the values unconditionally.
    if (!numberOf(QString(), fieldType)) return out;
    // Text that is not a number counts as 0, and equal values keep their order: "10", "9", "x" as
    // int become "x", "9", "10".
    std::stable_sort(out.begin(), out.end(), [&fieldType](const QString& a, const QString& b) {
        return *numberOf(a, fieldType) < *numberOf(b, fieldType);
    });
    return out;
}

QString News_NoticeTools::netWorkType()
{
    return CustomMarket_SystemTools::netWorkType();
}

std::optional<QList<std::shared_ptr<CustomMarket_MarketInfoVO>>> News_NoticeTools::getNoticeAvailableMarket()
{
    auto memory = CustomMarket_MemoryData::GetInstance();
    Notice_AvailableMarketRequestVO request;
    if (memory->logonUserInfo) {
        request.pinsCode = memory->logonUserInfo->pinsCode;
        request.sessionID = memory->logonUserInfo->sessionID;
    }
    const auto reply = memory->httpTrade->sendSync<Notice_AvailableMarketResponseVO>(&request);
    // A transport error, a reply without a result and a non-zero return code all end the same way:
    // logged, no alert, and none returned. An empty list therefore means the question succeeded
    // but matched nothing.
    if (!reply.ok() || !reply->result || reply->result->retCode() != 0) {
        const QString text = reply.ok() ? (reply->result ? reply->result->message() : QString())
                                        : HttpTrade::errorTextForCode(reply.error->code);
        QORV_LOG_ERROR("%@ occur error=%@", QStringLiteral("News_NoticeTools"), text);
        return std::nullopt;
    }
    const QStringList parts = reply->result->marketList.split(QLatin1Char(','));
    const QSet<QString> ids(parts.begin(), parts.end());
    QList<std::shared_ptr<CustomMarket_MarketInfoVO>> out;
    QSet<QString> taken;
    // Walking the configured markets keeps their order: with A, B, C configured, the answer "C,A"
    // gives A, C. A market configured twice is taken once.
    for (const auto& market : memory->allMarketInfoArray()) {
        if (!market || !ids.contains(market->marketID) || taken.contains(market->marketID)) continue;
        taken.insert(market->marketID);
        out << market;
    }
    return out;
}

} // namespace qorv
