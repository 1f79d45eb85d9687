// The function bar's button: tap, hold and repeat on the injected clock, and the ways a
// repeat ends.
#include "QuotationTestSupport.h"
#include "Quotation/CustomView/Quotation_CustomButton.h"
#include "platform/ui/View.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class KLineRepeatButtonTest : public QuotationFixture {
protected:
    // Moves the clock in steps of 10 ms for ms, letting the button look at it each time.
    void hold(Quotation_CustomButton& b, int ms)
    {
        for (int t = 0; t < ms; t += 10) {
            clock->advance(10);
            b.poll();
        }
    }
    QObject target;
    // Clock time of each call, counted from the press (a std::vector: Qt compares two
    // empty lists through a null pointer).
    std::vector<qint64> calls;
    qint64 pressedAt = 0;
    void wire(Quotation_CustomButton& b, int tag)
    {
        View::setTag(&b, tag);
        b.addTarget(&target, [this](Quotation_CustomButton*) {
            calls.push_back(clock->now().toMSecsSinceEpoch() - pressedAt);
        });
    }
    void press(Quotation_CustomButton& b)
    {
        pressedAt = clock->now().toMSecsSinceEpoch();
        b.touchBegan();
    }
};

TEST_F(KLineRepeatButtonTest, TapHoldAndTagZero)
{
    struct Case {
        const char* name;
        int tag;
        int heldMs;
        std::vector<qint64> calls;
    };
    const Case cases[] = {
        {"a tap calls once, on release", 2, 120, {120}},
        {"a tap on button 0 calls once too", 0, 290, {290}},
        {"held: every 20 ms from 320, none on release", 2, 400, {320, 340, 360, 380, 400}},
        {"held on button 0: nothing, not even on release", 0, 400, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quotation_CustomButton b;
        wire(b, c.tag);
        calls.clear();
        press(b);
        hold(b, c.heldMs);
        b.touchEnded();
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(b.isLonging());
        hold(b, 100);   // nothing after the release
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(KLineRepeatButtonTest, CancelHideOrTargetGoneEndTheRepeat)
{
    {
        Quotation_CustomButton b;
        wire(b, 1);
        press(b);
        hold(b, 340);
        ASSERT_EQ(calls.size(), 2);
        b.touchCancelled();
        hold(b, 100);
        EXPECT_EQ(calls.size(), 2);
        b.touchEnded();   // a late end adds nothing either
        EXPECT_EQ(calls.size(), 2);
    }
    calls.clear();
    {
        QWidget parent;
        auto* b = new Quotation_CustomButton(&parent);
        wire(*b, 3);
        parent.show();
        press(*b);
        hold(*b, 320);
        ASSERT_EQ(calls.size(), 1);
        b->hide();
        hold(*b, 100);
        EXPECT_EQ(calls.size(), 1);
    }
    calls.clear();
    {
        Quotation_CustomButton b;
        auto gone = std::make_unique<QObject>();
        View::setTag(&b, 4);
        b.addTarget(gone.get(), [this](Quotation_CustomButton*) { calls.push_back(1); });
        press(b);
        hold(b, 100);
        b.touchEnded();
        ASSERT_EQ(calls.size(), 1);
        gone.reset();
        press(b);
        hold(b, 100);
        b.touchEnded();
        press(b);
        hold(b, 400);
        b.touchEnded();
        EXPECT_EQ(calls.size(), 1);
    }
}

} // namespace
