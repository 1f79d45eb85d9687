#pragma once
// The query tab of a quote module and the screens it pushes: the funds screen (polled while
// shown), the holdings summary, the day's orders, the deals and a commodity's trading
// parameters. Each sends and routes through the base screen's query path; texts come
// from QuoteQueryTexts.
#include "QuoteTemplate/Orders/QuoteTrade_ClosePanel.h"
#include "QuoteTemplate/QuoteTrade_BaseVC.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "TradeKit/ExpandableCardList.h"
#include "TradeKit/FilterPopup.h"
#include "TradeKit/HoldingList.h"
#include "TradeKit/KeptRows.h"
#include "TradeKit/OlderPages.h"
#include "TradeKit/QueryMenuVC.h"
#include "TradeKit/SelectItem.h"
#include "TradeKit/StampedList.h"
#include "TradeKit/Timebargain_LCSetViewDelegate.h"
#include "platform/ui/PickerView.h"

#include <QHash>
#include <QPointer>
#include <memory>

namespace qorv {

class Button;
class ImageView;
class Label;
class TextField;
class QuoteTrade_FirmQueryThread;
class QuoteTrade_MemoryData;

// ---------------------------------------------------------------- menu

// The query tab: the profile's entries in its sections, each pushing a new screen.
class QuoteTrade_EnquiryViewController : public QueryMenuVC {
    Q_OBJECT
public:
    explicit QuoteTrade_EnquiryViewController(const QuoteTradeProfile& profile, QWidget* parent = nullptr);
};

// ---------------------------------------------------------------- funds

// The funds figures, asked by a fresh polling thread on each appearance (at once, then
// every ten seconds) and no longer once the screen has gone: a reply still under way
// then reaches nobody.
class QuoteTrade_FirmInfoVC : public QuoteTrade_BaseVC {
    Q_OBJECT
public:
    explicit QuoteTrade_FirmInfoVC(QuoteTradeProfile profile, QWidget* parent = nullptr);
    ~QuoteTrade_FirmInfoVC() override;

    // The label of an outlet ("firmID", "fundRisk"...).
    Label* label(const QString& outlet) const { return labels_.value(outlet); }
    std::shared_ptr<QuoteTrade_FirmQueryThread> thread() const { return thread_; }
    QWidget* bgView() const { return bgView_; }

    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& reply);
    void didFailWithError(const QorvError& error);
    void reloadFirmInfoWith(const QuoteTrade_FirmInfoResponseVO& reply);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void stopThread();
    std::shared_ptr<QuoteTrade_FirmQueryThread> thread_;
    QPointer<QObject> receiver_;   // the delegate of the running thread's replies
    QWidget* bgView_ = nullptr;
    QList<QPair<Label*, Label*>> rows_;   // caption, value
    QHash<QString, Label*> labels_;
};

// ---------------------------------------------------------------- holdings

// One commodity and side of the holdings summary, with its live figures.
class QuoteTrade_HoldingTableviewCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int kHeight = 158;
    static constexpr int kOpenHeight = 295;

    QuoteTrade_HoldingTableviewCell(QuoteTradeProfile profile, QWidget* parent = nullptr);
    ~QuoteTrade_HoldingTableviewCell() override;

    void matchaData(std::shared_ptr<const QuoteTrade_HoldingInfo> holding);
    std::shared_ptr<const QuoteTrade_HoldingInfo> holdingInfo() const { return holding_; }
    // Recomputes the live figures from the module's quotation.
    void handleData();
    QuoteTrade_ClosePanel* initShiJiaPingCangView();
    void removePanel();
    QuoteTrade_ClosePanel* orderView() const { return panel_; }
    void prepareForReuse() override;
    void setTag(int tag) { tag_ = tag; }

    Label* label(const QString& outlet) const { return labels_.value(outlet); }
    ImageView* buySellImageView() const { return buySell_; }
    Button* market() const { return market_; }
    Button* marketposition() const { return marketposition_; }

