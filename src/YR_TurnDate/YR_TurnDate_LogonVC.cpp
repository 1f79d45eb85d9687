#include "YR_TurnDate/YR_TurnDate_LogonVC.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "M3TradeTemplate/M3Trade_TradeInterface.h"
#include "TradeKit/ModuleAlerts.h"
#include "YR_TurnDate/YR_TurnDate_Profile.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/Settings.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QPointer>

namespace qorv {

YR_TurnDateLogonVC::YR_TurnDateLogonVC(QWidget* parent) : M3Trade_BaseVC(turnDateProfile(), parent)
{
    setObjectName(QStringLiteral("YR_TurnDateLogonVC"));
    const Bundle bundle = turnDateProfile().module.bundle();
    userName_ = new TextField(this);
    userName_->setPlaceholderText(bundle.localizedString(QStringLiteral("logonUserName")));
    password_ = new TextField(this);
    password_->setPlaceholderText(bundle.localizedString(QStringLiteral("logonPassword")));
    password_->setEchoMode(QLineEdit::Password);
    const struct {
        const char* key;
        Mode mode;
    } modes[] = {{"logonTrade", Mode::Trade}, {"logonDelay", Mode::Delivery}, {"logonQuick", Mode::Quick}};
    for (const auto& m : modes) {
        auto* b = new Button(bundle.localizedString(QString::fromLatin1(m.key)), this);
        b->setBackgroundColor(QColor(233, 48, 56));
        b->setTitleColor(Qt::white);
        connect(b, &Button::clicked, this, [this, mode = m.mode] { logonClicked(mode); });
        buttons_.append(b);
    }
}

Button* YR_TurnDateLogonVC::modeButton(Mode mode) const
{
    return buttons_.value(static_cast<int>(mode) - 1);
}

QStringList YR_TurnDateLogonVC::fieldFailures(const QString& userName, const QString& password)
{
    const Bundle bundle = turnDateProfile().module.bundle();
    QStringList out;
    if (userName.isEmpty()) out.append(bundle.localizedString(QStringLiteral("txUserNameIsNil")));
    if (password.isEmpty()) out.append(bundle.localizedString(QStringLiteral("txPasswordIsNil")));
    if (password.size() <= 5) out.append(bundle.localizedString(QStringLiteral("txPasswordLengthError")));
    return out;
}

void YR_TurnDateLogonVC::showMessage(const AlertCause& cause, const QString& message)
{
    const ModuleProfile module = turnDateProfile().module;
    const Bundle bundle = module.bundle();
    ModuleAlerts::showMessage(module.moduleKey(), cause, bundle.localizedString(QStringLiteral("promptInfo")), message,
                              bundle.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Cancel);
}

void YR_TurnDateLogonVC::logonClicked(Mode mode)
{
    const QString user = userName_->text(), password = password_->text();
    const QStringList failures = fieldFailures(user, password);
    if (!failures.isEmpty()) {
        showMessage(AlertCause::repeating(QStringLiteral("form check")), failures.join(u'\n'));
        return;
    }
    const QString address = Settings::string(addressKey());
    // No built-in server: without an address there is nobody to log on to.
    if (address.isEmpty()) {
        QORV_LOG_WARN("调期交易独立登录未设置交易地址");
        return;
    }
    auto request = std::make_shared<LogonReqVO>();
    request->userID = user;
    request->password = password;
    request->encryptStr = Settings::string(encryptKey());
    const auto transport = std::make_shared<HttpTrade>(address);
    QPointer<YR_TurnDateLogonVC> self(this);
    transport->sendAsync<LogonRepVO>(std::shared_ptr<const LogonReqVO>(request), LifetimeGuard(this), [self, mode, user, transport](TypedReply<LogonRepVO> reply) {
        if (!self) return;
        if (!reply.ok()) {
            QORV_LOG_ERROR("调期交易独立登录失败");
            return;
        }
        const auto& result = reply.reply->result;
        // The return code is the session ID: it never reaches the log.
        const qint64 session = result ? result->retCode() : 0;
        if (session < 1) {
            QORV_LOG_INFO("调期交易独立登录失败");
            self->showMessage(AlertCause::outcome(), ModuleAlerts::refusalWords(turnDateProfile().module, session,
                                                                                result ? result->retMessage : QString()));
            return;
        }
        QORV_LOG_INFO("调期交易独立登录成功");
        self->opened(mode, user, QString::number(session));
    });
}

void YR_TurnDateLogonVC::opened(Mode mode, const QString& userName, const QString& sessionID)
{
    const auto entry = std::dynamic_pointer_cast<M3Trade_TradeInterface>(
        ModuleRegistry::m3Trade(turnDateProfile().entryClassName));
    if (!entry) return;
    OneOrderVO trader;
    trader.marketID = Settings::string(marketKey());
    trader.traderID = userName;
    trader.sessionID = sessionID;
    trader.commodityID = Settings::string(commodityKey());
    const QString url = Settings::string(addressKey());
    QPointer<YR_TurnDateLogonVC> self(this);
    // The set-up waits for the server: off the GUI thread; the screen is pushed on it.
    DispatchQueue::global().async([self, entry, trader, url, mode] {
        ViewController* screen = nullptr;
        switch (mode) {
        case Mode::Trade: screen = entry->gotoMainTradeViewByTraderVO(trader, url, 0, nullptr); break;
        case Mode::Delivery: screen = entry->gotoMainDelayTradeViewByTraderVO(trader, url, 5); break;
        case Mode::Quick: screen = entry->getQuickTradeViewByTraderVO(trader, url); break;
        }
        MainQueue::post([self, screen] {
            if (!screen) return;
            NavigationController* nav = self ? self->navigationController() : nullptr;
            if (nav) nav->pushViewController(screen, true);
            else delete screen;
        });
    });
}

void YR_TurnDateLogonVC::resizeEvent(QResizeEvent* event)
{
    M3Trade_BaseVC::resizeEvent(event);
    const qreal w = width();
    View::setFrame(userName_, QRectF(30, 80, w - 60, 36));
    View::setFrame(password_, QRectF(30, 130, w - 60, 36));
    for (int i = 0; i < buttons_.size(); ++i) View::setFrame(buttons_[i], QRectF(30, 190 + i * 50, w - 60, 40));
}

} // namespace qorv
