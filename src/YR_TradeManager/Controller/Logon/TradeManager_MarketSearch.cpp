#include "YR_TradeManager/Controller/Logon/TradeManager_MarketSearch.h"

#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/Pinyin.h"

#include <QPointer>

namespace qorv {

TradeManager_MarketIndex::TradeManager_MarketIndex(const QList<std::shared_ptr<MarketVO>>& markets) : markets_(markets)
{
    for (int i = 0; i < markets_.size(); ++i) {
        const QString name = markets_[i] ? markets_[i]->marketName : QString();
        const QString key = Pinyin::initials(name) + name;
        keys_.append(key);
        tempDict_.insert(key, i);
    }
}

QStringList TradeManager_MarketIndex::matchingKeys(const QStringList& snapshot, const QString& text)
{
    QStringList out;
    for (const QString& key : snapshot)
        if (key.contains(text, Qt::CaseInsensitive)) out.append(key);
    return out;
}

std::shared_ptr<MarketVO> TradeManager_MarketIndex::marketForKey(const QString& key) const
{
    const auto it = tempDict_.find(key);
    return it == tempDict_.end() ? nullptr : markets_.value(it.value());
}

void TradeManager_MarketSearch::searchWithText(const QStringList& snapshot, const QString& text,
                                               std::function<void(QStringList)> show)
{
    if (text.isEmpty()) return;
    const int ticket = ++*latest_;
    const std::shared_ptr<int> latest = latest_;
    QPointer<TradeManager_MarketSearch> self(this);
    DispatchQueue::global().async([self, latest, ticket, snapshot, text, show] {
        const QStringList matches = TradeManager_MarketIndex::matchingKeys(snapshot, text);
        MainQueue::post([self, latest, ticket, matches, show] {
            // The counter is read on the GUI thread, where it is also written.
            if (self && *latest == ticket) show(matches);
        });
    });
}

} // namespace qorv
