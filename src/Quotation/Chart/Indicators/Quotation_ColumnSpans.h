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
    void add(const QLineF& step, QList<QLineF>& out);
    // The line is interrupted: what is held goes out.
    void breakLine(QList<QLineF>& out);

private:
    void extend(qreal to);
    bool open_ = false;
    qreal x_ = 0, first_ = 0, last_ = 0;
    qreal top_ = 0, bottom_ = 0;        // smallest and largest row reached
    int topAt_ = 0, bottomAt_ = 0;      // the step that first reached them
    int steps_ = 0;
    int direction_ = 0;                 // of the last step that moved: 1 down, -1 up
    qreal lowestTurn_ = -1;             // largest row where the line turned up or rested
};

} // namespace qorv
