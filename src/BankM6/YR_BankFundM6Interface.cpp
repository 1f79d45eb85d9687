/*
 * Connects the bank module to trade management: it registers the module's screens, opens a session
 * for a trader and hands back the page asked for. Each page entry first checks its arguments,
 * creates the session and loads the bank and pool catalogues with blocking requests, and only then
 * builds the screen on the GUI thread. A null page means that the set-up failed or that there is
 * no such page. The change of the fund password stands apart: it uses a transport of its own and
 * leaves the module's session alone, so it also works while no session is open.
 */
#include "BankM6/YR_BankFundM6Interface.h"

#include "BankKit/BankKit_Tools.h"
#include "BankM6/BankM6_ChangeFundPasswordVC.h"
#include "BankM6/BankM6_ContractScreens.h"
#include "BankM6/BankM6_FlowQueryVC.h"
#include "BankM6/BankM6_FundQueryVC.h"
#include "BankM6/BankM6_FundsSystemFlowQueryVC.h"
#include "BankM6/BankM6_InFundOstravelkinVC.h"
#include "BankM6/BankM6_InFundVC.h"
#include "BankM6/BankM6_BalanceQueryVC.h"
#include "BankM6/BankM6_InOutFundMainVC.h"
#include "BankM6/BankM6_OutFundVC.h"
#include "BankM6/BankM6_MemoryData.h"
#include "BankM6/BankM6_Profile.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "platform/Errors.h"
#include "platform/MainQueue.h"
#include "platform/ui/Storyboard.h"
#include "BankM6/BankM6_ChangeUserInfoVC.h"
#include "BankM6/BankM6_UserCenterVC.h"
#include "BankM6/BankM6_WelcomeVC.h"

namespace qorv {

namespace {
// One name for three uses: the registry entry, the placeholders and the log lines.
const char* const kEntryClass = "YR_BankFundM6Interface";

// A catalogue query of the set-up, on the caller's thread: rows only from a reply with
// code 0, published into the session it was asked for; anything else is logged and
// alerted, and the list stays as the new session left it (empty). A refusal with a
// re-logon code (the session the card handed over is gone) takes the re-logon road
// instead, trade management's one alert, and ends the session: the module opens nothing.
template <typename Reply, typename Request, typename Row>
void loadCatalogue(const StoreKey<RowTable<Row>>& table)
{
    const auto memory = BankM6_MemoryData::existing();
    const auto transport = memory ? memory->transport() : nullptr;
    // With no session or no transport there is nobody to ask, and the function returns without an
    // alert.
    if (!transport) return;
    // Taken before the request blocks and handed to publish with the rows, so that they stay tied
    // to the session that asked for them even if another has begun in the meantime.
    const auto epoch = memory->epoch();
    Request request;
    request.userID = memory->session()->traderID;
    request.sessionID = memory->session()->sessionText();
    // The call waits for the reply, which is why the request can live on the stack and be passed
    // by address.
    const TypedReply<Reply> reply = transport->template sendSync<Reply>(&request);
    const BankKit_Tools tools(bankM6Profile());
    QString failure;
    if (!reply.ok()) {
        // A transport failure has no server text, so the message is derived from the error code.
        failure = HttpTrade::errorTextForCode(reply.error->code);
    } else if (reply->result && reply->result->retCode() != 0) {
        // Any code other than 0 counts as a refusal here, positive ones included.
        failure = reply->result->retMessage;
        if (const qint64 code = reply->result->retCode(); tools.profile().isReLogonCode(code)) {
            QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(kEntryClass), failure);
            tools.processErrorResponse(AlertCause::repeating(QStringLiteral("page load")), code, failure);
            // Leaves before the general alert below, which would otherwise report the same failure
            // a second time.
            return;
        }
    } else {
        // An accepted reply without a list publishes an empty table.
        memory->publish(table, reply->resultList ? freezeRows(reply->resultList->RECs) : RowTable<Row>(), epoch);
        return;
    }
    // Reached by transport failures and ordinary refusals alike; the session stays open, so the
    // set-up goes on after the alert.
    QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(kEntryClass), failure);
    tools.processNSError(AlertCause::repeating(QStringLiteral("page load")), failure);
}
} // namespace

