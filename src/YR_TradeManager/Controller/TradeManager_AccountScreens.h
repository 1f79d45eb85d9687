#pragma once
// The screens of the trader accounts beyond the logon: binding (whose storyboard starts
// at the general introduction), the password changes, trader switching and the funds
// page, under their storyboard identifiers.
namespace qorv {
void registerAccountScreens();
}
