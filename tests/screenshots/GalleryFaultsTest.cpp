// How the gallery tells a spoilt picture: a spinner left turning, a network-error alert in
// place of the content, a stand-in page named after a class, a first-use guide over the
// screen, an empty list, a web page that failed to load or a blank page; how a picture's
// name says it is meant to show one of these; and how it photographs a screen as a trader
// who has seen its guide meets it.
#include "FrameworkInterface/PlaceholderViewController.h"
#include "TradeKit/FieldGrid.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"
#include "platform/ui/WebPage.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/EmptyState.h"
#include "platform/ui/FirstUseGuide.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/ViewController.h"
#include "screenshots/WholeGallery.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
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

// Stands for a screen with content: no line of it is of one colour, as on no blank page.
class ContentScreen : public ViewController {
public:
    explicit ContentScreen(QWidget* parent) : ViewController(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, Qt::darkBlue);
        g.setColorAt(1, Qt::yellow);
        p.fillRect(rect(), g);
    }
};

// A window of phone size holding one screen with content.
std::unique_ptr<QWidget> windowWithContent()
{
    auto window = std::make_unique<QWidget>();
    window->resize(390, 844);
    (new ContentScreen(window.get()))->resize(390, 844);
    return window;
}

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

    // Any alert stands over the screen the picture is of, whatever it says; one about the
    // network is told apart, since no picture can mean it.
    const struct {
        const char* message;
        const char* fault;
    } alerts[] = {{"委托成功", "alert: 提示 委托成功"},
                  {"获取服务器地址失败!", "alert: 提示 获取服务器地址失败!"},
                  {"当前网络不可用，请检查您的网络设置", "network alert: 提示 当前网络不可用，请检查您的网络设置"}};
    for (const auto& a : alerts) {
        SCOPED_TRACE(a.message);
        auto* alert = new AlertController(QStringLiteral("提示"), QString::fromUtf8(a.message));
        alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default);
        AlertController::presentOnKeyWindow(alert, false);
        settle();
        EXPECT_EQ(Gallery::faultsAtCapture(), QStringList{QString::fromUtf8(a.fault)});
        AlertController::dismissPresentedAlerts();
        settle();
        EXPECT_TRUE(Gallery::faultsAtCapture().isEmpty()) << qPrintable(Gallery::faultsAtCapture().join(u'\n'));
    }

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

// A caption made on a form that is already on screen stays hidden beside its value: it is
// told once, by name; one shown, one hidden on purpose and one under a hidden band are not.
TEST_F(GalleryFaultsTest, APartMadeAfterItsScreenCameUpIsTold)
{
    auto window = windowWithContent();
    auto* screen = new ContentScreen(window.get());
    screen->resize(390, 844);
    auto* form = new QWidget(screen);
    form->setGeometry(0, 100, 390, 300);
    auto* band = new QWidget(screen);
    band->setGeometry(0, 500, 390, 100);
    band->hide();
    window->show();
    settle();
    ASSERT_TRUE(Gallery::faultsAtCapture().isEmpty()) << qPrintable(Gallery::faultsAtCapture().join(u'\n'));

    auto* late = new Label(QStringLiteral("仓库"), form);
    late->setObjectName(QStringLiteral("houseCaption"));
    auto* hiddenOnPurpose = new Label(QStringLiteral("可出金额"), form);
    hiddenOnPurpose->hide();
    new Label(QStringLiteral("暂无"), band);
    settle();
    ASSERT_EQ(Gallery::faultsAtCapture().size(), 1) << qPrintable(Gallery::faultsAtCapture().join(u'\n'));
    EXPECT_TRUE(Gallery::faultsAtCapture().first().startsWith(QLatin1String("never shown")));
    EXPECT_TRUE(Gallery::faultsAtCapture().first().contains(QLatin1String("houseCaption")));

    late->show();
    settle();
    EXPECT_TRUE(Gallery::faultsAtCapture().isEmpty()) << qPrintable(Gallery::faultsAtCapture().join(u'\n'));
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
        const char* picture;
        bool goesOnTap, spoilt;
        int stepsSeen;
    } cases[] = {
        {"a screen under a guide shows without it", "QuoteM6_QueryCommodityVC", true, false, 2},
        {"a picture of the guide keeps it", "QuoteM6_QueryCommodityVC-guide", true, true, 0},
        {"a guide that stays is reported", "QuoteM6_QueryCommodityVC", false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = windowWithContent();
        auto* guide = new TwoStepGuide(window.get(), c.goesOnTap);
        window->show();
        settle();
        ASSERT_EQ(Gallery::faultsAtCapture().size(), 1);
        EXPECT_TRUE(Gallery::faultsAtCapture().first().startsWith(QLatin1String("guide"))) << qPrintable(Gallery::faultsAtCapture().first());

        const QStringList faults = settleForPicture(window.get(), QLatin1String(c.picture));
        EXPECT_EQ(faults.size(), c.spoilt ? 1 : 0) << qPrintable(faults.join(u'\n'));
        EXPECT_EQ(guide->stepsSeen, c.stepsSeen);
        EXPECT_EQ(guide->isVisible(), c.spoilt);
    }
}

