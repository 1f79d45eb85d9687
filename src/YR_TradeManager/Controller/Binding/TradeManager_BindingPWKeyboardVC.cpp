/*
 * Asks for the protection password on a panel and gives the caller the trader's password it
 * unlocks. Six digits go from the dot entry to entered(), which asks the keyring first if the
 * store is closed; the record is then opened on a worker and opened() judges the answer back on
 * the GUI thread. Two flags steer this: checking_ keeps a second entry out while one is in
 * progress, and answered_ makes finish() the single way out, however the keyboard closes.
 * Callbacks that can come late hold the keyboard through a QPointer and do nothing to it once it
 * is gone.
 */
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingPWKeyboardVC.h"

#include "YR_TradeManager/Controller/Binding/TradeManager_SixDotEntry.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/Utils/TradeManager_BindingModel.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/SecureStore.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QEvent>
#include <QMouseEvent>

namespace qorv {

namespace {
constexpr auto text = tradeManagerText;
constexpr int kPanelHeight = 200;
} // namespace

// The opener is a member so that it can be replaced; by default it is the binding model's own
// function. The widgets are children of the panel, itself a child of this screen, so Qt deletes
// them with it. Their positions come later, from resizeEvent().
TradeManager_BindingPWKeyboardVC::TradeManager_BindingPWKeyboardVC(QWidget* parent)
    : TradeManagerBaseVC(parent), recordOpener(&TradeManager_BindingModel::openRecord)
{
    setObjectName(QStringLiteral("TradeManager_BindingPWKeyboardVC"));
    // An alpha of 102 out of 255 gives the 40 % veil.
    setBackgroundColor(QColor(0, 0, 0, 102));
    panel = new QWidget(this);
    View::setBackgroundColor(panel, Qt::white);
    auto* title = new Label(text("inputProtectionPassword"), panel);
    title->setObjectName(QStringLiteral("keyboardTitle"));
    title->setAlignment(Qt::AlignHCenter);
    closeButton = new Button(QStringLiteral("×"), panel);
    closeButton->setTitleColor(QColor(102, 102, 102));
    passwordView = new TradeManager_SixDotEntry(panel);
    forgetButton = new Button(text("forgetProtectionPassword"), panel);
    unbindingAllButton = new Button(text("unbindingAllTraders"), panel);
    for (Button* b : {forgetButton, unbindingAllButton}) b->setTitleColor(QColor(0, 122, 255));
    keyringLockedLabel = new Label(text(TradeManager_BindingModel::storeClosedTextKey()), panel);
    keyringLockedLabel->setTextColor(QColor(209, 65, 57));
    keyringLockedLabel->setAlignment(Qt::AlignHCenter);
    keyringLockedLabel->setAdjustsFontSizeToFitWidth(true);
    keyringLockedLabel->hide();
    connect(closeButton, &Button::clicked, this, &TradeManager_BindingPWKeyboardVC::closeBtnClick);
    connect(forgetButton, &Button::clicked, this, &TradeManager_BindingPWKeyboardVC::forgetPassword);
    connect(unbindingAllButton, &Button::clicked, this, &TradeManager_BindingPWKeyboardVC::unbindingAll);
    passwordView->setCompleted([this](const QString& entry) { entered(entry); });
    // The keyring gave its key (unlocked at its prompt, however late): the line goes at
    // once, not at the next entry.
    NotificationCenter::defaultCenter().addObserver(QString::fromLatin1(SecureStore::kOpenedNotification), this,
                                                    [this](const Notification&) {
                                                        // Queued on the main queue because the label is a
                                                        // widget and may be touched on the GUI thread only,
                                                        // whichever thread the notification is sent from.
                                                        MainQueue::post(this, [this] { showStoreState(); });
                                                    });
}

bool TradeManager_BindingPWKeyboardVC::presentFor(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record,
                                                  ViewController* presenter,
                                                  std::function<void(const QString&)> returned)
{
    // The storyboard returns a general screen, so the cast checks that it can take a record and a
    // block. If it can't, or there is no presenter, the screen is deleted here, the block is never
    // called and the caller learns of it from the false result.
    ViewController* keyboard =
        Storyboard::instantiate(QStringLiteral("TradeManager_BindingStoryboard"), QStringLiteral("TradeManager_BindingPWKeyboardVC"));
    auto* prompt = dynamic_cast<TradeManager_ProtectionPasswordPrompt*>(keyboard);
    if (!prompt || !presenter) {
        delete keyboard;
        return false;
    }
    // Record and block go in before presenting, since viewWillAppear() already reads the record to
    // decide whether the locked line shows.
    prompt->setBindingTraderVO(record);
    prompt->setReturnBindingPWBlock(std::move(returned));
    keyboard->setModalPresentationStyle(ViewController::PresentationStyle::OverCurrentContext);
    keyboard->setBackgroundColor(QColor(0, 0, 0, 102));
    presenter->presentViewController(keyboard, true);
    return true;
}

ViewController* TradeManager_BindingPWKeyboardVC::windowRoot()
{
    MainWindow* window = MainWindow::keyWindow();
    return window ? window->rootViewController() : nullptr;
}

TextField* TradeManager_BindingPWKeyboardVC::bindingPWTF() const
{
    return passwordView->field();
}

void TradeManager_BindingPWKeyboardVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    passwordView->reset();
}

