#include "M6TradeServlet.h"

#include <QMutexLocker>

namespace demo {

double M6TradeServlet::lastPrice(const QString& commodityID) const
{
    QMutexLocker lock(&mutex_);
    return last_.value(commodityID);
}

} // namespace demo
