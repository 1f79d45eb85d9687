#pragma once
// Asks the quotation server for the properties of commodities a list shows without a name,
// one request every 100 ms (the server is not flooded when a long own list is shown for
// the first time) and never a second time for a commodity still waiting its turn. The
// pause is a timer on the GUI thread: nothing sleeps there.
#include "Quotation/Quotation_DataModel.h"

#include <QList>
#include <QObject>

class QTimer;

namespace qorv {

class Quotation_PropertyAsker : public QObject {
    Q_OBJECT
public:
    static constexpr int kSpacingMs = 100;
    explicit Quotation_PropertyAsker(QObject* parent = nullptr);

    // Queues a request for the commodity unless one is waiting already; the first goes out
    // one spacing later. Nothing is queued without a send thread.
    void ask(const Quotation_CommodityInfo& commodity);
    // Commodities still to be asked for, in order.
    QList<Quotation_CommodityInfo> pending() const { return pending_; }

private:
    void sendNext();

    QList<Quotation_CommodityInfo> pending_;
    QTimer* timer_;
};

} // namespace qorv
