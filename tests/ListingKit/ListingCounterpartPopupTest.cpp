// The counterpart pop-up: the choice as a run from the top, what confirm hands over, and
// that cancel and the opener's going call nothing back.
#include "ListingKit/Board/Listing_CounterpartPopup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

ModuleProfile popupModule()
{
    return {QStringLiteral("OmegaSale_"), QStringLiteral("10"), QStringLiteral("OmegaSale_"),
            QStringLiteral("OmegaSaleBundle"), QStringLiteral("OmegaSale"), QStringLiteral("OmegaSale"), {}};
}

// Each row has its own number while price and quantity are the same, so a row is recognised by its
// number alone: row 0 is 501, row 3 is 504.
Listing_CounterpartPopupVC::Listings fourListings()
{
    Listing_CounterpartPopupVC::Listings out;
    for (const char* number : {"501", "502", "503", "504"}) {
        auto l = std::make_shared<Listing_OrderListQueryInfo>();
        l->userName = QStringLiteral("会员") + QLatin1String(number);
        l->userID = QStringLiteral("m") + QLatin1String(number);
        l->orderID = QLatin1String(number);
        l->orderPrice = QStringLiteral("12.5");
        l->orderQuity = QStringLiteral("3");
        out.append(l);
    }
    return out;
}

QStringList numbers(const Listing_CounterpartPopupVC::Listings& listings)
{
    QStringList out;
    for (const auto& l : listings) out << l->orderID;
    return out;
}

class CounterpartPopupTest : public ScreenInWindowTest<ViewController> {
protected:
    // Lays the pop-up over the window, with the fixture's screen as opener unless a test passes
    // its own. It returns a QPointer because the pop-up can be destroyed while a test still holds
    // it, and the pointer then reads null. A helper that returns a value cannot use ASSERT, so a
    // failed showOver is recorded and the test goes on.
    QPointer<Listing_CounterpartPopupVC> lay(Listing_CounterpartPopupVC::Listings listings, QObject* opener = nullptr)
    {
        auto* popup = new Listing_CounterpartPopupVC(popupModule());
        popup->setInfo(QStringLiteral("普洱"), QStringLiteral("S1"));
        popup->setDataArray(std::move(listings));
        // Every call adds one entry, even for an empty choice, so handed tells a call with nothing
        // chosen (one empty entry) from no call at all (no entries).
        popup->setQuciBlock([this](const Listing_CounterpartPopupVC::Listings& chosen) { handed.append(numbers(chosen)); });
        EXPECT_TRUE(popup->showOver(opener ? opener : screen.data(), window.get()));
        settle();
        return popup;
    }
    // Which rows' add buttons show as chosen.
    static QList<bool> marks(Listing_CounterpartPopupVC* popup)
    {
        QList<bool> out;
        for (int r = 0; r < popup->dataArray().size(); ++r) {
            auto* cell = qobject_cast<Listing_CounterpartCell*>(popup->tableView()->cellForRowAtIndexPath({0, r}));
            // A row without a cell counts as not chosen, which keeps one entry per row and lets
            // the result be compared by position.
            out << (cell && cell->addButton()->isSelected());
        }
        return out;
    }
    QList<QStringList> handed;
};

} // namespace

TEST_F(CounterpartPopupTest, TheChoiceIsAlwaysARunFromTheTop)
{
    // The steps share one pop-up and each starts from the choice the step before left, so their
    // order matters. A tap below the last chosen row moves the end to the tapped row; a tap on a
    // chosen row moves it to the row above. From 2, tapping 1 gives 0; from 0, tapping 3 gives 3.
    struct Step {
        const char* name;
        int tapped;
        // Index of the last chosen row, with -1 for none, so the run holds last + 1 rows.
        qint64 last;
        QStringList chosen;
    } steps[] = {
        {"a row not chosen brings every row above it", 2, 2, {"501", "502", "503"}},
        {"a chosen row goes back with every row below it", 1, 0, {"501"}},
        {"a row further down extends the run", 3, 3, {"501", "502", "503", "504"}},
        {"the last row given back", 3, 2, {"501", "502", "503"}},
        {"the first row given back clears the choice", 0, -1, {}},
        {"the first row alone", 0, 0, {"501"}},
    };
    QPointer<Listing_CounterpartPopupVC> popup = lay(fourListings());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->commodityName()->text(), QStringLiteral("普洱/S1"));
    EXPECT_EQ(popup->selectOrder(), -1) << "nothing is chosen at first";
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        auto* cell = qobject_cast<Listing_CounterpartCell*>(popup->tableView()->cellForRowAtIndexPath({0, s.tapped}));
        ASSERT_TRUE(cell);
        cell->addButton()->click();
        settle();
        EXPECT_EQ(popup->selectOrder(), s.last);
        EXPECT_EQ(numbers(popup->chosen()), s.chosen);
        QList<bool> expected;
        // The 4 matches fourListings. With last at 1 the first two rows would be marked; with -1
        // none is.
        for (int r = 0; r < 4; ++r) expected << (r <= s.last);
        EXPECT_EQ(marks(popup), expected);
    }
}

