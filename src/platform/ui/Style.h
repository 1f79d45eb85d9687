#pragma once
// Fonts, colours and the "main screen" of the screen layer.
//
// Geometry in this client is written in the phone's logical points. One point is one
// device-independent pixel of the phone-sized main window, so fonts are sized in pixels
// (a "system font 17" is 17 px high), which keeps the laid-out frames of the screens and
// the measured text widths in the same unit.
#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>

namespace qorv {

// The phone's "main screen": the size every screen's formulas divide and centre by.
// It is the key window's size when one exists, else the phone size 390 x 844; tests
// and the screenshot tool may pin it.
class Screen {
public:
    static QSizeF size();
    static qreal width() { return size().width(); }
    static qreal height() { return size().height(); }
    static void setOverride(const QSizeF& size);   // an empty size removes the override
    static constexpr qreal kPhoneWidth = 390;
    static constexpr qreal kPhoneHeight = 844;
    // The system version the screens' version branches ask for ("11 or later" and the like).
    static int systemMajorVersion() { return 16; }
};

namespace Fonts {
// The family every text is set in (Chinese glyphs included): WenQuanYi Micro Hei.
QString family();
// Registers the family as the application font; call once after the QApplication exists.
void installApplicationFont();
QFont system(qreal size);
QFont boldSystem(qreal size);
// A named face ("Helvetica", "Helvetica-Bold"): mapped onto the family, bold kept.
QFont named(const QString& name, qreal size);
// Width of the text laid out on one line in that font.
qreal textWidth(const QString& text, const QFont& font);
} // namespace Fonts

namespace Colors {
inline QColor rgb(int r, int g, int b, qreal alpha = 1.0)
{
    QColor c(r, g, b);
    c.setAlphaF(alpha);
    return c;
}
inline QColor white() { return QColor(255, 255, 255); }
inline QColor black() { return QColor(0, 0, 0); }
inline QColor clear() { return QColor(0, 0, 0, 0); }
inline QColor red() { return QColor(255, 0, 0); }
inline QColor green() { return QColor(0, 255, 0); }
inline QColor blue() { return QColor(0, 0, 255); }
inline QColor orange() { return QColor(255, 128, 0); }        // (1, 0.5, 0)
inline QColor gray() { return QColor(128, 128, 128); }        // 0.5
inline QColor darkGray() { return QColor(85, 85, 85); }       // 1/3
inline QColor lightGray() { return QColor(170, 170, 170); }   // 2/3
inline QColor blackAlpha(qreal alpha) { return rgb(0, 0, 0, alpha); }
// The client's theme: the red of navigation bars and tinted controls.
inline QColor theme() { return QColor(209, 65, 57); }
} // namespace Colors

} // namespace qorv
