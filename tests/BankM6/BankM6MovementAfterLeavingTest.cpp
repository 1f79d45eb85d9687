// Every money movement, contract change and fund-password change of the bank whose screen
// the trader left while its request was out (and maybe opened the module again, or logged
// off for another trader): the answer still reaches the trader who sent it (success,
// the bank's page, a refusal, a re-logon, a lost answer), the module's balances hear of
// what may have moved money, and nothing of the gone screen is touched (the sanitizer
// would tell).
#include "BankM6/BankM6_ChangeFundPasswordVC.h"
#include "BankM6/BankM6_ChangeUserInfoVC.h"
#include "BankM6/BankM6_ContractCancelVC.h"
#include "BankM6/BankM6_ContractMainVC.h"
#include "BankM6/BankM6_ContractSetMainBankVC.h"
#include "BankM6/BankM6_FundTransferVC.h"
#include "BankM6/BankM6_InFundVC.h"
#include "BankM6/BankM6_InOutFundMainVC.h"
#include "BankM6/BankM6_OutFundVC.h"
#include "BankM6/YR_BankFundM6Interface.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "FrameworkInterface/TraderLogon.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WebPage.h"
#include "BankM6ScreenFixture.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// "https://bank.example.cn/ebank/out.jsp" under the module key.
const char* const kBankUrl = "be5tcsM73gVKMuOxI1usX2haqIB6IHT7Y36ajcQXA9b7gndIdC/8JQ==";

QString answer(qint64 code, const QString& message, const QString& more = QString())
{
    return QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>%2</MESSAGE>%3</RESULT>")
        .arg(QString::number(code), message, more);
}

class BankM6MovementAfterLeavingTest : public BankM6ScreenTest {
protected:
    void SetUp() override
    {
        BankM6ScreenTest::SetUp();
        YR_BankFundM6Interface::registerScreens();
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
        publishCatalogues();
        // What the screens ask besides their movement.
        bank.script(QStringLiteral("fundspool_fundinfo_query"), {answer(0, QString())});
        bank.script(QStringLiteral("regest_info_query"), {answer(0, QString())});
        bank.script(QStringLiteral("card_type_query"), {answer(0, QString())});
    }
    void TearDown() override
    {
        BankM6ScreenTest::TearDown();
        WebPage::setFactory({});
        ModuleRegistry::reset();
    }

    void publishCatalogues()
    {
        // Signed banks that ask no password: one that takes money in and out, one whose
        // contract may be cancelled (the settlement bank's never may); pools to move between.
        const auto signedBank = [](const char* id, const char* name) {
            auto row = std::make_shared<BankM6_BanksInfoQueryRepRecVO>();
            row->bankID = QString::fromUtf8(id);
            row->bankName = QString::fromUtf8(name);
            row->isSupportInMoney = row->isSupportOutMoney = row->isSupportDeleteRegest = QStringLiteral("0");
            row->askFundPassword_InMoney = row->askBankPassword_InMoney = QStringLiteral("1");
            row->askFundPassword_OutMoney = row->askBankPassword_OutMoney = QStringLiteral("1");
            row->askFundPassword_DeleteRegest = row->askBankPassword_DeleteRegest = QStringLiteral("1");
            row->registStatus = QStringLiteral("1");
            return std::shared_ptr<const BankM6_BanksInfoQueryRepRecVO>(row);
        };
        BankM6_MemoryData::existing()->publish(
            BankM6_MemoryData::kBankInfoArray,
            BankM6_MemoryData::BankRows{signedBank("02500", "演示结算银行"), signedBank("14900", "不问密码银行")});
        BankM6_MemoryData::existing()->publish(
            BankM6_MemoryData::kFundsPoolArray,
            BankM6_MemoryData::PoolRows{bankM6Pool("11", "挂牌交易资金池"), bankM6Pool("99", "现货资金池")});
    }

    // How the trader leaves the screen while its request is out: back to the screen under
    // it, or back to the trade main page, whose showing again logs every module out (their
    // sessions end, and the sessions' transports with them).
    // Past the main page the trader may open the module again before the answer comes
    // (a new store of its screens, the same logon), or log off and have another trader
    // logged on in his place: the answer is still the first trader's.
    struct Leaving {
        const char* name;
        bool endsSession;
        bool reopens;
        bool anotherTrader;
    };
    static constexpr Leaving kLeavings[] = {
        {"back to a bank screen", false, false, false},
        {"back to the trade main page", true, false, false},
        {"back to the trade main page, the module opened again", true, true, false},
        {"logged off, another trader logged on who opened the module", true, true, true},
    };
    static TraderLogon sender() { return {QStringLiteral("3086+T0101"), QStringLiteral("T0101"), QStringLiteral("7731")}; }
    void leave(const Leaving& leaving)
    {
        nav->popToRootViewController(false);
        if (leaving.endsSession) ModuleRegistry::logoutAll();
        if (leaving.anotherTrader)
            TraderLogon::setCurrent({QStringLiteral("3086+T0202"), QStringLiteral("T0202"), QStringLiteral("8842")});
        if (leaving.reopens) reopen();
    }
    // What the trader who sent it reads; named for him while another trader is current.
    static QString toldTo(const Leaving& leaving, const QString& message)
    {
        return leaving.anotherTrader ? ModuleAlerts::outcomeOfTrader(sender().traderID, LostAnswer::textForAbsentTrader(message)) : message;
    }
    // The trader opens the module again after a leaving that ended its session.
    void reopen()
    {
        if (BankM6_MemoryData::existing()) return;
        startSession({QStringLiteral("4"), QStringLiteral("6")});
        publishCatalogues();
    }

