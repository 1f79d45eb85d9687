// The base of trade-management screens: keeping a field above the keyboard, the blocking
// indicator and market logos behind the placeholder.
#include "HttpTrade/NetWorkFile.h"
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputView.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TextField.h"
#include "support/FakeHttpServer.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QBuffer>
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
