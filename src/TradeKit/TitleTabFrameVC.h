#pragma once
// A frame of pages under a bar of titles: tapping a title shows its page in the area
// below and moves the red underline under it. Pages are made the first time their title
// is chosen (or all when the frame loads, for a frame whose pages must listen from the
// start) and kept, so a page keeps its state while another is shown. A module's trade
// frame, its delivery-declaration frame and a listing frame are all this role, each with
// its page table.
//
// A page is made from its storyboard name and identifier; a page whose screen is not in
// the client yet shows a PlaceholderViewController naming it.
//
// A frame that a door opens may read its first page from a key table (tabOfKey), find a
// page by what it is (pageIndexOf), and carry a commodity to the first page shown that
// takes one (setHandOver); frames that use none of these behave as without them.
#include "TradeKit/ModuleBaseVC.h"
#include "TradeKit/ModuleScreen.h"

#include <QList>
#include <QStringList>

namespace qorv {

class Button;
class Label;

// The bar of titles and its underline. Titles share the width equally; the underline is
// one title wide and centred under the chosen one.
class TitleTabBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTitleHeight = 40;
    static inline const QColor kTitleColor{38, 38, 38};
    static inline const QColor kSelectedTitleColor{233, 50, 51};
    static inline const QColor kSeparatorColor{170, 170, 170};

    explicit TitleTabBar(const QStringList& titles, QWidget* parent = nullptr);

    // A module whose tabs have colours of their own: the chosen title and its underline,
    // and the lines between titles.
    void setColours(const QColor& selected, const QColor& separator);
    QColor selectedColour() const { return selectedColour_; }
    QColor separatorColour() const { return separatorColour_; }

    // Lays the titles out over the bar's width and keeps the underline under the chosen one.
    void layoutTitles();
    // The chosen title in red, the others black, and the underline under it (none for an
    // index that names no title).
    void select(qint64 index);
    // Where the underline of index lies in a bar of width w holding count titles, `inset`
    // points short of the title's width on either side.
    static QRect underlineRect(int w, qint64 index, int count, int inset = 0);
    // Draws the underline `inset` points short of the title on either side (0: as wide).
    void setUnderlineInset(int inset);
    // Draws the underline as wide as the chosen title's text in a font of pixelSize
    // (0: by the inset), centred under its title.
    void setUnderlineFitsTitle(int pixelSize);
    // The width of a title's text in a font of pixelSize.
    static int titleTextWidth(const QString& title, int pixelSize);

    int count() const { return static_cast<int>(buttons_.size()); }
    Button* button(int index) const;
    Label* label(int index) const;
    QWidget* underline() const { return underline_; }

signals:
    void titleTapped(int index);

private:
    QList<Button*> buttons_;
    QList<Label*> labels_;
    QWidget* underline_;
    qint64 selected_ = -1;
    QColor selectedColour_ = kSelectedTitleColor;
    QColor separatorColour_ = kSeparatorColor;
    int underlineInset_ = 0;
    int underlineTitlePixelSize_ = 0;
};

// A page that takes the commodity (and a quantity to preset) its frame hands over.
class TitleTabCommodityTaker {
public:
    virtual ~TitleTabCommodityTaker() = default;
    virtual void takeCommodity(const QString& commodityID, const QString& quantity) = 0;
};

class TitleTabFrameVC : public ModuleBaseVC {
    Q_OBJECT
public:
    static constexpr int kTitleHeight = TitleTabBar::kTitleHeight;
    static inline const QColor kTitleColor = TitleTabBar::kTitleColor;
    static inline const QColor kSelectedTitleColor = TitleTabBar::kSelectedTitleColor;
    static inline const QColor kSeparatorColor = TitleTabBar::kSeparatorColor;

    // One page: its title's string key and the screen shown.
    struct Page {
        QString titleKey;
        QString storyboard;
        QString identifier;
    };
    enum class PageMaking { AtFirstShowing, AllAtLoad };
    // A profile's page table as the frame's pages.
    static QList<Page> pagesOf(const QList<ModulePage>& pages);

    // changePageNotification: a notification (observed as the module's own, see
    // ModuleNotifications) whose object (a QVariantMap) names the page to show under
    // "buyOrSellFromHolding"; empty for a frame nobody asks.
    TitleTabFrameVC(ModuleProfile module, Hooks hooks, QList<Page> pages, QString changePageNotification,
                    PageMaking making = PageMaking::AtFirstShowing, QWidget* parent = nullptr);
    ~TitleTabFrameVC() override;

    qint64 firstPageIndex() const { return firstPageIndex_; }
    void setFirstPageIndex(qint64 index) { firstPageIndex_ = index; }
    // -1 before the first page is shown.
    qint64 currentPage() const { return currentPage_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

    // Function keys of a frame's doors: key k selects tabs[k]; a key past the table
    // selects pastTable (-1: the tab stays as it is).
    struct KeyTable {
        QList<int> tabs;
        int pastTable = -1;
    };
    // The key's tab by the table; -1 when the key leaves the tab as it is.
    static qint64 tabOfKey(const KeyTable& table, quint64 key);
    // The index of the page shown for a screen identifier in this frame's list; -1 when
    // the list has no such page (a trader whose rights leave it out).
    int pageIndexOf(const QString& identifier) const;

    // A commodity (and a quantity) for the first page shown that takes commodities
    // (TitleTabCommodityTaker): handed to it when it is shown, whether by a key, a tap or a
    // request, and then cleared; pages that take none leave it waiting. A nil commodity
    // hands nothing over.
    void setHandOver(const QString& commodityID, const QString& quantity);
    QString handOverCommodityID() const { return handOverCommodityID_; }
    QString handOverQuantity() const { return handOverQuantity_; }

    void goToTargetPageWithIndex(qint64 index);
    // The tap on title `tag`: shows that page unless it is shown already; a tag that names
    // no page changes nothing.
    void buttonTitleClicked(qint64 tag);
    void changeLineViewLocationWithCurrentPage(qint64 page);

    Button* titleButton(int index) const;
    Label* titleLabel(int index) const;
    // The page's controller once made (nullptr before).
    ViewController* pageController(int index) const;
    TitleTabBar* titleBar() const { return bar_; }
    // A frame that shows only the page its opener chose folds its title bar to no height.
    void setTitleBarHidden(bool hidden);
    bool isTitleBarHidden() const { return barHidden_; }
    QWidget* titleBGView() const;
    QWidget* titleBottomLineView() const;
    QWidget* contentBGView() const { return content_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    // The page at index, made from its storyboard name (a placeholder when the screen is
    // not registered).
    virtual ViewController* makePage(int index);

    // Hands a waiting commodity to the page shown when it takes one.
    void handOverToCurrentPage();
    // A page has just been put in view by a switch (not when its tab was shown already).
    virtual void pageShown(int index) { Q_UNUSED(index); }

private:
    void layoutFrame();
    ViewController* pageMadeIfNeeded(int index);

    const QList<Page> pages_;
    const QString changePageNotification_;
    const PageMaking making_;
    qint64 firstPageIndex_ = 0;
    qint64 currentPage_ = -1;
    TitleTabBar* bar_ = nullptr;
    QWidget* content_;
    QList<QPointer<ViewController>> controllers_;
    QString handOverCommodityID_;
    QString handOverQuantity_;
    bool barHidden_ = false;
};

} // namespace qorv
