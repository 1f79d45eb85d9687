#include "Quotation/Controller/Quotation_SortWindow.h"

#include <QHash>
#include <algorithm>

namespace qorv {

bool Quotation_sameQuote(const Quotation_Sort& a, const Quotation_Sort& b)
{
    return a.marketID == b.marketID && a.commodityID == b.commodityID && a.commodityName == b.commodityName &&
           a.yesterBalancePrice == b.yesterBalancePrice && a.closePrice == b.closePrice && a.openPrice == b.openPrice &&
           a.highPrice == b.highPrice && a.lowPrice == b.lowPrice && a.curPrice == b.curPrice &&
           a.totalAmount == b.totalAmount && a.totalMoney == b.totalMoney && a.curAmount == b.curAmount &&
           a.consignRate == b.consignRate && a.amountRate == b.amountRate && a.balancePrice == b.balancePrice &&
           a.reserveCount == b.reserveCount && a.buyAmount == b.buyAmount && a.sellAmount == b.sellAmount &&
           a.buyPrice == b.buyPrice && a.sellPrice == b.sellPrice;
}

void Quotation_SortWindow::reset(qint64 count)
{
    rows_ = QList<Quotation_Sort>(std::max<qint64>(0, count));
    forgetWindowStamp();
}

void Quotation_SortWindow::clear()
{
    rows_.clear();
    forgetWindowStamp();
}

std::shared_ptr<Quotation_SortRequestVO> Quotation_SortWindow::request(const QString& marketID, int firstVisible,
                                                                       int lastVisible, bool clampToCount)
{
    const bool noneShown = rows_.isEmpty() || firstVisible < 0 || lastVisible < firstVisible;
    if (marketID.isEmpty()) return nullptr;
    if (noneShown && policy_ == Policy::QuoteList) return nullptr;
    if (noneShown) {
        // A breed page asks a screen's rows before it knows its length.
        firstVisible = 0;
        lastVisible = kBreedRowsWhenNoneShown - 1;
        clampToCount = false;
    }
    auto request = std::make_shared<Quotation_SortRequestVO>();
    request->marketID = marketID;
    request->typeID = typeID_;
    request->sortType = static_cast<quint8>(sortType_);
    request->sequenceType = isDescend_;
    request->startNum = clampToCount ? 1 : firstVisible + 1;
    request->endNum = clampToCount ? std::min<qint64>(lastVisible + 1, rows_.size()) : lastVisible + 1;
    request->date = preDate_;
    request->time = preTime_;
    startNum_ = request->startNum;
    endNum_ = request->endNum;
    return request;
}

void Quotation_SortWindow::place(qint64 position, const Quotation_Sort& row, MergeResult& result)
{
    Quotation_Sort& slot = rows_[position];
    if (Quotation_sameQuote(slot, row)) return;
    slot = row;
    result.changedRows.append(static_cast<int>(position));
}

void Quotation_SortWindow::placeByCommodity(const QList<Quotation_Sort>& replyRows, qint64 first, qint64 last,
                                            MergeResult& result)
{
    // Positions by commodity ID as the rows stood before this reply: the first position
    // of an ID wins, as a row may have moved meanwhile.
    QHash<QString, qint64> positionOf;
    for (qint64 p = std::max<qint64>(0, first); p <= last; ++p) {
        const QString& id = rows_.at(p).commodityID;
        if (!id.isEmpty() && !positionOf.contains(id)) positionOf.insert(id, p);
    }
    for (const Quotation_Sort& row : replyRows) {
        const auto it = positionOf.constFind(row.commodityID);
        if (it != positionOf.constEnd()) place(*it, row, result);
    }
}

bool Quotation_SortWindow::refuses(const Quotation_SortResponseVO& reply, MergeResult& result) const
{
    if (reply.sortType != sortType_) result.outcome = Outcome::OtherSortType;
    else if (isVerticalMoving_) result.outcome = Outcome::VerticalScroll;
    else return false;
    return true;
}

Quotation_SortWindow::MergeResult Quotation_SortWindow::merge(const Quotation_SortResponseVO& reply)
{
    if (policy_ == Policy::Breed) return mergeBreed(reply);
    MergeResult result;
    if (refuses(reply, result)) return result;
    const qint64 first = startNum_ - 1;
    const qint64 windowSize = endNum_ - startNum_ + 1;
    const bool wholeWindow = reply.sortArray.size() == windowSize;
    if (wholeWindow && reply.startNum != startNum_) {
        result.outcome = Outcome::WrongStartRow;
        return result;
    }
    const qint64 rowCount = rows_.size();
    if (wholeWindow && wantsWholeWindow()) {
        for (qint64 i = 0; i < reply.sortArray.size(); ++i)
            if (first + i >= 0 && first + i < rowCount) place(first + i, reply.sortArray.at(i), result);
    } else {
        placeByCommodity(reply.sortArray, first, std::min(endNum_ - 1, rowCount - 1), result);
    }
    if (wholeWindow) {
        preDate_ = reply.date;
        preTime_ = reply.time;
    }
    std::sort(result.changedRows.begin(), result.changedRows.end());
    return result;
}

Quotation_SortWindow::MergeResult Quotation_SortWindow::mergeBreed(const Quotation_SortResponseVO& reply)
{
    MergeResult result;
    if (refuses(reply, result)) return result;
    if (reply.totalNum < 0) {
        result.outcome = Outcome::NegativeCount;
        return result;
    }
    if (reply.totalNum != rows_.size()) {
        rows_.resize(reply.totalNum);
        result.resized = !reply.sortArray.isEmpty();
    }
    const qint64 rowCount = rows_.size();
    if (reply.flag == kWholeWindowFlag && wantsWholeWindow()) {
        for (qint64 i = 0; i < reply.sortArray.size(); ++i) {
            const qint64 position = reply.startNum - 1 + i;
            if (position < 0 || position >= rowCount) break;
            place(position, reply.sortArray.at(i), result);
        }
    } else {
        placeByCommodity(reply.sortArray, 0, rowCount - 1, result);
    }
    if (reply.flag == kWholeWindowFlag) {
        preDate_ = reply.date;
        preTime_ = reply.time;
    }
    std::sort(result.changedRows.begin(), result.changedRows.end());
    return result;
}

} // namespace qorv
