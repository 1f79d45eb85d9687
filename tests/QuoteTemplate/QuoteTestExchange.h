#pragma once
// What the quote template's tests share: a module invented here ("AlphaQ_": another
// prefix, trade mode, re-logon codes, blank elements on and one more field in each
// quotation item), a fake trade server that answers XML protocols and the two byte-coded
// types from scripts, hand-written byte replies, and a facade that records its calls.
#include "FrameworkInterface/FrameworkProtocols.h"
#include "FrameworkInterface/HandOffTypes.h"
#include "QuoteTemplate/QuoteTradeProfile.h"
#include "support/FakeHttpServer.h"
#include "support/RecordingHost.h"

#include <QMutex>
#include <QSemaphore>
#include <QStringList>
#include <QThread>

namespace qorv::test {

QuoteTradeProfile alphaQuoteProfile();
inline const char* const kAlphaQuotePath = "/alpha-quote/phoneServlet";

// Big-endian bytes written by hand, as the trade server lays them out.
struct QuoteBytes {
    QByteArray data;
    QuoteBytes& u8(quint8 v);
    QuoteBytes& i16(qint16 v);
    QuoteBytes& i64(qint64 v);
    QuoteBytes& f64(double v);
    QuoteBytes& utf(const QString& text);
    // The reply envelope: type, return code, message.
    QuoteBytes& envelope(qint16 type, qint64 code, const QString& message = {});
    // An item of the template's layout: ID, high, low, latest, buy, sell, time.
    QuoteBytes& item(const QString& id, double high, double low, double cur, double buy, double sell,
                     const QString& time);
    // An item of the invented module: ID, high, low, latest, buy, sell, its extra double, time.
    QuoteBytes& alphaItem(const QString& id, double buy, double sell, double high = 0, double low = 0,
                          const QString& time = QStringLiteral("10:00:00"));
};

// A trade-time reply of the invented module (type 12).
QByteArray alphaTradeTime(const QString& tradeDay, qint64 code = 0, const QString& message = {});
// A quotation reply (type 11) of the items given.
QByteArray alphaQuotations(const QList<QuoteBytes>& items);
// XML replies, GB18030.
QByteArray quoteReply(const char* protocol, const QString& body);
QByteArray quoteResult(const char* protocol, qint64 code, const QString& message, const QString& fields = {});
// A "commodity_query" reply of the rows given (REC elements).
QByteArray commodityReply(const QString& rows);
QString commodityRow(const QString& id, const QString& name, const QString& spread = QStringLiteral("0.01"));

// Each protocol answers its scripted replies in turn (the last repeats; an empty one drops
// the connection); the byte-coded types are scripted as "bin11" and "bin12". Unscripted
// XML protocols get a -1 result.
class QuoteTradeServer {
public:
    QuoteTradeServer();
    QString url() const { return server.url(QString::fromLatin1(kAlphaQuotePath)); }
    void script(const QString& protocol, const QList<QByteArray>& replies);
    // What the set-up asks: the commodities and the trade day (and quotations that answer
    // none, unless scripted already).
    void scriptStart(const QString& tradeDay, const QString& rows);
    int count(const QString& protocol) const;
    // Holds the replies of one protocol until release() (bounded: ten seconds).
    void hold(const QString& protocol);
    void release();
    // The protocols asked, in order ("bin11" for a quotation request).
    QStringList protocols() const;
    // The XML documents (or byte bodies, as Latin-1) of one protocol, in order.
    QStringList bodies(const QString& protocol) const;

private:
    mutable QMutex mutex_;
    QMap<QString, QList<QByteArray>> scripts_;
    QMap<QString, int> served_;
    QString held_;
    QSemaphore gate_;

public:
    FakeHttpServer server;
};

// The host of the shared support, also keeping the trades it was asked to show quotations of.
class QuoteRecordingFacade : public RecordingHost {
public:
    ViewController* gotoQuotation(const TradeVO& trade) override
    {
        quotations.append(trade);
        return nullptr;
    }
    QStringList reLogonMessages() const { return received(); }

    QList<TradeVO> quotations;
};

} // namespace qorv::test
