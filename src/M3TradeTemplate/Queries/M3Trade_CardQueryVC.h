#pragma once
// The M3 query screens of expandable cards under a filter: the day's orders, trades and
// condition orders. Each reply is merged into the module memory's cache and the cards are
// rebuilt from the whole cache, in the cache's order (orders and condition orders by
// number, largest first; trades newest first); the screen keeps the unfiltered copy
// (stationArray), so choosing another filter item rebuilds the cards without a request.
// The open card is a position (ExpandableCardList). A pull on the list, the module's
// notifications and the refresh rule query again; every reply and failure ends the pull.
#include "M3TradeTemplate/Queries/M3QueryRows.h"
#include "M3TradeTemplate/Queries/M3Trade_QueryScreen.h"
#include "TradeKit/ExpandableCardList.h"
#include "TradeKit/FilterPopup.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/OlderPages.h"
#include "TradeKit/Timebargain_LCSetViewDelegate.h"
#include "platform/MainQueue.h"

#include <QPointer>

namespace qorv {

class Button;

using M3Trade_LCSetView = FilterPopup;

// A card of the M3 lists: the kit's card with the buy or sell picture of its "bsFlag".
class M3Trade_QueryCard : public ListCard {
    Q_OBJECT
public:
    using ListCard::ListCard;
    using ListCard::matchDataWith;
    void matchDataWith(const CardRow& row) override;
    // The module's reading of a row's kind (M3QueryHooks::cardKind); empty: side alone.
    void setKindOf(std::function<QString(const CardRow&)> kindOf) { kindOf_ = std::move(kindOf); }

private:
    std::function<QString(const CardRow&)> kindOf_;
};

class M3Trade_CardQueryVC : public M3Trade_QueryScreen, public Timebargain_LCSetViewDelegate {
    Q_OBJECT
public:
    struct Spec {
        QString role;   // the screen's name under the module's prefix
        M3QueryHooks::CardQuery query = M3QueryHooks::CardQuery::Orders;
        QString titleKey;
        QString shortIdentifier, longIdentifier;
        qreal shortHeight = 122, longHeight = 163;
        bool expands = true;   // short cards open into long ones
        ListCard::Layout shortLayout, longLayout;
        QStringList events;   // notification events ("broadcast_order")
        // The cached records the screen lists at all (empty: every one); the filter then
        // chooses among them.
        std::function<bool(const Record&)> keeps;
        // Figures a module's records add to the cards, read from their elements.
        QList<M3QueryHooks::ExtraFigure> extras;
        // The memory's list the screen shows, which its refresh asks whole (none: the
        // screen's query always asks the whole list).
        StampedList M3Trade_MemoryData::*list = nullptr;
    };

    M3Trade_CardQueryVC(M3TradeProfile profile, Spec spec, QWidget* parent = nullptr);
    ~M3Trade_CardQueryVC() override;

    TableView* gridView() const { return table_; }
    ExpandableCardList& cardList() { return *list_; }
    M3Trade_LCSetView* lcSetView() const { return lcSetView_; }
    Button* btnItem() const { return btnItem_; }
    NoDataView* headerView() const { return noData_; }
    const SelectItem& curBSFlagSelectedItem() const { return current_; }
    const M3QueryRows::Rows& stationArray() const { return station_; }
    // The filter's choices (the "all" item first); empty: the screen has no filter.
    SelectItems filterItems() const;

