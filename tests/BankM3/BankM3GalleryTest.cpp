// The bank M3 gallery entries build a phone window that shows the screen they are named
// after; the form-check picture shows every failed rule in one alert.
#include "BankM3/YR_BankGallery.h"
#include "BankM3/YR_BankMemoryData.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {
// Builds each registered gallery entry in turn and searches its object tree for the class that the
// entry's name begins with. Teardown empties the alerts, gallery, module registry and bank data,
// which are reached through static calls and not held by the fixture.
class BankM3GalleryTest : public test::QorvTest {
protected:
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        Gallery::clear();
        ModuleRegistry::reset();
        if (auto m = YR_BankMemoryData::existing()) m->dispose();
        test::QorvTest::TearDown();
    }
};
} // namespace

TEST_F(BankM3GalleryTest, EveryEntryShowsTheScreenItIsNamedAfter)
{
    Gallery::clear();
    registerBankM3Gallery();
    QStringList names;
    for (const GalleryEntry& e : Gallery::entries()) {
        SCOPED_TRACE(e.name.toStdString());
        names << e.name;
        std::unique_ptr<QWidget> shot(e.make());
        ASSERT_TRUE(qobject_cast<MainWindow*>(shot.get()));
        test::settle();
        // "YR_BankFirstSetFundsPasswordVC-rules-alert" gives "YR_BankFirstSetFundsPasswordVC"; a
        // name without a dash is taken whole.
        const QString screen = e.name.section(QLatin1Char('-'), 0, 0);
        bool found = false;
        // The search covers all descendants but not the window itself; className() carries any
        // namespace, so only the part after the last "::" is compared.
        for (const QObject* o : shot->findChildren<QObject*>())
            if (QString::fromLatin1(o->metaObject()->className()).section(QStringLiteral("::"), -1) == screen) found = true;
        EXPECT_TRUE(found);
        if (e.name == QLatin1String("YR_BankFirstSetFundsPasswordVC-rules-alert")) {
            ASSERT_TRUE(AlertController::topAlert());
            // Two line breaks mean three messages, one to a line.
            EXPECT_EQ(AlertController::topAlert()->message().count(QLatin1Char('\n')), 2);
        }
        AlertController::dismissPresentedAlerts();
    }
    // Without these names an empty gallery would pass, as the loop above would check nothing.
    for (const char* built : {"YR_BankMainTraderVC", "YR_BankFirstSetFundsPasswordVC", "YR_BankFundsPasswordVC"})
        EXPECT_TRUE(names.contains(QLatin1String(built))) << built;
    // Returns how many repeats it removed, so zero means every name is unique.
    EXPECT_EQ(names.removeDuplicates(), 0);
}
