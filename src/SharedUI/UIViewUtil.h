#pragma once
// The view helpers of the kit (the view's "Util" category) as free functions over any
// widget: frame shorthands, layer decoration, one-side corner rounding and borders.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

class QWidget;

namespace qorv::UIViewUtil {

qreal ut_x(const QWidget* view);
qreal ut_y(const QWidget* view);
qreal ut_w(const QWidget* view);
qreal ut_h(const QWidget* view);
qreal ut_centerX(const QWidget* view);
qreal ut_centerY(const QWidget* view);
QSizeF ut_size(const QWidget* view);
QPointF ut_origin(const QWidget* view);
// Each setter replaces its part of the frame (or of the centre) and keeps the rest.
void setUt_x(QWidget* view, qreal x);
void setUt_y(QWidget* view, qreal y);
void setUt_w(QWidget* view, qreal w);
void setUt_h(QWidget* view, qreal h);
void setUt_centerX(QWidget* view, qreal x);
void setUt_centerY(QWidget* view, qreal y);
void setUt_size(QWidget* view, const QSizeF& size);
void setUt_origin(QWidget* view, const QPointF& origin);
// The bounds in the coordinates of the application's window; setting assigns the frame.
QRectF ut_windowRect(const QWidget* view);
void setUt_windowRect(QWidget* view, const QRectF& rect);

// Layer decoration a screen layout may set by key.
void setCornerRadius(QWidget* view, qreal radius);   // clips to the rounded bounds
void setBorderWidth(QWidget* view, qreal width);
void setBorderColor(QWidget* view, const QColor& color);
void setShadowOffset(QWidget* view, const QSizeF& offset);   // black, opacity 0.1, radius 3, no clipping

// Corner types: 1 the two top corners, 2 the two bottom ones, 4 the two left ones, 8 the
// two right ones; any other type rounds none. Answers the Layer corner mask.
int cornersForType(int type);
void util_setCornerType(QWidget* view, int type, qreal cornerRadius);
// Border types: 1 top, 2 bottom, 4 left, 8 right; none for any other type.
std::optional<QRectF> borderRectForType(int type, const QSizeF& size, qreal width);
// Adds the line (a filled child above the others); nullptr for an unknown type.
QWidget* util_setBorderType(QWidget* view, int type, const QColor& color, qreal width);

} // namespace qorv::UIViewUtil
