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

namespace {
struct KeyedRow {
    QString key;
    std::shared_ptr<const Record> row;
};
bool keptGreaterKey(const KeyedRow& a, const KeyedRow& b) { return a.key > b.key; }
} // namespace

void KeptTextOrder::sortWhole(const KeptRows::Rows& table)
{
    // A table already in order (the usual cache) is answered as it is, after one pass
    // that keeps no key.
    QString last;
    qsizetype i = 0;
    for (; i < table.size(); ++i) {
        QString key = key_(*table.at(i));
        if (i > 0 && key > last) break;
        last = std::move(key);
    }
    asTable_ = i == table.size();
    if (asTable_) {
        sorted_ = table;
        return;
    }
    std::vector<KeyedRow> keyed;
    keyed.reserve(static_cast<size_t>(table.size()));
    for (const auto& row : table) keyed.push_back({key_(*row), row});
    // A cache in number order holding numbers of several lengths stands in a few runs of
    // this order (one per length): runs are merged rather than sorted again.
    std::vector<size_t> bounds{0};
    for (size_t i = 1; i < keyed.size(); ++i)
        if (keptGreaterKey(keyed[i], keyed[i - 1])) bounds.push_back(i);
    bounds.push_back(keyed.size());
    if (bounds.size() > keyed.size() / 16 + 2) {
        std::stable_sort(keyed.begin(), keyed.end(), keptGreaterKey);
    } else {
        const auto at = [&keyed](size_t i) { return keyed.begin() + static_cast<std::ptrdiff_t>(i); };
        while (bounds.size() > 2) {
            std::vector<size_t> merged{0};
            size_t r = 0;
            for (; r + 2 < bounds.size(); r += 2) {
                // Stable: of equal keys, those of the earlier run stay first.
                std::inplace_merge(at(bounds[r]), at(bounds[r + 1]), at(bounds[r + 2]), keptGreaterKey);
                merged.push_back(bounds[r + 2]);
            }
            if (r + 1 < bounds.size()) merged.push_back(bounds.back());   // an odd run left over
            bounds = std::move(merged);
        }
    }
    KeptRows::Rows sorted;
    sorted.reserve(table.size());
    for (KeyedRow& k : keyed) sorted.append(std::move(k.row));
    sorted_ = std::move(sorted);
}

bool KeptTextOrder::edit(const KeptRows::Rows& table)
{
    const QList<qsizetype> match = KeptRows::matchRecords(table_, table);
    std::vector<bool> kept(static_cast<size_t>(table_.size()), false);
    std::vector<std::shared_ptr<const Record>> added;
    for (qsizetype j = 0; j < table.size(); ++j) {
        if (match.at(j) >= 0) kept[static_cast<size_t>(match.at(j))] = true;
        else added.push_back(table.at(j));
    }
    const qsizetype gone = table_.size() - (table.size() - static_cast<qsizetype>(added.size()));
    if (gone == 0 && added.empty()) return true;
    // Past a few changed rows a whole sort costs less than a search for each.
    if ((gone + static_cast<qsizetype>(added.size())) * 8 > table.size()) return false;

    const qsizetype n = sorted_.size();
    const auto keyAt = [this](qsizetype i) { return key_(*sorted_.at(i)); };
    // The first place in the kept order whose key is not greater than key.
    const auto firstNotAbove = [&](const QString& key) {
        qsizetype lo = 0, hi = n;
        while (lo < hi) {
            const qsizetype mid = lo + (hi - lo) / 2;
            if (keyAt(mid) > key) lo = mid + 1;
            else hi = mid;
        }
        return lo;
    };

    // Each row gone is found among the rows of its key.
    std::vector<bool> dropped(static_cast<size_t>(n), false);
    for (qsizetype k = 0; k < table_.size(); ++k) {
        if (kept[static_cast<size_t>(k)]) continue;
        const QString key = key_(*table_.at(k));
        qsizetype i = firstNotAbove(key);
        while (i < n && (sorted_.at(i) != table_.at(k) || dropped[static_cast<size_t>(i)]) && keyAt(i) == key) ++i;
        if (i >= n || sorted_.at(i) != table_.at(k) || dropped[static_cast<size_t>(i)]) return false;
        dropped[static_cast<size_t>(i)] = true;
    }

    // Each new row goes before the first row whose key is not greater; a changed order
    // keeps its number, so it lands where its old record is dropped.
    struct Placed {
        qsizetype at;
        QString key;
        std::shared_ptr<const Record> row;
    };
    std::vector<Placed> placed;
    placed.reserve(added.size());
    for (auto& row : added) {
        QString key = key_(*row);
        const qsizetype at = firstNotAbove(key);
        // Beside a kept row of an equal key only the table's order places it: sort again.
        for (qsizetype i = at; i < n && keyAt(i) == key; ++i)
            if (!dropped[static_cast<size_t>(i)]) return false;
        placed.push_back({at, std::move(key), std::move(row)});
    }
    // New rows at one place stand greatest first, rows of equal keys in table order.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.at < b.at || (a.at == b.at && a.key > b.key); });

    KeptRows::Rows edited;
    edited.reserve(n - gone + static_cast<qsizetype>(placed.size()));
    auto next = placed.begin();
    for (qsizetype i = 0; i < n; ++i) {
        for (; next != placed.end() && next->at == i; ++next) edited.append(std::move(next->row));
        if (!dropped[static_cast<size_t>(i)]) edited.append(sorted_.at(i));
    }
    for (; next != placed.end(); ++next) edited.append(std::move(next->row));
    sorted_ = std::move(edited);
    return true;
}

bool KeptTextOrder::stillInOrder(const KeptRows::Rows& table)
{
    // The rows both tables hold stand in the same order in each, so in order still; only a
    // new row can stand out of it.
    const QList<qsizetype> match = KeptRows::matchRecords(table_, table);
    for (qsizetype j = 0; j < table.size(); ++j) {
        if (match.at(j) >= 0) continue;
        const QString key = key_(*table.at(j));
        if (j > 0 && key > key_(*table.at(j - 1))) return false;
        if (j + 1 < table.size() && key_(*table.at(j + 1)) > key) return false;
    }
    sorted_ = table;
    return true;
}

KeptRows::Rows KeptTextOrder::order(const KeptRows::Rows& table)
{
    bool done = ordered_ && asTable_ && stillInOrder(table);
    if (!done && ordered_ && edit(table)) {
        asTable_ = false;
        done = true;
    }
    if (!done) sortWhole(table);
    ordered_ = true;
    table_ = table;
    return sorted_;
}

} // namespace qorv
