"""The quantity-writer check against small literal trees."""
import os
import unittest

from source_tree import run_on_tree

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "quantity-writer")

# A tree the check passes: the writer writes 'f' with the shortest precision, a formatter
# names its format, the printf formatter and a JSON writer say why they write 'g', and a
# conversion named in a comment or a message is none.
CLEAN = {
    "src/TradeKit/Figure.cpp":
        "QString Figure::plainText() const {\n"
        "    if (exact_) return QString::number(whole_value_);\n"
        "    return QString::number(value_, 'f', QLocale::FloatingPointShortest);\n"
        "}\n",
    "src/Kit/Rows.cpp":
        "r.quantity = Figure::plainTextOf(o->quantity);\n"
        "r.price = QString::number(f.value(), 'f', 2);\n"
        "r.count = QString::number(rows.size());\n"
        "r.id = QString::number(ReplyFigure::whole(o->id).value_or(0));\n"
        "r.name = QStringLiteral(\"%1年\").arg(years.value(row));\n"
        "r.date = QStringLiteral(\"%1\").arg(fixedDecimals(readNumber(info->low), 2));\n"
        "r.flag = QVariant(true).toBool();\n"
        "// A quantity once went through QString::number(v, 'g', 6) and QVariant(v).toString().\n"
        "const QString hint = QStringLiteral(\"not 'g' here\");\n"
        "const char mode = flag ? 'f' : 'e';\n",
    "src/platform/Format.cpp":
        "        // not a figure's text: the printf formatter's own %g\n"
        "        case 'g':\n",
    "src/Records/Json.cpp":
        "return QString::number(d, 'g', 17); // not a figure's text: a JSON number written back for the reader\n",
    # Names the check reads the declaration of: an integer, a text and a variant of another
    # source, and a double written with its format.
    "src/Kit/Names.cpp":
        "const auto price = [](double value) { return fixedDecimals(value, 2); };\n"
        "const auto amount = [](qint64 value) { return QString::number(value); };\n"
        "QString Names::shown(int count, const QString& day) const {\n"
        "    const double q = held.value();\n"
        "    auto n = rows.size();\n"
        "    const QVariant flag = settings.value(key);\n"
        "    return QString::number(q, 'f', 2) + QString::number(n) + QLocale().toString(count)\n"
        "        + date.toString(day) + flag.toString() + QStringLiteral(\"%1\").arg(count);\n"
        "}\n",
    # Tests and tools are not read.
    "tests/Kit/KitTest.cpp": "EXPECT_EQ(QString::number(v, 'g'), QStringLiteral(\"1e+05\"));\n",
    "tools/demo/main.cpp": "out << QString::number(q, 'g', 15);\n",
}


