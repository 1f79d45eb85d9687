#pragma once
// A text label as the screens describe labels: one font, one colour, a horizontal
// alignment, vertically centred, one line unless told otherwise, and optionally a font
// that shrinks until the text fits the width.
//
// A one-line figure (digits with the signs, points, commas, '/' and '%' figures are written
// with: a quantity, "held/free", an amount) is never cut: an ellipsis would hide the digits
// that tell one quantity from another. Too wide for its label, it shrinks until it fits
// whole, and where the label is tall enough it breaks over lines (after the '/' of a pair
// first) rather than shrink past half its font to a hairline on one line. Other texts too
// wide are elided.
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

namespace qorv {

class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    Label(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    QFont labelFont() const { return font_; }
    void setLabelFont(const QFont& font);
    QColor textColor() const { return color_; }
    void setTextColor(const QColor& color);
    Qt::Alignment alignment() const { return align_; }
    void setAlignment(Qt::Alignment horizontal);   // Qt::AlignLeft, AlignHCenter, AlignRight
    int numberOfLines() const { return lines_; }
    void setNumberOfLines(int lines);               // 0: as many as needed (wraps)
    bool adjustsFontSizeToFitWidth() const { return shrink_; }
    void setAdjustsFontSizeToFitWidth(bool shrink);
    void setMinimumScaleFactor(qreal factor) { minScale_ = factor; update(); }
    void setShadow(const QColor& color, const QPointF& offset);

    // The font actually used to draw the current text at the current width.
    QFont effectiveFont() const;
    // The lines drawn for the current text at the current size, top to bottom: the text
    // itself, the elided text when it is cut, or a figure's pieces when it breaks.
    QStringList shownLines() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    struct Shown {
        QFont font;
        QStringList lines;
    };
    Shown shown() const;

    QString text_;
    QFont font_;
    QColor color_ = Qt::black;
    Qt::Alignment align_ = Qt::AlignLeft;
    int lines_ = 1;
    bool shrink_ = false;
    qreal minScale_ = 0.3;
    QColor shadowColor_;
    QPointF shadowOffset_;
};

} // namespace qorv
