#pragma once
// Merging a reply page into a trade day's cached deals or orders. Deal and order numbers
// identify rows and are compared as signed 64-bit numbers, never as text: as text a page
// of shorter numbers ("9") would count as newer than a cached "10" and drop it.
//
// Both merges are pure: they answer the new table and leave their arguments alone, so
// they run inside SessionStore::update() and screens keep reading the old table.
#include "HttpTrade/RecordCore.h"
#include "TradeKit/SessionStore.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <concepts>
#include <functional>
#include <tuple>
#include <vector>

namespace qorv {

namespace CacheMerge {

// An identifying number (an order or deal number, an update stamp) as the reply's whole
// number (ReplyFigure::whole); a text that is no whole number ("12abc", a word, "1.5",
// one past 64 bits) names no number and reads as 0, which no order, deal or stamp has.
qint64 identifyingNumber(const QString& text);

// The rule for every list asked again only for what changed since an update stamp. A
// centre that restarts counts its stamps from the beginning again: its reply then carries
// a stamp lower than the one the asker holds. The held stamp no longer describes that
// centre: asked from it, the centre would never list the orders it took since the restart,
// and the cached rows may name orders it no longer knows. Such a reply is not merged: the
// asker drops its cached list and its stamp and asks for the whole list again.
// held: the stamp the asker holds (none, or 0: the request asked for the whole list, which
// nothing runs behind); replied: the reply's stamp as received. None, or 0, names no stamp
// (centres send 0 with a reply that lists nothing): a restarted centre is known by the
// first stamp it gives, with its first change.
bool stampRunsBehind(qint64 held, const QString& replied);
bool stampRunsBehind(const QString& held, const QString& replied);
void logStampRanBehind(const QString& list, qint64 held, const QString& replied);
// The key of a row, for the merges below: a member of the row class (&DealVO::dealNum),
// or any callable taking the row (an ElementKey).
template <typename Row, typename Key>
QString rowKey(const Key& key, const std::shared_ptr<const Row>& row)
{
    return std::invoke(key, *row);
}

// Reads a row's string field by its element name ("TN"), whatever twin class the row is:
// for caches that hold the rows of a module's own classes as plain records. One key
// serves one merge (it remembers the last class it looked the element up in).
class ElementKey {
public:
    explicit ElementKey(QString element) : element_(std::move(element)) {}
    QString operator()(const Record& row) const;
    // Keys of one element read the same numbers.
    bool operator==(const ElementKey& other) const { return element_ == other.element_; }

private:
    QString element_;
    mutable const FieldTable* table_ = nullptr;
    mutable const Field* field_ = nullptr;
};

// Deals are cached newest first, and pages come newest first. A page with queryFlag 0 or
// below is older and goes to the end; one with flag 1 or above is newer and goes in
// front. Cached deals at the seam whose numbers the page reaches are repeats and are
// dropped (their numbers appended to *repeats, for the log) before the page is added.
template <typename Row, typename Key>
RowTable<Row> mergeDealPage(const RowTable<Row>& cache, const RowTable<Row>& page, int queryFlag, const Key& dealNum,
                            QStringList* repeats = nullptr)
{
    const auto num = [&dealNum](const std::shared_ptr<const Row>& row) { return rowKey<Row>(dealNum, row); };
    if (page.isEmpty()) return cache;
    RowTable<Row> merged;
    merged.reserve(cache.size() + page.size());
    if (queryFlag <= 0) {
        const qint64 first = identifyingNumber(num(page.first()));
        qsizetype keep = cache.size();
        while (keep > 0 && first >= identifyingNumber(num(cache.at(keep - 1)))) {
            if (repeats) repeats->append(num(cache.at(keep - 1)));
            --keep;
        }
        merged.append(cache.mid(0, keep));
        merged.append(page);
    } else {
        const qint64 last = identifyingNumber(num(page.last()));
        qsizetype drop = 0;
        while (drop < cache.size() && last <= identifyingNumber(num(cache.at(drop)))) {
            if (repeats) repeats->append(num(cache.at(drop)));
            ++drop;
        }
        merged.append(page);
        merged.append(cache.mid(drop));
    }
    return merged;
}

namespace detail {

// The order numbers of the last few tables a merge of orders read in order or made, so that
// the next merge into one of them (the store's next reply) reads the cached rows of the
// reply's numbers only, not every cached order number. Kept per thread (merges run on
// polling threads and on the GUI thread), per row class and key. Each entry holds its table:
// while it is remembered its array cannot be freed and another table take its address, and
// a holder that changes its copy gets an array of its own. Rows are never changed once in a
// table (the store's contract), so the numbers stay right for as long as the entry lives.
template <typename Row, typename Key>
class KnownOrders {
public:
    static KnownOrders& onThisThread()
    {
        static thread_local KnownOrders known;
        return known;
    }

