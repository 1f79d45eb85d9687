#pragma once
// The screen layer's unit: a screen is a ViewController, a QWidget with the phone's
// lifecycle steps.
//
//   viewDidLoad()          once, before the screen is first shown (or on loadViewIfNeeded())
//   viewWillAppear(bool)   each time it is about to become visible
//   viewDidAppear(bool)    once it is visible
//   viewWillDisappear(bool), viewDidDisappear(bool)
//
// Containers (NavigationController, TabBarController, the MainWindow, presentation)
// drive these through beginAppearanceTransition()/endAppearanceTransition(); a container
// forwards its own appearance to the children it shows. A screen that is not inside a
// visible window gets no appear calls until it is. A screen that loads for its first
// appearance and covers itself while loading (its viewDidLoad pushes a screen over it or
// presents one full screen) gets no appear calls then; it appears when the cover goes.
//
// Presenting: presentViewController() lays the presented screen over the presenter's
// whole window (navigation and tab bars included), without blocking the caller. A
// controller that already presents something hands the new one to the top of its chain.
// dismissViewController() removes it and deletes it later; keep only QPointers to a
// presented controller. Called on a presenter, it removes what that presents (and what
// lies over it); called on a presented screen that presents nothing, the screen itself.
// dismissAlone() takes one presented screen away and nothing laid over it: what it
// presented stays on screen, presented from its presenter in its place (an alert closed
// by its own button or by its session's end never takes an alert raised over it along).
// Every presented screen that leaves otherwise than by its own dismissal (with its
// presenter, as what a presenter dismissed, deleted with its presenter or a replaced root)
// hears how in presentationEnded(), so that what it told can be logged. Work the trader gave up (platform/CancelToken.h) presents
// nothing: what it asks to present is deleted later instead.
//
// Ownership follows Qt: containers own their children; a controller removed from a
// container (popped, replaced, dismissed) is deleted later with deleteLater().
//
// Everything here runs on the GUI thread; work from other threads goes through
// MainQueue::post().
#include <QColor>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace qorv {

class BarButtonItem;
class NavigationController;
class TabBarController;

// The objects of a guarded list that still live, in order (items, views and screens are
// held by QPointer where their owners may delete them first).
template <typename T>
QList<T*> livingObjects(const QList<QPointer<T>>& guarded)
{
    QList<T*> out;
    for (const auto& o : guarded) {
        if (o) out.append(o.data());
    }
    return out;
}

// What a navigation bar shows for a screen.
class NavigationItem : public QObject {
    Q_OBJECT
public:
    explicit NavigationItem(QObject* parent = nullptr) : QObject(parent) {}

    // Null: the screen's own title.
    QString title() const { return title_; }
    void setTitle(const QString& title);
    // A widget shown in place of the title text (the item takes it; the previous one is
    // deleted). The bar centres it in the room between the bar items.
    QWidget* titleView() const { return titleView_; }
    void setTitleView(QWidget* view);
    QList<BarButtonItem*> leftBarButtonItems() const;
    void setLeftBarButtonItems(const QList<BarButtonItem*>& items);
    void setLeftBarButtonItem(BarButtonItem* item) { setLeftBarButtonItems(item ? QList<BarButtonItem*>{item} : QList<BarButtonItem*>{}); }
    QList<BarButtonItem*> rightBarButtonItems() const;
    void setRightBarButtonItems(const QList<BarButtonItem*>& items);
    void setRightBarButtonItem(BarButtonItem* item) { setRightBarButtonItems(item ? QList<BarButtonItem*>{item} : QList<BarButtonItem*>{}); }
    // Text beside the back arrow of the screens pushed above this one; empty (the bare
    // arrow) unless a screen sets it.
    QString backButtonTitle() const { return backTitle_; }
    void setBackButtonTitle(const QString& title);
    bool hidesBackButton() const { return hidesBack_; }
    void setHidesBackButton(bool hides);

signals:
    void changed();

private:
    QString title_;
    QPointer<QWidget> titleView_;
    QList<QPointer<BarButtonItem>> left_, right_;
    QString backTitle_;
    bool hidesBack_ = false;
};

// What a tab bar shows for a screen: title, picture, tag (apart from the index).
class TabBarItem : public QObject {
    Q_OBJECT
public:
    explicit TabBarItem(QObject* parent = nullptr) : QObject(parent) {}
    TabBarItem(const QString& title, const QPixmap& image, int tag, QObject* parent = nullptr);

    QString title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; emit changed(); }
    QPixmap image() const { return image_; }
    void setImage(const QPixmap& image) { image_ = image; emit changed(); }
    QPixmap selectedImage() const { return selectedImage_; }
    void setSelectedImage(const QPixmap& image) { selectedImage_ = image; emit changed(); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; emit changed(); }
    QString badgeValue() const { return badge_; }
    void setBadgeValue(const QString& badge) { badge_ = badge; emit changed(); }
    QFont titleFont() const;
    void setTitleFont(const QFont& font) { font_ = font; hasFont_ = true; emit changed(); }

signals:
    void changed();

private:
    QString title_;
    QPixmap image_, selectedImage_;
    int tag_ = 0;
    QString badge_;
    QFont font_;
    bool hasFont_ = false;
};

class ViewController : public QWidget {
    Q_OBJECT
public:
    enum class PresentationStyle {
        FullScreen,          // covers the presenter, which disappears
        OverFullScreen,      // covers the window; the presenter stays visible behind
        OverCurrentContext,  // covers the nearest ancestor that defines the context
        Custom,              // like OverFullScreen; the presented screen draws its own backdrop
    };
    enum class AppearanceState { Disappeared, Appearing, Appeared, Disappearing };
    enum Orientation { Portrait = 1, LandscapeLeft = 2, LandscapeRight = 4, PortraitUpsideDown = 8 };

    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    QString title() const { return title_; }
    void setTitle(const QString& title);
    NavigationItem* navigationItem() const { return navigationItem_; }
    TabBarItem* tabBarItem() const { return tabBarItem_; }
    // Gives the screen a new tab item (the screen takes it; the old one is deleted).
    void setTabBarItem(TabBarItem* item);

