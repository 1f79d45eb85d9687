// The empty-list band: the bundle's picture and text, its two shapes, and its place over a
// list a quarter of the way down the window, kept there as the window resizes.
#include "TradeKit/NoDataView.h"
#include "platform/Paths.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "support/UiTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class NoDataViewTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        const QString resources = tempPath() + QStringLiteral("/resources");
        const QString dir = resources + QStringLiteral("/ListBundle.bundle");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // half-written bundle.
        ASSERT_TRUE(QDir().mkpath(dir));
        QFile strings(dir + QStringLiteral("/Localizable.json"));
        ASSERT_TRUE(strings.open(QIODevice::WriteOnly));
        strings.write("{\"noData\": \"\xe6\x9a\x82\xe6\x97\xa0\xe6\x95\xb0\xe6\x8d\xae\"}");
        // Closing flushes the buffered text; the bundle could otherwise read an incomplete file.
        strings.close();
        // Width and height differ, so a picture loaded with its sides swapped would be noticed.
        QImage picture(60, 70, QImage::Format_ARGB32);
        picture.fill(Qt::gray);
        ASSERT_TRUE(picture.save(dir + QStringLiteral("/noDataImage.png")));
        // The bundle is looked up by name under this folder, so the folder must be set before a
        // test makes its view.
        Paths::setResources(resources);
    }
};

} // namespace

TEST_F(NoDataViewTest, ShowsTheBundlesPictureAndText)
{
    NoDataView view(Bundle(QStringLiteral("ListBundle")), NoDataView::listShape());
    view.resize(390, 114);
    EXPECT_EQ(view.label()->text(), QStringLiteral("暂无数据"));
    EXPECT_EQ(view.label()->textColor(), QColor(178, 178, 178));
    EXPECT_EQ(view.label()->alignment(), Qt::AlignHCenter);
    EXPECT_EQ(view.imageView()->image().size(), QSize(60, 70));
}

TEST_F(NoDataViewTest, Shapes)
{
    const struct {
        const char* name;
        NoDataView::Shape shape;
        QRect image, label;
    } cases[] = {
        {"whole-screen list", NoDataView::listShape(), QRect(165, 0, 60, 70), QRect(0, 70, 390, 44)},
        {"section under a form", NoDataView::sectionShape(), QRect(170, 10, 50, 60), QRect(0, 60, 390, 44)},
    };
    // The picture is centred across the width: (390 - 60) / 2 = 165 for the list shape and (390 -
    // 50) / 2 = 170 for the section. In the section the text starts at 60, ten points above the
    // picture's lower edge at 70.
    for (const auto& c : cases) {
        NoDataView view(Bundle(QStringLiteral("ListBundle")), c.shape);
        view.resize(390, int(c.shape.height));
        // Qt holds back a hidden widget's resize event until it is shown, so the geometry is read
        // only after this call.
        view.show();
        EXPECT_EQ(view.imageView()->geometry(), c.image) << c.name;
        EXPECT_EQ(view.label()->geometry(), c.label) << c.name;
    }
}

TEST_F(NoDataViewTest, OverAListFollowsTheWindow)
{
    QWidget window;
    window.resize(390, 800);
    auto* list = new QWidget(&window);
    list->setGeometry(0, 64, 390, 736);
    NoDataView* band = NoDataView::over(list, Bundle(QStringLiteral("ListBundle")));
    // A child counts as visible only while its window is, so the window has to be up before the
    // checks below say anything about the band itself.
    window.show();

    EXPECT_FALSE(band->isVisible()) << "hidden until the list is known to be empty";
    // A quarter of the window's height, 800 / 4 = 200, not of the list's 736; the band spans the
    // list's width.
    EXPECT_EQ(band->geometry(), QRect(0, 200, 390, 114));
    band->showForRowCount(0);
    EXPECT_TRUE(band->isVisible());
    band->showForRowCount(3);
    EXPECT_FALSE(band->isVisible());

    // Nobody places the band again by hand: it must follow these resizes by itself, to 600 / 4 =
    // 150 and width 320, with its height still 114.
    window.resize(320, 600);
    list->resize(320, 536);
    EXPECT_EQ(band->geometry(), QRect(0, 150, 320, 114));
}
