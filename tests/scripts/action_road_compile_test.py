"""The transport's roads refuse a wrong road when the call is compiled: each case is a tiny
source compiled for real against this build's headers (syntax only), and must fail with
the road's own message; the right roads, written the same way, must compile, or a failure
would show nothing.

Needs QORV_BUILD: a configured build folder whose compile_commands.json holds the HttpTrade
tests' command (the test command sets it)."""
import json
import os
import shlex
import subprocess
import tempfile
import textwrap
import unittest
from concurrent.futures import ThreadPoolExecutor

BUILD = os.environ.get("QORV_BUILD", "")

PRELUDE = textwrap.dedent("""\
    #include "HttpTrade/HttpTrade.h"
    #include "HttpTrade/Record.h"
    #include "HttpTrade/TraderSessionRecords.h"
    #include <QObject>
    namespace qorv {
    class PlantedOrderReqVO : public RequestVO {
        QORV_RECORD(PlantedOrderReqVO, RequestVO)
        QORV_ACTION("order", LogoffRepVO)
    };
    // A module's twin that only adds fields is an action as its base is.
    class PlantedTwinOrderReqVO : public PlantedOrderReqVO {
        QORV_RECORD(PlantedTwinOrderReqVO, PlantedOrderReqVO)
    };
    class PlantedHoldReqVO : public RequestVO {
        QORV_RECORD(PlantedHoldReqVO, RequestVO)
        QORV_QUERY("hold_query", LogoffRepVO)
    };
    using Done = std::function<void(TypedReply<LogoffRepVO>, QObject*)>;
    void planted(HttpTrade& http, QObject* screen, ResponseDelegate delegate)
    {
        auto order = std::make_shared<const PlantedOrderReqVO>();
        auto hold = std::make_shared<const PlantedHoldReqVO>();
        (void)order; (void)hold; (void)screen; (void)delegate;
    """)
CLOSE = "\n}\n} // namespace qorv\n"

RIGHT = textwrap.dedent("""\
    http.sendAsync<LogoffRepVO>(hold, screen, [](TypedReply<LogoffRepVO>) {});
    (void)http.sendSync<LogoffRepVO>(hold.get());
    http.sendAsynchronousRequestVO(hold, delegate);
    http.sendSynchronousRequestVO(hold.get(), delegate);
    (void)http.sendSynchronousRequestVO(hold.get());
    // A record through its base is checked when it runs.
    http.sendAsynchronousRequestVO(std::shared_ptr<const RequestVO>(order), delegate);
    http.sendAction<LogoffRepVO>(order, screen, Done(), [] {});
    http.sendAction<LogoffRepVO>(order, screen, Done(), Resendable::nothing("the form emptied itself as it sent"));
    Resendable kept = [screen] { (void)screen; };
    http.sendAction<LogoffRepVO>(order, screen, Done(), kept);
    (void)http.awaitAction<LogoffRepVO>(order);
    """)

QUERY_ROAD = "an action goes through HttpTrade::sendAction"
ACTION_ROAD = "a query goes with its screen through HttpTrade::sendAsync"
STEP = "the step that empties what a second tap would resend"

WRONG = {
    "an action on sendAsync": ("http.sendAsync<LogoffRepVO>(order, screen, [](TypedReply<LogoffRepVO>) {});", QUERY_ROAD),
    "an action on sendSync": ("(void)http.sendSync<LogoffRepVO>(order.get());", QUERY_ROAD),
    "a twin of an action on sendSync": (
        "PlantedTwinOrderReqVO twin; (void)http.sendSync<LogoffRepVO>(&twin);", QUERY_ROAD),
    "an action on the asynchronous delegate road": ("http.sendAsynchronousRequestVO(order, delegate);", QUERY_ROAD),
    "an action on the synchronous delegate road": ("http.sendSynchronousRequestVO(order.get(), delegate);", QUERY_ROAD),
    "an action on the synchronous road that answers the record": (
        "(void)http.sendSynchronousRequestVO(order.get());", QUERY_ROAD),
    "a query on the road of a waiting worker": (
        "(void)http.awaitAction<LogoffRepVO>(hold);", "a query goes with its screen through HttpTrade::sendAsync"),
    "a query on sendAction": ("http.sendAction<LogoffRepVO>(hold, screen, Done(), [] {});", ACTION_ROAD),
    "sendAction without its step": ("http.sendAction<LogoffRepVO>(order, screen, Done());", "sendAction"),
    "a null step": ("http.sendAction<LogoffRepVO>(order, screen, Done(), nullptr);", "deleted"),
    "a default step": ("http.sendAction<LogoffRepVO>(order, screen, Done(), {});", "Resendable"),
    "a std::function step, which may be empty": (
        "std::function<void()> step; http.sendAction<LogoffRepVO>(order, screen, Done(), step);", STEP),
    "a function pointer step, which may be null": (
        "void (*step)() = nullptr; http.sendAction<LogoffRepVO>(order, screen, Done(), step);", STEP),
    "nothing without a reason": (
        'http.sendAction<LogoffRepVO>(order, screen, Done(), Resendable::nothing(""));', "say why"),
}


def compile_flags():
    with open(os.path.join(BUILD, "compile_commands.json"), encoding="utf-8") as fh:
        entries = json.load(fh)
    for entry in entries:
        if "test_HttpTrade.dir" in entry["command"]:
            words = shlex.split(entry["command"])
            flags, i = [], 1
            while i < len(words):
                w = words[i]
                if w in ("-I", "-isystem", "-D"):
                    flags += [w, words[i + 1]]
                    i += 2
                    continue
                if w.startswith(("-I", "-D", "-isystem", "-std=")):
                    flags.append(w)
                i += 1
            return words[0], entry["directory"], flags
    raise unittest.SkipTest("no HttpTrade test command in " + BUILD)


@unittest.skipUnless(BUILD and os.path.exists(os.path.join(BUILD, "compile_commands.json")),
                     "QORV_BUILD names no configured build")
class ActionRoadCompileTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.compiler, cls.directory, cls.flags = compile_flags()

    def compile(self, body):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "planted.cpp")
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(PRELUDE + textwrap.indent(body, "    ") + CLOSE)
            done = subprocess.run([self.compiler, *self.flags, "-fsyntax-only", path], cwd=self.directory,
                                  capture_output=True, text=True)
            return done.returncode, done.stderr

    def test_the_right_roads_compile(self):
        code, errors = self.compile(RIGHT)
        self.assertEqual(code, 0, errors)

    def test_each_wrong_road_does_not_compile(self):
        with ThreadPoolExecutor(max_workers=4) as pool:
            results = dict(zip(WRONG, pool.map(lambda c: self.compile(RIGHT + c[0] + "\n"), WRONG.values())))
        for name, (_, says) in WRONG.items():
            with self.subTest(name):
                code, errors = results[name]
                self.assertNotEqual(code, 0, "compiled: " + name)
                self.assertIn(says, errors)


if __name__ == "__main__":
    unittest.main()
