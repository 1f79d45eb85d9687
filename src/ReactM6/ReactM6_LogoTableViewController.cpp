/*
 * Runs a stand-alone logon: two text fields and a column of buttons, each of which logs the trader
 * on and then opens a different part of the module. A tap picks the address, asks for an
 * encryption string if a platform connection was given, sends the logon and, on a positive return
 * code, opens the chosen target. The replies come later, so the chosen row, the address and the
 * connections are kept as members between the steps. Callbacks are tied to the screen's lifetime,
 * because it may be closed while a reply is still on its way.
 */
#include "ReactM6/ReactM6_LogoTableViewController.h"

#include "HttpTrade/QorvLog.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "PlatformRecords/AccountRecords.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/Settings.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

namespace qorv {

namespace {

// The position in this table is the row number that didSelectRow receives and open passes on, so
// reordering the keys changes what each button opens. The quick order has to stay last, because
// open recognises it by that place.
const char* const kReactLogonRowKeys[ReactM6_LogoTableViewController::kRows] = {
    "logonRowRepurchase", "logonRowSpotNow", "logonRowHoldingDetail", "logonRowCancel", "logonRowQuery", "logonRowQuickOrder"};

QString reactLogonSetting(const char* key, const char* fallback)
{
    return Settings::string(QLatin1String(key), QString::fromUtf8(fallback));
}

} // namespace

ReactM6_LogoTableViewController::ReactM6_LogoTableViewController(QWidget* parent) : ReactM6_BaseVC(parent)
{
    setObjectName(QStringLiteral("ReactM6_LogoTableViewController"));
}

void ReactM6_LogoTableViewController::viewDidLoad()
{
    ReactM6_BaseVC::viewDidLoad();
    userName_ = new TextField(this);
    userName_->setObjectName(QStringLiteral("userName"));
    userName_->setPlaceholderText(text(QStringLiteral("logonUserName")));
    password_ = new TextField(this);
    password_->setObjectName(QStringLiteral("password"));
    password_->setPlaceholderText(text(QStringLiteral("logonPassword")));
    password_->setEchoMode(QLineEdit::Password);
    for (int row = 0; row < kRows; ++row) {
        auto* button = new Button(this);
        button->setObjectName(QStringLiteral("row%1").arg(row));
        button->setTitle(text(QLatin1String(kReactLogonRowKeys[row])));
        // The row is captured by value, since the loop variable is gone by the time of a tap.
        // Naming this screen as the context ends the connection when the screen is destroyed.
        connect(button, &QAbstractButton::clicked, this, [this, row] { didSelectRow(row); });
        rows_.append(button);
    }
    layoutRows();
}

void ReactM6_LogoTableViewController::resizeEvent(QResizeEvent* event)
{
    ReactM6_BaseVC::resizeEvent(event);
    layoutRows();
}

void ReactM6_LogoTableViewController::layoutRows()
{
    // A resize can come before viewDidLoad has made the fields. It is then ignored, and
    // viewDidLoad does the layout itself once the buttons exist.
    if (!userName_) return;
    const int w = width();
    userName_->setGeometry(16, 16, w - 32, 40);
    password_->setGeometry(16, 64, w - 32, 40);
    // Buttons are 44 high in steps of 52, which leaves a gap of 8: row 0 starts at 124, row 1 at
    // 176 and row 5 at 384.
    for (int row = 0; row < rows_.size(); ++row) rows_.at(row)->setGeometry(16, 124 + row * 52, w - 32, 44);
}

void ReactM6_LogoTableViewController::setPlatformLogon(std::shared_ptr<HttpTrade> platform, const QString& pinscode,
                                                       const QString& sessionID)
{
    // Call this before a row is tapped. With a null platform the logon skips the encryption
    // request.
    qlvHttpTrade_ = std::move(platform);
    pinscode_ = pinscode;
    sessionID_ = sessionID;
}

void ReactM6_LogoTableViewController::didSelectRow(int row)
{
    selectedRow_ = row;
    communicateURL_ = reactLogonSetting(kURLSetting, "http://127.0.0.1:5012/react-frontend-trade/mobileHttpServlet");
    // A new connection is made for each tap, so a changed address setting takes effect without
    // reopening the screen.
    httpTrade_ = std::make_shared<HttpTrade>(communicateURL_);
    getEncryptStr([this](const QString& encryptStr) { sendLogon(encryptStr); });
}

void ReactM6_LogoTableViewController::getEncryptStr(std::function<void(const QString&)> next)
{
    // Without a platform connection the next step runs at once, within this call, and with an
    // empty string. The logon therefore takes the same path in both cases.
    if (!qlvHttpTrade_) {
        next(QString());
        return;
    }
    auto request = std::make_shared<Rurariv_GetEncryptStrRequestVO>();
    request->pinsCode = pinscode_;
    request->sessionID = sessionID_;
    request->memberID = QStringLiteral("-1");
    request->marketID = QStringLiteral("963");
    request->traderID = userName_->text();
    request->password = password_->text();
    qlvHttpTrade_->sendAsync<Rurariv_GetEncryptStrResponseVO>(
        std::shared_ptr<const Rurariv_GetEncryptStrRequestVO>(request), LifetimeGuard(this),
        [next = std::move(next)](TypedReply<Rurariv_GetEncryptStrResponseVO> reply) {
            // The conditional makes a temporary pointer, null for a failed reply, and the
            // reference keeps it alive to the end of the callback. Zero counts as accepted here,
            // whereas logonAnswered wants a code above zero.
            const auto& result = reply.ok() ? reply->result : nullptr;
            // Without an accepted answer the logon still goes, without the string.
            next(result && result->retCode() >= 0 ? result->logonEncryption : QString());
        });
}

void ReactM6_LogoTableViewController::sendLogon(const QString& encryptStr)
{
    auto request = std::make_shared<LogonReqVO>();
    request->userID = userName_->text();
    request->password = password_->text();
    request->encryptStr = encryptStr;
    httpTrade_->sendAsync<LogonRepVO>(std::shared_ptr<const LogonReqVO>(request), LifetimeGuard(this),
                                    [this](TypedReply<LogonRepVO> reply) {
                                        if (!reply.ok()) {
                                            logonFailed(reply.error->localizedDescription);
                                            return;
                                        }
                                        const auto& result = reply->result;
                                        // A reply without a result is passed on as code 0 with an
                                        // empty message, so it is handled as a refusal and opens
                                        // nothing.
                                        logonAnswered(result ? result->retCode() : 0,
                                                      result ? result->retMessage : QString());
                                    });
}

void ReactM6_LogoTableViewController::logonFailed(const QString& error)
{
    // A request that failed is only logged. The form stays as it is and a row can be tapped again;
    // the alert is kept for answers that refuse the logon.
    QORV_LOG_INFO("logonResponseVO error=%@", error);
}

void ReactM6_LogoTableViewController::logonAnswered(qint64 retCode, const QString& message)
{
    // A positive code is the session: it stays out of the log.
    if (retCode <= 0) {
        QORV_LOG_INFO("logonResponseVO failed");
        // In its turn among the module's alerts: a refusal of an earlier tap on screen is
        // closed first, never covered.
        ModuleAlerts::present(
            reactM6Profile().module.moduleKey(), AlertCause::outcome(),
            [title = text(QStringLiteral("promptInfo")), message, button = text(QStringLiteral("confirmButtonTitile"))] {
                // The alert is created only when its turn comes, so the lambda holds copies of its
                // texts and does not touch the screen.
                auto* alert = new AlertController(title, message);
                alert->addAction(button, AlertAction::Style::Cancel);
                return alert;
            },
            this);
        return;
    }
    QORV_LOG_INFO("logonResponseVO succeeded");
    open(retCode);
}

void ReactM6_LogoTableViewController::open(qint64 session)
{
    // Guards against an answer that arrives with no row chosen, and keeps the row within the
    // table.
    if (selectedRow_ < 0 || selectedRow_ >= kRows) return;
    const int row = selectedRow_;
    // The row and the address are copied because the work below runs on another thread and must
    // not read the screen's members there.
    const QString url = communicateURL_;
    QPointer<ReactM6_LogoTableViewController> self(this);
    // The quick order takes its own record, with market and commodity from the settings, and is
    // created directly on the GUI thread.
    if (row == kRows - 1) {
        OneOrderVO order;
        order.traderID = userName_->text();
        order.sessionID = QString::number(session);
        order.marketID = reactLogonSetting(kQuickMarketSetting, "test");
        order.commodityID = reactLogonSetting(kQuickCommoditySetting, "Ag10");
        order.buyOrSell = 0;
        ViewController* quick = ReactM6Trade().getQuickTradeViewByTradeVO(order, url);
        if (quick && navigationController()) navigationController()->pushViewController(quick, true);
        return;
    }
    TraderVO trader;
    trader.traderID = userName_->text();
    trader.sessionID = QString::number(session);
    trader.marketID = reactLogonSetting(kMarketSetting, "2");
    // The set-up waits for the server: it runs off the GUI thread, the frame is pushed
    // back on it.
    DispatchQueue::global().async([self, trader, row, url] {
        ViewController* frame = ReactM6Trade().gotoMainTradeViewByTradeVO(trader, row, url, nullptr);
        MainQueue::post([self, frame] {
            if (!frame) return;
            // The pointer is tested here, back on the GUI thread, since the screen may have been
            // closed during the set-up. A frame that can no longer be pushed has no owner and is
            // deleted.
            if (self && self->navigationController()) self->navigationController()->pushViewController(frame, true);
            else delete frame;
        });
    });
}

} // namespace qorv