class QuantityWriterTest(unittest.TestCase):
    def run_check(self, extra):
        files = dict(CLEAN)
        files.update(extra)
        return run_on_tree(SCRIPT, files)

    def test_a_tree_that_writes_through_the_writer_passes(self):
        self.assertEqual(self.run_check({}), (0, []))

    def test_a_planted_double_text_fails_naming_file_line_and_text(self):
        cases = [
            ("shortest 'g'", "return QString::number(value, 'g', QLocale::FloatingPointShortest);"),
            ("'g' with digits", "return QString::number(value, 'g', 15);"),
            ("capital 'G'", "return QString::number(value, 'G', 17);"),
            ("a locale's 'g'", "return QLocale::c().toString(value.value(), 'g', QLocale::FloatingPointShortest);"),
            ("arg with 'g'", "return QStringLiteral(\"%1\").arg(q, 0, 'g', 6);"),
            ("setNum with 'g'", "text.setNum(q, 'g');"),
            ("a variant's text of a price", "case Shortest: return QVariant(price).toString();"),
            ("a variant's text of a reading",
             "const QString text = QVariant(QuoteTradeRead::asDouble(spread)).toString();"),
            ("a variant's text through a pointer", "label->setText(QVariant(row->value()).toString());"),
            ("number of a figure's value", "label->setText(QString::number(held.value()));"),
            ("number of a figure's value with a fallback", "label->setText(QString::number(held.valueOr(0)));"),
            ("number of a reading", "label->setText(QString::number(AmountFormat::readNumber(o->quantity)));"),
            ("number of a quote reading", "label->setText(QString::number(QuoteTradeRead::asQuantity(h->qty)));"),
            ("arg of a figure's value", "label->setText(QStringLiteral(\"%1手\").arg(hands.value()));"),
            ("arg of a reading", "label->setText(QStringLiteral(\"%1\").arg(readNumber(o->balance)));"),
            ("number of a record's figure", "label->setText(QString::number(row->holdingValue().value()));"),
        ]
        for what, line in cases:
            with self.subTest(what):
                code, out = self.run_check({"src/Kit/Cells.cpp": "#include \"Kit/Cells.h\"\n\n" + line + "\n"})
                self.assertEqual(code, 1)
                self.assertEqual(out, ["src/Kit/Cells.cpp:3: " + line])

    def test_a_double_reached_through_a_name_or_a_variant_is_refused(self):
        cases = [
            # (what, source, refused line)
            ("a local holding a figure's double",
             "const double q = held.value();\nlabel->setText(QString::number(q));\n", 2),
            ("an auto holding a reading, through arg",
             "auto q = readNumber(o->quantity);\nlabel->setText(QStringLiteral(\"%1\").arg(q));\n", 2),
            ("an auto of an auto",
             "const auto a = held.value();\nconst auto b = a;\nreturn QString::number(b);\n", 3),
            ("a double parameter", "QString shown(double v)\n{\n    return QString::number(v);\n}\n", 3),
            ("a double of a range loop", "for (double v : values)\n    out << QString::number(v);\n", 2),
            ("a locale's text of a local", "const double q = held.value();\nreturn QLocale().toString(q);\n", 2),
            ("a locale's text of a figure's double", "return QLocale::system().toString(held.value());\n", 1),
            ("arg of a float with a field width only",
             "const float r = ratio();\nreturn QStringLiteral(\"%1\").arg(r, 8);\n", 2),
            ("setNum of a double assigned later", "qreal q = 0;\nq = held.value();\ntext.setNum(q);\n", 3),
            ("a JSON value's variant text", "case QJsonValue::Double: return QJsonValue(v).toVariant().toString();\n", 1),
            ("a JSON value's variant kept in a local",
             "const QVariant n = value.toVariant();\nreturn n.toString();\n", 2),
            ("a variant made from a value", "return QVariant::fromValue(q).toString();\n", 1),
        ]
        for what, source, line in cases:
            with self.subTest(what):
                code, out = self.run_check({"src/Kit/Local.cpp": source})
                self.assertEqual(code, 1)
                self.assertEqual(out, ["src/Kit/Local.cpp:%d: %s" % (line, source.split("\n")[line - 1].strip())])

    def test_a_conversion_split_over_lines_is_refused_where_it_starts(self):
        source = ("const QString a = QString::number(\n"
                  "    value, 'g', 15);\n"
                  "const QString b = QVariant(\n"
                  "    price)\n"
                  "    .toString();\n")
        code, out = self.run_check({"src/Kit/Split.cpp": source})
        self.assertEqual(code, 1)
        self.assertEqual(out, ["src/Kit/Split.cpp:2: value, 'g', 15);",
                               "src/Kit/Split.cpp:3: const QString b = QVariant("])

    def test_a_marker_must_give_a_reason_and_sit_on_the_line_or_just_above(self):
        write = "return QString::number(d, 'g', 17);"
        cases = [
            # (what, source, refused)
            ("reason on the line", write + " // not a figure's text: a JSON number\n", False),
            ("reason just above", "// not a figure's text: a JSON number\n" + write + "\n", False),
            ("shared with another rule's marker",
             "// not a reply figure: typed already; not a figure's text: a JSON number\n" + write + "\n", False),
            ("no reason", write + " // not a figure's text:\n", True),
            ("two lines above", "// not a figure's text: a JSON number\n\n" + write + "\n", True),
            ("below", write + "\n// not a figure's text: a JSON number\n", True),
            ("another rule's marker only", write + " // not a reply figure: a JSON number\n", True),
            ("in a string, not a comment", "const QString m = \"not a figure's text: x\"; " + write + "\n", True),
        ]
        for what, source, refused in cases:
            with self.subTest(what):
                code, out = self.run_check({"src/Kit/Json.cpp": source})
                self.assertEqual(code, 1 if refused else 0, out)
                self.assertEqual(any(o.startswith("src/Kit/Json.cpp:") for o in out), refused, out)

    def test_the_writer_is_allowed_by_what_it_writes_not_by_its_file(self):
        # A 'g' in the writer's own file is refused like any other.
        code, out = self.run_check({"src/TradeKit/Figure.cpp": "return QString::number(value_, 'g', 17);\n"})
        self.assertEqual((code, out), (1, ["src/TradeKit/Figure.cpp:1: return QString::number(value_, 'g', 17);"]))

    def test_every_refused_place_is_printed(self):
        code, out = self.run_check({
            "src/A/One.cpp": "a = QString::number(x, 'g');\nb = QString::number(x, 'f', 2);\nc = QVariant(y).toString();\n",
            "src/B/Two.h": "inline QString d(const Figure& f) { return QString::number(f.value()); }\n",
        })
        self.assertEqual(code, 1)
        self.assertEqual(sorted(out), ["src/A/One.cpp:1: a = QString::number(x, 'g');",
                                       "src/A/One.cpp:3: c = QVariant(y).toString();",
                                       "src/B/Two.h:1: inline QString d(const Figure& f) "
                                       "{ return QString::number(f.value()); }"])


if __name__ == "__main__":
    unittest.main()
