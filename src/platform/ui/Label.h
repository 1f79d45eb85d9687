#pragma once
// A text label as the screens describe labels: one font, one colour, a horizontal
// alignment, vertically centred, one line unless told otherwise, and optionally a font
// that shrinks until the text fits the width.
#include <QColor>
#include <QFont>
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
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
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
