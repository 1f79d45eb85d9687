/*
 * Carries out the password changes a logon demands before it may go on: the trade password, the
 * fund password or both. Each tap packs the typed passwords and the logon's data into a Run, which
 * passes through the trade change, then the fund change, and gathers their results in its Outcome.
 * Both roads meet in finished, which hands the Outcome to the page, or to tellLeft if the page has
 * gone. When nothing is left to change, the logon's block runs, the trader is archived and the
 * main trade page opens. takeLogon must come before the view loads, because the forms are chosen
 * from its data.
 */
#include "YR_TradeManager/Controller/ChangePassword/TradeManager_LogonChangePasswordVC.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/Services/TradeManager_SessionGate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_ServerAddress.h"
#include "YR_TradeManager/Utils/TradeManager_BindingModel.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QPointer>

namespace qorv {

namespace {

constexpr auto text = tradeManagerText;
// Room for the title and three fields: layOutForm puts the last field at 144 with a height of 44,
// so it ends at 188.
constexpr int kFormHeight = 200;
const QString kBankMode = QStringLiteral("6");
// What the trader reads when no bank server can be had for the fund change.
const QString kNoServerText = QStringLiteral("获取服务器地址失败!");

// Builds one white form and stores its new fields through the addresses given. The order of the
// list matters, since layOutForm finds the fields again as children of the form and stacks them in
// that order.
QWidget* makeForm(QWidget* parent, const char* titleKey, std::initializer_list<std::pair<TextField**, const char*>> fields)
{
    auto* form = new QWidget(parent);
    View::setBackgroundColor(form, Qt::white);
    auto* title = new Label(text(titleKey), form);
    title->setObjectName(QStringLiteral("formTitle"));
    for (const auto& [field, placeholder] : fields) {
        *field = new TextField(form);
        (*field)->setEchoMode(QLineEdit::Password);
        (*field)->setPlaceholderText(text(placeholder));
    }
    return form;
}

// Finds the title by its object name and the fields by type, so one routine serves both forms. The
// fields' tops are 44, 94 and 144. The search is limited to direct children, which keeps out
// anything nested deeper.
void layOutForm(QWidget* form, int width)
{
    form->findChild<Label*>(QStringLiteral("formTitle"))->setGeometry(15, 8, width - 30, 30);
    int y = 44;
    for (TextField* f : form->findChildren<TextField*>(Qt::FindDirectChildrenOnly)) {
        f->setGeometry(15, y, width - 30, 44);
        y += 50;
    }
}

} // namespace

TradeManager_LogonChangePasswordVC::TradeManager_LogonChangePasswordVC(QWidget* parent) : TradeManagerBaseVC(parent)
{
    setObjectName(QStringLiteral("TradeManager_LogonChangePasswordVC"));
    setBackgroundColor(QColor(240, 240, 240));
    // The two makeForm calls set the six field members, so the loop that connects Return has to
    // follow both of them.
    tradePwdView = makeForm(this, "changeTradePasswordForm",
                            {{&oldTradePWDTF, "oldTradePasswordPlaceholder"},
                             {&tradePWDTF, "newTradePasswordPlaceholder"},
                             {&reNewTradePWDTF, "repeatTradePasswordPlaceholder"}});
    fundPwdView = makeForm(this, "changeFundPasswordForm",
                           {{&oldFundPWDTF, "oldFundPasswordPlaceholder"},
                            {&fundPWDTF, "newFundPasswordPlaceholder"},
                            {&reNewFundPWDTF, "repeatFundPasswordPlaceholder"}});
    motifyBtn = new Button(text("changePasswordButton"), this);
    motifyBtn->setTitleColor(Qt::white);
    motifyBtn->setBackgroundColor(QColor(209, 65, 57));
    connect(motifyBtn, &Button::clicked, this, &TradeManager_LogonChangePasswordVC::changePassworkBtnClick);
    // Return walks the shown fields in order, as a trader fills a form by keys; in the last
    // one it submits, as the button does.
    for (TextField* field : {oldTradePWDTF, tradePWDTF, reNewTradePWDTF, oldFundPWDTF, fundPWDTF, reNewFundPWDTF})
        connect(field, &TextField::shouldReturn, this, [this, field] { returnPressedIn(field); });
}

// Builds the list of shown fields afresh at each Return, since a form may have been retired since
// the last one. With both forms shown, Return in the third trade field (index 2) moves to the old
// fund password (index 3). With the trade form alone, index 2 is the last and submits.
void TradeManager_LogonChangePasswordVC::returnPressedIn(TextField* field)
{
    QList<TextField*> shown;
    if (tradeFormActive()) shown << oldTradePWDTF << tradePWDTF << reNewTradePWDTF;
    if (fundFormActive()) shown << oldFundPWDTF << fundPWDTF << reNewFundPWDTF;
    const qsizetype at = shown.indexOf(field);
    // A field of a form that is not shown has no place in the list, and its Return does nothing.
    if (at < 0) return;
    if (at + 1 < shown.size()) {
        InputViews::becomeFirstResponder(shown.at(at + 1));
        return;
    }
    changePassworkBtnClick();
}

// Gives the page its logon. viewDidLoad derives the demanded forms from the reply and the trader,
// and the block is kept to be called with the new trade password once all changes are done.
void TradeManager_LogonChangePasswordVC::takeLogon(std::shared_ptr<LogonRepVO> reply,
                                                   const TradeManager_CurrentTraderInfoVO& trader,
                                                   Completion block)
{
    logonRepVO = std::move(reply);
    currentTraderInfo = trader;
    returnChangePasswordBlock = std::move(block);
}

// Spares the callers a null test: without a reply or a result they get one shared empty record.
// The reference points into logonRepVO otherwise, so a tap copies the record into its Run instead
// of keeping the reference.
const LogonResponseResultVO& TradeManager_LogonChangePasswordVC::reply() const
{
    static const LogonResponseResultVO none;
    return logonRepVO && logonRepVO->result ? *logonRepVO->result : none;
}

void TradeManager_LogonChangePasswordVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    setNavigationItemTitle(QStringLiteral("修改密码"));
    // Settles which forms this logon demands. The views stay hidden until viewDidAppear, when the
    // heights are set, and the success flags start at false because they decide there which form
    // is still due.
    forms_ = PasswordChangeRules::formsFor(reply(), currentTraderInfo);
    tradePwdView->hide();
    fundPwdView->hide();
    motifyBtn->hide();
    changeTradePwdSuccess = changeFundPwdSuccess = false;
    errorArray.clear();
    queryErrorArray.clear();
    addToolbarToKeyboard();
    const QString opening = PasswordChangeRules::openingMessage(forms_);
    if (!opening.isNull()) PasswordChangeRules::showAlert({opening});
}

