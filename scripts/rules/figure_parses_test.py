"""The figure-parse check against small literal trees."""
import os
import subprocess
import sys
import tempfile
import unittest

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
        with tempfile.TemporaryDirectory() as root:
            files = dict(CLEAN)
            files.update(extra)
            for rel, text in files.items():
                path = os.path.join(root, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            done = subprocess.run([sys.executable, SCRIPT, "--source", root], capture_output=True, text=True)
            return done.returncode, done.stdout.splitlines()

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
        ]
        for what, line in cases:
            with self.subTest(what):
                code, out = self.run_check({"src/Kit/Rows.cpp": "#include \"Kit/Rows.h\"\n\n" + line + "\n"})
                self.assertEqual(code, 1)
                self.assertEqual(out, ["src/Kit/Rows.cpp:3: " + line])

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