signals:
    void quotationAsked(int tag);
    void panelToggled(int tag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const QuoteTradeProfile profile_;
    std::shared_ptr<const QuoteTrade_HoldingInfo> holding_;
    int tag_ = -1;
    QHash<QString, Label*> labels_;
    QList<Label*> captions_;
    ImageView* buySell_;
    Button *market_, *marketposition_;
    QPointer<QuoteTrade_ClosePanel> panel_;
};

// The filter of the query lists: all, buy, sell in a popup under the funnel button.
class QuoteTrade_SideFilter : public QObject, public Timebargain_LCSetViewDelegate {
    Q_OBJECT
public:
    // Made in the screen's viewDidLoad; the button goes on its navigation bar.
    QuoteTrade_SideFilter(QuoteTradeProfile profile, ViewController* screen);

    const SelectItem& current() const { return current_; }
    const SelectItems& items() const { return items_; }
    // Whether a row of the side passes. A row whose side does not read is listed under
    // "all" alone: it is neither a buy nor a sell.
    bool passes(std::optional<QuoteTradeRead::Side> side) const;
    void favoriteBtnItem();
    void lcSetViewWithDidSelectRow(const IndexPath& indexPath) override;
    Button* btnitem() const { return button_; }
    FilterPopup* lcSetView() const { return popup_; }

signals:
    void changed();

private:
    QPointer<ViewController> screen_;
    SelectItems items_;
    SelectItem current_;
    Button* button_;
    QPointer<FilterPopup> popup_;
};

class QuoteTrade_HoldingQueryVC : public QuoteTrade_BaseVC, public TableViewDataSource {
    Q_OBJECT
public:
    using Holding = std::shared_ptr<const QuoteTrade_HoldingInfo>;
    explicit QuoteTrade_HoldingQueryVC(QuoteTradeProfile profile, QWidget* parent = nullptr);
    ~QuoteTrade_HoldingQueryVC() override;

    void query() override { queryHoldingCommodityData(); }
    void queryHoldingCommodityData();
    // A reply's holdings taken by the list's rule (StampedList): the answer to a whole ask
    // replaces the list, a change is merged (a closed one removed, a newer one in place of
    // the older). Without an ask: the whole list as the running session's centre gives it
    // (what a gallery sample hands in).
    void holdingsAnswered(const QuoteTrade_HoldingQueryResponseVO& reply, const StampedList::Ask& ask);
    void holdingsAnswered(const QuoteTrade_HoldingQueryResponseVO& reply);
    void shiJiaPingCangBtnClick(int section);
    void goQuotation(int section);

    const QList<Holding>& dataArray() const { return dataArray_; }
    const QList<Holding>& stationArray() const { return stationArray_.lines(); }
    QString hzholdingQueryUpdateTime() const { return holdingList_.heldText(); }
    // The section whose panel is open (none: empty).
    QStringList selectDic() const;
    QuoteTrade_SideFilter* filter() const { return filter_; }
    TableView* holdingQueryTableView() const { return table_; }
    QuoteTrade_HoldingTableviewCell* cell(int section) const;

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(dataArray_.size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath& indexPath) override;
    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void filterRows();
    void finish();
    bool isOpen(int section) const;

    QList<Holding> dataArray_;
    // Every holding with a quantity, by commodity ID (compared as text).
    HoldingList<Holding> stationArray_;
    // The list's stamp, of the session whose answer the screen shows: whole in a session's
    // first ask and after the pull.
    StampedList holdingList_{StampedList::Kind::Stamped, QStringLiteral("hzholdings")};
    // The holding (commodity and side) whose panel is open, at most one: the panel stays
    // with its holding when a filter or a reply moves it to another row, and closes when
    // the holding is no longer shown, so it never opens under another holding.
    QString openHolding_;
    QuoteTrade_SideFilter* filter_ = nullptr;
    TableView* table_ = nullptr;
};

// ---------------------------------------------------------------- orders and deals

