#pragma once
// One-step settlement and delivery addresses of the sale market.
// - On the delivery servlet: "simple_delivery_fund_query" quotes a settlement's fees by
//   pick-up mode (OAT "1", delivery, adds a delivery fee); "simple_delivery" deciphers the
//   consignee's identity card (IN) and, for delivery, phone (TEL) with the personal-data
//   key the client's setting defaults to, refuses an identity card that is malformed or does
//   not decipher, and files the settlement as a delivery application (the delivery
//   servlet's records show it).
// - On the bill servlet "/bill-frontend/mobileHttpServlet": each trader's address book,
//   kept enciphered as a client sends it: "delivery_address_query" (QF "1" the default
//   only, "2" all), "delivery_address_update" (OPR "1" adds, "2" changes ADI),
//   "delivery_address_def" (OPR "1" deletes ADI, "2" makes it the default). The first
//   address a trader adds becomes the default.
// - The market's delivery site and store-bill site: pages that show the parameters they
//   were opened with, each with a link that fails.
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include "XmlProtocol.h"

namespace demo {

class IssueDeliveryServlet;
class ProtocolRegistry;
class TraderSessions;

class SaleBillServlet {
public:
    // The client's default personal-data key.
    static constexpr const char* kPersonalDataKey = "p7Dn3qRw";
    static constexpr const char* kBillPath = "/bill-frontend/mobileHttpServlet";
    static constexpr const char* kDeliverySitePath = "/sale-delivery/index.html";
    static constexpr const char* kStoreSitePath = "/sale-store/index.html";

    SaleBillServlet(const TraderSessions& sessions, IssueDeliveryServlet& delivery);

    void registerWith(ProtocolRegistry& registry, const QString& deliveryPath);
    // A site's page for the query it was opened with.
    static QString sitePage(const QString& title, const QString& query);

    XmlReply settlementFees(const XmlRequest& req) const;
    XmlReply settle(const XmlRequest& req);
    XmlReply addresses(const XmlRequest& req) const;
    XmlReply updateAddress(const XmlRequest& req);
    XmlReply defaultOrDelete(const XmlRequest& req);

private:
    struct Address {
        qint64 id = 0;
        QString name, idCard, phone, address, postcode;   // idCard and phone enciphered
        bool isDefault = false;
    };
    bool sessionLost(const XmlRequest& req, XmlReply* failure) const;

    const TraderSessions& sessions_;
    IssueDeliveryServlet& delivery_;
    mutable QMutex mutex_;
    QHash<QString, QList<Address>> books_;
    qint64 nextAddress_ = 301;
};

} // namespace demo
