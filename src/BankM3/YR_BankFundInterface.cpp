/*
 * Opens the M3 bank's screens in two steps: setMemoryDataByTraderVO puts a new session into the
 * module's store, then askFirstSetting sends a blocking request over that store's transport. The
 * order matters, because the gate finds its transport only in a store that has been set up.
 * setUpAndGate joins the steps and tells the two openings, through a returned page and the open
 * flag, whether to show that page, the asked-for screen or nothing. Screens come from factories
 * registered by storyboard and identifier, so registerScreens has to run before an opening can
 * make one.
 */
#include "BankM3/YR_BankFundInterface.h"

#include "BankM3/YR_BankFundsFlowVC.h"
#include "BankM3/YR_BankMoneyVCs.h"

#include "BankM3/YR_BankFundsPasswordVC.h"
#include "BankM3/YR_BankMainVC.h"
#include "BankM3/YR_BankMemoryData.h"
#include "BankM3/YR_BankProfile.h"
#include "BankM3/YR_BankRecords.h"
#include "BankM3/YR_BankTools.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/QorvLog.h"
#include "platform/Errors.h"
#include "platform/MainQueue.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {
// Serves as the entry's class name, in the gate's log line and in the refusal text of
// changeFundPasswordWithOldPWD.
const char* const kEntryClass = "YR_BankFundInterface";

template <typename Screen>
Screen* makeScreen(const char* storyboard, const char* identifier)
{
    // Written by reference from the GUI thread; sync waits for the block, so the value is set
    // before the return. The cast gives null when the pair yields a screen of another type, which
    // is why callers check the result before using it.
    Screen* screen = nullptr;
    MainQueue::sync([&] {
        screen = qobject_cast<Screen*>(
            Storyboard::instantiate(QString::fromLatin1(storyboard), QString::fromLatin1(identifier)));
    });
    return screen;
}
} // namespace

void YR_BankFundInterface::registerScreens()
{
    // Each storyboard and identifier pair must match the texts passed to makeScreen below, or that
    // opening gets no screen. The two password pages use their own name for both parts, while the
    // others share YR_Bank.
    Storyboard::registerScreen(QStringLiteral("YR_Bank"), QStringLiteral("YR_BankMainTraderVC"),
                               [] { return new YR_BankMainTraderVC; });
    Storyboard::registerScreen(QStringLiteral("YR_Bank"), QStringLiteral("YR_BankInMoneyVC"),
                               [] { return new YR_BankInMoneyVC; });
    Storyboard::registerScreen(QStringLiteral("YR_Bank"), QStringLiteral("YR_BankOutMoneyVC"),
                               [] { return new YR_BankOutMoneyVC; });
    Storyboard::registerScreen(QStringLiteral("YR_Bank"), QStringLiteral("YR_BankFirmBalanceVC"),
                               [] { return new YR_BankFirmBalanceVC; });
    Storyboard::registerScreen(QStringLiteral("YR_Bank"), QStringLiteral("YR_BankFundsFlowVC"),
                               [] { return new YR_BankFundsFlowVC; });
    Storyboard::registerScreen(QStringLiteral("YR_BankFirstSetFundsPasswordVC"),
                               QStringLiteral("YR_BankFirstSetFundsPasswordVC"),
                               [] { return new YR_BankFirstSetFundsPasswordVC; });
    Storyboard::registerScreen(QStringLiteral("YR_BankFundsPasswordVC"), QStringLiteral("YR_BankFundsPasswordVC"),
                               [] { return new YR_BankFundsPasswordVC; });
    // This class adds no fields of its own and keeps its session in YR_BankMemoryData, so a
    // freshly made object serves as the entry.
    ModuleRegistry::registerEntry(std::make_shared<YR_BankFundInterface>());
}

QString YR_BankFundInterface::entryClassName() const
{
    return QString::fromLatin1(kEntryClass);
}