// An empty list, the kit's band or a label with the no-data text, is told where it shows;
// one on a page out of sight, or hidden because the list has rows, is not.
TEST_F(GalleryFaultsTest, AnEmptyListIsToldWhereItShows)
{
    auto window = windowWithContent();
    auto* screen = new ContentScreen(window.get());
    screen->resize(390, 844);
    auto* band = NoDataView::over(screen, Bundle(QStringLiteral("YR_IssueM6Bundle")));
    window->show();
    settle();
    EXPECT_TRUE(Gallery::faultsAtCapture().isEmpty()) << qPrintable(Gallery::faultsAtCapture().join(u'\n'));

    band->showForRowCount(0);
    settle();
    ASSERT_EQ(Gallery::faultsAtCapture().size(), 1) << qPrintable(Gallery::faultsAtCapture().join(u'\n'));
    EXPECT_EQ(Gallery::faultsAtCapture().first(), QStringLiteral("empty list in qorv::ViewController"));

    // A page of a pager lies beside the window, out of sight.
    screen->move(390, 0);
    settle();
    EXPECT_TRUE(Gallery::faultsAtCapture().isEmpty()) << qPrintable(Gallery::faultsAtCapture().join(u'\n'));
    screen->move(0, 0);
    band->showForRowCount(3);
    settle();
    EXPECT_TRUE(Gallery::faultsAtCapture().isEmpty());

    // A list that writes the no-data text in a label of its own.
    auto* own = new Label(QStringLiteral("暂无数据"), screen);
    own->setGeometry(0, 200, 390, 40);
    own->show();
    settle();
    ASSERT_EQ(Gallery::faultsAtCapture().size(), 1);
    EXPECT_TRUE(Gallery::faultsAtCapture().first().startsWith(QLatin1String("empty list"))) << qPrintable(Gallery::faultsAtCapture().first());
    own->setText(QStringLiteral("暂无数据的说明"));
    settle();
    EXPECT_TRUE(Gallery::faultsAtCapture().isEmpty());
    // The other lists' words for nothing to show, whole; a figure or a sentence is content.
    const struct {
        const char* text;
        bool empty;
    } texts[] = {{"暂无持仓", true},      {"暂无未成交的指价建仓委托", true}, {"暂无持仓商品", true},
                 {"没有找到相关商品", true}, {" 暂无公告 ", true},               {"持仓 3", false},
                 {"暂无持仓时可建仓", false}};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text);
        own->setText(QString::fromUtf8(t.text));
        settle();
        const QStringList faults = Gallery::faultsAtCapture();
        EXPECT_EQ(faults, t.empty ? QStringList{QStringLiteral("empty list in qorv::ViewController")} : QStringList())
            << qPrintable(faults.join(u'\n'));
    }
    own->setText(QStringLiteral("持仓 3"));

    // A screen's own "nothing here" picture in words of its own ("暂无直客"), once marked, is
    // told as the kit's band is, once, whatever its label says; hidden, it is not.
    auto* picture = new QWidget(screen);
    picture->setGeometry(0, 300, 390, 200);
    emptystate::mark(picture);
    auto* words = new Label(QStringLiteral("暂无数据"), picture);
    words->setGeometry(0, 120, 390, 30);
    picture->show();
    settle();
    ASSERT_EQ(Gallery::faultsAtCapture().size(), 1) << qPrintable(Gallery::faultsAtCapture().join(u'\n'));
    EXPECT_EQ(Gallery::faultsAtCapture().first(), QStringLiteral("empty list in qorv::ViewController"));
    words->setText(QStringLiteral("暂无直客"));
    settle();
    EXPECT_EQ(Gallery::faultsAtCapture().size(), 1);
    picture->hide();
    settle();
    EXPECT_TRUE(Gallery::faultsAtCapture().isEmpty()) << qPrintable(Gallery::faultsAtCapture().join(u'\n'));
}

