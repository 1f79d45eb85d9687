#include "Quotation/Quotation_MemoryData.h"

#include "Quotation/Quotation_NSUserDefaultsTools.h"

#include "platform/SharedInstance.h"

#include <QStringList>

namespace qorv {

namespace {
SharedInstance<Quotation_MemoryData>& shared()
{
    static SharedInstance<Quotation_MemoryData> instance;
    return instance;
}
} // namespace

std::shared_ptr<Quotation_MemoryData> Quotation_MemoryData::getInstance()
{
    return shared().get();
}

void Quotation_MemoryData::dispose()
{
    shared().dispose();
}

void Quotation_MemoryData::readMarketCodes(const QString& hqi)
{
    for (const QString& entry : hqi.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char('|'));
        if (parts.size() != 2) continue;
        const QString& mode = parts.at(0);
        const QString& market = parts.at(1);
        allHQMarkets.insert(market);
        if (mode == QLatin1String("1")) issueMarkets.insert(market);
        else if (mode == QLatin1String("3")) quoteMarkets.insert(market);
        else if (mode == QLatin1String("4")) timebargainMarkets.insert(market);
    }
}

QString Quotation_MemoryData::userID() const
{
    QMutexLocker lock(&userMutex_);
    return userID_;
}

void Quotation_MemoryData::setUserID(const QString& userID)
{
    QMutexLocker lock(&userMutex_);
    userID_ = userID;
}

void Quotation_MemoryData::initializeData()
{
    askforDataTimeSpace = static_cast<qint64>(Quotation_NSUserDefaultsTools::askforDataTimeSpace());
    const qint64 style = Quotation_NSUserDefaultsTools::style();
    // A stored style no scheme exists for paints with the first scheme.
    rhColorStyle = (style >= 0 && style <= 5) ? static_cast<int>(style) : 0;
    for (Quotation_TradeType type : Quotation_NSUserDefaultsTools::kTradeTypes)
        setMyCommodityArray(type, Quotation_NSUserDefaultsTools::myCommodity(type));
}

QList<Quotation_MyCommodityQuote> Quotation_MemoryData::myCommodityArray(Quotation_TradeType type) const
{
    QMutexLocker lock(&myCommodityMutex_);
    return myCommodity_[static_cast<int>(type)];
}

void Quotation_MemoryData::setMyCommodityArray(Quotation_TradeType type, const QList<Quotation_MyCommodityQuote>& list)
{
    QMutexLocker lock(&myCommodityMutex_);
    myCommodity_[static_cast<int>(type)] = list;
}

std::shared_ptr<const Quotation_CommodityProperty>
Quotation_MemoryData::commodityProperty(const Quotation_CommodityInfo& key) const
{
    QMutexLocker lock(&propertyMutex_);
    return commodityPropertyTable_.value(key);
}

void Quotation_MemoryData::setCommodityProperty(const Quotation_CommodityInfo& key,
                                                std::shared_ptr<const Quotation_CommodityProperty> property)
{
    QMutexLocker lock(&propertyMutex_);
    if (property) commodityPropertyTable_.insert(key, std::move(property));
    else commodityPropertyTable_.remove(key);
}

} // namespace qorv
