// One query of a kind in flight for a page: a showing joins the query out, a change asks once
// more after it, and a flight on a transport that has gone or is not the one asked on holds
// nothing back. What a failure of the page's query tells is shown by the order pages' tests.
#include "TradeKit/PageQuery.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qorv;

namespace {

class PageQueryTest : public qorv::test::QorvTest {
protected:
    // The page's query: counts what went out.
    PageQuery::Send send()
    {
        return [this] { ++sent; };
    }
    PageQuery query{nullptr, QStringLiteral("holdings")};
    int sent = 0;
};

TEST_F(PageQueryTest, AShowingJoinsTheQueryOutAndChangesAskOnceMoreAfterIt)
{
    const auto transport = std::make_shared<int>(0);
    EXPECT_TRUE(query.ask(transport, send()));
    EXPECT_EQ(sent, 1);
    for (int showing = 0; showing < 29; ++showing) EXPECT_FALSE(query.ask(transport, send()));
    EXPECT_EQ(sent, 1) << "thirty showings, one query";
    for (int change = 0; change < 3; ++change) EXPECT_FALSE(query.askAfresh(transport, send()));
    EXPECT_EQ(sent, 1) << "a change waits for the query out";
    EXPECT_TRUE(query.inFlight());

    query.answered();
    EXPECT_EQ(sent, 2) << "the changes asked once more, together";
    EXPECT_TRUE(query.inFlight());
    EXPECT_FALSE(query.ask(transport, send())) << "a showing joins the follow-up too";
    query.answered();
    EXPECT_EQ(sent, 2) << "nothing more was due";
    EXPECT_FALSE(query.inFlight());

    EXPECT_TRUE(query.askAfresh(transport, send())) << "with nothing out a change asks at once";
    EXPECT_EQ(sent, 3);
}

TEST_F(PageQueryTest, AFlightThatCannotAnswerHoldsNothingBack)
{
    // The session's transport goes (its answers are dropped with it): the next showing asks.
    auto first = std::make_shared<int>(1);
    query.ask(first, send());
    first.reset();
    EXPECT_FALSE(query.inFlight());
    const auto second = std::make_shared<int>(2);
    EXPECT_TRUE(query.ask(second, send()));
    EXPECT_EQ(sent, 2);

    // A new session's transport while the old one's query is out: asked on the new one.
    const auto third = std::make_shared<int>(3);
    EXPECT_TRUE(query.ask(third, send()));
    EXPECT_EQ(sent, 3);

    // A change due after a flight whose transport has gone since is not sent on it.
    auto fourth = std::make_shared<int>(4);
    query.answered();
    query.ask(fourth, send());
    EXPECT_FALSE(query.askAfresh(fourth, send()));
    fourth.reset();
    query.answered();
    EXPECT_EQ(sent, 4) << "no follow-up on a transport that has gone";

    // Without a transport nothing can answer: each ask goes out and none is counted out.
    EXPECT_TRUE(query.ask(nullptr, send()));
    EXPECT_TRUE(query.ask(nullptr, send()));
    EXPECT_EQ(sent, 6);
    EXPECT_FALSE(query.inFlight());
}

} // namespace
