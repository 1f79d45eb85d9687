/*
 * Takes one request of a feature screen from its call to its answer. The send method finds the row
 * for the role, copies what the exchange needs into a shared FeatureCall and returns. A background
 * task then builds or takes the record, chooses the transport and waits for the reply. Last,
 * featureHandle runs on the main queue and sorts the outcome into success, refusal or transport
 * failure. The FeatureCall is what the three steps share, so it owns its values and watches the
 * screen through a QPointer instead of keeping it alive.
 */
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"

namespace qorv {

namespace {

// A property that the record's class does not have is skipped without a word, so session, preset
// and argument fields can be offered to a class that lacks some of them.
void featureSetText(Record& record, const char* property, const QString& value)
{
    if (const Field* f = record.fieldTable().findProperty(QLatin1String(property))) *f->string(record) = value;
}

// Null when the reply has no RESULT field, when that field is not a record, or when the record is
// of another class. Callers must test for it.
const ResponseResultVO* featureResultOf(const ResponseVO& reply)
{
    const Field* f = reply.fieldTable().find(QStringLiteral("RESULT"));
    if (!f || f->kind != FieldKind::Record) return nullptr;
    return dynamic_cast<const ResponseResultVO*>(f->record(const_cast<ResponseVO&>(reply), false));
}

// What one call holds from the sender's return to its main-queue step.
struct FeatureCall {
    IssueSaleProfile profile;
    IssueSaleServiceClass serviceClass;
    IssueSaleSender row;
    IssueSale_FeatureSender::Call call;
    QPointer<const QObject> screen;
    // Tells a screen that has gone from a call made without one. Both leave the pointer null, but
    // only the first drops the blocks.
    bool hadScreen = false;
    IssueSale_FeatureSender::Success success;
    IssueSale_FeatureSender::Failure failure;

