// The direct-sell M6 delivery pages in a running session: each is the module's class from
// its storyboard, talks to the module's delivery servlet, and an accepted withdrawal is
// announced under the module's name for its order and inventory pages.
#include "DirectSellM6SessionFixture.h"
#include "DirectSellM6/DirectSellM6_DeliveryClasses.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include <QFontMetricsF>

using namespace qorv;
using namespace qorv::test;

namespace {

// Compared as a whole path, so a delivery request sent to the trade servlet, whose path differs
// only in its first part, makes the test fail.
const QString kDeliveryPath = QStringLiteral("/directsell-frontend-delivery/mobileHttpServlet");
const QString kDeclarations = QStringLiteral("dlvr_order_query");

// Puts the rows unescaped into a reply with return code 0, so the caller must pass well-formed REC
// elements; an empty string gives an accepted reply with an empty list.
QByteArray declarations(const QString& rows)
{
    return protocolReply(kDeclarations, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                       "<RESULTLIST>%1</RESULTLIST>")
                                            .arg(rows));
}

// Keeps the session of the base fixture but not its screen: the base's frame is deleted and an
// empty navigation takes its place in the window, ready for a test to push a delivery page.
class DirectSellM6DeliveryTest : public DirectSellM6SessionTest {
protected:
    void SetUp() override
    {
        DirectSellM6SessionTest::SetUp();
        delete frame.data();
        nav = new NavigationController(new ViewController);
        window->setRootViewController(nav);
        settle();
    }
    // Keeps the order of sending and any repeats, so comparing the result with a one-element list
    // checks the number of requests as well as their path.
    QStringList pathsOf(const QString& protocol) const
    {
        QStringList out;
        for (const auto& [path, name] : servlet.sent())
            if (name == protocol) out.append(path);
        return out;
    }
    // A QPointer does not own the navigation; it turns null by itself when the navigation is
    // destroyed.
    QPointer<NavigationController> nav;
};

TEST_F(DirectSellM6DeliveryTest, PagesAreTheModulesClassesUnderItsStoryboard)
{
    const char* pages[][2] = {{"DirectSellM6_SettlementInfoVC", "qorv::DirectSellM6_SettlementInfoVC"},
                              {"DirectSellM6_SettlementDeclarationVC", "qorv::DirectSellM6_SettlementDeclarationVC"},
                              {"DirectSellM6_WithDrawDeclarationVC", "qorv::DirectSellM6_WithDrawDeclarationVC"},
                              {"DirectSellM6_DeclarationQueryVC", "qorv::DirectSellM6_DeclarationQueryVC"}};
    for (const auto& p : pages) {
        std::unique_ptr<ViewController> made(
            Storyboard::instantiate(QStringLiteral("DirectSellM6_SettlementDeclarationPage"), QLatin1String(p[0])));
        ASSERT_TRUE(made) << p[0];
        EXPECT_STREQ(made->metaObject()->className(), p[1]);
    }
    // Only looks the window up by the names in the profile, without making it, so a profile that
    // names a screen the storyboard lacks is caught here.
    EXPECT_TRUE(Storyboard::contains(directSellM6Profile().bottomWindow.storyboard, directSellM6Profile().bottomWindow.identifier))
        << "the delist panel's window";
}

