/*
 * Loads the account-opening page while the view loads, so setAddUserURL must be called before
 * that; setting the address later stores it without loading anything.
 */
#include "YR_CustomMarketFramework/Controller/CustomMarket_OpenAcountOnlineVC.h"

#include "YR_CustomMarketFramework/Util/CustomMarket_AccountSupport.h"

namespace qorv {

CustomMarket_OpenAcountOnlineVC::CustomMarket_OpenAcountOnlineVC(QWidget* parent) : CustomMarket_WebPageVC(parent) {}

void CustomMarket_OpenAcountOnlineVC::viewDidLoad()
{
    CustomMarket_WebPageVC::viewDidLoad();
    setNavigationItemTitle(accountText(QStringLiteral("AddUserVCTitle")));
    if (!addUserURL_.isEmpty()) loadAddress(addUserURL_);
}

} // namespace qorv
