#pragma once
// What the notice screens share: their error alerts (the shell's one error alert), a
// numeric sort of number texts, the network type, and the markets that publish notices.
#include "YR_CustomMarketFramework/Util/CustomMarket_Records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace qorv {

class ResponseVO;
struct QorvError;

// The delegate of the notice tools' reply alerts: it holds the alert's return code.
class News_Notice_Tools_alertView {
public:
    explicit News_Notice_Tools_alertView(qint64 code) : errorCode(code) {}
    qint64 errorCode;
};

class News_NoticeTools {
public:
    // Alerts whose button only closes them.
    static void processErrorResponse(const ResponseVO* response, qint64 errorCode, const QString& errorMsg);
    static void processNSError(const QorvError* error, const QString& errorMsg);
    // The delegate of the last reply alert; none after dispose().
    static std::shared_ptr<News_Notice_Tools_alertView> alertDelegate();
    static void dispose();

    // Sorted by value read as fieldType ("int", "long", "longlong", "float"); with any
    // other type the order stays.
    static QStringList sortArrayStringForNumber(const QStringList& values, const QString& fieldType);
    // "NO", "WiFi", "WWAN" or "".
    static QString netWorkType();
    // The configured markets (in their order) that the platform says publish notices;
    // none when the question fails.
    static std::optional<QList<std::shared_ptr<CustomMarket_MarketInfoVO>>> getNoticeAvailableMarket();
};

} // namespace qorv