TEST_F(DirectSellM6DeliveryTest, AWithdrawalGoesToTheDeliveryServletAndIsAnnouncedUnderTheModulesName)
{
    const QString row = QStringLiteral("<REC><ON>500003</ON><COI>G1</COI><BS>1</BS><OS>1</OS><OQ>3</OQ><DQ>0</DQ>"
                                       "<OT>2026-12-14 10:40:12</OT></REC>");
    // Both replies are scripted before the page is pushed, because showing the page is enough to
    // make it ask for the declarations.
    servlet.script(kDeclarations, {declarations(row)});
    servlet.script(QStringLiteral("dlvr_wd"), {protocolResult(QStringLiteral("dlvr_wd"), 0)});
    int announced = 0;
    // Observing starts before the withdrawal is requested, so that no announcement is missed. The
    // module is part of the subscription.
    ModuleNotifications::observe(directSellM6Profile().module, QStringLiteral("DirectSell_broadcast_delayOrder"), nav,
                                 [&](const Notification&) { ++announced; });
    auto* page = new DirectSellM6_WithDrawDeclarationVC;
    nav->pushViewController(page, false);
    ASSERT_TRUE(waitFor([&] { return servlet.count(kDeclarations) >= 1; }));
    // Checked before the withdrawal: a later refresh of the list would add a second path and break
    // the comparison with a single one.
    EXPECT_EQ(pathsOf(kDeclarations), QStringList{kDeliveryPath});
    // Calls the request directly with the number from the scripted row, so the confirmation alert
    // that a press on the withdraw button brings up plays no part.
    page->requestWithdraw(QStringLiteral("500003"));
    ASSERT_TRUE(waitFor([&] { return announced == 1; }));
    EXPECT_EQ(pathsOf(QStringLiteral("dlvr_wd")), QStringList{kDeliveryPath});
    EXPECT_EQ(servlet.element(QStringLiteral("dlvr_wd"), QStringLiteral("ON")), QStringLiteral("500003"));
}

} // namespace

// The declaration's confirmation names every figure in the module's own words, whole, and
// its values stand clear of their captions: a cut caption ("申报…") or a value run into its
// caption leaves a count or a premium without saying what it is.
TEST(DirectSellM6DeclarationSummary, CaptionsAndValuesShowWhole)
{
    M6Trade_SettlementDeclarationView summary(directSellM6Profile());
    summary.commodityNameLabel()->setText(QStringLiteral("青花瓷瓶"));
    summary.commodityIDLabel()->setText(QStringLiteral("110001"));
    summary.countLabel()->setText(QStringLiteral("2"));
    summary.buySellDirectionLabel()->setText(QStringLiteral("买入"));
    summary.risePremiumLabel()->setText(QStringLiteral("-268.02"));
    // The confirmation's content width on a phone.
    summary.resize(390 - 40, M6Trade_SettlementDeclarationView::kHeight);
    // Qt holds back the resize event of a hidden widget until it is shown, so any layout done on
    // resize is in place only after this call.
    summary.show();
    // Measures the text in the label's own font. The advance is fractional and the width whole, so
    // a text of 60.5 does not fit a label of 60.
    const auto fits = [](const Label* label) {
        return QFontMetricsF(label->labelFont()).horizontalAdvance(label->text()) <= label->width();
    };
    QStringList captionsShown;
    // Captions are told from values by the object name, which only values carry; labels without
    // text are passed over as they have nothing to cut.
    for (const Label* caption : summary.findChildren<Label*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!caption->objectName().isEmpty() || caption->text().isEmpty()) continue;   // the values
        SCOPED_TRACE(caption->text().toStdString());
        EXPECT_TRUE(fits(caption));
        captionsShown << caption->text();
        for (const Label* value : summary.findChildren<Label*>(QString(), Qt::FindDirectChildrenOnly))
            if (!value->objectName().isEmpty() && value->y() == caption->y() && value->x() > caption->x()) {
                // Compares a caption with the values to its right at exactly the same y. A caption
                // at x 10 that is 60 wide needs its value at 70 or further; touching is allowed.
                EXPECT_GE(value->x(), caption->x() + caption->width()) << "the value starts after its caption";
            }
    }
    const Bundle bundle = directSellM6Profile().module.bundle();
    // The loop above would pass with no captions at all, so this makes sure that these four were
    // really among those measured, in the wording of the module's bundle.
    for (const char* key : {"commodity", "declarationCount", "buySellDirection", "delaySettleRisePremium"})
        EXPECT_TRUE(captionsShown.contains(bundle.localizedString(QLatin1String(key)))) << key;
    // The values are taken from their accessors rather than by object name, so each is measured
    // even if the search above did not pair it with a caption.
    for (const Label* value : {summary.commodityNameLabel(), summary.commodityIDLabel(), summary.countLabel(),
                               summary.buySellDirectionLabel(), summary.risePremiumLabel()}) {
        SCOPED_TRACE(value->objectName().toStdString());
        EXPECT_TRUE(fits(value));
        // QRect::right() is left + width - 1: a label at 250 that is 100 wide gives 349 against
        // the summary's 350.
        EXPECT_LE(value->geometry().right(), summary.width());
    }
}
