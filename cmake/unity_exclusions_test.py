#!/usr/bin/env python3
"""Cases of the unity-batch name scan on small literal sources."""
import os
import tempfile
import unittest

import unity_exclusions


def batches(sources, size):
    """{name: batch number or None} the grouping gives, for {name: text} in that order. Names
    with a folder (support/Cases.h) are headers below the root the sources include from."""
    with tempfile.TemporaryDirectory() as d:
        paths = []
        for name, text in sources.items():
            p = os.path.join(d, 'root', name)
            os.makedirs(os.path.dirname(p), exist_ok=True)
            with open(p, 'w', encoding='utf-8') as f:
                f.write(text)
            if name.endswith('.cpp'):
                paths.append(p)
        placed = unity_exclusions.groups(paths, size, [os.path.join(d, 'root')])
        return {os.path.basename(p): b for p, b in placed}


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
            ('a file-local name and the same name a using-directive brings in from an included header',
             {'support/Cases.h': 'namespace qorv::test::cases {\ninline const QString kPath = QStringLiteral("/a");\n}\n',
              'a.cpp': '#include "support/Cases.h"\nusing namespace qorv;\nusing namespace qorv::test::cases;\n',
              'b.cpp': 'using namespace qorv;\nnamespace {\nconst QString kPath = QStringLiteral("/b");\n}\n'},
             ['b.cpp']),
            ('one name brought in from two headers\' namespaces',
             {'support/Bills.h': 'namespace qorv::test::bills { inline const QString kPath; }\n',
              'support/Orders.h': 'namespace qorv::test::orders { inline const QString kPath; }\n',
              'a.cpp': '#include "support/Bills.h"\nusing namespace qorv::test::bills;\n',
              'b.cpp': '#include "support/Orders.h"\nusing namespace qorv::test::orders;\n'},
             ['b.cpp']),
            ('one name brought in from the same header by both',
             {'support/Cases.h': '#pragma once\nnamespace qorv::test::cases { inline const QString kPath; }\n',
              'a.cpp': '#include "support/Cases.h"\nusing namespace qorv::test::cases;\n',
              'b.cpp': '#include "support/Cases.h"\nusing namespace qorv::test::cases;\n'},
             []),
            ('a header reached through another header',
             {'support/Inner.h': 'namespace qorv { int width(); }\n',
              'support/Outer.h': '#include "Inner.h"\n',
              'a.cpp': '#include "support/Outer.h"\nusing namespace qorv;\n',
              'b.cpp': 'namespace { int width() { return 2; } }\n'},
             ['b.cpp']),
            ('a file-local name of a namespace an included header declares it in',
             {'support/Rows.h': 'namespace qorv { int width(); }\n',
              'a.cpp': '#include "support/Rows.h"\nint f() { return qorv::width(); }\n',
              'b.cpp': 'namespace qorv { static int width() { return 2; } }\n'},
             ['b.cpp']),
            ('a using-directive of a namespace the other source keeps a name in',
             {'a.cpp': 'namespace { int width() { return 1; } }\nusing namespace qorv;\n',
              'b.cpp': 'namespace qorv { namespace { int width() { return 2; } } }\n'},
             ['b.cpp']),
            ('a using-declaration and a file-local name',
             {'a.cpp': 'using qorv::rows::width;\n', 'b.cpp': 'static int width() { return 2; }\n'},
             ['b.cpp']),
            ('type aliases at namespace scope',
             {'a.cpp': 'using Rows = QList<int>;\n', 'b.cpp': 'typedef QStringList Rows;\n'},
             ['b.cpp']),
            ('one alias of one type in each source',
             {'a.cpp': 'using Kind = Canvas::Kind;\n', 'b.cpp': 'using Kind = Canvas::Kind;\n'},
             []),
            ('a class defined in each source',
             {'a.cpp': 'struct Row { int a; };\n', 'b.cpp': 'struct Row { QString b; };\n'},
             ['b.cpp']),
            ('three sources: all but the first left out',
             {'a.cpp': 'namespace { int n() { return 1; } }\n', 'b.cpp': 'namespace { int n() { return 2; } }\n',
              'c.cpp': 'namespace { int n() { return 3; } }\n'},
             ['b.cpp', 'c.cpp']),
        ]
        for name, sources, expected in cases:
            with self.subTest(name):
                self.assertEqual(sorted(left_out(sources)), expected)


    def test_adding_sources_never_puts_a_clashing_pair_together(self):
        # Two sources that clash through a header's name a using-directive brings in, and any
        # number of unrelated sources before, between and after them: wherever the others push
        # them, they never share a batch.
        pair = {
            'support/Cases.h': 'namespace qorv::test::cases { inline const QString kPath; }\n',
            'm_subscription.cpp': '#include "support/Cases.h"\nusing namespace qorv::test::cases;\n',
            't_trade.cpp': 'namespace {\nconst QString kPath = QStringLiteral("/t");\n}\n',
        }
        for before in range(0, 10, 3):
            for between in range(0, 10, 3):
                with self.subTest(before=before, between=between):
                    sources = {f'a{i}.cpp': f'int a{i}();\n' for i in range(before)}
                    sources['support/Cases.h'] = pair['support/Cases.h']
                    sources['m_subscription.cpp'] = pair['m_subscription.cpp']
                    sources.update({f'n{i}.cpp': f'int n{i}();\n' for i in range(between)})
                    sources['t_trade.cpp'] = pair['t_trade.cpp']
                    sources['z.cpp'] = 'int z();\n'
                    placed = batches(sources, 4)
                    self.assertNotEqual(placed['m_subscription.cpp'], placed['t_trade.cpp'])
                    self.assertTrue(all(n is not None for n in placed.values()))

    def test_the_cache_serves_a_later_run_and_sees_a_changed_file(self):
        with tempfile.TemporaryDirectory() as d:
            a, b, cache = (os.path.join(d, n) for n in ('a.cpp', 'b.cpp', 'scan.cache'))
            with open(a, 'w', encoding='utf-8') as f:
                f.write('namespace { int helper() { return 1; } }\n')
            with open(b, 'w', encoding='utf-8') as f:
                f.write('int other();\n')
            self.assertEqual([n for _, n in unity_exclusions.groups([a, b], 8, cache=cache)], [0, 0])
            self.assertTrue(os.path.exists(cache))
            with open(b, 'w', encoding='utf-8') as f:
                f.write('namespace {\nint helper() { return 2; }\n}\n')
            self.assertEqual([n for _, n in unity_exclusions.groups([a, b], 8, cache=cache)], [0, 1])


if __name__ == '__main__':
    unittest.main()
