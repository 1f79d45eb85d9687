// The time-bargain module's way into its delivery-declaration frame: the entry opens it on
// the page of the function key, each page is the module's class from its storyboard, and
// the pages talk to the delivery servlet.
#include "support/FailExchange.h"
#include "TimebargainM6/TimebargainM6_Classes.h"
#include "TimebargainM6/TimebargainM6_DeliveryClasses.h"
#include "TimebargainM6/TimebargainM6_Gallery.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "support/FakeHttpServer.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QPointer>
#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Only the trade path is handed to the entry, through server.url(). The delivery path is never
// passed in, just compared with the recorded requests, so a match shows that the module reached
// the second servlet from what it was given.
const QString kTradePath = QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");
const QString kDeliveryPath = QStringLiteral("/timebargain-frontend-delivery/mobileHttpServlet");

// The start's three replies and an empty declaration list, by protocol name.
FakeReply answer(const RecordedRequest& request)
{
    // Latin-1 turns each byte into one character and cannot fail, so the ASCII protocol names are
    // found whatever encoding the rest of the body has.
    const QString body = QString::fromLatin1(request.body);
    QString protocol;
    // Success with an empty list stands for the protocols that get no content of their own below:
    // directfirm_commodity_query, dlvr_order_query and dlvr_quotation.
    QString content = QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST></RESULTLIST>");
    // The search text includes the opening quote, so a directfirm_commodity_query request does not
    // also match commodity_query, although the one name ends in the other.
    for (const char* p : {"systime_query", "commodity_query", "directfirm_commodity_query", "dlvr_order_query",
                          "dlvr_quotation"})
        if (body.contains(QStringLiteral("<REQ name='%1'>").arg(QLatin1String(p)))) protocol = QLatin1String(p);
    if (protocol == QLatin1String("systime_query"))
        content = QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><CUD>2026-01-05</CUD><TD>20260105</TD></RESULT>");
    if (protocol == QLatin1String("commodity_query"))
        content = QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                 "<REC><COI>AU9999</COI><CON>黄金</CON><DW>2</DW></REC></RESULTLIST>");
    FakeReply reply;
    // A request with none of the listed names gets the default reply, with no XML body.
    if (protocol.isEmpty()) return reply;
    // GB18030 extends GBK, so the Chinese name goes out in the bytes that the GBK declared in the
    // prolog promises.
    QStringEncoder encoder("GB18030");
    // Both arguments go into one arg() call, which fills %1 and %2 in a single pass; a percent
    // sign inside the content would not be taken for a placeholder.
    reply.body = encoder.encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='%1'>%2"
                                               "</REP></DWIK_MOBILE>")
                                    .arg(protocol, content));
    return reply;
}

