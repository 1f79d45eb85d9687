/*
 * Exercises the kit's smaller services on real widgets: notifications and their banner, the
 * two-line title, keyboard toolbars, the text field's edit menu, the server notice, and the
 * corner, border and frame helpers. The widget tests share KitTest's window, navigation controller
 * and screen, while the helper tests at the end do without them. Where a call leaves its work to
 * the main queue, the test runs that queue with settle() or pumpUntil() before it reads the
 * outcome. The notifier is one object for the whole process, so the fixture empties it around each
 * test.
 */
#include "KitTestSupport.h"

#include "SharedUI/QORVUtilLocalNotification.h"
#include "SharedUI/ServerName.h"
#include "SharedUI/UIKeyboardCustomView.h"
#include "SharedUI/UIViewUtil.h"
#include "SharedUI/Util_TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LocalNotifier.h"
#include "platform/ui/View.h"

#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

class KitServicesTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        // Without this, a notification delivered by an earlier test would count in delivered() and
        // break the exact sizes asserted below.
        LocalNotifier::instance().reset();
    }
    void TearDown() override
    {
        LocalNotifier::instance().reset();
        KitTest::TearDown();
    }
};

TEST_F(KitServicesTest, localNotificationFromAPollingThreadBecomesABanner)
{
    // The calls come from a thread with no event loop of its own, so the banner can appear only if
    // the work is handed to the GUI thread.
    std::thread poller([] {
        QORVUtilLocalNotification::sendNotificationWithTitle(QStringLiteral("交易通知"), QStringLiteral("您的委托单 1002 已成交"));
        QORVUtilLocalNotification::sendNotificationWithTitle(QStringLiteral("空"), QString(""));   // nothing to say
    });
    // Joined before pumping, so both requests have been made by the time the GUI thread looks for
    // a banner.
    poller.join();
    ASSERT_TRUE(pumpUntil([] { return !NotificationBanner::banners().isEmpty(); }));
    // The first banner ends the wait above. Another run of the queue gives the empty message time
    // to show up, so that the count of 1 really proves it was dropped.
    settle();
    const QList<LocalNotification> delivered = LocalNotifier::instance().delivered();
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered[0].alertBody, QStringLiteral("您的委托单 1002 已成交"));
    EXPECT_EQ(delivered[0].userInfo.value(QStringLiteral("title")).toString(), QStringLiteral("交易通知"));
    EXPECT_EQ(delivered[0].applicationIconBadgeNumber, 1);
    EXPECT_EQ(delivered[0].alertLaunchImage, QStringLiteral("Default-568h.png"));
    EXPECT_TRUE(delivered[0].hasAction);
    NotificationBanner* banner = NotificationBanner::banners().first();
    EXPECT_EQ(banner->title(), QStringLiteral("交易通知"));
    EXPECT_EQ(banner->message(), QStringLiteral("您的委托单 1002 已成交"));
    // The banner hangs on the window itself, not on the screen being shown.
    EXPECT_EQ(banner->parentWidget(), window.get());
}

TEST_F(KitServicesTest, aNotificationWithoutTitleCarriesNoUserInfoAndClosesTheKeyboard)
{
    // The toolbar and the focus come first, so that there is an open panel for the notification to
    // close.
    auto* field = new Util_TextField(screen);
    field->setHiddenInputAssetView(false);
    InputViews::becomeFirstResponder(field);
    ASSERT_NE(InputViews::activePanel(), nullptr);
    QORVUtilLocalNotification::sendNotificationWithTitle(QString(), QStringLiteral("系统广播"));
    EXPECT_TRUE(LocalNotifier::instance().delivered().isEmpty());   // later, on the main queue
    settle();
    ASSERT_EQ(LocalNotifier::instance().delivered().size(), 1);
    EXPECT_TRUE(LocalNotifier::instance().delivered()[0].userInfo.isEmpty());
    EXPECT_EQ(InputViews::activePanel(), nullptr);
}

