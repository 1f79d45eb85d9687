// The shell's remote pictures go through the one picture loader: the carousel's pictures
// and the notice page's share picture, against a file server that holds every download
// until the test lets it answer.
#include "ShellFixture.h"
#include "HttpTrade/RemoteImageLoader.h"
#include "YR_CustomMarketFramework/Controller/News/CustomMarket_NoticeDetilVC.h"
#include "YR_CustomMarketFramework/View/EScrollerView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Storyboard.h"
#include "support/HeldFileServer.h"

#include <QImage>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

bool isRed(ImageView* view)
{
    const QImage image = view->image().toImage();
    return !image.isNull() && image.pixelColor(image.width() / 2, image.height() / 2) == QColor(Qt::red);
}

class RemotePicturesTest : public ShellTest {
protected:
    void TearDown() override
    {
        files.release();
        EXPECT_TRUE(pumpUntil([] { return RemoteImageLoader::shared().inFlight() == 0; }));
        ShellTest::TearDown();
    }
    HeldFileServer files;
};

} // namespace

// One advertisement twice in the carousel, and its copies at both ends: one download, and
// every page showing it once it comes; kept in the advertisements' folder after.
TEST_F(RemotePicturesTest, TheCarouselsPicturesAreOneDownloadPerAddressForEveryPage)
{
    const QString ad = files.url(QStringLiteral("/ad/spring.png"));
    const QStringList pictures{ad, ad};
    std::unique_ptr<EScrollerView> carousel(EScrollerView::create(QRect(0, 0, 320, 160), &pictures, QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    ASSERT_TRUE(carousel);
    const auto pages = carousel->findChildren<ImageView*>();
    ASSERT_EQ(pages.size(), 4);
    ASSERT_TRUE(files.waitForArrivals(1));
    EXPECT_EQ(RemoteImageLoader::shared().waiting(ad, QStringLiteral("ADImages")), 4);

    files.release();
    ASSERT_TRUE(pumpUntil([&] { return std::all_of(pages.begin(), pages.end(), isRed); }));
    EXPECT_EQ(files.requestCount(), 1);
    EXPECT_FALSE(RemoteImageLoader::cached(ad, QStringLiteral("ADImages")).isNull());
}

// The share picture of a notice: the GUI thread answers at once with what is kept (the
// resource picture while the logo hangs); a worker waits for the one download under way.
TEST_F(RemotePicturesTest, TheSharePictureNeverKeepsTheGuiThreadAndJoinsTheDownloadUnderWay)
{
    CustomMarket_MemoryData::GetInstance()->quilvari_detailURL = files.url(QStringLiteral("/detail/"));
    QPointer<CustomMarket_NoticeDetilVC> page = qobject_cast<CustomMarket_NoticeDetilVC*>(
        Storyboard::instantiate(QStringLiteral("CustomMarket_NoticeStoryboard"), QStringLiteral("CustomMarket_NoticeDetilVC")));
    ASSERT_TRUE(page);
    const QString logo = QStringLiteral("images/market_3086.png");
    const QString address = files.url(QStringLiteral("/detail/images/market_3086.png"));

    const QImage atOnce = page->setEconomicImageWithUrl(logo);
    EXPECT_FALSE(atOnce.isNull()) << "the resource picture";
    EXPECT_NE(atOnce.pixelColor(0, 0), QColor(Qt::red));
    ASSERT_TRUE(files.waitForArrivals(1)) << "the download went on for whoever asks next";

    QImage waited;
    std::thread worker([&] { waited = page->setEconomicImageWithUrl(logo); });
    ASSERT_TRUE(pumpUntil([&] { return RemoteImageLoader::shared().waiting(address) == 2; }));
    files.release();
    worker.join();
    EXPECT_EQ(waited.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(files.requestCount(), 1);
    // Kept: the GUI thread now has it at once.
    EXPECT_EQ(page->setEconomicImageWithUrl(logo).pixelColor(0, 0), QColor(Qt::red));
    delete page.data();
}