// A card of the quote queries: the side's circle for the direction ("buySign" "1" long,
// "2" short; the rows carry no open or close sign), a transfer profit in its sign's colour.
class QuoteTrade_QueryCard : public ListCard {
    Q_OBJECT
public:
    using ListCard::ListCard;
    void matchDataWith(const CardRow& row) override;
};

// The expandable cards of the order and deal queries under the side filter, built from the
// screen's kept list (stationArray) without a request when the filter changes.
class QuoteTrade_CardQueryVC : public QuoteTrade_BaseVC {
    Q_OBJECT
public:
    struct Spec {
        QString titleKey;
        QString shortIdentifier, longIdentifier;
        qreal shortHeight = 151, longHeight = 200;
        ListCard::Layout shortLayout, longLayout;
    };
    using Rows = KeptRows::Rows;

    QuoteTrade_CardQueryVC(QuoteTradeProfile profile, Spec spec, std::function<bool(qint64)> succeeded = {},
                           QWidget* parent = nullptr);
    ~QuoteTrade_CardQueryVC() override;

    TableView* tableView() const { return table_; }
    ExpandableCardList& cardList() { return *list_; }
    QuoteTrade_SideFilter* filter() const { return filter_; }
    const Rows& stationArray() const { return station_; }
    // The cards shown: the kept rows that pass the filter.
    const QList<CardRow>& dataArray() const { return list_->rows(); }
    // Keeps rows and shows those that pass the filter.
    void reloadWith(const Rows& rows);
    // The cards of the rows that pass, in row order, with each card's row index appended
    // to *sources (when given).
    static QList<CardRow> buildCards(const Rows& rows, const std::function<bool(const Record&)>& passes,
                                     const std::function<CardRow(const std::shared_ptr<const Record>&)>& rowOf,
                                     QList<qsizetype>* sources = nullptr);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    virtual CardRow rowOf(const std::shared_ptr<const Record>& record) const = 0;
    virtual std::optional<QuoteTradeRead::Side> side(const Record& record) const = 0;
    // Ends the activity indicator and the pulls, and shows the no-data band for an empty list.
    void finish();
    // The trader's pull: the screen's query.
    virtual void pulled() { query(); }

private:
    const Spec spec_;
    TableView* table_;
    std::unique_ptr<ExpandableCardList> list_;
    QuoteTrade_SideFilter* filter_ = nullptr;
    Rows station_;
    KeptCards kept_;
};

// The day's orders over the module memory's order cache and its update stamp (shared with
// the cancel and limit tabs), the largest order number first.
class QuoteTrade_OrderQueryVC : public QuoteTrade_CardQueryVC {
    Q_OBJECT
public:
    explicit QuoteTrade_OrderQueryVC(QuoteTradeProfile profile, QWidget* parent = nullptr);
    static Spec spec(const QuoteTradeProfile& profile);
    static CardRow::Keys keys();
    // Writes an order row's texts, by key index, with the module's code texts and names.
    static CardRow::Writer writer(const QuoteTradeProfile& profile);
    void query() override { queryOrderData(); }
    void queryOrderData();
    // The answer to a query that asked ask; without one, the whole list as the running
    // session's centre gives it (what a gallery sample hands in).
    void ordersAnswered(const QuoteTrade_OrderQueryResponseVO& reply, const StampedList::Ask& ask);
    void ordersAnswered(const QuoteTrade_OrderQueryResponseVO& reply);

protected:
    CardRow rowOf(const std::shared_ptr<const Record>& record) const override;
    std::optional<QuoteTradeRead::Side> side(const Record& record) const override;
    // The pull asks the whole list.
    void pulled() override;

private:
    CardRow::Writer writer_;
};

