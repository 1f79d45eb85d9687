// The module's pictures, drawn with the gallery's demo session and no server.
#include "IssueM6/IssueM6_Classes.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/WebPage.h"
#include "support/CaptionSweep.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class IssueM6GalleryTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Gallery::clear();
        registerIssueM6Gallery();
        // Web pages draw into a recording page: no engine in this process.
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
    }
    void TearDown() override
    {
        Gallery::clear();
        WebPage::setFactory({});
        SessionStore::disposeProfile(issueM6Profile().module);
        RetiredThreads::reapAll();
        settle();
        QorvTest::TearDown();
    }
};

} // namespace

// A text the module's string table lacks shows its key: no picture shows one.
TEST_F(IssueM6GalleryTest, NoPictureShowsAStringKeyAsACaption)
{
    ASSERT_FALSE(Gallery::entries().isEmpty());
    const QStringList shown = rawKeyCaptionsOfGallery(QString());
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();
}
