// The bank kit's picker form rules and its web page.
#include "BankKit/BankKit_PickerForm.h"
#include "BankKit/BankKit_WebVC.h"
#include "platform/ui/WebPage.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

BankKitProfile formTestProfile()
{
    BankKitProfile p;
    p.module = ModuleProfile{QStringLiteral("BankKitForm_"), QStringLiteral("6"), QString(),
                             QStringLiteral("BankKitFormBundle"), QStringLiteral("BankKitForm"),
                             QStringLiteral("BankKitForm"), {}};
    p.entryClassName = QStringLiteral("YR_BankFundM6Interface");
    return p;
}

BankKit_Bank bank(const char* id, const char* support, const char* signedState)
{
    BankKit_Bank b;
    b.bankID = QString::fromLatin1(id);
    b.bankName = QStringLiteral("银行") + b.bankID;
    b.support = QString::fromLatin1(support);
    b.registStatus = QString::fromLatin1(signedState);
    return b;
}

} // namespace

// Offered: support "0" and a signed contract ("1"), in catalogue order.
TEST(BankKitPickerForm, BankListFilter)
{
    const QList<BankKit_Bank> catalogue = {
        bank("A", "0", "1"),    // offered
        bank("B", "1", "1"),    // the operation not supported
        bank("C", "0", "-1"),   // can be signed, not signed
        bank("D", "0", "-2"),
        bank("E", "", "1"),     // no flag is no support
        bank("F", "0", "1"),
    };
    QStringList offered;
    for (const auto& b : BankKit_PickerForm::offeredBanks(catalogue)) offered << b.bankID;
    EXPECT_EQ(offered, (QStringList{"A", "F"}));
}

// The password rows and the buttons by the two ask flags; a flag other than "0" is not
// asked, so every pair of flags has a layout.
TEST(BankKitPickerForm, LayoutRule)
{
    const struct {
        const char *fund, *bankFlag;
        bool fundRow, bankRow;
        int bankTop, buttonTop;
    } rows[] = {
        {"0", "0", true, true, 60, 105},
        {"0", "1", true, false, 0, 75},
        {"1", "0", false, true, 15, 75},
        {"1", "1", false, false, 0, 15},
        {"2", "0", false, true, 15, 75},
        {"0", "", true, false, 0, 75},
        {"", "", false, false, 0, 15},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.fund) + "/" + r.bankFlag);
        const auto layout = BankKit_PickerForm::rowLayout(QString::fromLatin1(r.fund), QString::fromLatin1(r.bankFlag));
        EXPECT_EQ(layout.fundRow, r.fundRow);
        EXPECT_EQ(layout.bankRow, r.bankRow);
        EXPECT_EQ(layout.bankRowTop, r.bankTop);
        EXPECT_EQ(layout.buttonTop, r.buttonTop);
    }
    EXPECT_EQ(BankKit_PickerForm::amountRowTop(false), 15);
    EXPECT_EQ(BankKit_PickerForm::amountRowTop(true), 60);
}