void TradeManager_LogonChangePasswordVC::viewDidAppear(bool animated)
{
    TradeManagerBaseVC::viewDidAppear(animated);
    const QSize screen = window() ? window()->size() : size();
    // A window higher than 480 gives up 100 points: 600 leaves 500, while 480 stays 480.
    contentVeiwHeight = screen.height() > 480 ? screen.height() - 100 : screen.height();
    // Each appearance shows the forms still to change; a changed form stays retired.
    if (forms_.trade && !changeTradePwdSuccess) tradePwdViewHeight = kFormHeight;
    // Both conditions are needed: forms_ keeps saying what the logon demanded, even after the
    // change is done, and the flag alone records the success.
    if (forms_.fund && !changeFundPwdSuccess) fundPwdViewHeight = kFormHeight;
    motifyBtn->show();
    applyForms();
}

// Brings visibility and positions into line with the form heights, so it must follow each change
// of them. The null event asks resizeEvent for the layout alone.
void TradeManager_LogonChangePasswordVC::applyForms()
{
    tradePwdView->setVisible(tradeFormActive());
    fundPwdView->setVisible(fundFormActive());
    resizeEvent(nullptr);
}

void TradeManager_LogonChangePasswordVC::resizeEvent(QResizeEvent* event)
{
    // applyForms passes null, and the base class is then left out because no real resize took
    // place.
    if (event) TradeManagerBaseVC::resizeEvent(event);
    const int w = width();
    int y = 10;
    tradePwdView->setGeometry(0, y, w, tradePwdViewHeight);
    layOutForm(tradePwdView, w);
    // The gap of 10 is added only below a shown trade form. With both forms at 200 the trade form
    // is at 10, the fund form at 220 and the button at 440. With the trade form retired to height
    // 0 the fund form moves up to 10 and the button to 230.
    y += tradePwdViewHeight + (tradeFormActive() ? 10 : 0);
    fundPwdView->setGeometry(0, y, w, fundPwdViewHeight);
    layOutForm(fundPwdView, w);
    y += fundPwdViewHeight + 20;
    motifyBtn->setGeometry(15, y, w - 30, 44);
}

