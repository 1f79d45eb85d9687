#pragma once
// The row list of a quote page and the rules that keep it in step with the server
// (no widgets, so it is tested and measured alone).
//
// The list holds one row per commodity of the market; a row not received yet is an
// empty record (no market ID). The page asks only for the rows on screen (a window);
// the first reply after a reset fills the window by position, and its date and time go
// back with the next requests so the server answers with the changed rows only, which
// are then placed by commodity ID within the window.
//
// A reply is ignored when it answers another sort type, arrives while the list scrolls
// vertically, or is a whole window that starts elsewhere. Rows that would land outside
// the list (a reply before any request, a market whose count shrank) are dropped.
//
// A breed page's list follows the server's count instead: each reply's total resizes the
// list (a negative total is refused, as no list can take it), a reply flagged as a whole
// window fills by position from its start row while no stamp is held, any other places
// its rows by commodity ID over the whole list, and only flagged replies leave their
// stamp. Its request names the breed and asks rows 1 to 18 while none is on screen.
#include "Quotation/Quotation_Messages.h"
#include "Quotation/Quotation_Wire.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace qorv {

class Quotation_SortWindow {
public:
    enum class Outcome { Merged, OtherSortType, VerticalScroll, WrongStartRow, NegativeCount };
    struct MergeResult {
        Outcome outcome = Outcome::Merged;
        // Positions whose record changed, ascending; what the list repaints.
        QList<int> changedRows;
        // The list changed length (breed pages); a reply with rows then asks again.
        bool resized = false;
    };
    enum class Policy { QuoteList, Breed };
    static constexpr int kBreedRowsWhenNoneShown = 18;
    static constexpr quint8 kWholeWindowFlag = 2;
    // The most rows a list holds, whatever count a market or a breed page announces: a
    // broken count must not make the screen lay out millions of empty rows.
    static constexpr qint64 kMaxRows = QuotationWireCaps::kCommoditiesOfMarket;

    explicit Quotation_SortWindow(Policy policy = Policy::QuoteList) : policy_(policy) {}
    Policy policy() const { return policy_; }
    // The breed asked for (-1: the whole market).
    qint32 typeID() const { return typeID_; }
    void setTypeID(qint32 typeID) { typeID_ = typeID; }

    // A new market or sort: count empty rows (at most kMaxRows), no window, the next request
    // a full one.
    void reset(qint64 count);
    // The market went away: no rows.
    void clear();

    qint64 count() const { return rows_.size(); }
    const Quotation_Sort& rowAt(int position) const { return rows_.at(position); }
    const QList<Quotation_Sort>& rows() const { return rows_; }

    // The current sort: the sort type sent and expected back, and the direction.
    int sortType() const { return sortType_; }
    void setSortType(int sortType) { sortType_ = sortType; }
    quint8 isDescend() const { return isDescend_; }
    void setDescend(quint8 descend) { isDescend_ = descend; }

    bool isVerticalMoving() const { return isVerticalMoving_; }
    void setVerticalMoving(bool moving) { isVerticalMoving_ = moving; }

    qint64 preAskDataDate() const { return preDate_; }
    qint64 preAskDataTime() const { return preTime_; }
    void setPreAskDataDate(qint64 date) { preDate_ = date; }
    void setPreAskDataTime(qint64 time) { preTime_ = time; }
    // The next request asks for the whole window.
    void forgetWindowStamp() { preDate_ = preTime_ = 0; }
    bool wantsWholeWindow() const { return preDate_ == 0 && preTime_ == 0; }

    qint64 startCommodityNum() const { return startNum_; }
    qint64 endCommodityNum() const { return endNum_; }

    // The request for the visible rows first..last (0-based) of market, remembered as the
    // window; clampToCount bounds the last row by the market's count (the request after a
    // new market, made before the list knows its visible rows). None when the list shows
    // no rows.
    std::shared_ptr<Quotation_SortRequestVO> request(const QString& marketID, int firstVisible, int lastVisible,
                                                     bool clampToCount);

    MergeResult merge(const Quotation_SortResponseVO& reply);

private:
    MergeResult mergeBreed(const Quotation_SortResponseVO& reply);
    // A reply of another sort type, or one during a vertical scroll, is not merged.
    bool refuses(const Quotation_SortResponseVO& reply, MergeResult& result) const;
    void place(qint64 position, const Quotation_Sort& row, MergeResult& result);
    void placeByCommodity(const QList<Quotation_Sort>& replyRows, qint64 first, qint64 last, MergeResult& result);
    // The position of each commodity ID in first..last (its first one).
    const QHash<QString, qint64>& positionsOf(qint64 first, qint64 last);
    void forgetPositions() { positionsValid_ = false; }

    Policy policy_;
    qint32 typeID_ = -1;
    QList<Quotation_Sort> rows_;
    int sortType_ = 10;
    quint8 isDescend_ = 0;
    bool isVerticalMoving_ = false;
    qint64 preDate_ = 0;
    qint64 preTime_ = 0;
    qint64 startNum_ = 0;
    qint64 endNum_ = 0;
    // Kept between merges: a page polled for changed rows looks up the same window's
    // commodity IDs every time, and rebuilding the table per reply cost more than the
    // merge itself on long lists. Only placing by position, a reset and a resize change
    // which commodity stands where; placing by commodity ID never does.
    QHash<QString, qint64> positions_;
    qint64 positionsFirst_ = 0;
    qint64 positionsLast_ = -1;
    bool positionsValid_ = false;
};

// Whether two quote rows would show alike (every field a row shows).
bool Quotation_sameQuote(const Quotation_Sort& a, const Quotation_Sort& b);

} // namespace qorv
