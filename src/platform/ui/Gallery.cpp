#include "platform/ui/Gallery.h"

#include "platform/ui/AlertController.h"
#include "platform/ui/FirstUseGuide.h"
#include "platform/ui/ProgressHUD.h"

#include <QApplication>
#include <QMutex>
#include <QRegularExpression>

namespace qorv {

namespace {
QMutex mutex;
QList<GalleryEntry>& list()
{
    static QList<GalleryEntry> l;
    return l;
}
} // namespace

void Gallery::add(const GalleryEntry& entry)
{
    QMutexLocker l(&mutex);
    for (GalleryEntry& e : list()) {
        if (e.group == entry.group && e.name == entry.name) {
            e = entry;
            return;
        }
    }
    list().append(entry);
}

QList<GalleryEntry> Gallery::entries()
{
    QMutexLocker l(&mutex);
    return list();
}

void Gallery::clear()
{
    QMutexLocker l(&mutex);
    list().clear();
}

QStringList Gallery::faultsAtCapture()
{
    QStringList faults;
    // "当前网络不可用", "网络繁忙" and the like: what a failed request tells the trader.
    static const QRegularExpression networkText(QStringLiteral("网络"));
    // A stand-in titled "Issue_BuyOrderVC" or "SaleM3_PickOrderViewController" names the
    // class that should be there.
    static const QRegularExpression className(QStringLiteral(
        "^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$|^[A-Za-z][A-Za-z0-9_]*(VC|ViewController|Controller|NAV)$"));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : widgets) {
            if (!w->isVisible()) continue;
            // A first-use guide ("guide over ...") veils the screen the picture is of.
            if (firstuseguide::isGuide(w)) {
                faults << QStringLiteral("guide over %1").arg(QString::fromLatin1(w->parentWidget()
                                                                                     ? w->parentWidget()->metaObject()->className()
                                                                                     : "a window"));
            } else if (auto* hud = qobject_cast<ProgressHUD*>(w); hud && hud->mode() == ProgressHUD::Mode::Indeterminate) {
                faults << QStringLiteral("spinner over %1").arg(QString::fromLatin1(hud->parentWidget()
                                                                                       ? hud->parentWidget()->metaObject()->className()
                                                                                       : "a window"));
            } else if (auto* alert = qobject_cast<AlertController*>(w)) {
                const QString said = alert->title() + u' ' + alert->message();
                if (said.contains(networkText)) faults << QStringLiteral("network alert: %1").arg(said.trimmed());
            } else if (w->inherits("qorv::PlaceholderViewController")) {
                const QString title = static_cast<ViewController*>(w)->title();
                if (className.match(title).hasMatch()) faults << QStringLiteral("placeholder: %1").arg(title);
            }
        }
    }
    return faults;
}

} // namespace qorv