void TradeManager_BindingPWKeyboardVC::viewWillAppear(bool animated)
{
    TradeManagerBaseVC::viewWillAppear(animated);
    bindingPWTF()->setFocus();
    if (!showStoreState()) return;
    // The keyring may open now (an unlock prompt, or unlocked since the start): the line
    // goes as soon as it does.
    QPointer<TradeManager_BindingPWKeyboardVC> self(this);
    // The answer's own flag is ignored: the state is read again from the store, so the line and
    // the later checks follow one source. The keyboard may be closed before the answer comes,
    // hence the QPointer.
    SecureStore::askForKeyNow([self](bool) {
        if (self) self->showStoreState();
    });
}

// Without a record the store counts as open and the line stays hidden. The text is fetched again
// at each call, so it follows whatever reason the model gives at that moment. Callers use the
// result to decide whether to ask the keyring or to refuse an entry.
bool TradeManager_BindingPWKeyboardVC::showStoreState()
{
    const bool closed = bindingTraderVO && TradeManager_BindingModel::storeClosedFor(*bindingTraderVO);
    keyringLockedLabel->setText(text(TradeManager_BindingModel::storeClosedTextKey()));
    keyringLockedLabel->setVisible(closed);
    return closed;
}

// The tests run from left to right, so the store is looked at only for an activation of this
// window while the caller is still unanswered. An open store ends it there, and the keyring is not
// asked without need.
void TradeManager_BindingPWKeyboardVC::changeEvent(QEvent* event)
{
    TradeManagerBaseVC::changeEvent(event);
    // Back in the window, perhaps from unlocking the keyring elsewhere: while the line
    // shows, the keyring is asked again, and the line goes once it gives its key.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || answered_ || !showStoreState()) return;
    QPointer<TradeManager_BindingPWKeyboardVC> self(this);
    SecureStore::askForKeyNow([self](bool) {
        if (self) self->showStoreState();
    });
}

// The panel keeps its 200 pixels at the bottom edge at any size. On a 375 by 667 screen it starts
// at y 467, and the two lower buttons are 167 wide, at x 20 and x 187. Child positions are
// relative to the panel, not to the screen.
void TradeManager_BindingPWKeyboardVC::resizeEvent(QResizeEvent* event)
{
    TradeManagerBaseVC::resizeEvent(event);
    const int w = width();
    panel->setGeometry(0, height() - kPanelHeight, w, kPanelHeight);
    panel->findChild<Label*>(QStringLiteral("keyboardTitle"))->setGeometry(44, 10, w - 88, 30);
    closeButton->setGeometry(w - 44, 10, 34, 30);
    passwordView->setGeometry(20, 55, w - 40, 50);
    keyringLockedLabel->setGeometry(20, 103, w - 40, 20);
    forgetButton->setGeometry(20, 125, (w - 40) / 2, 40);
    unbindingAllButton->setGeometry(20 + (w - 40) / 2, 125, (w - 40) / 2, 40);
}

