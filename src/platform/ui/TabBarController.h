#pragma once
// Screens side by side behind a bottom tab bar. Each tab shows its screen's
// tabBarItem(); an item's tag is apart from its index (a tab at index 3 may carry tag 4).
//
// Programmatic selection (setSelectedIndex) does not call the selection hook; a tap on
// the bar (userSelect) does, as a user's choice does. A tab may be built lazily: its
// placeholder shows until the first selection whose factory answers a screen, which
// then takes the placeholder's place (a factory answering nothing leaves the
// placeholder, and it is asked again on the next selection).
#include "platform/ui/Style.h"
#include "platform/ui/ViewController.h"

#include <QMap>
#include <functional>

namespace qorv {

class TabBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 49;
    explicit TabBar(QWidget* parent = nullptr);
    void setItems(const QList<TabBarItem*>& items);
    QList<TabBarItem*> items() const;
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    void setTintColor(const QColor& color) { tint_ = color; update(); }
    void setUnselectedTintColor(const QColor& color) { untinted_ = color; update(); }
    void setBarTintColor(const QColor& color) { bar_ = color; update(); }
    // The rectangle of a tab's button (tests tap it).
    QRect tabRect(int index) const;

signals:
    void tapped(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QList<QPointer<TabBarItem>> items_;
    int selected_ = -1;
    QColor tint_ = Colors::theme();
    QColor untinted_ = QColor(146, 146, 146);
    QColor bar_ = QColor(250, 250, 250);
};

class TabBarController : public ViewController {
    Q_OBJECT
public:
    explicit TabBarController(QWidget* parent = nullptr);

    // The tabs, in index order; controllers no longer listed are deleted later.
    void setViewControllers(const QList<ViewController*>& controllers);
    QList<ViewController*> viewControllers() const;
    ViewController* viewControllerAt(int index) const;
    // Puts a screen in a tab's place (the old one is deleted later); keeps the selection.
    void replaceViewController(int index, ViewController* controller);

    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    ViewController* selectedViewController() const { return viewControllerAt(selected_); }
    void setSelectedViewController(ViewController* controller);
    // The index of the tab whose item carries the tag, or -1.
    int indexOfTag(int tag) const;

    // What a tap on tab `index` does: selects it, runs a pending lazy factory, then the
    // selection hook and didSelectViewController.
    void userSelect(int index);
    void setLazyTab(int index, std::function<ViewController*()> factory);
    bool hasPendingLazyTab(int index) const { return lazy_.contains(index); }

    TabBar* tabBar() const { return bar_; }
    bool isTabBarHidden() const;

signals:
    void didSelectViewController(int index, qorv::ViewController* controller);

protected:
    // The tab bar delegate's selection step; runs after a user selection.
    virtual void tabBarDidSelect(int index, ViewController* controller) { Q_UNUSED(index); Q_UNUSED(controller); }
    QList<ViewController*> appearanceChildren() const override;
    void resizeEvent(QResizeEvent*) override;

private slots:
    void childChanged();

private:
    void selectTab(int index, bool animated);
    void relayout();
    void refreshItems();
    void watch(ViewController* controller);

    TabBar* bar_;
    QList<QPointer<ViewController>> tabs_;
    int selected_ = -1;
    QMap<int, std::function<ViewController*()>> lazy_;
};

} // namespace qorv
