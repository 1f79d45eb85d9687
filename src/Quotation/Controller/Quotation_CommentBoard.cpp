/*
 * Works on the comment list without keeping state of its own. The anchors give the time from which
 * to ask for a newer or older page, and merge returns a new list with that page in front or
 * behind. Rows and heights are parallel lists, so every change is made to both. The remaining
 * functions prepare text and times for display.
 */
#include "Quotation/Controller/Quotation_CommentBoard.h"

#include "HttpTrade/ReplyFigure.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace qorv::Quotation_CommentBoard {

bool isPinned(const Quotation_CommentRow& row)
{
    return row && row->zhiding == QLatin1String("Y");
}

namespace {
// Pinned rows are skipped because their place does not follow their time. An empty list gives "0";
// a list of nothing but pinned rows gives an empty string.
template <typename It>
QString anchorOf(const QList<Quotation_CommentRow>& shown, It begin, It end)
{
    if (shown.isEmpty()) return QStringLiteral("0");
    for (It it = begin; it != end; ++it)
        if (!isPinned(*it)) return (*it)->time;
    return QString();
}

qint64 timeOf(const Quotation_CommentRow& row)
{
    return row ? ReplyFigure::whole(row->time).value_or(0) : 0;
}
} // namespace

QString newerAnchor(const QList<Quotation_CommentRow>& shown)
{
    return anchorOf(shown, shown.cbegin(), shown.cend());
}

QString olderAnchor(const QList<Quotation_CommentRow>& shown)
{
    return anchorOf(shown, shown.crbegin(), shown.crend());
}

Shown merge(const Shown& shown, const QList<Quotation_CommentRow>& page, bool cleanCache,
            const std::function<int(const Quotation_CommentRow&)>& height)
{
    Shown result = shown;
    QList<Quotation_CommentRow> pinned, others;
    for (const auto& row : page) (isPinned(row) ? pinned : others).append(row);
    QList<Quotation_CommentRow> newPage = page;
    if (!pinned.isEmpty()) {
        // Pinned comments come whole with every page that has any: the old ones go.
        for (qsizetype i = result.rows.size() - 1; i >= 0; --i) {
            // Going from the end, a removal does not shift the rows still to be checked.
            if (!isPinned(result.rows.at(i))) continue;
            result.rows.removeAt(i);
            result.heights.removeAt(i);
        }
        newPage = pinned + others;
    }
    QList<int> newHeights;
    for (const auto& row : newPage) newHeights.append(height(row));
    // With cleanCache even an empty page replaces the list, which clears it.
    if (cleanCache || result.rows.isEmpty()) return {newPage, newHeights};
    if (newPage.isEmpty()) return result;
    // With unpinned rows from 500 down to 300, a page of 290 to 200 goes behind and one of 600 to
    // 510 in front; one of 400 to 350 overlaps and is dropped.
    if (timeOf(newPage.first()) < timeOf(result.rows.last())) {
        result.rows += newPage;
        result.heights += newHeights;
    } else if (timeOf(newPage.last()) > timeOf(result.rows.first())) {
        result.rows = newPage + result.rows;
        result.heights = newHeights + result.heights;
    }
    return result;
}

QString disableEmoji(const QString& text)
{
    // A list of what may stay: everything else goes, an "é" (U+00E9) as well as emoji.
    static const QRegularExpression outside(
        QStringLiteral("[^\\x{0020}-\\x{007E}\\x{00A0}-\\x{00BE}\\x{2E80}-\\x{A4CF}\\x{F900}-\\x{FAFF}\\x{FE30}-\\x{FE4F}"
                       "\\x{FF00}-\\x{FFEF}\\x{0080}-\\x{009F}\\x{2000}-\\x{201f}\\r\\n]"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.remove(outside);
    return out;
}

QString dateStringWithString(const QString& time)
{
    // A time that does not read is unknown, not the first minute of 1970.
    const std::optional<double> millis = ReplyFigure::number(time);
    if (!millis) return QStringLiteral("--");
    // Milliseconds to seconds: 1700000000000 gives 1700000000. The clamp comes before the cast,
    // which is undefined for a double outside the integer's range.
    const qint64 seconds = static_cast<qint64>(std::clamp(*millis / 1000, -1e15, 1e15));
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString originText(const QString& from)
{
    return from == QLatin1String("1") ? QStringLiteral("来自 iPhone客户端") : QStringLiteral("来自 Android客户端");
}

} // namespace qorv::Quotation_CommentBoard
