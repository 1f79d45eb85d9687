#pragma once
// Zoomed out, up to ten bars share each pixel column of a pane, and drawing them one by
// one lays thousands of one-point lines over each other to paint a few hundred columns.
// The panes then hand their marks to this collector instead: it works out, column by
// column, which rows each colour finally holds (a later mark paints over an earlier one)
// and draws those rows as one vertical line per run. The picture is the one the marks
// would have painted one by one, at a cost that follows the pane's pixels.
//
// The marks are those a bar leaves at widths below a point, on whole coordinates, as the
// aliased one-point pen paints them: a vertical line covers the rows from its upper end
// to its lower end, the lower one excluded, or the single row where both ends meet; the
// outline of a rectangle of width 0 covers both ends, and nothing when its height is 0.
// That holds for lines drawn one at a time or all downwards: in one batch, a line that
// turns back up from the row where the previous one ended paints that row as well, which
// Quotation_ColumnPolyline keeps for the connected steps of a line.
#include <QColor>
#include <QLineF>
#include <QList>
#include <algorithm>
#include <vector>

namespace qorv {

class Quotation_Canvas;
struct Quotation_IndicatorPos;

class Quotation_ColumnSpans {
public:
    // True when the window of pos has more bars than pixel columns and draws by columns.
    static bool drawsByColumns(const Quotation_IndicatorPos& pos);

    // A one-point vertical line at column x from row `from` to row `to`. Marks of a higher
    // layer paint over those of a lower one; within a layer, later marks paint over earlier.
    void line(qint64 x, qint64 from, qint64 to, int colour, int layer = 0);
    // The rows top to bottom, both included.
    void rows(qint64 x, qint64 top, qint64 bottom, int colour, int layer = 0);
    // The outline of the rectangle of width 0 at column x from row top, height rows down.
    void outline(qint64 x, qint64 top, qint64 height, int colour, int layer = 0);

    // Draws every colour's runs with a one-point stroke of colours[colour].
    void paint(Quotation_Canvas& canvas, const QList<QColor>& colours);

private:
    struct Mark {
        qint64 x;
        qint64 top;
        qint64 bottom;
        int colour;
        int layer;
    };
    void resolve();

    std::vector<Mark> marks_;
    std::vector<QList<QLineF>> out_;
    bool resolved_ = false;
};

// A line drawn as connected steps of a one-point pen, zoomed out: the steps that stay in
// one column fold into those that reach its top and bottom rows in the order the line
// reached them; a step into the next column is kept as it is. The pen paints connected
// steps as one stroke: every row passed, the lowest one only where the line turns on it
// or rests on it, which the folded steps keep (a dot stands in where they would not).
class Quotation_ColumnPolyline {
public:
    // The next step of the line, connected to the previous one unless a break came between.
    // Inline: a zoomed-out line takes this step for nearly every bar it shows.
    void add(const QLineF& step, QList<QLineF>& out)
    {
        if (step.x1() != step.x2()) {
            breakLine(out);
            out.append(step);
            return;
        }
        if (!open_ || step.x1() != x_ || step.y1() != last_) start(step.x1(), step.y1(), out);
        extend(step.y2());
    }
    // The line is interrupted: what is held goes out.
    void breakLine(QList<QLineF>& out);

private:
    void start(qreal x, qreal row, QList<QLineF>& out);
    void extend(qreal to)
    {
        ++steps_;
        if (to == last_) {
            lowestTurn_ = std::max(lowestTurn_, to);
        } else {
            const int direction = to > last_ ? 1 : -1;
            if (direction_ == 1 && direction == -1) lowestTurn_ = std::max(lowestTurn_, last_);
            direction_ = direction;
        }
        if (to < top_) {
            top_ = to;
            topAt_ = steps_;
        }
        if (to > bottom_) {
            bottom_ = to;
            bottomAt_ = steps_;
        }
        last_ = to;
    }
    bool open_ = false;
    qreal x_ = 0, first_ = 0, last_ = 0;
    qreal top_ = 0, bottom_ = 0;        // smallest and largest row reached
    int topAt_ = 0, bottomAt_ = 0;      // the step that first reached them
    int steps_ = 0;
    int direction_ = 0;                 // of the last step that moved: 1 down, -1 up
    qreal lowestTurn_ = -1;             // largest row where the line turned up or rested
};

// A line without breaks, zoomed out, for an opaque pen: the steps into the next column stay
// steps of the pen, and the steps within a column become the one run of rows they paint,
// filled as a rectangle (Quotation_Canvas::drawColumnRuns) instead of stepped. The pen,
// stepping the line in one go, paints every row the line passes in a column, the lowest one
// only where the line turns up on it or rests on it; a steep step down into the column
// counts as coming down onto its first row, and a steep step up out of it as turning up
// from its last. Drawn with one colour, the steps and the runs together paint what the pen
// paints for the whole line.
class Quotation_ColumnLine {
public:
    Quotation_ColumnLine(QList<QLineF>& steps, QList<QLineF>& runs) : steps_(steps), runs_(runs) {}

    // The next step, from where the previous one ended.
    void add(qreal fromX, qreal fromRow, qreal toX, qreal toRow)
    {
        if (fromX != toX) {
            if (open_) {
                if (direction_ == 1 && toRow - fromRow < -1) lowestTurn_ = std::max(lowestTurn_, last_);
                close();
            }
            steps_.append(QLineF(fromX, fromRow, toX, toRow));
            enteredDown_ = toRow - fromRow > 1;
            return;
        }
        if (!open_) {
            open_ = true;
            x_ = fromX;
            top_ = bottom_ = last_ = fromRow;
            lowestTurn_ = -1;
            direction_ = enteredDown_ ? 1 : 0;
        }
        if (toRow == last_) {
            lowestTurn_ = std::max(lowestTurn_, toRow);
        } else {
            const int direction = toRow > last_ ? 1 : -1;
            if (direction_ == 1 && direction == -1) lowestTurn_ = std::max(lowestTurn_, last_);
            direction_ = direction;
        }
        top_ = std::min(top_, toRow);
        bottom_ = std::max(bottom_, toRow);
        last_ = toRow;
    }
    // The line ends: its last column's run goes out.
    void finish()
    {
        if (open_) close();
    }

private:
    void close()
    {
        open_ = false;
        const qreal lowest = lowestTurn_ == bottom_ || top_ == bottom_ ? bottom_ : bottom_ - 1;
        runs_.append(QLineF(x_, top_, x_, lowest + 1));
    }

    QList<QLineF>& steps_;
    QList<QLineF>& runs_;
    bool open_ = false;
    bool enteredDown_ = false;
    qreal x_ = 0, top_ = 0, bottom_ = 0, last_ = 0;
    qreal lowestTurn_ = -1;
    int direction_ = 0;
};

} // namespace qorv
