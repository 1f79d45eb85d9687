"""The request-kind rule against small literal trees: records declared every way the tree
declares them, with and without a kind."""
import os
import textwrap
import unittest

from source_tree import run_checker

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "request-kinds")

MACRO_RECORDS = textwrap.dedent("""\
    #pragma once
    class Alpha_OrderReqVO : public RequestVO {
        QORV_RECORD(Alpha_OrderReqVO, RequestVO)
        QORV_ACTION("order", Alpha_OrderRepVO)
    public:
        QString quantity;
    };
    // A comment naming QORV_REQUEST("old", X) is not a record.
    class Alpha_HoldReqVO : public RequestVO {
        QORV_RECORD(Alpha_HoldReqVO, RequestVO)
        QORV_QUERY("hold_query", Alpha_HoldRepVO)
    };
    """)

HAND_WRITTEN = textwrap.dedent("""\
    class Beta_TwinReqVO : public Alpha_OrderReqVO {
    public:
        QString getProtocolName() const override { return QStringLiteral("order_s"); }
        RequestKind requestKind() const override { return RequestKind::Action; }
    };
    class Beta_TickReqVO : public BinaryRequestVO {
    public:
        qint16 getProtocolType() const override { return 3; }
        RequestKind requestKind() const override { return RequestKind::Query; }
    };
    """)

WRITER_MACRO = textwrap.dedent("""\
    #define GAMMA_REQUEST(Class, Kind, Protocol, Reply, ...)   \\
        class Class : public RequestVO {                      \\
            QORV_RECORD(Class, RequestVO)                     \\
            QORV_REQUEST_OF_KIND(Kind, Protocol, Reply)       \\
        public:                                               \\
            QString __VA_ARGS__;                              \\
        }
    GAMMA_REQUEST(Gamma_InFundsReqVO, Action, "in_funds", Gamma_InFundsRepVO, money, password);
    GAMMA_REQUEST(Gamma_BalanceReqVO, Query, "balance_query", Gamma_BalanceRepVO, bankID);
    """)


class RequestKindsTest(unittest.TestCase):
    def run_rule(self, files):
        done = run_checker(SCRIPT, files)
        return done.returncode, done.stdout, done.stderr

    def table(self, stdout):
        rows = set()
        for line in stdout.splitlines():
            parts = [p.strip() for p in line.split("|")]
            if len(parts) == 4 and line.startswith("  "):
                rows.add((parts[0], parts[1], parts[2]))
        return rows

    def test_declared_records_pass_and_are_listed(self):
        cases = {
            "macros": ({"src/alpha/Records.h": MACRO_RECORDS},
                       {("Alpha_OrderReqVO", "order", "action"), ("Alpha_HoldReqVO", "hold_query", "query")}),
            "hand-written names and types": ({"src/beta/Records.h": HAND_WRITTEN},
                                             {("Beta_TwinReqVO", "order_s", "action"),
                                              ("Beta_TickReqVO", "3", "query")}),
            "a macro that writes records, used in another file": (
                {"src/gamma/Writer.h": WRITER_MACRO.split("GAMMA_REQUEST(Gamma_")[0],
                 "src/gamma/Records.h": "\n".join(l for l in WRITER_MACRO.splitlines() if l.startswith("GAMMA_REQUEST(Gamma_"))},
                {("Gamma_InFundsReqVO", "in_funds", "action"), ("Gamma_BalanceReqVO", "balance_query", "query")}),
            "a test's record": ({"tests/alpha/T.cpp": MACRO_RECORDS},
                                {("Alpha_OrderReqVO", "order", "action"), ("Alpha_HoldReqVO", "hold_query", "query")}),
        }
        for name, (files, expected) in cases.items():
            with self.subTest(name):
                code, out, err = self.run_rule(files)
                self.assertEqual(code, 0, err)
                self.assertEqual(self.table(out), expected)
                self.assertEqual(err, "")

    def test_a_record_without_a_kind_fails_and_is_named(self):
        cases = {
            "the kindless macro": ("src/a/R.h", MACRO_RECORDS.replace('QORV_QUERY("hold_query"', 'QORV_REQUEST("hold_query"'),
                                   "Alpha_HoldReqVO", "QORV_REQUEST"),
            "a hand-written name without a kind": (
                "src/b/R.h", HAND_WRITTEN.replace("    RequestKind requestKind() const override { return RequestKind::Action; }\n", ""),
                "Beta_TwinReqVO", "without a kind"),
            "a binary type without a kind": (
                "tools/b/R.h", HAND_WRITTEN.replace("    RequestKind requestKind() const override { return RequestKind::Query; }\n", ""),
                "Beta_TickReqVO", "without a kind"),
            "a writer macro use naming no kind": (
                "src/g/R.h", WRITER_MACRO.replace('Gamma_BalanceReqVO, Query, "balance_query"', 'Gamma_BalanceReqVO, Later, "balance_query"'),
                "Gamma_BalanceReqVO", "names no kind"),
            "a writer macro through the kindless macro": (
                "src/g/R.h", WRITER_MACRO.replace("QORV_REQUEST_OF_KIND(Kind, Protocol, Reply)", "QORV_REQUEST(Protocol, Reply)      "),
                "Gamma_InFundsReqVO", "QORV_REQUEST"),
        }
        for name, (rel, text, record, why) in cases.items():
            with self.subTest(name):
                code, out, err = self.run_rule({rel: text})
                self.assertNotEqual(code, 0)
                refused = [line for line in err.splitlines() if record in line]
                self.assertEqual(len(refused), 1, err)
                self.assertIn(why, refused[0])
                self.assertIn(rel, refused[0])


if __name__ == "__main__":
    unittest.main()
