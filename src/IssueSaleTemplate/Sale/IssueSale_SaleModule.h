#pragma once
// What the sale modules of both generations add to the issue/sale template, written once:
// - the listing roles' view of the module's session (its store, the door's transport and
//   the module's error tool), the session's shared listing-quote poller that boards and
//   order forms hold, and the merged listing quotes;
// - the listing, price-history and listing-book queries of the background query service,
//   through the template's one sender;
// - the doors: the board container by key, the mall pick-up page at the record's
//   store-bill address, the bill door's H5 settlement page, and the market-style query
//   ("pendingstyle_query") that fills the record's sale rights for trade management.
// A module names the classes (its entry derives from IssueSale_SaleTrade) and gives its
// container and keys in IssueSale_SaleTrade::Doors.
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "IssueSaleTemplate/IssueSale_Trade.h"
#include "ListingKit/Listing_BoardPoller.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "ListingKit/Listing_SaleBoardRecords.h"
#include "ListingKit/Listing_SharedBoardPoller.h"

#include <QObject>
#include <functional>
#include <memory>

namespace qorv {

class IssueSale_MemoryData;

class IssueSale_SaleListing {
public:
    // The listing roles' session over the store: requests on the transport the module was
    // opened on; every refusal to the module's error tool (an alert at each poll while it
    // lasts); a transport failure is only logged.
    static Listing_Session session(const IssueSaleProfile& profile, IssueSale_MemoryData& memory);
    // The merged listing quotes of the module's running session (empty without one).
    static std::shared_ptr<const Listing_QuoteBoard> quotations(const IssueSaleProfile& profile);
    // A board's or order form's hold on the session's quote poller (made by makePoller on
    // first use): it polls while any hold lives. Null when no session runs.
    using MakePoller = std::function<std::shared_ptr<Listing_BoardPoller>(IssueSale_MemoryData&)>;
    static Listing_SharedBoardPoller::Hold hold(const IssueSaleProfile& profile, const MakePoller& makePoller,
                                                const QString& commodityID = QString());
    // The running quote poller of the session, or null.
    static std::shared_ptr<Listing_BoardPoller> running(const IssueSaleProfile& profile);

    // The profile's pageMade of a sale module: the second tab of a board container lists
    // the favourites, and a commodity's listings there are the buy listings.
    static std::function<void(int container, int tab, ViewController* page)> secondTabPageMade();

    // The service class of the three listing queries, named for the module: the listing
    // query's refusal line names the message, the price-history and listing-book lines the code.
    static IssueSaleServiceClass serviceClass(const QString& className, const QString& sourceFile);

    // One of the three queries: the caller's record unchanged on the door's transport off
    // the GUI thread; a return code of 0 or more reaches `black` with the reply, a refusal
    // the error tool and then `error`, a transport failure the error tool's alert and then
    // `error`; both on the GUI thread after the call, dropped once `screen` (when given)
    // has gone. False: nothing was sent (no record, or no row for the role).
    template <typename Reply>
    static bool query(const IssueSaleProfile& profile, const QString& requestRole, std::shared_ptr<RequestVO> request,
                      std::function<void(const std::shared_ptr<Reply>&)> black, std::function<void()> error,
                      const QObject* screen)
    {
        return send(profile, requestRole, std::move(request),
                    [black = std::move(black)](const std::shared_ptr<ResponseVO>& reply) {
                        if (black) black(std::dynamic_pointer_cast<Reply>(reply));
                    },
                    std::move(error), screen);
    }

private:
    static bool send(const IssueSaleProfile& profile, const QString& requestRole, std::shared_ptr<RequestVO> request,
                     std::function<void(const std::shared_ptr<ResponseVO>&)> black, std::function<void()> error,
                     const QObject* screen);
};

class IssueSale_SaleTrade : public IssueSale_Trade {
public:
    struct Doors {
        int boardContainer = -1;        // the listing market's container (keys of the board)
        quint64 mallPageKey = 0;        // the subscription door's key of the mall pick-up page
    };
    IssueSale_SaleTrade(IssueSaleProfile profile, Doors doors);

    const Doors& doors() const { return doors_; }

    ViewController* gotoSaleCommodityByTraderVO(const TraderVO& trader, quint64 functionKey, const QString& url,
                                                ProtocolTradeManagerCommunicate* facade) override;
    // The subscription container on its first tab: no key is handed over.
    ViewController* gotoIssueSubscribeViewByOneOrderVO(const OneOrderVO& order, const QString& url,
                                                       ProtocolTradeManagerCommunicate* facade) override;
    // The mall key opens the web page at the record's store-bill address (only a web
    // address loads: a mail, file or script address would leave the client; without one
    // the page opens on its failure text);
    // other keys as the template's door.
    ViewController* gotoIssueSubscribeViewByByTraderVO(const TraderVO& trader, quint64 functionKey, const QString& url,
                                                       ProtocolTradeManagerCommunicate* facade) override;
    // A record naming an H5 address opens the settlement page there (a web address only;
    // another opens the page on its failure text);
    // otherwise nativeBillScreen.
    ViewController* gotoBillManagementViewByByTraderVO(const TraderVO& trader, quint64 functionKey, const QString& url,
                                                       ProtocolTradeManagerCommunicate* facade) override;
    // "pendingstyle_query" on a fresh transport to url: the record with the trader's sale
    // rights and the market's two delivery addresses, or nothing when it failed (only a
    // code of exactly 0 answers; a reply without a code answers nothing).
    std::shared_ptr<TraderVO> getBillManagementWebURL(const TraderVO& trader, const QString& url) override;
    // The quick subscription opens nothing in a sale module.
    ViewController* getQuickIssueViewByOneOrderVO(const OneOrderVO& order, const QString& url) const;

protected:
    // The bill door's screen without an H5 address: the bill container at the key.
    virtual ViewController* nativeBillScreen(const TraderVO& trader, quint64 functionKey);
    // The module's web page at an address from the record, whatever the address: the page
    // itself loads web addresses only and shows its failure text for any other, so a
    // trader who taps the card learns why nothing loads instead of meeting a dead tap. The
    // settlement page (isTrade) or the store-bill page.
    ViewController* webPageAt(const QString& address, const TraderVO& trader, bool isTrade = true) const;

private:
    const Doors doors_;
};

} // namespace qorv