// A press inside the panel but beside its controls does nothing; one on the veil closes the
// keyboard with a null password.
void TradeManager_BindingPWKeyboardVC::mousePressEvent(QMouseEvent* event)
{
    if (!panel->geometry().contains(event->position().toPoint())) event_();
}

void TradeManager_BindingPWKeyboardVC::entered(const QString& entry)
{
    // One derivation at a time: the held entry refuses characters, this refuses the rest.
    if (checking_ || answered_ || !bindingTraderVO || !recordOpener) return;
    checking_ = true;
    // From here the dots stay and no characters are taken, so each path that ends the check has to
    // call reset(): keyringAnswered() when the store stays closed, otherwise opened().
    passwordView->holdUntilReset();
    showActivityIndicatorView();
    if (!TradeManager_BindingModel::storeClosedFor(*bindingTraderVO)) {
        openOnWorker(entry);
        return;
    }
    // Checked against a closed store, the right password would fail like a wrong one and
    // count towards the wipe: the keyring is asked first, the entry kept meanwhile.
    QPointer<TradeManager_BindingPWKeyboardVC> self(this);
    SecureStore::askForKeyNow([self, entry](bool) {
        if (self) self->keyringAnswered(entry);
    });
}

// With the store open now, the kept entry goes on to the worker and checking_ stays set until
// opened() clears it. Otherwise the check ends here: indicator off, dots cleared, and the trader
// told, unless the keyboard has been answered meanwhile.
void TradeManager_BindingPWKeyboardVC::keyringAnswered(const QString& entry)
{
    if (!answered_ && bindingTraderVO && !showStoreState()) {
        openOnWorker(entry);
        return;
    }
    checking_ = false;
    hideActivityIndicatorView();
    passwordView->reset();
    if (!answered_) tellStoreClosed();
}

void TradeManager_BindingPWKeyboardVC::openOnWorker(const QString& entry)
{
    QPointer<TradeManager_BindingPWKeyboardVC> self(this);
    const QString user = TradeManager_MemoryData::getInstance()->userName;
    // The worker gets copies of the opener, user name, record and entry, all taken on the GUI
    // thread, so nothing that changes on the screen meanwhile reaches it. The QPointer is only
    // carried through and is tested after the return to the main queue.
    DispatchQueue::global().async([self, opener = recordOpener, user, record = *bindingTraderVO, entry] {
        const QString password = opener(user, record, entry);
        MainQueue::post([self, entry, password] {
            if (self) self->opened(entry, password);
        });
    });
}

void TradeManager_BindingPWKeyboardVC::opened(const QString& entry, const QString& tradePassword)
{
    checking_ = false;
    hideActivityIndicatorView();
    passwordView->reset();
    if (answered_) return;   // closed another way meanwhile: the caller has had its nil
    // A null answer with the store closed says nothing about the digits, as the keyring may have
    // locked while the worker ran. This test has to come before checkOutBindingPWD(), which would
    // treat the entry as wrong and count it.
    if (tradePassword.isNull() && showStoreState()) {
        tellStoreClosed();
        return;
    }
    // Null here means that an alert has been put up; the keyboard then stays open, either for
    // another try or until the limit alert is confirmed.
    const QString password = checkOutBindingPWD(entry, tradePassword);
    if (!password.isNull()) finish(password);
}

