// A row's action sent from a list: once its answer is lost, the list that sent it asks
// again at once and its rows' action buttons wait for that answer; an answered action, one
// that never went out, or a list that has gone, leave the rows as they were.
#include "HttpTrade/Record.h"
#include "TradeKit/HeartbeatRecords.h"
#include "TradeKit/ListActionStep.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"

#include <QPointer>
#include <memory>

#include <gtest/gtest.h>

namespace qorv {

// A row's action of the kit's tests, answered as the heartbeat's time query is.
class KitRowActionReqVO : public RequestVO {
    QORV_RECORD(KitRowActionReqVO, RequestVO)
    QORV_ACTION("kit_row_action", Heartbeat_SysTimeQueryResponseVO)
};
QORV_FIELDS(KitRowActionReqVO)

} // namespace qorv

using namespace qorv;
using qorv::test::FakeHttpServer;
using qorv::test::FakeReply;

namespace {

class ListActionStepTest : public test::QorvTest {};

// A list screen as the step sees it: its query (counted) and its rows' buttons.
struct List : QObject {
    int asked = 0;
    QList<bool> holds;   // every change of the rows' buttons, in order
    std::unique_ptr<ListActionStep> step = std::make_unique<ListActionStep>(
        [this] { ++asked; }, [this](bool held) { holds.append(held); });
};

TEST_F(ListActionStepTest, ALostAnswerHasTheListAskAgainWithItsRowsWaiting)
{
    FakeHttpServer server;
    const QString closed = QStringLiteral("http://127.0.0.1:%1/").arg(FakeHttpServer::closedPort());
    FakeReply dropped;
    dropped.dropConnection = true;
    FakeReply answered;
    answered.body = "<DWIK_MOBILE><REP name='kit_row_action'><RESULT><RETCODE>-3</RETCODE><MESSAGE>m</MESSAGE>"
                    "</RESULT></REP></DWIK_MOBILE>";
    const struct {
        const char* name;
        bool serverUp;
        FakeReply reply;
        bool listLeaves;
        int askedAfter;
        QList<bool> holdsAfter;
    } cases[] = {
        {"answer lost, list there", true, dropped, false, 1, {true}},
        {"answer lost, list gone", true, dropped, true, 0, {}},
        {"refused", true, answered, false, 0, {}},
        {"never went out", false, answered, false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setDefaultReply(c.reply);
        HttpTrade transport(c.serverUp ? server.url() : closed);
        auto* list = new List;
        int asked = -1;
        QList<bool> holds;
        bool told = false;
        transport.sendAction<Heartbeat_SysTimeQueryResponseVO>(
            std::make_shared<const KitRowActionReqVO>(), list,
            std::function<void(TypedReply<Heartbeat_SysTimeQueryResponseVO>, List*)>(
                [&](TypedReply<Heartbeat_SysTimeQueryResponseVO>, List* alive) {
                    told = true;
                    // What the list did by the time the outcome is told.
                    if (alive) {
                        asked = alive->asked;
                        holds = alive->holds;
                    }
                }),
            list->step->step());
        if (c.listLeaves) {
            delete list;
            list = nullptr;
        }
        ASSERT_TRUE(test::pumpUntil([&] { return told; }, 10000));
        if (c.listLeaves) continue;
        EXPECT_EQ(asked, c.askedAfter) << "the list asks again at once, before the outcome is told";
        EXPECT_EQ(holds, c.holdsAfter);
        EXPECT_EQ(list->step->rowsHeld(), c.holdsAfter == QList<bool>{true});
        // The list's answer, whatever it holds, gives the buttons back once.
        list->step->listAnswered();
        list->step->listAnswered();
        EXPECT_FALSE(list->step->rowsHeld());
        EXPECT_EQ(list->holds, c.holdsAfter.isEmpty() ? QList<bool>{} : (QList<bool>{true, false}));
        delete list;
    }
}

// Two row actions lost before the list answers hold the rows once and ask twice; a step
// kept past its list does nothing.
TEST_F(ListActionStepTest, StepsOfOneListShareTheirHold)
{
    List list;
    const Resendable first = list.step->step();
    const Resendable second = list.step->step();
    first();
    second();
    EXPECT_EQ(list.asked, 2);
    EXPECT_EQ(list.holds, QList<bool>{true});
    list.step->listAnswered();
    EXPECT_EQ(list.holds, (QList<bool>{true, false}));

    const Resendable orphan = list.step->step();
    list.step.reset();
    orphan();
    EXPECT_EQ(list.asked, 2);
    EXPECT_EQ(list.holds, (QList<bool>{true, false}));
}

} // namespace
