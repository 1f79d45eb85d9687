#include "HttpTrade/HttpTradeMemorydata.h"

namespace qorv {

HttpTradeMemorydata& HttpTradeMemorydata::getInstance()
{
    static HttpTradeMemorydata instance;
    return instance;
}

std::optional<QHash<QString, QString>> HttpTradeMemorydata::returnMessageInfoDic()
{
    QMutexLocker l(&mutex_);
    if (!loaded_) {
        table_ = load();
        loaded_ = table_.has_value();
    }
    return table_;
}

void HttpTradeMemorydata::setReturnMessageInfoDic(const std::optional<QHash<QString, QString>>& table)
{
    QMutexLocker l(&mutex_);
    table_ = table;
    loaded_ = true;
}

QString HttpTradeMemorydata::messageForCode(const QString& retCode)
{
    const auto table = returnMessageInfoDic();
    if (!table) return QString();
    return table->value(retCode);
}

// Reading the enciphered table files comes with the cipher toolbox; until then the
// table starts empty.
std::optional<QHash<QString, QString>> HttpTradeMemorydata::load()
{
    return QHash<QString, QString>();
}

} // namespace qorv
