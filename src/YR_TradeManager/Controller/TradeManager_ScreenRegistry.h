#pragma once
// The logon, binding and main-page screens under their storyboard names, and the texts
// they show.
class QString;

namespace qorv {
class ViewController;
// A text of the trade-manager bundle's string table.
QString tradeManagerText(const char* key);
void registerLogonAndMainPageScreens();
// The binding introduction for this platform user: the general one for a user of no
// member ("-1"), the market's own otherwise.
ViewController* bindingIntroductionScreen();
}
