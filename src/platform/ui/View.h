#pragma once
// What a phone view has beyond a QWidget: a tag, a background colour, and a layer with
// rounded (optionally clipped) corners, a border and a shadow. Any QWidget can carry
// them; the layer state lives in a small helper object owned by the widget.
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>

class QWidget;

namespace qorv {

class Layer : public QObject {
    Q_OBJECT
public:
    // The widget's layer, created on first use.
    static Layer* of(QWidget* view);
    enum Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8, AllCorners = 15 };

    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return background_; }
    void setCornerRadius(qreal radius);
    qreal cornerRadius() const { return radius_; }
    // Which corners the radius rounds (all by default).
    void setMaskedCorners(int corners);
    int maskedCorners() const { return corners_; }
    // Clip the widget (children included) to the rounded bounds.
    void setMasksToBounds(bool clip);
    bool masksToBounds() const { return clip_; }
    void setBorderWidth(qreal width);
    qreal borderWidth() const { return borderWidth_; }
    void setBorderColor(const QColor& color);
    QColor borderColor() const { return borderColor_; }
    // A drop shadow; opacity 0 removes it.
    void setShadow(const QColor& color, const QSizeF& offset, qreal opacity, qreal radius);
    qreal shadowOpacity() const { return shadowOpacity_; }
    QSizeF shadowOffset() const { return shadowOffset_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Layer(QWidget* view);
    void apply();
    QWidget* view_;
    QColor background_;
    qreal radius_ = 0;
    int corners_ = AllCorners;
    bool clip_ = false;
    qreal borderWidth_ = 0;
    QColor borderColor_ = Qt::black;
    qreal shadowOpacity_ = 0;
    QSizeF shadowOffset_;
    QPointer<QWidget> borderOverlay_;
};

namespace View {
int tag(const QWidget* view);                 // 0 when never set
void setTag(QWidget* view, int tag);
// The first descendant (depth first, the view itself included) carrying the tag.
QWidget* viewWithTag(QWidget* root, int tag);
// Direct children first, in order, then each child's own subviews.
QList<QWidget*> allSubviews(QWidget* view);
// A background drawn under the widget's own painting (rounded with the layer).
void setBackgroundColor(QWidget* view, const QColor& color);
QColor backgroundColor(const QWidget* view);
// A plain child filled with a colour at a rectangle, below the widget's other children:
// the "sublayer" of a border line or a divider.
QWidget* addFilledRect(QWidget* parent, const QRectF& rect, const QColor& color);
// Sets a frame given in points (rounded to whole pixels).
void setFrame(QWidget* view, const QRectF& frame);
// The view's bounds in the coordinates of its top-level window.
QRectF rectInWindow(const QWidget* view);
} // namespace View

} // namespace qorv
