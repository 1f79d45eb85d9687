#pragma once
// A holding list kept current by incremental replies, for every screen that lists
// holdings: the buy and sell pages and the holdings page merge summary lines by commodity
// and side, the holding detail merges holdings by holding number. The merge key, the test
// for a closed line and the order are the screen's; the rules are one:
// - a full reply (the request carried no update stamp, or none is held) replaces the lines;
// - otherwise each reply line replaces the line with its key in place, or is appended;
// - a closed line (quantity 0) never makes a line, and in a merge removes the line with
//   its key, so a closed holding does not stay on screen until the next trade day;
// - the order is restored after a full reply with lines and after a merge that appended.
#include <QList>
#include <QString>
#include <functional>

namespace qorv {

template <typename Line>
class HoldingList {
public:
    struct Rules {
        std::function<QString(const Line&)> key;
        std::function<bool(const Line&)> closed;
        std::function<void(QList<Line>&)> sort;
    };

    explicit HoldingList(Rules rules) : rules_(std::move(rules)) {}

    const QList<Line>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

    void apply(const QList<Line>& reply, bool full)
    {
        if (full) {
            lines_.clear();
            for (const Line& line : reply)
                if (!rules_.closed(line)) lines_.append(line);
            if (!reply.isEmpty() && rules_.sort) rules_.sort(lines_);
            return;
        }
        bool appended = false;
        for (const Line& line : reply) {
            const QString key = rules_.key(line);
            qsizetype at = -1;
            for (qsizetype i = 0; i < lines_.size(); ++i)
                if (rules_.key(lines_[i]) == key) {
                    at = i;
                    break;
                }
            if (rules_.closed(line)) {
                if (at >= 0) lines_.removeAt(at);
            } else if (at >= 0) {
                lines_[at] = line;
            } else {
                lines_.append(line);
                appended = true;
            }
        }
        if (appended && rules_.sort) rules_.sort(lines_);
    }

private:
    Rules rules_;
    QList<Line> lines_;
};

} // namespace qorv
