#pragma once
// The market-set configuration document: where it lives and the blocking GET that
// fetches it at start-up.
#include <QString>

namespace qorv {

class CustomMarket_ConfigurationFetch {
public:
    // The document's URL: the setting (or --config-url), else the local default.
    static QString configurationURL();
    static QString defaultURL() { return QStringLiteral("http://127.0.0.1:5011/web/com.html"); }

    // GETs url, bypassing caches, and answers the body decoded from GB18030; a null text
    // for no reply, a transport error, an empty body or bytes that are not GB18030.
    // Never blocks longer than timeoutMs.
    static QString fetchText(const QString& url, int timeoutMs);
};

} // namespace qorv
