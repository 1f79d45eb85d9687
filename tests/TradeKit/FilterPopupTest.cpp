// The funnel's filter popup: its white rows stay readable on the module's picture or,
// when the bundle has none, on a dark ground of its own.
#include "TradeKit/FilterPopup.h"
#include "platform/Paths.h"
#include "platform/ui/Bundle.h"
#include "support/UiTestSupport.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class FilterPopupTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        resources = tempPath() + QStringLiteral("/resources");
        Paths::setResources(resources);
    }
    // A bundle with the popup picture in the given colour, or without one.
    Bundle bundle(const QString& name, const QColor& picture)
    {
        const QString dir = resources + QLatin1Char('/') + name + QStringLiteral(".bundle");
        EXPECT_TRUE(QDir().mkpath(dir));
        QFile strings(dir + QStringLiteral("/Localizable.json"));
        EXPECT_TRUE(strings.open(QIODevice::WriteOnly));
        strings.write("{}");
        strings.close();
        if (picture.isValid()) {
            QImage image(80, 100, QImage::Format_ARGB32);
            image.fill(picture);
            EXPECT_TRUE(image.save(dir + QStringLiteral("/popupwindow.png")));
        }
        return Bundle(name);
    }
    QString resources;
};

} // namespace

TEST_F(FilterPopupTest, RowsLieOnTheBundlesPictureOrOnADarkGround)
{
    struct Case {
        const char* name;
        QColor picture;    // invalid: the bundle has none
        QColor ground;
    };
    const Case cases[] = {
        {"WithPicture", QColor(20, 90, 160), QColor(20, 90, 160)},
        {"WithoutPicture", QColor(), QColor(51, 51, 51)},
    };
    for (const Case& c : cases) {
        QWidget host;
        host.resize(390, 844);
        host.setAutoFillBackground(true);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, Qt::white);
        host.setPalette(palette);
        const SelectItems items{{QStringLiteral("-1000"), QStringLiteral("all")}, {QStringLiteral("1"), QStringLiteral("buy")}};
        auto* popup = new FilterPopup(QRect(305, 64, 80, 300), items, bundle(QLatin1String(c.name), c.picture), &host);
        popup->hide();   // as a screen keeps it until its funnel is tapped
        host.show();
        popup->toggle();
        settle();
        const QImage shot = host.grab().toImage();
        // Beside the centred row texts, inside the list's frame.
        const QColor seen = shot.pixelColor(popup->viewFrame().left() + 3, popup->viewFrame().top() + 20);
        EXPECT_NEAR(seen.red(), c.ground.red(), 12) << c.name;
        EXPECT_NEAR(seen.green(), c.ground.green(), 12) << c.name;
        EXPECT_NEAR(seen.blue(), c.ground.blue(), 12) << c.name;
    }
}

// Each shape sizes its picture by 30 points an entry (never more than half the screen) and
// lays the rows inside it its own way; a few rows of the grouped list stand still.
TEST_F(FilterPopupTest, ShapesSizeThePictureAndLayTheRowsInIt)
{
    struct Case {
        const char* name;
        FilterPopup::Shape shape;
        int entries;
        int screenHeight;
        QRect picture;   // from a frame at (305, 64), 80 wide
        QRect list;
        int rowHeight;
        bool scrolls;
    };
    const Case cases[] = {
        {"plain, two entries", FilterPopup::Shape::plain(), 2, 844, {305, 64, 80, 70}, {305, 74, 80, 60}, 30, true},
        {"strip, three entries", FilterPopup::Shape::underStrip(), 3, 844, {305, 64, 80, 110}, {305, 84, 80, 90}, 30, true},
        {"strip, twenty entries on 640 points", FilterPopup::Shape::underStrip(), 20, 640, {305, 64, 80, 320},
         {305, 84, 80, 300}, 30, true},
        {"strip, two entries", FilterPopup::Shape::underStrip(), 2, 844, {305, 64, 80, 80}, {305, 84, 80, 60}, 30, true},
        {"grouped, three entries", FilterPopup::Shape::grouped(), 3, 844, {305, 64, 80, 110}, {305, 72, 80, 90}, 33, false},
        {"grouped, five entries stand still", FilterPopup::Shape::grouped(), 5, 844, {305, 64, 80, 170},
         {305, 72, 80, 150}, 33, false},
        {"grouped, six entries scroll", FilterPopup::Shape::grouped(), 6, 844, {305, 64, 80, 200}, {305, 72, 80, 180}, 33, true},
    };
    for (const Case& c : cases) {
        QWidget host;
        host.resize(390, c.screenHeight);
        SelectItems items;
        for (int i = 0; i < c.entries; ++i) items.append({QString::number(i), QStringLiteral("item %1").arg(i)});
        FilterPopup popup(QRect(305, 64, 80, 300), items, bundle(QStringLiteral("Shapes"), QColor()), c.shape, &host);
        EXPECT_EQ(popup.viewFrame(), c.picture) << c.name;
        EXPECT_EQ(popup.listView()->geometry(), c.list) << c.name;
        EXPECT_EQ(popup.heightForRowAtIndexPath(popup.listView(), IndexPath{0, 0}), c.rowHeight) << c.name;
        const auto* scroller = popup.listView()->findChild<QAbstractScrollArea*>();
        ASSERT_TRUE(scroller) << c.name;
        EXPECT_EQ(scroller->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff, c.scrolls) << c.name;
    }
}
