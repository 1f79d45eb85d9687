#pragma once
// A stack of screens under a navigation bar. The bar shows the top screen's navigation
// item: its title (or title view) in the middle, its bar items at the sides, and, from
// the second screen on, the bare back arrow "goback.png" of the main bundle (with the
// previous screen's back title beside it, empty unless that screen sets one). Tapping
// the arrow pops the top screen.
//
// Appearance order of a push on a visible stack: old top viewWillDisappear, new top
// viewWillAppear, old top viewDidDisappear, new top viewDidAppear (the "did" steps
// after the current call has returned). Pop mirrors it. Screens removed from the stack
// are deleted later.
#include "platform/ui/ViewController.h"

#include <QFont>
#include <QPointer>

class QAbstractButton;

namespace qorv {

class BarButtonItem;
class Button;
class Label;

class NavigationBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 44;

    // The look every new bar starts with: the client's red bar, white title and arrow.
    struct Appearance {
        QColor barColor;
        QColor tintColor;
        QColor titleColor;
        QFont titleFont;
        bool shadowHidden = false;
    };
    static Appearance& defaultAppearance();

    explicit NavigationBar(QWidget* parent = nullptr);

    void setBarTintColor(const QColor& color);
    QColor barTintColor() const { return look_.barColor; }
    void setTintColor(const QColor& color);
    QColor tintColor() const { return look_.tintColor; }
    // The font and colour of the title text; an invalid value keeps the current one.
    void setTitleTextAttributes(const QFont& font, const QColor& color);
    void setTitleTextColor(const QColor& color) { setTitleTextAttributes(QFont(), color); }
    QFont titleFont() const { return look_.titleFont; }
    QColor titleColor() const { return look_.titleColor; }
    void setShadowImageHidden(bool hidden);
    void setBackIndicatorImage(const QPixmap& image);
    QPixmap backIndicatorImage() const { return backImage_; }

    // What the bar shows now (tests read these).
    QString titleText() const;
    QWidget* titleView() const { return titleView_; }
    Button* backButton() const { return back_; }
    bool isBackButtonShown() const;
    // What the back keys press on this bar: the back arrow when it shows, else the shown
    // left item its screen marked as taking the back key; null when neither is there or
    // it is disabled.
    QAbstractButton* backKeyButton() const;
    // The widget showing each bar item, in the item's order: a button of the bar's own,
    // or the item's custom view.
    QList<QWidget*> leftItemViews() const;
    QList<QWidget*> rightItemViews() const;

    // Shows the item of a screen; backTitle null hides the back arrow.
    void showItem(NavigationItem* item, const QString& fallbackTitle, bool showBack, const QString& backTitle);

signals:
    void backTapped();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    // A screen's widget (title view, custom item view) that the bar shows while the
    // screen's item is up and hands back to the screen when the item leaves.
    struct Adopted {
        QPointer<QWidget> view;
        QPointer<QWidget> owner;
        bool hadOwner = false;
        QMetaObject::Connection ownerGone;
    };
    QWidget* adopt(QWidget* view, QObject* ownerSide);
    void releaseAdopted();
    QList<QPointer<QWidget>> showItems(const QList<BarButtonItem*>& items);
    void relayout();
    Appearance look_;
    QPixmap backImage_;
    Button* back_;
    Label* title_;
    QPointer<QWidget> titleView_;
    QSize titleWanted_;            // what the title view's screen sized it to
    bool titleWasResized_ = false;
    QSize titlePlaced_;            // the size the bar last gave it
    QList<Adopted> adopted_;
    QList<Button*> ownButtons_;
    QList<QPointer<QWidget>> left_, right_;
    QPointer<QAbstractButton> backKeyItem_;
};

class NavigationController : public ViewController {
    Q_OBJECT
public:
    explicit NavigationController(ViewController* root = nullptr, QWidget* parent = nullptr);
    ~NavigationController() override;

    void pushViewController(ViewController* controller, bool animated = true);
    // Returns the popped screen (deleted later), or nullptr when only the root is left.
    ViewController* popViewController(bool animated = true);
    QList<ViewController*> popToRootViewController(bool animated = true);
    QList<ViewController*> popToViewController(ViewController* controller, bool animated = true);
    // Replaces the stack; screens that stay keep their state, the others are deleted later.
    void setViewControllers(const QList<ViewController*>& controllers, bool animated = false);
    QList<ViewController*> viewControllers() const;
    ViewController* topViewController() const;
    // The screen presented over the top one, else the top one.
    ViewController* visibleViewController() const;

    NavigationBar* navigationBar() const { return bar_; }
    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);

    bool wantsBottomBarHidden() const override;

signals:
    // After a push, pop or replacement has changed the top screen.
    void didShowViewController(qorv::ViewController* controller);

protected:
    QList<ViewController*> appearanceChildren() const override;
    void resizeEvent(QResizeEvent*) override;

private:
    void transition(ViewController* oldTop, const QList<ViewController*>& newStack, bool animated);
    void relayout();
    void refreshBar();
    QRect contentRect() const;

    NavigationBar* bar_;
    QList<QPointer<ViewController>> stack_;
    bool barHidden_ = false;
    QMetaObject::Connection itemConnection_;
};

} // namespace qorv
