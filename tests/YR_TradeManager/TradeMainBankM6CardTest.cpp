// The M6 bank card: rows laid out by the web bank its preparation names, the web bank
// opened inside the client with the trader's values encoded, and the module pages.
#include "CardFlowFixture.h"
#include "YR_TradeManager/Controller/MainPage/TradeManager_MainPageWkWebVCViewController.h"
#include "platform/ui/WebPage.h"

#include <QUrlQuery>

using namespace qorv;

namespace {

using test::CardFlowTest;
using test::finishWorkers;

// Tests compare this address as text, and the loopback host keeps it off outside servers even if
// something were to load it.
const QString kWebBank = QStringLiteral("http://127.0.0.1:9/webbank/index.html");

// The web bank address lives in the TradeManager_MemoryData singleton, not in the card, so a test
// whose outcome depends on it sets it before it acts on the card.
class BankM6CardTest : public CardFlowTest {
protected:
    void SetUp() override
    {
        // place() and the trader it works with come from the base fixture, so its set-up has to
        // run before the lines below.
        CardFlowTest::SetUp();
        // Web screens get a fake page instead of a browser. The fake is a child of the widget it
        // is given, so Qt deletes the two together.
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
        // The module-page test expects exactly these two modes, in this order, in the record's
        // tradeModeArray.
        TradeManager_MemoryData::getInstance()->setBankTradeModelArray({QStringLiteral("4"), QStringLiteral("10")});
        card = place<TradeManager_TradeMainBankM6View>();
    }
    void TearDown() override
    {
        // The fake factory is still installed while the base tears down, so nothing that runs
        // there can meet the empty one set afterwards.
        CardFlowTest::TearDown();
        WebPage::setFactory({});
    }
    // A null string stands for a trader without a web bank.
    static void setWebBank(const QString& url) { TradeManager_MemoryData::getInstance()->setWebBankUrl(url); }
    QList<bool> rowsShown() const
    {
        // isHidden() reports the button's own hidden flag, so the answer does not depend on
        // whether the page around the card is on screen. The order is that of bankButtons().
        QList<bool> shown;
        for (Button* b : card->bankButtons()) shown << !b->isHidden();
        return shown;
    }
    TradeManager_MainPageWkWebVCViewController* webScreen() const
    {
        // Null when the top screen is of another class; the tests use it both to reach the web
        // screen and to show that none was opened.
        return qobject_cast<TradeManager_MainPageWkWebVCViewController*>(nav->topViewController());
    }

    TradeManager_TradeMainBankM6View* card = nullptr;
};

TEST_F(BankM6CardTest, InitViewLaysTheRowsOutByTheWebBankInBothDirections)
{
    setWebBank(kWebBank);
    card->showWithOperation(QStringLiteral("initView"));
    finishWorkers();
    EXPECT_EQ(rowsShown(), (QList<bool>{true, false, false, false, false}));
    EXPECT_TRUE(world->gate->questions().contains(QStringLiteral("prepare 3086 6 M01 T0001")));

    // Going back to no web bank on the same card shows that rows hidden by the first layout come
    // back, which a fresh card could not prove.
    setWebBank(QString());
    card->showWithOperation(QStringLiteral("initView"));
    finishWorkers();
    EXPECT_EQ(rowsShown(), (QList<bool>{true, true, true, true, true}));
    // Two matches, one per show: the second layout rests on a preparation of its own, not on the
    // first one's answer.
    EXPECT_EQ(world->gate->questions().filter(QStringLiteral("prepare 3086 6")).size(), 2);
}

TEST_F(BankM6CardTest, OnlyTheLatestInitViewLaysTheRowsOut)
{
    // Two shows in a row: the first one's answer comes after the second began and is
    // dropped; the rows follow the web bank the second found.
    setWebBank(kWebBank);
    card->initView();
    setWebBank(QString());
    card->initView();
    // Nothing is waited for between the two shows. A layout made for kWebBank would leave only the
    // first row, so five visible rows tell the two outcomes apart.
    finishWorkers();
    EXPECT_EQ(rowsShown(), (QList<bool>{true, true, true, true, true}));
}

TEST_F(BankM6CardTest, BankButtonOpensTheWebBankWithEncodedValues)
{
    // Values that would break a query if pasted in raw: the & and = would start a second userID
    // parameter, and the space is not allowed in an address.
    setCurrent([](TradeManager_CurrentTraderInfoVO& t) {
        t.traderID = QStringLiteral("T1&userID=x");
        t.sessionID = QStringLiteral("55 01");
    });
    setWebBank(kWebBank);
    tapAndWait(card, 0);

    // With a web bank, tag 0 goes to the web screen and no module entry is called.
    EXPECT_EQ(allScreenCalls(), 0);
    auto* web = webScreen();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->loadurl, kWebBank + QStringLiteral("?sessionID=55%2001&userID=T1%26userID%3Dx&FromLogonType=mobile"
                                                      "&FromSystemID=16&LogonType=mobile&skin=red&mobileType=iOS"));
    // Parsing the address back must give one userID holding the whole ID. Unencoded, the list
    // would be T1 and x.
    const QUrlQuery query{QUrl(web->loadurl)};
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("userID"), QUrl::FullyDecoded),
              QStringList{QStringLiteral("T1&userID=x")});
    EXPECT_TRUE(web->hidesBottomBarWhenPushed());
    EXPECT_EQ(card->activityIndicatorView(), nullptr);
    EXPECT_TRUE(content->isEnabled());
    // The tap's own preparation and re-check ran first.
    EXPECT_TRUE(world->gate->questions().contains(QStringLiteral("check %1 M01 3086 T1&userID=x 6").arg(gateURL("6"))));
}

