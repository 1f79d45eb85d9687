"""The figure-parse check against small literal trees."""
import os
import unittest

from source_tree import run_on_tree

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "figure-parses")

# A tree the check passes: the reader reads with its own marker, a port and a typed entry
# say why they are no figure of a reply, a parse in a comment or a message is none.
CLEAN = {
    "src/TradeKit/AmountFormat.cpp":
        "double read(const QString& t) {\n"
        "    bool plain = false;\n"
        "    // the figure reader\n"
        "    const double v = t.toDouble(&plain);\n"
        "    return plain ? v : m.captured(0).toDouble(); // the figure reader\n"
        "}\n",
    "src/TradeKit/Figure.cpp": "Figure Figure::read(const QString& t) { return of(AmountFormat::readNumber(t)); }\n",
    "src/app/Ports.cpp":
        "// not a reply figure: port\n"
        "const int port = arg.toInt(&ok);\n"
        "const int tag = w->property(\"tag\").toInt(); // not a reply figure: widget tag\n"
        "// A word read with toDouble() shows 0: read it with readNumber.\n"
        "const QString hint = QStringLiteral(\"use toInt( here\");\n"
        "/* strtod(p, nullptr) once read this;\n"
        "   atoi(q) too */\n"
        "const Figure f = Figure::read(row.price);\n",
    # Tests and tools are not read.
    "tests/Kit/KitTest.cpp": "EXPECT_EQ(label.text().toInt(), 3);\n",
    "tools/demo/main.cpp": "const double p = argv1.toDouble();\n",
}