// Checks each shown form and collects at most one failure from each, so a trader with two faulty
// forms reads both in one alert. A single failure stops the whole tap, and then neither password
// is sent.
bool TradeManager_LogonChangePasswordVC::validateList()
{
    errorArray.clear();
    if (tradeFormActive()) {
        // The trade form's rules are given the old fund password as well, read from its field
        // whether or not the fund form is shown.
        const QString key = PasswordChangeRules::tradeFormFailure(oldTradePWDTF->text(), tradePWDTF->text(),
                                                                  reNewTradePWDTF->text(), oldFundPWDTF->text());
        if (!key.isNull()) errorArray << text(key.toLatin1().constData());
    }
    if (fundFormActive()) {
        const QString key =
            PasswordChangeRules::fundFormFailure(oldFundPWDTF->text(), fundPWDTF->text(), reNewFundPWDTF->text());
        if (!key.isNull()) errorArray << text(key.toLatin1().constData());
    }
    if (errorArray.isEmpty()) return true;
    QPointer<TradeManager_LogonChangePasswordVC> self(this);
    PasswordChangeRules::showAlert(errorArray, [self] {
        if (self) self->errorArray.clear();
    });
    return false;
}

// Everything one tap needs, copied, so the chain can end properly without the page. The callbacks
// share it, and it lives as long as the last of them. The page is held by a guarded pointer that
// turns null when the page is destroyed.
struct TradeManager_LogonChangePasswordVC::Run {
    QPointer<TradeManager_LogonChangePasswordVC> page;
    Typed typed;
    bool trade = false;
    bool fund = false;
    LogonResponseResultVO logon;
    TradeManager_CurrentTraderInfoVO trader;
    Completion block;
    // The trade password an earlier tap changed, for the logon when this one completes it.
    QString earlierTradePassword;
    // Filled in by the trade step and the fund step in turn, and read once both are over.
    Outcome out;
    // The logged-on traders' entry the bank check needed, and what it replaced.
    QString bankKey;
    std::shared_ptr<TradeManager_CurrentTraderInfoVO> replacedEntry;
};

void TradeManager_LogonChangePasswordVC::setChanging(bool out)
{
    // While a tap's changes are out the page waits behind its indicator and takes no second
    // tap: the same old passwords would go again.
    changing_ = out;
    motifyBtn->setEnabled(!out);
    if (out) showActivityIndicatorView();
    else hideActivityIndicatorView();
}

