/*
 * Feeds the trade kit's tab frame from the profile: the common frame converts a page table, and
 * the two frames derived from it choose which table to show.
 */
#include "M6TradeTemplate/M6Trade_TitleTabFrameVC.h"

#include "M6TradeTemplate/M6Trade_MemoryData.h"

namespace qorv {

// The base arguments can still read profile because bases are initialised before members, so the
// move into profile_ comes last.
M6Trade_TitleTabFrameVC::M6Trade_TitleTabFrameVC(M6TradeProfile profile, const QList<M6TradeProfile::Page>& pages,
                                                 QString changePageNotification, QWidget* parent, PageMaking making)
    : TitleTabFrameVC(profile.module, M6Trade_BaseVC::sessionHooks(profile), pagesOf(pages),
                      std::move(changePageNotification), making, parent),
      profile_(std::move(profile))
{
}

QList<TitleTabFrameVC::Page> M6Trade_TitleTabFrameVC::pagesOf(const QList<M6TradeProfile::Page>& pages)
{
    return TitleTabFrameVC::pagesOf(pages);
}

// The pointer given to mainPagesOf() comes from a temporary owner, so it is meant for that call
// alone.
M6Trade_MainFrameVC::M6Trade_MainFrameVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_TitleTabFrameVC(profile, profile.mainPagesOf(M6Trade_MemoryData::existingFor(profile).get()),
                              profile.changePageNotification, parent,
                              profile.mainPagesMadeAtLoad ? PageMaking::AllAtLoad : PageMaking::AtFirstShowing)
{
}

M6Trade_SettlementDeclarationFrameVC::M6Trade_SettlementDeclarationFrameVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_TitleTabFrameVC(profile, profile.settlementPages, QString(), parent)
{
}

} // namespace qorv
