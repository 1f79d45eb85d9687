"""The one-source check against a small literal build: one unity batch of two sources."""
import importlib.machinery
import importlib.util
import json
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-self-contained")

HEADERS = {
    "inc/Widget.h": "#pragma once\nstruct Widget { int size() const { return 1; } };\n",
    "inc/Make.h": "#pragma once\nint makeWidget(int n);\n",
    "inc/Label.h": "#pragma once\nclass Label { public: int text() const { return 2; } };\n",
    # A page answers its label by pointer and declares the class only forward.
    "inc/Page.h": "#pragma once\nclass Label;\nclass Page { public: Label* label(); };\n",
    # A screen holds its label in a pointer member, the class again declared only forward.
    "inc/Screen.h": "#pragma once\nclass Label;\nstruct Screen { Label* promptLabel = nullptr; };\n",
    "inc/Holder.h": ("#pragma once\n#include <memory>\nclass Label;\n"
                     "struct Holder { Holder(); ~Holder(); std::unique_ptr<Label> owned; };\n"),
    # A reply template whose member points to its parameter, and a class of the same name.
    "inc/Reply.h": "#pragma once\ntemplate <class Result> struct Reply { Result* result = nullptr; };\n",
    "inc/Result.h": "#pragma once\nstruct Result { int code = 0; };\n",
    "inc/Gauge.h": "#pragma once\nnamespace kit { struct Gauge { int v() const { return 3; } }; }\n",
}

# The first source of the batch includes everything, so the batch compiles whatever the
# second source leaves out.
FIRST = ('#include "Widget.h"\n#include "Make.h"\n#include "Label.h"\n#include "Page.h"\n#include "Gauge.h"\n'
         '#include "Screen.h"\n#include "Holder.h"\n#include "Reply.h"\n#include "Result.h"\n'
         "using kit::Gauge;\nint first() { return 0; }\n")