// Starts one tap's changes: guard, local check, copy into the Run, lock, send. The copies are
// taken before the lock and before any request, so the whole chain works on one consistent state.
void TradeManager_LogonChangePasswordVC::changePassworkBtnClick()
{
    recoverViewFrame();
    if (changing_) return;
    if (!validateList()) return;
    auto run = std::make_shared<Run>();
    run->page = this;
    // The fund step may start after the trade step's lost-answer callback has cleared fields, so
    // both steps read these copies and not the fields.
    run->typed = {oldTradePWDTF->text(), tradePWDTF->text(), oldFundPWDTF->text(), fundPWDTF->text()};
    run->trade = tradeFormActive();
    run->fund = fundFormActive();
    run->logon = reply();
    run->trader = currentTraderInfo;
    run->block = returnChangePasswordBlock;
    // If the first tap changed the trade password but the fund change failed, the second tap sends
    // the fund change alone. The logon still needs the trade password from the first.
    run->earlierTradePassword = changedTradePassword_;
    setChanging(true);
    // The trade change goes first and starts the fund change itself, so the two requests are never
    // out together. With no form shown the run ends without errors, and its end is queued so that
    // it does not run inside the tap.
    if (run->trade) changeTradePassword(run);
    else if (run->fund) changeFundPassword(run);
    else MainQueue::post([run] { finished(run); });
}

void TradeManager_LogonChangePasswordVC::changeTradePassword(const std::shared_ptr<Run>& run)
{
    auto request = std::make_shared<ChangePwdReqVO>();
    request->userID = run->logon.traderID;
    // Both passwords are enciphered here whatever the market, unlike in the voluntary change,
    // where that depends on the market.
    request->oldPassword = PasswordChangeRules::encryptUseDES(run->typed.oldTrade);
    request->n_Password = PasswordChangeRules::encryptUseDES(run->typed.newTrade);
    // The logon's return code serves as the session number: a code of 12345 is sent as the text
    // "12345".
    request->sessionID = QString::number(run->logon.retCode());
    auto trade = std::make_shared<HttpTrade>(run->trader.entranceTradeServerURL);
    HttpTrade& road = *trade;
    // Held until the outcome is in, and let go of on the GUI thread with it.
    auto keep = std::make_shared<std::shared_ptr<HttpTrade>>(std::move(trade));
    const QPointer<TradeManager_LogonChangePasswordVC> page = run->page;
    road.sendAction<ChangePwdRepVO>(
        std::shared_ptr<const ChangePwdReqVO>(request), run->page.data(),
        std::function<void(TypedReply<ChangePwdRepVO>, TradeManager_LogonChangePasswordVC*)>(
            [run, keep](TypedReply<ChangePwdRepVO> answer, TradeManager_LogonChangePasswordVC*) {
                // Empties the shared holder, so the connection is released when this callback ends
                // and does not stay tied to its own callback.
                const std::shared_ptr<HttpTrade> held = std::move(*keep);
                const auto result = answer.ok() ? answer->result : nullptr;
                const auto outcome = PasswordChangeRules::readChange(answer.error, result ? result->retCode() : 0,
                                                                     result ? result->retMessage : QString(),
                                                                     PasswordChangeRules::tradeChangeUnknownText());
                if (outcome.kind == PasswordChangeRules::ChangeOutcome::Kind::Changed) {
                    run->out.tradeChanged = true;
                    run->out.newTradePassword = run->typed.newTrade;
                    // A bound trader's stored password follows at once, whatever becomes of
                    // this logon: the old one is refused from now on.
                    TradeManager_BaseTraderInfoVO account;
                    // The trader ID comes from the logon reply, as in the request above, while
                    // market and member come from the trader record.
                    account.marketID = run->trader.marketID;
                    account.memberID = run->trader.memberID;
                    account.traderID = run->logon.traderID;
                    TradeManager_BindingModel::keepTradePassword(account, run->typed.newTrade,
                                                                 TradeManager_MemoryData::getInstance()->bindingPassword());
                } else {
                    // A refusal is a normal answer and is not logged; a request not sent or an
                    // unknown outcome is. In all three cases the text joins the errors shown at
                    // the end.
                    if (outcome.kind != PasswordChangeRules::ChangeOutcome::Kind::Refused)
                        QORV_LOG_ERROR("%@ occur error=%@", QStringLiteral("TradeManager_LogonChangePasswordVC"), outcome.text);
                    run->out.errors << outcome.text;
                }
                // The fund change follows even when the trade change failed, since each has its
                // own result. A refused trade change and a successful fund change end as one error
                // line and one success line.
                if (run->fund) changeFundPassword(run);
                else finished(run);
            }),
        // The change may stand: the old trade password may hold no more.
        [page] {
            // Only the trade fields are emptied. The fund password has not been sent yet at this
            // point, and its fields may still be wanted for another try.
            if (!page) return;
            for (TextField* f : {page->oldTradePWDTF, page->tradePWDTF, page->reNewTradePWDTF}) f->clear();
        });
}

