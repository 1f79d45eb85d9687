// The base of trade-management screens: keeping a field above the keyboard, the blocking
// indicator and market logos behind the placeholder.
#include "HttpTrade/NetWorkFile.h"
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TextField.h"
#include "support/FakeHttpServer.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace qorv;

using qorv::test::runOnWorker;

namespace {

class Screen : public TradeManagerBaseVC {
public:
    Screen()
    {
        field = new TextField(this);
        field->setGeometry(10, 500, 200, 30);
        button = new Button(QStringLiteral("go"), this);
        button->setGeometry(10, 100, 200, 44);
        image = new ImageView(this);
        image->setGeometry(10, 200, 40, 40);
    }
    TextField* field;
    Button* button;
    ImageView* image;
};

class TradeManagerBaseVCTest : public test::ScreenInWindowTest<Screen> {
protected:
    int rootY() const { return window->rootViewController()->y(); }
    int fieldTop() const { return screen->field->mapTo(window->rootViewController(), QPoint(0, 0)).y(); }
};

// The title is never cut: one longer than the 150-point view gets the width it wants, and
// one the bar cannot hold beside its buttons at the window's narrowest is set smaller; a
// title with the room keeps its 18 points.
TEST_F(TradeManagerBaseVCTest, TheTitleShowsWholeBesideTheBarsButtons)
{
    const struct {
        const char* title;
        int width;
        bool fullSize;
    } cases[] = {{"添加账户", 390, true},
                 {"添加账户", 320, true},
                 {"《账号绑定服务协议》", 390, true},
                 {"《账号绑定服务协议》", 320, true},
                 {"演示网上银行个人网上银行服务", 390, true},
                 {"演示网上银行个人网上银行服务", 320, false}};
    // Pushed, so the bar shows the back arrow on its left and the button on its right.
    auto* titled = new Screen;
    titled->navigationItem()->setRightBarButtonItem(new BarButtonItem(QStringLiteral("注册"), BarButtonItem::Style::Plain, titled));
    nav->pushViewController(titled, false);
    test::settle();
    NavigationBar* bar = nav->navigationBar();
    ASSERT_TRUE(bar->isBackButtonShown());
    ASSERT_EQ(bar->rightItemViews().size(), 1);
    for (const auto& c : cases) {
        const QString title = QString::fromUtf8(c.title);
        SCOPED_TRACE(QStringLiteral("%1 at %2").arg(title).arg(c.width).toStdString());
        window->resize(c.width, window->height());
        titled->setNavigationItemTitle(title);
        test::settle();
        QWidget* view = bar->titleView();
        ASSERT_TRUE(view);
        auto* label = view->findChild<Label*>();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), title);
        const QFont drawn = label->effectiveFont();
        EXPECT_LE(QFontMetricsF(drawn).horizontalAdvance(title), label->width());
        EXPECT_LE(label->mapTo(bar, QPoint(label->width(), 0)).x(), bar->width());
        EXPECT_EQ(drawn.pixelSize() == 18, c.fullSize) << drawn.pixelSize();
        EXPECT_FALSE(view->geometry().intersects(bar->rightItemViews().first()->geometry()));
    }
}

TEST_F(TradeManagerBaseVCTest, KeyboardShiftKeepsTheRegisteredFieldAboveTheKeyboard)
{
    // Nothing registered: nothing moves.
    screen->keyboardWasShown(fieldTop());
    test::settle();
    EXPECT_EQ(rootY(), 0);

    // A field far enough above the keyboard: nothing moves, and the registration is used up.
    screen->adaptKeyboardHeightByTextField(screen->field);
    screen->keyboardWasShown(fieldTop() + 64);
    test::settle();
    EXPECT_EQ(rootY(), 0);
    screen->keyboardWasShown(fieldTop());
    test::settle();
    EXPECT_EQ(rootY(), 0);

    // A covered field: the root goes up so the field ends 64 points above the keyboard.
    const int keyboardTop = fieldTop() + 20;
    screen->adaptKeyboardHeightByTextField(screen->field);
    screen->keyboardWasShown(keyboardTop);
    test::settle();
    EXPECT_EQ(rootY(), -44);
    // Once per registration.
    screen->keyboardWasShown(keyboardTop - 200);
    test::settle();
    EXPECT_EQ(rootY(), -44);

    // The toolbar's done item puts it back.
    screen->recoverViewFrame();
    test::settle();
    EXPECT_EQ(rootY(), 0);
}

