#pragma once
// Finding a commodity by what a trader types: part of its code, the pinyin initials of its
// name, or both run together. Each commodity gets one search key, the pinyin initials of
// its ID followed by its name ("410001黄金延期" gives "410001HJYQ"); a search answers the
// keys that contain the typed text, letter case aside, in the order searched.
//
// Keys are built on a worker (the ICU transliteration takes a while for a long commodity
// list) and published whole when done: a search started before that runs over the keys
// published so far (none at first), never over a list being written.
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <functional>
#include <memory>

namespace qorv {

class CommoditySearchIndex {
public:
    struct Keys {
        QStringList keys;          // one per commodity, in list order
        QHash<QString, int> index; // key -> commodity index (a repeated key: the later one)
    };

    CommoditySearchIndex();

    // The keys of commodities given as ID and name pairs.
    static Keys build(const QList<QPair<QString, QString>>& commodities);
    // Builds on DispatchQueue::global() and publishes; done (if any) then runs on the main
    // queue, unless this index is gone.
    void buildAsync(QList<QPair<QString, QString>> commodities, std::function<void()> done = {});
    // What is published now (empty keys before the first build ends).
    std::shared_ptr<const Keys> keys() const;

    // The keys of `over` that contain text, ignoring letter case; an empty text finds
    // nothing.
    static QStringList search(const QStringList& over, const QString& text);

private:
    struct State {
        QMutex mutex;
        std::shared_ptr<const Keys> published;
    };
    std::shared_ptr<State> state_;
};

} // namespace qorv