// Picks a bank server and has the trader's session checked there. It returns the server's address,
// or a null string with the reason in failure. The check may block, so this belongs on a worker
// thread, and it touches no widget.
QString TradeManager_LogonChangePasswordVC::prepareBank(const Run& run, QString* failure)
{
    auto store = TradeManager_MemoryData::getInstance();
    const auto servers = store->tradeServerInfodic.value(kBankMode);
    QString url;
    if (!servers.isEmpty()) {
        // One server needs no draw. Otherwise the index comes from the replaceable random source,
        // and an index outside the list gives a null server, which leaves the address empty and
        // ends in the failure below.
        const qsizetype at = servers.size() == 1 ? 0 : tradeServerRandomIndex()(servers.size());
        if (const auto server = servers.value(at)) url = server->tradeUrl;
    }
    if (url.isEmpty()) {
        *failure = kNoServerText;
        return QString();
    }
    // With no gate in place the check is skipped and the address is returned as it is.
    if (auto gate = TradeManager_SessionGate::current()) {
        const qint64 code =
            gate->quotationCheckUser(url, run.trader.memberID, run.trader.marketID, run.logon.traderID, kBankMode);
        // Tested before the general case, because -1000 is also below zero and would otherwise get
        // the wrong text. Codes from 0 upwards count as passed.
        if (code == -1000) {
            *failure = HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy);
            return QString();
        }
        if (code < 0) {
            // The reason is read from the logged-on entry under bankKey, which changeFundPassword
            // put there before the worker started. Without an entry or a message the general
            // server text is used.
            const auto checked = store->logonTrader(run.bankKey);
            *failure = checked && !checked->retMessage.isEmpty() ? checked->retMessage : kNoServerText;
            return QString();
        }
    }
    return url;
}

