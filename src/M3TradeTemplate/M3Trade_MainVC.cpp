#include "M3TradeTemplate/M3Trade_MainVC.h"

#include "M3TradeTemplate/M3Trade_BaseVC.h"

namespace qorv {

M3Trade_MainVC::M3Trade_MainVC(M3TradeProfile profile, const QList<M3TradeProfile::Page>& pages,
                               QString changePageNotification, QWidget* parent)
    : TitleTabFrameVC(profile.module, M3Trade_BaseVC::sessionHooks(profile), pagesOf(pages),
                      std::move(changePageNotification), PageMaking::AllAtLoad, parent),
      profile_(std::move(profile))
{
    setKeyboardMargin(M3Trade_BaseVC::kKeyboardLift);
}

M3Trade_MainTradeVC::M3Trade_MainTradeVC(M3TradeProfile profile, QWidget* parent)
    : M3Trade_MainVC(profile, profile.mainPages, profile.changePageNotification, parent)
{
}

M3Trade_MainQueryVC::M3Trade_MainQueryVC(M3TradeProfile profile, QWidget* parent)
    : M3Trade_MainVC(profile, profile.deliveryPages, QString(), parent)
{
}

} // namespace qorv
