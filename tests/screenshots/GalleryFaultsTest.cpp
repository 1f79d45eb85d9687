// How the gallery tells a spoilt picture: a spinner left turning, a network-error alert in
// place of the content, a stand-in page named after a class, or a first-use guide over the
// screen; and how it photographs a screen as a trader who has seen its guide meets it.
#include "FrameworkInterface/PlaceholderViewController.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/FirstUseGuide.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/ViewController.h"
#include "screenshots/WholeGallery.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <memory>

using namespace qorv;
using namespace qorv::test;

namespace {

class GalleryFaultsTest : public QorvTest {};

// A first-use guide of two steps, each going on a tap as the app's guides do; counts the
// steps seen through. One that ignores taps stands for a guide that never goes.
class TwoStepGuide : public QWidget {
public:
    TwoStepGuide(QWidget* window, bool goesOnTap) : QWidget(window), goesOnTap_(goesOnTap)
    {
        firstuseguide::mark(this);
        setGeometry(window->rect());
        show();
        raise();
    }
    int stepsSeen = 0;

protected:
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (!goesOnTap_) return;
        if (++stepsSeen == 2) hide();
    }

private:
    const bool goesOnTap_;
};

} // namespace

// The sweep's reading of a shot: each kind of spoilt picture is told, a sound one is not.
TEST_F(GalleryFaultsTest, FaultsAtCaptureTellEachKind)
{
    auto window = std::make_unique<QWidget>();
    window->resize(390, 844);
    auto* screen = new ViewController(window.get());
    screen->resize(390, 844);
    window->show();
    settle();
    EXPECT_TRUE(Gallery::faultsAtCapture().isEmpty());

    // A toast is no spinner; a loading indicator is.
    ProgressHUD::showText(screen, QStringLiteral("已加入自选"), 60000);
    settle();
    EXPECT_TRUE(Gallery::faultsAtCapture().isEmpty());
    ProgressHUD::showLoading(screen);
    settle();
    ASSERT_EQ(Gallery::faultsAtCapture().size(), 1);
    EXPECT_TRUE(Gallery::faultsAtCapture().first().startsWith(QLatin1String("spinner")));
    ProgressHUD::hideAll(screen);
    settle();
    EXPECT_TRUE(Gallery::faultsAtCapture().isEmpty());

    // An alert about something else is content; one about the network is not.
    auto* plain = new AlertController(QStringLiteral("提示"), QStringLiteral("委托成功"));
    plain->addAction(QStringLiteral("确定"), AlertAction::Style::Default);
    AlertController::presentOnKeyWindow(plain, false);
    settle();
    EXPECT_TRUE(Gallery::faultsAtCapture().isEmpty());
    AlertController::dismissPresentedAlerts();
    auto* network = new AlertController(QStringLiteral("提示"), QStringLiteral("当前网络不可用，请检查您的网络设置"));
    network->addAction(QStringLiteral("确定"), AlertAction::Style::Default);
    AlertController::presentOnKeyWindow(network, false);
    settle();
    ASSERT_EQ(Gallery::faultsAtCapture().size(), 1);
    EXPECT_TRUE(Gallery::faultsAtCapture().first().startsWith(QLatin1String("network alert")));
    AlertController::dismissPresentedAlerts();
    settle();
    EXPECT_TRUE(Gallery::faultsAtCapture().isEmpty());

    // A stand-in titled with a class name shows no screen; one titled for traders is a page.
    const struct {
        const char* title;
        bool spoilt;
    } standIns[] = {{"Issue_BuyOrderVC", true}, {"SaleM3_PickOrderViewController", true}, {"行情", false}};
    for (const auto& c : standIns) {
        SCOPED_TRACE(c.title);
        auto* standIn = new PlaceholderViewController(QString::fromUtf8(c.title), QStringLiteral("page 0"), window.get());
        standIn->resize(390, 844);
        standIn->show();
        settle();
        const QStringList faults = Gallery::faultsAtCapture();
        EXPECT_EQ(faults.size(), c.spoilt ? 1 : 0);
        if (c.spoilt && !faults.isEmpty()) {
            EXPECT_TRUE(faults.first().startsWith(QLatin1String("placeholder")));
        }
        delete standIn;
    }
}

// A guide is a fault of the picture; the gallery taps it away through all its steps unless
// the picture is of the guide, and one that will not go is still reported.
TEST_F(GalleryFaultsTest, GuidesAreToldAndTappedAwayUnlessThePictureIsOfThem)
{
    EXPECT_TRUE(isGuidePicture(QStringLiteral("QuoteM6_QueryCommodityVC-guide")));
    EXPECT_FALSE(isGuidePicture(QStringLiteral("QuoteM6_QueryCommodityVC")));
    EXPECT_FALSE(isGuidePicture(QStringLiteral("guide-list")));

    const struct {
        const char* name;
        bool keepGuides, goesOnTap, spoilt;
        int stepsSeen;
    } cases[] = {
        {"a screen under a guide shows without it", false, true, false, 2},
        {"a picture of the guide keeps it", true, true, true, 0},
        {"a guide that stays is reported", false, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = std::make_unique<QWidget>();
        window->resize(390, 844);
        auto* screen = new ViewController(window.get());
        screen->resize(390, 844);
        auto* guide = new TwoStepGuide(window.get(), c.goesOnTap);
        window->show();
        settle();
        ASSERT_EQ(Gallery::faultsAtCapture().size(), 1);
        EXPECT_TRUE(Gallery::faultsAtCapture().first().startsWith(QLatin1String("guide"))) << qPrintable(Gallery::faultsAtCapture().first());

        const QStringList faults = settleForPicture(window.get(), c.keepGuides);
        EXPECT_EQ(faults.size(), c.spoilt ? 1 : 0) << qPrintable(faults.join(u'\n'));
        EXPECT_EQ(guide->stepsSeen, c.stepsSeen);
        EXPECT_EQ(guide->isVisible(), c.spoilt);
    }
}
