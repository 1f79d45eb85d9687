#pragma once

#include <functional>

class QWidget;

namespace qorv {

class ViewController;

// What the module's gallery entries share: a demo session (no server is asked), the same
// session with a few commodities to trade, and a screen in a window of its own.
namespace timebargainM6Gallery {
void demoSession();
void demoMarket();
// The screen under a navigation bar in a window, photographed as a trader finds it: once
// the window is shown, the answers to what its screens asked on appearing have come in
// (`replies` fills them, standing for the server), so no loading indicator is left over
// the content, and a page shown without its frame carries the module's title bar.
QWidget* inWindow(ViewController* screen, std::function<void()> replies = {});
} // namespace timebargainM6Gallery

// Registers the time-bargain M6 module's screens with the screen gallery: the main trade
// frame on its buy page, and the pages, panels and pop-ups of every part of the module.
void registerTimebargainM6Gallery();
// The withdraw page, the query menu and its screens, with sample data.
void registerTimebargainM6QueryGallery();
// The delivery pages, the delist panel and the property popup, with sample data.
void registerTimebargainM6DeliveryGallery();
// The order pages, search screen, keypad and quick order panel.
void registerTimebargainM6OrderEntryGallery();

} // namespace qorv