// A web page whose load failed is told, also after its screen wrote a failure text of its
// own in the page; a web address that loads clears it.
TEST_F(GalleryFaultsTest, AWebPageThatFailedToLoadIsTold)
{
    auto window = windowWithContent();
    auto* page = new FakeWebPage(window.get());
    page->widget()->setGeometry(0, 100, 390, 600);
    window->show();
    settle();
    page->load(QUrl(QStringLiteral("http://127.0.0.1:9/bill/index.html?sessionID=7")));
    page->finishLoad(false);
    settle();
    ASSERT_EQ(Gallery::faultsAtCapture().size(), 1);
    // The address without its query: a session number is no part of a report.
    EXPECT_EQ(Gallery::faultsAtCapture().first(), QStringLiteral("load failure in a window: http://127.0.0.1:9/bill/index.html"));

    page->loadHtml(QStringLiteral("<p>交收页面加载失败</p>"));
    page->finishLoad(true);
    settle();
    EXPECT_EQ(Gallery::faultsAtCapture().size(), 1);

    page->load(QUrl(QStringLiteral("http://127.0.0.1:8088/bill/index.html")));
    page->finishLoad(true);
    settle();
    EXPECT_TRUE(Gallery::faultsAtCapture().isEmpty()) << qPrintable(Gallery::faultsAtCapture().join(u'\n'));
}

