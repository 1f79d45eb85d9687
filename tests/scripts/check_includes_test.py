"""The include check against small literal trees: a link graph and a few source files."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-includes")

# Three libraries in a line (low <- mid <- top), a screen layer nested in low's folder
# the way platform_ui sits in src/platform/, a test executable of mid and a program.
GRAPH = textwrap.dedent("""\
    # target\tinclude prefix\theader folder\towned paths\tdirect links
    low\tlow\tsrc/low\tsrc/low/Low.h src/low/Low.cpp\t
    low_ui\tlow/ui\tsrc/low/ui\tsrc/low/ui\tlow
    mid\tmid\tsrc/mid\tsrc/mid\tlow
    top\ttop\tsrc/top\tsrc/top\tmid low_ui
    test_mid\t-\t-\ttests/mid\tmid
    tool\t-\t-\ttools/tool\ttop
    """)

BASE_FILES = {
    "src/low/Low.h": "#pragma once\n",
    "src/low/Low.cpp": '#include "low/Low.h"\n',
    "src/low/ui/View.h": '#pragma once\n#include "low/Low.h"\n',
    "src/mid/Mid.h": '#pragma once\n#include "low/Low.h"\n',
    "src/top/Top.h": '#pragma once\n#include "mid/Mid.h"\n#include "low/ui/View.h"\n',
    "tests/mid/MidTest.cpp": '#include "mid/Mid.h"\n#include "Neighbour.h"\n#include <gtest/gtest.h>\n',
    "tools/tool/main.cpp": '#include "top/Top.h"\n#include "low/Low.h"\n',
}


class CheckIncludesTest(unittest.TestCase):
    def run_check(self, extra):
        with tempfile.TemporaryDirectory() as root:
            files = dict(BASE_FILES)
            files.update(extra)
            for rel, text in files.items():
                path = os.path.join(root, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            graph = os.path.join(root, "graph.tsv")
            with open(graph, "w", encoding="utf-8") as f:
                f.write(GRAPH)
            done = subprocess.run([sys.executable, SCRIPT, graph, "--source", root],
                                  capture_output=True, text=True)
            return done.returncode, done.stderr

    def test_the_tree_as_laid_out_passes(self):
        # Own headers, headers of linked libraries (also through another library), a
        # neighbour header and a system header are all allowed.
        code, err = self.run_check({})
        self.assertEqual(err, "")
        self.assertEqual(code, 0)

    def test_includes_of_libraries_not_linked_fail_naming_file_line_and_library(self):
        cases = [
            # (what, planted files, the expected report)
            ("an upward include from a lower library",
             {"src/low/Low.cpp": '#include "low/Low.h"\n#include "mid/Mid.h"\n'},
             'src/low/Low.cpp:2: includes "mid/Mid.h" of library mid, which low does not link'),
            ("the screen layer from the core folder it is nested in",
             {"src/low/Low.h": '#pragma once\n\n#include "low/ui/View.h"\n'},
             'src/low/Low.h:3: includes "low/ui/View.h" of library low_ui, which low does not link'),
            ("the screen layer from a library that links only the core",
             {"src/mid/Mid.cpp": '#include "mid/Mid.h"\n#include "low/ui/View.h"\n'},
             'src/mid/Mid.cpp:2: includes "low/ui/View.h" of library low_ui, which mid does not link'),
            ("a test including a library above the one it tests",
             {"tests/mid/TopTest.cpp": '  #  include "top/Top.h"\n'},
             'tests/mid/TopTest.cpp:1: includes "top/Top.h" of library top, which test_mid does not link'),
            ("a file no target compiles",
             {"bench/stray.cpp": '#include "low/Low.h"\n'},
             'bench/stray.cpp:1: includes "low/Low.h" of library low, but no target compiles bench/stray.cpp'),
        ]
        for what, planted, report in cases:
            with self.subTest(what):
                code, err = self.run_check(planted)
                self.assertEqual(code, 1)
                self.assertIn(report + "\n", err)
                self.assertIn("check-includes: 1 include fault(s)", err)

    def test_only_sources_include_the_record_table_vocabulary(self):
        vocabulary = '#include "HttpTrade/Record.h"\n'
        code, err = self.run_check({"src/mid/MidRecords.cpp": vocabulary,
                                    "fuzz/Harness.h": vocabulary,
                                    "src/HttpTrade/Record.h": "#pragma once\n"})
        self.assertEqual((code, err), (0, ""))
        code, err = self.run_check({"src/mid/MidRecords.h": '#pragma once\n' + vocabulary})
        self.assertEqual(code, 1)
        self.assertIn('src/mid/MidRecords.h:2: a header includes "HttpTrade/Record.h"', err)

    def test_a_malformed_graph_line_is_refused(self):
        with tempfile.TemporaryDirectory() as root:
            graph = os.path.join(root, "graph.tsv")
            with open(graph, "w", encoding="utf-8") as f:
                f.write("low\tlow\tsrc/low\n")
            done = subprocess.run([sys.executable, SCRIPT, graph, "--source", root],
                                  capture_output=True, text=True)
            self.assertNotEqual(done.returncode, 0)
            self.assertIn("graph.tsv:1: expected 5 tab-separated fields, found 3", done.stderr)


if __name__ == "__main__":
    unittest.main()
