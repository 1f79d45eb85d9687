/*
 * Copies a user's settings to and from the platform server, one request per key. localSettings
 * takes a snapshot of the logged-on user and his settings; submit sends it, or download fetches
 * into a Received record that apply then stores. The calls on the worker block until each reply is
 * in. Replies are judged one by one into a single failure flag, which decides the final message
 * key and whether apply stores anything. The caller resets that flag before each sync.
 */
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_SettingsSync.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "PlatformRecords/UserSettingsRecords.h"
#include "Quotation/QuotationCommunicate.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"

namespace qorv {

namespace {
const QString kMemberSeparator = QStringLiteral(";");
// The platform's own market and member number, sent wherever a request carries one.
const QString kPlatformMemberID = QStringLiteral("3086");
// A download's style request gets a connection of its own with this time-out (seconds).
constexpr int kStyleTimeout = 5;

// Turns a reply into the two kinds of outcome noteReply knows: a transport error with its text, or
// the platform's return code with its message. A reply that carries no result is passed on as code
// 0.
template <typename Reply>
void judge(const TypedReply<Reply>& reply)
{
    if (!reply.ok()) {
        CustomMarket_SettingsSync::noteReply(true, 0, HttpTrade::errorTextForCode(reply.error->code));
        return;
    }
    const qint64 code = reply->result ? reply->result->retCode() : 0;
    CustomMarket_SettingsSync::noteReply(false, code, reply->result ? reply->result->message() : QString());
}

QString fromServerValue(const TypedReply<Framework_SyncCustomInfoFromServerResponseVO>& reply)
{
    return reply.ok() && reply->result ? reply->result->value : QString();
}
} // namespace

// Atomic because the worker sets it while the main thread resets and reads it. There is one flag
// for both directions, so two syncs must not overlap.
std::atomic<bool>& CustomMarket_SettingsSync::failureFlag()
{
    static std::atomic<bool> flag{false};
    return flag;
}

// The order is a contract: submit lines up its values with it, and download its targets. The style
// has to stay first, because download treats index 0 differently.
QStringList CustomMarket_SettingsSync::keys()
{
    using namespace UserSettingKeys;
    return {QLatin1String(kStyle), QLatin1String(kRefreshTime), QLatin1String(kSelectMarket), QLatin1String(kMyCommodity),
            QLatin1String(kFocusMember)};
}

void CustomMarket_SettingsSync::noteReply(bool transportFailed, qint64 retCode, const QString& errorText)
{
    // Codes from 0 upwards pass, so 0 and 7 are fine and -1 is a failure. A good reply does not
    // clear the flag, so one failure marks the whole sync.
    if (!transportFailed && retCode >= 0) return;
    QORV_LOG_ERROR("%@ occur error=%@", QStringLiteral("CustomMarket_OptionsListTableViewController"), errorText);
    failureFlag() = true;
}

// Empty when nobody is logged on or the user has no ID. The quotation side is told the user before
// its settings are read.
std::optional<CustomMarket_SettingsSync::Local> CustomMarket_SettingsSync::localSettings()
{
    const auto user = CustomMarket_MemoryData::GetInstance()->logonUserInfo;
    if (!user || user->userID.isEmpty()) return std::nullopt;
    Local local;
    local.userID = user->userID;
    local.pinsCode = user->pinsCode;
    local.sessionID = user->sessionID;
    QuotationCommunicate::setUserID(user->userID);
    local.quotation = QuotationCommunicate::getSyncToServerVO();
    local.members = CustomMarket_NSUserDefaultsTools::selectedMemberID();
    return local;
}

// With neither quotation settings nor members nothing is sent. Otherwise all five keys go out,
// even after one has failed, and the return value is a text key for the prompt.
QString CustomMarket_SettingsSync::submit(const Local& local)
{
    if (!local.quotation && local.members.isEmpty()) return QStringLiteral("you have no data to submit");
    Framework_SyncCustomInfoToServerRequestVO request;
    request.pinsCode = local.pinsCode;
    request.sessionID = local.sessionID;
    request.memberID = kPlatformMemberID;
    request.modelID = QLatin1String(UserSettingKeys::kModelID);
    const QuotationSyncWithServerVO q = local.quotation.value_or(QuotationSyncWithServerVO{});
    // Same order as keys(). Members go as one string: "12" and "15" are sent as "12;15".
    const QStringList values = {q.style, q.refreshTime, q.selectMarket, q.myCommodity, local.members.join(kMemberSeparator)};
    const auto dispatcher = CustomMarket_MemoryData::GetInstance()->httpTrade;
    const QStringList k = keys();
    for (int i = 0; i < k.size(); ++i) {
        request.key = k.at(i);
        request.value = values.at(i);
        // Each key's outcome is judged before the next goes: the worker waits on the action road.
        judge(dispatcher->awaitAction<Framework_SyncCustomInfoToServerResponseVO>(
            std::make_shared<const Framework_SyncCustomInfoToServerRequestVO>(request)));
    }
    return failureFlag() ? QStringLiteral("Fail to sync to server") : QStringLiteral("Settings successfully sync to server");
}

// Fills received and stores nothing itself. After a failure the remaining keys are still
// requested, but their values are dropped.
QString CustomMarket_SettingsSync::download(const Local& local, Received& received)
{
    Framework_SyncCustomInfoFromServerRequestVO request;
    request.pinsCode = local.pinsCode;
    request.sessionID = local.sessionID;
    request.memberID = kPlatformMemberID;
    request.modelID = QLatin1String(UserSettingKeys::kModelID);
    const auto shared = CustomMarket_MemoryData::GetInstance()->httpTrade;
    HttpTrade own(std::make_shared<HTTPCommunicate>(shared->communicateURL(), kStyleTimeout));

    // Where each key's value goes, by index. The style has no target because its value is checked
    // before it is taken over.
    QString* const targets[] = {nullptr, &received.quotation.refreshTime, &received.quotation.selectMarket,
                                &received.quotation.myCommodity, &received.focusMember};
    const QStringList k = keys();
    for (int i = 0; i < k.size(); ++i) {
        request.key = k.at(i);
        HttpTrade& via = i == 0 ? own : *shared;
        const auto reply = via.sendSync<Framework_SyncCustomInfoFromServerResponseVO>(&request);
        judge(reply);
        if (failureFlag()) continue;
        const QString value = fromServerValue(reply);
        if (i > 0) {
            *targets[i] = value;
            continue;
        }
        // The style must be a whole number from 0 to 5: " 3 " is kept as "3", while "6" or "abc"
        // is passed over and does not count as a failure.
        bool number = false;
        const int style = value.trimmed().toInt(&number); // not a reply figure: setting
        if (number && style >= 0 && style <= 5) received.quotation.style = value.trimmed();
    }
    return failureFlag() ? QStringLiteral("Fail to sync to local") : QStringLiteral("Settings successfully sync to local");
}

// After any failure nothing is stored, so a half-finished download does not mix with the local
// settings. An empty member list leaves the present selection alone, and without a selected market
// the quotation settings are left as they are.
void CustomMarket_SettingsSync::apply(const Local& local, const Received& received)
{
    if (failureFlag()) return;
    if (!received.focusMember.isEmpty())
        CustomMarket_NSUserDefaultsTools::setSelectedMemberID(received.focusMember.split(kMemberSeparator));
    if (received.quotation.selectMarket.isEmpty()) return;
    // The user is set again from the snapshot, so that the quotation settings go to the one who
    // started the download.
    QuotationCommunicate::setUserID(local.userID);
    QuotationCommunicate::parseSyncFromServerWithVO(received.quotation);
}

} // namespace qorv
