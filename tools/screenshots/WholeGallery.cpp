#include "screenshots/WholeGallery.h"

#include "BankKit/BankKit_GalleryExchange.h"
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
#include "platform/ui/FirstUseGuide.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Style.h"

#include <QApplication>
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

QStringList settleForPicture(QWidget* window, bool keepGuides)
{
    if (window->size().isEmpty()) window->resize(int(Screen::kPhoneWidth), int(Screen::kPhoneHeight));
    window->show();
    pumpEvents(700);
    // A screen still waiting for its gallery exchange gets longer (a web page's refused
    // load can take seconds on a loaded machine); one that is still spoilt then is reported,
    // never hidden. Sound pictures do not wait for it. A guide gets a few taps: one that
    // stays up after them is a fault of its own.
    int taps = 0;
    for (int waited = 0; waited < 10000 && !Gallery::faultsAtCapture().isEmpty(); waited += 100) {
        if (!keepGuides && taps < 4 && tapGuides()) ++taps;
        pumpEvents(100);
    }
    return Gallery::faultsAtCapture();
}

void registerWholeGallery()
{
    // Behind every library's own gallery answers, any request of a picture gets an empty
    // success: a screen whose library writes no sample reply for a protocol shows its empty
    // state instead of a network alert, and nothing leaves the machine. Installed first, so
    // the libraries' exchanges put in later answer before it.
    BankKit_GalleryExchange::install(QString(), [](const QString&) {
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
