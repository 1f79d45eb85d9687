#include "YR_CustomMarketFramework/Controller/CustomMarket_OpenAcountOnlineVC.h"

#include "platform/ui/Bundle.h"

namespace qorv {

CustomMarket_OpenAcountOnlineVC::CustomMarket_OpenAcountOnlineVC(QWidget* parent)
    : PlaceholderViewController(Bundle(QStringLiteral("YR_CustomMarketFrameworkBundle")).localizedString(QStringLiteral("openAccountTitle")),
                                QString(), parent)
{
}

void CustomMarket_OpenAcountOnlineVC::setAddUserURL(const QString& url)
{
    addUserURL_ = url;
    setExplanation(url);
}

} // namespace qorv
