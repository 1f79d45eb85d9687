// The quotation display and dialog tools: short amounts and volumes at each unit
// boundary, price texts, text that shrinks to fit (and where it stops), font scaling by
// the user's text size, the colour image, the push of the detail screen, alerts, error
// alerts and the fading toast.
#include "QuotationTestSupport.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_ErrorTools.h"
#include "platform/Errors.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Style.h"
#include "support/UiTestSupport.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QThread>
#include <cmath>
#include <gtest/gtest.h>

#include <limits>

using namespace qorv;
using namespace qorv::test;

namespace {

using Tools = Quotation_CommonTools;

class QuotationDisplayToolsTest : public QuotationFixture {
protected:
    void TearDown() override
    {
        // Presented alerts and registered screens outlive a single test. The push test relies on
        // the detail screen being unregistered when it starts, and the alert checks count what is
        // presented, so both are cleared here before the base fixture is taken down.
        AlertController::dismissPresentedAlerts();
        Storyboard::remove(QStringLiteral("Quotation_CommodityDetail"));
        settle();
        QuotationFixture::TearDown();
    }
};

TEST_F(QuotationDisplayToolsTest, ShortAmounts)
{
    // Each unit has its own form. Below 10000 the number stands in full, with two decimals only if
    // it has a fraction. From 10000 it is counted in 万 with two decimals, so 123456 gives 12.35万,
    // and from 1000000 without them, so 99990000 gives 9999万. The same pattern follows in 亿 from
    // 1e8, and from 1e12 the unit is 万亿. Negative amounts are never shortened, and from 1e16 on
    // the text is "--".
    const struct {
        float amount;
        const char* text;
    } rows[] = {
        {0, "0"},
        {9999, "9999"},
        {9999.5f, "9999.50"},
        {10000, "1.00万"},
        {123456, "12.35万"},
        {999999, "100.00万"},   // 99.9999 rounds up within the unit
        {1000000, "100万"},
        {99990000.f, "9999万"},
        {100000000.f, "1.00亿"},
        {123456789.f, "1.23亿"},
        {9999999999.0f, "100亿"},   // the float is 1e10 itself: the next unit
        {5e10f, "500亿"},
        {999999e6f, "10000亿"},
        {1e12f, "1.00万亿"},   // the limit in single precision, like the amount
        {2e12f, "2.00万亿"},
        {9.99e15f, "9990.00万亿"},
        // Past the largest unit: the K-line panel once cut 1e30 to a plausible "…240.00万亿".
        {1e16f, "--"},
        {1e30f, "--"},
        {std::numeric_limits<float>::max(), "--"},
        {-5, "-5"},
        {-123456, "-123456"},
        {-0.5f, "-0.50"},
        {-1e6f, "-1000000"},
        // An amount that did not read is unknown, whatever unit it would have fallen under.
        {std::numeric_limits<float>::quiet_NaN(), "--"},
        {std::numeric_limits<float>::infinity(), "--"},
        {-std::numeric_limits<float>::infinity(), "--"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.amount);
        // The table holds UTF-8 bytes with Chinese units, so a Latin-1 conversion would garble the
        // expected text.
        EXPECT_EQ(Tools::numberShortDisplay(row.amount), QString::fromUtf8(row.text));
    }
}

TEST_F(QuotationDisplayToolsTest, ShortVolumes)
{
    // Volumes stay in full up to 99999999, where amounts already shorten at 10000. Being integers,
    // they can sit exactly on a boundary: 9999999999 is still in the two-decimal range and rounds
    // to 100.00亿, while one more gives 100亿.
    const struct {
        qint64 volume;
        const char* text;
    } rows[] = {
        {0, ""},   // precision 0 prints no digit for 0
        {1, "1"},
        {99999999, "99999999"},
        {100000000, "1.00亿"},
        {9999999999LL, "100.00亿"},
        {10000000000LL, "100亿"},
        {999999999999LL, "10000亿"},
        {1000000000000LL, "1.00万亿"},
        {9999000000000000LL, "9999.00万亿"},
        {10000000000000000LL, "--"},
        {std::numeric_limits<qint64>::max(), "--"},
        {-7, "-7"},
        {-100000000000LL, "-100000000000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.volume);
        EXPECT_EQ(Tools::numberShortDisplayForCurVol(row.volume), QString::fromUtf8(row.text));
    }
}

TEST_F(QuotationDisplayToolsTest, PriceTexts)
{
    // A negative precision is no error: it gives six decimals, the default of printf, as 1.5 with
    // -1 shows. The non-finite rows use different precisions because "--" must not depend on them.
    const struct {
        double value;
        qint64 precision;
        const char* text;
    } rows[] = {
        {398.523, 2, "398.52"},
        {398.5, 0, "398"},   // no point; halves go to the even neighbour
        {399.5, 0, "400"},
        {-0.125, 3, "-0.125"},
        {4120.5, 1, "4120.5"},
        {1.5, -1, "1.500000"},
        // A feed's float that is no finite number is an unknown figure, never "nan" or "inf".
        {std::numeric_limits<double>::quiet_NaN(), 2, "--"},
        {std::numeric_limits<double>::infinity(), 0, "--"},
        {-std::numeric_limits<double>::infinity(), 2, "--"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Tools::StringWithDouble(row.value, row.precision), QLatin1String(row.text));
    }
}

TEST_F(QuotationDisplayToolsTest, TextShrinksToItsLimitAndStopsAtTheFloor)
{
    const QString text = QStringLiteral("成交量 123456789");
    // Widths are measured with the font at hand instead of being written down as numbers, so the
    // limits in the table hold whichever font the machine provides.
    auto widthAt = [&](qreal size) { return Fonts::textWidth(text, Fonts::system(size)); };
    // A font sized in points keeps a fractional size, as the charts' scaled sizes do.
    auto pointFont = [](qreal size) {
        QFont f(Fonts::family());
        f.setPointSizeF(size);
        return f;
    };
    // The border is a right edge, not a width: with x = 10, the second row leaves just the room
    // the text needs at 14, so 17, 16 and 15 are too wide. Sizes go down in whole points, which is
    // why 17 ends at 2 but 13.5 passes 2.5 and ends at 1.5. A border at or left of x leaves no
    // room and must still end at the floor instead of looping on.
    const struct {
        const char* name;
        QFont start;
        qint64 border;   // with x = 10
        qreal size;
    } rows[] = {
        {"fits as it is", Fonts::system(17), 10 + qint64(std::ceil(widthAt(17))), 17},
        {"three points smaller", Fonts::system(17), 10 + qint64(std::ceil(widthAt(14))), 14},
        {"never fits: stops at 2", Fonts::system(17), 10, 2},
        {"a fractional size stops at 1.5", pointFont(13.5), 10, 1.5},
        {"a limit left of x", Fonts::system(12), -50, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Quotation_TextFit fit = Tools::fitText(text, 10, 40, row.border, row.start);
        EXPECT_DOUBLE_EQ(fit.size, row.size);
        // Centred on the line laid out for the first font.
        const qreal expectedY =
            std::trunc((QFontMetricsF(row.start).height() - QFontMetricsF(fit.font).height()) / 2 + 40);
        // The smaller text is moved down by half the difference in line height, and the result is
        // cut to a whole number. With heights of 20 and 17, for example, y is 1.5 + 40, cut to 41.
        EXPECT_DOUBLE_EQ(fit.y, expectedY);
    }
}

TEST_F(QuotationDisplayToolsTest, DrawingGivesTheFontBack)
{
    QImage canvas(200, 40, QImage::Format_ARGB32_Premultiplied);
    // A plain white ground lets the checks below take any pixel of another colour as text.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setPen(Qt::black);
    QFont font = Fonts::system(17);
    // The copy is taken before drawing, since the text has to shrink to fit. If the smaller size
    // stayed in the caller's font, the next text drawn with it would start too small.
    const QFont before = font;
    Tools::DrawStr(painter, QStringLiteral("9999.50万"), 4, 4, 60, font);
    // Painting must be finished before the pixels are read.
    painter.end();
    EXPECT_EQ(font, before);
    // Something was drawn, and nothing right of where the text may reach at its size.
    bool inked = false;
    for (int x = 0; x < 200 && !inked; ++x)
        for (int y = 0; y < 40 && !inked; ++y) inked = canvas.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(inked);
    // The same fit is worked out again from the untouched font. Text from 4 to 60 has 56 pixels,
    // and a size below 17 proves that this case did shrink; without that, the font comparison
    // above would show nothing.
    const Quotation_TextFit fit = Tools::fitText(QStringLiteral("9999.50万"), 4, 4, 60, before);
    EXPECT_LT(fit.size, 17);
    // Two extra pixels allow for smoothed edges. With a text width of 54.3, the first column that
    // must be white is 4 + 55 + 2 = 61.
    for (int x = 4 + int(std::ceil(Fonts::textWidth(QStringLiteral("9999.50万"), fit.font))) + 2; x < 200; ++x)
        for (int y = 0; y < 40; ++y) ASSERT_EQ(canvas.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
}

TEST_F(QuotationDisplayToolsTest, FontSizesFollowTheUsersTextSize)
{
    // The factor is the user's body size divided by the standard 17. A body size of 23.8 gives
    // 1.4, so 10 becomes 14; 13.6 gives 0.8, so 15 becomes 12. With no setting stored, the factor
    // is 1.
    const struct {
        const char* name;
        std::optional<double> body;
        float size;
        float scaled;
    } rows[] = {
        {"standard text size", std::nullopt, 13, 13},
        {"standard, set explicitly", 17, 11.5f, 11.5f},
        {"larger text", 23.8, 10, 14},
        {"smaller text", 13.6, 15, 12},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Without the reset, a row would inherit the body size stored by the row before it.
        Settings::reset();
        if (row.body) Settings::setValue(QLatin1String(QuotationDisplayKeys::kBodyTextSize), *row.body);
        EXPECT_FLOAT_EQ(Tools::GetFontSizeWithSize(row.size), row.scaled);
    }
}

TEST_F(QuotationDisplayToolsTest, ColourImage)
{
    // The last colour is half transparent, to show that alpha survives as well as the three
    // channels.
    for (const QColor& colour : {QColor(209, 65, 57), QColor(0, 0, 0), QColor(20, 40, 60, 128)}) {
        SCOPED_TRACE(colour.name(QColor::HexArgb).toStdString());
        const QImage image = Tools::getImageFromColor(colour);
        ASSERT_EQ(image.size(), QSize(1, 1));
        const QColor pixel = image.pixelColor(0, 0);
        EXPECT_EQ(pixel.alpha(), colour.alpha());
        // One step of tolerance covers rounding when channels are stored multiplied by alpha: 20
        // at alpha 128 is kept as 10, which reads back as 19.9 before rounding.
        EXPECT_NEAR(pixel.red(), colour.red(), 1);
        EXPECT_NEAR(pixel.green(), colour.green(), 1);
        EXPECT_NEAR(pixel.blue(), colour.blue(), 1);
    }
}

TEST_F(QuotationDisplayToolsTest, DetailScreenPush)
{
    MainWindow window;
    auto* list = new ViewController;
    auto* nav = new NavigationController(list);
    window.setRootViewController(nav);
    window.show();
    settle();
    // The mode starts at a value other than the one the pushes pass in, so that a push that does
    // nothing can be seen to leave it alone.
    memory()->setCurTradeModeID(QStringLiteral("1"));

    // Not registered yet: nothing happens.
    Tools::pushToCommodityDetailViewcontrollerFromViewcontroller(list, QStringLiteral("3"));
    settle();
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_EQ(memory()->curTradeModeID(), QStringLiteral("1"));

    // Filled in by the factory below. As long as it is null, no detail screen has been built.
    ViewController* made = nullptr;
    Storyboard::registerScreen(QStringLiteral("Quotation_CommodityDetail"), QStringLiteral("Quotation_CommodityDetailVC"),
                               [&made] { return made = new ViewController; });
    // A screen outside any navigation stack pushes nothing.
    ViewController alone;
    Tools::pushToCommodityDetailViewcontrollerFromViewcontroller(&alone, QStringLiteral("3"));
    // The factory itself must not have run: the navigation stack is looked for before a screen is
    // built, not after.
    EXPECT_EQ(made, nullptr);

    Tools::pushToCommodityDetailViewcontrollerFromViewcontroller(list, QStringLiteral("3"));
    settle();
    // Asserted, not just expected, because the lines below dereference the pointer.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(nav->topViewController(), made);
    EXPECT_TRUE(made->hidesBottomBarWhenPushed());
    // The chosen mode reaches the shared memory along with a push that succeeds.
    EXPECT_EQ(memory()->curTradeModeID(), QStringLiteral("3"));
}

TEST_F(QuotationDisplayToolsTest, Alerts)
{
    MainWindow window;
    window.setRootViewController(new ViewController);
    window.show();
    settle();
    // Each row carries its own way of asking for an alert, so that all of them go through the same
    // checks. Buttons are listed as displayed, with cancel ahead of confirm, and an empty cancel
    // title adds no button at all.
    const struct {
        const char* name;
        std::function<void()> show;
        const char* title;
        const char* message;
        QStringList buttons;
    } rows[] = {
        {"title with cancel", [] {
             Tools::showDialogWithTitle(QStringLiteral("删除"), QStringLiteral("删除自选?"), QStringLiteral("是"), {},
                                        QStringLiteral("否"), {}, nullptr);
         },
         "删除", "删除自选?", {QStringLiteral("否"), QStringLiteral("是")}},
        {"an empty cancel title gives one button", [] {
             Tools::showDialogWithTitle(QStringLiteral("删除"), QStringLiteral("删除自选?"), QStringLiteral("是"), {},
                                        QStringLiteral(""), {}, nullptr);
         },
         "删除", "删除自选?", {QStringLiteral("是")}},
        {"message", [] { Tools::showDialogWithMessage(QStringLiteral("网络异常")); }, "提示信息", "网络异常",
         {QStringLiteral("确定")}},
        {"message on a screen", [&window] {
             Tools::showDialogWithMessage(QStringLiteral("网络异常"), window.rootViewController());
         },
         "提示信息", "网络异常", {QStringLiteral("确定")}},
        {"message with an action", [] { Tools::showDialogWithMessage(QStringLiteral("已保存"), [](AlertAction*) {}); },
         "提示信息", "已保存", {QStringLiteral("确定")}},
        {"asked for from another thread", [] {
             QThread* worker = QThread::create([] { Tools::showDialogWithMessage(QStringLiteral("行情断开")); });
             worker->start();
             // This blocks the test's own thread until the worker is done, so a dialog call that
             // waited for that thread would hang here. The alert has to be queued and shows up
             // once events are pumped below.
             worker->wait();
             delete worker;
         },
         "提示信息", "行情断开", {QStringLiteral("确定")}},
        {"error reply", [] {
             Quotation_ErrorTools::processErrorResponse(nullptr, -1, QStringLiteral("评论失败"));
         },
         "提示信息", "评论失败", {QStringLiteral("确定")}},
        {"transport error", [] {
             Quotation_ErrorTools::processNSError(QorvError{}, QStringLiteral("网络不可用"));
         },
         "提示信息", "网络不可用", {QStringLiteral("确定")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Alerts left by the previous row would spoil the count of one and could be taken for this
        // row's alert.
        AlertController::dismissPresentedAlerts();
        row.show();
        // An alert may be presented only from the event loop, so the test pumps events instead of
        // looking at once.
        ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        AlertController* alert = AlertController::topAlert();
        EXPECT_EQ(AlertController::presentedAlerts().size(), 1);
        EXPECT_EQ(alert->title(), QString::fromUtf8(row.title));
        EXPECT_EQ(alert->message(), QString::fromUtf8(row.message));
        EXPECT_EQ(alert->displayedActionTitles(), row.buttons);
    }
    // The error alerts' single button is a cancel button.
    AlertController::dismissPresentedAlerts();
    Quotation_ErrorTools::processNSError(QorvError{}, QStringLiteral("x"));
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->actions().value(0)->style(), AlertAction::Style::Cancel);
    // A confirm action runs when its button is pressed.
    AlertController::dismissPresentedAlerts();
    bool confirmed = false;
    Tools::showDialogWithMessage(QStringLiteral("已保存"), [&confirmed](AlertAction*) { confirmed = true; });
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    AlertController::topAlert()->pressAction(QStringLiteral("确定"));
    // Events are run before the flag is read, so the action may also be delivered later than the
    // press itself.
    settle();
    EXPECT_TRUE(confirmed);
}

TEST_F(QuotationDisplayToolsTest, ToastFadesAndGoes)
{
    QWidget view;
    view.resize(390, 400);
    view.show();
    Tools::showViewMessage(QStringLiteral("已加入自选"), &view, QRectF(95, 180, 200, 40));
    // The label is looked for straight after the call, with no events pumped, so it must already
    // be a child of the view by then.
    const QList<Label*> shown = view.findChildren<Label*>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->text(), QStringLiteral("已加入自选"));
    EXPECT_EQ(shown[0]->geometry(), QRect(95, 180, 200, 40));
    EXPECT_EQ(shown[0]->textColor(), QColor(Qt::white));
    // Alignment holds vertical flags too; the mask leaves only the horizontal part to compare.
    EXPECT_EQ(shown[0]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // Animations end at once offscreen; the label is gone after the fade.
    ASSERT_TRUE(pumpUntil([&] {
        // A label removed with deleteLater stays among the view's children until its deferred
        // delete is handled. Sending those events explicitly keeps the wait from depending on the
        // level of event loop the test runs in.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return view.findChildren<Label*>().isEmpty();
    }));
    Tools::showViewMessage(QStringLiteral("x"), nullptr, QRectF(0, 0, 10, 10));   // no view: nothing
}

} // namespace
