// The bank module's gallery entries build a phone window that shows the screen they are
// named after, with the gallery's sample server answering what the screens ask.
#include "BankM6/BankM6_Gallery.h"
#include "BankM6/BankM6_MemoryData.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/HttpExchange.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/WebPage.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

// Builds each window the bank module registers in the gallery, shows it and searches its object
// tree for the class its name begins with. The gallery, module registry, page factory and current
// exchange are reached through static calls, so the fixture resets them after a test. SetUp keeps
// the exchange it finds, and TearDown puts that one back.
class BankM6GalleryTest : public test::QorvTest {
protected:
    void SetUp() override
    {
        test::QorvTest::SetUp();
        exchange_ = HttpExchange::current();
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        Gallery::clear();
        ModuleRegistry::reset();
        if (auto m = BankM6_MemoryData::existing()) m->dispose();
        HttpExchange::setCurrent(exchange_);
        WebPage::setFactory({});
        test::QorvTest::TearDown();
    }
    std::shared_ptr<HttpExchange> exchange_;
};

} // namespace

TEST_F(BankM6GalleryTest, EveryEntryShowsTheScreenItIsNamedAfter)
{
    Gallery::clear();
    registerBankM6Gallery();
    QStringList names;
    for (const GalleryEntry& e : Gallery::entries()) {
        SCOPED_TRACE(e.name.toStdString());
        names << e.name;
        std::unique_ptr<QWidget> shot(e.make());
        // A null or other widget ends the test here, before show() could dereference a null
        // pointer.
        ASSERT_TRUE(qobject_cast<MainWindow*>(shot.get()));
        shot->show();
        test::settle();
        // Text after the first hyphen is a variant: "BankM6_WelcomeVC-x" gives "BankM6_WelcomeVC",
        // and a name without a hyphen stays whole.
        const QString screen = e.name.section(QLatin1Char('-'), 0, 0);
        bool found = false;
        for (const QObject* o : shot->findChildren<QObject*>())
            if (QString::fromLatin1(o->metaObject()->className()).section(QStringLiteral("::"), -1) == screen) found = true;
        EXPECT_TRUE(found);
        AlertController::dismissPresentedAlerts();
    }
    // The loop above would pass on an empty gallery, so these names must be present, each exactly
    // and without a suffix.
    for (const char* built : {"BankM6_ContractMainVC", "BankM6_ContractSignOstravelkinVC", "BankM6_ContractCancelVC",
                              "BankM6_ContractSetMainBankVC", "BankM6_ContractWebVC", "BankM6_FundTransferMainTraderVC",
                              "BankM6_FundTransferVC", "BankM6_FundTransferFlowQueryVC", "BankM6_ContractSignVC",
                              "BankM6_UserCenterVC", "BankM6_ChangeUserInfoVC", "BankM6_WelcomeVC"})
        EXPECT_TRUE(names.contains(QLatin1String(built))) << built;
    // Returns how many repeats it removed, so one name registered twice gives 1.
    EXPECT_EQ(names.removeDuplicates(), 0);
}
