#pragma once
// Finding a market by name or by the initials of its pinyin reading, in either case.
// The index holds one key per market, "<initials><name>"; a search keeps the keys that
// contain the text and shows the markets they stand for.
//
// The keys go through ICU's transliteration, which for every market handed over costs the
// window a visible stall on the GUI thread: they are built by the client's search engine on
// its own thread while the screen is already shown. A search typed before they are all
// built waits for them on the engine's thread (part of the keys would miss markets), and a
// result is shown only while its text is still the latest one asked for and the index
// lives: a screen left meanwhile is never reached.
#include "FrameworkInterface/HandOffRecords.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace qorv {

class SearchEngine;

class TradeManager_MarketIndex : public QObject {
    Q_OBJECT
public:
    using Markets = QList<std::shared_ptr<MarketVO>>;
    using KeyFunction = std::function<QString(const QString& marketName)>;

    // Starts building the keys of the markets at once, off the GUI thread; key makes a
    // market name's key (a test may hold it to see a search typed before the keys).
    explicit TradeManager_MarketIndex(Markets markets, QObject* parent = nullptr, KeyFunction key = keyOf);
    ~TradeManager_MarketIndex() override;

    // The key of a market name: its pinyin initials, then the name itself.
    static QString keyOf(const QString& marketName);

    const Markets& markets() const { return markets_; }
    bool keysComplete() const;
    // Blocks (real time, bounded) until every key is built; false on time-out.
    bool waitForKeys(int timeoutMs = 5000) const;
    // The keys built so far, in market order: all of them once keysComplete().
    QStringList keys() const;

    // Searches the keys for the text off the GUI thread; show runs on the GUI thread with
    // the matching markets in index order, each the market its key stands for (a later
    // market with the same key wins), unless another search was asked for meanwhile or the
    // index is gone. An empty text is not searched.
    void searchWithText(const QString& text, std::function<void(Markets)> show);

private:
    void resultsReady(const QString& text, const QList<int>& positions);

    Markets markets_;
    SearchEngine* engine_;
    QString latest_;
    std::function<void(Markets)> show_;
};

} // namespace qorv
