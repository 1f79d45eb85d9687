#include "YR_TradeManager/Controller/ChangePassword/TradeManager_ChangeTraderPasswordVC.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "YR_TradeManager/Controller/ChangePassword/TradeManager_PasswordChangeRules.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_SystemTools.h"
#include "YR_TradeManager/Utils/TradeManager_BindingModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QPointer>

namespace qorv {

namespace {
constexpr auto text = tradeManagerText;
} // namespace

TradeManager_ChangeTraderPasswordVC::TradeManager_ChangeTraderPasswordVC(QWidget* parent) : TradeManagerBaseVC(parent)
{
    setObjectName(QStringLiteral("TradeManager_ChangeTraderPasswordVC"));
    setBackgroundColor(QColor(240, 240, 240));
    const std::pair<TextField**, const char*> fields[] = {{&originalPasswordTextField, "oldTradePasswordPlaceholder"},
                                                          {&setNewPasswordTextField, "newTradePasswordPlaceholder"},
                                                          {&confirmNewPasswordTextField, "repeatTradePasswordPlaceholder"}};
    for (const auto& [field, placeholder] : fields) {
        *field = new TextField(this);
        (*field)->setEchoMode(QLineEdit::Password);
        (*field)->setPlaceholderText(text(placeholder));
    }
    confirmButton = new Button(text("changePasswordButton"), this);
    confirmButton->setTitleColor(Qt::white);
    confirmButton->setBackgroundColor(QColor(209, 65, 57));
    connect(confirmButton, &Button::clicked, this, &TradeManager_ChangeTraderPasswordVC::confirmButtonClick);
}

TradeManager_ChangeTraderPasswordVC::~TradeManager_ChangeTraderPasswordVC() = default;

void TradeManager_ChangeTraderPasswordVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    setNavigationItemTitle(QStringLiteral("修改交易密码"));
    addToolbarToKeyboard();
}

void TradeManager_ChangeTraderPasswordVC::resizeEvent(QResizeEvent* event)
{
    TradeManagerBaseVC::resizeEvent(event);
    int y = 20;
    for (TextField* f : {originalPasswordTextField, setNewPasswordTextField, confirmNewPasswordTextField}) {
        f->setGeometry(15, y, width() - 30, 44);
        y += 54;
    }
    confirmButton->setGeometry(15, y + 16, width() - 30, 44);
}

void TradeManager_ChangeTraderPasswordVC::mousePressEvent(QMouseEvent* event)
{
    recoverViewFrame();
    TradeManagerBaseVC::mousePressEvent(event);
}

bool TradeManager_ChangeTraderPasswordVC::validateForm()
{
    const QString key = PasswordChangeRules::voluntaryFailure(
        originalPasswordTextField->text(), setNewPasswordTextField->text(), confirmNewPasswordTextField->text());
    if (key.isNull()) return true;
    PasswordChangeRules::showAlert({text(key.toLatin1().constData())});
    return false;
}

void TradeManager_ChangeTraderPasswordVC::confirmButtonClick()
{
    recoverViewFrame();
    if (!validateForm()) return;
    auto store = TradeManager_MemoryData::getInstance();
    const auto current = store->currentTraderInfo();
    const bool m6 = store->isM6Market(current->marketID);
    const auto travel = [m6](const QString& password) {
        return m6 ? PasswordChangeRules::encryptUseDES(password) : password;
    };
    auto request = std::make_shared<ChangePwdReqVO>();
    request->userID = current->traderID;
    request->oldPassword = travel(originalPasswordTextField->text());
    request->n_Password = travel(setNewPasswordTextField->text());
    request->sessionID = current->sessionID;
    trade_ = std::make_unique<HttpTrade>(current->entranceTradeServerURL);
    showActivityIndicatorView();
    const QString newPassword = setNewPasswordTextField->text();
    // The change is told also once the trader has left the page: a changed password the
    // client did not keep would refuse the trader's next logon.
    trade_->sendAction<ChangePwdRepVO>(
        std::shared_ptr<const ChangePwdReqVO>(request), this,
        std::function<void(TypedReply<ChangePwdRepVO>, TradeManager_ChangeTraderPasswordVC*)>(
            [current, newPassword](TypedReply<ChangePwdRepVO> answer, TradeManager_ChangeTraderPasswordVC* page) {
                const QPointer<TradeManager_ChangeTraderPasswordVC> self(page);
                if (page) page->hideActivityIndicatorView();
                if (!answer.ok()) {
                    const QString reason = HttpTrade::errorTextForCode(answer.error->code);
                    QORV_LOG_ERROR("%@ occur error=%@", QStringLiteral("TradeManager_ChangeTraderPasswordVC"), reason);
                    TradeManager_SystemTools::processNSError(&*answer.error, reason);
                    return;
                }
                const auto result = answer->result;
                const qint64 code = result ? result->retCode() : 0;
                if (code < 0) {
                    TradeManager_SystemTools::processErrorResponse(answer.reply.get(), code, result->retMessage);
                    return;
                }
                // A bound trader's stored password follows, or its next logon would be refused.
                TradeManager_BindingModel::keepTradePassword(*current, newPassword,
                                                             TradeManager_MemoryData::getInstance()->bindingPassword());
                PasswordChangeRules::showAlert({QStringLiteral("修改成功")}, [self] {
                    if (self && self->navigationController()) self->navigationController()->popToRootViewController(true);
                });
            }),
        // The passwords typed go: the change may stand, and a second tap would send the old
        // password that no longer holds.
        [this] {
            originalPasswordTextField->clear();
            setNewPasswordTextField->clear();
            confirmNewPasswordTextField->clear();
        });
}

} // namespace qorv
