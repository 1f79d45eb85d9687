#pragma once
// The application's window: phone-sized (390 x 844 points, resizable), holding one root
// screen that fills it (a tab bar controller puts its bar at the bottom, a navigation
// controller its bar at the top) and every presented screen above it. It is the "key
// window" the screens' formulas and alerts refer to.
#include <QPointer>
#include <QWidget>

namespace qorv {

class ViewController;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window takes the screen; a previous root is deleted later.
    void setRootViewController(ViewController* controller);
    ViewController* rootViewController() const;
    // The screen on top: the last of the root's presentation chain.
    ViewController* topViewController() const;

    // The window most recently made key (or created); nullptr when there is none.
    static MainWindow* keyWindow();
    void makeKeyAndVisible();
    // Ends editing in the window: the focused field loses focus (the keyboard closes).
    void endEditing();
    // The desktop's back key (Escape, Alt+Left): taps the back arrow of the navigation bar
    // the trader sees on the top screen. False when that screen shows no back arrow (an
    // alert, a root screen), and nothing happens.
    bool goBack();

signals:
    // A new root screen is in place and loaded (nullptr when the window was emptied).
    void rootViewControllerChanged(ViewController* controller);

protected:
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    // Keys that no widget took come here (a field leaves Escape and Alt+Left alone).
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<ViewController> root_;
};

} // namespace qorv
