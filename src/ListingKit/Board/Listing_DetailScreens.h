#pragma once
// A commodity's listings: a frame with the sell-listings and buy-listings pages (the bar
// folds away unless the market lists both sides), titled with the commodity's name and ID,
// whose search item switches every page to another commodity at once.
//
// A listings page (GUI thread owns the list, `start`, the stamp and the visible rows):
// - comes on screen with position 1, no listings and no stamp, reloads its chart and asks
//   the first page of 20; a pull down asks position 1 again, a pull up the next page;
// - polls the visible rows (plus one) with the last stamp on the first tick of the injected
//   clock and every third tick after, while it is on screen and not being dragged; a
//   refresh at rest refreshes the rows in view in place (the desktop's drag: the scroll
//   bar's slider held, or a wheel or key scroll until the list has settled);
// - reloads its first page 0.5 s (on the clock) after an order notice or a trade-day change;
// - drops a reply asked for another commodity or an earlier load;
// - opens the pick sheet for the listing under the tapped button, captured at the tap.
//   The sheet checks the entry (Listing_PickRules), asks for confirmation, closes, and the
//   page sends the profile's pick order under its lock until that order's own outcome.
#include "ListingKit/Board/Listing_BoardRows.h"
#include "ListingKit/Board/Listing_BoardScreens.h"
#include "ListingKit/Board/Listing_BoardSession.h"
#include "ListingKit/Board/Listing_Listing.h"
#include "ListingKit/Listing_BoardProfile.h"
#include "ListingKit/Listing_SaleBoardRecords.h"
#include "SharedUI/UIKeyboardCustomView.h"
#include "TradeKit/BottomWindowVC.h"
#include "TradeKit/ClockDelay.h"
#include "TradeKit/CustomAlertVC.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/KeyboardLift.h"
#include "TradeKit/OverlayHost.h"
#include "TradeKit/TitleTabFrameVC.h"
#include "platform/ui/TableView.h"

#include <QPointer>
#include <optional>

namespace qorv {

class Button;
class Label;
class TextField;
class Listing_PriceHistoryView;

class Listing_ListingCell : public TableViewCell {
    Q_OBJECT
public:
    explicit Listing_ListingCell(const Listing_BoardProfile& profile, QWidget* parent = nullptr);
    void matchDataWith(const Listing_Listing& listing);

    Label* commodityNameLabel() const { return labels_.at(0); }
    Label* commodityIDLabel() const { return labels_.at(1); }
    Label* pendingOrderPriceLabel() const { return labels_.at(2); }
    Label* surplusPendingOrderCountLabel() const { return labels_.at(3); }
    Label* summaryPendingOrderLabel() const { return labels_.at(4); }
    Label* pengdingOrderNumLabel() const { return labels_.at(5); }
    Label* pengdingOrderCodeLabel() const { return labels_.at(6); }
    Label* pengdingOrderTimeLabel() const { return labels_.at(7); }
    Button* pickOrderButton() const { return pick_; }

signals:
    void pickTapped();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<Label*> labels_;
    QList<Label*> captions_;
    Button* pick_;
    bool pickPriceAsReceived_;
};

// The pick sheet: the listing, contract or transfer, the count and "all". The count field
// carries the keyboard toolbar, whose done item ends the editing; the hosting bottom window
// keeps the sheet on the keyboard meanwhile.
class Listing_PickSheetView : public QWidget, public UIKeyboardViewDelegate {
    Q_OBJECT
public:
    static constexpr int kHeight = 310;

    Listing_PickSheetView(const Listing_BoardProfile& profile, QWidget* parent = nullptr);

    // The entry's refusal key's text, or a null text.
    std::function<QString()> checkSafety;
    std::function<void()> confirmBlock;
    QPointer<BottomWindowVC> weakBottomWindowVC;
    bool isSell = false;

    void buttonContractClick();
    void buttonTransferClick();
    void buttonAllPickOrderClick();
    void buttonSubmitClick();
    bool isContract() const;
    // Ends the editing; the bottom window takes the sheet back down.
    void recoverViewFrame();
    void toolbarButtonTap(BarButtonItem* item) override;
    UIKeyboardCustomView* keyboardToolbar() const { return toolbar_; }

