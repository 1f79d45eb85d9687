/*
 * Plays the exchange's side for screen tests: an HTTP server whose handler records each request
 * under its protocol name and answers from a function set for that protocol. A test can hold a
 * protocol, which parks its requests inside the handler until they are released, to examine what
 * happens while a reply is outstanding. One mutex guards the recorded requests, the answers and
 * the holds, as the handler and the test use them at the same time. The remaining functions build
 * listing replies, a profile with a pick order, and a session whose callbacks write to a log.
 */
#include "ListingTestExchange.h"

#include "HttpTrade/Record.h"
#include "KioskBoard.h"
#include "support/ProtocolServlet.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace qorv::test {

QORV_FIELDS(KioskN_PickResultVO)
QORV_FIELDS(KioskN_PickResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(KioskN_PickRequestVO, QORV_S("TR", trader), QORV_S("SE", session), QORV_S("GO", goods),
            QORV_S("SD", side), QORV_S("KD", kind), QORV_S("PR", price), QORV_S("AM", amount), QORV_S("LI", listing))

namespace {

// Gives an empty string when the document has no REQ name, and the request is then recorded under
// that empty name.
QString exchangeProtocol(const QString& document)
{
    static const QRegularExpression name(QStringLiteral("<REQ name='([^']*)'>"));
    return name.match(document).captured(1);
}

ListingTestExchange::Elements exchangeElements(const QString& document)
{
    // Matches leaf elements alone: the text may not contain another tag, and the closing name must
    // repeat the opening one. <GO>C1</GO> gives GO with C1, an empty element gives an empty text,
    // and names with digits or underscores are passed over.
    static const QRegularExpression element(QStringLiteral("<([A-Z]+)>([^<]*)</\\1>"));
    ListingTestExchange::Elements out;
    for (auto it = element.globalMatch(document); it.hasNext();) {
        const auto m = it.next();
        out.insert(m.captured(1), m.captured(2));
    }
    return out;
}

} // namespace

ListingTestExchange::ListingTestExchange()
{
    server.setHandler([this](const RecordedRequest& r) {
        QStringDecoder decoder("GB18030");
        const QString document = decoder.decode(r.body);
        const QString protocol = exchangeProtocol(document);
        const Elements elements = exchangeElements(document);
        Answer answer;
        {
            std::unique_lock lock(mutex_);
            // Recorded before any waiting, so count and request already see a request that is
            // still being held.
            requests_.append({protocol, elements});
            if (held_.contains(protocol)) {
                ++waiting_[protocol];
                // Waiting gives up the mutex, which lets the test call release or answer
                // meanwhile. The condition is checked again after each wake-up, because one signal
                // serves all protocols.
                released_.wait(lock, [&] { return closing_ || !held_.contains(protocol); });
                --waiting_[protocol];
            }
            // Read after the wait, so an answer set while the request was held is the one used. It
            // is copied and then called outside the lock, so it may itself call count or request
            // without a deadlock.
            answer = answers_.value(protocol);
        }
        FakeReply reply;
        // A protocol without an answer gets a refusal with code -1, so a forgotten script shows up
        // in the log and does not hang the test.
        reply.body = answer ? answer(elements) : protocolResult(protocol, -1, QStringLiteral("unscripted"));
        // An answer that returns an empty body is how a test asks for a broken connection in place
        // of a reply.
        reply.dropConnection = reply.body.isEmpty();
        return reply;
    });
}

ListingTestExchange::~ListingTestExchange()
{
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a handler cannot miss it between checking its condition and
        // going to sleep. Without it a request still held would wait on while the server is being
        // shut down.
        closing_ = true;
    }
    released_.notify_all();
}

void ListingTestExchange::answer(const QString& protocol, Answer answer)
{
    std::lock_guard lock(mutex_);
    answers_.insert(protocol, std::move(answer));
}

void ListingTestExchange::hold(const QString& protocol)
{
    std::lock_guard lock(mutex_);
    // Just the presence of the key counts; the value 1 is not read. Requests that have already
    // passed the check are not affected.
    held_.insert(protocol, 1);
}

void ListingTestExchange::release(const QString& protocol)
{
    {
        std::lock_guard lock(mutex_);
        held_.remove(protocol);
    }
    released_.notify_all();
}

int ListingTestExchange::waiting(const QString& protocol) const
{
    std::lock_guard lock(mutex_);
    // Counts requests parked at this moment and gives 0 for a protocol that was never held. A test
    // can watch it to know that a request has arrived and is waiting.
    return waiting_.value(protocol);
}

int ListingTestExchange::count(const QString& protocol) const
{
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& r : requests_) n += r.first == protocol;
    return n;
}

ListingTestExchange::Elements ListingTestExchange::request(const QString& protocol, int n) const
{
    std::lock_guard lock(mutex_);
    QList<Elements> matching;
    for (const auto& r : requests_)
        if (r.first == protocol) matching.append(r.second);
    if (matching.isEmpty()) return {};
    // A negative n picks the latest request, otherwise n counts from 0 in order of arrival. An
    // index past the end gives an empty set of elements, the same as no request at all.
    return n < 0 ? matching.last() : matching.value(n);
}

