/*
 * Leads the trader from an introduction to a protection password typed twice, and on to the
 * binding list. The introductions share a base that lays them out and pushes the password screen.
 * That screen collects two passes through one entry, compares them, has the hash prepared on a
 * worker and then, back on the GUI thread, hands the password to the list and to the binding
 * model. The agreement page stands apart and loads its text on a worker in the same manner.
 */
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingSetupScreens.h"

#include "YR_TradeManager/Controller/Binding/TradeManager_BindingListVC.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_SixDotEntry.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/Utils/TradeManager_BindingCipher.h"
#include "YR_TradeManager/Utils/TradeManager_BindingModel.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>

namespace qorv {

namespace {
constexpr auto text = tradeManagerText;
const QString kBindingStoryboard = QStringLiteral("TradeManager_BindingStoryboard");
// The pass waits for the entry's own reset, as the phone's screen does.
constexpr int kNextPassDelayMs = 30;

// A screen that can't be pushed because there is no navigation stack has no owner and is deleted
// here. When the storyboard gave none, deleting null does nothing.
void pushBindingScreen(ViewController* from, const char* identifier)
{
    ViewController* next = Storyboard::instantiate(kBindingStoryboard, QString::fromLatin1(identifier));
    if (next && from->navigationController()) from->navigationController()->pushViewController(next, true);
    else delete next;
}
} // namespace

BindingIntroductionLayout bindingIntroductionLayout(double screenWidth, double screenHeight)
{
    // The pictures keep their drawn proportions (7:8) at half the screen width each.
    return {(screenWidth * 0.5 - 40) * 1.1428571939468384, screenWidth > 375 ? screenHeight - 108 : 563};
}

// ---------------------------------------------------------------- introductions

TradeManager_BindingIntroductionBase::TradeManager_BindingIntroductionBase(const char* explanationKey, QWidget* parent)
    : TradeManagerBaseVC(parent)
{
    setBackgroundColor(Qt::white);
    // Both pictures are coloured boxes that hold a caption. The same object name is used in each,
    // since resizeEvent() looks the caption up within its own box.
    for (int i = 0; i < 2; ++i) {
        images_[i] = new QWidget(this);
        View::setBackgroundColor(images_[i], i == 0 ? QColor(253, 236, 234) : QColor(232, 241, 253));
        auto* caption = new Label(text(i == 0 ? "bindingIntroduceOne" : "bindingIntroduceTwo"), images_[i]);
        caption->setAlignment(Qt::AlignHCenter);
        caption->setNumberOfLines(0);
        caption->setObjectName(QStringLiteral("caption"));
    }
    explanation_ = new Label(text(explanationKey), this);
    explanation_->setNumberOfLines(0);
    explanation_->setTextColor(QColor(102, 102, 102));
    startButton = new Button(text("startBinding"), this);
    startButton->setTitleColor(Qt::white);
    startButton->setBackgroundColor(QColor(0, 122, 255));
    Layer::of(startButton)->setCornerRadius(4);
}

// The layout is reckoned from the whole window, not from this widget, whose own size may not be
// settled when the view loads. The results are kept in members because resizeEvent() places
// everything by them.
void TradeManager_BindingIntroductionBase::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    setNavigationItemTitle(text("bindingIntroduceTitle"));
    const QSize screen = window() ? window()->size() : size();
    const auto layout = bindingIntroductionLayout(screen.width(), screen.height());
    imageHight1 = imageHight2 = layout.imageHight;
    contentViewHeight = layout.contentViewHeight;
}

void TradeManager_BindingIntroductionBase::resizeEvent(QResizeEvent* event)
{
    TradeManagerBaseVC::resizeEvent(event);
    const int w = width();
    // Each picture leaves 40 pixels of its half free, and qMax keeps a very narrow window from
    // giving a negative width. At a width of 375 both are 147 wide, at x 20 and x 207.
    const int side = qMax(0, w / 2 - 40);
    for (int i = 0; i < 2; ++i) {
        images_[i]->setGeometry(i == 0 ? 20 : w / 2 + 20, 20, side, int(imageHight1));
        images_[i]->findChild<Label*>(QStringLiteral("caption"))->setGeometry(images_[i]->rect().adjusted(6, 6, -6, -6));
    }
    explanation_->setGeometry(20, int(imageHight1) + 40, w - 40, 120);
    // The button follows the shorter of content and widget, so it stays in view in a low window:
    // with content 563 and a widget 500 high its top is at 500 - 74 = 426.
    startButton->setGeometry(20, qMin(int(contentViewHeight), height()) - 74, w - 40, 44);
}

void TradeManager_BindingIntroductionBase::pushSetPassword()
{
    pushBindingScreen(this, "TradeManager_BindingSetPasswordVC");
}