    Label* pickOrderDetailTileLabel() const { return title_; }
    Label* label(const QString& name) const;
    Button* contractButton() const { return contract_; }
    Button* transferButton() const { return transfer_; }
    Button* allPickOrderButton() const { return all_; }
    Button* submitButton() const { return submit_; }
    TextField* pickOrderCountTF() const { return count_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void choose(bool contract);

    const Listing_BoardProfile profile_;
    Label* title_;
    QList<Label*> captions_;
    QHash<QString, Label*> labels_;
    Button* contract_;
    Button* transfer_;
    Button* all_;
    Button* submit_;
    TextField* count_;
    UIKeyboardCustomView* toolbar_ = nullptr;
};

class Listing_PickAffirmView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 50;
    explicit Listing_PickAffirmView(QWidget* parent = nullptr);
    Label* commodityNameLabel() const { return labels_.at(0); }
    Label* commodityIDLabel() const { return labels_.at(1); }
    Label* countLabel() const { return labels_.at(2); }
    Label* priceLabel() const { return labels_.at(3); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<Label*> labels_;
};

// The pick panel laid over the whole window: the pick sheet at the bottom, the window
// dimmed above it; a press above the sheet closes the panel. While the count is edited the
// sheet stands on the keyboard, as the bottom window keeps it, so its order button stays in
// sight above the keyboard's bar.
class Listing_PickPanelPage : public OverlayPage {
    Q_OBJECT
public:
    explicit Listing_PickPanelPage(const Listing_BoardProfile& profile, QWidget* parent = nullptr);
    Listing_PickSheetView* sheet() const { return sheet_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeSheet();

    Listing_PickSheetView* sheet_;
    KeyboardLift* lift_;
};

// The pick's confirmation laid over the panel: the listing, the count and the price, a
// confirm button titled and coloured by side, and a cancel button.
class Listing_PickConfirmPage : public OverlayPage {
    Q_OBJECT
public:
    explicit Listing_PickConfirmPage(const Listing_BoardProfile& profile, QWidget* parent = nullptr);
    void setSide(bool buy);
    Label* titleLable() const { return title_; }
    Listing_PickAffirmView* content() const { return content_; }
    Button* quityButton() const { return confirm_; }
    Button* cancelButton() const { return cancel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const Listing_BoardProfile profile_;
    QWidget* card_;
    Label* title_;
    Listing_PickAffirmView* content_;
    Button* confirm_;
    Button* cancel_;
};

class Listing_ListingsVC : public ModuleBaseVC, public TableViewDataSource {
    Q_OBJECT
public:
    static constexpr qint64 kTickMs = 1000;
    static constexpr int kTicksPerPoll = 3;
    static constexpr qint64 kNoticeDelayMs = 500;
    // A wheel or key scroll counts as a drag until the list has been still this long.
    static constexpr qint64 kScrollSettleMs = 300;
    static constexpr int kRowHeight = 123;
    // How far above the window's bottom the notice of a commodity without history stands.
    static constexpr int kNoHistoryNoticeBottom = 190;

    Listing_ListingsVC(Listing_BoardProfile profile, Listing_BoardSession session,
                       std::shared_ptr<Clock> clock = Clock::current(), QWidget* parent = nullptr);
    ~Listing_ListingsVC() override;

    bool isSell() const { return isSell_; }
    void setIsSell(bool sell) { isSell_ = sell; }
    // The page's commodity (the frame hands it over; no reload by itself).
    void setCommodityQuote(const Listing_BoardRows::Quote& quote);
    Listing_BoardRows::Quote commodityQuote() const { return quote_; }
    // Another commodity chosen while the page is on screen: its listings and chart at once.
    void switchCommodity(const Listing_BoardRows::Quote& quote);

    const Listing_ListingPage& listingPage() const { return page_; }
    // Shows the listings given as a first page (a page drawn without a server: the gallery).
    void showListings(const QList<Listing_Listing>& listings);
    // The page flag of the query: "2" sell listings, "1" buy listings.
    QString buyFlag() const;

    void queryCommodityPendingDetail();
    void pullDown();
    void pullUp();
    void scrollViewWillBeginDragging();
    void scrollViewDidEndDragging();
    void scrollViewDidEndDecelerating();
    bool isDragging() const { return dragging_; }
    // Clock ticks the page has seen since it came on screen (the first one included).
    int ticksRun() const { return ticksRun_; }
    // The first and last visible rows (0, 0 for an empty list).
    QPair<int, int> visibleRows() const;

    void showQuotationButtonClick();
    bool isQuotationShown() const { return chartShown_; }
    Listing_PriceHistoryView* quotationView() const { return chart_; }
    Button* showQuotationButton() const { return chartButton_; }

