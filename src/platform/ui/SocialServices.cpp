/*
 * Answers false to every request: sendAuthRequest() and share() return what isInstalled() says and
 * ignore their text arguments.
 */
#include "platform/ui/SocialServices.h"

namespace qorv {

bool SocialServices::isInstalled(Service)
{
    return false;
}

bool SocialServices::sendAuthRequest(Service service, const QString&, const QString&)
{
    return isInstalled(service);
}

bool SocialServices::share(Service service, const QString&, const QString&, const QString&)
{
    return isInstalled(service);
}

} // namespace qorv