TEST_F(KitServicesTest, twoLineTitleOfATradingScreen)
{
    // The second argument selects how much is taken off the width: 375 - 95 = 280 for 11, 375 -
    // 160 = 215 for 10. The labels below use the inset of 95.
    EXPECT_EQ(QorvUtilBaseViewController::logoTitleLineWidth(375, 11), 280);
    EXPECT_EQ(QorvUtilBaseViewController::logoTitleLineWidth(375, 10), 215);
    // Two bars are involved: this one, set on the screen, receives the title colour, while the
    // controller's own bar shows the title view and the title font.
    auto* bar = new NavigationBar(screen);
    screen->navigationBar = bar;
    screen->setLogoTitle(QString(), QStringLiteral("黄金交易中心"), QString());
    QWidget* titleView = screen->navigationItem()->titleView();
    ASSERT_NE(titleView, nullptr);
    EXPECT_EQ(nav->navigationBar()->titleView(), titleView);
    EXPECT_EQ(screen->marketNameLabel()->text(), QStringLiteral("黄金交易中心"));
    EXPECT_EQ(screen->marketNameLabel()->geometry(), QRect(10, 0, 390 - 95, 21));
    // A null third text leaves the second label empty but still laid out, directly under the first
    // at y = 21.
    EXPECT_TRUE(screen->traderIdLabel()->text().isEmpty());
    EXPECT_EQ(screen->traderIdLabel()->geometry(), QRect(10, 21, 390 - 95, 21));
    EXPECT_EQ(screen->traderIdLabel()->labelFont().pixelSize(), 13);
    EXPECT_EQ(bar->titleColor(), Qt::white);

    // A plain title later: the two lines stay in front, as on the phone.
    screen->setLogoTitle(QStringLiteral("委托"), QString(), QString());
    EXPECT_EQ(screen->title(), QStringLiteral("委托"));
    EXPECT_EQ(nav->navigationBar()->titleView(), titleView);
    EXPECT_EQ(nav->navigationBar()->titleFont().pixelSize(), 17);
}

// Records the tag of each tapped item. The test deletes it while it is still set as the toolbar's
// delegate.
class ToolbarListener : public QObject, public UIKeyboardViewDelegate {
public:
    QList<int> tags;
    void toolbarButtonTap(BarButtonItem* item) override { tags.append(item->tag()); }
};
// Overrides nothing, so a tap ends in the interface's default method.
class Deaf : public UIKeyboardViewDelegate {};

TEST_F(KitServicesTest, keyboardToolbarForwardsTheDoneItem)
{
    auto* listener = new ToolbarListener;
    // Both fields are in place before the toolbar is added; a single toolbar then serves as
    // accessory view of the two.
    auto* price = new TextField(screen);
    auto* quantity = new TextField(screen);
    UIKeyboardCustomView* toolbar = UIKeyboardCustomView::addToolbarToKeyboard(screen, listener);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->size(), QSize(screen->width(), 38));
    EXPECT_EQ(InputViews::inputAccessoryView(price), toolbar);
    EXPECT_EQ(InputViews::inputAccessoryView(quantity), toolbar);
    EXPECT_EQ(toolbar->doneItem()->tag(), 3);
    EXPECT_EQ(toolbar->doneItem()->title(), QStringLiteral("确定"));
    // Goes through the visible button once; the later checks trigger the item directly.
    toolbar->keyboardToolbar()->buttonForItem(toolbar->doneItem())->click();
    EXPECT_EQ(listener->tags, QList<int>{3});

    delete listener;   // a delegate that has gone is not called
    toolbar->doneItem()->trigger();
    Deaf deaf;
    toolbar->setDelegate(&deaf);
    toolbar->doneItem()->trigger();   // a delegate that does not listen hears nothing
    // deaf is a local of this test, so the toolbar must not keep pointing to it.
    toolbar->setDelegate(nullptr);
    toolbar->doneItem()->trigger();
}

