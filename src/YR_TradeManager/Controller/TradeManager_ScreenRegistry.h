#pragma once
// The logon, binding and main-page screens under their storyboard names.
namespace qorv {
class ViewController;
void registerLogonAndMainPageScreens();
// The binding introduction for this platform user: the general one for a user of no
// member ("-1"), the market's own otherwise. nullptr while the binding screens are not in
// the client.
ViewController* bindingIntroductionScreen();
}
