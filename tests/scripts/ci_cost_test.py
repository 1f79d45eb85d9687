"""The cost report of the test command, on small literal runs and a tiny repository."""
import importlib.machinery
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "ci-cost")
_loader = importlib.machinery.SourceFileLoader("ci_cost", SCRIPT)
_spec = importlib.util.spec_from_loader("ci_cost", _loader)
ci_cost = importlib.util.module_from_spec(_spec)
_loader.exec_module(ci_cost)

# The test command's output: each phase as it ends, among the build's and tests' own lines,
# and again in the closing table.
RUN_LOG = """\
[12/693] Building CXX object src/HttpTrade/CMakeFiles/HttpTrade.dir/Unity/unity_b0_cxx.cxx.o
test: phase configure            31.2 s wall      27.9 s CPU
test: phase build              2400.5 s wall    4790.0 s CPU
check-self-contained: 12 suspect source(s) compiled alone, 0 failed
test: phase alone                60.0 s wall     118.5 s CPU
100% tests passed, 0 tests failed out of 77
test: phase ctest               900.0 s wall    1700.2 s CPU
test: the run's phases (wall time, CPU seconds of every process they started):
test: phase configure            31.2 s wall      27.9 s CPU
test: phase build              2400.5 s wall    4790.0 s CPU
test: phase alone                60.0 s wall     118.5 s CPU
test: phase ctest               900.0 s wall    1700.2 s CPU
test: CPU seconds of the whole run: 6700.4; a run from an empty compile cache is held to 9000 CPU seconds
"""

# A .ninja_log (v5: start ms, end ms, mtime, output, hash) in which one batch was built
# twice: its second, incremental build is what it cost last.
NINJA_LOG = """\
# ninja log v5
0\t81000\t0\tsrc/M6TradeTemplate/CMakeFiles/M6TradeTemplate.dir/Unity/unity_b3_cxx.cxx.o\tab12
0\t24500\t0\ttests/CMakeFiles/test_HttpTrade.dir/Unity/unity_b0_cxx.cxx.o\tcd34
24500\t31000\t0\ttests/test_HttpTrade\tef56
100\t40100\t0\ttools/demo-exchange/CMakeFiles/demo_exchange_lib.dir/Unity/unity_b0_cxx.cxx.o\t0a0b
90000\t92000\t0\ttests/CMakeFiles/test_HttpTrade.dir/Unity/unity_b0_cxx.cxx.o\tcd35
"""

COSTS = """\
test_HttpTrade 1 41.5
test_screenshots_SaleM6 3 120.25
check_includes_cases 1 0.4
---
test_HttpTrade
"""