TEST_F(KitServicesTest, textFieldToolbarConfirmsLaterAndClosesTheKeyboard)
{
    auto* field = new Util_TextField(screen);
    EXPECT_EQ(field->keyboardToolbar(), nullptr);
    // The flag is negative: false installs the toolbar, true takes it away again, as the end of
    // this test checks.
    field->setHiddenInputAssetView(false);
    ASSERT_NE(field->keyboardToolbar(), nullptr);
    EXPECT_EQ(InputViews::inputAccessoryView(field), field->keyboardToolbar());
    const QList<BarButtonItem*> items = field->keyboardToolbar()->items();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->title(), QStringLiteral("取消"));
    EXPECT_EQ(items[2]->title(), QStringLiteral("确定"));
    EXPECT_EQ(items[2]->tag(), 3);

    // No target: confirm only closes the keyboard.
    InputViews::becomeFirstResponder(field);
    items[2]->trigger();
    EXPECT_EQ(InputViews::activePanel(), nullptr);

    QObject target;
    QList<Util_TextField*> confirmed;
    // The items fetched earlier are triggered again below, so setting a target must leave the
    // existing toolbar items alive.
    field->addToolbar(&target, [&](Util_TextField* f) { confirmed.append(f); });
    InputViews::becomeFirstResponder(field);
    items[2]->trigger();
    EXPECT_TRUE(confirmed.isEmpty());   // on the next pass of the main queue
    EXPECT_EQ(InputViews::activePanel(), nullptr);
    settle();
    EXPECT_EQ(confirmed, QList<Util_TextField*>{field});

    InputViews::becomeFirstResponder(field);
    items[0]->trigger();   // cancel
    EXPECT_EQ(InputViews::activePanel(), nullptr);
    // A confirmation arrives late, so an unchanged count proves nothing about cancel until the
    // queue has run.
    settle();
    EXPECT_EQ(confirmed.size(), 1);

    field->setHiddenInputAssetView(true);
    EXPECT_EQ(field->keyboardToolbar(), nullptr);
    EXPECT_EQ(InputViews::inputAccessoryView(field), nullptr);
}

TEST_F(KitServicesTest, textFieldOffersNoEditMenuUnlessAllowed)
{
    auto* field = new Util_TextField(screen);
    // Text is present and selected, so a refusal cannot be put down to there being nothing to copy
    // or cut.
    field->setText(QStringLiteral("123456"));
    field->selectAll();
    using A = Util_TextField::EditAction;
    for (A a : {A::Copy, A::Cut, A::Paste, A::Select, A::SelectAll, A::Delete}) EXPECT_FALSE(field->canPerformAction(a));
    EXPECT_EQ(field->contextMenuPolicy(), Qt::NoContextMenu);
    field->setAllowCopy(true);
    EXPECT_TRUE(field->canPerformAction(A::Copy));
    EXPECT_TRUE(field->canPerformAction(A::SelectAll));
    // Copying is still allowed at this point; the echo mode overrides that permission.
    field->setEchoMode(QLineEdit::Password);
    EXPECT_FALSE(field->canPerformAction(A::Copy));   // a password is never copied
    field->setPlaceHolderColor(QColor(1, 2, 3));
    EXPECT_EQ(field->palette().color(QPalette::PlaceholderText), QColor(1, 2, 3));
}

TEST_F(KitServicesTest, serverNameNoticeFadesAndLeaves)
{
    // Held in a QPointer because the notice deletes itself once it has faded.
    QPointer<QWidget> notice = ServerName::showServerName(QStringLiteral("行情服务器1"), screen.data());
    ASSERT_TRUE(notice);
    // Centred across and 150 points above the bottom: x = (390 - 150) / 2 = 120, y = 844 - 150 =
    // 694.
    EXPECT_EQ(notice->geometry(), QRect((390 - 150) / 2, 844 - 150, 150, 20));
    Label* label = notice->findChild<Label*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("行情服务器1"));
    EXPECT_TRUE(label->adjustsFontSizeToFitWidth());
    EXPECT_EQ(ServerName::showServerName(QStringLiteral("x"), nullptr), nullptr);
    settle();   // animations jump to their end here
    EXPECT_TRUE(notice.isNull());
    // A null text does not suppress the notice; it shows a literal placeholder instead.
    QPointer<QWidget> nilText = ServerName::showServerName(QString(), screen.data());
    EXPECT_EQ(nilText->findChild<Label*>()->text(), QStringLiteral("(null)"));
}

