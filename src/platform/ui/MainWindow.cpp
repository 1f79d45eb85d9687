#include "platform/ui/MainWindow.h"

#include "platform/ui/AlertController.h"
#include "platform/ui/BackKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/WaitGiveUp.h"
#include "platform/ui/Style.h"
#include "platform/ui/ViewController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>

namespace qorv {

namespace {
QList<QPointer<MainWindow>>& windows()
{
    static QList<QPointer<MainWindow>> list;
    return list;
}
bool fontInstalled = false;

// The back keys reach the window before the widget with the focus: a field being edited,
// a list clicked into or a panel's key filter would each take them first and the trader
// would press Escape in vain. A back key the window finds nothing to step back through
// goes on to the focused widget as before.
class BackKeyRouter : public QObject {
public:
    explicit BackKeyRouter(MainWindow* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isBackKey(key->key(), key->modifiers())) return false;
        if (static_cast<QWidget*>(watched)->window() != window_ || !window_->goBack()) return false;
        // Taken: the key travels no further, to the widget or up to its parents.
        key->accept();
        return true;
    }

private:
    MainWindow* window_;
};

// Whether widget a is drawn over widget b: a inside b, or a's branch raised above b's
// under their nearest common ancestor.
bool isAbove(const QWidget* a, const QWidget* b)
{
    if (b->isAncestorOf(a)) return true;
    if (a->isAncestorOf(b)) return false;
    for (const QWidget* branchB = b; branchB; branchB = branchB->parentWidget()) {
        const QWidget* common = branchB->parentWidget();
        if (!common || !common->isAncestorOf(a)) continue;
        const QWidget* branchA = a;
        while (branchA->parentWidget() != common) branchA = branchA->parentWidget();
        const QObjectList& order = common->children();
        return order.indexOf(const_cast<QWidget*>(branchA)) > order.indexOf(const_cast<QWidget*>(branchB));
    }
    return false;
}
} // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent)
{
    if (!fontInstalled) {
        Fonts::installApplicationFont();
        fontInstalled = true;
    }
    setWindowTitle(QApplication::applicationName());
    resize(int(Screen::kPhoneWidth), int(Screen::kPhoneHeight));
    setMinimumSize(320, 480);
    // The window holds the focus when no field is edited (see InputViews).
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colors::white());
    setPalette(pal);
    windows().append(this);
    qApp->installEventFilter(new BackKeyRouter(this));
}

MainWindow::~MainWindow()
{
    windows().removeAll(this);
    windows().removeAll(nullptr);
}

MainWindow* MainWindow::keyWindow()
{
    auto& list = windows();
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list[i]) return list[i];
    }
    return nullptr;
}

void MainWindow::makeKeyAndVisible()
{
    windows().removeAll(this);
    windows().append(this);
    show();
    raise();
    activateWindow();
}

void MainWindow::setRootViewController(ViewController* controller)
{
    if (controller == root_) return;
    QPointer<ViewController> old = root_;
    if (old) {
        if (old->appearanceState() != ViewController::AppearanceState::Disappeared) {
            old->beginAppearanceTransition(false, false);
            old->endAppearanceTransition();
        }
        // What the old root presents goes with it (deleted when the root is): each hears
        // why, so that an alert lost this way leaves a trace.
        if (ViewController* above = old->presentedViewController()) above->tellEnded(ViewController::kDeletedWithRoot, true);
        old->hide();
        old->deleteLater();
    }
    root_ = controller;
    if (!controller) {
        emit rootViewControllerChanged(nullptr);
        return;
    }
    controller->setParent(this);
    controller->setGeometry(rect());
    controller->loadViewIfNeeded();
    controller->lower();
    controller->show();
    if (isVisible()) {
        controller->beginAppearanceTransition(true, false);
        controller->endAppearanceTransition();
    }
    emit rootViewControllerChanged(controller);
}

ViewController* MainWindow::rootViewController() const
{
    return root_.data();
}

ViewController* MainWindow::topViewController() const
{
    return root_ ? root_->topPresentedViewController() : nullptr;
}

void MainWindow::endEditing()
{
    InputViews::endEditing(this);
}

bool MainWindow::goBack()
{
    // A wait the trader may leave is what back leaves first: the screen under it is not
    // the trader's to leave while it waits.
    if (ProgressHUD* waiting = WaitGiveUp::in(this)) return WaitGiveUp::giveUp(waiting);
    // An alert answers the keys itself (its cancel, a notice's one button); nothing behind
    // it steps back.
    if (AlertController* alert = AlertController::topAlert(); alert && alert->isVisible() && alert->window() == this)
        return false;
    // An input view open in place of the keyboard that has its own way back (an order
    // keypad) takes the keys first: it goes, and the screen under it stays.
    if (QWidget* field = InputViews::activeField(); field && field->window() == this) {
        QWidget* view = InputViews::inputView(field);
        QWidget* panel = InputViews::activePanel();
        if (view && WayBack::has(view) && panel && panel->isVisible()) return WayBack::take(view);
    }
    // The screen on top is the last shown one in the window's stacking order: the root, or
    // what a screen presented over the window (an alert, a search), whichever screen
    // presented it, or a sheet laid on the window itself.
    QWidget* top = nullptr;
    const QObjectList layers = children();
    for (auto it = layers.crbegin(); it != layers.crend() && !top; ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (w && w->isVisible() && (qobject_cast<ViewController*>(w) || WayBack::has(w) || DialogKeys::of(w))) top = w;
    }
    if (!top) return false;
    // What answers the back keys on that screen: a dialog holding the keys or a sheet or
    // page with its way back, the topmost first (they lie over the screen's content, a
    // panel inside a page included, and a bar's arrow would go back behind them); else the
    // innermost shown bar with its arrow up (a tab's navigation inside the tab bar, a
    // navigation presented over the window; bars of hidden tabs and covered screens are not
    // shown and do not count; a screen may stand its own leaving button where the arrow
    // would be, marked to take the back key).
    QWidget* holder = nullptr;
    QList<QWidget*> holders = top->findChildren<QWidget*>();
    holders.prepend(top);
    for (QWidget* w : std::as_const(holders))
        if (w->isVisible() && (WayBack::has(w) || DialogKeys::of(w)) && (!holder || isAbove(w, holder))) holder = w;
    if (holder) {
        if (!WayBack::take(holder)) DialogKeys::of(holder)->back();
        return true;
    }
    NavigationBar* chosen = nullptr;
    for (NavigationBar* bar : top->findChildren<NavigationBar*>())
        if (bar->isVisible() && bar->backKeyButton() && (!chosen || isAbove(bar, chosen))) chosen = bar;
    if (!chosen) return false;
    chosen->backKeyButton()->click();
    return true;
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (isBackKey(event->key(), event->modifiers()) && goBack()) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (root_) root_->setGeometry(rect());
}

void MainWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!focusWidget()) setFocus(Qt::OtherFocusReason);
    if (root_ && root_->appearanceState() == ViewController::AppearanceState::Disappeared) {
        root_->beginAppearanceTransition(true, false);
        root_->endAppearanceTransition();
    }
}

void MainWindow::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (e->spontaneous()) return;   // minimised: the screens stay "on screen"
    if (root_ && root_->appearanceState() == ViewController::AppearanceState::Appeared) {
        root_->beginAppearanceTransition(false, false);
        root_->endAppearanceTransition();
    }
}

} // namespace qorv
