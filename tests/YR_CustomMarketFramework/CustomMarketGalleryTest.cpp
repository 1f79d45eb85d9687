// Every account screen of the gallery builds in a window, under the name of its class.
#include "ShellFixture.h"
#include "support/UiTestSupport.h"

#include "YR_CustomMarketFramework/Util/CustomMarket_Gallery.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/NavigationController.h"

using namespace qorv;
using namespace qorv::test;

TEST_F(ShellTest, AccountGalleryShowsEveryScreenUnderItsClassName)
{
    Gallery::clear();
    registerCustomMarketGallery();
    QStringList names;
    for (const GalleryEntry& e : Gallery::entries()) {
        names << e.name;
        std::unique_ptr<QWidget> shot(e.make());
        ASSERT_TRUE(shot) << e.name.toStdString();
        auto* w = qobject_cast<MainWindow*>(shot.get());
        ASSERT_TRUE(w);
        // Pushed screens sit on a navigation stack; the welcome and introduction pages fill the
        // window as the start hands it to them.
        ViewController* shown = w->rootViewController();
        if (auto* nav = qobject_cast<NavigationController*>(shown)) shown = nav->topViewController();
        ASSERT_TRUE(shown) << e.name.toStdString();
        const QString cls = QString::fromLatin1(shown->metaObject()->className()).section(QStringLiteral("::"), -1);
        EXPECT_TRUE(e.name == cls || e.name.startsWith(cls + QLatin1Char('-'))) << e.name.toStdString();
        w->show();
        settle();
    }
    Gallery::clear();
    for (const char* screen : {"CustomMarket_LogonVC", "CustomMarket_ProtocolContentVC", "CustomMarket_ActivateVC",
                               "CustomMarket_RegisterWithQuestionVC", "CustomMarket_BackPwdWithPhoneOrQuestionVC", "CustomMarket_BackPwdVC",
                               "CustomMarket_BackUserIDVC", "CustomMarket_SecuritySettingsTableViewVC", "CustomMarket_ModifyPasswordVC",
                               "CustomMarket_ModifyProtectionQuestionsVC", "CustomMarket_UserCenterVC"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(screen))) << screen;
}