class ReadingTest(unittest.TestCase):
    def test_phases_are_found_once_each_in_the_order_they_ran(self):
        self.assertEqual(ci_cost.read_phases(RUN_LOG), [
            ("configure", 31.2, 27.9), ("build", 2400.5, 4790.0), ("alone", 60.0, 118.5), ("ctest", 900.0, 1700.2)])

    def test_a_log_without_phase_lines_finds_none(self):
        self.assertEqual(ci_cost.read_phases("[1/2] Linking\ntest: phases were skipped\n"), [])

    def test_a_steps_cost_is_read_from_the_build_log(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, ".ninja_log")
            with open(path, "w", encoding="utf-8") as f:
                f.write(NINJA_LOG)
            steps = ci_cost.read_ninja_log(path)
        self.assertEqual(steps, [
            (81.0, "src/M6TradeTemplate/CMakeFiles/M6TradeTemplate.dir/Unity/unity_b3_cxx.cxx.o"),
            (40.0, "tools/demo-exchange/CMakeFiles/demo_exchange_lib.dir/Unity/unity_b0_cxx.cxx.o"),
            (6.5, "tests/test_HttpTrade"),
            (2.0, "tests/CMakeFiles/test_HttpTrade.dir/Unity/unity_b0_cxx.cxx.o"),
        ])

    def test_test_costs_are_read_costliest_first_without_the_failed_list(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "CTestCostData.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write(COSTS)
            self.assertEqual(ci_cost.read_test_costs(path), [
                (120.25, "test_screenshots_SaleM6"), (41.5, "test_HttpTrade"), (0.4, "check_includes_cases")])

    def test_the_report_of_a_run_takes_the_commands_own_whole_figure(self):
        with tempfile.TemporaryDirectory() as build:
            with open(os.path.join(build, ".ninja_log"), "w", encoding="utf-8") as f:
                f.write(NINJA_LOG)
            text, cpu = ci_cost.report_run(RUN_LOG, build)
        self.assertEqual(cpu, 6700.4)
        self.assertIn("build                2400.5      4790.0", text)
        self.assertIn("81.0 s  src/M6TradeTemplate/", text)
        # No test record in this build: the report says nothing of tests rather than guessing.
        self.assertNotIn("costliest tests", text)


class BudgetTest(unittest.TestCase):
    def test_a_run_fails_only_when_costlier_than_the_line_by_more_than_a_tenth(self):
        cases = [
            ("at the line", 1000, True, "within budget"),
            ("a tenth over, exactly", 1100, True, "within budget"),
            ("just past a tenth over", 1101, False, "over budget"),
            ("twice the line", 2000, False, "over budget"),
            ("far under: the line may come down", 800, True, "may come down"),
        ]
        for name, cpu, passed, words in cases:
            with self.subTest(name):
                ok, sentence = ci_cost.judge(cpu, budget=1000)
                self.assertEqual(ok, passed)
                self.assertIn(words, sentence)


# A repository whose .ci/run stands in for the test command: it refuses a compile cache
# that is not a fresh, empty one of its own, burns CPU in a child, and leaves a build
# folder with a build log and test costs, as the real one does.
FAKE_RUN = r"""#!/usr/bin/env bash
set -euo pipefail
case "${CCACHE_DIR:-}" in "" | "$HOME"/*) echo "not a cache of its own: ${CCACHE_DIR:-unset}"; exit 3 ;; esac
[ -z "$(ls -A "$CCACHE_DIR")" ] || { echo "cache not empty"; exit 4; }
[ "$(nproc)" -le 2 ] || { echo "not pinned: $(nproc) cores"; exit 5; }
python3 -c 'import time
t = time.process_time()
while time.process_time() - t < 0.4: pass'
mkdir -p build-test/Testing/Temporary
printf '# ninja log v5\n0\t7300\t0\tsrc/Lib/CMakeFiles/Lib.dir/Unity/unity_b0_cxx.cxx.o\t1\n' >build-test/.ninja_log
printf 'test_Lib 1 12.5\n---\n' >build-test/Testing/Temporary/CTestCostData.txt
echo "test: phase build                 7.3 s wall       0.4 s CPU"
echo "test: phase ctest                12.5 s wall       0.1 s CPU"
exit ${FAKE_EXIT:-0}
"""


class RunTest(unittest.TestCase):
    def make_repo(self, where):
        repo = os.path.join(where, "repo")
        os.makedirs(os.path.join(repo, ".ci"))
        os.makedirs(os.path.join(repo, "scripts"))
        shutil.copy(SCRIPT, os.path.join(repo, "scripts", "ci-cost"))
        with open(os.path.join(repo, ".ci", "run"), "w", encoding="utf-8") as f:
            f.write(FAKE_RUN)
        os.chmod(os.path.join(repo, ".ci", "run"), 0o755)
        git = ["git", "-C", repo, "-c", "user.name=t", "-c", "user.email=t@t"]
        subprocess.run(["git", "init", "-q", repo], check=True)
        subprocess.run(git + ["add", "-A"], check=True)
        subprocess.run(git + ["commit", "-qm", "a tiny tree"], check=True)
        return repo

    def run_cost(self, repo, where, exit_code=0):
        env = dict(os.environ, FAKE_EXIT=str(exit_code), CCACHE_DIR=os.path.expanduser("~/.cache/ccache"))
        return subprocess.run([sys.executable, os.path.join(repo, "scripts", "ci-cost"), "--where", where],
                              capture_output=True, text=True, env=env)

    def test_a_clean_clone_runs_on_two_cores_from_an_empty_cache_and_is_reported(self):
        with tempfile.TemporaryDirectory() as where:
            repo = self.make_repo(where)
            done = self.run_cost(repo, where)
            self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
            self.assertIn("build                   7.3", done.stdout)
            self.assertIn("7.3 s  src/Lib/CMakeFiles/Lib.dir/Unity/unity_b0_cxx.cxx.o", done.stdout)
            self.assertIn("12.5 s  test_Lib", done.stdout)
            self.assertIn("within budget", done.stdout)
            # The whole run's CPU seconds are measured, not the phases' word for them: the
            # child's loop alone is more than the phases claim.
            whole = [line for line in done.stdout.splitlines() if line.startswith("whole run")][0]
            self.assertGreaterEqual(float(whole.split()[-1]), 0.35)
            self.assertEqual([n for n in os.listdir(where) if n.startswith("ci-clone-")], [])

    def test_a_failed_run_fails_and_keeps_its_clone_and_log(self):
        with tempfile.TemporaryDirectory() as where:
            repo = self.make_repo(where)
            done = self.run_cost(repo, where, exit_code=7)
            self.assertEqual(done.returncode, 1)
            self.assertIn("the test command failed (exit 7)", done.stdout)
            kept = [n for n in os.listdir(where) if n.startswith("ci-clone-")]
            self.assertEqual(len(kept), 1)
            self.assertTrue(os.path.exists(os.path.join(where, kept[0], "run.log")))


if __name__ == "__main__":
    unittest.main()