QByteArray listingReply(const char* ic, int total, qint64 sn, qint64 en, const QString& da, const QString& stamp)
{
    // CDATA lets the JSON go in without escaping. The stamp and the rows are filled in last and
    // together, so a percent sign with a digit in either is not taken for a marker.
    return protocolReply(QStringLiteral("pending_order_query"),
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><IC>%1</IC><T>%2</T><SN>%3</SN>"
                                        "<EN>%4</EN><ST>%5</ST><DA><![CDATA[%6]]></DA></RESULT>")
                             .arg(QLatin1String(ic))
                             .arg(total)
                             .arg(sn)
                             .arg(en)
                             .arg(stamp, da));
}

QString listingRows(const QString& tag, int first, int last, const QString& price)
{
    QStringList out;
    // Both ends are included, and a last below first gives "[]". The minute ends in n modulo 10:
    // with tag A, 9 to 10 gives A-9 at 09:39 and A-10 at 09:30, so times repeat every ten rows and
    // do not rise steadily.
    for (int n = first; n <= last; ++n)
        out.append(QStringLiteral("{\"ON\":\"%1-%2\",\"OP\":\"%4\",\"OQ\":\"40\",\"SQ\":\"30\",\"BI\":\"M9\",\"OT\":\"09:3%3\"}")
                       .arg(tag)
                       .arg(n)
                       .arg(n % 10)
                       .arg(price));
    return QLatin1Char('[') + out.join(QLatin1Char(',')) + QLatin1Char(']');
}

Listing_BoardProfile kioskScreensProfile()
{
    Listing_BoardProfile p = kioskBoardProfile();
    p.orderNotification = QStringLiteral("KioskN_order_made");
    p.tradeDayNotification = QStringLiteral("KioskN_new_day");
    p.buyRefreshNotification = QStringLiteral("KioskN_refresh_orders");
    p.makePickOrder = [](const Listing_BoardProfile::PickOrder& o) -> std::shared_ptr<RequestVO> {
        auto r = std::make_shared<KioskN_PickRequestVO>();
        r->trader = o.traderID;
        r->session = o.sessionID;
        r->goods = o.commodityID;
        r->side = o.buySellSign;
        r->kind = o.contractTransferSign;
        r->price = o.price;
        r->amount = o.quantity;
        r->listing = o.listingNumber;
        return r;
    };
    p.pickOrderResult = [](const ResponseVO& reply) -> const ResponseResultVO* {
        // A reply of another class gives null, as does a pick reply without a result. The pointer
        // is borrowed from the reply and is valid just as long as the reply is.
        const auto* pick = dynamic_cast<const KioskN_PickResponseVO*>(&reply);
        return pick ? pick->result.get() : nullptr;
    };
    return p;
}

namespace {

QString causeMark(const AlertCause& cause)
{
    return cause.isOutcome() ? QString() : QStringLiteral("repeat: ");
}

} // namespace

// The callbacks keep log and mode as plain pointers, so both must outlive the session. The mode is
// read at each call, which lets a test switch it while a screen is running.
Listing_BoardSession kioskSession(ListingTestExchange& exchange, const std::shared_ptr<SessionStore>& store,
                                  SessionLog* log, QString* mode)
{
    Listing_BoardSession s;
    s.store = store;
    auto transport = std::make_shared<HttpTrade>(exchange.url());
    s.transport = [transport] { return transport; };
    // A repeating cause (a poll's) is logged as such; an outcome plainly.
    s.refusal = [log](const AlertCause& cause, const ResponseVO*, qint64 code, const QString& message) {
        log->events.append(causeMark(cause) + QStringLiteral("refused %1 %2").arg(code).arg(message));
    };
    s.transportFailure = [log](const AlertCause& cause, const QorvError&, const QString& text) {
        log->events.append(causeMark(cause) + QStringLiteral("failed ") + text);
    };
    s.commodities = [] {
        return QList<Listing_Commodity>{
            {QStringLiteral("C1"), QStringLiteral("一号"), QStringLiteral("0"), QStringLiteral("B1"), QStringLiteral("0")},
            {QStringLiteral("C2"), QStringLiteral("二号"), QStringLiteral("0"), QStringLiteral("B2"), QStringLiteral("3")},
            {QStringLiteral("C3"), QStringLiteral("三号"), QStringLiteral("1"), QStringLiteral("B3"), QStringLiteral("0")}};
    };
    // B2 appears in the entry of C2 and in no other, so exactly one of the three commodities
    // relates to the direct firm list.
    s.directFirm = [] { return QStringList{QStringLiteral("B2")}; };
    s.listingMode = [mode] { return *mode; };
    s.traderID = [] { return QStringLiteral("T77"); };
    s.sessionID = [] { return QStringLiteral("S55"); };
    s.isReLogonCode = [](qint64 code) { return code == -900; };
    return s;
}

} // namespace qorv::test
