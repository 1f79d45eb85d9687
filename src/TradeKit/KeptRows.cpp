#include "TradeKit/KeptRows.h"

#include <QHash>
#include <algorithm>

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

    QList<CardRow> cards;
    QList<qsizetype> cardOf(rows.size(), -1);
    if (fresh.size() == rows.size()) {
        cards = freshCards;
        cardOf = freshCardOf;
    } else {
        cards.reserve(cards_.size() + freshCards.size());
        qsizetype f = 0;
        for (qsizetype j = 0; j < rows.size(); ++j) {
            const qsizetype c = match.at(j) >= 0 ? cardOf_.at(match.at(j)) : freshCardOf.at(f++);
            if (c < 0) continue;
            cardOf[j] = cards.size();
            cards.append(match.at(j) >= 0 ? cards_.at(c) : freshCards.at(c));
        }
    }
    built_ = true;
    context_ = context;
    rows_ = rows;
    cardOf_ = std::move(cardOf);
    cards_ = cards;
    return cards;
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
bool keptGreaterKey(const QString& a, const QString& b) { return a > b; }
} // namespace

void KeptTextOrder::sortWhole(const KeptRows::Rows& table)
{
    sorted_.clear();
    sorted_.reserve(static_cast<size_t>(table.size()));
    for (const auto& row : table) sorted_.push_back({key_(*row), row});
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const Entry& a, const Entry& b) { return keptGreaterKey(a.key, b.key); });
}

KeptRows::Rows KeptTextOrder::order(const KeptRows::Rows& table)
{
    const auto byKey = [](const Entry& a, const Entry& b) { return keptGreaterKey(a.key, b.key); };
    bool whole = !ordered_;
    if (!whole) {
        const QList<qsizetype> match = KeptRows::matchRecords(table_, table);
        std::vector<bool> kept(static_cast<size_t>(table_.size()), false);
        qsizetype changed = 0;
        for (qsizetype j = 0; j < table.size(); ++j) {
            if (match.at(j) >= 0) kept[static_cast<size_t>(match.at(j))] = true;
            else ++changed;
        }
        changed += table_.size() - (table.size() - changed);
        // Past a few changed rows a whole sort costs less than finding each one's place.
        whole = changed * 8 > table.size();
        // Rows gone leave a hole (no row) where they stood, found by their key.
        qsizetype holes = 0;
        for (qsizetype k = 0; !whole && k < table_.size(); ++k) {
            if (kept[static_cast<size_t>(k)]) continue;
            const Entry probe{key_(*table_.at(k)), nullptr};
            auto [from, to] = std::equal_range(sorted_.begin(), sorted_.end(), probe, byKey);
            const auto it = std::find_if(from, to, [&](const Entry& e) { return e.row == table_.at(k); });
            if (it == to) whole = true;
            else {
                it->row.reset();
                ++holes;
            }
        }
        // A new row takes the hole of the row it replaces (a changed order keeps its number);
        // others are put in by one pass below.
        std::vector<Entry> added;
        for (qsizetype j = 0; !whole && j < table.size(); ++j) {
            if (match.at(j) >= 0) continue;
            Entry entry{key_(*table.at(j)), table.at(j)};
            auto [from, to] = std::equal_range(sorted_.begin(), sorted_.end(), entry, byKey);
            // Among rows of an equal key the table's order decides: sort again.
            if (std::any_of(from, to, [](const Entry& e) { return e.row != nullptr; }) || to - from > 1) whole = true;
            else if (from != to) {
                from->row = std::move(entry.row);
                --holes;
            } else {
                added.push_back(std::move(entry));
            }
        }
        if (!whole && !added.empty()) {
            std::sort(added.begin(), added.end(), byKey);
            for (size_t a = 1; a < added.size(); ++a)
                if (added[a - 1].key == added[a].key) whole = true;
        }
        if (!whole && (holes > 0 || !added.empty())) {
            std::vector<Entry> merged;
            merged.reserve(sorted_.size() + added.size());
            auto next = added.begin();
            for (Entry& e : sorted_) {
                if (!e.row) continue;
                while (next != added.end() && byKey(*next, e)) merged.push_back(std::move(*next++));
                merged.push_back(std::move(e));
            }
            while (next != added.end()) merged.push_back(std::move(*next++));
            sorted_ = std::move(merged);
        }
    }
    if (whole) sortWhole(table);
    ordered_ = true;
    table_ = table;
    KeptRows::Rows out;
    out.reserve(static_cast<qsizetype>(sorted_.size()));
    for (const Entry& e : sorted_) out.append(e.row);
    return out;
}

} // namespace qorv
