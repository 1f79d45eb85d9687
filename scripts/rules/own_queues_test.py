"""The own-queues rule against small literal trees: starts on Qt's global thread pool planted
one at a time beside the queues and pools of the client's own that it lets pass."""
import os
import textwrap
import unittest

from source_tree import run_checker

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "own-queues")

# The client's own queues and a pool a class owns: nothing refused.
RIGHT = textwrap.dedent("""\
    #include <QThreadPool>
    class Loader {
        std::unique_ptr<QThreadPool> pool_;
        QThreadPool files;
    };
    void Loader::start()
    {
        queue_->async([this] { read(); });
        DispatchQueue::global().async([] { fetch(); });
        QtConcurrent::run(pool_.get(), [] { read(); });
        QtConcurrent::run(&files, [] { read(); });
        QtConcurrent::mapped(new QThreadPool(this), rows, convert);
        QtConcurrent::task([] { read(); }).onThreadPool(files).spawn();
        future.then(QtFuture::Launch::Sync, [] {});
    }
    // The same through other spellings: an alias names the pool, a call of another
    // namespace or of an object is no start of Qt's.
    namespace qc = QtConcurrent;
    namespace Calc = Indicators;
    using Pool = QThreadPool;
    #define LOGGED(x) log(x) // not QtConcurrent::run
    void Loader::again()
    {
        Pool own;
        qc::run(pool_.get(), [] { read(); });
        qc::run(&own, [] { read(); });
        Calc::run(rows);
        runner.run([] { read(); });
        worker->map(rows);
    }
    """)

# Each start on the global pool, as the line that makes it.
STARTS = [
    ("the global pool named", "QThreadPool::globalInstance()->start([] { fetch(); });"),
    ("the global pool kept aside", "QThreadPool* pool = QThreadPool::globalInstance();"),
    ("QtConcurrent::run without a pool", "QtConcurrent::run([] { fetch(); });"),
    ("a templated run without a pool", "QtConcurrent::run<int>(&Loader::count, this);"),
    ("QtConcurrent::run on the global pool", "QtConcurrent::run(QThreadPool::globalInstance(), [] { fetch(); });"),
    ("a map without a pool", "QtConcurrent::blockingMap(rows, convert);"),
    ("a filter without a pool", "auto kept = QtConcurrent::filtered(rows, keep);"),
    ("a task spawned on the default pool", "QtConcurrent::task([] { fetch(); }).withArguments(1).spawn();"),
    ("an asynchronous continuation", "future.then(QtFuture::Launch::Async, [] { fetch(); });"),
    ("the namespace opened", "using namespace QtConcurrent;"),
]


