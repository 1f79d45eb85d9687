#!/usr/bin/env python3
"""Cases of the unity-batch name scan on small literal sources."""
import os
import tempfile
import unittest

import unity_exclusions


def batches(sources, size):
    """{name: batch number or None} the grouping gives, for {name: text} in that order."""
    with tempfile.TemporaryDirectory() as d:
        paths = []
        for name, text in sources.items():
            p = os.path.join(d, name)
            with open(p, 'w', encoding='utf-8') as f:
                f.write(text)
            paths.append(p)
        return {os.path.basename(p): b for p, b in unity_exclusions.groups(paths, size)}


def left_out(sources):
    """The names (a.cpp, ...) that cannot join the first batch with the sources before them."""
    return [name for name, batch in batches(sources, 100).items() if batch != 0]


class UnityExclusionsTest(unittest.TestCase):
    def test_groups(self):
        helper = 'namespace {{ int helper() {{ return {}; }} }}\n'
        cases = [
            ('sources that do not clash share batches of the given size',
             {'a.cpp': 'int a();\n', 'b.cpp': 'int b();\n', 'c.cpp': 'int c();\n'}, 2,
             {'a.cpp': 0, 'b.cpp': 0, 'c.cpp': 1}),
            ('a clashing source goes to the next batch, and a later one fills the first',
             {'a.cpp': helper.format(1), 'b.cpp': helper.format(2), 'c.cpp': 'int c();\n'}, 8,
             {'a.cpp': 0, 'b.cpp': 1, 'c.cpp': 0}),
            ('three sources clashing pairwise get three batches',
             {'a.cpp': helper.format(1), 'b.cpp': helper.format(2), 'c.cpp': helper.format(3)}, 8,
             {'a.cpp': 0, 'b.cpp': 1, 'c.cpp': 2}),
            ('a file-local name clashes with a public one of the same namespace',
             {'a.cpp': 'namespace qorv { QString title(); }\n',
              'b.cpp': 'namespace qorv { static QString title() { return {}; } }\n'}, 8,
             {'a.cpp': 0, 'b.cpp': 1}),
            ('two public declarations of one name do not clash',
             {'a.cpp': 'namespace qorv { QString title(); }\n', 'b.cpp': 'namespace qorv { QString title(); }\n'}, 8,
             {'a.cpp': 0, 'b.cpp': 0}),
            ('a source defining a macro compiles alone',
             {'a.cpp': '#define CHECK(x) x\nint f();\n', 'b.cpp': 'int g();\n'}, 8,
             {'a.cpp': None, 'b.cpp': 0}),
            ('a source naming a folder of the checkout compiles alone',
             {'a.cpp': 'QString root() { return QStringLiteral(QORV_TEST_RESOURCES "/x"); }\n', 'b.cpp': 'int g();\n'}, 8,
             {'a.cpp': None, 'b.cpp': 0}),
        ]
        for name, sources, size, expected in cases:
            with self.subTest(name):
                self.assertEqual(batches(sources, size), expected)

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
            ('each source opening its own namespace that defines one name',
             {'a.cpp': 'namespace galleryA { bool inWindow() { return true; } }\nusing namespace galleryA;\n',
              'b.cpp': 'namespace galleryB { bool inWindow() { return false; } }\nusing namespace galleryB;\n'},
             ['b.cpp']),
            ('an opened namespace inside another, and a file-local name of the outer one',
             {'a.cpp': 'namespace qorv { namespace rows { int width(); }\nusing namespace rows; }\n',
              'b.cpp': 'namespace qorv { static int width() { return 2; } }\n'},
             ['b.cpp']),
            ('opened namespaces whose names differ',
             {'a.cpp': 'namespace galleryA { bool inWindow(); }\nusing namespace galleryA;\n',
              'b.cpp': 'namespace galleryB { bool onScreen(); }\nusing namespace galleryB;\n'},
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
