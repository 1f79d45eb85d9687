#pragma once
// The comment board's rules apart from any window: where a newer or an older page starts
// (pinned comments never anchor), how a page joins the shown list (pinned comments are
// replaced by a page that brings pinned ones; an older page goes at the end, a newer one
// in front, an overlapping one adds nothing), the emoji filter, and the row texts.
#include "Quotation/Comment/Quotation_CommentRecords.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace qorv {

using Quotation_CommentRow = std::shared_ptr<Quotation_QueryCommentsResponseResultListRecVO>;

namespace Quotation_CommentBoard {

inline constexpr int kMaxWords = 50;
inline constexpr int kMaxLines = 3;

bool isPinned(const Quotation_CommentRow& row);
// "0" for an empty list; the newest (first) unpinned comment's time; none when every
// shown comment is pinned.
QString newerAnchor(const QList<Quotation_CommentRow>& shown);
// The same with the oldest (last) unpinned comment.
QString olderAnchor(const QList<Quotation_CommentRow>& shown);

struct Shown {
    QList<Quotation_CommentRow> rows;
    QList<int> heights;   // index-parallel to rows
};
// Joins a reply's rows to the shown list; height gives a new row's height.
Shown merge(const Shown& shown, const QList<Quotation_CommentRow>& page, bool cleanCache,
            const std::function<int(const Quotation_CommentRow&)>& height);

// Removes every character outside the kept ranges (letters, CJK, punctuation, blanks,
// line breaks); emoji are outside them.
QString disableEmoji(const QString& text);
// A time in milliseconds since 1970 as "yyyy-MM-dd HH:mm" in the device's time zone.
QString dateStringWithString(const QString& time);
// Where a comment was written.
QString originText(const QString& from);

} // namespace Quotation_CommentBoard

} // namespace qorv
