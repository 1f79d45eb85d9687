/*
 * Answers how large the logical screen is and builds the fonts its text is set and measured in.
 * The size comes from a pinned override first, then the key window, then the phone size.
 */
#include "platform/ui/Style.h"

#include "platform/ui/MainWindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMutex>

namespace qorv {

namespace {
QMutex screenMutex;
QSizeF screenOverride;
} // namespace

QSizeF Screen::size()
{
    {
        // The inner block ends the lock before the window is asked, so the mutex guards just the
        // override.
        QMutexLocker l(&screenMutex);
        if (!screenOverride.isEmpty()) return screenOverride;
    }
    if (MainWindow* w = MainWindow::keyWindow()) {
        if (w->width() > 0 && w->height() > 0) return QSizeF(w->width(), w->height());
    }
    return QSizeF(kPhoneWidth, kPhoneHeight);
}

void Screen::setOverride(const QSizeF& size)
{
    QMutexLocker l(&screenMutex);
    screenOverride = size;
}

namespace Fonts {

QString family()
{
    return QStringLiteral("WenQuanYi Micro Hei");
}

void installApplicationFont()
{
    QFont f(family());
    f.setPixelSize(14);
    f.setStyleStrategy(QFont::PreferAntialias);
    QApplication::setFont(f);
}

QFont system(qreal size)
{
    QFont f(family());
    // Whole pixels, never below 1, as Qt refuses a pixel size of zero: 16.5 gives 17, and 0.3
    // rounds to 0 and is lifted to 1.
    f.setPixelSize(qMax(1, qRound(size)));
    return f;
}

QFont boldSystem(qreal size)
{
    QFont f = system(size);
    f.setBold(true);
    return f;
}

QFont named(const QString& name, qreal size)
{
    QFont f = system(size);
    if (name.contains(QStringLiteral("Bold"), Qt::CaseInsensitive)) f.setBold(true);
    return f;
}

qreal textWidth(const QString& text, const QFont& font)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace Fonts
} // namespace qorv
