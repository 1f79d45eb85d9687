#pragma once
// One exchange with one server: a request record becomes bytes, goes out in a blocking
// HTTP POST, and the reply becomes a response record. The transport keeps the server's
// session cookie between exchanges; it never calls back and never changes threads (the
// dispatcher decides where an exchange runs).
#include "HttpTrade/NetworkProbe.h"
#include "platform/QorvError.h"
#include "platform/SendOrigin.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>

namespace qorv {

// Records cross the transport by pointer only: its users include the records they send.
class BinaryRequestVO;
class BinaryResponseVO;
class RequestVO;
class ResponseVO;

// Character encoding of XML documents in both directions. Default is GB18030.
enum class TextEncoding { Default = 0, GB18030, UTF8 };

class HTTPCommunicate {
public:
    static constexpr int kDefaultTimeout = 20;
    static constexpr int kFallbackTimeout = 10;

    explicit HTTPCommunicate(const QString& url);
    HTTPCommunicate(const QString& url, TextEncoding encoding);
    HTTPCommunicate(const QString& url, int timeoutInterval);
    // A null url raises IllegalArgumentException("url is nil"); a time-out of 0 or less
    // becomes 10 s.
    HTTPCommunicate(const QString& url, int timeoutInterval, TextEncoding encoding);

    HTTPCommunicate(const HTTPCommunicate&) = delete;
    HTTPCommunicate& operator=(const HTTPCommunicate&) = delete;

    // The XML exchange. Returns the filled reply, or nullptr with *error set (when an
    // error slot is given). A request whose getResponseVO gives nullptr returns nullptr
    // without an error. An error after the request went out whole says so
    // (HttpTrade::requestWasSent): the server may have acted on it.
    std::shared_ptr<ResponseVO> getResponseVOByRequestVO(const RequestVO* request, std::optional<QorvError>* error);
    // The binary exchange; every failure is error 4.
    std::shared_ptr<BinaryResponseVO> getResponseVOByBinaryRequestVO(const BinaryRequestVO* request,
                                                                     std::optional<QorvError>* error);

    // Posts a document as "text/xml" in the transport's encoding and decodes the reply;
    // a null QString when nothing came back or the bytes do not decode.
    QString getResponseStrByRequestStr(const QString& document);
    // One POST. Answers the body whatever the HTTP status, or a null QByteArray when the
    // connection failed; *requestSent (when given) tells whether the body went out whole,
    // *tooLarge whether the failure was a body beyond the byte cap.
    QByteArray getResponseDataByNSData(const QByteArray& body, const QString& contentType, bool* requestSent = nullptr,
                                       bool* tooLarge = nullptr);
    // Fills a reply's missing MESSAGE from the return-code table, with ARGS in its
    // "%s" slots.
    void dealWithMessage(const RequestVO* request, ResponseVO& response, const QString& xmlStr);
    // The reply side of an XML exchange: decodes the body, parses it into response,
    // checks that a declared result came with its return code, and fills in a missing
    // message. Raises CommunicateException for an empty or undecodable body and the
    // parse's exceptions for the rest (ReplyTooLargeException for a reply beyond what one
    // reply may hold). The body is let go once decoded, so a caller that moves it in does
    // not hold a second copy while the parse runs.
    void readReplyBody(const RequestVO* request, ResponseVO& response, QByteArray body) const;

    const QString& getCommunicateURL() const { return url_; }
    int timeoutInterval() const { return timeoutInterval_; }
    TextEncoding encoding() const { return encoding_; }
    bool allowBlankLabel() const { return allowBlankLabel_.load(); }
    void setAllowBlankLabel(bool allow) { allowBlankLabel_.store(allow); }
    // The session cookie's value as last received; null until a reply sets it.
    QString jsessionID() const;

    // The probe consulted after a failed XML exchange; nullptr means NetworkProbe::current().
    void setNetworkProbe(std::shared_ptr<NetworkProbe> probe);
    // Whom the requests of this transport are made for, whoever is current when they leave
    // (SendOrigin::For; a quick panel's own transport is its hand-over trader's); null:
    // nobody in particular.
    void setMadeFor(SendOrigin::ForValue madeFor);
    SendOrigin::ForValue madeFor() const;

    // Picks the session value out of the reply's "Set-Cookie" headers (in arrival
    // order); null when none carries it.
    static QString sessionFromSetCookie(const QList<QByteArray>& setCookieHeaders);
    // Puts ARGS ("a|b|c") into the "%s" slots of a message text.
    static QString fillArguments(const QString& text, const QString& args);
    // Reply bytes in the given encoding as UTF-8 (what the parser reads); a null array when
    // they do not decode.
    static QByteArray decodeToUtf8(const QByteArray& bytes, TextEncoding encoding);

private:
    QByteArray encode(const QString& text) const;
    QString decode(const QByteArray& bytes) const;
    static void requireResult(const ResponseVO& response);
    static void fillMessage(ResponseVO& response, const QByteArray& replyUtf8);
    QorvError probeError(qint64 elapsedMs, bool requestSent);
    static QorvError replyTooLargeError(bool requestSent);

    QString url_;
    int timeoutInterval_;
    TextEncoding encoding_;
    std::atomic<bool> allowBlankLabel_{false};
    mutable QMutex mutex_;   // guards jsessionID_, probe_ and madeFor_
    QString jsessionID_;
    std::shared_ptr<NetworkProbe> probe_;
    SendOrigin::ForValue madeFor_;
};

} // namespace qorv
