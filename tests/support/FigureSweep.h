#pragma once
// A figure of a reply that does not read as a finite number ("NaN", "inf", "1e400") must
// never reach the screen the way the C library or Qt would print it ("nan", "-nan", "inf",
// "Infinity"), nor a figure that is a word as it came ("abc", or "十二点五", which a reader
// takes for 12.5). This sweep reads what a trader would read under a widget (the captions
// the caption sweep reads, and the cells of item views) and names each text showing such a
// value.
#include "support/CaptionSweep.h"

#include <QAbstractItemView>
#include <QRegularExpression>
#include <QStringList>

namespace qorv::test {

inline bool showsUnreadableFigure(const QString& text)
{
    // The word alone, so that "Info" or "Finance" do not count; the words of the table
    // below as they would come.
    static const QRegularExpression word(QStringLiteral("(?<![A-Za-z])[+-]?(nan|inf|infinity)(?![A-Za-z])"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sent(QStringLiteral("(?<![A-Za-z])abc(?![A-Za-z])|十二点五"));
    return word.match(text).hasMatch() || sent.match(text).hasMatch();
}

// "text (Widget)" for each shown text under root that prints a non-finite number.
inline QStringList unreadableFiguresShown(QWidget* root)
{
    QStringList found;
    for (const auto& [caption, where] : shownCaptions(root))
        if (showsUnreadableFigure(caption)) found << QStringLiteral("%1 (%2)").arg(caption, where);
    QList<QAbstractItemView*> views = root->findChildren<QAbstractItemView*>();
    for (QAbstractItemView* view : views) {
        QAbstractItemModel* model = view->model();
        if (!model || !view->isVisibleTo(root)) continue;
        // A screenful of rows is all a trader reads at once.
        for (int r = 0; r < std::min(model->rowCount(), 200); ++r)
            for (int c = 0; c < model->columnCount(); ++c) {
                const QString cell = model->data(model->index(r, c)).toString();
                if (showsUnreadableFigure(cell))
                    found << QStringLiteral("%1 (%2 row %3)").arg(cell, QString::fromLatin1(view->metaObject()->className())).arg(r);
            }
    }
    return found;
}

// The texts that do not read as finite numbers, as a reply may carry them.
struct UnreadableFigure {
    const char* name;
    const char* text;
};
inline constexpr UnreadableFigure kUnreadableFigures[] = {
    {"NaN", "NaN"},          {"negative NaN", "-nan"}, {"infinity", "inf"}, {"negative infinity", "-inf"},
    {"spelt out", "Infinity"}, {"overflow", "1e400"},  {"empty", ""},       {"garbage", "x#"},
    {"word", "abc"},           {"number in words", "十二点五"},
};

} // namespace qorv::test
