#!/usr/bin/env python3
"""Cases of the unity-batch name scan on small literal sources."""
import contextlib
import io
import os
import tempfile
import unittest

import unity_exclusions


def left_out(sources):
    """The names (a.cpp, ...) the scan leaves out of batches, for {name: text}."""
    with tempfile.TemporaryDirectory() as d:
        paths = []
        for name, text in sources.items():
            p = os.path.join(d, name)
            with open(p, 'w', encoding='utf-8') as f:
                f.write(text)
            paths.append(p)
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            unity_exclusions.main(paths)
        return [os.path.basename(line) for line in out.getvalue().split()]


class UnityExclusionsTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            ('the same helper in two anonymous namespaces',
             {'a.cpp': 'namespace {\nint helper(int x) { return x; }\n}\n',
              'b.cpp': 'namespace {\nQString helper(const QString& s) { return s; }\n}\n'},
             ['b.cpp']),
            ('anonymous namespaces inside the same named namespace',
             {'a.cpp': 'namespace qorv {\nnamespace {\nstruct Row { int a; };\n}\n}\n',
              'b.cpp': 'namespace qorv { namespace {\nclass Row {\n};\n} }\n'},
             ['b.cpp']),
            ('a file-local name and an outside one of the same namespace',
             {'a.cpp': 'namespace qorv {\nQString title() { return {}; }\n}\n',
              'b.cpp': 'namespace qorv {\nstatic QString title() { return {}; }\n}\n'},
             ['b.cpp']),
            ('constants at namespace scope',
             {'a.cpp': 'const int kLimit = 3;\n', 'b.cpp': 'constexpr int kLimit = 4;\n'},
             ['b.cpp']),
            ('namespace aliases',
             {'a.cpp': 'namespace R = qorv::Rows;\n', 'b.cpp': 'namespace R = qorv::Other;\n'},
             ['b.cpp']),
            ('a macro defined in a source',
             {'a.cpp': '#define CHECK(x) x\nint f() { return 1; }\n', 'b.cpp': 'int g() { return 2; }\n'},
             ['a.cpp']),
            ('the same name in different named namespaces',
             {'a.cpp': 'namespace one { namespace { int helper() { return 1; } } }\n',
              'b.cpp': 'namespace two { namespace { int helper() { return 2; } } }\n'},
             []),
            ('member definitions, forward declarations and tests',
             {'a.cpp': 'class Row;\nvoid Screen::reload() {}\nTEST(RowTest, Reads) { int helper = 1; }\n',
              'b.cpp': 'class Row;\nvoid Screen::reload(int) {}\nTEST(RowTest, Writes) { int helper = 2; }\n'},
             []),
            ('names inside functions, comments and strings',
             {'a.cpp': 'void f() { int kLimit = 1; }\n// namespace { int hidden; }\n',
              'b.cpp': 'void g() { const int kLimit = 2; auto s = "namespace { int hidden; }"; }\n'},
             []),
            ('three sources: all but the first left out',
             {'a.cpp': 'namespace { int n() { return 1; } }\n', 'b.cpp': 'namespace { int n() { return 2; } }\n',
              'c.cpp': 'namespace { int n() { return 3; } }\n'},
             ['b.cpp', 'c.cpp']),
        ]
        for name, sources, expected in cases:
            with self.subTest(name):
                self.assertEqual(sorted(left_out(sources)), expected)


if __name__ == '__main__':
    unittest.main()
