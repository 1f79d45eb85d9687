/*
 * Fills a fresh record with strings that differ from one another, puts that record through its
 * checks and gathers the faults as text. In faultsOf, fill has to run before the checks, since
 * they compare against the filled record and search for the strings kept in secrets_. The reply
 * check builds XML with childrenOf, reads it into a second record and hands both to compare. The
 * working state lives in members, so one instance can't serve two threads at once.
 */
#pragma once
// The sweep over registered record classes: every class that can be made writes its
// request document, reads a reply carrying every field of its table, survives archiving,
// and describes itself without "(null)" for a value it was given and without a secret in
// the clear. Each test executable sweeps the classes of the libraries it links.
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"
#include "platform/KeyedArchive.h"
#include "platform/Errors.h"

#include <pugixml.hpp>

#include <QHash>
#include <QSet>
#include <QStringList>

namespace qorv::test {

class RecordSweep {
public:
    // What is wrong with one class; empty when it passes.
    QStringList faultsOf(const FieldTable& table)
    {
        faults_.clear();
        for (const QString& p : table.problems()) fault(table, p);
        // A class that can't be made still returns the problems found in its table.
        if (!table.canMake()) return faults_;
        const std::shared_ptr<Record> record = table.make();
        // Tables are compared by address, so a factory that hands back a class with another table
        // is caught even when the fields look alike. Returning here keeps the checks from running
        // on the wrong class.
        if (!record || &record->fieldTable() != &table) {
            fault(table, QStringLiteral("its factory makes another class"));
            return faults_;
        }
        secrets_.clear();
        fill(*record, 0);
        if (auto* request = dynamic_cast<RequestVO*>(record.get())) checkDocument(table, *request);
        checkReply(table, *record);
        checkArchive(table, *record);
        checkDescription(table, *record);
        return faults_;
    }

    QStringList faultsOfAll()
    {
        QStringList all;
        // Each call clears faults_ at its start, so the result has to be added to the total before
        // the next class is swept.
        for (const FieldTable* t : RecordRegistry::all()) all += faultsOf(*t);
        return all;
    }

private:
    // The record under test is at depth 0; records at depth 3 get their strings but no children.
    // This ends the recursion for a class that contains itself: with one list of its own kind it
    // gets 2, 4 and 8 rows at depths 1, 2 and 3.
    static constexpr int kDepth = 3;

    void fault(const FieldTable& t, const QString& what) { faults_ << t.className() + QStringLiteral(": ") + what; }

    // Every string a value of its own; nested records and two rows per list, filled too.
    void fill(Record& r, int depth)
    {
        for (const Field& f : r.fieldTable().fields()) {
            switch (f.kind) {
            case FieldKind::String: {
                // The trailing underscore keeps one value from being found inside another: without
                // it, a search for hid1 would also hit hid12.
                const QString value = QStringLiteral("%1%2_").arg(f.secret ? QStringLiteral("hid") : QStringLiteral("v")).arg(++counter_);
                *f.string(r) = value;
                if (f.secret) secrets_ << value;
                break;
            }
            case FieldKind::Record:
                if (depth < kDepth)
                    if (Record* nested = f.record(r, true)) fill(*nested, depth + 1);
                break;
            case FieldKind::List:
                if (depth >= kDepth) break;
                for (int i = 0; i < 2; ++i) {
                    std::shared_ptr<Record> row = f.makeRow(r);
                    if (!row) break;
                    fill(*row, depth + 1);
                    f.listAppend(r, row);
                }
                break;
            }
        }
    }

    void checkDocument(const FieldTable& t, const RequestVO& request)
    {
        QString document, masked;
        try {
            document = request.getXmlString(true);
            masked = request.getMaskedXmlString(true);
        } catch (const IllegalArgumentException& e) {
            fault(t, QStringLiteral("writes no document: ") + e.reason());
            return;
        }
        // The search for an element starts where the last one found ended, so an element written
        // too early counts as lacking. A miss leaves the position alone, and the fields after it
        // are still looked for.
        qsizetype at = 0;
        for (const Field& f : t.fields()) {
            if (f.kind != FieldKind::String) continue;
            const QString element = QStringLiteral("<%1>%2</%1>").arg(f.wireName, RequestVO::escapeXml(f.stringOf(request)));
            const qsizetype found = document.indexOf(element, at);
            if (found < 0) fault(t, QStringLiteral("document lacks %1 in table order").arg(element));
            else at = found + element.size();
        }
        // Secrets of nested records and rows are in this list too, although the loop above looks
        // up only the record's own strings.
        for (const QString& s : std::as_const(secrets_))
            if (masked.contains(s)) fault(t, QStringLiteral("masked document shows secret %1").arg(s));
    }

    // The record's fields as the children of one element, as a server writes them.
    static QString childrenOf(const Record& r)
    {
        QString out;
        QSet<QString> written;
        // Rows are written only for classes derived from ProtocoNSArrayMetaData. compare applies
        // the same test, so rows that were left out here are not reported as lost.
        const bool takesRows = dynamic_cast<const ProtocoNSArrayMetaData*>(&r) != nullptr;
        for (const Field& f : r.fieldTable().fields()) {
            // Fields that share a wire name produce one child, taken from the first of them in
            // table order.
            if (written.contains(f.wireName)) continue;
            written.insert(f.wireName);
            switch (f.kind) {
            case FieldKind::String:
                out += QStringLiteral("<%1>%2</%1>").arg(f.wireName, RequestVO::escapeXml(f.stringOf(r)));
                break;
            case FieldKind::Record:
                if (Record* nested = f.record(const_cast<Record&>(r), false))
                    out += QStringLiteral("<%1>%2</%1>").arg(f.wireName, childrenOf(*nested));
                break;
            case FieldKind::List:
                if (!takesRows) break;
                for (qsizetype i = 0; i < f.listSize(r); ++i)
                    out += QStringLiteral("<%1>%2</%1>").arg(f.wireName, childrenOf(*f.listAt(r, i)));
                break;
            }
        }
        return out;
    }

