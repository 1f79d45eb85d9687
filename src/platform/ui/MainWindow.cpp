#include "platform/ui/MainWindow.h"

#include "platform/ui/BackKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/NavigationController.h"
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
    // The screen on top is the last shown one in the window's stacking order: the root, or
    // what a screen presented over the window (an alert, a search), whichever screen
    // presented it.
    ViewController* top = nullptr;
    const QObjectList layers = children();
    for (auto it = layers.crbegin(); it != layers.crend() && !top; ++it) {
        auto* vc = qobject_cast<ViewController*>(*it);
        if (vc && vc->isVisible()) top = vc;
    }
    if (!top) return false;
    // The innermost shown bar with its arrow up: a tab's navigation inside the tab bar, a
    // navigation presented over the window; bars of hidden tabs and covered screens are
    // not visible and do not count. A screen may stand its own leaving button where the
    // arrow would be (marked to take the back key): that counts as the arrow.
    QAbstractButton* chosen = nullptr;
    int chosenDepth = -1;
    QList<NavigationBar*> bars = top->findChildren<NavigationBar*>();
    for (NavigationBar* bar : bars) {
        QAbstractButton* button = bar->isVisible() ? bar->backKeyButton() : nullptr;
        if (!button) continue;
        int depth = 0;
        for (QWidget* w = bar; w && w != top; w = w->parentWidget()) ++depth;
        if (depth > chosenDepth) {
            chosen = button;
            chosenDepth = depth;
        }
    }
    if (!chosen) return false;
    chosen->click();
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