// A picture whose lines are nearly all of one colour is blank, a title bar and a line over
// an empty page included; a page of captions, rows or frames is not.
TEST_F(GalleryFaultsTest, ABlankPictureIsTold)
{
    // A title bar with its title, and lines of text: a caption at the left of each line.
    const auto picture = [](bool titleBar, int linesOfText, bool framed) {
        QImage image(390, 844, QImage::Format_RGB32);
        image.fill(QColor(0xf8, 0xf7, 0xf7));
        QPainter p(&image);
        if (titleBar) {
            p.fillRect(0, 0, 390, 44, QColor(0xd0, 0x43, 0x3a));
            p.fillRect(160, 12, 70, 20, Qt::white);
        }
        for (int i = 0; i < linesOfText; ++i) p.fillRect(16, 58 + 28 * i, 70, 18, QColor(0x66, 0x66, 0x66));
        if (framed) p.drawRect(5, 300, 380, 235);
        return image;
    };
    const struct {
        const char* name;
        QImage image;
        bool blank;
    } cases[] = {
        {"a page of one colour", picture(false, 0, false), true},
        {"a title bar over an empty page", picture(true, 0, false), true},
        {"a title bar and one line", picture(true, 1, false), true},
        {"a menu of three lines", picture(true, 3, false), false},
        {"a form of a dozen captions", picture(true, 12, false), false},
        {"a framed panel on an empty page", picture(false, 0, true), false},
        {"no picture at all", QImage(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString told = blankness(c.image);
        EXPECT_EQ(told.startsWith(QLatin1String("blank")), c.blank) << qPrintable(told);
    }
}

// A picture whose name says it shows an empty list, a failure or a blank page is not
// spoilt by it, but must show it.
TEST_F(GalleryFaultsTest, APictureNamedForItsFaultMustShowIt)
{
    EXPECT_EQ(meantFaults(QStringLiteral("SaleM6_OrderCancelVC-empty")), QStringList{QStringLiteral("empty list")});
    EXPECT_EQ(meantFaults(QStringLiteral("Issue_DeliveryWebViewController-web-failed")),
              QStringList{QStringLiteral("load failure")});
    EXPECT_TRUE(meantFaults(QStringLiteral("SaleM6_OrderCancelVC")).isEmpty());
    // The class name is no state: a screen called after emptiness is still judged.
    EXPECT_TRUE(meantFaults(QStringLiteral("empty-list")).isEmpty());

    const struct {
        const char* name;
        const char* picture;
        bool showsEmptyList;
        const char* fault;   // the one fault reported, or none
    } cases[] = {
        {"an empty list nobody asked for", "IssueM6_OrderQueryVC", true, "empty list"},
        {"an empty list the name asks for", "IssueM6_OrderQueryVC-empty", true, nullptr},
        {"a name that asks for an empty list the picture lacks", "IssueM6_OrderQueryVC-empty", false,
         "not as named: no empty list"},
        {"rows as asked", "IssueM6_OrderQueryVC-filled", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = windowWithContent();
        auto* screen = new ContentScreen(window.get());
        screen->resize(390, 844);
        NoDataView::over(screen, Bundle(QStringLiteral("YR_IssueM6Bundle")))->showForRowCount(c.showsEmptyList ? 0 : 5);
        const QStringList faults = settleForPicture(window.get(), QLatin1String(c.picture));
        if (!c.fault) {
            EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
        } else {
            ASSERT_EQ(faults.size(), 1) << qPrintable(faults.join(u'\n'));
            EXPECT_TRUE(faults.first().startsWith(QLatin1String(c.fault))) << qPrintable(faults.first());
        }
    }
}

// A picture named for an alert is not spoilt by one, but must show it; a network alert
// spoils it all the same, since the gallery asks no network.
TEST_F(GalleryFaultsTest, APictureNamedForAnAlertMustShowOne)
{
    EXPECT_EQ(meantFaults(QStringLiteral("TradeManager_TradeMainVC-addressFailed-alert")), QStringList{QStringLiteral("alert")});

    const struct {
        const char* name;
        const char* message;         // the alert shown, or none
        QList<const char*> faults;   // the beginnings of the faults reported, in order
    } cases[] = {
        {"an alert the name asks for", "获取服务器地址失败!", {}},
        {"no alert where the name asks for one", nullptr, {"not as named: no alert"}},
        {"a network alert where the name asks for an alert", "网络繁忙，请稍后再试",
         {"network alert: 提示 网络繁忙", "not as named: no alert"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = windowWithContent();
        window->show();
        settle();
        if (c.message) {
            auto* alert = new AlertController(QStringLiteral("提示"), QString::fromUtf8(c.message));
            alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default);
            AlertController::presentOnKeyWindow(alert, false);
        }
        const QStringList faults = settleForPicture(window.get(), QStringLiteral("TradeManager_TradeMainVC-alert"));
        ASSERT_EQ(faults.size(), c.faults.size()) << qPrintable(faults.join(u'\n'));
        for (qsizetype i = 0; i < faults.size(); ++i)
            EXPECT_TRUE(faults.at(i).startsWith(QString::fromUtf8(c.faults.at(i)))) << qPrintable(faults.at(i));
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// Captions over empty values are told once per screen, naming the captions; once the
// values come, or where the band they stand in is out of sight, they are not.
TEST_F(GalleryFaultsTest, CaptionsOverEmptyValuesAreTold)
{
    auto window = windowWithContent();
    auto* screen = new ContentScreen(window.get());
    screen->resize(390, 844);
    // The bundle has no such keys: a missing key answers the key itself as its caption.
    auto* grid = new FieldGrid(Bundle(QStringLiteral("YR_TurnDateBundle")), QString(),
                               {QStringLiteral("商品代码"), QStringLiteral("商品名称"), QString(), QStringLiteral("交易单位")}, 1,
                               false, screen);
    grid->setGeometry(0, 0, 390, 4 * 26);
    window->show();
    settle();
    EXPECT_EQ(Gallery::faultsAtCapture(),
              QStringList{QStringLiteral("caption without value in qorv::ViewController: 商品代码, 商品名称, 交易单位")});

    const struct {
        const char* name;
        QVariantMap values;
        QStringList faults;
    } cases[] = {
        {"every value came", {{"商品代码", "AG100"}, {"商品名称", "白银"}, {"交易单位", "15"}}, {}},
        {"one value missing",
         {{"商品代码", "AG100"}, {"商品名称", " "}, {"交易单位", "15"}},
         {QStringLiteral("caption without value in qorv::ViewController: 商品名称")}},
        {"a dash is a value", {{"商品代码", "AG100"}, {"商品名称", "--"}, {"交易单位", "0"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->matchDataWith(c.values);
        settle();
        EXPECT_EQ(Gallery::faultsAtCapture(), c.faults) << qPrintable(Gallery::faultsAtCapture().join(u'\n'));
    }

    // Scrolled out of sight, a band of empty values spoils nothing.
    grid->matchDataWith({});
    grid->move(0, 900);
    settle();
    EXPECT_TRUE(Gallery::faultsAtCapture().isEmpty()) << qPrintable(Gallery::faultsAtCapture().join(u'\n'));
}

// Two states of one screen that come out pixel for pixel alike are told, naming the first;
// different screens, groups or pictures are not.
TEST_F(GalleryFaultsTest, StatesOfAScreenThatShowNothingApartAreTold)
{
    const auto picture = [](QColor colour) {
        QImage image(390, 844, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter(&image).fillRect(40, 100, 200, 30, colour);
        return image;
    };
    const QImage red = picture(Qt::red), green = picture(Qt::green);
    const struct {
        const char* group;
        const char* name;
        QImage image;
        const char* twin;   // the earlier picture it repeats, or none
    } shots[] = {
        {"QuoteM6", "QuoteM6_MainViewController", red, nullptr},
        {"QuoteM6", "QuoteM6_MainViewController-rising", red, "QuoteM6_MainViewController"},
        {"QuoteM6", "QuoteM6_MainViewController-falling", green, nullptr},
        {"QuoteM6", "QuoteM6_MainViewController-level", green.convertToFormat(QImage::Format_RGB32),
         "QuoteM6_MainViewController-falling"},
        // Another screen, or the same screen in another library, may look alike.
        {"QuoteM6", "QuoteM6_OrderCancelVC", red, nullptr},
        {"QuoteM3", "QuoteM6_MainViewController-rising", red, nullptr},
        // The same picture drawn again is no second state.
        {"QuoteM6", "QuoteM6_MainViewController", red, nullptr},
    };
    StateTwins twins;
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.name);
        const QString twin = twins.sameAs(QLatin1String(shot.group), QLatin1String(shot.name), shot.image);
        EXPECT_EQ(twin, shot.twin ? QString::fromLatin1(shot.twin) : QString());
    }
    EXPECT_TRUE(twins.fault(QStringLiteral("QuoteM6"), QStringLiteral("QuoteM6_MainViewController-steady"), red)
                    .startsWith(QLatin1String("same picture as QuoteM6_MainViewController")));
}
