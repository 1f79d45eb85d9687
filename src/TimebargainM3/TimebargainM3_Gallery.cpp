/*
 * Adds the module's frames and delivery-declaration screens to the screen gallery, backed by demo
 * data in place of a server. The delivery entries load their session with demoSession() before the
 * screen is made, while the main trade frame uses the template gallery's own market. Frames also
 * need the storyboard registration first, because they make their pages by name. Because the
 * session lives in memory shared by profile, an entry sets it up afresh and does not rely on what
 * an earlier one left.
 */
#include "TimebargainM3/TimebargainM3_Gallery.h"

#include "M3TradeTemplate/M3DeclarationGallery.h"
#include "M3TradeTemplate/M3TradeGallery.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "TimebargainM3/TimebargainM3_Classes.h"
#include "TimebargainM3/TimebargainM3_Records.h"
#include "platform/MainQueue.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QPointer>

namespace qorv {

namespace timebargainM3Gallery {

// A demo session with three commodities, their delay quotations and a day of
// declarations (none of either without quotations); without a transport, so the screens
// ask no server.
void demoSession(bool withQuotations = true)
{
    // The same profile finds the memory here and in the screens' constructors, which is how the
    // data reaches them without being passed.
    const M3TradeProfile& profile = timebargainM3Profile();
    const auto memory = M3Trade_MemoryData::forProfile(profile);
    memory->initializeData();
    M3TradeSession session;
    session.marketID = QStringLiteral("m3");
    session.marketName = QStringLiteral("示范交易市场");
    session.traderID = QStringLiteral("demo001");
    session.sessionID = QStringLiteral("1");
    memory->setSession(session);

    M3Trade_MemoryData::CommodityRows commodities;
    const char* names[][2] = {{"au1001", "黄金T+D"}, {"ag1001", "白银T+D"}, {"pt1001", "铂金T+D"}};
    for (const auto& n : names) {
        auto c = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
        // Only the identifier and name are filled in; the rows carry no prices or limits, unlike
        // those of the condition-order gallery.
        c->commodityID = QString::fromUtf8(n[0]);
        c->commodityName = QString::fromUtf8(n[1]);
        commodities.append(c);
    }
    memory->publish(M3Trade_MemoryData::kCommodityInfoArray, commodities, memory->epoch());
    // Has to follow the commodity rows, which are part of the memory it is given.
    M3Trade_SelectItemsUtil(profile).initialize(*memory, memory->epoch());

    // Both branches settle the quotations, so the "-empty" entry stays empty even when it is
    // opened after one that cached them.
    if (withQuotations) {
        m3gallery::cacheDeclarations(profile);
    } else {
        // Quotations carry over to the market's next session: this one has none.
        memory->publish(M3Trade_MemoryData::kDelayHQArray, M3Trade_MemoryData::Rows(), memory->epoch());
    }
}

using m3gallery::inWindow;

// The declaration page with a form open, as the trade status opens it ("0": delivery).
QWidget* pageWithForm(const char* status, const char* quantity)
{
    // The session comes first, then the page in its window, then the form, which needs a loaded
    // view to open in.
    demoSession();
    auto* page = new YR_TimebargainDelayVC;
    // inWindow() returns a plain QWidget, but makeKeyAndVisible() belongs to MainWindow. The cast
    // is unchecked and relies on inWindow() making such a window.
    auto* window = static_cast<MainWindow*>(inWindow(page));
    page->loadViewIfNeeded();
    window->makeKeyAndVisible();
    m3gallery::openDelayForm(page, 1, status, quantity);
    return window;
}

} // namespace timebargainM3Gallery

using namespace timebargainM3Gallery;

void registerTimebargainM3Gallery()
{
    const QString lib = QStringLiteral("TimebargainM3");
    Gallery::add({lib, QStringLiteral("YR_TimeBargainMainQueryVC"), [] {
        // The frame makes its pages from the module's storyboard, as in the client.
        Timebargain_TradeInterface::registerScreens();
        demoSession();
        return inWindow(new YR_TimeBargainMainQueryVC);
    }});
    Gallery::add({lib, QStringLiteral("YR_TimeBargainMainTradeVC"), [] {
        Timebargain_TradeInterface::registerScreens();
        m3gallery::demoMarket(timebargainM3Profile());
        QWidget* window = inWindow(new YR_TimeBargainMainTradeVC);
        // Follows the building of the frame, as the holdings answer is delivered to the window
        // that holds it.
        m3gallery::answerHoldings(window, timebargainM3Profile());
        return window;
    }});
    Gallery::add({lib, QStringLiteral("YR_TimebargainDelayVC"), [] {
        demoSession();
        return inWindow(new YR_TimebargainDelayVC);
    }});
    Gallery::add({lib, QStringLiteral("YR_TimebargainDelayVC-empty"), [] {
        demoSession(false);
        return inWindow(new YR_TimebargainDelayVC);
    }});
    // Shows the whole declaration page with its form open, not the form alone. The arguments are
    // the trade status and the quantity: "0" with 5 for delivery here, "1" with 3 for neutral
    // below.
    Gallery::add({lib, QStringLiteral("Timebargain_DelaySubmitView-delivery"), [] { return pageWithForm("0", "5"); }});
    Gallery::add({lib, QStringLiteral("Timebargain_DelaySubmitView-neutral"), [] { return pageWithForm("1", "3"); }});
    Gallery::add({lib, QStringLiteral("YR_TimebargainDelayCancelVC"), [] {
        demoSession();
        return inWindow(new YR_TimebargainDelayCancelVC);
    }});
    Gallery::add({lib, QStringLiteral("YR_TimebargainDelayQueryVC"), [] {
        demoSession();
        return inWindow(new YR_TimebargainDelayQueryVC);
    }});
}

} // namespace qorv
