"""The action-road rule against small literal trees: the wrong roads a type cannot see,
planted one at a time beside the right ones."""
import os
import textwrap
import unittest

from source_tree import run_checker

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "action-roads")

RECORDS = textwrap.dedent("""\
    #pragma once
    class Alpha_OrderReqVO : public RequestVO {
        QORV_RECORD(Alpha_OrderReqVO, RequestVO)
        QORV_ACTION("order", Alpha_OrderRepVO)
    };
    class Alpha_HoldReqVO : public RequestVO {
        QORV_RECORD(Alpha_HoldReqVO, RequestVO)
        QORV_QUERY("hold_query", Alpha_HoldRepVO)
    };
    // A module's twin that only adds fields is an action as its base is.
    class Beta_OrderReqVO : public Alpha_OrderReqVO {
        QORV_RECORD(Beta_OrderReqVO, Alpha_OrderReqVO)
    public:
        QString agencyNo;
    };
    """)

# Every road taken rightly: a query on the delegate roads, an action on its road with a real
# step, one whose form keeps nothing saying why, and a lost answer told apart before the
# transport's text is shown.
RIGHT = textwrap.dedent("""\
    #include "Records.h"
    void Page::query()
    {
        auto request = profile().makeRecord<Alpha_HoldReqVO>(QStringLiteral("HoldReqVO"));
        http->sendAsynchronousRequestVO(request, ResponseDelegate(this));
        http->sendSynchronousRequestVO(request.get(), delegate);
    }
    void Page::order()
    {
        auto order = std::make_shared<Alpha_OrderReqVO>();
        http->sendAction<Alpha_OrderRepVO>(
            std::shared_ptr<const Alpha_OrderReqVO>(order), this,
            std::function<void(TypedReply<Alpha_OrderRepVO>, Page*)>([](TypedReply<Alpha_OrderRepVO> r, Page* p) {
                if (!r.ok()) {
                    if (LostAnswer::handle(*r.error, module, form)) return;
                    tools.processNSError(HttpTrade::errorTextForCode(r.error->code));
                }
            }),
            [this] { quantity_->clear(); });
        lock_.sendOutliving<Alpha_OrderRepVO>(*http, order, this, done,
                                             Resendable::nothing("the form emptied itself as it sent"));
        Resendable step = [this] { password_->clear(); };
    }
    """)

DELEGATE_ACTION = textwrap.dedent("""\
    #include "Records.h"
    void Page::order()
    {
        auto order = profile().makeRecord<Alpha_OrderReqVO>(QStringLiteral("OrderReqVO"));
        order->quantity = typed;
        http->sendAsynchronousRequestVO(order, ResponseDelegate(this));
    }
    """)


class ActionRoadsTest(unittest.TestCase):
    def run_rule(self, files):
        done = run_checker(SCRIPT, files)
        return done.returncode, done.stdout

    def test_the_right_roads_pass(self):
        code, out = self.run_rule({"src/a/Records.h": RECORDS, "src/a/Page.cpp": RIGHT})
        self.assertEqual(code, 0, out)
        self.assertEqual(out, "")

    def test_each_wrong_road_is_refused_at_its_line(self):
        on_road = RIGHT.replace  # each planted fault is one edit of the right page
        cases = {
            "an action on the asynchronous delegate road": (DELEGATE_ACTION, "Alpha_OrderReqVO", 6),
            "a twin of an action on the synchronous delegate road, made in the call": (
                RIGHT.replace("http->sendSynchronousRequestVO(request.get(), delegate);",
                              "http->sendSynchronousRequestVO(std::make_shared<Beta_OrderReqVO>().get(), delegate);"),
                "Beta_OrderReqVO", 6),
            "an action on a binary delegate road, through its variable": (
                RIGHT.replace("http->sendSynchronousRequestVO(request.get(), delegate);",
                              "Beta_OrderReqVO* twin = &kept;\n    http->sendSynchronousBinaryRequestVO(twin);"),
                "sendSynchronousBinaryRequestVO", 7),
            "the transport's text for an action, a lost answer never told apart": (
                on_road("if (LostAnswer::handle(*r.error, module, form)) return;\n", ""),
                "transport's text", 11),
            "an empty lambda as the step": (on_road("[this] { quantity_->clear(); }", "[] {}"), "does nothing", 11),
            "an empty lambda with its parentheses as the step": (
                on_road("[this] { quantity_->clear(); }", "[this]() { }"), "does nothing", 11),
            "an empty brace as the step of the lock's road": (
                on_road('Resendable::nothing("the form emptied itself as it sent")', "{}"), "does nothing", 20),
            "an empty function as the step": (
                on_road('Resendable::nothing("the form emptied itself as it sent")', "std::function<void()>()"),
                "does nothing", 20),
            "a Resendable made from an empty lambda": (
                on_road("Resendable step = [this] { password_->clear(); };", "Resendable step = [] {};"),
                "empty step", 22),
            "a described step that is nullptr": (
                on_road("Resendable step = [this] { password_->clear(); };",
                        'auto step = Resendable::described(nullptr, "Page");'),
                "empty step", 22),
        }
        for name, (page, says, line) in cases.items():
            with self.subTest(name):
                code, out = self.run_rule({"src/a/Records.h": RECORDS, "src/a/Page.cpp": page})
                self.assertEqual(code, 1, out)
                refused = out.splitlines()
                self.assertEqual(len(refused), 1, out)
                self.assertIn("src/a/Page.cpp:%d:" % line, refused[0])
                self.assertIn(says, refused[0])

    def test_a_marker_with_its_reason_lets_a_misread_place_pass(self):
        marked = DELEGATE_ACTION.replace(
            "    http->sendAsynchronousRequestVO(order, ResponseDelegate(this));",
            "    // not an action road: the demo's replay of a recorded order\n"
            "    http->sendAsynchronousRequestVO(order, ResponseDelegate(this));")
        self.assertNotEqual(marked, DELEGATE_ACTION)
        code, out = self.run_rule({"src/a/Records.h": RECORDS, "src/a/Page.cpp": marked})
        self.assertEqual(code, 0, out)
        without_reason = marked.replace("not an action road: the demo's replay of a recorded order",
                                        "not an action road:")
        code, out = self.run_rule({"src/a/Records.h": RECORDS, "src/a/Page.cpp": without_reason})
        self.assertEqual(code, 1, out)

    def test_comments_and_strings_are_not_read_as_roads(self):
        quiet = RIGHT + textwrap.dedent("""\
            // http->sendAsynchronousRequestVO(std::make_shared<Alpha_OrderReqVO>(), d);
            const char* said = "sendAction<X>(r, this, done, [] {})";
            """)
        code, out = self.run_rule({"src/a/Records.h": RECORDS, "src/a/Page.cpp": quiet})
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