TEST_F(TradeManagerBaseVCTest, ToolbarOnEveryFieldAndItsDoneItemPutsTheScreenBack)
{
    auto* second = new TextField(screen);
    screen->addToolbarToKeyboard();
    auto* toolbar = qobject_cast<UIKeyboardCustomView*>(InputViews::inputAccessoryView(screen->field));
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(InputViews::inputAccessoryView(second), toolbar);
    screen->adaptKeyboardHeightByTextField(screen->field);
    screen->keyboardWasShown(fieldTop());
    test::settle();
    ASSERT_LT(rootY(), 0);
    toolbar->toolbarButtonTap(toolbar->doneItem());
    test::settle();
    EXPECT_EQ(rootY(), 0);
}

TEST_F(TradeManagerBaseVCTest, IndicatorBlocksTouchesWhileShown)
{
    const QPoint onButton = screen->button->geometry().center();
    screen->hideActivityIndicatorView();
    EXPECT_EQ(screen->activityIndicatorView(), nullptr);
    EXPECT_EQ(screen->childAt(onButton), screen->button);

    screen->showActivityIndicatorView();
    test::settle();
    ASSERT_NE(screen->activityIndicatorView(), nullptr);
    QWidget* under = screen->childAt(onButton);
    EXPECT_TRUE(under == screen->activityIndicatorView() || screen->activityIndicatorView()->isAncestorOf(under));

    screen->hideActivityIndicatorView();
    EXPECT_EQ(screen->childAt(onButton), screen->button);
    ProgressHUD* first = screen->activityIndicatorView();
    screen->showActivityIndicatorView();
    EXPECT_EQ(screen->activityIndicatorView(), first) << "made once, shown again";
}

test::FakeReply pngReply(QColor colour)
{
    test::FakeReply reply;
    reply.contentType = QStringLiteral("image/png");
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    QBuffer buffer(&reply.body);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return reply;
}

TEST_F(TradeManagerBaseVCTest, LogoAddressIsTrimmedAndServedFromTheCache)
{
    test::FakeHttpServer files;
    files.setDefaultReply(pngReply(Qt::red));
    const QString url = files.url(QStringLiteral("/logo/3086.png"));
    ASSERT_FALSE(runOnWorker([&] { return NetWorkFile::getImageWithUrl(url); }).isNull());
    ASSERT_EQ(files.requestCount(), 1);

    TradeManagerBaseVC::setImageWithImageView(screen->image, QStringLiteral("/3086.png \n"), files.url(QStringLiteral("/logo")));
    EXPECT_EQ(screen->image->image().toImage().pixelColor(0, 0), QColor(Qt::red));
    test::settle();
    EXPECT_EQ(files.requestCount(), 1);

    // A nil address leaves the view as it is.
    TradeManagerBaseVC::setImageWithImageView(screen->image, QString(), files.url(QStringLiteral("/logo")));
    EXPECT_EQ(screen->image->image().toImage().pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(TradeManagerBaseVCTest, ClearedImageViewStaysEmptyAfterTheDownload)
{
    test::FakeHttpServer files;
    files.setDefaultReply(pngReply(Qt::blue));
    TradeManagerBaseVC::setImageWithImageView(screen->image, QStringLiteral("/a.png"), files.url(QStringLiteral("/m")));
    EXPECT_FALSE(screen->image->image().isNull()) << "the placeholder";
    screen->image->setImage(QPixmap());
    ASSERT_TRUE(test::pumpUntil([&] { return !NetWorkFile::getLocalImageWithURL(files.url(QStringLiteral("/m/a.png"))).isNull(); }));
    test::settle();
    EXPECT_TRUE(screen->image->image().isNull());

    // Not cleared: the download replaces the placeholder.
    auto* other = new ImageView(screen);
    TradeManagerBaseVC::setImageWithImageView(other, QStringLiteral("/b.png"), files.url(QStringLiteral("/m")));
    ASSERT_TRUE(test::pumpUntil([&] { return other->image().toImage().pixelColor(0, 0) == QColor(Qt::blue); }));
}

} // namespace
