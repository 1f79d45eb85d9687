// Renders every screen of the gallery offscreen to PNG files, one per screen, named
// "<group>-<name>.png", so what a trader sees can be reviewed without the client.
// Usage: qorv-screenshots <output folder> [name filter]
#include "BankM3/YR_BankGallery.h"
#include "BankM6/BankM6_Gallery.h"
#include "DirectSellM6/DirectSellM6_Gallery.h"
#include "Quotation/Quotation_Gallery.h"
#include "SharedUI/SharedUIGallery.h"
#include "QuoteM6/QuoteM6_Gallery.h"
#include "ReactM6/ReactM6_Gallery.h"
#include "QuoteM3/QuoteM3_Gallery.h"
#include "TimebargainM6/TimebargainM6_Gallery.h"
#include "TimebargainM3/TimebargainM3_ConditionGallery.h"
#include "TimebargainM3/TimebargainM3_Gallery.h"
#include "TimebargainM3/TimebargainM3_OrderEntryGallery.h"
#include "TimebargainM3/TimebargainM3_QueryGallery.h"
#include "YR_TurnDate/YR_TurnDate_Gallery.h"
#include "DirectSellM3/DirectSellM3_Gallery.h"
#include "IssueM6/IssueM6_Classes.h"
#include "IssueM3/IssueM3_Classes.h"
#include "SaleM6/SaleM6_Classes.h"
#include "SaleM3/SaleM3_Classes.h"
#include "TradeKit/TradeKitGallery.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_Gallery.h"
#include "YR_TradeManager/TradeManagerGallery.h"
#include "platform/Paths.h"
#include "platform/SanitizerDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Style.h"
#include "platform/ui/WebPage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void pump(int ms)
{
    QElapsedTimer t;
    t.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (t.elapsed() < ms);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qorv::WebPage::prepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qorv-client"));
    if (argc < 2) {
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

    // Each library with screens registers them here.
    qorv::registerSharedUIGallery();
    qorv::registerTradeKitGallery();
    qorv::registerTimebargainM6Gallery();
    qorv::registerTimebargainM3QueryGallery();
    qorv::registerDirectSellM6Gallery();
    qorv::registerIssueM6Gallery();
    qorv::registerIssueM3Gallery();
    qorv::registerQuoteM6Gallery();
    qorv::registerBankM6Gallery();
    qorv::registerBankM3Gallery();
    qorv::registerCustomMarketGallery();
    qorv::registerQuotationGallery();
    qorv::registerTradeManagerGallery();
    qorv::registerTimebargainM3Gallery();
    qorv::registerTimebargainM3ConditionGallery();
    qorv::registerTimebargainM3OrderEntryGallery();
    qorv::registerTurnDateGallery();
    qorv::registerDirectSellM3Gallery();
    qorv::registerReactM6Gallery();
    qorv::registerSaleM6Gallery();
    qorv::registerSaleM3Gallery();
    qorv::registerQuoteM3Gallery();

    int written = 0, failed = 0;
    for (const qorv::GalleryEntry& e : qorv::Gallery::entries()) {
        const QString file = e.group + u'-' + e.name;
        if (!filter.isEmpty() && !file.contains(filter)) continue;
        QWidget* w = e.make();
        if (!w) {
            ++failed;
            continue;
        }
        if (w->size().isEmpty()) w->resize(int(qorv::Screen::kPhoneWidth), int(qorv::Screen::kPhoneHeight));
        w->show();
        pump(700);
        const QString path = out + u'/' + file + QStringLiteral(".png");
        if (w->grab().save(path)) {
            ++written;
            std::printf("%s\n", qPrintable(path));
        } else {
            ++failed;
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        }
        delete w;
        pump(0);
    }
    std::printf("%d screens written\n", written);
    return failed == 0 ? 0 : 1;
}
