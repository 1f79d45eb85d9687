// The open and close button of an expandable card: the bundle's arrow where it has one, a
// drawn arrow where it has none, never an empty button that nobody can see to tap.
#include "TradeKit/ExpandableCardList.h"
#include "platform/Paths.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class ListCardTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        const QString resources = tempPath() + QStringLiteral("/resources");
        // One bundle with both arrows, one with none.
        const QString arrows = resources + QStringLiteral("/ArrowBundle.bundle");
        ASSERT_TRUE(QDir().mkpath(arrows));
        ASSERT_TRUE(QDir().mkpath(resources + QStringLiteral("/BareBundle.bundle")));
        QImage picture(30, 30, QImage::Format_ARGB32);
        picture.fill(Qt::gray);
        ASSERT_TRUE(picture.save(arrows + QStringLiteral("/down.png")));
        ASSERT_TRUE(picture.save(arrows + QStringLiteral("/up.png")));
        Paths::setResources(resources);
    }
    static ListCard::Layout layout()
    {
        ListCard::Layout l;
        l.fields = {{QStringLiteral("price"), QStringLiteral("priceCaption")}};
        return l;
    }
};

} // namespace

TEST_F(ListCardTest, TheToggleButtonIsAlwaysSeen)
{
    struct Case {
        const char* name;
        const char* bundle;
        bool longCard;
        bool picture;
        QString title;
    } cases[] = {
        {"short card, bundle with arrows", "ArrowBundle", false, true, QString()},
        {"long card, bundle with arrows", "ArrowBundle", true, true, QString()},
        {"short card, bundle without arrows", "BareBundle", false, false, QStringLiteral("\u25BC")},
        {"long card, bundle without arrows", "BareBundle", true, false, QStringLiteral("\u25B2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListCard card(Bundle(QLatin1String(c.bundle)), QStringLiteral("cell"), layout(), c.longCard);
        Button* toggle = card.toggleButton();
        EXPECT_EQ(toggle->objectName(), c.longCard ? QStringLiteral("hideLongCellBtn") : QStringLiteral("showLongCellBtn"));
        EXPECT_EQ(!toggle->image().isNull(), c.picture);
        EXPECT_EQ(toggle->title(), c.title);
    }
}