    // The pick of the listing at the tapped row.
    void pickOrderButtonClick(int tag);
    Listing_PickSheetView* pickSheet() const { return sheet_; }
    BottomWindowVC* bottomWindow() const { return window_; }
    CustomAlertVC* affirmSheet() const { return affirm_; }
    // The overlay pages of a market that picks over the whole window.
    Listing_PickPanelPage* pickPanel() const { return panel_; }
    Listing_PickConfirmPage* pickConfirm() const { return confirmPage_; }
    bool isPickInFlight() const { return lock_.isLocked(); }

    TableView* contentTabelView() const { return table_; }
    QWidget* noDataView() const { return noData_; }

    int numberOfSectionsInTableView(TableView* table) override;
    int numberOfRowsInSection(TableView* table, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return kRowHeight; }
    qreal heightForHeaderInSection(TableView*, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Reply = Listing_PendingOrderQueryResponseVO;
    std::shared_ptr<Listing_PendingOrderQueryRequestVO> listingQuery(qint64 first, qint64 last, const QString& stamp) const;
    // False when nothing went out (no session).
    bool sendQuery(qint64 first, qint64 last, const QString& stamp, std::function<void(TypedReply<Reply>)> done);
    void reloadFirstPage();
    void tick();
    void poll();
    void refreshAtRest();
    void listChanged();
    void endLoading();
    // cause: an outcome for a page the trader asked, a repeat for a poll or a refresh.
    void transportFailed(const AlertCause& cause, const QorvError& error);
    void layoutContent();
    void watchScrolling();
    void showAffirm(const Listing_Listing& listing);
    Listing_PickSheetView* openPickPanel();
    void showConfirmPage(const Listing_Listing& listing);
    Listing_BoardProfile::PickOrder pickOrderOf(const Listing_Listing& listing, bool sell, bool contract) const;
    void closePick();
    void sendPick(const Listing_BoardProfile::PickOrder& order);
    // A pick's outcome; page is null once the trader has left it.
    static void pickSucceeded(const Listing_BoardProfile& profile, Listing_ListingsVC* page);
    static void pickFailed(const Listing_BoardProfile& profile, const Listing_BoardSession& session,
                           const QString& sender, Listing_ListingsVC* page, const QorvError& error);

    const Listing_BoardProfile profile_;
    const Listing_BoardSession session_;
    const std::shared_ptr<Clock> clock_;
    bool isSell_ = true;
    bool shown_ = false;
    bool dragging_ = false;
    bool chartShown_ = false;
    // The load whose poll or page query is out (none: none is).
    std::optional<quint64> pollOut_;
    std::optional<quint64> pageOut_;
    int tickCount_ = 0;
    int ticksRun_ = 0;
    quint64 generation_ = 0;   // moves with each reset: replies of an earlier load are dropped
    Listing_BoardRows::Quote quote_;
    Listing_ListingPage page_;
    QPair<int, int> visible_{0, 0};
    ClockDelay* ticks_;
    ClockDelay* notices_;
    ClockDelay* scrolls_;
    quint64 scrollSerial_ = 0;   // moves with each scroll step: only the last one settles
    InFlightLock lock_;
    TableView* table_;
    QWidget* noData_;
    Listing_PriceHistoryView* chart_;
    Button* chartButton_;
    QPointer<BottomWindowVC> window_;
    QPointer<Listing_PickSheetView> sheet_;
    QPointer<CustomAlertVC> affirm_;
    QPointer<Listing_PickPanelPage> panel_;
    QPointer<Listing_PickConfirmPage> confirmPage_;
};

class Listing_DetailFrameVC : public Listing_TwoPageFrameVC {
    Q_OBJECT
public:
    Listing_DetailFrameVC(Listing_BoardProfile profile, Listing_BoardSession session, QWidget* parent = nullptr);

    void setCommodityQuote(const Listing_BoardRows::Quote& quote);
    Listing_BoardRows::Quote commodityQuote() const { return quote_; }
    Listing_ListingsVC* listingsPage(int index) const;
    Label* titleLabel() const { return title_; }
    Label* titleUserLabel() const { return titleUser_; }
    void openSearch() override;
    // The search's choice: every page takes the commodity, the shown one reloads at once.
    void searchChose(const QString& commodityID);

protected:
    void viewDidLoad() override;
    ViewController* makePage(int index) override;

private:
    Listing_BoardRows::Quote quote_;
    Label* title_ = nullptr;
    Label* titleUser_ = nullptr;
};

} // namespace qorv