TradeManager_BindingIntroduceVC::TradeManager_BindingIntroduceVC(QWidget* parent)
    : TradeManager_BindingIntroductionBase("bindingIntroduceText", parent)
{
    setObjectName(QStringLiteral("TradeManager_BindingIntroduceVC"));
    connect(startButton, &Button::clicked, this, &TradeManager_BindingIntroduceVC::startBindingBtnClick);
}

// Binding is complete with two bound traders, so with fewer than two in the history it could not
// be finished. The trader is told so here, before setting a password.
void TradeManager_BindingIntroduceVC::startBindingBtnClick()
{
    if (TradeManager_MemoryDataCacheTools::getHistoryTradesArray().size() < 2) {
        auto* alert = new AlertController(text("promptInfo"), text("needMoreTrader"));
        alert->addAction(text("confirmButtonTitile"), AlertAction::Style::Default);
        AlertController::presentOnKeyWindow(alert);
        return;
    }
    pushSetPassword();
}

TradeManager_MarketBindingIntroduceVC::TradeManager_MarketBindingIntroduceVC(QWidget* parent)
    : TradeManager_BindingIntroductionBase("marketBindingIntroduceText", parent)
{
    setObjectName(QStringLiteral("TradeManager_MarketBindingIntroduceVC"));
    // This introduction is connected straight to the password screen and does not count the
    // history traders first.
    connect(startButton, &Button::clicked, this, &TradeManager_MarketBindingIntroduceVC::pushSetPassword);
}

// ---------------------------------------------------------------- agreement

TradeManager_BindingServiceProtocolContentVC::TradeManager_BindingServiceProtocolContentVC(QWidget* parent)
    : TradeManagerBaseVC(parent)
{
    setObjectName(QStringLiteral("TradeManager_BindingServiceProtocolContentVC"));
    setBackgroundColor(Qt::white);
    protocolContentTV = new QPlainTextEdit(this);
    protocolContentTV->setFrameShape(QFrame::NoFrame);
}

// The member id decides between two bundled texts: exactly "-1" takes the first, and any other
// value, an empty one included, takes the second.
QString TradeManager_BindingServiceProtocolContentVC::agreementPath()
{
    const bool noMember = TradeManager_MemoryData::getInstance()->MEMBERID == QLatin1String("-1");
    return Bundle(TradeManagerCommunicate::bundleName())
        .path(noMember ? QStringLiteral("服务协议.txt") : QStringLiteral("定制市场多账户绑定协议.txt"));
}

void TradeManager_BindingServiceProtocolContentVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    setNavigationItemTitle(text("bindingAgreementTitle"));
    // The path is worked out before the worker starts, as it depends on the shared memory data;
    // the worker then needs the path alone.
    const QString path = agreementPath();
    QPointer<TradeManager_BindingServiceProtocolContentVC> self(this);
    DispatchQueue::global().async([self, path] {
        QString content;
        QFile file(path);
        // A missing file leaves the page empty.
        if (!path.isNull() && file.open(QIODevice::ReadOnly)) content = QString::fromUtf8(file.readAll());
        // The page may be closed while the file is read. Both the test of the pointer and the
        // change to the text view happen on the GUI thread, so the page can't vanish between them.
        MainQueue::post([self, content] {
            if (!self) return;
            self->protocolContentTV->setPlainText(content);
            self->protocolContentTV->setReadOnly(true);
        });
    });
}

void TradeManager_BindingServiceProtocolContentVC::resizeEvent(QResizeEvent* event)
{
    TradeManagerBaseVC::resizeEvent(event);
    protocolContentTV->setGeometry(rect().adjusted(12, 8, -12, -8));
}

// ---------------------------------------------------------------- set the password

TradeManager_BindingSetPasswordVC::TradeManager_BindingSetPasswordVC(QWidget* parent)
    : TradeManagerBaseVC(parent), hashPreparer(&TradeManager_BindingCipher::prepareSetUp)
{
    setObjectName(QStringLiteral("TradeManager_BindingSetPasswordVC"));
    setBackgroundColor(QColor(240, 240, 240));
    promptLabel = new Label(text("setProtectionPassword"), this);
    promptLabel->setAlignment(Qt::AlignHCenter);
    passwordView = new TradeManager_SixDotEntry(this);
    cancelButton = new Button(text("cancelBindingTitle"), this);
    cancelButton->setTitleColor(QColor(0, 122, 255));
    connect(cancelButton, &Button::clicked, this, &TradeManager_BindingSetPasswordVC::cancelBtnclick);
    QPointer<TradeManager_BindingSetPasswordVC> self(this);
    // One entry serves both passes, and isFirst says which of the two texts receives the digits.
    // The step to the next pass is delayed, so the pointer is tested again when it runs.
    passwordView->setCompleted([self](const QString& entry) {
        if (!self) return;
        (self->isFirst ? self->firstPassword : self->secondPassword) = entry;
        MainQueue::after(kNextPassDelayMs, self.data(), [self] {
            if (self) self->inputAgain();
        });
    });
}