# Starts written through another spelling, each as a small tree and the lines refused in it.
ROUNDABOUT = [
    ("run through a namespace alias",
     {"src/Kit/Load.cpp": "namespace qc = QtConcurrent;\n"
                          "void f()\n{\n"
                          "    QThreadPool own;\n"
                          "    qc::run(&own, [] { read(); });\n"
                          "    qc::run([] { fetch(); });\n}\n"},
     ["src/Kit/Load.cpp:6: qc::run([] { fetch(); });"]),
    ("an alias a header declares, used in a source",
     {"src/Kit/Concurrent.h": "namespace qc = ::QtConcurrent;\n",
      "src/Kit/Load.cpp": "#include \"Kit/Concurrent.h\"\nvoid f() { qc::blockingMap(rows, convert); }\n"},
     ["src/Kit/Load.cpp:2: void f() { qc::blockingMap(rows, convert); }"]),
    ("an alias of an alias spawning a task",
     {"src/Kit/Load.cpp": "namespace a = QtConcurrent;\nnamespace b = a;\n"
                          "void f() { b::task([] { fetch(); }).spawn(); }\n"},
     ["src/Kit/Load.cpp:3: void f() { b::task([] { fetch(); }).spawn(); }"]),
    ("a using-declaration and the bare run it brings in",
     {"src/Kit/Load.cpp": "using QtConcurrent::run;\n"
                          "void f()\n{\n"
                          "    run([] { fetch(); });\n"
                          "    loader.run();\n}\n"},
     ["src/Kit/Load.cpp:1: using QtConcurrent::run;", "src/Kit/Load.cpp:4: run([] { fetch(); });"]),
    ("a using-declaration through an alias",
     {"src/Kit/Load.cpp": "namespace qc = QtConcurrent;\nusing qc::mapped;\n"
                          "void f() { auto out = mapped(rows, convert); }\n"},
     ["src/Kit/Load.cpp:2: using qc::mapped;", "src/Kit/Load.cpp:3: void f() { auto out = mapped(rows, convert); }"]),
    ("the namespace opened and a bare run",
     {"src/Kit/Load.cpp": "using namespace QtConcurrent;\nvoid f() { run([] { fetch(); }); }\n"},
     ["src/Kit/Load.cpp:1: using namespace QtConcurrent;", "src/Kit/Load.cpp:2: void f() { run([] { fetch(); }); }"]),
    ("an alias opened",
     {"src/Kit/Concurrent.h": "namespace qc = QtConcurrent;\n",
      "src/Kit/Load.cpp": "using namespace qc;\n"},
     ["src/Kit/Load.cpp:1: using namespace qc;"]),
    ("the launch enumeration opened",
     {"src/Kit/Load.cpp": "using enum QtFuture::Launch;\nvoid f() { future.then(Async, [] {}); }\n"},
     ["src/Kit/Load.cpp:1: using enum QtFuture::Launch;"]),
    ("the global pool through a type alias",
     {"src/Kit/Pool.h": "using Pool = QThreadPool;\n",
      "src/Kit/Load.cpp": "void f() { Pool::globalInstance()->start([] { fetch(); }); }\n"},
     ["src/Kit/Load.cpp:1: void f() { Pool::globalInstance()->start([] { fetch(); }); }"]),
    ("an asynchronous launch through a typedef",
     {"src/Kit/Load.cpp": "typedef QtFuture::Launch How;\nvoid f() { future.then(How::Async, [] {}); }\n"},
     ["src/Kit/Load.cpp:2: void f() { future.then(How::Async, [] {}); }"]),
    ("a macro that starts a run",
     {"src/Kit/Load.cpp": "#define START(f) QtConcurrent::run(f)\nvoid f() { START([] { fetch(); }); }\n"},
     ["src/Kit/Load.cpp:1: #define START(f) QtConcurrent::run(f)"]),
    ("a macro over two lines that names the global pool",
     {"src/Kit/Load.cpp": "#define SHARED \\\n    QThreadPool::globalInstance()\n"},
     ["src/Kit/Load.cpp:1: #define SHARED \\"]),
]


def planted(line):
    return textwrap.dedent("""\
        #include <QtConcurrent>
        void Loader::start()
        {
            %s
        }
        """) % line


class OwnQueuesTest(unittest.TestCase):
    def run_check(self, files):
        done = run_checker(SCRIPT, files)
        return done.returncode, [l for l in done.stdout.splitlines() if l]

    def test_the_clients_queues_and_owned_pools_pass(self):
        code, out = self.run_check({"src/IssueSaleTemplate/Loader.cpp": RIGHT})
        self.assertEqual((code, out), (0, []))

    def test_each_start_on_the_global_pool_is_refused(self):
        for name, line in STARTS:
            with self.subTest(name):
                code, out = self.run_check({"src/M6TradeTemplate/Loader.cpp": planted(line)})
                self.assertEqual(code, 1)
                self.assertEqual(out, ["src/M6TradeTemplate/Loader.cpp:4: %s" % line])

    def test_each_start_through_another_spelling_is_refused(self):
        for name, files, refused in ROUNDABOUT:
            with self.subTest(name):
                self.assertEqual(self.run_check(files), (1, refused))

    def test_every_folder_of_src_is_read_and_nothing_outside_it(self):
        start = planted(STARTS[0][1])
        for rel in ("src/platform/ui/Paint.cpp", "src/ReactM6/Logon.h", "src/Quotation/Controller/Deep/Logos.cc"):
            with self.subTest(rel):
                code, out = self.run_check({rel: start})
                self.assertEqual(code, 1)
                self.assertEqual(len(out), 1)
        code, out = self.run_check({"tests/platform/PoolTest.cpp": start, "bench/PoolBench.cpp": start})
        self.assertEqual((code, out), (0, []))

    def test_a_start_in_a_comment_or_string_is_no_start(self):
        source = textwrap.dedent("""\
            // Not QThreadPool::globalInstance(): Qt's painting waits on it.
            /* QtConcurrent::run([] {}); */
            void f() { log("QtConcurrent::run(x) and QThreadPool::globalInstance()"); }
            """)
        code, out = self.run_check({"src/HttpTrade/Note.cpp": source})
        self.assertEqual((code, out), (0, []))

    def test_every_start_of_a_file_is_named(self):
        source = planted(STARTS[0][1] + "\n    " + STARTS[2][1])
        code, out = self.run_check({"src/TradeKit/Two.cpp": source})
        self.assertEqual(code, 1)
        self.assertEqual([l.split(":")[1] for l in out], ["4", "5"])


if __name__ == "__main__":
    unittest.main()
