#pragma once
// Error alerts of the quotation screens: the message alone, titled "promptInfo" with one
// "confirmButtonTitile" button, over the key window's root screen. What failed (the
// reply, its code, the transport error) is for the caller to judge; the trader reads the
// message. Called on the GUI thread; a call from another thread is carried there.
#include <QString>
#include <memory>

namespace qorv {

class ResponseVO;
struct QorvError;

class Quotation_ErrorTools {
public:
    static void processErrorResponse(const std::shared_ptr<ResponseVO>& response, qint64 errorCode,
                                     const QString& errorMsg);
    static void processNSError(const QorvError& error, const QString& errorMsg);
    // The alert both show.
    static void showPrompt(const QString& message);
};

} // namespace qorv
