#pragma once
// The quote module's error presenter, on the trade kit's module alerts: one alert of the
// module at a time, others waiting their turn, titled "promptInfo" with one "confirmButtonTitile" button; a re-logon
// code (the profile's presenter codes) ends the session once instead: trade management
// is told with the message and the module memory is disposed, and no alert shows.
#include "QuoteTemplate/QuoteTradeProfile.h"
#include "TradeKit/AlertCause.h"

#include <QStringList>
#include <QVariantList>

namespace qorv {

class QuoteTrade_ProcessErrorTool {
public:
    explicit QuoteTrade_ProcessErrorTool(QuoteTradeProfile profile);

    // Any thread; acts on the GUI thread, in call order.
    void processErrorResponse(const AlertCause& cause, qint64 code, const QString& message) const;
    void processNSError(const AlertCause& cause, const QString& message) const;
    // The module alert (GUI thread for screens; other threads post it).
    void processMessage(const AlertCause& cause, const QString& message) const;
    // The same forms with the screen that presents the alert. Every form, given no screen
    // (or one gone before the alert is built), presents over the key window's root screen,
    // so a caller that lost its screen still shows the trader what went wrong.
    void processErrorResponse(const AlertCause& cause, qint64 code, const QString& message, ViewController* presenter) const;
    void processNSError(const AlertCause& cause, const QString& message, ViewController* presenter) const;
    void processMessage(const AlertCause& cause, const QString& message, ViewController* presenter) const;

    // The values sorted ascending by their numeric reading under the type name: "int",
    // "long" and "longlong" as whole numbers, "float" as a double (single precision would
    // order prices that differ past its seventh digit wrongly); any other type keeps the
    // order given.
    static QVariantList sortArrayStringForNumber(const QVariantList& values, const QString& fieldType);

    QString text(const QString& key) const;

private:
    const QuoteTradeProfile profile_;
};

} // namespace qorv
