// Renders every screen of the gallery offscreen to PNG files, one per screen, named
// "<group>-<name>.png", so what a trader sees can be reviewed without the client.
// Usage: qorv-screenshots <output folder> [name filter]
#include "screenshots/WholeGallery.h"
#include "platform/Paths.h"
#include "platform/SanitizerDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Style.h"
#include "platform/ui/WebPage.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QSet>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qorv::WebPage::prepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qorv-client"));
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (first == QLatin1String("-h") || first == QLatin1String("--help")) {
        std::printf("usage: %s <output folder> [name filter]\n", argv[0]);
        return 0;
    }
    // An option it does not know is not a folder to fill with pictures ("./-x" names one).
    if (argc < 2 || first.startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: %s <output folder> [name filter]\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString filter = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // The screens may write settings and caches: keep them out of the user's folders.
    QTemporaryDir scratch;
    qorv::Paths::overrideAll(scratch.path());
    qorv::Fonts::installApplicationFont();
    // Slides and fades run, so each shot shows the screen as it settles.
    qorv::Animation::setEnabled(true);

    qorv::registerWholeGallery();

    int written = 0, failed = 0;
    // Pictures spoilt by what their screen showed when photographed, by kind of fault.
    QMap<QString, int> spoilt;
    qorv::StateTwins twins;
    for (const qorv::GalleryEntry& e : qorv::Gallery::entries()) {
        const QString file = e.group + u'-' + e.name;
        if (!filter.isEmpty() && !file.contains(filter)) continue;
        QWidget* w = e.make();
        if (!w) {
            ++failed;
            continue;
        }
        const QString path = out + u'/' + file + QStringLiteral(".png");
        QSet<QString> kinds;
        QStringList faults = qorv::settleForPicture(w, e.name);
        const QPixmap shot = w->grab();
        if (const QString twin = twins.fault(e.group, e.name, shot.toImage()); !twin.isEmpty()) faults << twin;
        for (const QString& fault : faults) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(fault));
            for (const char* kind : {"spinner", "network alert", "alert", "placeholder", "guide", "empty list", "load failure",
                                     "caption without value", "never shown", "blank", "not as named", "same picture"})
                if (fault.startsWith(QLatin1String(kind))) kinds.insert(QLatin1String(kind));
        }
        for (const QString& kind : kinds) ++spoilt[kind];
        if (shot.save(path)) {
            ++written;
            std::printf("%s\n", qPrintable(path));
        } else {
            ++failed;
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        }
        delete w;
        qorv::pumpEvents(0);
    }
    std::printf("%d screens written\n", written);
    for (auto it = spoilt.cbegin(); it != spoilt.cend(); ++it)
        std::printf("%d pictures with a %s\n", it.value(), qPrintable(it.key()));
    return failed == 0 ? 0 : 1;
}
