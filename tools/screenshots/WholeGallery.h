#pragma once
// Every library's gallery, registered in one call: the renderer draws it, and the gallery's
// own tests walk the same list, so a picture added to one is seen by the other.
#include <QStringList>

class QWidget;

namespace qorv {

void registerWholeGallery();
// The screens registered for navigation that no library's gallery draws (part of the whole gallery).
void registerRegisteredScreensGallery();

// Shows a gallery window and runs the main loop while its screens settle: a moment for
// slides and first replies, then a little longer while a spinner, a network alert or a
// stand-in page is still up. Answers what still spoils the picture (Gallery::faultsAtCapture()),
// so the renderer and the sweep judge a picture after the same wait.
// A picture shows its screen as a trader who has seen the screen's first-use guide meets
// it: each guide that comes up is tapped away, as that trader once did, unless the picture
// is of the guide itself (its name ends in "-guide": isGuidePicture).
QStringList settleForPicture(QWidget* window, bool keepGuides = false);
bool isGuidePicture(const QString& name);
// Runs the main loop for ms milliseconds (at least one turn), deferred deletions included.
void pumpEvents(int ms);

} // namespace qorv
