/*
 * Runs a logon as a chain of three requests and then offers a button for each listed page. A tap
 * on an account sets the current user and sends the logon; each accepted reply stores its result
 * in the shared session and starts the next request, and the last one swaps the account buttons
 * for the page buttons. The order matters, because the bank and pool queries run in the session
 * that the logon reply has set. A callback that stops early leaves the visible area unchanged.
 */
#include "BankM6/BankM6_WelcomeVC.h"

#include "BankM6/BankM6_MemoryData.h"
#include "BankM6/BankM6_SystemTools.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "platform/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/View.h"

#include <QPointer>

namespace qorv {

QString BankM6_WelcomeVC::TestValues::credentialOf(const QString& traderID) const
{
    // The first trader is compared first, so if both settings hold the same ID the first
    // credential is used.
    if (traderID == firstTraderID) return firstCredential;
    if (traderID == secondTraderID) return secondCredential;
    return QString();
}

BankM6_WelcomeVC::TestValues BankM6_WelcomeVC::testValues()
{
    // Values are given in the order of the struct's members. All of them are strings, so a
    // misplaced line would compile and fill the wrong member.
    return {Settings::string(kServerUrlKey, QStringLiteral("http://127.0.0.1:5012/bank-frontend/mobileHttpServlet")),
            Settings::string(kMarketIDKey, QStringLiteral("3086")),
            Settings::string(kMarketNameKey, QStringLiteral("千瓦演示交易中心")),
            Settings::string(kFirstTraderKey, QStringLiteral("bank001")),
            Settings::string(kSecondTraderKey, QStringLiteral("bank002")),
            Settings::string(kPasswordKey, QStringLiteral("888888")),
            Settings::string(kFirstCredentialKey, QStringLiteral("QORV-BANK-TEST-1")),
            Settings::string(kSecondCredentialKey, QStringLiteral("QORV-BANK-TEST-2"))};
}

const QList<BankM6_WelcomeVC::Page>& BankM6_WelcomeVC::pages()
{
    // Positions matter: the constructor makes one button per entry and binds it to the entry's
    // index, which openPage looks up again. The list is built at the first call and shared
    // afterwards.
    static const QList<Page> kPages = {
        {"BankM6_InOutFundPage", "BankM6_InOutFundMainTraderVC", "welcomeInOutFund"},
        {"BankM6_ContractPage", "BankM6_ContractMainVC", "welcomeContract"},
        {"BankM6_FundTransferPage", "BankM6_FundTransferMainTraderVC", "welcomeFundTransfer"},
        {"BankM6_FundFlowPage", "BankM6_FundsSystemFlowQueryVC", "welcomeFundFlow"},
        {"BankM6_FundQueryPage", "BankM6_FundQueryVC", "welcomeFundQuery"},
        {"BankM6_SubPages", "BankM6_ChangeUserInfoVC", "changeUserInfo"},
        {"BankM6_SubPages", "BankM6_ChangeFundPasswordVC", "changeFundPassword"},
    };
    return kPages;
}

BankM6_WelcomeVC::BankM6_WelcomeVC(QWidget* parent)
    : BankM6_BaseVC(parent), accountSelectBGView(new QWidget(this)), selectContentBGView(new QWidget(this))
{
    setObjectName(QStringLiteral("BankM6_WelcomeVC"));
    accountSelectBGView->setObjectName(QStringLiteral("accountSelectBGView"));
    selectContentBGView->setObjectName(QStringLiteral("selectContentBGView"));
    // Read before the buttons are made, since their titles contain the trader IDs. The screen
    // keeps this copy, so a setting changed later takes effect only in a new screen.
    values_ = testValues();
    const auto accountButton = [this](const QString& traderID) {
        auto* b = new Button(text(QStringLiteral("welcomeAccount")).arg(traderID), accountSelectBGView);
        b->setTitleColor(Qt::white);
        b->setBackgroundColor(QColor(233, 50, 51));
        Layer::of(b)->setCornerRadius(5);
        return b;
    };
    firstAccountButton = accountButton(values_.firstTraderID);
    secondAccountButton = accountButton(values_.secondTraderID);
    connect(firstAccountButton, &Button::clicked, this, [this] { buttonFirstAcocuntClicked(); });
    connect(secondAccountButton, &Button::clicked, this, [this] { buttonSecondAccountClicked(); });
    for (int i = 0; i < pages().size(); ++i) {
        auto* b = new Button(text(QString::fromLatin1(pages().at(i).titleKey)), selectContentBGView);
        b->setTitleColor(Qt::white);
        b->setBackgroundColor(QColor(64, 120, 200));
        Layer::of(b)->setCornerRadius(5);
        // The index is captured by value; a reference to the loop variable would dangle once the
        // constructor has returned.
        connect(b, &Button::clicked, this, [this, i] { openPage(i); });
        pageButtons << b;
    }
}

void BankM6_WelcomeVC::viewDidLoad()
{
    BankM6_BaseVC::viewDidLoad();
    View::setBackgroundColor(this, QColor(239, 239, 239));
    // A session of its own on the test server: fresh catalogues, nobody logged on yet.
    BankM6_MemoryData::getInstance()->setUpServer(values_.serverUrl, values_.marketID, values_.marketName);
    showAccountChoice();
}

void BankM6_WelcomeVC::showAccountChoice()
{
    selectContentBGView->hide();
    accountSelectBGView->show();
}

void BankM6_WelcomeVC::buttonFirstAcocuntClicked()
{
    // Set before the logon is sent, because queryLogin takes the trader, the credential and the
    // stored random key from this member.
    currentUserID_ = values_.firstTraderID;
    queryLogin();
}

void BankM6_WelcomeVC::buttonSecondAccountClicked()
{
    currentUserID_ = values_.secondTraderID;
    queryLogin();
}

bool BankM6_WelcomeVC::queryLogin()
{
    const auto memory = BankM6_MemoryData::existing();
    // Nothing is sent without a session to log on in or a chosen account.
    if (!memory || currentUserID_.isEmpty()) return false;
    // The logon names its trader in U, which every bank send fills from the session.
    memory->setTrader(currentUserID_, 0);
    auto request = std::make_shared<LogonReqVO>();
    request->password = values_.password;
    request->encryptStr = values_.credentialOf(currentUserID_);
    request->randomKey = BankM6_NSUserDefaultsTools::getRandomKeyWithUserID(currentUserID_);
    // The callback gets its own copy of the ID. A tap on the other account while the request is
    // out changes currentUserID_, and the random key of this reply would then be stored under the
    // wrong trader.
    const QString userID = currentUserID_;
    QPointer<BankM6_WelcomeVC> self(this);
    return sendRequest<LogonRepVO>(request, [self, userID](TypedReply<LogonRepVO> reply) {
        // The screen may be gone when the reply comes, so the pointer is tested before acceptReply
        // is called on it.
        if (!self || !self->acceptReply(reply, "###登录请求出错:%@")) return;
        const auto memory = BankM6_MemoryData::existing();
        if (!memory || !reply->result) return;
        const auto& result = *reply->result;
        // The logon's return code is the session.
        memory->setTrader(result.traderID.isEmpty() ? userID : result.traderID, result.retCode());
        // Stored under the ID that was tapped, not the one the server returned, because the next
        // logon looks the key up by the tapped ID.
        BankM6_NSUserDefaultsTools::setRandomKey(result.randomKey, userID);
        // Sent only now that the session holds the trader and the session number from the reply.
        self->queryBankInfo();
    });
}

bool BankM6_WelcomeVC::queryBankInfo()
{
    QPointer<BankM6_WelcomeVC> self(this);
    return sendRequest<BankM6_BanksInfoQueryResponseVO>(
        std::make_shared<BankM6_BanksInfoQueryRequestVO>(), [self](TypedReply<BankM6_BanksInfoQueryResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###银行信息请求出错:%@")) return;
            const auto memory = BankM6_MemoryData::existing();
            if (!memory) return;
            // A reply without a list publishes an empty table, which replaces the rows of an
            // earlier logon instead of leaving them in place.
            memory->publish(BankM6_MemoryData::kBankInfoArray, reply->resultList ? freezeRows(reply->resultList->RECs)
                                                                                 : BankM6_MemoryData::BankRows());
            self->queryFundsPool();
        });
}

bool BankM6_WelcomeVC::queryFundsPool()
{
    QPointer<BankM6_WelcomeVC> self(this);
    return sendRequest<BankM6_FundspoolInfoQueryResponseVO>(
        std::make_shared<BankM6_FundspoolInfoQueryRequestVO>(),
        [self](TypedReply<BankM6_FundspoolInfoQueryResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###资金池信息请求出错:%@")) return;
            const auto memory = BankM6_MemoryData::existing();
            if (!memory) return;
            // As with the banks, no list means an empty table. Both catalogues are in the session
            // before any page button can be seen.
            memory->publish(BankM6_MemoryData::kFundsPoolArray, reply->resultList ? freezeRows(reply->resultList->RECs)
                                                                                  : BankM6_MemoryData::PoolRows());
            self->tools().showInfoFrameWithContentString(
                QStringLiteral("用户登录成功，用户ID:%1").arg(self->currentUserID_), self);
            self->accountSelectBGView->hide();
            self->selectContentBGView->show();
            self->relayoutButtons();
        });
}

bool BankM6_WelcomeVC::openPage(int index)
{
    // The bounds are checked here because the function is public and at() requires a valid index;
    // with seven pages, 0 to 6 pass.
    if (index < 0 || index >= pages().size()) return false;
    NavigationController* nav = navigationController();
    if (!nav) return false;
    const Page& page = pages().at(index);
    ViewController* screen =
        Storyboard::instantiate(QString::fromLatin1(page.storyboard), QString::fromLatin1(page.identifier));
    // No screen could be made for this storyboard and identifier, so the navigation stack stays as
    // it is.
    if (!screen) return false;
    nav->pushViewController(screen, true);
    return true;
}

void BankM6_WelcomeVC::resizeEvent(QResizeEvent* event)
{
    BankM6_BaseVC::resizeEvent(event);
    relayoutButtons();
}

void BankM6_WelcomeVC::relayoutButtons()
{
    const int w = width();
    // Both areas start at the same place, as only one of them is shown at a time. The account
    // buttons take 10 to 54 and 64 to 108 of the 120 pixels.
    accountSelectBGView->setGeometry(0, 20, w, 120);
    firstAccountButton->setGeometry(30, 10, w - 60, 44);
    secondAccountButton->setGeometry(30, 64, w - 60, 44);
    selectContentBGView->setGeometry(0, 20, w, 350);
    // The buttons are 48 pixels apart and 40 high, so the seventh runs from 293 to 333, inside the
    // area's 350. An eighth would run from 341 to 381 and be cut off, so a longer page list needs
    // a higher area.
    for (int i = 0; i < pageButtons.size(); ++i) pageButtons.at(i)->setGeometry(30, 5 + i * 48, w - 60, 40);
}

} // namespace qorv