    // Compares what was read with what was written: values, and the class of each nested
    // record and row.
    void compare(const FieldTable& t, const Record& read, const Record& written, const QString& path)
    {
        // A class mismatch is recorded but does not end the comparison; the fields are still gone
        // through by the written record's table.
        if (read.className() != written.className())
            fault(t, QStringLiteral("%1 read as %2, written as %3").arg(path, read.className(), written.className()));
        QSet<QString> seen;
        const bool takesRows = dynamic_cast<const ProtocoNSArrayMetaData*>(&written) != nullptr;
        for (const Field& f : written.fieldTable().fields()) {
            // A second field of the same element reads the first one's child.
            const bool repeated = seen.contains(f.wireName);
            seen.insert(f.wireName);
            const QString where = path + u'.' + QLatin1String(f.property);
            switch (f.kind) {
            case FieldKind::String:
                // A repeated field is skipped because only the first one's value was sent: with
                // v1_ and v2_ under one wire name, v2_ never reached the reader. The value is
                // looked up by element in the table of the record that was read, and an element
                // that table lacks is passed over.
                if (!repeated && read.fieldTable().find(f.element) && read.stringValue(f.element) != f.stringOf(written))
                    fault(t, QStringLiteral("%1 read \"%2\", written \"%3\"").arg(where, read.stringValue(f.element), f.stringOf(written)));
                break;
            case FieldKind::Record: {
                Record* w = f.record(const_cast<Record&>(written), false);
                Record* r = f.record(const_cast<Record&>(read), false);
                // A record absent on the written side, as below the depth limit, is not compared,
                // so one present only on the read side raises no fault.
                if (w && !r) fault(t, where + QStringLiteral(" not read"));
                else if (w && r) compare(t, *r, *w, where);
                break;
            }
            case FieldKind::List:
                if (!takesRows) break;
                // The counts must agree before rows are paired by index, or the loop below could
                // ask for a row the read list doesn't have.
                if (f.listSize(read) != f.listSize(written)) {
                    fault(t, QStringLiteral("%1 read %2 rows of %3").arg(where).arg(f.listSize(read)).arg(f.listSize(written)));
                    break;
                }
                for (qsizetype i = 0; i < f.listSize(written); ++i)
                    compare(t, *f.listAt(read, i), *f.listAt(written, i), where + QStringLiteral("[%1]").arg(i));
                break;
            }
        }
    }

    void checkReply(const FieldTable& t, const Record& written)
    {
        const QByteArray xml = (QStringLiteral("<REP name='sweep'>") + childrenOf(written) + QStringLiteral("</REP>")).toUtf8();
        pugi::xml_document doc;
        // The encoding is stated to match toUtf8 above, so the parser does not have to detect it.
        if (!doc.load_buffer(xml.constData(), static_cast<size_t>(xml.size()), pugi::parse_default, pugi::encoding_utf8)) {
            fault(t, QStringLiteral("generated reply does not parse"));
            return;
        }
        // Reading goes into a new record, because a field the reader skipped would still hold its
        // old value in the written one and pass unnoticed.
        const std::shared_ptr<Record> read = t.make();
        try {
            ResponseVO::setValue(*read, doc.document_element());
        } catch (const ParseXmlException& e) {
            fault(t, QStringLiteral("reply not read: ") + e.reason());
            return;
        }
        compare(t, *read, written, t.className());
    }

    void checkArchive(const FieldTable& t, const Record& written)
    {
        KeyedArchive coder;
        ResponseVO::encodeWithCoder(coder, written);
        const std::shared_ptr<Record> back = t.make();
        ResponseVO::initWithCoder(coder, *back);
        // The archive is keyed by element: fields that share an element share one key.
        QHash<QString, int> uses;
        // Fields of every kind are counted, so a string that shares its key with a record or a
        // list is left out below as well. Two strings v1_ and v2_ under one key could not both
        // come back, and comparing them would report a loss that sharing makes unavoidable.
        for (const Field& f : t.fields()) ++uses[f.element];
        for (const Field& f : t.fields()) {
            // Only the record's own strings are compared here; what nested records and rows hold
            // after archiving is not looked at.
            if (f.kind != FieldKind::String || uses.value(f.element) > 1) continue;
            if (f.stringOf(*back) != f.stringOf(written)) fault(t, QStringLiteral("archive loses %1").arg(QLatin1String(f.property)));
        }
    }

    void checkDescription(const FieldTable& t, const Record& written)
    {
        const QString text = written.description();
        if (text.contains(QStringLiteral("(null)"))) fault(t, QStringLiteral("describes a given value as (null): ") + text);
        // The whole text is searched, so a nested record's secret counts as a fault of the class
        // being swept.
        for (const QString& s : std::as_const(secrets_))
            if (text.contains(s)) fault(t, QStringLiteral("description shows secret %1").arg(s));
    }

    QStringList faults_;
    QStringList secrets_;
    // Not reset between classes, so values stay distinct across a whole sweep by one instance.
    int counter_ = 0;
};

} // namespace qorv::test
