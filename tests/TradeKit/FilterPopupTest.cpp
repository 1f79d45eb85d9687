// The funnel's filter popup: its white rows stay readable on the module's picture or,
// when the bundle has none, on a dark ground of its own.
#include "TradeKit/FilterPopup.h"
#include "platform/Paths.h"
#include "platform/ui/Bundle.h"
#include "support/UiTestSupport.h"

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
