#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"

#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryDataCacheTools.h"
#include "YR_CustomMarketFramework/Util/FrameWorkCommunicate.h"

#include <QMutex>

namespace qorv {

namespace {
QMutex& urlMutex()
{
    static QMutex m;
    return m;
}
QString& urlValue()
{
    static QString url;
    return url;
}
QMutex& instanceMutex()
{
    static QMutex m;
    return m;
}
std::shared_ptr<CustomMarket_MemoryData>& instanceSlot()
{
    static std::shared_ptr<CustomMarket_MemoryData> instance;
    return instance;
}
} // namespace

QString PlatformServerURL::get()
{
    QMutexLocker lock(&urlMutex());
    return urlValue();
}

void PlatformServerURL::set(const QString& url)
{
    QMutexLocker lock(&urlMutex());
    urlValue() = url;
}

std::shared_ptr<CustomMarket_MemoryData> CustomMarket_MemoryData::GetInstance()
{
    QMutexLocker lock(&instanceMutex());
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new CustomMarket_MemoryData());
        slot->initializeData();
    }
    return slot;
}

std::shared_ptr<CustomMarket_MemoryData> CustomMarket_MemoryData::existingInstance()
{
    QMutexLocker lock(&instanceMutex());
    return instanceSlot();
}

void CustomMarket_MemoryData::cleanInstance()
{
    std::shared_ptr<CustomMarket_MemoryData> old;
    {
        QMutexLocker lock(&instanceMutex());
        old.swap(instanceSlot());
    }
    // Released outside the lock: dropping the dispatchers waits for their exchanges.
}

void CustomMarket_MemoryData::initializeData()
{
    const QString url = PlatformServerURL::get();
    const QString base = url.isNull() ? QStringLiteral("") : url;
    quilvr_communicate = std::make_shared<HTTPCommunicate>(base);
    quilvr_httpTrade = std::make_shared<HttpTrade>(quilvr_communicate);
    communicate = std::make_shared<HTTPCommunicate>(base);
    httpTrade = std::make_shared<HttpTrade>(communicate);
    frameWorkCommunicate_ = std::make_shared<FrameWorkCommunicate>();
}

QList<std::shared_ptr<CustomMarket_MarketInfoVO>>& CustomMarket_MemoryData::allMarketInfoArray()
{
    if (allMarketInfoArray_.isEmpty()) allMarketInfoArray_ = CustomMarket_MemoryDataCacheTools::getShareAllMarket();
    return allMarketInfoArray_;
}

QList<std::shared_ptr<AllMemberInfoVO>>& CustomMarket_MemoryData::allMemeberInfoArray()
{
    if (allMemeberInfoArray_.isEmpty()) allMemeberInfoArray_ = CustomMarket_MemoryDataCacheTools::getShareAllMember();
    return allMemeberInfoArray_;
}

std::shared_ptr<FrameWorkCommunicate> CustomMarket_MemoryData::frameWorkCommunicate()
{
    if (!frameWorkCommunicate_) frameWorkCommunicate_ = std::make_shared<FrameWorkCommunicate>();
    return frameWorkCommunicate_;
}

std::shared_ptr<ProtocolFrameWorkCommunicate> CustomMarket_MemoryData::frameWorkCommunicateProtocol()
{
    return frameWorkCommunicate();
}

} // namespace qorv
