#include "Quotation/Controller/Quotation_SortWindow.h"

#include <QHash>
#include <algorithm>
#include <tuple>

namespace qorv {

namespace {
// What a quote row shows: the numbers held in the record itself, and its texts (whose
// buffers lie elsewhere in memory). The extra text and the highlight time are not shown
// from a reply, so they alone make no change.
constexpr auto kShownNumbers = std::make_tuple(
    &Quotation_Sort::curPrice, &Quotation_Sort::totalAmount, &Quotation_Sort::totalMoney, &Quotation_Sort::curAmount,
    &Quotation_Sort::yesterBalancePrice, &Quotation_Sort::closePrice, &Quotation_Sort::openPrice,
    &Quotation_Sort::highPrice, &Quotation_Sort::lowPrice, &Quotation_Sort::consignRate, &Quotation_Sort::amountRate,
    &Quotation_Sort::balancePrice, &Quotation_Sort::reserveCount, &Quotation_Sort::buyAmount,
    &Quotation_Sort::sellAmount, &Quotation_Sort::buyPrice, &Quotation_Sort::sellPrice);
constexpr auto kShownTexts =
    std::make_tuple(&Quotation_Sort::marketID, &Quotation_Sort::commodityID, &Quotation_Sort::commodityName);

template <class Fields>
bool sameIn(const Fields& fields, const Quotation_Sort& a, const Quotation_Sort& b)
{
    return std::apply([&](auto... field) { return ((a.*field == b.*field) && ...); }, fields);
}
} // namespace

bool Quotation_sameQuote(const Quotation_Sort& a, const Quotation_Sort& b)
{
    // Numbers first: a changed quote differs in them, and reading them stays in the record.
    return sameIn(kShownNumbers, a, b) && sameIn(kShownTexts, a, b);
}

void Quotation_SortWindow::reset(qint64 count)
{
    rows_ = QList<Quotation_Sort>(std::clamp<qint64>(count, 0, kMaxRows));
    forgetWindowStamp();
    forgetPositions();
}

void Quotation_SortWindow::clear()
{
    rows_.clear();
    forgetWindowStamp();
    forgetPositions();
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
    const bool sameTexts = sameIn(kShownTexts, slot, row);
    if (sameTexts && sameIn(kShownNumbers, slot, row)) return;
    if (sameTexts && slot.moreStr == row.moreStr) {
        // A refresh mostly moves numbers. Copying the texts too would share their buffers:
        // two atomic count changes per text, each waiting for a cache line elsewhere, which
        // made merging a long list grow faster than its length.
        std::apply([&](auto... field) { ((slot.*field = row.*field), ...); }, kShownNumbers);
        slot.hightLightTime = row.hightLightTime;
    } else {
        slot = row;
    }
    result.changedRows.append(static_cast<int>(position));
}

const QHash<QString, qint64>& Quotation_SortWindow::positionsOf(qint64 first, qint64 last)
{
    first = std::max<qint64>(0, first);
    if (positionsValid_ && positionsFirst_ == first && positionsLast_ == last) return positions_;
    positions_.clear();
    positions_.reserve(std::max<qint64>(0, last - first + 1));
    // From the last position up, so that where an ID stands twice (a row may have moved
    // since it was received) its first position is the one left.
    for (qint64 p = last; p >= first; --p) {
        const QString& id = rows_.at(p).commodityID;
        if (!id.isEmpty()) positions_.insert(id, p);
    }
    positionsFirst_ = first;
    positionsLast_ = last;
    positionsValid_ = true;
    return positions_;
}

void Quotation_SortWindow::placeByCommodity(const QList<Quotation_Sort>& replyRows, qint64 first, qint64 last,
                                            MergeResult& result)
{
    // Positions by commodity ID as the rows stood before this reply: placing by ID keeps
    // every row's ID, so the table holds for the whole reply.
    const QHash<QString, qint64>& positionOf = positionsOf(first, last);
    for (const Quotation_Sort& row : replyRows) {
        const auto it = positionOf.constFind(row.commodityID);
        if (it != positionOf.constEnd()) place(*it, row, result);
    }
    // The server sends changed rows in list order, so this rarely has anything to sort.
    if (!std::is_sorted(result.changedRows.cbegin(), result.changedRows.cend()))
        std::sort(result.changedRows.begin(), result.changedRows.end());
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
        // Ascending positions, so the changed rows come out in order.
        forgetPositions();
        for (qint64 i = 0; i < reply.sortArray.size(); ++i)
            if (first + i >= 0 && first + i < rowCount) place(first + i, reply.sortArray.at(i), result);
    } else {
        placeByCommodity(reply.sortArray, first, std::min(endNum_ - 1, rowCount - 1), result);
    }
    if (wholeWindow) {
        preDate_ = reply.date;
        preTime_ = reply.time;
    }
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
    const qint64 total = std::min<qint64>(reply.totalNum, kMaxRows);
    if (total != rows_.size()) {
        rows_.resize(total);
        result.resized = !reply.sortArray.isEmpty();
        forgetPositions();
    }
    const qint64 rowCount = rows_.size();
    if (reply.flag == kWholeWindowFlag && wantsWholeWindow()) {
        forgetPositions();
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
    return result;
}

} // namespace qorv
