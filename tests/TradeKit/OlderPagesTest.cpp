// When a list paged from the newest backwards offers its pull-up row: the answers a deal or
// trade list receives, in order, and whether older rows may still follow after them.
#include "TradeKit/OlderPages.h"

#include <QList>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

struct Page {
    bool older;       // asked below the oldest held, or the newest page of an empty list
    qsizetype rows;   // in the page
    qsizetype held;   // in the list afterwards
};

TEST(OlderPages, OfferedOnlyWhileAnOlderPageMayHoldRows)
{
    const struct {
        const char* name;
        QList<Page> pages;
        bool mayFollow;
    } cases[] = {
        {"nothing answered yet", {}, false},
        {"a day of one deal", {{true, 1, 1}}, false},
        {"an empty day", {{true, 0, 0}}, false},
        {"a full newest page", {{true, 20, 20}}, true},
        {"a newer page says nothing of older ones", {{true, 20, 20}, {false, 1, 21}}, true},
        {"a short older page was the last", {{true, 20, 20}, {false, 1, 21}, {true, 3, 24}}, false},
        {"a full older page may have more behind", {{true, 20, 20}, {true, 20, 40}}, true},
        {"once the end is known newer pages keep it", {{true, 3, 3}, {false, 20, 23}}, false},
        {"newer rows over a full list kept from an earlier visit", {{false, 2, 22}}, true},
        {"newer rows over a short list kept from an earlier visit", {{false, 2, 5}}, false},
    };
    for (const auto& c : cases) {
        OlderPages older(20);
        for (const Page& p : c.pages) older.pageArrived(p.older, p.rows, p.held);
        EXPECT_EQ(older.mayFollow(), c.mayFollow) << c.name;
    }
}

} // namespace
