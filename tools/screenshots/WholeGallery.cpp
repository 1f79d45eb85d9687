#include "screenshots/WholeGallery.h"
#include "screenshots/GalleryWebServer.h"

#include "TradeKit/GalleryExchange.h"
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
#include "YR_CustomMarketFramework/Controller/CustomMarket_Screens.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_Gallery.h"
#include "YR_TradeManager/TradeManagerGallery.h"
#include "platform/EventWait.h"
#include "platform/ui/FirstUseGuide.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Style.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QPixmap>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace qorv {

void pumpEvents(int ms)
{
    QElapsedTimer t;
    t.start();
    do {
        // Asleep until something falls due: a picture's wait costs time, not a core.
        runNextOrWait(int(ms - t.elapsed()));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (t.elapsed() < ms);
}

namespace {

// Taps each first-use guide on screen once, where a trader's finger would land; answers
// whether there was any. A guide of several steps shows its next step after the tap.
bool tapGuides()
{
    QList<QPointer<QWidget>> guides;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisible() && firstuseguide::isGuide(w)) guides << w;
    }
    for (const QPointer<QWidget>& guide : guides) {
        if (!guide || !guide->isVisible()) continue;
        const QPointF at(guide->rect().center());
        const QPointF global(guide->mapToGlobal(at.toPoint()));
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(guide, &press);
        if (!guide) continue;
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(guide, &release);
    }
    return !guides.isEmpty();
}

} // namespace

bool isGuidePicture(const QString& name)
{
    return name.endsWith(QLatin1String("-guide"));
}

QStringList meantFaults(const QString& name)
{
    static const QList<std::pair<QLatin1String, QLatin1String>> words = {
        {QLatin1String("empty"), QLatin1String("empty list")},
        {QLatin1String("failed"), QLatin1String("load failure")},
        {QLatin1String("blank"), QLatin1String("blank")},
        {QLatin1String("alert"), QLatin1String("alert")}};
    // The class name comes first; the state is what follows its first dash.
    const QStringList state = name.section(u'-', 1).split(u'-', Qt::SkipEmptyParts);
    QStringList kinds;
    for (const auto& [word, kind] : words)
        if (state.contains(word)) kinds << kind;
    return kinds;
}

QString blankness(const QImage& picture)
{
    // A page that came up empty, with at most a title bar and a line over it: nearly every
    // line of the picture is one colour across. Text, fields, rows and frames break lines,
    // so even a sparse form of a few captions has far more broken lines than that.
    constexpr double kBlankShare = 0.95;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || image.height() == 0) return QStringLiteral("blank: no picture");
    int plain = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        bool one = true;
        for (int x = 1; x < image.width() && one; ++x) one = line[x] == line[0];
        if (one) ++plain;
    }
    const double share = double(plain) / double(image.height());
    if (share < kBlankShare) return QString();
    return QStringLiteral("blank: %1% of the picture's lines are of one colour").arg(qRound(share * 100));
}

QString StateTwins::sameAs(const QString& group, const QString& name, const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    const QString key = group + u'/' + name.section(u'-', 0, 0) + u'/' + QString::number(image.width()) + u'x' +
                        QString::number(image.height()) + u'/' + QString::fromLatin1(hash.result().toHex());
    const auto seen = seen_.constFind(key);
    if (seen != seen_.constEnd() && *seen != name) return *seen;
    if (seen == seen_.constEnd()) seen_.insert(key, name);
    return QString();
}

QString StateTwins::fault(const QString& group, const QString& name, const QImage& picture)
{
    const QString twin = sameAs(group, name, picture);
    return twin.isEmpty() ? QString() : QStringLiteral("same picture as %1: the states show nothing apart").arg(twin);
}

namespace {

// What spoils the picture now, those its name asks for left out.
QStringList unmeantFaults(QWidget* window, const QStringList& meant)
{
    QStringList faults = Gallery::faultsAtCapture();
    const QString blank = blankness(window->grab().toImage());
    if (!blank.isEmpty()) faults << blank;
    QStringList out;
    for (const QString& fault : faults) {
        bool isMeant = false;
        for (const QString& kind : meant) isMeant = isMeant || fault.startsWith(kind);
        if (!isMeant) out << fault;
    }
    return out;
}

} // namespace

QStringList settleForPicture(QWidget* window, const QString& name)
{
    const bool keepGuides = isGuidePicture(name);
    const QStringList meant = meantFaults(name);
    if (window->size().isEmpty()) window->resize(int(Screen::kPhoneWidth), int(Screen::kPhoneHeight));
    window->show();
    pumpEvents(700);
    // A screen still waiting for its gallery exchange gets longer (a web page's load can
    // take seconds on a loaded machine); one that is still spoilt then is reported, never
    // hidden. Sound pictures do not wait for it. A guide gets a few taps: one that stays up
    // after them is a fault of its own.
    int taps = 0;
    QStringList faults = unmeantFaults(window, meant);
    for (int waited = 0; waited < 10000 && !faults.isEmpty(); waited += 100) {
        if (!keepGuides && taps < 4 && tapGuides()) ++taps;
        pumpEvents(100);
        faults = unmeantFaults(window, meant);
    }
    // A picture named for an empty list, a failure or a blank page shows it.
    if (!meant.isEmpty()) {
        QStringList all = Gallery::faultsAtCapture();
        all << blankness(window->grab().toImage());
        for (const QString& kind : meant) {
            bool shown = false;
            for (const QString& fault : all) shown = shown || fault.startsWith(kind);
            if (!shown) faults << QStringLiteral("not as named: no %1").arg(kind);
        }
    }
    return faults;
}

void registerWholeGallery()
{
    // Web pages of the pictures come from the machine itself, at a port the engine loads.
    GalleryWebServer::serveGalleryPages();
    // Behind every library's own gallery answers, any request of a picture gets an empty
    // success: a screen whose library writes no sample reply for a protocol shows its empty
    // state instead of a network alert, and nothing leaves the machine. Installed first, so
    // the libraries' exchanges put in later answer before it.
    GalleryExchange::install(QString(), [](const QString& protocol, const QString&) {
        return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>");
    });
    registerSharedUIGallery();
    registerTradeKitGallery();
    registerTimebargainM6Gallery();
    registerTimebargainM3QueryGallery();
    registerDirectSellM6Gallery();
    registerIssueM6Gallery();
    registerIssueM3Gallery();
    registerQuoteM6Gallery();
    registerBankM6Gallery();
    registerBankM3Gallery();
    registerCustomMarketGallery();
    registerQuotationGallery();
    registerTradeManagerGallery();
    for (const QString& servlet : tradeManagerGalleryServlets()) GalleryExchange::install(servlet, tradeManagerGalleryReport);
    registerTimebargainM3Gallery();
    registerTimebargainM3ConditionGallery();
    registerTimebargainM3OrderEntryGallery();
    registerTurnDateGallery();
    registerDirectSellM3Gallery();
    registerReactM6Gallery();
    registerSaleM6Gallery();
    registerSaleM3Gallery();
    registerQuoteM3Gallery();
    registerCustomMarketScreens();
    registerRegisteredScreensGallery();
}

} // namespace qorv
