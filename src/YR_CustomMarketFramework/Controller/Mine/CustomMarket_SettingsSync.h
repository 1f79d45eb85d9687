#pragma once
// Copying the logged-on user's quotation display settings and followed members to the
// platform server and back. Each direction sends one request per setting key, one after
// another, on the calling thread (a background queue): a failed request does not stop
// the later ones, but it marks the whole run as failed and, on the way back, nothing
// received is applied.
#include "FrameworkInterface/HandOffRecords.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

namespace qorv {

class CustomMarket_SettingsSync {
public:
    // What the facade and the member list hold, read on the main thread before a run.
    struct Local {
        QString userID, pinsCode, sessionID;
        std::optional<QuotationSyncWithServerVO> quotation;   // none: no displayed markets
        QStringList members;
    };
    // What a download brought back.
    struct Received {
        QuotationSyncWithServerVO quotation;
        QString focusMember;
    };

    // The logged-on user's settings; none when nobody is logged on, since the server
    // would then file them under no user and every user of the device would share them.
    static std::optional<Local> localSettings();

    // Sends "scgxhxx" for the five keys; returns the alert's message key.
    static QString submit(const Local& local);
    // Sends "hqgxhxx" for the five keys ("style" on a connection of its own); the reply
    // values land in `received` only while no request has failed.
    static QString download(const Local& local, Received& received);
    // Main thread, after a download: hands the settings to the facade and stores the
    // members, unless the run failed or brought no displayed markets.
    static void apply(const Local& local, const Received& received);

    // Shared by upload and download: cleared when either starts.
    static std::atomic<bool>& failureFlag();
    // Whether a reply (transport error, or return code) counts as a failure; logs it.
    static void noteReply(bool transportFailed, qint64 retCode, const QString& errorText);

    // The setting keys, in the order they are sent.
    static QStringList keys();
};

} // namespace qorv