    void favorite_btnItem();
    void lcSetViewWithDidSelectRow(const IndexPath& indexPath) override;
    // Keeps the rows the screen lists (Spec::keeps) as the unfiltered copy and shows the
    // cards of those that pass the filter.
    void filterdata(const M3QueryRows::Rows& rows);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    virtual QList<CardRow> buildRows(const M3QueryRows::Rows& rows, const M3QueryRows::Passes& passes) = 0;
    M3QueryRows::Texts texts() const;
    void endRefreshing();
    // A query of one of the memory's stamped lists: the whole list in a session's first ask
    // and after the trader's refresh (the answer replaces the cache), otherwise what changed
    // since the session's stamp (merged; the stamp moves only with rows); then the cards of
    // the whole cache. Any outcome ends the pull and hides the indicator.
    template <typename Reply, typename Request>
    void queryChanges(const QString& role, StampedList M3Trade_MemoryData::*list,
                      const StoreKey<M3Trade_MemoryData::Rows>& cache)
    {
        // The session asked is the one the answer goes to.
        const auto asked = memory();
        const StampedList::Ask ask = ((*asked).*list).ask(asked->epoch());
        auto request = sessionRequest<Request>(role);
        request->updateTime = ask.stampText();
        send<Reply>(
            request,
            [this, asked, list, ask, cache](const std::shared_ptr<Reply>& reply) {
                M3Trade_MemoryData::Rows rows;
                if (reply->resultList) rows = M3Trade_MemoryData::Rows(reply->resultList->recs.cbegin(), reply->resultList->recs.cend());
                const auto take =
                    asked->takeAnswer(list, ask, reply->result ? reply->result->updateTime : QString(), rows);
                // Asked again once this answer has ended (its busy indicator goes first).
                if (take == StampedList::Take::AskAgain) {
                    MainQueue::post(this, [this] { query(); });
                    return;
                }
                if (take != StampedList::Take::Dropped) filterdata(*asked->snapshot(cache));
            },
            [this] {
                hideActivityIndicatorView();
                endRefreshing();
            });
    }
    // The pull on the list (刷新): the screen's list is asked whole, then queried.
    void refreshWhole();
    const Spec& spec() const { return spec_; }

private:
    void setButtonTitle();

    const Spec spec_;
    TableView* table_;
    std::unique_ptr<ExpandableCardList> list_;
    QPointer<M3Trade_LCSetView> lcSetView_;
    Button* btnItem_ = nullptr;
    QPointer<NoDataView> noData_;
    SelectItem current_;
    M3QueryRows::Rows station_;
};

// The day's orders ("my_order_query" by update stamp, shared with the withdraw page).
class M3Trade_OrderQueryVC : public M3Trade_CardQueryVC {
    Q_OBJECT
public:
    explicit M3Trade_OrderQueryVC(M3TradeProfile profile, QWidget* parent = nullptr);
    // A module's own list of the order cache (its rows, cards and subset).
    M3Trade_OrderQueryVC(M3TradeProfile profile, Spec spec, QWidget* parent = nullptr);
    static Spec orderSpec();
    void query() override;
    void queryOrderData() { query(); }

protected:
    QList<CardRow> buildRows(const M3QueryRows::Rows& rows, const M3QueryRows::Passes& passes) override;
};

// The day's trades, in pages of 20 newer (load, pull down, notifications) or older (pull
// up) than the cached ones; a page goes before or after the cache by its REW.
class M3Trade_TradeQueryVC : public M3Trade_CardQueryVC {
    Q_OBJECT
public:
    explicit M3Trade_TradeQueryVC(M3TradeProfile profile, QWidget* parent = nullptr);
    // A module's own list of the trade cache (its rows, cards and subset).
    M3Trade_TradeQueryVC(M3TradeProfile profile, Spec spec, QWidget* parent = nullptr);
    static Spec tradeSpec(const M3TradeProfile& profile);
    QList<M3QueryHooks::ExtraFigure> tradeExtras() const;
    void query() override { queryTradeData(); }
    void queryTradeData();
    void moreTradeData();
    // The newest and the oldest cached trade's number; null with no cached trade.
    QString getFirstTradeID() const;
    QString getLastTradeID() const;
    // Trades come in pages of this many; a shorter page of older trades was the last.
    static constexpr int kPageSize = 20;
    // Whether the pull-up row offers "加载更多": only while an older page may still hold
    // trades (a bare mark otherwise, and before the first answer).
    bool offersMore() const { return older_.mayFollow(); }

protected:
    void viewDidLoad() override;
    QList<CardRow> buildRows(const M3QueryRows::Rows& rows, const M3QueryRows::Passes& passes) override;

private:
    // The next page newer (false) or older (true) than the cached trades; the whole newest page
    // when the trades are not the running session's, or the trader refreshed.
    void sendPage(bool older);
    void offerMore(bool olderPage, qsizetype pageRows, qsizetype cachedRows);

    OlderPages older_{kPageSize};
};

// The condition orders ("conditionorder_query" by update stamp).
class M3Trade_ConditionOrderQueryVC : public M3Trade_CardQueryVC {
    Q_OBJECT
public:
    explicit M3Trade_ConditionOrderQueryVC(M3TradeProfile profile, QWidget* parent = nullptr);
    static Spec conditionSpec();
    void query() override;
    void queryOrderData() { query(); }

protected:
    QList<CardRow> buildRows(const M3QueryRows::Rows& rows, const M3QueryRows::Passes& passes) override;
};

} // namespace qorv
