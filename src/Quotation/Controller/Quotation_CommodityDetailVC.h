#pragma once
// The commodity-detail screen, as far as it hosts the charts: three chart views side by
// side in a horizontally paged area (minute line, K-line, ticks), made when first shown,
// sized on every layout, with only the current page polling. It follows the quotation
// connection (a reconnection restarts or re-asks the current page) and rebuilds its
// pages when the data service says the market moved on.
//
// The data service's threads reach the screen only through its hook (see
// Quotation_DetailScreenHook.h): the page shown and the K-line cycle are published as
// plain values, and a repaint resolves the screen on the GUI thread inside the blocking
// call, so a screen closed meanwhile is skipped.
//
// The commodity, its market and trade mode are the memory data's, set before the screen
// is made. The screen remembers them (and a commodity chosen in its search) and makes
// them current again whenever it appears: another detail screen, opened meanwhile from
// another tab, made its own commodity current, and a screen asking for that one would
// stand frozen on its own.
//
// Under the pages sit the page indicator and the bottom bar (Quotation_DetailBottomBar.h):
// flash buy and sell ask trade management for a quick order panel, which may come at
// once, later or never, from any thread, and is embedded above the bar on the GUI thread;
// trade hands the commodity to the host's trade tab; the own-commodity button files the
// commodity under the trade mode the screen shows (a commodity chosen in the search
// brings its own); comments are offered while the comment service says they are open.
#include "Quotation/Chart/Quotation_PaintMainView.h"
#include "Quotation/Controller/Quotation_BaseVC.h"
#include "Quotation/Quotation_DataModel.h"

#include <QPointer>
#include <memory>

class QScrollArea;
class QTimer;

namespace qorv {

class CustomPageControl;
class Quotation_DetailBottomView;
class Quotation_MoreActionVC;
class Quotation_DetailF10View;
class Quotation_DetailGuideView;
class Quotation_DetailHook;

class Quotation_CommodityDetailVC : public Quotation_BaseVC {
    Q_OBJECT
public:
    explicit Quotation_CommodityDetailVC(QWidget* parent = nullptr);
    ~Quotation_CommodityDetailVC() override;

    // The chart view of the page shown (1, 2 or 4); none before it is made.
    Quotation_PaintMainView* getCurMainView() const;
    Quotation_PaintMainView* minLineMainView() const { return minLineMainView_; }
    Quotation_PaintMainView* kLineMainView() const { return kLineMainView_; }
    Quotation_PaintMainView* billMainView() const { return billMainView_; }
    QScrollArea* allDetailScrowView() const { return scroll_; }
    int currentPageType() const { return currentPageType_; }
    int pageIndex() const { return pageIndex_; }

    // Makes the minute-line view on first use and gives it the frame.
    Quotation_PaintMainView* minLineMainViewWithFrame(const QRect& frame);
    // Restarts the current page's polling and makes the page under the scroll offset.
    void initDetailPageWithDetailScrollView();
    // The paged area's drag: its begin, its end with or without deceleration.
    void scrollViewWillBeginDragging();
    void scrollViewDidEndDecelerating();
    void scrollViewDidEndDragging(bool decelerate);
    // Scrolls the area to x (what a drag leaves behind).
    void setContentOffset(int x);
    int contentOffset() const;
    // Opens on the K-line page.
    void gotoKLine();
    // Sizes every made view for the current geometry and repaints.
    void repaintAllMainView();
    // Stops the current page's polling and drops every chart view.
    void cleanAllMainView();
    // Rebuilds the pages for the current commodity, later on the GUI thread; any thread.
    void reSetView();
    // A reconnection of the quotation socket.
    void socketConnect();
    // One pass of the current page's periodic requests.
    void refreshButtonClickHandle();

    // ---- the "more" menu (refresh, share), offered where a share address is set ----
    // The menu made with the bar; none without a share address.
    Quotation_MoreActionVC* moreActionView() const;
    // The bar's "more" button: shows the menu over the navigation, or takes it away.
    void moreButtonClickHandle();
    // A row of the menu: 0 refresh, 1 the share panel.
    void moreActionViewWithDidSelectRow(int row);
    // Presents the share panel; its choice goes to the share tools.
    void shareButtonClickHandle();
    // Price taps of the quote panel's level buttons (tags 1000 + i, 2000 + i).
    void sellBtnClick(int tag);
    void buyBtnClick(int tag);

