#include "YR_TradeManager/Controller/Logon/TradeManager_MarketSearch.h"

#include "SharedUI/SearchEngine.h"
#include "platform/Clock.h"
#include "platform/ui/Pinyin.h"

#include <QHash>
#include <utility>

namespace qorv {

TradeManager_MarketIndex::TradeManager_MarketIndex(Markets markets, QObject* parent, KeyFunction key)
    : QObject(parent), markets_(std::move(markets)),
      // Every keystroke is searched: the list follows the field without a pause.
      engine_(new SearchEngine(Clock::current(), 0, this))
{
    connect(engine_, &SearchEngine::resultsReady, this, &TradeManager_MarketIndex::resultsReady);
    QStringList names;
    names.reserve(markets_.size());
    for (const auto& market : std::as_const(markets_)) names << (market ? market->marketName : QString());
    engine_->build(std::move(names), std::move(key));
}

// The engine, a child, joins its threads as the index goes.
TradeManager_MarketIndex::~TradeManager_MarketIndex() = default;

QString TradeManager_MarketIndex::keyOf(const QString& marketName)
{
    return Pinyin::initials(marketName) + marketName;
}

bool TradeManager_MarketIndex::keysComplete() const
{
    return engine_->keysComplete();
}

bool TradeManager_MarketIndex::waitForKeys(int timeoutMs) const
{
    return engine_->waitForKeys(timeoutMs);
}

QStringList TradeManager_MarketIndex::keys() const
{
    QStringList out;
    const int built = engine_->keysBuilt();
    out.reserve(built);
    for (int i = 0; i < built; ++i) out << engine_->keyAt(i);
    return out;
}

void TradeManager_MarketIndex::searchWithText(const QString& text, std::function<void(Markets)> show)
{
    if (text.isEmpty()) return;
    latest_ = text;
    show_ = std::move(show);
    engine_->searchSoon(text);
}

void TradeManager_MarketIndex::resultsReady(const QString& text, const QList<int>& positions)
{
    // An older text's result, overtaken by what the trader typed since, is not shown.
    if (text != latest_ || !show_) return;
    // Markets with the same key match together: each match shows the last of them.
    QHash<QString, int> lastWithKey;
    for (int position : positions) lastWithKey.insert(engine_->keyAt(position), position);
    Markets matches;
    matches.reserve(positions.size());
    for (int position : positions) matches << markets_.value(lastWithKey.value(engine_->keyAt(position)));
    show_(matches);
}

} // namespace qorv