// A side, given as 1, 2, 4 or 8, and the strip expected along it.
struct BorderCase {
    int type;
    QRectF rect;
};

TEST(UIViewUtilTest, oneSideCornersAndBorders)
{
    // The types are one bit per side: 1 top, 2 bottom, 4 left, 8 right. Each rounds the two
    // corners at its side. A combination such as 3 (1 | 2) is not taken apart.
    EXPECT_EQ(UIViewUtil::cornersForType(1), Layer::TopLeft | Layer::TopRight);
    EXPECT_EQ(UIViewUtil::cornersForType(2), Layer::BottomLeft | Layer::BottomRight);
    EXPECT_EQ(UIViewUtil::cornersForType(4), Layer::TopLeft | Layer::BottomLeft);
    EXPECT_EQ(UIViewUtil::cornersForType(8), Layer::TopRight | Layer::BottomRight);
    EXPECT_EQ(UIViewUtil::cornersForType(3), 0);   // no single side: nothing rounded
    const QSizeF size(100, 40);
    // The strip lies inside the view: with a thickness of 2, the bottom one starts at 40 - 2 = 38
    // and the right one at 100 - 2 = 98.
    for (const BorderCase& c : {BorderCase{1, {0, 0, 100, 2}}, BorderCase{2, {0, 38, 100, 2}}, BorderCase{4, {0, 0, 2, 40}},
                                BorderCase{8, {98, 0, 2, 40}}}) {
        EXPECT_EQ(UIViewUtil::borderRectForType(c.type, size, 2), c.rect) << c.type;
    }
    EXPECT_FALSE(UIViewUtil::borderRectForType(3, size, 2).has_value());
}

TEST(UIViewUtilTest, frameShorthandsKeepTheRest)
{
    // A plain TEST has no fixture to create the application, and Qt needs one before the first
    // QWidget.
    ensureApplication();
    QWidget parent;
    auto* v = new QWidget(&parent);
    v->setGeometry(10, 20, 100, 40);
    UIViewUtil::setUt_x(v, 30);
    EXPECT_EQ(v->geometry(), QRect(30, 20, 100, 40));
    UIViewUtil::setUt_h(v, 60);
    EXPECT_EQ(v->geometry(), QRect(30, 20, 100, 60));
    // Moves the view without resizing it: 200 - 100 / 2 gives x = 150.
    UIViewUtil::setUt_centerX(v, 200);
    EXPECT_EQ(v->geometry(), QRect(150, 20, 100, 60));
    EXPECT_EQ(UIViewUtil::ut_centerY(v), 50);
    UIViewUtil::setUt_size(v, QSizeF(10, 10));
    EXPECT_EQ(UIViewUtil::ut_origin(v), QPointF(150, 20));
    QWidget* line = UIViewUtil::util_setBorderType(v, 2, Qt::red, 1);
    ASSERT_NE(line, nullptr);
    // The line sits in the view's own coordinates, at the bottom of its new height: 10 - 1 = 9.
    EXPECT_EQ(line->geometry(), QRect(0, 9, 10, 1));
    EXPECT_EQ(UIViewUtil::util_setBorderType(v, 5, Qt::red, 1), nullptr);
    UIViewUtil::util_setCornerType(v, 3, 4);
    // A combined type clears the corner mask rather than leaving it as it was.
    EXPECT_EQ(Layer::of(v)->maskedCorners(), 0);
}

} // namespace