// Goes from the GUI thread to a worker for the session check and back to the GUI thread for the
// request. The trader is entered among the logged-on ones for that time, and both endings call
// putBack before finished.
void TradeManager_LogonChangePasswordVC::changeFundPassword(const std::shared_ptr<Run>& run)
{
    auto store = TradeManager_MemoryData::getInstance();
    TradeManager_CurrentTraderInfoVO record = run->trader;
    record.traderID = run->logon.traderID;
    run->bankKey = record.getKey();
    // The check needs this trader among the logged-on ones; only its own entry comes and
    // goes, so other logged-on traders and the current trader stay as they were.
    run->replacedEntry = store->logonTrader(run->bankKey);
    // The earlier entry has to be fetched before this line, or putBack would restore the temporary
    // record instead.
    store->setLogonTrader(record);
    const auto putBack = [run] {
        auto store = TradeManager_MemoryData::getInstance();
        // Removing comes first for the case without an earlier entry: a trader who was not logged
        // on before is not left behind as logged on.
        store->removeLogonTrader(run->bankKey);
        if (run->replacedEntry) store->setLogonTrader(*run->replacedEntry);
    };
    // The session check waits for its answer: a worker asks, the GUI thread sends.
    DispatchQueue::global().async([run, putBack] {
        QString failure;
        const QString url = prepareBank(*run, &failure);
        MainQueue::post([run, putBack, url, failure] {
            const auto bank = ModuleRegistry::bank(QStringLiteral("YR_BankFundM6Interface"));
            // A missing bank module leaves failure empty although the address is good, so the
            // general server text stands in for it.
            if (url.isEmpty() || !bank) {
                putBack();
                run->out.errors << (failure.isEmpty() ? kNoServerText : failure);
                finished(run);
                return;
            }
            TraderVO bankTrader;
            bankTrader.traderID = run->logon.traderID;
            // The same session number as in the trade change, again the logon's return code as
            // text.
            bankTrader.sessionID = QString::number(run->logon.retCode());
            bankTrader.marketID = run->trader.marketID;
            bankTrader.traderName = run->logon.userName;
            // For a market the store does not know, the name simply stays empty.
            if (const auto market = TradeManager_MemoryData::getInstance()->marketWithID(run->trader.marketID))
                bankTrader.marketName = market->marketName;
            const QPointer<TradeManager_LogonChangePasswordVC> page = run->page;
            bank->changeFundPasswordWithOldPWD(
                PasswordChangeRules::encryptUseDES(run->typed.oldFund),
                PasswordChangeRules::encryptUseDES(run->typed.newFund), url, bankTrader, run->page.data(),
                [run, putBack](const BankEntry::FundPasswordChange& outcome) {
                    // The table is restored before the run ends, because finished may lead on to
                    // the logon's completion, which should find the traders as they were.
                    putBack();
                    if (outcome.kind == BankEntry::FundPasswordChange::Kind::Changed) run->out.fundChanged = true;
                    else run->out.errors << outcome.text;
                    finished(run);
                },
                // The change may stand: the old fund password may hold no more.
                [page] {
                    if (!page) return;
                    for (TextField* f : {page->oldFundPWDTF, page->fundPWDTF, page->reNewFundPWDTF}) f->clear();
                });
        });
    });
}

// The one end of each run, reached on the GUI thread since it touches widgets. The page is
// unlocked before its results are shown, so a form that failed can be sent again.
void TradeManager_LogonChangePasswordVC::finished(const std::shared_ptr<Run>& run)
{
    if (run->page) {
        run->page->setChanging(false);
        run->page->finishChanges(run->out);
        return;
    }
    tellLeft(*run);
}

// Stands in for finishChanges when the page no longer exists, and so works from the Run alone. It
// cannot offer the failed form again, so any error ends the attempt with advice to log on anew.
void TradeManager_LogonChangePasswordVC::tellLeft(const Run& run)
{
    const Outcome& out = run.out;
    if (out.errors.isEmpty()) {
        // Every change the logon demanded is done: its alert goes on with the logon, as the
        // page's own would, on the trade tab's navigation.
        QString message;
        // Names what this tap sent. If the trade password was changed by an earlier tap, run.trade
        // is false and the message speaks of the fund password alone.
        if (run.trade && run.fund) message = QStringLiteral("交易密码修改成功\n资金密码修改成功");
        else if (run.trade) message = QStringLiteral("交易密码修改成功");
        else if (run.fund) message = QStringLiteral("资金密码修改成功");
        // The block gets the password that holds now: this tap's if it changed one, else the one
        // from an earlier tap.
        const QString tradePassword = out.tradeChanged ? out.newTradePassword : run.earlierTradePassword;
        // The alert takes copies of all it needs, because the Run may be gone when it is closed.
        PasswordChangeRules::showAlert({message}, [block = run.block, tradePassword, logon = run.logon,
                                                   trader = run.trader] {
            if (block) block(tradePassword);
            archiveTradeInfo(logon.traderID, trader);
            // The navigation is looked up when the queued call runs, after the block has had its
            // turn, and not when the alert closes.
            MainQueue::post([] { gotoTraderMainPageVC(TradeManager_MemoryData::getInstance()->logonRootNav); });
        });
        return;
    }
    // Some change did not go through and the page that would take it again has gone: the
    // trader hears what changed and what did not, and how to go on.
    QStringList messages = out.errors;
    // The lines keep the order of the forms. With the trade password changed and the fund change
    // refused, the trader reads the trade success, the fund error and then the advice.
    if (out.tradeChanged) messages.prepend(QStringLiteral("交易密码修改成功"));
    if (out.fundChanged) messages.append(QStringLiteral("资金密码修改成功"));
    messages.append(text("forcedChangeLeftLogonAgain"));
    PasswordChangeRules::showAlert(messages);
}