void TradeManager_BindingPWKeyboardVC::tellStoreClosed()
{
    auto* alert = new AlertController(text("promptInfo"), text(TradeManager_BindingModel::storeClosedTextKey()));
    alert->addAction(text("confirmButtonTitile"), AlertAction::Style::Default);
    AlertController::presentOnKeyWindow(alert);
}

// The model compares entry and answer, keeps the count and returns one of three outcomes. An
// opened record gives its password at once; the other two put up an alert and return null, so the
// caller must not finish on null.
QString TradeManager_BindingPWKeyboardVC::checkOutBindingPWD(const QString& entry, const QString& opened)
{
    if (!bindingTraderVO) return QString();
    const auto checked = TradeManager_BindingModel::entryOpened(entry, opened);
    using Outcome = TradeManager_BindingModel::Entry::Outcome;
    if (checked.outcome == Outcome::Opened) return checked.tradePassword;
    QPointer<TradeManager_BindingPWKeyboardVC> self(this);
    if (checked.outcome == Outcome::LimitReached) {
        auto* alert = new AlertController(
            text("promptInfo"),
            text("Amounts of input errors, in order to ensure the safety of account, the system will delete before you "
                 "save the password information and unbound"));
        // The bindings are removed when the alert is confirmed, not when it appears. The removal
        // does not need the keyboard, so it also runs if that has gone; only the null answer to
        // the caller depends on it.
        alert->addAction(text("confirmButtonTitile"), AlertAction::Style::Default, [self](AlertAction*) {
            TradeManager_BindingModel::allBoundRemoved();
            if (self) self->finish(QString());
        });
        AlertController::presentOnKeyWindow(alert);
        return QString();
    }
    auto* alert = new AlertController(text("promptInfo"),
                                      text("To protect the password input error, you can also input") +
                                          QString::number(checked.remaining) + text("times"));
    alert->addAction(text("confirmButtonTitile"), AlertAction::Style::Default);
    AlertController::presentOnKeyWindow(alert);
    return QString();
}

// Shared by the forgotten password and by unbinding everything, which differ in their message
// alone. Confirming removes all bindings and then answers null; cancelling removes nothing and
// puts the cursor back in the entry, with the caller still waiting.
void TradeManager_BindingPWKeyboardVC::confirmRemoval(const char* messageKey)
{
    recoverViewFrame();
    QPointer<TradeManager_BindingPWKeyboardVC> self(this);
    auto* alert = new AlertController(text("promptInfo"), text(messageKey));
    alert->addAction(text("confirmButtonTitile"), AlertAction::Style::Default, [self](AlertAction*) {
        TradeManager_BindingModel::allBoundRemoved();
        if (self) self->finish(QString());
    });
    alert->addAction(text("cancelButtonTitile"), AlertAction::Style::Cancel, [self](AlertAction*) {
        if (self) self->bindingPWTF()->setFocus();
    });
    AlertController::presentOnKeyWindow(alert);
}

void TradeManager_BindingPWKeyboardVC::forgetPassword()
{
    confirmRemoval("Because you forgot the password protection, in order to ensure the safety of account, the system "
                   "will delete before you save the password information and unbound");
}

void TradeManager_BindingPWKeyboardVC::unbindingAll()
{
    confirmRemoval("Unbundling binding function will fail after all, determine the solution to all of them");
}

void TradeManager_BindingPWKeyboardVC::closeBtnClick()
{
    finish(QString());
}

void TradeManager_BindingPWKeyboardVC::event_()
{
    finish(QString());
}

// Marking the answer first turns any further call into a no-op, for instance a tap on the veil
// after the close button. The block is moved into a local before dismissal, so calling it
// afterwards touches no member, even if the keyboard has been deleted by then. It runs last so
// that the caller can present its own screen.
void TradeManager_BindingPWKeyboardVC::finish(const QString& tradePassword)
{
    if (answered_) return;
    answered_ = true;
    recoverViewFrame();
    auto block = std::move(returnBindingPWBlock);
    dismissViewController(false);
    if (block) block(tradePassword);
}

} // namespace qorv
