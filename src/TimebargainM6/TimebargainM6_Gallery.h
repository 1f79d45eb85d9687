#pragma once

class QWidget;

namespace qorv {

class ViewController;

// What the module's gallery entries share: a demo session (no server is asked) and a
// screen in a window of its own.
namespace timebargainM6Gallery {
void demoSession();
QWidget* inWindow(ViewController* screen);
} // namespace timebargainM6Gallery

// Registers the time-bargain M6 module's screens with the screen gallery: the main trade
// frame and the delivery-declaration frame, their pages shown as placeholders until built.
void registerTimebargainM6Gallery();
// The withdraw page, the query menu and its screens, with sample data.
void registerTimebargainM6QueryGallery();
// The delivery pages, the delist panel and the property popup, with sample data.
void registerTimebargainM6DeliveryGallery();
// The order pages, search screen, keypad and quick order panel.
void registerTimebargainM6OrderEntryGallery();

} // namespace qorv