    // Asked again before a block runs, not once per outcome, because an earlier block may have
    // closed the screen.
    bool screenAlive() const { return !hadScreen || !screen.isNull(); }
    QString lineClass() const { return call.logClass.isEmpty() ? serviceClass.className : call.logClass; }
    void logLine(const QString& text) const
    {
        const QByteArray file = serviceClass.sourceFile.toUtf8();
        QorvLog::logf(true, QorvLogLevelInfo, QorvLogFlagError, file.constData(), __func__, __LINE__, row.logFormat,
                      lineClass(), text);
    }
    void logRefusal(const QString& message, qint64 code) const
    {
        const QByteArray file = serviceClass.sourceFile.toUtf8();
        const QString& format = row.refusalLogFormat.isEmpty() ? row.logFormat : row.refusalLogFormat;
        // The two branches pass different argument types, so the format chosen above must take a
        // number when refusalLogsCode is set and a text when it is not.
        if (row.refusalLogsCode)
            QorvLog::logf(true, QorvLogLevelInfo, QorvLogFlagError, file.constData(), __func__, __LINE__, format,
                          lineClass(), static_cast<long long>(code));
        else
            QorvLog::logf(true, QorvLogLevelInfo, QorvLogFlagError, file.constData(), __func__, __LINE__, format,
                          lineClass(), message);
    }
    void runFailure() const
    {
        // The module's hook has the first word: with runsFailureBlocks off, the block stays silent
        // even on a living screen.
        if (profile.senderHooks.runsFailureBlocks && failure && screenAlive()) failure();
    }
};

void featureHandle(const std::shared_ptr<FeatureCall>& c, const TypedReply<ResponseVO>& outcome)
{
    // Comes before the outcome is looked at, so a form's lock is already free when a later block
    // wants to send again.
    if (c->call.settled && c->screenAlive()) c->call.settled();
    const IssueSale_ProcessErrorTool tool(c->profile);
    if (outcome.error) {
        const QorvError& error = *outcome.error;
        // A row without a requery notification is never treated as unknown. Its lost answer takes
        // the plain error path below.
        const bool unknown = !c->row.requeryNotification.isEmpty() && InFlightLock::outcomeUnknown(error);
        if (unknown && c->call.outcomeUnknown && c->screenAlive()) c->call.outcomeUnknown();
        c->runFailure();
        if (unknown) {
            // The server may have taken it: no invitation to send again.
            const QString text = InFlightLock::failureText(error, c->profile.module.bundle());
            c->logLine(text);
            tool.processMessage(AlertCause::outcome(), text);
            LostAnswer::postRequery(c->profile.module, c->row.requeryNotification, nullptr)();
            return;
        }
        const QString text = HttpTrade::errorTextForCode(error.code);
        c->logLine(text);
        tool.processNSError(AlertCause::outcome(), &error, text);
        return;
    }
    const ResponseResultVO* result = featureResultOf(*outcome.reply);
    // A reply without a result record counts as code 0. Under the default rule 0 and 3 succeed and
    // -1 is a refusal; a profile with its own isSuccess decides by protocol and code instead.
    const qint64 code = result ? result->retCode() : 0;
    const QString protocol = c->call.request ? c->call.request->getProtocolName() : QString();
    const auto& hooks = c->profile.senderHooks;
    const bool ok = hooks.isSuccess ? hooks.isSuccess(protocol, code) : code >= 0;
    if (ok) {
        // The trader hears of it and the lists ask again even once the screen has gone;
        // what the screen does with the answer runs only while it lives.
        const bool alive = c->screenAlive();
        for (const QString& name : c->call.successNotifications)
            ModuleNotifications::post(c->profile.module, name, alive ? const_cast<QObject*>(c->screen.data()) : nullptr);
        if (c->success && alive) c->success(outcome.reply);
        if (c->call.told && outcome.reply) {
            IssueSale_FeatureSender::Call::Told told = c->call.told(*outcome.reply);
            // With a message, confirmed waits for the alert's button. Without one there is nothing
            // to press, so it runs at once if the screen still lives.
            if (!told.message.isEmpty()) {
                const IssueSaleProfile& p = c->profile;
                const Bundle& bundle = p.module.bundle();
                ModuleAlerts::showChoice(p.module.moduleKey(), AlertCause::outcome(), bundle.localizedString(QStringLiteral("promptInfo")),
                                         told.message, bundle.localizedString(QStringLiteral("confirmButtonTitile")),
                                         QString(),
                                         [screen = c->screen, hadScreen = c->hadScreen,
                                          confirmed = std::move(told.confirmed)] {
                                             // The alert can stay open longer than the screen, so
                                             // the pointer is tested when the button is pressed
                                             // and not when the alert is made.
                                             if (confirmed && (!hadScreen || screen)) confirmed();
                                         },
                                         {});
            } else if (told.confirmed && c->screenAlive()) {
                told.confirmed();
            }
        }
        return;
    }
    const QString serverMessage = result ? result->retMessage : QString();
    QString message = serverMessage;
    // An empty fixedMessageProtocol lets the code match under every protocol. The fixed text
    // replaces the server's in the alert only; the log line below keeps what the server said.
    if (hooks.fixedMessageCode && *hooks.fixedMessageCode == code &&
        (hooks.fixedMessageProtocol.isEmpty() || hooks.fixedMessageProtocol == protocol))
        message = c->profile.module.bundle().localizedString(hooks.fixedMessageKey);
    c->logRefusal(serverMessage, code);
    tool.processErrorResponse(AlertCause::outcome(), outcome.reply.get(), code, message);
    c->runFailure();
}

} // namespace

std::shared_ptr<RequestVO> IssueSale_FeatureSender::makeRequest(const IssueSaleProfile& profile,
                                                                const QString& requestRole, const QStringList& fields,
                                                                const QStringList& arguments)
{
    // Null when the profile has no class for the role or that class is not a request. The sender
    // turns a null record into ErrorNoProtocol.
    const FieldTable* table = profile.recordClass(requestRole);
    auto request = table ? std::dynamic_pointer_cast<RequestVO>(table->make()) : nullptr;
    if (!request) return nullptr;
    // Without a session store the record is still made, with both session fields unset.
    if (const auto memory = IssueSale_MemoryData::existingFor(profile)) {
        const auto session = memory->session();
        featureSetText(*request, "userID", session->traderID);
        featureSetText(*request, "sessionID", session->sessionText());
    }
    // Fields and arguments pair by position and the longer list's rest is ignored: two fields with
    // one argument set the first field only.
    for (qsizetype i = 0; i < fields.size() && i < arguments.size(); ++i)
        if (!arguments.at(i).isNull()) featureSetText(*request, fields.at(i).toUtf8().constData(), arguments.at(i));
    return request;
}

bool IssueSale_FeatureSender::send(const IssueSaleProfile& profile, Call call, Success success, Failure failure)
{
    const IssueSaleServiceClass* serviceClass = profile.serviceClassFor(call.requestRole);
    if (!serviceClass) return false;
    auto c = std::make_shared<FeatureCall>();
    c->profile = profile;
    c->serviceClass = *serviceClass;
    // The pointer is used untested because serviceClassFor picks a class by this same role, so its
    // row is expected to be there.
    c->row = *serviceClass->sender(call.requestRole);
    c->hadScreen = call.screen != nullptr;
    // The call keeps its raw screen pointer after the move below, but only this guarded copy may
    // be asked whether the screen lives.
    c->screen = call.screen;
    c->call = std::move(call);
    c->success = std::move(success);
    c->failure = std::move(failure);

    DispatchQueue::global().async([c] {
        // Only a pass-through row uses the caller's record. Any other row builds its own even if
        // the call carries one, and a pass-through call without a record falls back to the
        // builder.
        if (c->row.kind != IssueSaleSender::Kind::PassThrough || !c->call.request)
            c->call.request = makeRequest(c->profile, c->row.requestRole, c->row.argumentFields, c->call.arguments);
        // Presets are written last, so they win over an argument for the same field.
        if (c->call.request)
            for (const auto& [property, value] : c->row.presetFields)
                featureSetText(*c->call.request, property.toUtf8().constData(), value);
        // The caller's own transport comes first. Otherwise the session is read here, on the
        // worker, so a logon between send and this point decides which transport is used.
        std::shared_ptr<HttpTrade> transport = c->call.dispatcher;
        if (!transport)
            if (const auto memory = IssueSale_MemoryData::existingFor(c->profile)) {
                const auto session = memory->session();
                transport = c->row.transport == IssueSaleSender::Transport::Bill ? session->billHttpTrade : session->httpTrade;
            }
        // Whatever happens, this ends up with a reply or an error. Without a transport the error
        // is ErrorNetworkUnavailable, even if the record is null too; with a transport but no
        // record it is ErrorNoProtocol.
        TypedReply<ResponseVO> outcome;
        // An action waits here on the action road, whose outcome is delivered whatever has
        // gone since; featureHandle tells it (a lost answer as unknown, with the re-ask).
        if (transport && c->call.request && c->call.request->requestKind() == RequestKind::Action)
            outcome = transport->awaitAction<ResponseVO>(std::shared_ptr<const RequestVO>(c->call.request));
        else if (transport && c->call.request) outcome = transport->sendSync<ResponseVO>(c->call.request.get());
        else outcome.error = HttpTrade::errorWithCode(transport ? HttpTrade::ErrorNoProtocol : HttpTrade::ErrorNetworkUnavailable);
        // The blocks touch widgets and the QPointer is only meaningful on the GUI thread, so the
        // outcome is handled there.
        MainQueue::post([c, outcome = std::move(outcome)] { featureHandle(c, outcome); });
    });
    return true;
}

} // namespace qorv
