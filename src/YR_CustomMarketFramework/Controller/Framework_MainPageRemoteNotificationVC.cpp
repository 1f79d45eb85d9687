#include "YR_CustomMarketFramework/Controller/Framework_MainPageRemoteNotificationVC.h"

#include "platform/ui/Bundle.h"

namespace qorv {

Framework_MainPageRemoteNotificationVC::Framework_MainPageRemoteNotificationVC(QWidget* parent)
    : PlaceholderViewController(Bundle(QStringLiteral("YR_CustomMarketFrameworkBundle")).localizedString(QStringLiteral("remotePageTitle")),
                                QString(), parent)
{
}

void Framework_MainPageRemoteNotificationVC::setUrlStrFromRemote(const QString& url)
{
    url_ = url;
    setExplanation(url);
}

} // namespace qorv