class FigureParsesTest(unittest.TestCase):
    def run_check(self, extra):
        files = dict(CLEAN)
        files.update(extra)
        return run_on_tree(SCRIPT, files)

    def test_a_tree_whose_parses_say_why_passes(self):
        code, out = self.run_check({})
        self.assertEqual(out, [])
        self.assertEqual(code, 0)

    def test_a_planted_parse_fails_naming_file_line_and_text(self):
        cases = [
            ("member call", "const double p = row.price.toDouble();"),
            ("with an ok flag", "const qint64 q = row.quantity.trimmed().toLongLong(&ok);"),
            ("through a pointer", "const int s = holding->bsFlag.toInt();"),
            ("unsigned", "const qulonglong n = text.toULongLong();"),
            ("short", "const short t = c.deferAmountType.toShort();"),
            ("float", "const float f = in.premium.toFloat();"),
            ("C library", "const double d = atof(bytes.constData());"),
            ("C library with a locale", "return strtod_l(number.constData(), nullptr, cLocale);"),
            ("C library whole", "const long l = strtol(p, nullptr, 10);"),
            ("standard library", "const double d = std::stod(text.toStdString());"),
            ("standard library whole", "const long long l = std::stoll(s);"),
            ("after a string", "const int n = QStringLiteral(\"12\").toInt();"),
            ("after a block comment", "/* a comment */ const int n = text.toInt();"),
            ("the protocol's lenient reader outside its library",
             "const qint64 held = parseLenientInt64(row->heldQuantity);"),
            ("from_chars of a reply field",
             "std::from_chars(bytes.data(), bytes.data() + bytes.size(), quantity);"),
            ("from_chars unqualified", "auto [p, ec] = from_chars(first, last, value);"),
            ("sscanf of a reply field", "sscanf(row->price.toLatin1().constData(), \"%lf\", &price);"),
            ("std::sscanf", "std::sscanf(text, \"%lld\", &id);"),
            ("fscanf", "fscanf(file, \"%d\", &count);"),
            ("a string stream read on the spot", "std::istringstream(text.toStdString()) >> quantity;"),
            ("a text stream read on the spot", "QTextStream(&row->price) >> price;"),
            ("a variant as a double", "const double p = cell.value<double>();"),
            ("a variant as a whole number", "const qint64 id = data(index).value<qint64>();"),
            ("a variant as an int through a pointer", "const int n = v->value<int>();"),
            ("a variant as a real", "const qreal r = cell.toReal();"),
            ("a variant cast", "const double p = qvariant_cast<double>(cell);"),
            ("a locale's reading", "const double d = QLocale(QLocale::C).toDouble(text);"),
            ("an old lenient reader", "const qint64 q = IssueSaleNumber::toInt64(bill->quantity);"),
            ("an old lenient reader, 32 bits", "const int q = IssueSaleNumber::toInt32(bill->quantity);"),
            ("an old quote reader", "const qint64 held = QuoteTradeRead::asLong(row->holdQty);"),
            ("an old leading-integer reader", "const qint64 n = leadingInteger(text);"),
            ("an old bank reader", "const double b = bankM6Number(flow->balance);"),
            ("a JSON value as a whole number", "const qint64 n = row.value(key).toInteger();"),
            ("stoi under a using-declaration", "const int q = stoi(row->quantity.toStdString());"),
            ("stod under a using-declaration", "const double p = (stod(text));"),
            ("a C library reading of the widest integer", "const intmax_t q = strtoimax(bytes, nullptr, 10);"),
            ("a variant as a size", "const qsizetype n = cell.value<qsizetype>();"),
        ]
        for what, line in cases:
            with self.subTest(what):
                code, out = self.run_check({"src/Kit/Rows.cpp": "#include \"Kit/Rows.h\"\n\n" + line + "\n"})
                self.assertEqual(code, 1)
                self.assertEqual(out, ["src/Kit/Rows.cpp:3: " + line])

    def test_a_stream_declared_over_a_text_is_refused_where_it_is_read(self):
        source = ("std::istringstream in(row->quantity.toStdString());\n"
                  "long long q = 0;\n"
                  "in >> q;\n"
                  "QTextStream ts(&reply);\n"
                  "ts >> price;\n"
                  "out << q; // writing is no reading\n")
        code, out = self.run_check({"src/Kit/Stream.cpp": source})
        self.assertEqual(code, 1)
        self.assertEqual(out, ["src/Kit/Stream.cpp:3: in >> q;", "src/Kit/Stream.cpp:5: ts >> price;"])

    def test_a_parse_split_over_lines_is_refused_where_it_starts(self):
        cases = [
            ("name, then the bracket", "const double p = row.price.toDouble\n    (&ok);\n", 1),
            ("point, then the name", "const double p = row.price.\n    toDouble();\n", 1),
            ("C library, then the bracket", "const double p = atof\n(bytes);\n", 1),
            ("on the second line", "const double p =\n    row.price.toDouble(\n        &ok);\n", 2),
        ]
        for what, source, line in cases:
            with self.subTest(what):
                code, out = self.run_check({"src/Kit/Split.cpp": source})
                self.assertEqual(code, 1)
                self.assertEqual(out, ["src/Kit/Split.cpp:%d: %s" % (line, source.split("\n")[line - 1].strip())])

    def test_the_protocol_reads_its_own_result_code_leniently_inside_its_library_only(self):
        line = "const qint64 code = parseLenientInt64(retCodeText);\n"
        code, out = self.run_check({"src/HttpTrade/ResponseVO.cpp": line})
        self.assertEqual((code, out), (0, []))
        code, out = self.run_check({"src/HttpTradeExtras/Codes.cpp": line})
        self.assertEqual((code, out), (1, ["src/HttpTradeExtras/Codes.cpp:1: " + line.strip()]))

    def test_names_that_only_look_like_parses_pass(self):
        source = ("const QString t = model->value(key);\n"
                  "const auto m = settings.value<QString>(key);\n"
                  "const int shifted = mask >> 3;\n"
                  "QList<QList<int>> rows;\n"
                  "std::printf(\"%d\", n);\n"
                  "const Figure f = Figure::read(row->price);\n"
                  "const auto id = ReplyFigure::whole(row->orderID);\n")
        code, out = self.run_check({"src/Kit/Look.cpp": source})
        self.assertEqual((code, out), (0, []))

    def test_a_marker_must_give_a_reason_and_sit_on_the_line_or_just_above(self):
        parse = "const int mode = stored.toInt();"
        cases = [
            # (what, source, refused)
            ("reason on the line", parse + " // not a reply figure: setting\n", False),
            ("reason just above", "// not a reply figure: setting\n" + parse + "\n", False),
            ("no reason", parse + " // not a reply figure:\n", True),
            ("blank reason", "// not a reply figure:   \n" + parse + "\n", True),
            ("two lines above", "// not a reply figure: setting\n\n" + parse + "\n", True),
            ("below", parse + "\n// not a reply figure: setting\n", True),
            ("in a string, not a comment", "const QString m = \"not a reply figure: x\"; " + parse + "\n", True),
            ("the reader's marker outside the reader", parse + " // the figure reader\n", True),
        ]
        for what, source, refused in cases:
            with self.subTest(what):
                code, out = self.run_check({"src/Kit/Modes.cpp": source})
                self.assertEqual(code, 1 if refused else 0, out)
                self.assertEqual(any(o.startswith("src/Kit/Modes.cpp:") for o in out), refused, out)

    def test_the_reader_without_its_marker_is_refused(self):
        # The reader is allowed by its marker, not by its file name.
        code, out = self.run_check({"src/TradeKit/AmountFormat.cpp": "const double v = t.toDouble(&plain);\n"})
        self.assertEqual(code, 1)
        self.assertEqual(out, ["src/TradeKit/AmountFormat.cpp:1: const double v = t.toDouble(&plain);"])

    def test_every_refused_place_is_printed(self):
        code, out = self.run_check({
            "src/A/One.cpp": "int a = x.toInt();\nint b = y.toInt(); // not a reply figure: port\nint c = z.toInt();\n",
            "src/B/Two.h": "inline double d(const QString& s) { return s.toDouble(); }\n",
        })
        self.assertEqual(code, 1)
        self.assertEqual(sorted(out), ["src/A/One.cpp:1: int a = x.toInt();",
                                       "src/A/One.cpp:3: int c = z.toInt();",
                                       "src/B/Two.h:1: inline double d(const QString& s) { return s.toDouble(); }"])


if __name__ == "__main__":
    unittest.main()
