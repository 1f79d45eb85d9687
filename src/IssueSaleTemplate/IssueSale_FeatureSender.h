#pragma once
// The one sender behind every feature service class of an issue/sale module. A call
// returns at once; the record is built (or the caller's taken unchanged) and exchanged on
// the shared background queue (an action waits there on the transport's action road); the
// outcome comes back on the GUI thread after the call has returned, as exactly one of:
// - success (the profile's success rule, by default a return code of 0 or more): the
//   success block with the reply; nothing logged;
// - refusal: the row's error line (its class name and the server's message), the error
//   tool (which hands re-logon codes to trade management), then the failure block;
// - transport failure (a reply that could not be read included): the failure block, then
//   the error line with the transport's text and the error tool's alert. When the row
//   creates something and its request had gone out whole, the outcome is unknown: the
//   line and the alert say so, the caller's `outcomeUnknown` clears what a second tap
//   would send again, and the row's list is asked to query again.
// Blocks belong to the calling screen: once it has gone they are dropped, while the line
// and the error tool still run. `settled` runs before either block on every outcome (a
// form's lock is given back there, whatever the module's hooks do with failure blocks).
//
// A request that moves something (an order or its cancel, an application or its
// withdrawal, a declaration, a bill action) tells its success whether or not its screen
// still shows: the trader may go back while it is out. Its call says so with `told`, made
// from the answer alone: the module's alert shows the text, the notifications that have
// lists and funds query again are posted, and only the alert's button action belongs to
// the screen (skipped once it has gone). The refusal (re-logon codes included) and the
// unknown outcome already reach the error tool and the row's list without the screen.
#include "HttpTrade/RequestVO.h"
#include "IssueSaleTemplate/IssueSaleProfile.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace qorv {

class HttpTrade;

class IssueSale_FeatureSender {
public:
    using Success = std::function<void(const std::shared_ptr<ResponseVO>&)>;
    using Failure = std::function<void()>;

    struct Call {
        QString requestRole;                  // finds the service class and its row
        QStringList arguments;                // a builder's texts, in the row's field order
        std::shared_ptr<RequestVO> request;   // a pass-through row's record
        // The transport of the caller (a generation whose screens keep their own); unset:
        // the session store's door transport at the moment of the exchange.
        std::shared_ptr<HttpTrade> dispatcher;
        const QObject* screen = nullptr;      // blocks are dropped once it is gone
        // The class the error lines name, for a generation whose screens log under their own
        // class; empty: the service class's name.
        QString logClass;
        std::function<void()> settled;
        // Runs (before the failure block) when the row creates something, its request went
        // out whole and the answer was lost: the form empties what it would send again.
        std::function<void()> outcomeUnknown;

        // What the trader is told of a success of a request that moves something.
        struct Told {
            // Shown in the module's alert with its confirm button; nothing when empty.
            QString message;
            // The button's action on the screen; skipped once the screen has gone.
            std::function<void()> confirmed;
        };
        // Made from the success answer, whether or not the screen still exists, before the
        // success block: it must capture nothing the screen owns. Unset for queries.
        std::function<Told(const ResponseVO& reply)> told;
        // Module notifications (full names) posted after a success whether or not the screen
        // still exists: the lists and balances that show the outcome ask again.
        QStringList successNotifications;
    };

    // False (nothing sent, nothing called) when no service class of the profile has a row
    // for the role.
    static bool send(const IssueSaleProfile& profile, Call call, Success success, Failure failure = {});

    template <typename Reply>
    static bool send(const IssueSaleProfile& profile, Call call, std::function<void(const std::shared_ptr<Reply>&)> success,
                     Failure failure = {})
    {
        return send(profile, std::move(call),
                    [success = std::move(success)](const std::shared_ptr<ResponseVO>& reply) {
                        if (success) success(std::dynamic_pointer_cast<Reply>(reply));
                    },
                    std::move(failure));
    }

    // The record a builder row makes: the module's class for the role with the session's
    // trader and session ID, then each argument into its field (a null argument leaves
    // the field unset). Exposed for the screens that fill a pass-through record.
    static std::shared_ptr<RequestVO> makeRequest(const IssueSaleProfile& profile, const QString& requestRole,
                                                  const QStringList& fields = {}, const QStringList& arguments = {});
};

} // namespace qorv