// The deals, largest trade number first, twenty a page: newer ones from the largest number
// held ("20"), older ones from the smallest ("-20"); one entry per trade number, its newest
// version kept.
class QuoteTrade_TradeQueryVC : public QuoteTrade_CardQueryVC {
    Q_OBJECT
public:
    explicit QuoteTrade_TradeQueryVC(QuoteTradeProfile profile, QWidget* parent = nullptr);
    static Spec spec(const QuoteTradeProfile& profile);
    static CardRow::Keys keys();
    static CardRow::Writer writer(const QuoteTradeProfile& profile);
    void query() override { queryTradeData(); }
    void queryTradeData();
    void moreTradeData();
    // The largest / smallest trade number held; null with none.
    QString getFirstTradeID() const;
    QString getLastTradeID() const;
    // The answer to a page that asked ask (a module whose deals page into the memory's
    // cache takes it by the cache's list rule); without one, the newest page as the running
    // session's centre gives it (what a gallery sample hands in).
    void dealsAnswered(const QuoteTrade_TradeQueryResponseVO& reply, const StampedList::Ask& ask);
    void dealsAnswered(const QuoteTrade_TradeQueryResponseVO& reply);
    // Merges a page: one entry per trade number (the newest version), largest first.
    static Rows mergeDeals(const Rows& held, const QList<std::shared_ptr<QuoteTrade_TradeInfo>>& page);
    // Deals come in pages of this many; a shorter page of older deals was the last.
    static constexpr int kPageSize = 20;
    // Whether the pull-up row offers "加载更多": only while an older page may still hold deals.
    bool offersMore() const { return older_.mayFollow(); }

protected:
    void viewDidAppear(bool animated) override;
    CardRow rowOf(const std::shared_ptr<const Record>& record) const override;
    std::optional<QuoteTradeRead::Side> side(const Record& record) const override;

private:
    void send(const QString& lastTradeID, const QString& count, bool indicator);
    // The pull asks the newest page whole (a module whose deals page into the cache).
    void pulled() override;
    void offerMore(bool olderPage, qsizetype pageRows);
    CardRow::Writer writer_;
    OlderPages older_{kPageSize};
};

// ---------------------------------------------------------------- commodity parameters

class QuoteTrade_QueryCommodityVC : public QuoteTrade_BaseVC, public PickerViewDataSource {
    Q_OBJECT
public:
    explicit QuoteTrade_QueryCommodityVC(QuoteTradeProfile profile, QWidget* parent = nullptr);
    ~QuoteTrade_QueryCommodityVC() override;

    QString currentCommodityID() const { return currentCommodityID_; }
    std::shared_ptr<const QuoteTrade_CommodityQueryInfo> commodityInfo() const { return commodityInfo_; }
    void queryHoldingCommodityData();
    void commodityAnswered(const QuoteTrade_CommodityQueryResponseVO& reply);
    void refreshCommodityInfo();
    // The wheel's row becomes the commodity (ending the field's editing).
    void textFieldDidEndEditing();
    void searchCommodity();
    void tapGuideView();
    static QString changeFloat(const QString& text);

    Label* label(const QString& outlet) const { return labels_.value(outlet); }
    TextField* commodityTF() const { return commodityTF_; }
    PickerView* commodityInfoPickerView() const { return picker_; }
    QWidget* guideView() const { return guideView_; }
    // The deferral table's rows: step, type and value texts.
    QList<QStringList> deferralTable() const;

    int numberOfRowsInComponent(PickerView*, int) override;
    QString titleForRow(PickerView*, int row, int) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void choose(const QString& commodityID);
    void layoutDeferralTable();

    QString currentCommodityID_;
    std::shared_ptr<const QuoteTrade_CommodityQueryInfo> commodityInfo_;
    QHash<QString, Label*> labels_;
    QList<Label*> captions_;
    QWidget* table_ = nullptr;             // the deferral table's rows (tag 100)
    QList<QList<Label*>> deferral_;
    QList<Label*> headers_;
    QWidget* line1_ = nullptr;
    TextField* commodityTF_ = nullptr;
    PickerView* picker_ = nullptr;
    Button* search_ = nullptr;
    QPointer<QWidget> guideView_;
};

} // namespace qorv
