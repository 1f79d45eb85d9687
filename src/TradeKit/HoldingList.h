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
#include <algorithm>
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

// The order every holding list shows: commodities ascending by ID compared as text, a
// full-width character equal to its half-width form (so "10" stands before "9"); then one
// pass over neighbours, read from that sorted copy, moves a commodity's sell line (sign 2)
// behind the line after it, which puts the buy line of a commodity with one line per side
// first. id and sign read a line's commodity ID and its direction as a number.
template <typename Line, typename Id, typename Sign>
void sortByCommodityBuyFirst(QList<Line>& lines, Id id, Sign sign)
{
    const auto folded = [&id](const Line& l) { return id(l).normalized(QString::NormalizationForm_KC); };
    std::stable_sort(lines.begin(), lines.end(), [&](const Line& a, const Line& b) { return folded(a) < folded(b); });
    const QList<Line> sorted = lines;
    for (qsizetype i = 0; i + 1 < sorted.size(); ++i)
        if (folded(sorted[i]) == folded(sorted[i + 1]) && sign(sorted[i]) == 2) lines.swapItemsAt(i, i + 1);
}

} // namespace qorv