void YR_BankFundInterface::logout()
{
    // Asks for an existing store only, so a logout without one has nothing to dispose and still
    // clears the two helpers below.
    if (const auto memory = YR_BankMemoryData::existing()) memory->dispose();
    YR_BankSelectItemsUtil::dispose();
    YR_BankTools::dispose();
}

bool YR_BankFundInterface::isLogonAgainWithRetCode(qint64 retCode) const
{
    // The same profile test that BankKit_Tools applies to a failed reply, so trade management and
    // the error tool agree on which codes end a session.
    return bankM3Profile().isReLogonCode(retCode);
}

void YR_BankFundInterface::initDataException(const QString& reason)
{
    YR_BankTools::tools().initDataException(reason);
}

bool YR_BankFundInterface::setMemoryDataByTraderVO(const TraderVO& trader, const QString& url,
                                                   ProtocolTradeManagerCommunicate* host)
{
    // Both the argument checks and initData refuse by throwing QorvException. It is turned into an
    // alert and false here, so callers only test the result; exceptions of other types pass
    // through.
    try {
        // The checks run before the store is touched, so a refusal leaves any session as it was.
        checkBankEntryArguments(bankM3Profile(), trader, url);
        const auto memory = YR_BankMemoryData::GetInstance();
        memory->setUp(trader, url, host);
        // A session text that is no number passes the checks above and is refused here,
        // after the new session has been installed.
        memory->initData();
        return true;
    } catch (const QorvException& e) {
        initDataException(e.reason());
    }
    return false;
}

YR_BankFundInterface::Gate YR_BankFundInterface::askFirstSetting(const TraderVO& trader)
{
    // A new gate starts as Failed, so each early return below reports failure without setting
    // anything.
    Gate gate;
    const auto memory = YR_BankMemoryData::existing();
    // gotoFirstSetPasswordWithTrader comes here without a set-up of its own, so there may be no
    // store or no transport yet.
    const auto transport = memory ? memory->transport() : nullptr;
    if (!transport) {
        BankKit_Channel::reportNoChannel(bankM3Profile());
        return gate;
    }
    // The record's own trader and session, not the store's.
    YR_BankVerifyMoneyPwdRequestVO request;
    request.userID = trader.traderID;
    request.sessionID = trader.sessionID;
    // Blocks the calling thread until the reply is there, which is why the request can live on the
    // stack and be passed by address.
    const TypedReply<YR_BankVerifyMoneyPwdResponseVO> reply = transport->sendSync<YR_BankVerifyMoneyPwdResponseVO>(&request);
    if (!reply.ok()) {
        const QString text = HttpTrade::errorTextForCode(reply.error->code);
        QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(kEntryClass), text);
        YR_BankTools::processNSError(AlertCause::outcome(), text);
        return gate;
    }
    const auto& result = reply->result;
    // The code can be non-zero only when there is a result, so the branch below may use result
    // without testing it again.
    const qint64 code = result ? result->retCode() : 0;
    if (code != 0) {
        YR_BankTools::processErrorResponse(AlertCause::outcome(), code, result->retMessage);
        return gate;
    }
    // The exact text "1" in hasPwd is taken as a first setting being due. Other texts, such as "0"
    // or an empty one, count as not due, and the password is then not passed on.
    if (result && result->hasPwd == QLatin1String("1")) {
        gate.outcome = Gate::Outcome::FirstSettingDue;
        gate.password = result->password;
    } else {
        gate.outcome = Gate::Outcome::NotDue;
    }
    return gate;
}

namespace {
YR_BankFirstSetFundsPasswordVC* firstSettingPage(const YR_BankFundInterface::Gate& gate)
{
    // Null stands for both Failed and NotDue, so a caller that must tell them apart has to read
    // the outcome itself, as setUpAndGate does.
    if (gate.outcome != YR_BankFundInterface::Gate::Outcome::FirstSettingDue) return nullptr;
    auto* page = makeScreen<YR_BankFirstSetFundsPasswordVC>("YR_BankFirstSetFundsPasswordVC",
                                                            "YR_BankFirstSetFundsPasswordVC");
    if (page) page->setOldpassword(gate.password);
    return page;
}
} // namespace

