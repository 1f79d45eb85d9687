#include "YR_TradeManager/Controller/ChangePassword/TradeManager_LogonChangePasswordVC.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/Services/TradeManager_SessionGate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_ServerAddress.h"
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
constexpr int kFormHeight = 200;
const QString kBankMode = QStringLiteral("6");
// What the trader reads when no bank server can be had for the fund change.
const QString kNoServerText = QStringLiteral("获取服务器地址失败!");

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

void TradeManager_LogonChangePasswordVC::returnPressedIn(TextField* field)
{
    QList<TextField*> shown;
    if (tradeFormActive()) shown << oldTradePWDTF << tradePWDTF << reNewTradePWDTF;
    if (fundFormActive()) shown << oldFundPWDTF << fundPWDTF << reNewFundPWDTF;
    const qsizetype at = shown.indexOf(field);
    if (at < 0) return;
    if (at + 1 < shown.size()) {
        InputViews::becomeFirstResponder(shown.at(at + 1));
        return;
    }
    changePassworkBtnClick();
}

void TradeManager_LogonChangePasswordVC::takeLogon(std::shared_ptr<LogonRepVO> reply,
                                                   const TradeManager_CurrentTraderInfoVO& trader,
                                                   Completion block)
{
    logonRepVO = std::move(reply);
    currentTraderInfo = trader;
    returnChangePasswordBlock = std::move(block);
}

const LogonResponseResultVO& TradeManager_LogonChangePasswordVC::reply() const
{
    static const LogonResponseResultVO none;
    return logonRepVO && logonRepVO->result ? *logonRepVO->result : none;
}

void TradeManager_LogonChangePasswordVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    setNavigationItemTitle(QStringLiteral("修改密码"));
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
    contentVeiwHeight = screen.height() > 480 ? screen.height() - 100 : screen.height();
    // Each appearance shows the forms still to change; a changed form stays retired.
    if (forms_.trade && !changeTradePwdSuccess) tradePwdViewHeight = kFormHeight;
    if (forms_.fund && !changeFundPwdSuccess) fundPwdViewHeight = kFormHeight;
    motifyBtn->show();
    applyForms();
}

void TradeManager_LogonChangePasswordVC::applyForms()
{
    tradePwdView->setVisible(tradeFormActive());
    fundPwdView->setVisible(fundFormActive());
    resizeEvent(nullptr);
}

void TradeManager_LogonChangePasswordVC::resizeEvent(QResizeEvent* event)
{
    if (event) TradeManagerBaseVC::resizeEvent(event);
    const int w = width();
    int y = 10;
    tradePwdView->setGeometry(0, y, w, tradePwdViewHeight);
    layOutForm(tradePwdView, w);
    y += tradePwdViewHeight + (tradeFormActive() ? 10 : 0);
    fundPwdView->setGeometry(0, y, w, fundPwdViewHeight);
    layOutForm(fundPwdView, w);
    y += fundPwdViewHeight + 20;
    motifyBtn->setGeometry(15, y, w - 30, 44);
}