// Typing: the decimal rules hold for the amount only, on the text with the selected range
// replaced; the passwords keep their lengths; no field takes a blank.
TEST(BankKitPickerForm, InputFilter)
{
    using K = BankKit_PickerForm::FieldKind;
    const struct {
        const char* name;
        K kind;
        QString current;
        int location, length;
        QString replacement;
        bool accepted;
    } rows[] = {
        {"a digit", K::Amount, "12", 2, 0, "3", true},
        {"a second decimal", K::Amount, "12.3", 4, 0, "4", true},
        {"a third decimal", K::Amount, "12.34", 5, 0, "5", false},
        // An amount never starts from its point; one of a bank that takes ".5" may.
        {"a leading dot", K::Amount, "", 0, 0, ".", false},
        {"a dot before two digits", K::Amount, "12", 0, 0, ".", false},
        {"a leading dot from the point", K::AmountFromPoint, "", 0, 0, ".", true},
        {"a dot before two digits from the point", K::AmountFromPoint, "12", 0, 0, ".", true},
        {"a dot before three digits from the point", K::AmountFromPoint, "123", 0, 0, ".", false},
        {"a third decimal from the point", K::AmountFromPoint, ".12", 3, 0, "3", false},
        {"a second dot", K::Amount, "1.2", 3, 0, ".", false},
        {"a digit typed before the decimals", K::Amount, "1.23", 1, 0, "4", true},
        // An edit over a selection is judged by what it leaves, the selection replaced.
        {"a digit typed over a selected decimal", K::Amount, "1.23", 3, 1, "5", true},
        {"an amount pasted over the whole amount", K::Amount, "100.50", 0, 6, "200.75", true},
        {"a paste over the decimals leaving three", K::Amount, "1.23", 2, 2, "456", false},
        {"deleting a decimal", K::Amount, "1.23", 3, 1, "", true},
        {"deleting goes through, whatever it leaves", K::Amount, "1.2", 0, 1, "", true},
        {"a blank", K::Amount, "12", 2, 0, " ", false},
        // Ten whole digits and two decimals; never cut: 12345678.95 is taken whole.
        {"the tenth whole digit of an amount", K::Amount, "123456789", 9, 0, "0", true},
        {"ten million and its cents", K::Amount, "12345678.9", 10, 0, "5", true},
        {"an eleventh whole digit", K::Amount, "1234567890", 10, 0, "1", false},
        {"an amount pasted longer than money", K::Amount, "", 0, 0, "12345678901", false},
        {"a letter", K::Amount, "1", 1, 0, "e", false},
        {"a fund password with a dot and three more", K::FundPassword, "ab.cd", 5, 0, "e", true},
        {"the sixteenth fund password character", K::FundPassword, QString(15, u'1'), 15, 0, "2", true},
        {"a seventeenth", K::FundPassword, QString(16, u'1'), 16, 0, "2", false},
        {"the sixth bank password digit", K::BankPassword, "12345", 5, 0, "6", true},
        {"a seventh", K::BankPassword, "123456", 6, 0, "7", false},
        {"a seventh typed over a selection", K::BankPassword, "123456", 0, 1, "9", true},
        {"a blank in a password", K::BankPassword, "12", 2, 0, " ", false},
        {"deleting in a full password", K::BankPassword, "123456", 5, 1, "", true},
        {"a dot in a password", K::BankPassword, "1.", 2, 0, ".", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(BankKit_PickerForm::acceptsChange(r.kind, r.current, r.location, r.length, r.replacement), r.accepted);
    }
}

namespace {

class BankKitWebTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        root = new ViewController;
        nav = new NavigationController(root);
        window->setRootViewController(nav);
        window->show();
        settle();
    }
    void TearDown() override
    {
        window.reset();
        settle();
        WebPage::setFactory({});
        QorvTest::TearDown();
    }
    BankKit_WebVC* open(const QString& address)
    {
        auto* page = new BankKit_WebVC(formTestProfile());
        page->bankName = QStringLiteral("演示结算银行");
        page->bankWebURL = address;
        nav->pushViewController(page, false);
        settle();
        return page;
    }

    std::unique_ptr<MainWindow> window;
    ViewController* root = nullptr;
    NavigationController* nav = nullptr;
};

} // namespace

// A web address loads under the bank's name; the indicator shows while it loads and goes
// when it finishes, whether it loaded or failed.
TEST_F(BankKitWebTest, LoadsTheBankPageWithTheIndicator)
{
    BankKit_WebVC* page = open(QStringLiteral("https://bank.example.cn/ebank/out.jsp?a=1&b=2"));
    auto* web = qobject_cast<FakeWebPage*>(page->webView());
    ASSERT_TRUE(web);
    EXPECT_TRUE(page->loadedAddress());
    EXPECT_EQ(web->loadedUrls(), QList<QUrl>{QUrl(QStringLiteral("https://bank.example.cn/ebank/out.jsp?a=1&b=2"))});
    EXPECT_EQ(page->title(), QStringLiteral("演示结算银行"));
    EXPECT_TRUE(page->isActivityIndicatorShown());
    web->finishLoad(true, QStringLiteral("网上银行"));
    EXPECT_FALSE(page->isActivityIndicatorShown());

    // A link followed inside the page starts another navigation, which then fails.
    web->reload();
    EXPECT_TRUE(page->isActivityIndicatorShown());
    web->finishLoad(false);
    EXPECT_FALSE(page->isActivityIndicatorShown());
}

// Anything but an http(s) address with a host is not loaded, and no indicator waits for it.
TEST_F(BankKitWebTest, OtherAddressesAreNotLoaded)
{
    for (const char* address : {"ftp://bank.example.cn/x", "file:///etc/passwd", "javascript:alert(1)", "", "bank/out.jsp"}) {
        SCOPED_TRACE(address);
        BankKit_WebVC* page = open(QString::fromLatin1(address));
        auto* web = qobject_cast<FakeWebPage*>(page->webView());
        ASSERT_TRUE(web);
        EXPECT_FALSE(page->loadedAddress());
        EXPECT_TRUE(web->loadedUrls().isEmpty());
        EXPECT_FALSE(page->isActivityIndicatorShown());
        nav->popViewController(false);
        settle();
    }
}
