#pragma once
// After a failed XML exchange the transport asks whether the network as such works, to
// tell "the server failed" (error 3) from "no network" (error 4). The question goes
// through this small interface so tests can answer it without leaving the machine.
#include <QString>
#include <memory>

namespace qorv {

class NetworkProbe {
public:
    virtual ~NetworkProbe() = default;
    // True when the network answers within timeoutMs milliseconds.
    virtual bool isReachable(int timeoutMs) = 0;

    // The probe a transport uses unless it was given its own.
    static std::shared_ptr<NetworkProbe> current();
    // Replaces the shared probe; nullptr restores the built-in one.
    static void setCurrent(std::shared_ptr<NetworkProbe> probe);
};

// Fetches one page over HTTP(S): reachable when any body bytes come back. The page is
// the setting SettingKeys::kProbeUrl, by default the centre's configuration document
// (SettingKeys::kConfigUrl).
class HttpPageProbe : public NetworkProbe {
public:
    HttpPageProbe() = default;
    explicit HttpPageProbe(QString url) : url_(std::move(url)) {}
    bool isReachable(int timeoutMs) override;

    // The page used when neither the constructor nor the settings name one.
    static QString defaultUrl();
    QString url() const;

private:
    QString url_;   // null: read the setting on every probe
};

} // namespace qorv
