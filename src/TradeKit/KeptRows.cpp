#include "TradeKit/KeptRows.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace qorv {

namespace KeptRows {

QList<qsizetype> matchRecords(const Rows& before, const Rows& now)
{
    // How far the walk looks ahead in either table when the rows at hand differ: a reply
    // adds, drops or replaces a few rows at one place.
    constexpr qsizetype kNear = 32;
    QList<qsizetype> match(now.size(), -1);
    // Where each record of before stood, made only when guesses keep failing (a long run
    // of rows dropped or added), so a usual reply never pays for it.
    std::unique_ptr<QHash<const Record*, qsizetype>> positions;
    qsizetype guesses = 0;
    qsizetype i = 0;
    for (qsizetype j = 0; j < now.size() && i < before.size(); ++j) {
        const Record* row = now.at(j).get();
        if (before.at(i).get() == row) {
            match[j] = i++;
            continue;
        }
        // Rows of before dropped here?
        qsizetype found = -1;
        for (qsizetype k = i + 1; k < std::min(before.size(), i + kNear); ++k)
            if (before.at(k).get() == row) {
                found = k;
                break;
            }
        if (found < 0 && positions) {
            const auto it = positions->constFind(row);
            if (it != positions->constEnd() && *it >= i) found = *it;
        }
        if (found >= 0) {
            match[j] = found;
            i = found + 1;
            continue;
        }
        if (positions) continue;   // a record before lacks, or one moved back: built again
        // Rows put in here, before the row at hand of before?
        bool inserted = false;
        for (qsizetype k = j + 1; k < std::min(now.size(), j + kNear); ++k)
            if (now.at(k).get() == before.at(i).get()) {
                inserted = true;
                break;
            }
        if (inserted) continue;
        // Neither near: most likely this row replaced that one.
        ++i;
        if (++guesses > kNear) {
            positions = std::make_unique<QHash<const Record*, qsizetype>>();
            positions->reserve(before.size());
            // The first place of a record listed twice, so the walk can still meet it.
            for (qsizetype k = before.size() - 1; k >= 0; --k) positions->insert(before.at(k).get(), k);
        }
    }
    return match;
}

} // namespace KeptRows

namespace {
constexpr qsizetype kEditedInPlace = 64;
} // namespace

QList<CardRow> KeptCards::rebuild(const KeptRows::Rows& rows, const QString& context, const Build& build)
{
    QList<qsizetype> match;
    KeptRows::Rows fresh;
    if (built_ && context == context_) {
        match = KeptRows::matchRecords(rows_, rows);
        for (qsizetype j = 0; j < rows.size(); ++j)
            if (match.at(j) < 0) fresh.append(rows.at(j));
    } else {
        match = QList<qsizetype>(rows.size(), -1);
        fresh = rows;
    }

    QList<qsizetype> sources;
    const QList<CardRow> freshCards = fresh.isEmpty() ? QList<CardRow>() : build(fresh, &sources);
    QList<qsizetype> freshCardOf(fresh.size(), -1);
    for (qsizetype c = 0; c < sources.size() && c < freshCards.size(); ++c)
        if (sources.at(c) >= 0 && sources.at(c) < fresh.size()) freshCardOf[sources.at(c)] = c;

    QList<qsizetype> cardOf(rows.size(), -1);
    if (fresh.size() == rows.size()) {
        cards_ = freshCards;
        cardOf = freshCardOf;
    } else if (cards_.isDetached() && fresh.size() <= kEditedInPlace) {
        // Nobody holds the last cards but this: they are edited where they stand, so a
        // reply costs the cards it changed (a card put on top or taken from it moves none,
        // a changed one takes its old card's place) rather than a copy of every card,
        // whose records lie all over memory. A card put in or dropped amid the list moves
        // those after it, which costs less than the copy for a few such cards only.
        std::vector<bool> keptRow(static_cast<size_t>(rows_.size()), false);
        for (const qsizetype m : match)
            if (m >= 0) keptRow[static_cast<size_t>(m)] = true;
        qsizetype at = 0;     // cards_[0, at) are the new list's so far
        qsizetype gone = 0;   // cards_[at, at + gone) are of rows dropped
        qsizetype i = 0;      // the next row of rows_ not yet passed
        qsizetype f = 0;
        // Counts the cards of the rows dropped before the next row kept.
        const auto passDropped = [&] {
            for (; i < rows_.size() && !keptRow[static_cast<size_t>(i)]; ++i)
                if (cardOf_.at(i) >= 0) ++gone;
        };
        for (qsizetype j = 0; j < rows.size(); ++j) {
            const qsizetype m = match.at(j);
            passDropped();
            if (m >= 0) {
                i = m + 1;
                if (gone > 0) {
                    cards_.remove(at, gone);
                    gone = 0;
                }
                if (cardOf_.at(m) >= 0) cardOf[j] = at++;
                continue;
            }
            const qsizetype c = freshCardOf.at(f++);
            if (c < 0) continue;
            // A changed row's card takes the place of its record's old card.
            if (gone > 0) {
                cards_[at] = freshCards.at(c);
                --gone;
            } else {
                cards_.insert(at, freshCards.at(c));
            }
            cardOf[j] = at++;
        }
        cards_.resize(at);
    } else {
        QList<CardRow> cards;
        cards.reserve(cards_.size() + freshCards.size());
        qsizetype f = 0;
        for (qsizetype j = 0; j < rows.size(); ++j) {
            const qsizetype c = match.at(j) >= 0 ? cardOf_.at(match.at(j)) : freshCardOf.at(f++);
            if (c < 0) continue;
            cardOf[j] = cards.size();
            cards.append(match.at(j) >= 0 ? cards_.at(c) : freshCards.at(c));
        }
        cards_ = std::move(cards);
    }
    built_ = true;
    context_ = context;
    rows_ = rows;
    cardOf_ = std::move(cardOf);
    return cards_;
}

void KeptCards::reset()
{
    built_ = false;
    context_.clear();
    rows_.clear();
    cardOf_.clear();
    cards_.clear();
}

} // namespace qorv