TEST_F(BankM6CardTest, WebBankLogLineMasksTheSession)
{
    // Changed on a copy, so the fixture's own trader keeps its session.
    TradeManager_CurrentTraderInfoVO trader = current;
    trader.sessionID = QStringLiteral("998877");
    // The last argument asks for the form meant for the log: the session digits must be missing
    // while the user ID stays readable.
    const QString logged = TradeManager_TradeMainBankM6View::webBankAddress(kWebBank, trader, true);
    EXPECT_FALSE(logged.contains(QStringLiteral("998877")));
    EXPECT_TRUE(logged.contains(QStringLiteral("userID=T0001")));
}

TEST_F(BankM6CardTest, ModulePagesWithoutAWebBankAndThePasswordPageAlways)
{
    // tag is read only when password is false, because the password button is reached through
    // setBtn() and not by a tag.
    struct Row {
        const char* name;
        QString webBank;
        bool password;
        int tag;
        const char* operation;
        qint64 key;
    };
    const Row rows[] = {
        {"funds transfer", QString(), false, 2, "gotoMainViewByTraderVO", 2},
        {"user centre", QString(), false, 4, "gotoMainViewByTraderVO", 4},
        {"password without web bank", QString(), true, 0, "gotoChangeFundPasswordPageByTraderVO", 0},
        {"password with web bank", kWebBank, true, 0, "gotoChangeFundPasswordPageByTraderVO", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Fresh fakes and an emptied stack let the counts below, one call and two screens, speak
        // for this row alone.
        world->renewFakes();
        nav->popToRootViewController(false);
        test::settle();
        setWebBank(row.webBank);
        if (row.password) {
            card->setBtn()->click();
            finishWorkers();
        } else {
            tapAndWait(card, row.tag);
        }
        const auto calls = screenCalls("YR_BankFundM6Interface");
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].operation, QString::fromLatin1(row.operation));
        EXPECT_EQ(calls[0].key, row.key);
        EXPECT_EQ(calls[0].url, gateURL("6"));
        EXPECT_NE(calls[0].facade, nullptr);
        EXPECT_EQ(calls[0].record->traderName, QStringLiteral("张三"));
        EXPECT_EQ(calls[0].record->tradeModeArray, (QStringList{QStringLiteral("4"), QStringLiteral("10")}));
        EXPECT_EQ(calls[0].record->marketName, QStringLiteral("甲市场"));
        ASSERT_EQ(nav->viewControllers().size(), 2);
        // This matters most in the last row, where a web bank is set and the password button still
        // opens the module page.
        EXPECT_EQ(webScreen(), nullptr);
    }
}

TEST_F(BankM6CardTest, UnservedKeyOrRefusedCheckPushesNothing)
{
    struct Row {
        const char* name;
        QString webBank;
        qint64 code;
        bool moduleAnswersNothing;
    };
    const Row rows[] = {
        {"module has no page for the key", QString(), 0, true},
        {"refused re-check with a web bank", kWebBank, -1, false},
        {"refused re-check without one", QString(), -1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world->renewFakes();
        // A new gate drops the code and the questions of the row before; the refusal must be set
        // after it.
        world->renewGate();
        world->gate->setCode(QStringLiteral("6"), row.code);
        if (row.moduleAnswersNothing) world->fakes[QStringLiteral("YR_BankFundM6Interface")]->answerNothing();
        setWebBank(row.webBank);
        tapAndWait(card, 1);
        EXPECT_EQ(nav->viewControllers().size(), 1);
        EXPECT_EQ(card->activityIndicatorView(), nullptr);
        EXPECT_TRUE(card->isEnabled());
        // The module is called once when it has no page for the key, and not at all when the
        // re-check refuses, as the flow stops before the entry.
        EXPECT_EQ(screenCalls("YR_BankFundM6Interface").size(), row.moduleAnswersNothing ? 1 : 0);
    }
}

TEST_F(BankM6CardTest, GotoWebViewIgnoresAnEmptyAddress)
{
    card->gotoWKWebViewWithURL(QString());
    EXPECT_EQ(nav->viewControllers().size(), 1);
    // Called directly, the method loads the address as given, with no trader values added.
    card->gotoWKWebViewWithURL(kWebBank);
    test::settle();
    ASSERT_NE(webScreen(), nullptr);
    EXPECT_EQ(webScreen()->loadurl, kWebBank);
}

} // namespace
