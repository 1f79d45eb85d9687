#pragma once
// Finding a market by name or by the initials of its pinyin reading, in either case.
// The index holds one key per market, "<initials><name>"; a search keeps the keys that
// contain the text and shows the markets they stand for. Searches run off the GUI thread
// and a result is shown only while its text is still the latest one asked for.
#include "FrameworkInterface/HandOffRecords.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace qorv {

class TradeManager_MarketIndex {
public:
    explicit TradeManager_MarketIndex(const QList<std::shared_ptr<MarketVO>>& markets);

    const QList<std::shared_ptr<MarketVO>>& markets() const { return markets_; }
    // tempPinYinAarray: one key per market, in market order.
    const QStringList& keys() const { return keys_; }
    // The keys of the snapshot that contain the text, ignoring case, in index order.
    static QStringList matchingKeys(const QStringList& snapshot, const QString& text);
    // The market a key stands for (a later market with the same key wins).
    std::shared_ptr<MarketVO> marketForKey(const QString& key) const;

private:
    QList<std::shared_ptr<MarketVO>> markets_;
    QStringList keys_;
    QMap<QString, int> tempDict_;
};

class TradeManager_MarketSearch : public QObject {
    Q_OBJECT
public:
    explicit TradeManager_MarketSearch(QObject* parent = nullptr) : QObject(parent) {}
    // Searches the snapshot for the text on a worker; show runs on the GUI thread with the
    // matching keys, unless another search was asked for meanwhile. An empty text is not
    // searched.
    void searchWithText(const QStringList& snapshot, const QString& text, std::function<void(QStringList)> show);

private:
    std::shared_ptr<int> latest_ = std::make_shared<int>(0);
};

} // namespace qorv
