#include "Quotation/Quotation_MemoryData.h"

#include <QMutex>
#include <QStringList>

namespace qorv {

namespace {
QMutex& mutex()
{
    static QMutex m;
    return m;
}
std::shared_ptr<Quotation_MemoryData>& slot()
{
    static std::shared_ptr<Quotation_MemoryData> instance;
    return instance;
}
} // namespace

std::shared_ptr<Quotation_MemoryData> Quotation_MemoryData::getInstance()
{
    QMutexLocker lock(&mutex());
    if (!slot()) slot() = std::make_shared<Quotation_MemoryData>();
    return slot();
}

void Quotation_MemoryData::dispose()
{
    std::shared_ptr<Quotation_MemoryData> old;
    QMutexLocker lock(&mutex());
    old.swap(slot());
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

} // namespace qorv
