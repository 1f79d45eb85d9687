#pragma once
// What the chart drawers paint through: lines, rectangles, text in a font and colour,
// dashes and the difference blend. QPainterCanvas paints into an image or onto the
// widget; Quotation_RecordingCanvas keeps every call so tests can read what a trader
// would see (texts, their colours and places) without comparing pixels.
//
// Texts are placed by their top-left corner, as the drawers lay them out; measuring goes
// through the font alone, so every canvas measures alike.
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace qorv {

class Quotation_Canvas {
public:
    virtual ~Quotation_Canvas() = default;

    // Colour and width of the lines and outlines that follow.
    virtual void setStroke(const QColor& color, qreal width = 1) = 0;
    // Dashed lines: on and off lengths and the phase; clearDash goes back to solid.
    virtual void setDash(qreal on, qreal off, qreal phase) = 0;
    virtual void clearDash() = 0;
    // The difference blend (cursor lines that stay visible on any colour) or the normal one.
    virtual void setDifferenceBlend(bool on) = 0;

    virtual void drawLine(const QPointF& from, const QPointF& to) = 0;
    // Many lines in the current stroke at once (a day of points in one call).
    virtual void drawLines(const QList<QLineF>& lines);
    // Vertical one-point lines in the current stroke, each from (x, top) down to (x, bottom)
    // on whole coordinates with top < bottom, painting rows top to bottom - 1 of column x;
    // no two of them touch or overlap. The same pixels as drawLines(runs), which a canvas
    // may paint as rectangles (cheaper than stepping a pen down long runs).
    virtual void drawColumnRuns(const QList<QLineF>& runs) { drawLines(runs); }
    virtual void strokeRect(const QRectF& rect) = 0;
    virtual void fillRect(const QRectF& rect, const QColor& color) = 0;
    // The ellipse inscribed in rect: outlined in the current stroke, or filled.
    virtual void strokeEllipse(const QRectF& rect) = 0;
    virtual void fillEllipse(const QRectF& rect, const QColor& color) = 0;
    // Makes the rectangle transparent.
    virtual void clearRect(const QRectF& rect) = 0;
    virtual void drawText(const QString& text, const QPointF& topLeft, const QFont& font, const QColor& color) = 0;

    static qreal textWidth(const QString& text, const QFont& font);
    static qreal textHeight(const QString& text, const QFont& font);
    // Draws text at (x, y), shrinking the font a point at a time while it would pass
    // border, down to the display tools' floor; the text stays centred on its line.
    void drawFitted(const QString& text, qint64 x, qint64 y, qint64 border, const QFont& font, const QColor& color);
};

class QPainterCanvas : public Quotation_Canvas {
public:
    explicit QPainterCanvas(QPainter& painter);
    // Texts are shaped once and drawn from the kept shape on later paints; off shapes each
    // text on every call (the same pixels, slower).
    void setKeepsShapedTexts(bool on) { keptTexts_ = on; }
    void setStroke(const QColor& color, qreal width) override;
    void setDash(qreal on, qreal off, qreal phase) override;
    void clearDash() override;
    void setDifferenceBlend(bool on) override;
    void drawLine(const QPointF& from, const QPointF& to) override;
    void drawLines(const QList<QLineF>& lines) override;
    void drawColumnRuns(const QList<QLineF>& runs) override;
    void strokeRect(const QRectF& rect) override;
    void fillRect(const QRectF& rect, const QColor& color) override;
    void strokeEllipse(const QRectF& rect) override;
    void fillEllipse(const QRectF& rect, const QColor& color) override;
    void clearRect(const QRectF& rect) override;
    void drawText(const QString& text, const QPointF& topLeft, const QFont& font, const QColor& color) override;

private:
    void applyPen();
    QPainter& painter_;
    QColor color_;
    qreal width_ = 1;
    QList<qreal> dash_;
    qreal dashOffset_ = 0;
    bool keptTexts_ = true;
};

class Quotation_RecordingCanvas : public Quotation_Canvas {
public:
    enum class Kind { Line, StrokeRect, FillRect, ClearRect, Text, StrokeEllipse, FillEllipse };
    struct Op {
        Kind kind;
        QPointF a, b;   // line ends; a is a text's top left
        QRectF rect;
        QString text;
        QColor color;
        qreal fontSize = 0;
        qreal width = 1;
        bool dashed = false;
        bool difference = false;
    };

    void setStroke(const QColor& color, qreal width) override;
    void setDash(qreal on, qreal off, qreal phase) override;
    void clearDash() override;
    void setDifferenceBlend(bool on) override;
    void drawLine(const QPointF& from, const QPointF& to) override;
    void strokeRect(const QRectF& rect) override;
    void fillRect(const QRectF& rect, const QColor& color) override;
    void strokeEllipse(const QRectF& rect) override;
    void fillEllipse(const QRectF& rect, const QColor& color) override;
    void clearRect(const QRectF& rect) override;
    void drawText(const QString& text, const QPointF& topLeft, const QFont& font, const QColor& color) override;

    const QList<Op>& ops() const { return ops_; }
    QList<Op> ofKind(Kind kind) const;
    QStringList texts() const;
    // The text operations of exactly this text, in drawing order.
    QList<Op> textOps(const QString& text) const;
    bool hasText(const QString& text) const { return !textOps(text).isEmpty(); }
    void clear() { ops_.clear(); }

private:
    QList<Op> ops_;
    QColor color_;
    qreal width_ = 1;
    bool dashed_ = false;
    bool difference_ = false;
};

} // namespace qorv
