// The bank M3 module against the built demo exchange serving its market as an M3 market,
// walked as a trader walks it from the bank card: the first opening shows the
// first-setting page, the funds password is set, the card then opens the four-tab main
// page and the password button changes the funds password; money goes in and out of the
// demo account, the withdrawable amount and the balances follow, and both transfers are
// found in the funds flow.
#include "BankM3/YR_BankFundsFlowVC.h"
#include "BankM3/YR_BankFundsPasswordVC.h"
#include "BankM3/YR_BankMainVC.h"
#include "BankM3/YR_BankMoneyVCs.h"
#include "BankM3/YR_BankProfile.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "support/DemoExchangeProcess.h"
#include "support/DemoTrader.h"
#include "BankM3Fixture.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class BankM3DemoWalkTest : public BankM3Test {
protected:
    void SetUp() override
    {
        BankM3Test::SetUp();
        // The exchange reads its generation from the environment, as scripts/run starts it.
        const QByteArray before = qgetenv("QORV_DEMO_GENERATION");
        qputenv("QORV_DEMO_GENERATION", "m3");
        const bool started = demo.start();
        if (before.isNull()) qunsetenv("QORV_DEMO_GENERATION");
        else qputenv("QORV_DEMO_GENERATION", before);
        ASSERT_TRUE(started);
        url = QStringLiteral("http://127.0.0.1:%1/bank-frontend/mobileHttpServlet").arg(demo.tradePort);
    }
    // The demo trader logged on at the bank servlet, as trade management does before the
    // card opens the module.
    std::optional<TraderVO> logon()
    {
        const QString session = demoTraderSession(url);
        if (session.isEmpty()) return std::nullopt;
        TraderVO t = bankM3Trader(QStringLiteral("demo001"));
        t.sessionID = session;
        return t;
    }
    static QString text(const char* key) { return bankM3Profile().text(QString::fromLatin1(key)); }
    // Waits for the one alert, checks its message and presses its first button.
    static void answerAlert(const QString& message)
    {
        ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); }, 10000)) << message.toStdString();
        ASSERT_EQ(messagesShown(), QStringList{message});
        AlertController::topAlert()->pressAction(0);
        settle();
    }
    static int rowOf(const YR_BankPickerFormVC* form, const QString& bankName)
    {
        for (int row = 0; row < form->bankRows().size(); ++row)
            if (form->bankRows().at(row).bankName == bankName) return row;
        return -1;
    }
    // Submits the transfer the form holds and confirms it.
    static void transfer(YR_BankPickerFormVC* form, const QString& successText)
    {
        form->subBtnClick();
        ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); }));
        AlertController::topAlert()->pressAction(0);
        answerAlert(successText);
    }

    DemoExchangeProcess demo;
    QString url;
};

const QString kBankBoth = QStringLiteral("中国工商银行");   // asks both passwords

} // namespace