    // The nearest enclosing navigation / tab bar controller (through presenters too).
    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;
    ViewController* parentViewController() const { return parentVC_; }
    bool hidesBottomBarWhenPushed() const { return hidesBottomBar_; }
    void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBar_ = hides; }

    bool isViewLoaded() const { return loaded_; }
    void loadViewIfNeeded();
    AppearanceState appearanceState() const { return state_; }
    bool isAppeared() const { return state_ == AppearanceState::Appeared; }
    void setBackgroundColor(const QColor& color);

    // Presentation.
    void presentViewController(ViewController* controller, bool animated = true, std::function<void()> completion = {});
    void dismissViewController(bool animated = true, std::function<void()> completion = {});
    void dismissAlone(bool animated = true, std::function<void()> completion = {});
    // How a presented screen left, when not by its own dismissal (presentationEnded()).
    static constexpr const char* kDismissedWithPresenter = "dismissed with its presenter";
    static constexpr const char* kDismissedByPresenter = "dismissed by its presenter";
    static constexpr const char* kDeletedWithPresenter = "deleted with its presenter";
    static constexpr const char* kDeletedWithRoot = "deleted with a replaced root";
    ViewController* presentedViewController() const { return presented_; }
    ViewController* presentingViewController() const { return presenting_; }
    PresentationStyle modalPresentationStyle() const { return presentationStyle_; }
    void setModalPresentationStyle(PresentationStyle style) { presentationStyle_ = style; }
    bool definesPresentationContext() const { return definesContext_; }
    void setDefinesPresentationContext(bool defines) { definesContext_ = defines; }
    // The last controller of the presentation chain that starts here (this one when it presents nothing).
    ViewController* topPresentedViewController();

    // Containment, for screens that embed other screens (a page frame, a pager). A child whose widget already
    // sits inside this screen's view keeps its place; otherwise it becomes a direct child of the view.
    void addChildViewController(ViewController* child);
    void removeFromParentViewController();
    QList<ViewController*> childViewControllers() const;

    // Appearance transitions (containers and windows call these).
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

    // The phone's rotation rules keep their answers; the desktop window does not rotate.
    virtual bool shouldAutorotate() const { return false; }
    virtual int supportedInterfaceOrientations() const { return Portrait; }
    virtual int preferredInterfaceOrientationForPresentation() const { return Portrait; }

    // A container asks its children whether the bottom bar should hide; a navigation
    // controller answers for its stack.
    virtual bool wantsBottomBarHidden() const { return false; }

    // Keyboard focus, as the desktop's stand-in for the phone's first responder:
    // - the field named here takes the focus each time the screen has appeared (a search
    //   screen's field, so typing starts there at once);
    // - a screen that leaves the screen (covered, popped, switched away) ends the editing
    //   inside it, so the focus never wanders into a field of the screen left behind;
    // - a presented screen takes the focus when it accepts it (an alert, so Enter and
    //   Escape reach its buttons), and gives it back on dismissal to the widget that held
    //   it before, when that widget is still on screen.
    void setInitialFocusWidget(QWidget* field) { initialFocus_ = field; }
    QWidget* initialFocusWidget() const { return initialFocus_; }

signals:
    void titleChanged(const QString& title);
    // The container's visible child changed (stack, selection); parents relayout.
    void containerChanged();

protected:
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated); }
    // The children that appear with this controller; by default the embedded children
    // that are not hidden.
    virtual QList<ViewController*> appearanceChildren() const;

    void setVisible(bool visible) override;   // loads the view before it is first shown
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // How a presented screen left the screen, when it was not by its own dismissal: called
    // once, just before it goes, with one of the kDismissed/kDeleted texts.
    virtual void presentationEnded(const char* how) { Q_UNUSED(how); }
    // What this screen presented has gone (nothing covers it any more).
    virtual void presentedViewControllerDidLeave() {}

    // For containers: mark a controller as embedded in this one (or not).
    void adoptChild(ViewController* child);
    void releaseChild(ViewController* child);

private:
    friend class PresentationHost;
    friend class MainWindow;
    void finishDismissal(bool animated, std::function<void()> completion);
    // Tells this screen how it leaves (presentationEnded), once per presentation; with
    // chain, every screen laid over it too.
    void tellEnded(const char* how, bool chain = false);
    QWidget* presentationContainer();

    QString title_;
    NavigationItem* navigationItem_;
    TabBarItem* tabBarItem_;
    QPointer<ViewController> parentVC_;
    QList<QPointer<ViewController>> children_;
    QPointer<ViewController> presented_;
    QPointer<ViewController> presenting_;
    PresentationStyle presentationStyle_ = PresentationStyle::FullScreen;
    AppearanceState state_ = AppearanceState::Disappeared;
    bool hidesBottomBar_ = false;
    bool definesContext_ = false;
    bool loaded_ = false;
    bool loading_ = false;
    bool appearancePending_ = false;   // loading for its first appearance, not yet covered
    bool windowDriven_ = false;   // a top-level controller whose show/hide drive its appearance
    bool endTold_ = false;   // presentationEnded() was called for the current presentation
    QPointer<QWidget> initialFocus_;
    QPointer<QWidget> focusBeforePresentation_;
};

} // namespace qorv
