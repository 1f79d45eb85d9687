#pragma once
// The market-set configuration document: where it lives, and the GET that fetches it at
// start-up, off the GUI thread.
#include "platform/Settings.h"

#include <QObject>
#include <QString>
#include <functional>

namespace qorv {

class CustomMarket_ConfigurationFetch {
public:
    // The document's URL: the setting (or --config-url), else the local default.
    static QString configurationURL();
    static QString defaultURL() { return QString::fromLatin1(SettingDefaults::kConfigUrl); }
    // The largest document taken in: the setting, 1 MiB by default.
    static qint64 maxBytes();
    static constexpr qint64 kDefaultMaxBytes = 1024 * 1024;

    // GETs url, bypassing caches, and answers the body decoded from GB18030; a null text
    // for no reply, a transport error, an empty or over-large body or bytes that are not
    // GB18030. Blocks the calling thread, never longer than timeoutMs.
    static QString fetchText(const QString& url, int timeoutMs);

    // fetchText on a background worker; done gets the text on the main queue, and only
    // while receiver exists.
    static void fetchTextAsync(const QString& url, int timeoutMs, const QObject* receiver,
                               std::function<void(const QString&)> done);
};

} // namespace qorv