TEST_F(CounterpartPopupTest, ConfirmHandsTheRunOverAndStays)
{
    QPointer<Listing_CounterpartPopupVC> popup = lay(fourListings());
    popup->quityButtonClick();
    EXPECT_EQ(handed, QList<QStringList>{QStringList()}) << "nothing chosen: an empty list";
    // The argument is a row index, not an order number: 0 chooses listing 501.
    popup->addOrderID(0);
    popup->confirmButton()->click();
    settle();
    EXPECT_EQ(handed, (QList<QStringList>{QStringList(), QStringList{"501"}}));
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isLaid()) << "the form removes it once its order went through";
    // A row shows the listing's texts as received, empty ones included.
    auto listings = fourListings();
    // These are newly made listings, so changing them does not touch the ones the pop-up already
    // holds. A null name and an empty price must both show as empty text.
    listings[1]->userName = QString();
    listings[1]->orderPrice = QStringLiteral("");
    popup->setDataArray(listings);
    auto* cell = qobject_cast<Listing_CounterpartCell*>(popup->tableView()->cellForRowAtIndexPath({0, 1}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(QStringList({cell->userName()->text(), cell->userID()->text(), cell->orderID()->text(),
                           cell->price()->text(), cell->quity()->text()}),
              QStringList({"", "m502", "502", "", "3"}));
}

TEST_F(CounterpartPopupTest, CancelAndTheOpenersEndCallNothingBack)
{
    QPointer<Listing_CounterpartPopupVC> cancelled = lay(fourListings());
    cancelled->addOrderID(1);
    cancelled->dismissButton()->click();
    settle();
    EXPECT_TRUE(!cancelled || !cancelled->isLaid());
    // If the pop-up outlives its dismissal, a late confirm must still hand nothing over, although
    // rows 0 and 1 were chosen.
    if (cancelled) cancelled->quityButtonClick();
    EXPECT_TRUE(handed.isEmpty());

    // A separate opener can be deleted here without taking away the fixture's screen.
    auto* opener = new QObject;
    QPointer<Listing_CounterpartPopupVC> orphan = lay(fourListings(), opener);
    orphan->addOrderID(0);
    delete opener;
    settle();
    if (orphan) orphan->quityButtonClick();
    EXPECT_TRUE(handed.isEmpty());
}

TEST(CounterpartChoiceTest, OfferedByPriceThenNumberWithWhatDoesNotReadLast)
{
    Listing_CounterpartPopupVC::Listings listings;
    // Only the first pair names its type; the loop deduces the type of the others from it.
    for (const auto& [number, price] : {std::pair{"10", "12.5"}, {"9", "12.5"}, {"7", "abc"}, {"x", "12.5"},
                                        {"3", "12"}, {"1,000", "1,200.5"}, {"5", "12abc"}}) {
        auto l = std::make_shared<Listing_OrderListQueryInfo>();
        l->orderID = QLatin1String(number);
        l->orderPrice = QLatin1String(price);
        listings.append(l);
    }
    // A buyer is offered the cheapest first, a seller the dearest; "9" before "10"; a listing
    // whose price or number does not read comes after those that do ("5" and "7", both
    // of unknown price, by number).
    EXPECT_EQ(numbers(Listing_CounterpartChoice::offered(listings, false)),
              (QStringList{"3", "9", "10", "x", "1,000", "5", "7"}));
    // Not the buyer's list reversed: equal prices keep ascending numbers, so 9, 10, x stay in that
    // order at 12.5, and the unreadable prices stay last. "1,200.5" counts as 1200.5 and leads
    // here.
    EXPECT_EQ(numbers(Listing_CounterpartChoice::offered(listings, true)),
              (QStringList{"1,000", "9", "10", "x", "3", "5", "7"}));
}
