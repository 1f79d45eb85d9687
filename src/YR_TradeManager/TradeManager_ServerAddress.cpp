/*
 * Derives trade-management addresses by cutting and joining URL text, and chooses the servers a
 * trade mode uses. tradeModeURL gets a path from tradeServletPath and has addressOnSameHost put it
 * on the server's host, while chooseModeServers passes the current picker on to
 * chooseTradeServers. That picker is the one piece of state here, kept behind a mutex.
 */
#include "YR_TradeManager/TradeManager_ServerAddress.h"

#include <QMutex>
#include <QMutexLocker>
#include <QUrl>

namespace qorv {

QString addressOnSameHost(const QString& sourceURL, const QString& path)
{
    const QUrl url(sourceURL);
    QString out = url.scheme() + QStringLiteral("://") + url.host();
    // QUrl::port() is -1 when the URL names no port; a source with port 8080 adds ":8080", one
    // without adds nothing.
    if (url.port() >= 0) out += QLatin1Char(':') + QString::number(url.port());
    return out + path;
}

QString servletInPlaceOf(const QString& url, const QString& tradeServlet, const QString& servlet)
{
    const qsizetype at = url.indexOf(tradeServlet);
    return (at < 0 ? url : url.left(at)) + servlet;
}

QString tradeServletPath(const QString& tradeModeID)
{
    if (tradeModeID == QLatin1String("1")) return QStringLiteral("/issue-frontend-trade/mobileHttpServlet");
    if (tradeModeID == QLatin1String("10")) return QStringLiteral("/sale-frontend-trade/mobileHttpServlet");
    if (tradeModeID == QLatin1String("4")) return QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");
    if (tradeModeID == QLatin1String("11")) return QStringLiteral("/react-frontend-trade/mobileHttpServlet");
    if (tradeModeID == QLatin1String("12")) return QStringLiteral("/directsell-frontend-trade/mobileHttpServlet");
    return QString();
}

QString tradeModeURL(const QString& serverURL, const QString& tradeModeID, bool isM6)
{
    const QString servlet = tradeServletPath(tradeModeID);
    // Null is the mark of a mode without a trade servlet, so such a mode keeps its URL even on an
    // M6 market.
    if (!isM6 || servlet.isNull()) return serverURL;
    return addressOnSameHost(serverURL, servlet);
}

namespace {
struct Picker {
    QMutex mutex;
    RandomIndex pick;
};
Picker& picker()
{
    static Picker p;
    return p;
}
} // namespace

RandomIndex tradeServerRandomIndex()
{
    Picker& p = picker();
    QMutexLocker lock(&p.mutex);
    // The return value is copied while the lock is held, so the caller runs its own picker after
    // the mutex is released.
    return p.pick;
}

void setTradeServerRandomIndex(RandomIndex pick)
{
    Picker& p = picker();
    QMutexLocker lock(&p.mutex);
    p.pick = std::move(pick);
}

TradeServerChoice chooseModeServers(const QList<std::shared_ptr<ZTradeServerInfo>>& list, const QString& tradeModeID,
                                    bool isM6)
{
    // Only an M6 market's bank-funds servers come in kinds; any other list is one pool.
    const bool bankSplit = isM6 && tradeModeID == QLatin1String(kBankFundsTradeMode);
    return chooseTradeServers(list, bankSplit ? tradeModeID : QString(), tradeServerRandomIndex());
}

} // namespace qorv
