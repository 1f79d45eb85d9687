#pragma once
// What the board screens' tests share: a loopback servlet whose replies a test computes from
// each request's elements and may hold back (a late reply), the invented module's pick order
// and reply, and a board session of that module over the servlet.
#include "HttpTrade/RecordCore.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"
#include "ListingKit/Board/Listing_BoardSession.h"
#include "ListingKit/Listing_BoardProfile.h"
#include "support/FakeHttpServer.h"

#include <QMap>
#include <QMutex>
#include <QStringList>
#include <condition_variable>
#include <mutex>

namespace qorv::test {

class KioskN_PickResultVO : public ResponseResultVO {
    QORV_RECORD(KioskN_PickResultVO, ResponseResultVO)
};
class KioskN_PickResponseVO : public ResponseVO {
    QORV_RECORD(KioskN_PickResponseVO, ResponseVO)
public:
    std::shared_ptr<KioskN_PickResultVO> result;
};
// The invented module's pick: its own element names, so the kit is seen to send what the
// profile makes.
class KioskN_PickRequestVO : public RequestVO {
    QORV_RECORD(KioskN_PickRequestVO, RequestVO)
    QORV_ACTION("order", KioskN_PickResponseVO)
public:
    QString trader, session, goods, side, kind, price, amount, listing;
};

class ListingTestExchange {
public:
    using Elements = QMap<QString, QString>;
    using Answer = std::function<QByteArray(const Elements& request)>;

    ListingTestExchange();
    ~ListingTestExchange();
    QString url() const { return server.url(QStringLiteral("/kiosk-trade")); }

    void answer(const QString& protocol, Answer answer);
    // Requests of the protocol wait until released (each release lets all waiting go).
    void hold(const QString& protocol);
    void release(const QString& protocol);
    int waiting(const QString& protocol) const;

    int count(const QString& protocol) const;
    // The elements of the n-th request of the protocol (-1: the last).
    Elements request(const QString& protocol, int n = -1) const;

private:
    mutable std::mutex mutex_;
    std::condition_variable released_;
    QMap<QString, Answer> answers_;
    QMap<QString, int> held_;     // protocol -> release generation it waits for
    QMap<QString, int> waiting_;
    QList<QPair<QString, Elements>> requests_;
    bool closing_ = false;

public:
    FakeHttpServer server;   // last, so it stops first: a held request may still wait on the lock
};

QByteArray listingReply(const char* ic, int total, qint64 sn, qint64 en, const QString& da, const QString& stamp);
// DA of listings numbered first..last of commodity tag: ON "<tag>-<n>", the price text
// given, remaining 30.
QString listingRows(const QString& tag, int first, int last, const QString& price = QStringLiteral("12.345"));

// The invented board, with its screens' notifications and pick order.
Listing_BoardProfile kioskScreensProfile();

// Records what the module's session was told; what came as a repeating cause (a poll's
// failure) is marked "repeat: ", an outcome is not.
struct SessionLog {
    QStringList events;
};

// A board session of the invented module over the exchange: commodities C1 (trade mode 0),
// C2 (trade mode 3, breed B2) and C3 (suspended); the trader's firm trades B2 directly.
Listing_BoardSession kioskSession(ListingTestExchange& exchange, const std::shared_ptr<SessionStore>& store,
                                  SessionLog* log, QString* mode);

} // namespace qorv::test
