#include "PlatformRecords/PlatformRecordSupport.h"

#include <algorithm>

namespace qorv {

void copyStringFields(const Record& from, Record& to, bool nilAsEmpty, std::initializer_list<const char*> keepNil)
{
    for (const Field& f : from.fieldTable().fields()) {
        if (f.kind != FieldKind::String) continue;
        const Field* target = to.fieldTable().find(f.element);
        if (!target || target->kind != FieldKind::String) continue;
        const QString& v = f.stringOf(from);
        const bool keep = std::any_of(keepNil.begin(), keepNil.end(), [&](const char* p) { return qstrcmp(p, f.property) == 0; });
        *target->string(to) = (nilAsEmpty && !keep && v.isNull()) ? QStringLiteral("") : v;
    }
}

} // namespace qorv
