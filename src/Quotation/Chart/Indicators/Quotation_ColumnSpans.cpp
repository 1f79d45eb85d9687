/*
 * Turns overlapping one-point marks into a few vertical lines per pixel column.
 * Quotation_ColumnSpans gathers marks, and paint has resolve work out, once per set of marks,
 * which rows each colour keeps. Quotation_ColumnPolyline follows one connected line instead and
 * folds its steps within a column; breakLine must come at the end, or the last column stays
 * undrawn.
 */
#include "Quotation/Chart/Indicators/Quotation_ColumnSpans.h"

#include "Quotation/Chart/Indicators/Quotation_IndicatorBase.h"
#include "Quotation/Chart/Quotation_Canvas.h"

#include <algorithm>

namespace qorv {

bool Quotation_ColumnSpans::drawsByColumns(const Quotation_IndicatorPos& pos)
{
    return pos.byColumns && pos.ratio < 1;
}

void Quotation_ColumnSpans::line(qint64 x, qint64 from, qint64 to, int colour, int layer)
{
    // A line between 5 and 9 covers rows 5 to 8 in either direction; when both ends meet it still
    // covers that one row.
    if (from == to) rows(x, from, to, colour, layer);
    else rows(x, std::min(from, to), std::max(from, to) - 1, colour, layer);
}

void Quotation_ColumnSpans::rows(qint64 x, qint64 top, qint64 bottom, int colour, int layer)
{
    // Callers keep top no greater than bottom and colour at 0 or more, as resolve indexes out_ by
    // it.
    marks_.push_back(Mark{x, top, bottom, colour, layer});
    resolved_ = false;
}

void Quotation_ColumnSpans::outline(qint64 x, qint64 top, qint64 height, int colour, int layer)
{
    if (height == 0) return;
    // Both ends count here: top 5 with height 3 covers rows 5 to 8, and height -3 covers rows 2 to
    // 5.
    rows(x, std::min(top, top + height), std::max(top, top + height), colour, layer);
}

void Quotation_ColumnSpans::resolve()
{
    if (resolved_) return;
    resolved_ = true;
    int colours = 0;
    for (const Mark& m : marks_) colours = std::max(colours, m.colour + 1);
    out_.assign(std::size_t(colours), {});

    // Bars come left to right, so the marks are mostly in column order already.
    const auto byColumn = [](const Mark& a, const Mark& b) { return a.x < b.x; };
    // Marks are reordered in place but stably, so a mark added after a paint still ranks as later
    // within its layer.
    if (!std::is_sorted(marks_.begin(), marks_.end(), byColumn))
        std::stable_sort(marks_.begin(), marks_.end(), byColumn);

    using Span = std::pair<qint64, qint64>;
    std::vector<Span> covered, pieces;
    struct Run {
        int colour;
        qint64 top, bottom;
    };
    std::vector<Run> runs;
    for (std::size_t first = 0; first < marks_.size();) {
        std::size_t last = first;
        while (last < marks_.size() && marks_[last].x == marks_[first].x) ++last;
        const auto column = marks_.begin() + std::ptrdiff_t(first), end = marks_.begin() + std::ptrdiff_t(last);
        // By layer, keeping the order within one: an insertion sort, as a column holds a few
        // dozen marks at most and mostly in order, and it takes no buffer on every column.
        for (auto it = column + 1; it < end; ++it) {
            if (!(it->layer < std::prev(it)->layer)) continue;
            const Mark moved = *it;
            auto to = it;
            do {
                *to = *std::prev(to);
                --to;
            } while (to != column && moved.layer < std::prev(to)->layer);
            *to = moved;
        }

        // From the mark painted last back to the first: each keeps the rows no later mark took.
        covered.clear();
        runs.clear();
        // With rows 0 to 9 in colour 0 and then 3 to 5 in colour 1, colour 1 takes 3 to 5 first,
        // which leaves colour 0 the pieces 0 to 2 and 6 to 9.
        for (auto it = end; it != column;) {
            const Mark& m = *--it;
            pieces.clear();
            qint64 from = m.top;
            for (const Span& c : covered) {
                if (c.second < from) continue;
                if (c.first > m.bottom) break;
                if (c.first > from) pieces.emplace_back(from, c.first - 1);
                from = std::max(from, c.second + 1);
            }
            if (from <= m.bottom) pieces.emplace_back(from, m.bottom);
            for (const Span& p : pieces) runs.push_back(Run{m.colour, p.first, p.second});
            // Covered rows stay sorted and merged.
            Span added{m.top, m.bottom};
            auto pos = std::lower_bound(covered.begin(), covered.end(), added);
            pos = covered.insert(pos, added);
            // A neighbour ending right above the new span is joined too, so the loop above can
            // walk covered as separate, ascending spans.
            if (pos != covered.begin() && std::prev(pos)->second + 1 >= pos->first) --pos;
            auto next = pos + 1;
            while (next != covered.end() && next->first <= pos->second + 1) {
                pos->second = std::max(pos->second, next->second);
                ++next;
            }
            covered.erase(pos + 1, next);
        }

        // Pieces arrive in reverse painting order; sorted, those of one colour that touch can
        // merge below.
        std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
            return a.colour != b.colour ? a.colour < b.colour : a.top < b.top;
        });
        const qreal x = qreal(column->x);
        for (std::size_t i = 0; i < runs.size();) {
            Run run = runs[i++];
            while (i < runs.size() && runs[i].colour == run.colour && runs[i].top <= run.bottom + 1)
                run.bottom = std::max(run.bottom, runs[i++].bottom);
            // The lower end of a line is excluded, so rows 3 to 5 go out as 3 to 6.
            out_[std::size_t(run.colour)].append(QLineF(x, qreal(run.top), x, qreal(run.bottom + 1)));
        }
        first = last;
    }
}

void Quotation_ColumnSpans::paint(Quotation_Canvas& canvas, const QList<QColor>& colours)
{
    resolve();
    // A colour without an entry in colours is not drawn, though its marks still cover others.
    for (std::size_t c = 0; c < out_.size() && qsizetype(c) < colours.size(); ++c) {
        if (out_[c].isEmpty()) continue;
        canvas.setStroke(colours[qsizetype(c)], 1);
        // Runs of one colour in a column are merged, so none touches another.
        canvas.drawColumnRuns(out_[c]);
    }
}

void Quotation_ColumnPolyline::start(qreal x, qreal row, QList<QLineF>& out)
{
    breakLine(out);
    open_ = true;
    x_ = x;
    first_ = last_ = top_ = bottom_ = row;
    topAt_ = bottomAt_ = steps_ = 0;
    direction_ = 0;
    lowestTurn_ = -1;
}

void Quotation_ColumnPolyline::breakLine(QList<QLineF>& out)
{
    if (!open_) return;
    open_ = false;
    qreal points[4] = {};
    int n = 0;
    const auto to = [&](qreal row) {
        if (n == 0 || points[n - 1] != row) points[n++] = row;
    };
    to(first_);
    to(topAt_ <= bottomAt_ ? top_ : bottom_);
    to(topAt_ <= bottomAt_ ? bottom_ : top_);
    to(last_);
    for (int k = 1; k < n; ++k) out.append(QLineF(x_, points[k - 1], x_, points[k]));
    bool bottomTurns = false;
    for (int k = 1; k + 1 < n; ++k) bottomTurns = bottomTurns || points[k] == bottom_;
    if ((n == 1 && steps_ > 0) || (lowestTurn_ == bottom_ && !bottomTurns)) out.append(QLineF(x_, bottom_, x_, bottom_));
}

} // namespace qorv