const QList<YR_BankFundM6Interface::Page>& YR_BankFundM6Interface::mainPages()
{
    // The position is the function key used by gotoMainViewByTraderVO: 0 opens the first entry and
    // 4 the last. Reordering the list changes which page a key opens.
    static const QList<Page> pages = {
        {"BankM6_InOutFundPage", "BankM6_InOutFundMainTraderVC"},
        {"BankM6_ContractPage", "BankM6_ContractMainVC"},
        {"BankM6_FundTransferPage", "BankM6_FundTransferMainTraderVC"},
        {"BankM6_FundFlowPage", "BankM6_FundsSystemFlowQueryVC"},
        {"BankM6_FundQueryPage", "BankM6_FundQueryVC"},
    };
    return pages;
}

YR_BankFundM6Interface::Page YR_BankFundM6Interface::changeFundPasswordPage()
{
    return {"BankM6_SubPages", "BankM6_ChangeFundPasswordVC"};
}

void YR_BankFundM6Interface::registerScreens()
{
    // The pages built so far; the others are placeholders until their screens are built.
    const QHash<QString, Storyboard::Factory> built = {
        {QStringLiteral("BankM6_InOutFundMainTraderVC"), [] { return new BankM6_InOutFundMainTraderVC; }},
        {QStringLiteral("BankM6_FundsSystemFlowQueryVC"), [] { return new BankM6_FundsSystemFlowQueryVC; }},
        {QStringLiteral("BankM6_FundQueryVC"), [] { return new BankM6_FundQueryVC; }},
    };
    // Each main page gets a registration either way, so a function key within the list leads to a
    // real screen or to a placeholder, not to an unknown identifier.
    for (const Page& page : mainPages()) {
        const QString identifier = QString::fromLatin1(page.identifier);
        if (built.contains(identifier)) {
            Storyboard::registerScreen(QString::fromLatin1(page.storyboard), identifier, built.value(identifier));
            continue;
        }
        // The lambda copies the identifier because it runs when the page is opened, long after
        // this loop has ended.
        Storyboard::registerScreen(QString::fromLatin1(page.storyboard), identifier, [identifier] {
            auto* placeholder = new PlaceholderViewController(identifier, QString::fromLatin1(kEntryClass));
            placeholder->setObjectName(identifier);
            return placeholder;
        });
    }
    // These screens share the storyboard of the first main page but are not main pages themselves,
    // so no function key leads to them.
    const QString inOut = QStringLiteral("BankM6_InOutFundPage");
    Storyboard::registerScreen(inOut, QStringLiteral("BankM6_InFundOstravelkinVC"),
                               [] { return new BankM6_InFundOstravelkinVC; });
    Storyboard::registerScreen(inOut, QStringLiteral("BankM6_OutFundVC"), [] { return new BankM6_OutFundVC; });
    Storyboard::registerScreen(inOut, QStringLiteral("BankM6_FlowQueryVC"), [] { return new BankM6_FlowQueryVC; });
    Storyboard::registerScreen(inOut, QStringLiteral("BankM6_InOutWebVC"), [] { return new BankM6_InOutWebVC; });
    Storyboard::registerScreen(inOut, QStringLiteral("BankM6_InFundVC"), [] { return new BankM6_InFundVC; });
    Storyboard::registerScreen(inOut, QStringLiteral("BankM6_BalanceQueryVC"), [] { return new BankM6_BalanceQueryVC; });
    // Registered from the same pair that gotoChangeFundPasswordPageByTraderVO opens, so the two
    // cannot drift apart.
    const Page change = changeFundPasswordPage();
    Storyboard::registerScreen(QString::fromLatin1(change.storyboard), QString::fromLatin1(change.identifier),
                               [] { return new BankM6_ChangeFundPasswordVC; });
    // Reached by no menu: scenes of the module's storyboards alone.
    const QString subPages = QString::fromLatin1(change.storyboard);
    Storyboard::registerScreen(subPages, QStringLiteral("BankM6_UserCenterVC"), [] { return new BankM6_UserCenterVC; });
    Storyboard::registerScreen(subPages, QStringLiteral("BankM6_ChangeUserInfoVC"),
                               [] { return new BankM6_ChangeUserInfoVC; });
    Storyboard::registerScreen(subPages, QStringLiteral("BankM6_WelcomeVC"), [] { return new BankM6_WelcomeVC; });
    registerBankM6ContractScreens();
    // The registry receives a fresh shared instance. The session does not live in that object but
    // in BankM6_MemoryData, which the functions here reach through static calls.
    ModuleRegistry::registerEntry(std::make_shared<YR_BankFundM6Interface>());
}

