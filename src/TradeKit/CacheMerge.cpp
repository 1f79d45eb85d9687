/*
 * Compares identifying numbers and stamps as whole numbers, and reads a row's key text through a
 * remembered field lookup.
 */
#include "TradeKit/CacheMerge.h"

#include "HttpTrade/QorvLog.h"
#include "HttpTrade/ReplyFigure.h"

namespace qorv {

qint64 CacheMerge::identifyingNumber(const QString& text)
{
    return ReplyFigure::whole(text).value_or(0);
}

bool CacheMerge::stampRunsBehind(qint64 held, const QString& replied)
{
    if (held <= 0) return false;
    const qint64 stamp = identifyingNumber(replied);
    // Held 500: a reply of "20" runs behind, while "500", "0" and "abc" do not.
    return stamp > 0 && stamp < held;
}

bool CacheMerge::stampRunsBehind(const QString& held, const QString& replied)
{
    return stampRunsBehind(identifyingNumber(held), replied);
}

void CacheMerge::logStampRanBehind(const QString& list, qint64 held, const QString& replied)
{
    QORV_LOG_INFO("%@更新时间%@早于所持%@,重新查询全部", list, replied, QString::number(held));
}

QString CacheMerge::ElementKey::operator()(const Record& row) const
{
    const FieldTable& table = row.fieldTable();
    if (&table != table_) {
        table_ = &table;
        field_ = table.find(element_);
        // A missing or non-string field is remembered as null too, so rows of that table give an
        // empty key without another search.
        if (field_ && field_->kind != FieldKind::String) field_ = nullptr;
    }
    return field_ ? field_->stringOf(row) : QString();
}

} // namespace qorv