    int pageWidth() const;
    int pageHeight() const;

    // ---- F10 profile under the minute line (portrait, when the host shows it) ----
    QScrollArea* minLineTableView() const { return minLineTableView_; }
    Quotation_DetailF10View* f10View() const { return f10_; }

    // ---- first-use guide ----
    Quotation_DetailGuideView* guidePageView() const;
    void removeGuide();

    // ---- page indicator, bottom bar and trade hand-over ----
    CustomPageControl* pageControl() const { return pageControl_; }
    Quotation_DetailBottomView* bottomMenuView() const { return bottomMenuView_; }
    // Lays the bar out for the host's settings and the current market.
    void configBottomView();
    // Whether the commodity is an own commodity of the current trade mode, and the
    // button's picture and title to match.
    void setMyCommodityButton();
    bool isMyCommodity() const { return isMyCommodity_; }
    // Asks the comment service whether commenting is open for the commodity.
    void openComment();
    void flashBuyButtonClickHandle();
    void flashSellButtonClickHandle();
    void tradeButtonClickHandle();
    void addDeleteMyCommodityButtonClickHandle();
    // The quick order panel on show, if any.
    ViewController* oneprderViewController() const { return oneprderViewController_; }
    void addOneprderViewControllerView();
    // Opens the commodity search; its choice becomes the commodity shown.
    void searchButtonClickHandle();
    void searchFinished(const Quotation_CommodityInfo& info, const QString& tradeModeID);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Takes the memory data's commodity, market and trade mode as the screen's own.
    void rememberCommodity();
    // Makes the screen's own commodity current again; true when another one was.
    bool restoreCommodity();
    void settle(int pageType, int index);
    // A chart view made: its sideways drags move the pages.
    void followSideDrags(Quotation_PaintMainView* view);
    // A sideways drag on a chart, as a finger drags the paged area: the pages follow it, and
    // its end turns to the next page in its direction once it went a swipe's distance (else
    // back to the page it started on).
    void sideDrag(int state, qreal dx);
    void publishPage();
    bool landscape() const;
    void flash(quint64 buyOrSell);
    void removeQuickPanelView();
    // Makes the "more" menu, hidden and held by no view.
    void makeMoreActionView();
    // Takes the menu off the screen (it stays made).
    void hideMoreActionView();
    void layoutBottom();
    int barSpace() const;
    void placeMinLine();
    void showGuide();
    void layoutMinLineTable();

    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QPointer<Quotation_PaintMainView> minLineMainView_;
    QPointer<Quotation_PaintMainView> kLineMainView_;
    QPointer<Quotation_PaintMainView> billMainView_;
    int currentPageType_ = 1;
    int pageIndex_ = 0;
    bool didLoad_ = false;
    bool wasLandscape_ = false;
    std::shared_ptr<Quotation_DetailHook> hook_;
    Quotation_CommodityInfo commodity_;
    QString marketID_;
    QString tradeModeID_;
    quint64 connectObserver_ = 0;
    // Set when the screen leaves while kept (a pushed screen over it, another tab): its page
    // stopped asking then and starts again when the screen comes back.
    bool pageStopped_ = false;

    QPointer<Quotation_DetailGuideView> guide_;
    QScrollArea* minLineTableView_ = nullptr;
    Quotation_DetailF10View* f10_ = nullptr;
    CustomPageControl* pageControl_ = nullptr;
    // Wheel, track and arrow moves of the bar come without a press and a release: the page
    // settles once they pause.
    QTimer* barMoveSettle_ = nullptr;
    // The offset a sideways drag on a chart started from.
    int sideDragStart_ = 0;
    Quotation_DetailBottomView* bottomMenuView_ = nullptr;
    bool isMyCommodity_ = false;
    QPointer<ViewController> oneprderViewController_;
    // Lives outside the screen's children: shown over the navigation controller's view.
    QPointer<Quotation_MoreActionVC> moreActionView_;
    bool openCommentAsked_ = false;
};

} // namespace qorv