TextField* TradeManager_BindingSetPasswordVC::passwordTF() const
{
    return passwordView->field();
}

// Each appearance begins with the first pass, also on the way back from the list, so an earlier
// half-finished set-up is never continued. The old firstPassword may remain, but the next first
// pass overwrites it before it is compared.
void TradeManager_BindingSetPasswordVC::viewWillAppear(bool animated)
{
    TradeManagerBaseVC::viewWillAppear(animated);
    setNavigationItemTitle(text("setProtectionPasswordTitle"));
    passwordView->reset();
    isFirst = true;
    passwordTF()->setFocus();
}

void TradeManager_BindingSetPasswordVC::resizeEvent(QResizeEvent* event)
{
    TradeManagerBaseVC::resizeEvent(event);
    const int w = width();
    promptLabel->setGeometry(20, 40, w - 40, 30);
    passwordView->setGeometry(20, 90, w - 40, 50);
    cancelButton->setGeometry(20, 170, w - 40, 44);
}

// Clears the entry and changes the prompt only. The pass is left to the callers: inputAgain()
// moves on to the second, a mismatch goes back to the first.
void TradeManager_BindingSetPasswordVC::startOver(const QString& prompt)
{
    passwordView->reset();
    promptLabel->setText(prompt);
}

// Runs after each completed entry. With 123456 typed twice, the first call finds isFirst true,
// asks for the repeat and clears the flag; the second call goes to checkTheResults(), which finds
// both texts equal.
void TradeManager_BindingSetPasswordVC::inputAgain()
{
    if (!isFirst) {
        checkTheResults();
        return;
    }
    startOver(text("inputAgain"));
    isFirst = false;
}

void TradeManager_BindingSetPasswordVC::checkTheResults()
{
    if (firstPassword == secondPassword) {
        // One derivation at a time: entries typed meanwhile are not a second set-up.
        if (preparing_ || !navigationController()) return;
        preparing_ = true;
        showActivityIndicatorView();
        QPointer<TradeManager_BindingSetPasswordVC> self(this);
        const QString user = TradeManager_MemoryData::getInstance()->userName;
        // Preparing the hash is slow and would hold up the window on the GUI thread. The worker
        // has its own copy of the password, and the same copy comes back to passwordPrepared(), so
        // later typing can't change what is handed on. An empty preparer skips the derivation and
        // the flow still continues.
        DispatchQueue::global().async([self, prepare = hashPreparer, user, protection = firstPassword] {
            if (prepare) prepare(user, protection);
            MainQueue::post([self, protection] {
                if (self) self->passwordPrepared(protection);
            });
        });
        return;
    }
    // After a mismatch such as 123456 and 123465 neither text counts: the prompt asks for a new
    // password and the next entry is a first pass again, because the trader can't tell which of
    // the two was mistyped.
    startOver(QStringLiteral("请先设置6位数保护密码"));
    isFirst = true;
    auto* alert = new AlertController(QStringLiteral("提示信息"), QStringLiteral("两次密码不一致请重新输入"));
    alert->addAction(QStringLiteral("确  定"), AlertAction::Style::Cancel);
    AlertController::presentOnKeyWindow(alert);
}

// Back on the GUI thread, the busy state ends first, so the screen can be used again even when no
// list can be shown.
void TradeManager_BindingSetPasswordVC::passwordPrepared(const QString& protection)
{
    preparing_ = false;
    hideActivityIndicatorView();
    auto* list = qobject_cast<TradeManager_BindingListVC*>(
        Storyboard::instantiate(kBindingStoryboard, QStringLiteral("TradeManager_BindingListVC")));
    // The trader may have left the navigation stack during the derivation. Returning here, before
    // protectionPasswordSet(), means that the model is not told of a password for which no list
    // opens.
    if (!list || !navigationController()) {
        delete list;
        return;
    }
    // The password is set before the push, because the list binds traders under it and must have
    // it by the time its buttons can be pressed.
    list->bindingPassword = protection;
    TradeManager_BindingModel::protectionPasswordSet(protection);
    navigationController()->pushViewController(list, true);
}

// The model is told to drop the set-up before the screens go, and this happens even without a
// navigation stack. With one, the trader returns to its first screen, past the introduction.
void TradeManager_BindingSetPasswordVC::cancelBtnclick()
{
    TradeManager_BindingModel::setUpCancelled();
    if (navigationController()) navigationController()->popToRootViewController(true);
}

} // namespace qorv
