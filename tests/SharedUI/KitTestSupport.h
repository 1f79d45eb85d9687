#pragma once
// A phone window with a trading screen in a navigation controller, for the kit's tests.
#include "SharedUI/QorvUtilBaseViewController.h"
#include "support/UiTestSupport.h"

namespace qorv::test {

// The window is 390 x 844, so the kit's screen-width unit S is 390.
class KitTest : public ScreenInWindowTest<QorvUtilBaseViewController> {};

} // namespace qorv::test