bool TradeManager_LogonChangePasswordVC::validateList()
{
    errorArray.clear();
    if (tradeFormActive()) {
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

void TradeManager_LogonChangePasswordVC::changePassworkBtnClick()
{
    recoverViewFrame();
    if (!validateList()) return;
    showActivityIndicatorView();
    const Typed typed{oldTradePWDTF->text(), tradePWDTF->text(), oldFundPWDTF->text(), fundPWDTF->text()};
    const bool trade = tradeFormActive();
    const bool fund = fundFormActive();
    const LogonResponseResultVO logon = reply();
    const TradeManager_CurrentTraderInfoVO trader = currentTraderInfo;
    QPointer<TradeManager_LogonChangePasswordVC> self(this);
    DispatchQueue::global().async([self, typed, trade, fund, logon, trader] {
        const Outcome outcome = changePasswords(typed, trade, fund, logon, trader);
        MainQueue::post([self, outcome] {
            if (self) self->finishChanges(outcome);
        });
    });
}

TradeManager_LogonChangePasswordVC::Outcome TradeManager_LogonChangePasswordVC::changePasswords(
    const Typed& typed, bool trade, bool fund, const LogonResponseResultVO& reply,
    const TradeManager_CurrentTraderInfoVO& trader)
{
    Outcome out;
    if (trade) {
        const QString failure = changeTradePassword(typed, reply, trader);
        if (failure.isNull()) {
            out.tradeChanged = true;
            out.newTradePassword = typed.newTrade;
        } else {
            out.errors << failure;
        }
    }
    if (fund) {
        const QString failure = changeFundPassword(typed, reply, trader);
        if (failure.isEmpty()) out.fundChanged = true;
        else out.errors << failure;
    }
    return out;
}

QString TradeManager_LogonChangePasswordVC::changeTradePassword(const Typed& typed, const LogonResponseResultVO& reply,
                                                                const TradeManager_CurrentTraderInfoVO& trader)
{
    ChangePwdReqVO request;
    request.userID = reply.traderID;
    request.oldPassword = PasswordChangeRules::encryptUseDES(typed.oldTrade);
    request.n_Password = PasswordChangeRules::encryptUseDES(typed.newTrade);
    request.sessionID = QString::number(reply.retCode());
    HttpTrade trade(trader.entranceTradeServerURL);
    const auto answer = trade.awaitAction<ChangePwdRepVO>(std::make_shared<const ChangePwdReqVO>(request));
    if (!answer.ok()) return HttpTrade::errorTextForCode(answer.error->code);
    const auto result = answer->result;
    if (result && result->retCode() < 0) return result->retMessage;
    return QString();
}

QString TradeManager_LogonChangePasswordVC::changeFundPassword(const Typed& typed, const LogonResponseResultVO& reply,
                                                               const TradeManager_CurrentTraderInfoVO& trader)
{
    auto store = TradeManager_MemoryData::getInstance();
    TradeManager_CurrentTraderInfoVO record = trader;
    record.traderID = reply.traderID;
    const QString key = record.getKey();
    // The check needs this trader among the logged-on ones; only its own entry comes and
    // goes, so other logged-on traders and the current trader stay as they were.
    const auto before = store->logonTrader(key);
    store->setLogonTrader(record);

    const auto servers = store->tradeServerInfodic.value(kBankMode);
    QString url;
    if (!servers.isEmpty()) {
        const qsizetype at = servers.size() == 1 ? 0 : tradeServerRandomIndex()(servers.size());
        if (const auto server = servers.value(at)) url = server->tradeUrl;
    }
    QString failure;
    if (url.isEmpty()) {
        failure = kNoServerText;
    } else if (auto gate = TradeManager_SessionGate::current()) {
        const qint64 code = gate->quotationCheckUser(url, trader.memberID, trader.marketID, reply.traderID, kBankMode);
        if (code == -1000) {
            failure = HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy);
        } else if (code < 0) {
            const auto checked = store->logonTrader(key);
            failure = checked && !checked->retMessage.isEmpty() ? checked->retMessage : kNoServerText;
        }
    }
    if (failure.isNull()) {
        TraderVO bankTrader;
        bankTrader.traderID = reply.traderID;
        bankTrader.sessionID = QString::number(reply.retCode());
        bankTrader.marketID = trader.marketID;
        bankTrader.traderName = reply.userName;
        if (const auto market = store->marketWithID(trader.marketID)) bankTrader.marketName = market->marketName;
        const auto bank = ModuleRegistry::bank(QStringLiteral("YR_BankFundM6Interface"));
        failure = bank ? bank->changeFundPasswordWithOldPWD(PasswordChangeRules::encryptUseDES(typed.oldFund),
                                                            PasswordChangeRules::encryptUseDES(typed.newFund), url,
                                                            bankTrader)
                       : kNoServerText;
    }
    store->removeLogonTrader(key);
    if (before) store->setLogonTrader(*before);
    return failure;
}

void TradeManager_LogonChangePasswordVC::finishChanges(const Outcome& outcome)
{
    hideActivityIndicatorView();
    if (outcome.tradeChanged) {
        changeTradePwdSuccess = true;
        changedTradePassword_ = outcome.newTradePassword;
    }
    if (outcome.fundChanged) changeFundPwdSuccess = true;
    queryErrorArray = outcome.errors;
    if (!queryErrorArray.isEmpty()) {
        QStringList messages = queryErrorArray;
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
    if (tradeFormActive() && fundFormActive()) message = QStringLiteral("交易密码修改成功\n资金密码修改成功");
    else if (tradeFormActive()) message = QStringLiteral("交易密码修改成功");
    else if (fundFormActive()) message = QStringLiteral("资金密码修改成功");
    QPointer<TradeManager_LogonChangePasswordVC> self(this);
    PasswordChangeRules::showAlert({message}, [self] {
        if (!self) return;
        if (self->returnChangePasswordBlock) self->returnChangePasswordBlock(self->changedTradePassword_);
        self->archiveTradeInfo(self->reply().traderID);
        // The block completes the logon on the main queue: the page opens after it, on a
        // logged-on current trader.
        MainQueue::post(self.data(), [self] {
            if (self) self->gotoTraderMainPageVC();
        });
    });
}

void TradeManager_LogonChangePasswordVC::archiveTradeInfo(const QString& traderID)
{
    auto history = std::make_shared<TradeManager_HistoryTraderInfoVO>();
    history->traderID = traderID;
    history->marketID = currentTraderInfo.marketID;
    history->memberID = currentTraderInfo.memberID;
    TradeManager_MemoryDataCacheTools::setTraderToHistoryFile(history);
}

void TradeManager_LogonChangePasswordVC::gotoTraderMainPageVC()
{
    ViewController* page = Storyboard::instantiate(QStringLiteral("TradeManager_MainPageStoryboard"),
                                                   QStringLiteral("TradeManager_TradeMainPageVC"));
    if (page && navigationController()) navigationController()->setViewControllers({page}, false);
    else delete page;
}

} // namespace qorv