class CheckSelfContainedTest(unittest.TestCase):
    def run_check(self, second, *flags, pch=False):
        with tempfile.TemporaryDirectory() as root:
            files = dict(HEADERS)
            # A precompiled header as CMake forces it into every source of the target.
            files["inc/cmake_pch.hxx"] = '#include "Widget.h"\n'
            files["src/a.cpp"] = FIRST
            files["src/b.cpp"] = second
            for rel, text in files.items():
                path = os.path.join(root, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            build = os.path.join(root, "build")
            unity = os.path.join(build, "lib.dir", "Unity", "unity_b0_cxx.cxx")
            os.makedirs(os.path.dirname(unity))
            with open(unity, "w", encoding="utf-8") as f:
                f.write(f'#include "{root}/src/a.cpp"\n#include "{root}/src/b.cpp"\n')
            forced = f"-Winvalid-pch -include {root}/inc/cmake_pch.hxx " if pch else ""
            command = f"c++ -std=c++17 -I{root}/inc {forced}-fsanitize=address -g1 -o lib.dir/u.o -c {unity}"
            with open(os.path.join(build, "compile_commands.json"), "w", encoding="utf-8") as f:
                json.dump([{"directory": build, "command": command, "file": unity}], f)
            # The batch itself compiles, or the case shows nothing.
            whole = subprocess.run(["c++", "-std=c++17", f"-I{root}/inc", "-fsyntax-only", unity],
                                   capture_output=True, text=True)
            self.assertEqual(whole.returncode, 0, whole.stderr)
            done = subprocess.run([sys.executable, SCRIPT, build, "--jobs", "2", *flags],
                                  capture_output=True, text=True)
            return done.returncode, done.stdout, done.stderr

    def test_a_source_that_needs_its_neighbours_includes_fails(self):
        cases = [
            ("a type it never includes",
             "int second() { Widget w; return w.size(); }\n"),
            ("a function it never declares",
             "int second() { return makeWidget(3); }\n"),
            ("a class behind a pointer its own header declares only forward",
             '#include "Page.h"\nint second(Page& p) { return p.label()->text(); }\n'),
            ("a class behind a pointer member its own header declares only forward",
             '#include "Screen.h"\nint second(Screen* s) { return s->promptLabel->text(); }\n'),
            ("a class behind a smart pointer member",
             '#include "Holder.h"\nint second(Holder& h) { return h.owned->text(); }\n'),
            ("a name only a neighbour's using-declaration brings in",
             '#include "Gauge.h"\nint second() { Gauge g; return g.v(); }\n'),
        ]
        for name, second in cases:
            with self.subTest(name):
                code, out, err = self.run_check(second)
                self.assertEqual(code, 1, out + err)
                self.assertIn("b.cpp: does not compile on its own", err)
                self.assertIn("1 failed", out)

    def test_a_source_with_its_own_includes_passes(self):
        cases = [
            ("it includes the type", '#include "Widget.h"\nint second() { Widget w; return w.size(); }\n'),
            ("it includes the class it follows",
             '#include "Page.h"\n#include "Label.h"\nint second(Page& p) { return p.label()->text(); }\n'),
            ("it only passes the pointer on", '#include "Page.h"\nLabel* second(Page& p) { return p.label(); }\n'),
            ("it includes the class its member points to",
             '#include "Screen.h"\n#include "Label.h"\nint second(Screen* s) { return s->promptLabel->text(); }\n'),
            ("it only passes the member on",
             '#include "Screen.h"\nLabel* second(Screen& s) { return s.promptLabel; }\n'),
            ("it brings the name in itself",
             '#include "Gauge.h"\nusing kit::Gauge;\nint second() { Gauge g; return g.v(); }\n'),
            ("it uses the namespace whole",
             '#include "Gauge.h"\nusing namespace kit;\nint second() { Gauge g; return g.v(); }\n'),
        ]
        for name, second in cases:
            with self.subTest(name):
                code, out, err = self.run_check(second)
                self.assertEqual(code, 0, out + err)
                self.assertIn("0 failed", out)

    def test_a_precompiled_header_lends_a_source_nothing(self):
        # The batch's precompiled header includes the type; alone, without it, the source
        # that never includes it fails, as it would in a build without precompiled headers.
        code, out, err = self.run_check("int second() { Widget w; return w.size(); }\n", pch=True)
        self.assertEqual(code, 1, out + err)
        self.assertIn("b.cpp: does not compile on its own", err)

    def test_the_alone_command_drops_clangs_precompiled_header(self):
        loader = importlib.machinery.SourceFileLoader("check_self_contained", SCRIPT)
        spec = importlib.util.spec_from_loader("check_self_contained", loader)
        module = importlib.util.module_from_spec(spec)
        loader.exec_module(module)
        entry = {"directory": "/b", "command": "clang++ -I/inc -Xclang -include-pch -Xclang /b/cmake_pch.hxx.pch "
                 "-Xclang -include -Xclang /b/cmake_pch.hxx -fsanitize=address -O0 -o u.o -c unity.cxx"}
        command, directory = module.alone_command(entry, "/s/b.cpp")
        self.assertEqual(command, ["clang++", "-I/inc", "-O0", "-fsyntax-only", "/s/b.cpp"])
        self.assertEqual(directory, "/b")

    def test_a_suspect_that_compiles_alone_is_not_a_fault(self):
        # It writes a name a neighbour's header gives a type, as a local of its own.
        second = "int second() { int Widget = 4; return Widget; }\n"
        code, out, err = self.run_check(second)
        self.assertEqual(code, 0, out + err)
        self.assertIn("1 suspect source(s) compiled alone, 0 failed", out)

    def test_a_member_pointing_to_a_templates_parameter_is_no_suspect(self):
        # Whatever class a batch lends under the parameter's name, the source follows its own.
        second = '#include "Reply.h"\nstruct Mine { int v; };\nint second(Reply<Mine>& r) { return r.result->v; }\n'
        code, out, _ = self.run_check(second, "--list")
        self.assertEqual(code, 0)
        self.assertIn("0 suspect source(s)", out)

    def test_listing_names_the_suspects_and_compiles_nothing(self):
        code, out, _ = self.run_check("int second() { Widget w; return w.size(); }\n", "--list")
        self.assertEqual(code, 0)
        self.assertIn("b.cpp: Widget", out)
        self.assertIn("1 suspect source(s)", out)


if __name__ == "__main__":
    unittest.main()