TEST_F(BankM3DemoWalkTest, GatePasswordsMoneyInAndOutBalancesAndTheFlow)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";

    // The first opening: the first-setting page, whatever the card asked for.
    ViewController* first = onWorker([&] { return entry.gotoMainViewByTraderVO(*trader, url, 0, &host); });
    auto* setting = qobject_cast<YR_BankFirstSetFundsPasswordVC*>(first);
    ASSERT_NE(setting, nullptr) << messagesShown().join(u' ').toStdString();
    push(setting);
    setting->passwordTF->setText(QStringLiteral("246802"));
    setting->surePasswordTF->setText(QStringLiteral("246802"));
    setting->submitBtnClick();
    answerAlert(text("YR_Bank_setFundsPassword_ok"));

    // Set: the card now opens the main page at its key, and the password button the
    // change page, which changes the password.
    auto* main = qobject_cast<YR_BankMainTraderVC*>(
        onWorker([&] { return entry.gotoMainViewByTraderVO(*trader, url, 0, &host); }));
    ASSERT_NE(main, nullptr) << messagesShown().join(u' ').toStdString();
    auto* change = qobject_cast<YR_BankFundsPasswordVC*>(
        onWorker([&] { return entry.gotoFundsSafePasswordViewTraderVO(*trader, url, &host); }));
    ASSERT_NE(change, nullptr) << messagesShown().join(u' ').toStdString();
    push(change);
    change->oldPasswordTF->setText(QStringLiteral("246802"));
    change->passwordTF->setText(QStringLiteral("abc123"));
    change->surePasswordTF->setText(QStringLiteral("abc123"));
    change->subFundsPasswordClick();
    answerAlert(text("YR_Bank_setFundsPassword_ok"));
    const QString fundPassword = QStringLiteral("abc123");
    push(main);

    // Money in from the bank asking both passwords.
    auto* in = qobject_cast<YR_BankInMoneyVC*>(main->pageController(0));
    ASSERT_NE(in, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return rowOf(in, kBankBoth) > 0; }, 10000)) << messagesShown().join(u' ').toStdString();
    in->chooseBank(rowOf(in, kBankBoth));
    in->moneyTF->setText(QStringLiteral("1000"));
    in->fundPasswordTF->setText(fundPassword);
    in->bankPasswordTF->setText(QStringLiteral("135790"));
    transfer(in, text("YR_Bank_inMoney_success"));
    EXPECT_EQ(in->moneyTF->text(), QString());

    // Money out: the bank just used comes preselected with what may go out, which follows
    // the transfer.
    main->goToTargetPageWithIndex(1);
    settle();
    auto* out = qobject_cast<YR_BankOutMoneyVC*>(main->pageController(1));
    ASSERT_NE(out, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return out->canout_moneyLabel->text() == QLatin1String("501000.00"); }, 10000))
        << out->canout_moneyLabel->text().toStdString() << messagesShown().join(u' ').toStdString();
    EXPECT_EQ(out->chosenBank().bankName, kBankBoth);
    out->moneyTF->setText(QStringLiteral("300"));
    out->fundPasswordTF->setText(fundPassword);
    transfer(out, QStringLiteral("出金成功"));
    ASSERT_TRUE(pumpUntil([&] { return out->canout_moneyLabel->text() == QLatin1String("500700.00"); }, 10000))
        << out->canout_moneyLabel->text().toStdString();

    // The balances of the account and of the bank account follow both transfers.
    main->goToTargetPageWithIndex(2);
    settle();
    auto* balance = qobject_cast<YR_BankFirmBalanceVC*>(main->pageController(2));
    ASSERT_NE(balance, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return rowOf(balance, kBankBoth) > 0; }, 10000));
    balance->chooseBank(rowOf(balance, kBankBoth));
    balance->fundPasswordTF->setText(fundPassword);
    balance->bankPasswordTF->setText(QStringLiteral("135790"));
    balance->subBtnClick();
    ASSERT_TRUE(pumpUntil([&] { return balance->detailBackGroundView->isVisibleTo(balance); }, 10000))
        << messagesShown().join(u' ').toStdString();
    EXPECT_EQ(balance->avilableBalanceLabel->text(), QStringLiteral("500700.00"));
    EXPECT_EQ(balance->bankBalanceLabel->text(), QStringLiteral("199300.00"));

    // Both transfers of today in the funds flow, named by the bank list the money screens stored.
    main->goToTargetPageWithIndex(3);
    settle();
    auto* flow = qobject_cast<YR_BankFundsFlowVC*>(main->pageController(3));
    ASSERT_NE(flow, nullptr);
    flow->list()->search();
    const auto shows = [&](const char* money, const char* remarkKey) {
        for (const CardRow& row : flow->cards().rows())
            if (row.text(QStringLiteral("tradeMoney")) == QLatin1String(money) &&
                row.text(QStringLiteral("note")) == text(remarkKey) && row.text(QStringLiteral("bankName")) == kBankBoth)
                return true;
        return false;
    };
    ASSERT_TRUE(pumpUntil([&] { return shows("1000.00", "YR_Bank_market_in") && shows("300.00", "YR_Bank_market_out"); },
                          10000))
        << messagesShown().join(u' ').toStdString();
    EXPECT_EQ(messagesShown(), QStringList());
}
