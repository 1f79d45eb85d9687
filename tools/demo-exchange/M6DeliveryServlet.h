#pragma once
// The delivery servlet of the demo M6 market, beside its trade servlet and over the same
// traders, sessions and commodities: open declarations of other traders to delist, the
// settlement status (an option sets it; "4" makes delistings neutral-bunker ones), the
// settlement properties of a breed (breed "4100" asks a place chosen from a list and a
// typed weight; any other breed asks nothing), and the trader's own declarations, made,
// listed and withdrawn.
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include "XmlProtocol.h"

namespace demo {

class M6TradeServlet;
class ProtocolRegistry;

class M6DeliveryServlet {
public:
    struct Property {
        QString id, name, value, typeID, required;
    };
    struct Declaration {
        QString number, trader, commodityID, type = QStringLiteral("1"), buySign, quantity, topQuantity,
            premium, frozen, time, dealt = QStringLiteral("0"), status = QStringLiteral("1"),
            delisted = QStringLiteral("0"), joins = QStringLiteral("1"), withdrawType, withdrawTime;
        QList<Property> properties;
    };
    // The breed whose declarations carry properties (on the time-bargain market).
    static inline const QString kPropertyBreed = QStringLiteral("4100");
    static constexpr double kPremiumLimit = 10;

    // What differs between the markets that have a delivery servlet: the breed whose
    // declarations carry properties, and the other firms' declarations on offer at start.
    struct Market {
        QString propertyBreed;
        QList<Declaration> offers;
    };
    // The time-bargain market: gold and platinum on offer, breed "4100" with properties.
    static Market timebargainMarket();
    // The direct-sell market: tea cakes and rice on offer, breed "1200" with properties.
    static Market directSellMarket();

    M6DeliveryServlet(const M6TradeServlet& trade, QString settlementStatus = QStringLiteral("1"),
                      Market market = timebargainMarket());

    void registerWith(ProtocolRegistry& registry, const QString& path);
    void setSettlementStatus(const QString& status);

    XmlReply offers(const XmlRequest& req) const;
    XmlReply status(const XmlRequest& req) const;
    XmlReply delist(const XmlRequest& req);
    XmlReply breedProperties(const XmlRequest& req) const;
    XmlReply declarationProperties(const XmlRequest& req) const;
    XmlReply declare(const XmlRequest& req);
    XmlReply declarations(const XmlRequest& req) const;
    XmlReply withdraw(const XmlRequest& req);

private:
    QString nextNumberLocked();
    static QString now();

    const M6TradeServlet& trade_;
    mutable QMutex mutex_;
    QString status_;
    const QString propertyBreed_;
    qint64 next_ = 500001;
    QList<Declaration> offers_;        // other traders' open declarations
    QList<Declaration> declarations_;  // this market's traders' own
};

} // namespace demo