class TimebargainM6DeliveryTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Clock::setCurrent(clock);
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        // The handler stands before a test can open a screen, so the first request already finds
        // its answer.
        server.setHandler(answer);
        TimebargainM6_TradeInterface::registerScreens();
    }
    void TearDown() override
    {
        // The window goes first, taking its pages with it, so none is on screen when the module
        // logs out. settle() then runs what is still queued while the fake network and server are
        // in place. In tests that open no window the reset does nothing.
        window.reset();
        TimebargainM6_TradeInterface().logout();
        settle();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // No logon takes place: the session number is made up, and answer() never looks at it.
    TraderVO trader() const
    {
        TraderVO t;
        t.marketID = QStringLiteral("m6");
        t.traderID = QStringLiteral("trader01");
        t.sessionID = QStringLiteral("8001");
        t.marketName = QStringLiteral("示范市场");
        return t;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    FakeHttpServer server;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(TimebargainM6DeliveryTest, ScreensAreTheModulesClasses)
{
    const QString pages = QStringLiteral("TimebargainM6_SettlementDeclarationPage");
    const struct {
        const char* identifier;
        const char* className;
    } screens[] = {
        {"TimebargainM6_SettlementInfoVC", "qorv::TimebargainM6_SettlementInfoVC"},
        {"TimebargainM6_SettlementDeclarationVC", "qorv::TimebargainM6_SettlementDeclarationVC"},
        {"TimebargainM6_WithDrawDeclarationVC", "qorv::TimebargainM6_WithDrawDeclarationVC"},
        {"TimebargainM6_DeclarationQueryVC", "qorv::TimebargainM6_DeclarationQueryVC"},
    };
    for (const auto& s : screens) {
        std::unique_ptr<ViewController> screen(Storyboard::instantiate(pages, QLatin1String(s.identifier)));
        ASSERT_TRUE(screen) << s.identifier;
        // className() names the object's actual class, so a screen built as a mere base class
        // fails here even though the pointer type fits.
        EXPECT_STREQ(screen->metaObject()->className(), s.className);
    }
    std::unique_ptr<TimebargainM6_BottomWindowVC> bottom(TimebargainM6_BottomWindowVC::allocAndInitFromStoryboard());
    EXPECT_TRUE(bottom);
}

TEST_F(TimebargainM6DeliveryTest, TheEntryOpensTheFrameOnTheKeysPage)
{
    TimebargainM6_TradeInterface entry;
    // The cast gives null both for a refused opening and for a controller of another class, so the
    // one assertion after it covers both.
    auto* frame = qobject_cast<TimebargainM6_SettlementDeclarationFrameVC*>(
        runOnWorker([&] { return entry.gotoSettlementViewByTraderVO(trader(), server.url(kTradePath), 2, nullptr); }));
    ASSERT_TRUE(frame);
    window = std::make_unique<MainWindow>();
    window->setRootViewController(new NavigationController(frame));
    window->show();
    settle();
    EXPECT_EQ(frame->currentPage(), 2);
    EXPECT_EQ(frame->titleLabel(2)->text(), QStringLiteral("申报撤单"));
    EXPECT_TRUE(qobject_cast<TimebargainM6_WithDrawDeclarationVC*>(frame->pageController(2)));
    // Pages are built on demand: opening on key 2 must leave 0, 1 and 3 without a controller.
    for (int other : {0, 1, 3}) EXPECT_EQ(frame->pageController(other), nullptr) << other;
    ASSERT_TRUE(pumpUntil([&] {
        // Path and protocol must match on the same request; the query sent to the trade servlet
        // would not count.
        for (const auto& r : server.requests())
            if (r.path == kDeliveryPath && r.body.contains("dlvr_order_query")) return true;
        return false;
    }, 30000)) << "the withdrawal page asks the delivery servlet";
}

// The gallery's delivery pictures are drawn from sample data, without a server.
TEST_F(TimebargainM6DeliveryTest, TheGalleryDrawsThePagesThePanelAndThePopup)
{
    // The gallery is static state shared within the process, so it is emptied before registering,
    // and again at the end.
    Gallery::clear();
    registerTimebargainM6Gallery();
    QHash<QString, GalleryEntry> entries;
    for (const GalleryEntry& e : Gallery::entries()) entries.insert(e.name, e);
    // The caller owns the returned picture. Each block below holds one, so it is destroyed before
    // the next is drawn, and findChild() searches that picture alone.
    const auto shoot = [&](const char* name) {
        EXPECT_TRUE(entries.contains(QLatin1String(name))) << name;
        std::unique_ptr<QWidget> shot(entries.value(QLatin1String(name)).make());
        shot->show();
        settle();
        return shot;
    };
    {
        auto shot = shoot("TimebargainM6_SettlementInfoVC");
        auto* page = shot->findChild<TimebargainM6_SettlementInfoVC*>();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->settlementInfoDataArray().size(), 2);
    }
    {
        auto shot = shoot("TimebargainM6_SettlementDeclarationVC");
        auto* form = shot->findChild<TimebargainM6_SettlementDeclarationVC*>();
        ASSERT_TRUE(form);
        EXPECT_EQ(form->commodityPropertyArray().size(), 2);
        EXPECT_EQ(form->commodityTF()->text(), QStringLiteral("410001(黄金延期)"));
    }
    {
        auto shot = shoot("TimebargainM6_WithDrawDeclarationVC");
        auto* page = shot->findChild<TimebargainM6_WithDrawDeclarationVC*>();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->settlementOrderArray().size(), 2) << "the withdrawn one is left out";
    }
    {
        auto shot = shoot("TimebargainM6_DeclarationQueryVC");
        auto* page = shot->findChild<TimebargainM6_DeclarationQueryVC*>();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->settlementOrderArray().size(), 3);
        EXPECT_EQ(page->selectedCellIndex(), 1);
    }
    {
        auto shot = shoot("TimebargainM6_DelistView");
        auto* page = shot->findChild<TimebargainM6_SettlementInfoVC*>();
        // The panel is reached through the info page that holds it; the page is checked first
        // because the second half dereferences it.
        ASSERT_TRUE(page && page->delistView());
        EXPECT_EQ(page->delistView()->delistModeTitleLabel()->text(), QStringLiteral("交收申报摘牌"));
    }
    {
        auto shot = shoot("TimebargainM6_CommodityPropertyView");
        auto* popup = shot->findChild<M6Trade_CommodityPropertyView*>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->propertyArray().size(), 3);
    }
    Gallery::clear();
}
