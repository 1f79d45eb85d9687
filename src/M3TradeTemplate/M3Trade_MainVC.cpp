/*
 * These constructors choose the page table and the change-page notification that the title-tab
 * frame works with. The main trade frame hands the notification to the base unless the profile
 * maps page requests; then it observes the name itself and translates each request before
 * switching. The delivery frame passes no notification name.
 */
#include "M3TradeTemplate/M3Trade_MainVC.h"

#include "M3TradeTemplate/M3Trade_BaseVC.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/MainQueue.h"

namespace qorv {

M3Trade_MainVC::M3Trade_MainVC(M3TradeProfile profile, const QList<M3TradeProfile::Page>& pages,
                               QString changePageNotification, QWidget* parent)
    : TitleTabFrameVC(profile.module, M3Trade_BaseVC::sessionHooks(profile), pagesOf(pages),
                      std::move(changePageNotification), PageMaking::AllAtLoad, parent),
      profile_(std::move(profile))
{
    setKeyboardMargin(M3Trade_BaseVC::kKeyboardLift);
}

// The profile is copied to the base, not moved, because the other arguments read it and their
// evaluation order is not fixed.
M3Trade_MainTradeVC::M3Trade_MainTradeVC(M3TradeProfile profile, QWidget* parent)
    : M3Trade_MainVC(profile, profile.mainPagesOf(M3Trade_MemoryData::existingFor(profile).get()),
                     // A frame that maps the page asked listens itself (viewDidLoad).
                     profile.changePageFor ? QString() : profile.changePageNotification, parent)
{
}

void M3Trade_MainTradeVC::viewDidLoad()
{
    M3Trade_MainVC::viewDidLoad();
    if (!profile().changePageFor || profile().changePageNotification.isEmpty()) return;
    ModuleNotifications::observe(profile().module, profile().changePageNotification, this, [this](const Notification& n) {
        // A notice without an object asks for page 0 (a holding's buy shortcut sends none).
        const QVariantMap* asked = n.objectAs<QVariantMap>();
        // An object of another type, or a map without this key, is ignored and does not count as a
        // request for page 0.
        if (n.object.has_value() && (!asked || !asked->contains(QStringLiteral("buyOrSellFromHolding")))) return;
        const qint64 page =
            // not a reply figure: page number of the screens' own hand-off
            pageForChangeRequest(asked ? asked->value(QStringLiteral("buyOrSellFromHolding")).toLongLong() : 0);
        // A notice can arrive off the GUI thread, where widgets must not be touched, so the switch
        // is then posted.
        if (MainQueue::isMainThread()) goToTargetPageWithIndex(page);
        else MainQueue::post(this, [this, page] { goToTargetPageWithIndex(page); });
    });
}

qint64 M3Trade_MainTradeVC::pageForChangeRequest(qint64 asked) const
{
    // The memory is looked up at each request, so the mapping follows the current session. Without
    // a memory or a hook the number asked for passes unchanged.
    const auto memory = M3Trade_MemoryData::existingFor(profile());
    return profile().changePageFor && memory ? profile().changePageFor(*memory, asked) : asked;
}

M3Trade_MainQueryVC::M3Trade_MainQueryVC(M3TradeProfile profile, QWidget* parent)
    : M3Trade_MainVC(profile, profile.deliveryPages, QString(), parent)
{
}

} // namespace qorv