    // A movement: the protocol it sends, how a screen sends it (the screen pushed), the
    // message its success answer carries and what the trader then reads.
    struct Kind {
        const char* name;
        const char* protocol;
        std::function<BankKit_BaseVC*(BankM6MovementAfterLeavingTest&)> send;
        QString serverMessage;
        QString told;
        bool opensPage;   // a success answer may name the bank's page
        // What a lost answer tells; empty for the module's unknown-outcome text.
        QString unknown = {};
        // Whether balances and flows hear of its success and of its lost answer.
        bool movesMoney = true;
    };
    static QString text(const char* key) { return bankM6Profile().text(QString::fromLatin1(key)); }
    static QList<Kind> kinds()
    {
        return {
            {"money in", "in_funds",
             [](BankM6MovementAfterLeavingTest& t) -> BankKit_BaseVC* {
                 auto* s = t.push(new BankM6_InFundVC);
                 s->queryInMoney({QStringLiteral("02500"), QStringLiteral("演示结算银行"), QStringLiteral("11"),
                                  QStringLiteral("挂牌交易资金池"), QStringLiteral("100"), QString(), QString(), {}, {}});
                 return s;
             },
             QStringLiteral("入金成功"), QStringLiteral("入金成功"), true},
            {"money out", "out_funds",
             [](BankM6MovementAfterLeavingTest& t) -> BankKit_BaseVC* {
                 auto* s = t.push(new BankM6_OutFundVC);
                 s->queryOutMoney({QStringLiteral("02500"), QStringLiteral("演示结算银行"), QStringLiteral("11"),
                                   QStringLiteral("挂牌交易资金池"), QStringLiteral("100"), QString(), QString()});
                 return s;
             },
             QStringLiteral("出金成功"), QStringLiteral("出金成功"), true},
            {"transfer between pools", "funds_transfer",
             [](BankM6MovementAfterLeavingTest& t) -> BankKit_BaseVC* {
                 auto* s = t.push(new BankM6_FundTransferVC);
                 s->selectTransferOutRow(1);
                 s->selectTransferInRow(1);
                 s->transferMoneyTF->setText(QStringLiteral("100"));
                 s->fundsTransferSubmitQuery();
                 return s;
             },
             QString(), text("transfer_success"), false},
            {"contract cancelled", "delete_regest_bank",
             [](BankM6MovementAfterLeavingTest& t) -> BankKit_BaseVC* {
                 auto* s = t.push(new BankM6_ContractCancelVC);
                 s->selectBankRow(1);
                 s->queryUnsignBank();
                 return s;
             },
             QString(), QStringLiteral("不问密码银行") + text("unsignSucceed"), true},
            {"main bank chosen", "set_primary_bankid",
             [](BankM6MovementAfterLeavingTest& t) -> BankKit_BaseVC* {
                 auto* s = t.push(new BankM6_ContractSetMainBankVC);
                 s->querySetMainBankWithBankID(QStringLiteral("02500"));
                 return s;
             },
             QString(), text("setMainBankSucceed"), false, text("mainBankOutcomeUnknown")},
            {"particulars changed", "change_userinfo",
             [](BankM6MovementAfterLeavingTest& t) -> BankKit_BaseVC* {
                 auto* s = t.push(new BankM6_ChangeUserInfoVC);
                 s->queryChangeUserInfo();
                 return s;
             },
             QString(), text("changeUserInfoSucceed"), false},
            {"fund password changed", "change_funds_password",
             [](BankM6MovementAfterLeavingTest& t) -> BankKit_BaseVC* {
                 auto* s = t.push(new BankM6_ChangeFundPasswordVC);
                 s->oldPassWordTF->setText(QStringLiteral("111111"));
                 s->changePassWordTF->setText(QStringLiteral("123456"));
                 s->repeatChangePassWordTF->setText(QStringLiteral("123456"));
                 s->changeFundPasswordQuery();
                 return s;
             },
             QString(), text("txChangePasswordSuccessEqual"), false, text("fundPasswordOutcomeUnknown"), false},
        };
    }
};

} // namespace