    // The identifying numbers of table's rows read by key (greatest first), or null when
    // the table is not remembered.
    const std::vector<qint64>* find(const RowTable<Row>& table, const Key& key)
    {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (same(entries_[i], table, key)) {
                std::rotate(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(i),
                            entries_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                return &entries_.front().numbers;
            }
        return nullptr;
    }
    // Remembers a table standing greatest number first, with its rows' numbers.
    void remember(const RowTable<Row>& table, const Key& key, std::vector<qint64> numbers)
    {
        if (table.isEmpty()) return;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (same(entries_[i], table, key)) {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        entries_.insert(entries_.begin(), Entry{table, key, std::move(numbers)});
        if (entries_.size() > kEntries) entries_.pop_back();
    }

private:
    // The table a merge read and the one it made, for two caches merged in turn on one
    // thread (a module's orders and its trades).
    static constexpr size_t kEntries = 4;
    struct Entry {
        RowTable<Row> table;
        Key key;
        std::vector<qint64> numbers;
    };
    static bool same(const Entry& e, const RowTable<Row>& table, const Key& key)
    {
        return e.table.size() == table.size() && e.table.constData() == table.constData() && e.key == key;
    }
    std::vector<Entry> entries_;
};

// A merge of orders into a table standing greatest number first whose numbers are known:
// as the whole merge below, reading of the cached rows only those of the reply's numbers.
template <typename Row, typename Key>
RowTable<Row> mergeIntoKnownOrder(const RowTable<Row>& cache, const std::vector<qint64>& numbers,
                                  const RowTable<Row>& orders, const Key& orderNum, std::vector<qint64>* mergedNumbers)
{
    struct Added {
        qint64 key;
        std::shared_ptr<const Row> row;
    };
    std::vector<Added> added;
    QHash<QString, size_t> addedAt;
    // Cached rows replaced, by their place; a number the reply repeats keeps its last row.
    std::vector<std::pair<qsizetype, std::shared_ptr<const Row>>> replaced;
    QHash<qsizetype, size_t> replacedAt;
    for (const auto& order : orders) {
        QString num = rowKey<Row>(orderNum, order);
        const qint64 key = identifyingNumber(num);
        // Equal text means an equal number: the match lies among the cached rows of that
        // number, the first of equal text in table order.
        const auto [from, to] = std::equal_range(numbers.begin(), numbers.end(), key, std::greater<>());
        qsizetype match = -1;
        for (auto it = from; it != to; ++it) {
            const auto at = static_cast<qsizetype>(it - numbers.begin());
            if (rowKey<Row>(orderNum, cache.at(at)) == num) {
                match = at;
                break;
            }
        }
        if (match >= 0) {
            const auto seen = replacedAt.constFind(match);
            if (seen != replacedAt.constEnd()) {
                replaced[*seen].second = order;
            } else {
                replacedAt.insert(match, replaced.size());
                replaced.emplace_back(match, order);
            }
            continue;
        }
        const auto seen = addedAt.constFind(num);
        if (seen != addedAt.constEnd()) {
            added[*seen].row = order;
        } else {
            addedAt.insert(num, added.size());
            added.push_back({key, order});
        }
    }
    std::stable_sort(added.begin(), added.end(), [](const Added& a, const Added& b) { return a.key > b.key; });
    std::sort(replaced.begin(), replaced.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const qsizetype size = cache.size() + static_cast<qsizetype>(added.size());
    RowTable<Row> merged;
    merged.reserve(size);
    mergedNumbers->clear();
    mergedNumbers->reserve(static_cast<size_t>(size));
    auto next = added.begin();
    auto change = replaced.begin();
    for (qsizetype i = 0; i < cache.size(); ++i) {
        const qint64 key = numbers[static_cast<size_t>(i)];
        // Of equal numbers the cached rows stay first, as the whole merge leaves them.
        for (; next != added.end() && next->key > key; ++next) {
            merged.append(std::move(next->row));
            mergedNumbers->push_back(next->key);
        }
        if (change != replaced.end() && change->first == i) merged.append(std::move((change++)->second));
        else merged.append(cache.at(i));
        mergedNumbers->push_back(key);
    }
    for (; next != added.end(); ++next) {
        merged.append(std::move(next->row));
        mergedNumbers->push_back(next->key);
    }
    return merged;
}

} // namespace detail

// Orders of a reply replace the cached order with the same order number (equal text;
// the first such order in list order) or are added; the result is sorted by order
// number, larger numbers first, keeping the list order of equal numbers.
//
// The cache is normally already in that order (every merge and restore leaves it so):
// then only the new orders are sorted and merged in, so a small reply costs one pass over
// the cache instead of a sort of it. A merge into a table the last merges on this thread
// read in order or made (the usual next reply) knows its numbers and reads no cached row
// but those of the reply's numbers: it costs the reply and a copy of the table's pointers.
template <typename Row, typename Key>
RowTable<Row> mergeOrders(const RowTable<Row>& cache, const RowTable<Row>& orders, const Key& orderNum)
{
    // Keys that can tell whether they read the same numbers (an element name, a member).
    constexpr bool remembers = std::equality_comparable<Key> && std::copy_constructible<Key>;
    if constexpr (remembers) {
        auto& known = detail::KnownOrders<Row, Key>::onThisThread();
        if (const std::vector<qint64>* numbers = known.find(cache, orderNum)) {
            if (orders.isEmpty()) return cache;
            std::vector<qint64> mergedNumbers;
            RowTable<Row> merged = detail::mergeIntoKnownOrder(cache, *numbers, orders, orderNum, &mergedNumbers);
            known.remember(merged, orderNum, std::move(mergedNumbers));
            return merged;
        }
    }

    struct Keyed {
        qint64 key;
        QString num;
        std::shared_ptr<const Row> row;
    };
    const auto newerFirst = [](const Keyed& a, const Keyed& b) { return a.key > b.key; };

    std::vector<Keyed> merged;
    merged.reserve(static_cast<size_t>(cache.size() + orders.size()));
    for (const auto& row : cache) {
        QString num = rowKey<Row>(orderNum, row);
        const qint64 key = identifyingNumber(num);
        merged.push_back({key, std::move(num), row});
    }
    const auto cachedEnd = static_cast<std::ptrdiff_t>(merged.size());
    const bool sorted = std::is_sorted(merged.begin(), merged.end(), newerFirst);
    if constexpr (remembers) {
        if (sorted) {
            std::vector<qint64> numbers;
            numbers.reserve(merged.size());
            for (const Keyed& k : merged) numbers.push_back(k.key);
            detail::KnownOrders<Row, Key>::onThisThread().remember(cache, orderNum, std::move(numbers));
        }
    }

    // Where each order number first stands among the orders this reply adds, and, for a
    // large reply, in an unsorted cache: looking them up one by one would cost the square
    // of a large reply. A small reply scans an unsorted cache instead of indexing it.
    QHash<QString, size_t> firstAt;
    const bool indexCache = !sorted && orders.size() > 16;
    if (indexCache)
        for (size_t i = merged.size(); i-- > 0;) firstAt.insert(merged[i].num, i);

    for (const auto& order : orders) {
        QString num = rowKey<Row>(orderNum, order);
        const Keyed probe{identifyingNumber(num), QString(), nullptr};
        auto match = merged.end();
        if (!indexCache) {
            // Equal text means an equal number: in a sorted cache the match lies among
            // the orders of that number.
            auto from = merged.begin();
            auto to = merged.begin() + cachedEnd;
            if (sorted) std::tie(from, to) = std::equal_range(from, to, probe, newerFirst);
            for (auto it = from; it != to; ++it)
                if (it->num == num) {
                    match = it;
                    break;
                }
        }
        if (match == merged.end()) {
            const auto found = firstAt.constFind(num);
            if (found != firstAt.constEnd()) match = merged.begin() + static_cast<std::ptrdiff_t>(*found);
        }
        if (match != merged.end()) {
            match->row = order;
        } else {
            firstAt.insert(num, merged.size());
            merged.push_back({probe.key, std::move(num), order});
        }
    }

    if (sorted) {
        std::stable_sort(merged.begin() + cachedEnd, merged.end(), newerFirst);
        std::inplace_merge(merged.begin(), merged.begin() + cachedEnd, merged.end(), newerFirst);
    } else {
        std::stable_sort(merged.begin(), merged.end(), newerFirst);
    }
    RowTable<Row> out;
    out.reserve(static_cast<qsizetype>(merged.size()));
    for (auto& k : merged) out.append(std::move(k.row));
    if constexpr (remembers) {
        std::vector<qint64> numbers;
        numbers.reserve(merged.size());
        for (const Keyed& k : merged) numbers.push_back(k.key);
        detail::KnownOrders<Row, Key>::onThisThread().remember(out, orderNum, std::move(numbers));
    }
    return out;
}

// Rows kept one per key (a commodity's delay quotation): each row of a reply replaces the
// cached row with the same key text, in its place, or is added at the end; a key the reply
// repeats keeps its last row. No order is imposed: the cache keeps the order rows first
// came in.
template <typename Row, typename Key>
RowTable<Row> replaceOrAppend(const RowTable<Row>& cache, const RowTable<Row>& rows, const Key& key)
{
    RowTable<Row> merged = cache;
    QHash<QString, qsizetype> at;
    at.reserve(cache.size() + rows.size());
    for (qsizetype i = 0; i < merged.size(); ++i) {
        const QString k = rowKey<Row>(key, merged.at(i));
        if (!at.contains(k)) at.insert(k, i);
    }
    for (const auto& row : rows) {
        const QString k = rowKey<Row>(key, row);
        const auto found = at.constFind(k);
        if (found != at.constEnd()) {
            merged[*found] = row;
        } else {
            at.insert(k, merged.size());
            merged.append(row);
        }
    }
    return merged;
}

} // namespace CacheMerge

} // namespace qorv