YR_BankFirstSetFundsPasswordVC* YR_BankFundInterface::gotoFirstSetPasswordWithTrader(const TraderVO& trader)
{
    // Does no set-up: it relies on the session already in the store and returns null for a failed
    // gate as well as for one that is not due.
    return firstSettingPage(askFirstSetting(trader));
}

ViewController* YR_BankFundInterface::setUpAndGate(const TraderVO& trader, const QString& url,
                                                   ProtocolTradeManagerCommunicate* host, bool* open)
{
    *open = false;
    // The reason has already been alerted when this returns false, so the caller gets null with
    // open still false and shows nothing more.
    if (!setMemoryDataByTraderVO(trader, url, host)) return nullptr;
    const Gate gate = askFirstSetting(trader);
    switch (gate.outcome) {
    case Gate::Outcome::Failed:
        return nullptr;
    case Gate::Outcome::FirstSettingDue:
        // If the page cannot be made this is null with open false, so the asked-for screen does
        // not slip through while a setting is due.
        return firstSettingPage(gate);
    // The only case that sets open, and so the only way to the screen the caller asked for.
    case Gate::Outcome::NotDue:
        *open = true;
        return nullptr;
    }
    return nullptr;
}

ViewController* YR_BankFundInterface::gotoMainViewByTraderVO(const TraderVO& trader, const QString& url,
                                                             quint64 functionKey,
                                                             ProtocolTradeManagerCommunicate* facade)
{
    bool open = false;
    // A page from the gate wins over the requested screen. A null alone does not mean go on; open
    // has to be read as well.
    if (ViewController* first = setUpAndGate(trader, url, facade, &open)) return first;
    if (!open) return nullptr;
    auto* main = makeScreen<YR_BankMainTraderVC>("YR_Bank", "YR_BankMainTraderVC");
    // The key arrives unsigned and the screen takes a signed one. It is set before the screen is
    // handed back, so the choice is known before the caller can show it.
    if (main) main->setSelectVC(static_cast<qint64>(functionKey));
    return main;
}

ViewController* YR_BankFundInterface::gotoFundsSafePasswordViewTraderVO(const TraderVO& trader, const QString& url,
                                                                        ProtocolTradeManagerCommunicate* facade)
{
    bool open = false;
    if (ViewController* first = setUpAndGate(trader, url, facade, &open)) return first;
    if (!open) return nullptr;
    // Passes the same set-up and gate as the main screen, so the password page cannot open while
    // the first setting is still due.
    return makeScreen<YR_BankFundsPasswordVC>("YR_BankFundsPasswordVC", "YR_BankFundsPasswordVC");
}

ViewController* YR_BankFundInterface::gotoChangeFundPasswordPageByTraderVO(const TraderVO&, const QString&,
                                                                           ProtocolTradeManagerCommunicate*)
{
    return nullptr;
}

void YR_BankFundInterface::changeFundPasswordWithOldPWD(const QString&, const QString&, const QString&,
                                                        const TraderVO&, QObject*,
                                                        std::function<void(const FundPasswordChange&)> done,
                                                        Resendable)
{
    // Never reported as done: this module has no such change, and nothing is sent.
    FundPasswordChange outcome;
    outcome.kind = FundPasswordChange::Kind::Refused;
    outcome.text = QStringLiteral("%1: not available").arg(QString::fromLatin1(kEntryClass));
    // The refusal goes through the main queue, so done runs there whichever thread asked. An empty
    // done is allowed and is skipped.
    MainQueue::post([done = std::move(done), outcome] {
        if (done) done(outcome);
    });
}

} // namespace qorv
