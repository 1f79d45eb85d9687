#pragma once
// Every library's gallery, registered in one call: the renderer draws it, and the gallery's
// own tests walk the same list, so a picture added to one is seen by the other.
#include <QHash>
#include <QStringList>

class QImage;
class QWidget;

namespace qorv {

void registerWholeGallery();
// The screens registered for navigation that no library's gallery draws (part of the whole gallery).
void registerRegisteredScreensGallery();

// Shows the gallery window of the picture name ("<ClassName>[-<state>]") and runs the main
// loop while its screens settle: a moment for slides and first replies, then a little
// longer while something still spoils it. Answers what spoils the picture, so the renderer
// and the sweep judge a picture after the same wait: what the widget tree tells
// (Gallery::faultsAtCapture(): spinner, network alert, placeholder, guide, empty list, load
// failure) and what the picture itself tells ("blank": nearly every line of it one colour).
// A picture shows its screen as a trader who has seen the screen's first-use guide meets
// it: each guide that comes up is tapped away, as that trader once did, unless the picture
// is of the guide itself (its name ends in "-guide": isGuidePicture).
// A picture whose state says what it is meant to show (the words of meantFaults) is not
// spoilt by that, but must show it: one that does not is reported ("not as named: ...").
QStringList settleForPicture(QWidget* window, const QString& name = QString());
bool isGuidePicture(const QString& name);
// The kinds of fault a picture's state words ask for: "empty" an empty list, "failed" a
// load failure, "blank" a blank page, "alert" an alert other than a network error
// ("SaleM6_OrderCancelVC-empty", "X-web-failed", "X-logonFailed-alert").
QStringList meantFaults(const QString& name);
// "blank" when nearly every line of the picture is one colour across (an empty page under
// at most a title bar and a line), else empty.
QString blankness(const QImage& picture);
// Pictures of one screen under different state names ("X", "X-rising", "X-falling") that
// come out identical: the states they are named for show nothing apart, so one of them is
// not what its name says. Pictures of different screens, or of the same name drawn again,
// may be alike.
class StateTwins {
public:
    // The name of an earlier picture of the same group and screen class whose pixels equal
    // these; empty when there is none. Remembers the picture.
    QString sameAs(const QString& group, const QString& name, const QImage& picture);
    // The fault line of sameAs ("same picture as X: ..."), or empty.
    QString fault(const QString& group, const QString& name, const QImage& picture);

private:
    QHash<QString, QString> seen_;   // group, class, size and pixel digest -> first name
};

// Runs the main loop for ms milliseconds (at least one turn), deferred deletions included.
void pumpEvents(int ms);

} // namespace qorv
