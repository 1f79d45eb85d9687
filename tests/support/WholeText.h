#pragma once
// Whether a label shows every character of its text where it stands: no ellipsis, each line
// within the label's width, the lines one under another within its height, and at no less
// than half the label's font (a figure shrunk to a hairline is not read).
#include "platform/ui/Label.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace qorv::test {

inline ::testing::AssertionResult showsWholeText(const Label& label)
{
    const QStringList lines = label.shownLines();
    const QFont font = label.effectiveFont();
    const QFontMetricsF metrics(font);
    if (lines.join(QString()) != label.text())
        return ::testing::AssertionFailure() << "shows \"" << lines.join(QLatin1Char('|')).toStdString() << "\" for \""
                                             << label.text().toStdString() << "\"";
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) > label.width())
            return ::testing::AssertionFailure() << "\"" << line.toStdString() << "\" is wider than " << label.width();
    if (lines.size() > 1 && metrics.height() * lines.size() > label.height())
        return ::testing::AssertionFailure() << lines.size() << " lines are taller than " << label.height();
    const int pixels = QFontInfo(font).pixelSize(), own = QFontInfo(label.labelFont()).pixelSize();
    if (pixels * 2 < own) return ::testing::AssertionFailure() << "shrunk to " << pixels << " of " << own << " pixels";
    return ::testing::AssertionSuccess() << "\"" << label.text().toStdString() << "\" whole";
}

} // namespace qorv::test
