// The client shell against the real demo exchange (the built binary, on free ports):
// launch through the application object until the main tab bar stands.
#include "ShellFixture.h"

#include "Quotation/QuotationCommunicate.h"
#include "YR_CustomMarketFramework/AppDelegate.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

using namespace qorv;
using namespace qorv::test;

namespace {

QString demoExchangeBinary()
{
    QDir dir(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 4; ++up) {
        const QString candidate = dir.filePath(QStringLiteral("tools/demo-exchange/demo-exchange"));
        if (QFileInfo(candidate).isExecutable()) return candidate;
        if (!dir.cdUp()) break;
    }
    return QString();
}

class EndToEndTest : public ShellTest {
protected:
    void TearDown() override
    {
        delegate.reset();
        if (demo.state() != QProcess::NotRunning) {
            demo.terminate();
            demo.waitForFinished(5000);
        }
        ShellTest::TearDown();
    }

    QProcess demo;
    std::unique_ptr<AppDelegate> delegate;
};

TEST_F(EndToEndTest, LaunchReachesTheMainTabBarAgainstTheDemoExchange)
{
    const QString binary = demoExchangeBinary();
    ASSERT_FALSE(binary.isEmpty()) << "the demo-exchange binary is built with the tests";
    demo.start(binary, {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--trade-port"), QStringLiteral("0"),
                        QStringLiteral("--quote-port"), QStringLiteral("0")});
    ASSERT_TRUE(demo.waitForStarted(5000));
    QString banner;
    ASSERT_TRUE(pumpUntil([&] {
        demo.waitForReadyRead(50);
        banner += QString::fromUtf8(demo.readAllStandardOutput());
        return banner.contains(QLatin1Char('\n'));
    }, 10000)) << banner.toStdString();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("configuration at (\\S+),")).match(banner);
    ASSERT_TRUE(m.hasMatch()) << banner.toStdString();
    const QString configUrl = m.captured(1);
    ASSERT_TRUE(configUrl.startsWith(QStringLiteral("http://127.0.0.1:")));

    delegate = std::make_unique<AppDelegate>();
    bool ready = false;
    QObject::connect(delegate.get(), &AppDelegate::mainPageReady, [&] { ready = true; });
    ASSERT_TRUE(delegate->didFinishLaunching({QStringLiteral("qorv-client"), QStringLiteral("--config-url"), configUrl}));
    ASSERT_TRUE(delegate->window());
    EXPECT_EQ(MainWindow::keyWindow(), delegate->window());
    ASSERT_TRUE(pumpUntil([&] { return ready; }, 15000));

    auto memory = CustomMarket_MemoryData::GetInstance();
    auto* tabBar = qobject_cast<CustomMarket_MainTabBarVC*>(delegate->window()->rootViewController());
    ASSERT_TRUE(tabBar);
    EXPECT_EQ(tabBar->viewControllers().size(), 4);
    EXPECT_EQ(tabBar->selectedIndex(), 0);
    // Quotation was started from the exchange's quotation server, so its screen is in place.
    EXPECT_TRUE(qobject_cast<Quotation_NavigationController*>(tabBar->viewControllerAt(0)));
    EXPECT_EQ(AlertController::topAlert(), nullptr);   // same build: no update prompt
    ASSERT_EQ(memory->allMarketInfoArray().size(), 1);
    EXPECT_EQ(memory->allMarketInfoArray().first()->marketID, QStringLiteral("3086"));

    auto tm = TradeManager_MemoryData::getInstance();
    const auto timebargain = tm->tradeServerInfodic.value(QStringLiteral("4"));
    ASSERT_FALSE(timebargain.isEmpty());
    EXPECT_TRUE(timebargain.first()->tradeUrl.endsWith(QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet")));
    EXPECT_TRUE(PlatformServerURL::get().startsWith(QStringLiteral("http://127.0.0.1:")));

    tabBar->userSelect(2);
    EXPECT_TRUE(qobject_cast<TraderManager_LogonRootNAV*>(tabBar->viewControllerAt(2)));
}

} // namespace