// Takes one tap's results into the page. With errors it retires the forms that are done and leaves
// the others for another tap; without errors it completes the logon.
void TradeManager_LogonChangePasswordVC::finishChanges(const Outcome& outcome)
{
    // Successes are added and not taken back: a later tap that sends only the fund change has
    // tradeChanged false, yet the flag and the password from the first tap must remain for the
    // logon.
    if (outcome.tradeChanged) {
        changeTradePwdSuccess = true;
        changedTradePassword_ = outcome.newTradePassword;
    }
    if (outcome.fundChanged) changeFundPwdSuccess = true;
    queryErrorArray = outcome.errors;
    if (!queryErrorArray.isEmpty()) {
        QStringList messages = queryErrorArray;
        // The flag may date from an earlier tap, so the form must also still be shown. That way
        // the success line appears in the alert that retires the form and is not repeated at the
        // next failure.
        if (changeTradePwdSuccess && tradeFormActive()) {
            messages.prepend(QStringLiteral("交易密码修改成功"));
            tradePwdViewHeight = 0;
        }
        if (changeFundPwdSuccess && fundFormActive()) {
            messages.append(QStringLiteral("资金密码修改成功"));
            fundPwdViewHeight = 0;
        }
        applyForms();
        QPointer<TradeManager_LogonChangePasswordVC> self(this);
        PasswordChangeRules::showAlert(messages, [self] {
            if (self) self->queryErrorArray.clear();
        });
        return;
    }
    QString message;
    // A form retired after an earlier tap is no longer shown, so its success, which the trader has
    // already read, is not told again.
    if (tradeFormActive() && fundFormActive()) message = QStringLiteral("交易密码修改成功\n资金密码修改成功");
    else if (tradeFormActive()) message = QStringLiteral("交易密码修改成功");
    else if (fundFormActive()) message = QStringLiteral("资金密码修改成功");
    QPointer<TradeManager_LogonChangePasswordVC> self(this);
    // The logon goes on only once this alert is closed. The order is fixed: the block first, then
    // the history record, then the main page.
    PasswordChangeRules::showAlert({message}, [self] {
        if (!self) return;
        if (self->returnChangePasswordBlock) self->returnChangePasswordBlock(self->changedTradePassword_);
        archiveTradeInfo(self->reply().traderID, self->currentTraderInfo);
        // The block completes the logon on the main queue: the page opens after it, on a
        // logged-on current trader.
        MainQueue::post(self.data(), [self] {
            // Tested again, because the page may be destroyed between the closing of the alert and
            // this queued call.
            if (self) gotoTraderMainPageVC(self->navigationController());
        });
    });
}

// Needs no page, so the alerts of finishChanges and tellLeft can both use it. The record is filled
// with trader, market and member ID and with no password.
void TradeManager_LogonChangePasswordVC::archiveTradeInfo(const QString& traderID,
                                                          const TradeManager_CurrentTraderInfoVO& trader)
{
    auto history = std::make_shared<TradeManager_HistoryTraderInfoVO>();
    history->traderID = traderID;
    history->marketID = trader.marketID;
    history->memberID = trader.memberID;
    TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(history);
}

void TradeManager_LogonChangePasswordVC::gotoTraderMainPageVC(NavigationController* nav)
{
    if (!nav) return;
    ViewController* page = Storyboard::instantiate(QStringLiteral("TradeManager_MainPageStoryboard"),
                                                   QStringLiteral("TradeManager_TradeMainPageVC"));
    // The page becomes the whole stack, so there is no way back to the password forms. If the
    // storyboard gives no page, the stack stays as it was.
    if (page) nav->setViewControllers({page}, false);
}

} // namespace qorv
