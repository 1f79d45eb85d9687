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