QString YR_BankFundM6Interface::entryClassName() const
{
    return QString::fromLatin1(kEntryClass);
}

void YR_BankFundM6Interface::logout()
{
    // Does nothing when no session is open, so a repeated logout is harmless.
    if (const auto memory = BankM6_MemoryData::existing()) memory->dispose();
}

bool YR_BankFundM6Interface::isLogonAgainWithRetCode(qint64 retCode) const
{
    return bankM6Profile().isReLogonCode(retCode);
}

void YR_BankFundM6Interface::setMemoryDataByTraderVO(const TraderVO& trader, const QString& url,
                                                     ProtocolTradeManagerCommunicate* host)
{
    // The checks run before the store is touched, so a refusal leaves any session as it was.
    checkBankEntryArguments(bankM6Profile(), trader, url);
    // Must come before the queries, because both take the transport, the trader and the session
    // number from what is set up here. Each query blocks, so on return both have finished, whether
    // they succeeded or not.
    BankM6_MemoryData::getInstance()->setUp(trader, url, host);
    queryBankInfo();
    // A lost session met by the first catalogue has been reported; nothing more is asked.
    if (BankM6_MemoryData::existing()) queryFundsPool();
}

void YR_BankFundM6Interface::queryBankInfo()
{
    loadCatalogue<BankM6_BanksInfoQueryResponseVO, BankM6_BanksInfoQueryRequestVO>(BankM6_MemoryData::kBankInfoArray);
}

void YR_BankFundM6Interface::queryFundsPool()
{
    loadCatalogue<BankM6_FundspoolInfoQueryResponseVO, BankM6_FundspoolInfoQueryRequestVO>(
        BankM6_MemoryData::kFundsPoolArray);
}

void YR_BankFundM6Interface::initDataException(const QString& reason)
{
    BankKit_Tools(bankM6Profile()).initDataException(reason);
}

bool YR_BankFundM6Interface::setUpOrAlert(const TraderVO& trader, const QString& url,
                                          ProtocolTradeManagerCommunicate* host)
{
    // Turns a refused set-up into an alert and false. Only QorvException is caught; an exception
    // of another type passes on to the caller. A catalogue that merely failed to load does not
    // make the result false, as its session still exists.
    try {
        setMemoryDataByTraderVO(trader, url, host);
        // A set-up that met a lost session ended it: trade management asks for the logon.
        return BankM6_MemoryData::existing() != nullptr;
    } catch (const QorvException& e) {
        initDataException(e.reason());
    }
    return false;
}

ViewController* YR_BankFundM6Interface::makePage(const Page& page)
{
    ViewController* screen = nullptr;
    // Widgets may only be created on the GUI thread, while the blocking set-up may run on another.
    // The call waits for the block to finish, so capturing the local variables by reference is
    // valid and the result is set before it is returned.
    MainQueue::sync([&] {
        screen = Storyboard::instantiate(QString::fromLatin1(page.storyboard), QString::fromLatin1(page.identifier));
    });
    return screen;
}

ViewController* YR_BankFundM6Interface::gotoMainViewByTraderVO(const TraderVO& trader, const QString& url,
                                                               quint64 functionKey,
                                                               ProtocolTradeManagerCommunicate* facade)
{
    // The set-up runs before the key is looked at, so a key without a page returns null but leaves
    // the new session open.
    if (!setUpOrAlert(trader, url, facade)) return nullptr;
    // Compared as an unsigned 64-bit number before it is narrowed to int. With five pages, keys
    // from 5 upwards give null; a key of 4294967296 would otherwise narrow to 0 and open the first
    // page.
    if (functionKey >= quint64(mainPages().size())) return nullptr;
    return makePage(mainPages().at(int(functionKey)));
}

ViewController* YR_BankFundM6Interface::gotoChangeFundPasswordPageByTraderVO(const TraderVO& trader, const QString& url,
                                                                             ProtocolTradeManagerCommunicate* facade)
{
    // The same set-up as for the main pages, so a failure has been reported by the time null is
    // returned.
    if (!setUpOrAlert(trader, url, facade)) return nullptr;
    return makePage(changeFundPasswordPage());
}

