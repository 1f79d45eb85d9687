// The screens every trading module builds on: the module base (keyboard shift, title and
// commodity names through the module's hooks), the alert sheet and the title-tab frame.
#include "FrameworkInterface/PlaceholderViewController.h"
#include "platform/Clock.h"
#include "TradeKit/CustomAlertVC.h"
#include "TradeKit/ModuleBaseVC.h"
#include "TradeKit/TitleTabFrameVC.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/View.h"
#include "support/UiTestSupport.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPointer>

#include <QLabel>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const ModuleProfile kModule{QStringLiteral("KitM6_"), QStringLiteral("4"), QStringLiteral("Kit_"),
                            QStringLiteral("TradeKitBundle"), QStringLiteral("KitM6"), QStringLiteral("KitM6")};

// A page that counts how often it is made.
class CountingPage : public ViewController {
public:
    static inline int made = 0;
    CountingPage() { ++made; }
};

class ModuleScreensTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        CountingPage::made = 0;
        Storyboard::registerScreen(QStringLiteral("KitM6_Pages"), QStringLiteral("KitM6_OneVC"), [] { return new CountingPage; });
        Storyboard::registerScreen(QStringLiteral("KitM6_Pages"), QStringLiteral("KitM6_TwoVC"), [] { return new CountingPage; });
        window = std::make_unique<MainWindow>();
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    void TearDown() override
    {
        Storyboard::remove(QStringLiteral("KitM6_Pages"));
        window.reset();
        settle();
        QorvTest::TearDown();
    }

    QList<TitleTabFrameVC::Page> pages() const
    {
        return {{QStringLiteral("one"), QStringLiteral("KitM6_Pages"), QStringLiteral("KitM6_OneVC")},
                {QStringLiteral("two"), QStringLiteral("KitM6_Pages"), QStringLiteral("KitM6_TwoVC")},
                {QStringLiteral("three"), QStringLiteral("KitM6_Pages"), QStringLiteral("KitM6_NotBuiltVC")}};
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(ModuleScreensTest, TheKeyboardShiftKeepsTheFieldSixtyPointsAboveTheKeyboard)
{
    auto* screen = new ModuleBaseVC(kModule, {});
    window->setRootViewController(screen);
    settle();
    auto* field = new QLineEdit(screen);
    field->setGeometry(10, 500, 200, 30);
    field->show();
    const QRect origin = screen->geometry();
    screen->adaptKeyboardHeightByTextField(field);
    const qreal fieldTop = View::rectInWindow(field).top();

    // 59 points above the keyboard's top: up by 1.
    EXPECT_EQ(screen->keyboardWasShown(fieldTop + 59), 1);
    EXPECT_EQ(screen->geometry().top(), -1);
    screen->recoverViewFrame();
    EXPECT_EQ(screen->geometry(), origin);

    // 60 points above: stays, and the next recover only ends editing.
    screen->adaptKeyboardHeightByTextField(field);
    EXPECT_EQ(screen->keyboardWasShown(fieldTop + 60), 0);
    EXPECT_TRUE(screen->needNotToChangeFrame());
    screen->setGeometry(origin.translated(0, 5));   // moved by something else: left alone
    screen->recoverViewFrame();
    EXPECT_EQ(screen->geometry(), origin.translated(0, 5));
}

// Under a navigation bar the screen does not start at the window's top: a lift moves it up
// from where it stands, and ending an edit that never lifted it leaves it there.
TEST_F(ModuleScreensTest, TheKeyboardShiftStartsFromWhereTheScreenStands)
{
    auto* holder = new QWidget(window.get());
    holder->setGeometry(window->rect());
    holder->show();
    auto* screen = new ModuleBaseVC(kModule, {});
    screen->setParent(holder);
    screen->setGeometry(0, 44, 390, 600);
    screen->show();
    settle();
    auto* field = new QLineEdit(screen);
    field->setGeometry(10, 500, 200, 30);
    field->show();
    const QRect origin = screen->geometry();

    screen->adaptKeyboardHeightByTextField(field);
    screen->recoverViewFrame();
    EXPECT_EQ(screen->geometry(), origin) << "ending an edit that never lifted the screen";

    screen->adaptKeyboardHeightByTextField(field);
    const qreal fieldTop = View::rectInWindow(field).top();
    EXPECT_EQ(screen->keyboardWasShown(fieldTop + 50), 10);
    EXPECT_EQ(screen->geometry(), origin.translated(0, -10));
    screen->recoverViewFrame();
    EXPECT_EQ(screen->geometry(), origin);
}

TEST_F(ModuleScreensTest, TitleAndCommodityNamesComeFromTheModulesHooks)
{
    ModuleBaseVC::Hooks hooks;
    hooks.titleNames = [] { return ModuleBaseVC::TitleNames{QStringLiteral("m1"), QStringLiteral("t1")}; };
    hooks.commodityName = [](const QString& id) {
        if (id == QLatin1String("C4")) return QStringLiteral("商品4");
        return QString();   // unknown, or listed without a name
    };
    auto* screen = new ModuleBaseVC(kModule, hooks);
    window->setRootViewController(screen);
    settle();
    EXPECT_EQ(screen->getCommodityNameWithCommodityID(QStringLiteral("C4")), QStringLiteral("商品4"));
    EXPECT_EQ(screen->getCommodityNameWithCommodityID(QStringLiteral("C8")), QStringLiteral("C8")) << "the ID itself";
    EXPECT_EQ(ModuleBaseVC::stringFormatWithNumber(QStringLiteral("1234567.891")), QStringLiteral("1,234,567.89"));
    EXPECT_EQ(ModuleBaseVC::stringWithString(QStringLiteral("0.0005"), QStringLiteral("1")), QStringLiteral("0.05%"));
    screen->setLogoTitle(QString());
    ASSERT_TRUE(screen->traderIdLabel());
    EXPECT_TRUE(screen->traderIdLabel()->text().contains(QStringLiteral("t1")));

    auto* bare = new ModuleBaseVC(kModule, {});
    window->setRootViewController(bare);
    settle();
    EXPECT_EQ(bare->getCommodityNameWithCommodityID(QStringLiteral("C4")), QStringLiteral("C4")) << "no hook: the ID";
    bare->setLogoTitle(QString());   // no hook: an empty bar, no crash
}

TEST_F(ModuleScreensTest, TheCustomAlertSheetRunsItsBlocks)
{
    Clock::setCurrent(std::make_shared<ManualClock>());
    auto* root = new ViewController;
    window->setRootViewController(root);
    settle();
    const struct {
        const char* name;
        std::function<void(CustomAlertVC*)> act;
        int confirms, cancels;
        bool staysUp;
    } cases[] = {
        {"confirm keeps the sheet", [](CustomAlertVC* s) { s->confirmButton()->click(); }, 1, 0, true},
        {"cancel closes it", [](CustomAlertVC* s) { s->cancelButton()->click(); }, 0, 1, false},
        {"a tap on the background closes it",
         [](CustomAlertVC* s) { tap(s->backView(), QPoint(3, 3)); }, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<CustomAlertVC> sheet = new CustomAlertVC(kModule, {});
        root->presentViewController(sheet, false);
        settle();
        auto* content = new QWidget;
        sheet->initBaseViewWithTitle(QStringLiteral("交收"), QStringLiteral("确认"), QColor(233, 50, 51),
                                     QStringLiteral("取消"), content, 120);
        int confirms = 0, cancels = 0;
        sheet->confirmBlock = [&] { ++confirms; };
        sheet->cancelBlock = [&] { ++cancels; };
        EXPECT_EQ(sheet->mainView()->height(), 120 + CustomAlertVC::kChromeHeight);
        EXPECT_EQ(content->parentWidget(), sheet->alertContentView());
        readDialog();
        c.act(sheet);
        settle();
        EXPECT_EQ(confirms, c.confirms);
        EXPECT_EQ(cancels, c.cancels);
        EXPECT_EQ(root->presentedViewController() == sheet.data() && sheet, c.staysUp);
        if (sheet && root->presentedViewController()) root->dismissViewController(false);
        settle();
    }
}

// A sheet whose content is taller than the window gives up content, never its buttons: in
// a short window they stand inside it and answer a click; a long title is laid out as a
// line's worth.
TEST_F(ModuleScreensTest, ACustomAlertSheetTallerThanTheWindowKeepsItsButtonsInIt)
{
    Clock::setCurrent(std::make_shared<ManualClock>());
    auto* root = new ViewController;
    window->resize(390, 400);
    window->setRootViewController(root);
    settle();
    QPointer<CustomAlertVC> sheet = new CustomAlertVC(kModule, {});
    root->presentViewController(sheet, false);
    settle();
    sheet->initBaseViewWithTitle(QString(1024 * 1024, u'长'), QStringLiteral("确认"), QColor(233, 50, 51),
                                 QStringLiteral("取消"), new QWidget, 600);
    int confirms = 0;
    sheet->confirmBlock = [&] { ++confirms; };
    settle();
    EXPECT_LE(sheet->alertTitleLabel()->text().size(), 201);
    for (Button* b : {sheet->confirmButton(), sheet->cancelButton()}) {
        const QRect at(b->mapTo(window.get(), QPoint()), b->size());
        EXPECT_TRUE(window->rect().contains(at)) << at.y() << ".." << at.bottom();
    }
    readDialog();
    EXPECT_EQ(tapOnTop(sheet->confirmButton(), sheet->confirmButton()->rect().center()), sheet->confirmButton());
    settle();
    EXPECT_EQ(confirms, 1);
    if (sheet && root->presentedViewController()) root->dismissViewController(false);
    settle();
}

// The sheet dims the screen it asks about and leaves it in sight: what lies beside the sheet
// is the screen's own colour, darkened, not a flat grey over a white ground.
TEST_F(ModuleScreensTest, TheCustomAlertSheetLeavesTheScreenInSight)
{
    auto* root = new ViewController;
    root->setBackgroundColor(QColor(0, 160, 0));
    window->resize(390, 844);
    window->setRootViewController(root);
    settle();
    auto* sheet = new CustomAlertVC(kModule, {});
    root->presentViewController(sheet, false);
    settle();
    sheet->initBaseViewWithTitle(QStringLiteral("交收"), QStringLiteral("确认"), QColor(233, 50, 51),
                                 QStringLiteral("取消"), new QWidget, 50);
    settle();
    const QImage shown = window->grab().toImage();
    // Well above the sheet, which sits in the middle.
    const QColor beside = shown.pixelColor(root->mapTo(window.get(), QPoint(root->width() / 2, 20)));
    EXPECT_GT(beside.green(), 0);
    EXPECT_LT(beside.green(), 160) << "dimmed";
    EXPECT_EQ(beside.red(), 0);
    EXPECT_EQ(beside.blue(), 0);
    root->dismissViewController(false);
    settle();
}

// The content a screen hands the sheet follows the sheet's width: a message centred in it
// stays whole inside the sheet when the window settles narrower than it was when the sheet
// was filled ("确认摘牌此挂牌？" was cut at the sheet's right edge), and wider again.
TEST_F(ModuleScreensTest, TheCustomAlertContentFollowsTheSheetsWidth)
{
    auto* root = new ViewController;
    window->resize(640, 844);
    window->setRootViewController(root);
    settle();
    auto* sheet = new CustomAlertVC(kModule, {});
    root->presentViewController(sheet, false);
    settle();
    auto* message = new QLabel(QStringLiteral("确认摘牌此挂牌？"));
    message->setAlignment(Qt::AlignCenter);
    sheet->initBaseViewWithTitle(QStringLiteral("摘牌确认"), QStringLiteral("确定"), QColor(233, 50, 51),
                                 QStringLiteral("取消"), message, 60);
    for (int width : {390, 320, 640}) {
        SCOPED_TRACE(width);
        window->resize(width, 844);
        settle();
        ASSERT_EQ(sheet->width(), width);
        EXPECT_EQ(message->geometry(), sheet->alertContentView()->rect());
        // The text's own extent, centred in the content, lies inside the sheet.
        const int textWidth = message->fontMetrics().horizontalAdvance(message->text());
        const QPoint left = message->mapTo(sheet->mainView(), QPoint((message->width() - textWidth) / 2, 0));
        EXPECT_GE(left.x(), 0);
        EXPECT_LE(left.x() + textWidth, sheet->mainView()->width());
    }
    root->dismissViewController(false);
    settle();
}

// A frame makes a page at its first showing, or every page when it loads; a page whose
// screen is not built shows a placeholder.
TEST_F(ModuleScreensTest, TitleTabFrameMakesPagesAtFirstShowingOrAllAtLoad)
{
    const struct {
        const char* name;
        TitleTabFrameVC::PageMaking making;
        int madeAtShowing;
    } cases[] = {
        {"at first showing", TitleTabFrameVC::PageMaking::AtFirstShowing, 1},
        {"all at load", TitleTabFrameVC::PageMaking::AllAtLoad, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CountingPage::made = 0;
        auto* frame = new TitleTabFrameVC(kModule, {}, pages(), QString(), c.making);
        window->setRootViewController(new NavigationController(frame));
        settle();
        EXPECT_EQ(frame->currentPage(), 0);
        EXPECT_EQ(CountingPage::made, c.madeAtShowing);
        EXPECT_EQ(frame->titleLabel(0)->textColor(), TitleTabFrameVC::kSelectedTitleColor);
        frame->titleButton(2)->click();
        settle();
        EXPECT_EQ(frame->currentPage(), 2);
        EXPECT_TRUE(qobject_cast<PlaceholderViewController*>(frame->pageController(2))) << "not built: a placeholder";
        EXPECT_EQ(frame->titleLabel(0)->textColor(), QColor(Qt::black));
        frame->titleButton(1)->click();
        frame->titleButton(1)->click();
        settle();
        EXPECT_EQ(CountingPage::made, 2) << "a page is made once and kept";
        frame->buttonTitleClicked(7);
        EXPECT_EQ(frame->currentPage(), 1) << "a tag that names no page changes nothing";
    }
}

// Five titles share a phone's width and each shows whole, a five-character one included, in
// the bar's own size.
TEST_F(ModuleScreensTest, FiveTitlesShowWholeOnAPhone)
{
    TitleTabBar bar({QStringLiteral("现货可回购"), QStringLiteral("现货即期"), QStringLiteral("持牌明细"),
                     QStringLiteral("撤单"), QStringLiteral("查询")});
    bar.resize(390, TitleTabBar::kTitleHeight);
    bar.layoutTitles();
    for (int i = 0; i < bar.count(); ++i) {
        const Label* title = bar.label(i);
        SCOPED_TRACE(title->text().toStdString());
        EXPECT_EQ(title->labelFont().pixelSize(), 15);
        EXPECT_LE(QFontMetricsF(title->effectiveFont()).horizontalAdvance(title->text()), title->width());
    }
}

// The underline is one title wide and centred under the chosen title.
TEST_F(ModuleScreensTest, UnderlineLiesUnderTheChosenTitle)
{
    const struct {
        int width;
        qint64 index;
        int count;
        QRect rect;
    } cases[] = {
        {390, 0, 5, QRect(0, 37, 78, 2)},
        {390, 4, 5, QRect(312, 37, 78, 2)},
        {390, 1, 3, QRect(130, 37, 130, 2)},
        {391, 1, 2, QRect(196, 37, 195, 2)},   // odd widths: the centre rounds down
    };
    for (const auto& c : cases)
        EXPECT_EQ(TitleTabBar::underlineRect(c.width, c.index, c.count), c.rect) << c.width << " " << c.index << "/" << c.count;
}

} // namespace