TEST_F(BankM6MovementAfterLeavingTest, AnswerToldAfterTheScreenWasLeft)
{
    const QString unknown = bankM6Profile().text(QStringLiteral("requestOutcomeUnknown"));
    enum class Answer { Success, BankPage, Refusal, Lost };
    const struct {
        const char* name;
        Answer answer;
    } outcomes[] = {
        {"success", Answer::Success},
        {"the bank's page", Answer::BankPage},
        {"refusal", Answer::Refusal},
        {"answer lost", Answer::Lost},
    };
    for (const Leaving& leaving : kLeavings)
    for (const Kind& kind : kinds()) {
        const QString protocol = QString::fromLatin1(kind.protocol);
        for (const auto& outcome : outcomes) {
            if (outcome.answer == Answer::BankPage && !kind.opensPage) continue;
            // The bank's page is no alert to name a trader in.
            if (outcome.answer == Answer::BankPage && leaving.anotherTrader) continue;
            SCOPED_TRACE(std::string(kind.name) + ", " + outcome.name + ", " + leaving.name);
            TraderLogon::setCurrent(sender());
            reopen();
            MoneyMovedCount moved;
            switch (outcome.answer) {
            case Answer::Success: bank.script(protocol, {answer(0, kind.serverMessage)}); break;
            case Answer::BankPage:
                bank.script(protocol, {answer(0, QString(), QStringLiteral("<BANKURL>%1</BANKURL>").arg(kBankUrl))});
                break;
            case Answer::Refusal: bank.script(protocol, {answer(-7, QStringLiteral("银行拒绝了本次请求"))}); break;
            case Answer::Lost: bank.cut(protocol); break;
            }
            const int sent = bank.count(protocol);
            const int held = bank.heldCount();
            bank.hold(QStringLiteral("name='%1'").arg(protocol));
            QPointer<BankKit_BaseVC> screen = kind.send(*this);
            ASSERT_TRUE(pumpUntil([&] { return bank.heldCount() == held + 1 && bank.count(protocol) == sent + 1; }));
            // The trader goes back while the request is out.
            leave(leaving);
            ASSERT_TRUE(pumpUntil([&] { return !screen; })) << "the screen is gone before the answer";
            bank.release();
            ASSERT_TRUE(pumpUntil([&] { return !messagesShown().isEmpty() || nav->topViewController() != root; }));
            settle();
            switch (outcome.answer) {
            case Answer::Success: {
                ASSERT_EQ(messagesShown(), QStringList{toldTo(leaving, kind.told)});
                // Its button belonged to the screen: pressing it touches nothing that is gone.
                AlertController::topAlert()->pressAction(0);
                settle();
                EXPECT_EQ(moved.count, kind.movesMoney ? 1 : 0);
                break;
            }
            case Answer::BankPage:
                EXPECT_TRUE(messagesShown().isEmpty());
                EXPECT_TRUE(qobject_cast<BankKit_WebVC*>(nav->topViewController())) << "the bank's page opens";
                EXPECT_EQ(moved.count, 1);
                nav->popToRootViewController(false);
                break;
            case Answer::Refusal:
                EXPECT_EQ(messagesShown(), QStringList{toldTo(leaving, QStringLiteral("银行拒绝了本次请求"))});
                EXPECT_EQ(moved.count, 0);
                break;
            case Answer::Lost:
                EXPECT_EQ(messagesShown(), QStringList{toldTo(leaving, kind.unknown.isEmpty() ? unknown : kind.unknown)});
                EXPECT_EQ(moved.count, kind.movesMoney ? 1 : 0);
                break;
            }
            EXPECT_EQ(bank.count(protocol), sent + 1) << "told once, never sent again";
            AlertController::dismissPresentedAlerts();
            settle();
            EXPECT_EQ(nav->topViewController(), root);
        }
        bank.uncut(protocol);
    }
    TraderLogon::setCurrent({});
}

// A re-logon code in the answer of a movement whose screen has gone ends the module's
// session once, with no alert: trade management hears of it even when the leaving had
// ended that session already.
TEST_F(BankM6MovementAfterLeavingTest, ReLogonCodeAfterTheScreenWasLeft)
{
    for (const Leaving& leaving : {kLeavings[0], kLeavings[1]}) {
        SCOPED_TRACE(leaving.name);
        reopen();
        const int told = static_cast<int>(host.received().size());
        bank.script(QStringLiteral("out_funds"), {answer(-102130040002, QStringLiteral("请重新登录"))});
        bank.hold(QStringLiteral("name='out_funds'"));
        const int held = bank.heldCount();
        QPointer<BankKit_BaseVC> screen = kinds().at(1).send(*this);
        ASSERT_TRUE(pumpUntil([&] { return bank.heldCount() == held + 1; }));
        leave(leaving);
        ASSERT_TRUE(pumpUntil([&] { return !screen; }));
        bank.release();
        ASSERT_TRUE(pumpUntil([&] { return host.received().size() > told; }));
        settle();
        EXPECT_EQ(host.received().mid(told), QStringList{QStringLiteral("请重新登录")});
        EXPECT_TRUE(messagesShown().isEmpty());
        EXPECT_FALSE(BankM6_MemoryData::existing()) << "the session has ended";
    }
}