ViewController* YR_BankFundM6Interface::gotoFundsSafePasswordViewTraderVO(const TraderVO&, const QString&,
                                                                          ProtocolTradeManagerCommunicate*)
{
    // The module offers no such page: the arguments are ignored and no session is started.
    return nullptr;
}

void YR_BankFundM6Interface::changeFundPasswordWithOldPWD(const QString& oldPassword, const QString& newPassword,
                                                          const QString& url, const TraderVO& trader, QObject* screen,
                                                          std::function<void(const FundPasswordChange&)> done,
                                                          Resendable forgetResendable)
{
    auto request = std::make_shared<BankM6_ChangeFundsPasswordRequestVO>();
    // Trader and session number come from the caller's argument, not from the module's store,
    // which may be empty or belong to another logon.
    request->userID = trader.traderID;
    request->oPassword = oldPassword;
    request->nPassword = newPassword;
    request->sessionID = trader.sessionID;
    // A transport of its own, held until the outcome is in and let go of on the GUI thread
    // with it: the module's session is not the one being logged on.
    auto transport = std::make_shared<HttpTrade>(url);
    transport->setAllowBlankLabel(bankM6Profile().allowBlankLabel);
    // The reference is taken before the next line moves the pointer away and leaves it null; it
    // stays valid because the box then owns the same object.
    HttpTrade& road = *transport;
    // A box around the pointer: copies of the callback share it, and the callback can empty it
    // although its own captures are const. The transport thus lives until the reply, without
    // depending on when the last copy of the callback is destroyed.
    auto keep = std::make_shared<std::shared_ptr<HttpTrade>>(std::move(transport));
    // Looked up now and captured as a plain string, so the callback needs nothing from this
    // object, which it does not hold.
    const QString unknownText =
        bankM6Profile().text(QStringLiteral("fundPasswordOutcomeUnknown"));
    road.sendAction<BankM6_ChangeFundsPasswordResponseVO>(
        std::shared_ptr<const BankM6_ChangeFundsPasswordRequestVO>(std::move(request)), screen,
        std::function<void(TypedReply<BankM6_ChangeFundsPasswordResponseVO>, QObject*)>(
            [keep, unknownText, done = std::move(done)](TypedReply<BankM6_ChangeFundsPasswordResponseVO> reply, QObject*) {
                // Takes the transport out of the box into a local variable, so it is released when
                // this callback ends, after done has run.
                const std::shared_ptr<HttpTrade> held = std::move(*keep);
                FundPasswordChange outcome;
                if (!reply.ok()) {
                    // Decides what the user may believe. A request that did not go out changed
                    // nothing and can be repeated; one that went out without a readable answer may
                    // have changed the password, so the outcome is unknown.
                    const bool sent = HttpTrade::requestWasSent(*reply.error);
                    outcome.kind = sent ? FundPasswordChange::Kind::Unknown : FundPasswordChange::Kind::NotSent;
                    // Once sent whole the change may stand: never the transport's "try again".
                    outcome.text = sent ? unknownText : HttpTrade::errorTextForCode(reply.error->code);
                    QORV_LOG_ERROR("###修改资金密码出错:%@", outcome.text);
                } else if (const qint64 code = reply->result ? reply->result->retCode() : 0; code < 0) {
                    // Only negative codes refuse here, unlike in the catalogue queries, where any
                    // code but 0 does. A code of -5 with the text "wrong" gives that text, and
                    // with no text it gives "-5".
                    outcome.kind = FundPasswordChange::Kind::Refused;
                    outcome.text = reply->result->retMessage;
                    QORV_LOG_ERROR("###修改资金密码出错:%@", outcome.text);
                    // A refusal is never a success, even when the server gave no text.
                    if (outcome.text.isEmpty()) outcome.text = QString::number(code);
                } else {
                    // The text stays empty for this kind; the caller goes by the kind alone.
                    outcome.kind = FundPasswordChange::Kind::Changed;
                }
                // The one exit of the callback: each branch above only fills in the outcome, so
                // done is called once for a reply, or not at all if the caller passed an empty
                // function.
                if (done) done(outcome);
            }),
        std::move(forgetResendable));
}

} // namespace qorv
