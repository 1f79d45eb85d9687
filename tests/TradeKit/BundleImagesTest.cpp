// The pictures the kit's screens ask their module's bundle for are there, in every bundle
// a module hands the kit: a missing one leaves a blank where a key or a mark should be (a
// keypad's delete key that shows nothing deletes unseen). The rows name the kit's roles
// and the bundles of the modules whose screens use them; a bundle that falls back on
// another one (the sale modules on the issue modules) is asked as the screens ask it.
#include "platform/ui/Bundle.h"
#include "support/TestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

const QStringList kTradeBundles{QStringLiteral("YR_TimebargainM6Bundle"), QStringLiteral("DirectSellM6Bundle"),
                                QStringLiteral("YR_TimeBargainBundle"), QStringLiteral("YR_TurnDateBundle"),
                                QStringLiteral("DirectSellM3Bundle")};
const QStringList kM3TradeBundles{QStringLiteral("YR_TimeBargainBundle"), QStringLiteral("YR_TurnDateBundle"),
                                  QStringLiteral("DirectSellM3Bundle")};
const QStringList kIssueSaleBundles{QStringLiteral("YR_IssueM6Bundle"), QStringLiteral("SaleM6Bundle"),
                                    QStringLiteral("YR_IssueBundle"), QStringLiteral("SaleM3Bundle")};
const QStringList kQuoteBundles{QStringLiteral("YR_QuoteM6Bundle"), QStringLiteral("ReactM6Bundle"),
                                QStringLiteral("YR_QuoteBundle")};
const QStringList kListingBundles{QStringLiteral("SaleM6Bundle"), QStringLiteral("SaleM3Bundle"),
                                  QStringLiteral("DirectSellM6Bundle"), QStringLiteral("DirectSellM3Bundle")};

struct ImageRow {
    const char* role;
    QStringList images;
    QStringList bundles;   // an empty name is the main bundle
};

TEST(BundleImages, everyPictureTheKitsScreensAskForIsInTheBundlesTheyAskIt)
{
    const ImageRow rows[] = {
        {"quantity keypad's delete key (order forms, quick orders, condition orders, issue and sale forms)",
         {QStringLiteral("keyboardDelete.png")},
         kTradeBundles + kIssueSaleBundles},
        {"order form's commodity search key and assignment box",
         {QStringLiteral("search.png"), QStringLiteral("assign_down.png"), QStringLiteral("assign_press.png"),
          QStringLiteral("assign_normal.png")},
         kTradeBundles},
        {"query lists' filter key",
         {QStringLiteral("funnel.png")},
         QStringList{QStringLiteral("DirectSellM3Bundle")} + kQuoteBundles + kIssueSaleBundles},
        {"list cards' expand and fold key",
         {QStringLiteral("down.png"), QStringLiteral("up.png")},
         kTradeBundles + kIssueSaleBundles + QStringList{QStringLiteral("YR_BankBundle")}},
        {"no-data view",
         {QStringLiteral("noDataImage.png")},
         kM3TradeBundles + kListingBundles + QStringList{QStringLiteral("YR_BankM6Bundle")}},
        {"navigation bar's back arrow and remote pictures' placeholder",
         {QStringLiteral("goback.png"), QStringLiteral("Placeholder")},
         {QString()}},
        {"empty list of the refresh tool", {QStringLiteral("zanwujilu")}, {QStringLiteral("QorvUtilBundle")}},
    };
    for (const ImageRow& row : rows) {
        for (const QString& bundle : row.bundles) {
            for (const QString& image : row.images) {
                const Bundle b = bundle.isEmpty() ? Bundle::main() : Bundle(bundle);
                EXPECT_TRUE(b.exists()) << bundle.toStdString();
                EXPECT_FALSE(b.image(image).isNull())
                    << row.role << ": " << (bundle.isEmpty() ? "main bundle" : bundle.toStdString()) << " has no "
                    << image.toStdString();
            }
        }
    }
}

} // namespace
