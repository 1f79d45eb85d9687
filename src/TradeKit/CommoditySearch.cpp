/*
 * Turns ID and name pairs into search keys on a worker queue and swaps the finished set in under a
 * mutex. Readers take a shared pointer to one complete set and search its key list without holding
 * the lock.
 */
#include "TradeKit/CommoditySearch.h"

#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/Pinyin.h"

#include <QMutexLocker>

namespace qorv {

CommoditySearchIndex::CommoditySearchIndex() : state_(std::make_shared<State>())
{
    // An empty set from the start means keys() has something to return before a build ends.
    state_->published = std::make_shared<const Keys>();
}

CommoditySearchIndex::Keys CommoditySearchIndex::build(const QList<QPair<QString, QString>>& commodities)
{
    Keys keys;
    keys.keys.reserve(commodities.size());
    for (int i = 0; i < commodities.size(); ++i) {
        const QString key = Pinyin::initials(commodities[i].first + commodities[i].second);
        keys.keys.append(key);
        // If positions 2 and 5 share a key, index ends up with 5 while the list keeps both.
        keys.index.insert(key, i);
    }
    return keys;
}

void CommoditySearchIndex::buildAsync(QList<QPair<QString, QString>> commodities, std::function<void()> done)
{
    // Held weakly, so a running build does not keep a destroyed index's state alive.
    std::weak_ptr<State> weak = state_;
    DispatchQueue::global().async([weak, commodities = std::move(commodities), done = std::move(done)] {
        auto built = std::make_shared<const Keys>(build(commodities));
        const auto state = weak.lock();
        if (!state) return;
        {
            QMutexLocker lock(&state->mutex);
            state->published = std::move(built);
        }
        if (done)
            MainQueue::post([weak, done] {
                // Checked again because the index may go between posting and running.
                if (weak.lock()) done();
            });
    });
}

std::shared_ptr<const CommoditySearchIndex::Keys> CommoditySearchIndex::keys() const
{
    QMutexLocker lock(&state_->mutex);
    return state_->published;
}

QStringList CommoditySearchIndex::search(const QStringList& over, const QString& text)
{
    QStringList found;
    if (text.isEmpty()) return found;
    for (const QString& key : over)
        if (key.contains(text, Qt::CaseInsensitive)) found.append(key);
    return found;
}

} // namespace qorv
