/*
 * Registers ready-made screens of the bank module with the gallery, each with sample data.
 * registerBankM6Gallery installs bankM6GalleryAnswer as the reply to requests for the gallery's
 * address, then adds entries whose functions run only when a screen is wanted. Such a function
 * first fills the shared BankM6_MemoryData, then builds the screen in a window, and finally
 * chooses rows, types texts or starts a query to bring it to the state its name stands for. The
 * session comes first because the screens read banks, pools and the server address from it.
 */
#include "BankM6/BankM6_Gallery.h"

#include "BankM6/BankM6_BalanceQueryVC.h"
#include "BankM6/BankM6_ChangeFundPasswordVC.h"
#include "BankM6/BankM6_ContractCancelVC.h"
#include "BankM6/BankM6_ContractMainVC.h"
#include "BankM6/BankM6_ContractSignOstravelkinVC.h"
#include "BankM6/BankM6_ContractSignVC.h"
#include "BankM6/BankM6_ChangeUserInfoVC.h"
#include "BankM6/BankM6_UserCenterVC.h"
#include "BankM6/BankM6_WelcomeVC.h"
#include "platform/Settings.h"
#include "BankM6/BankM6_FundTransferFlowQueryVC.h"
#include "BankM6/BankM6_FundTransferMainVC.h"
#include "BankM6/BankM6_FundTransferVC.h"
#include "BankM6/BankM6_FlowQueryVC.h"
#include "BankM6/BankM6_FundQueryVC.h"
#include "BankM6/BankM6_FundsSystemFlowQueryVC.h"
#include "BankM6/BankM6_InFundVC.h"
#include "BankM6/BankM6_InOutFundMainVC.h"
#include "BankM6/BankM6_MemoryData.h"
#include "BankM6/BankM6_OutFundVC.h"
#include "BankM6/YR_BankFundM6Interface.h"
#include "FrameworkInterface/ModuleEntries.h"
#include "TradeKit/GalleryExchange.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextField.h"


namespace qorv {

namespace {
// The gallery's bank server: requests to its address get sample documents written here;
// every other request goes on to the exchange that was in place.
const char* const kGalleryBankUrl = "http://127.0.0.1:9/bank-frontend/gallery";

// Chooses a sample document by the protocol name alone; the fields of the request play no part, so
// each pool or date range gets the same rows. The IDs in the samples have to agree with the
// catalogues published by bankM6DemoSession, or rows naming a pool or a bank find no name.
QString bankM6GalleryAnswer(const QString& protocol)
{
    // Opens RESULT and leaves it open, so that each sample can add its own totals or fields before
    // closing it. A sample that starts from this text must therefore contain the closing tag.
    const QString ok = QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>");
    if (protocol == QLatin1String("regest_info_query"))
        return ok + QStringLiteral("<UT>1</UT><IR>1</IR></RESULT><RESULTLIST><REC><BI>02500</BI><PB>Y</PB>"
                                   "<RAN>1109070250000188</RAN></REC></RESULTLIST>");
    if (protocol == QLatin1String("fundspool_fundinfo_query"))
        return ok + QStringLiteral("</RESULT><RESULTLIST><REC><FPID>11</FPID><OF>498797.50</OF><TF>498797.50</TF>"
                                   "</REC></RESULTLIST>");
    if (protocol == QLatin1String("m_inout_fundsflow_query")) {
        QString rows;
        // Each entry gives the flow number, the kind, the status and the bank of one row. %1 is
        // used twice, so "1026" fills both IID and, behind an M, AID. Three entries agree with the
        // TTLREC of 3 written below; a fourth would need that count changed too.
        const char* const kinds[][4] = {{"1026", "1", "1", "02500"}, {"1025", "0", "2", "14900"}, {"1024", "1", "-1", "02500"}};
        for (const auto& k : kinds)
            rows += QStringLiteral("<REC><IID>%1</IID><AID>M%1</AID><TBI>%4</TBI><IOTY>%2</IOTY><IOM>2000.50</IOM>"
                                   "<FEE>2.00</FEE><ST>%3</ST><FPID>11</FPID><FB>880000000001</FB><TR></TR><FBT>1</FBT>"
                                   "<OP>880000000001</OP><OT>3</OT><IOT>2026-03-02 10:15:00</IOT><NOTE></NOTE></REC>")
                        .arg(QLatin1String(k[0]), QLatin1String(k[1]), QLatin1String(k[2]), QLatin1String(k[3]));
        return ok + QStringLiteral("<TTLREC>3</TTLREC><TIOM>0</TIOM><TFEE>0</TFEE></RESULT><RESULTLIST>%1</RESULTLIST>")
                        .arg(rows);
    }
    // Newest first, with balances that follow from each other: the withdrawal leaves 497797.5, and
    // the fee of 2.00 then leaves 497795.5. Both have a single decimal, unlike the amounts.
    if (protocol == QLatin1String("m_fundsflow_query"))
        return ok + QStringLiteral("<TC>2</TC></RESULT><RESULTLIST>"
                                   "<REC><FID>50077</FID><SN>203</SN><SNA>出金手续费</SNA><A>-2.00</A><B>497795.5</B>"
                                   "<AA>02500</AA><CT>2026-03-02 10:15:00</CT></REC>"
                                   "<REC><FID>50076</FID><SN>202</SN><SNA>出金</SNA><A>-2000.50</A><B>497797.5</B>"
                                   "<AA>02500</AA><CT>2026-03-02 10:15:00</CT></REC></RESULTLIST>");
    // In each pool the available and frozen parts add up to the balance: 496597.50 + 1200.00 =
    // 497797.50 and 198800.00 + 1200.00 = 200000.00.
    if (protocol == QLatin1String("totalfunds_query"))
        return ok + QStringLiteral("</RESULT><RESULTLIST>"
                                   "<REC><FPN>挂牌交易资金池</FPN><B>497797.50</B><AF>496597.50</AF><FF>1200.00</FF></REC>"
                                   "<REC><FPN>现货资金池</FPN><B>200000.00</B><AF>198800.00</AF><FF>1200.00</FF></REC>"
                                   "</RESULTLIST>");
    if (protocol == QLatin1String("account_info_query"))
        // "演示交易员" and "110101199001011234" under the module key.
        return ok + QStringLiteral("<UT>2</UT><CT>1</CT><IDC>dZAlu3WJj8Ht/J1/J6gU+BiKEQm/RcyN</IDC>"
                                   "<CN>FzytKPvhLUa3ZoFkAayg+w==</CN></RESULT>");
    if (protocol == QLatin1String("balance_query"))
        return ok + QStringLiteral("<BKB>125030.75</BKB></RESULT>");
    // The logon answers with code 1 and does not start from the common text, whose code is 0.
    if (protocol == QLatin1String("user_login"))
        return QStringLiteral("<RESULT><RETCODE>1</RETCODE><MESSAGE></MESSAGE><U>bank001</U></RESULT>");
    if (protocol == QLatin1String("banks_info_query"))
        return ok + QStringLiteral("<TTLREC>1</TTLREC></RESULT><RESULTLIST><REC><BKID>02500</BKID><BKN>演示结算银行</BKN>"
                                   "</REC></RESULTLIST>");
    if (protocol == QLatin1String("fundspool_info_query"))
        return ok + QStringLiteral("</RESULT><RESULTLIST><REC><FPID>11</FPID><FPN>挂牌交易资金池</FPN></REC></RESULTLIST>");
    if (protocol == QLatin1String("card_type_query"))
        return ok + QStringLiteral("</RESULT><RESULTLIST><REC><CTI>1</CTI><CTN>身份证</CTN><UT>2</UT></REC></RESULTLIST>");
    // Derived from i, the three rows get the numbers 7026, 7025 and 7024 and the amounts 300, 600
    // and 900, whose sum is the 1800 in TTM. The minute ends in i, giving 10:10, 10:11 and 10:12,
    // and only the last row has status 2. Another row would have to change both totals.
    if (protocol == QLatin1String("m_transfer_fundsflow_query")) {
        QString rows;
        for (int i = 0; i < 3; ++i)
            rows += QStringLiteral("<REC><ION>%1</ION><FFI>11</FFI><OB>880000000001</OB><TFI>99</TFI>"
                                   "<IB>880000000001</IB><TM>%2.00</TM><ST>%3</ST><TT>2026-03-02 10:1%4:00</TT>"
                                   "<OP>880000000001</OP><OT>3</OT></REC>")
                        .arg(7026 - i)
                        .arg(300 * (i + 1))
                        .arg(i == 2 ? 2 : 1)
                        .arg(i);
        return ok + QStringLiteral("<TTLREC>3</TTLREC><TTM>1800</TTM></RESULT><RESULTLIST>%1</RESULTLIST>").arg(rows);
    }
    // A protocol without a sample gets a failure code, so a screen asking something new shows an
    // error and not an empty success.
    return QStringLiteral("<RESULT><RETCODE>-1</RETCODE><MESSAGE>gallery</MESSAGE></RESULT>");
}

// A bank row for the withdrawal screens: only the withdrawal flags, the signing state, the
// transfer times and the password's name are set, and the other fields keep their defaults.
// Screens for deposits, contracts or the balance publish rows of their own.
std::shared_ptr<const BankM6_BanksInfoQueryRepRecVO> galleryBank(const char* id, const char* name,
                                                                                    const char* askBank,
                                                                                    const char* passwordName)
{
    auto row = std::make_shared<BankM6_BanksInfoQueryRepRecVO>();
    row->bankID = QString::fromUtf8(id);
    row->bankName = QString::fromUtf8(name);
    // In these sample rows "0" is the yes and "1" the no: the deposit bank described as asking
    // both passwords has "0" in both fields.
    row->isSupportOutMoney = QStringLiteral("0");
    row->askFundPassword_OutMoney = QStringLiteral("0");
    row->askBankPassword_OutMoney = QString::fromUtf8(askBank);
    row->registStatus = QStringLiteral("1");
    row->bankPasswordName = QString::fromUtf8(passwordName);
    row->startTransfertime = QStringLiteral("0900");
    row->endTransfertime = QStringLiteral("1500");
    return row;
}

// A session on the gallery's bank server, with two signed banks and two pools.
void bankM6DemoSession()
{
    TraderVO trader;
    trader.marketID = QStringLiteral("3086");
    trader.marketName = QStringLiteral("示范交易中心");
    trader.traderID = QStringLiteral("880000000001");
    trader.sessionID = QStringLiteral("1");
    trader.tradeModeArray = {QStringLiteral("4"), QStringLiteral("6")};
    // getInstance() is the session shared by all screens, so every entry that calls this function
    // sets it up again. setUp gives it the trader and the gallery's address; the catalogues are
    // then published by key, and a helper that needs other banks publishes under kBankInfoArray
    // again afterwards.
    const auto memory = BankM6_MemoryData::getInstance();
    memory->setUp(trader, QString::fromLatin1(kGalleryBankUrl), nullptr);
    memory->publish(BankM6_MemoryData::kBankInfoArray,
                    BankM6_MemoryData::BankRows{galleryBank("02500", "演示结算银行", "1", ""),
                                                galleryBank("14900", "提示出金银行", "0", "查询密码")});
    // Hands the row out as pointer to const, the form the published list holds; it can be filled
    // only in here.
    auto pool = [](const char* id, const char* name) {
        auto row = std::make_shared<BankM6_FundspoolInfoQueryRepRecVO>();
        row->fundsPoolID = QString::fromUtf8(id);
        row->fundsPoolName = QString::fromUtf8(name);
        return std::shared_ptr<const BankM6_FundspoolInfoQueryRepRecVO>(row);
    };
    // Pools 11 and 99 are the two that the sample transfer flows carry.
    memory->publish(BankM6_MemoryData::kFundsPoolArray,
                    BankM6_MemoryData::PoolRows{pool("11", "挂牌交易资金池"), pool("99", "现货资金池")});
}

// The screen in a phone window under a navigation bar, loaded.
template <typename Screen>
QWidget* bankM6GalleryWindow(Screen* screen)
{
    auto* window = new MainWindow;
    window->setRootViewController(new NavigationController(screen));
    screen->loadViewIfNeeded();
    return window;
}

// The screen's window shown at phone size (a tab frame picks its tab once shown).
QWidget* bankM6ShownGalleryWindow(ViewController* screen)
{
    QWidget* window = bankM6GalleryWindow(screen);
    window->resize(int(Screen::kPhoneWidth), int(Screen::kPhoneHeight));
    window->show();
    return window;
}

// The gallery session with the catalogue's contract flags: two signed banks that can be
// cancelled, two that can be signed (13600 with its SMS code).
void bankM6ContractSession()
{
    // Sets up the trader, the address and the pools; its two banks are then replaced by the four
    // below. existing() is used without a check further down because this call has just made the
    // session.
    bankM6DemoSession();
    auto contractBank = [](const char* id, const char* name, const char* state, const char* askNetwork) {
        auto row = std::make_shared<BankM6_BanksInfoQueryRepRecVO>();
        row->bankID = QString::fromUtf8(id);
        row->bankName = QString::fromUtf8(name);
        // Signing and cancelling share their values in all four banks. What differs is the signing
        // state, which decides whether a bank can be signed or cancelled, and askNetworkID.
        row->isSupportRegest = row->isSupportDeleteRegest = QStringLiteral("0");
        row->askFundPassword_Regest = row->askFundPassword_DeleteRegest = QStringLiteral("0");
        row->askBankPassword_Regest = row->askBankPassword_DeleteRegest = QStringLiteral("0");
        row->askNetworkID = QString::fromUtf8(askNetwork);
        row->registStatus = QString::fromUtf8(state);
        row->bankPasswordName = QStringLiteral("取款密码");
        return std::shared_ptr<const BankM6_BanksInfoQueryRepRecVO>(row);
    };
    BankM6_MemoryData::existing()->publish(
        BankM6_MemoryData::kBankInfoArray,
        BankM6_MemoryData::BankRows{contractBank("02500", "演示结算银行", "1", "1"),
                                    contractBank("14900", "提示出金银行", "1", "1"),
                                    contractBank("13600", "短信验证银行", "-1", "0"),
                                    contractBank("10500", "网点银行", "-2", "0")});
}

// Shows the frame before choosing a tab, as a frame picks its own tab once shown and would undo an
// earlier choice. The page is then taken from the frame by a cast, and a page of another type is
// left as it is. Tab 2 needs no choice of a bank.
QWidget* contractFrameScreen(int tab)
{
    bankM6ContractSession();
    auto* frame = new BankM6_ContractMainVC;
    QWidget* window = bankM6ShownGalleryWindow(frame);
    frame->buttonTitleClicked(tab);
    if (tab == 0)
        if (auto* sign = qobject_cast<BankM6_ContractSignOstravelkinVC*>(frame->contractSignVC())) sign->selectBankRow(2);
    if (tab == 1)
        if (auto* cancel = qobject_cast<BankM6_ContractCancelVC*>(frame->contractCancelVC())) cancel->selectBankRow(1);
    return window;
}

// Tab 0 is the transfer form and tab 1 the flow list. Each page is fetched from the frame, but
// only the one on the chosen tab is driven, so the hidden page sends no search and holds no typed
// amount.
QWidget* transferFrameScreen(int tab)
{
    bankM6DemoSession();
    auto* frame = new BankM6_FundTransferMainTraderVC;
    QWidget* window = bankM6ShownGalleryWindow(frame);
    frame->buttonTitleClicked(tab);
    if (auto* flow = qobject_cast<BankM6_FundTransferFlowQueryVC*>(frame->pageController(1)); flow && tab == 1)
        flow->searchBtnClicked();
    if (auto* transfer = qobject_cast<BankM6_FundTransferVC*>(frame->pageController(0)); transfer && tab == 0) {
        transfer->selectTransferOutRow(1);
        transfer->selectTransferInRow(1);
        // The amount the pool's answer gives, as the screen shows it (under words too).
        transfer->transferOutEditingEnded();
        transfer->transferMoneyTF->setText(QStringLiteral("300.5"));
    }
    return window;
}

// Moves to the page through goToTargetPageWithIndex on a loaded window that has not been shown,
// unlike the contract and transfer frames.
QWidget* inOutFrameScreen(int tab)
{
    bankM6DemoSession();
    auto* frame = new BankM6_InOutFundMainTraderVC;
    QWidget* window = bankM6GalleryWindow(frame);
    frame->goToTargetPageWithIndex(tab);
    return window;
}

// With typed false the form holds only a bank and a pool; with typed true it uses the second bank,
// which has a named bank password, fills in the remaining fields and runs the check.
QWidget* outFundScreen(bool typed)
{
    bankM6DemoSession();
    auto* screen = new BankM6_OutFundVC;
    QWidget* window = bankM6GalleryWindow(screen);
    // Shown first: the tab clears its form each time it comes into view.
    window->resize(int(Screen::kPhoneWidth), int(Screen::kPhoneHeight));
    window->show();
    // The choice counts from 1, so 1 is the first bank published by bankM6DemoSession and 2 the
    // second.
    screen->chooseBank(typed ? 2 : 1);
    screen->choosePool(1);
    if (typed) {
        // Put in by hand, so that the check has an available amount to work with beside the 2000.5
        // typed.
        screen->ableMoneyLabel->setText(QStringLiteral("498797.50"));
        screen->moneyTF->setText(QStringLiteral("2000.5"));
        screen->bankPasswordTF->setText(QStringLiteral("12345"));
        screen->fundPasswordTF->setText(QStringLiteral("111111"));
        // The first failing check, as the trader sees it.
        screen->validateForm();
    }
    return window;
}

// The range set here takes in the day of the sample flows. Both ends are in place before the
// search is started, so the list is asked with them and not with the default range.
QWidget* flowQueryScreen()
{
    bankM6DemoSession();
    auto* screen = new BankM6_FlowQueryVC;
    QWidget* window = bankM6GalleryWindow(screen);
    screen->list()->resetFields(QDate(2026, 3, 1), QDate(2026, 3, 2));
    screen->list()->endDateField()->setText(QStringLiteral("2026-03-02"));
    screen->searchBtnClicked();
    return window;
}

// The deposit form: a bank asking both passwords, or the SMS bank with its code row.
enum class InFundState { Opened, Chosen, Sms };

QWidget* inFundScreen(InFundState state)
{
    const bool sms = state == InFundState::Sms;
    // Supplies the trader and pools; the two deposit banks below then take the place of its
    // withdrawal banks. The order matters, since this call publishes its own bank list.
    bankM6DemoSession();
    auto inBank = [](const char* id, const char* name, const char* askFund, const char* passwordName) {
        auto row = std::make_shared<BankM6_BanksInfoQueryRepRecVO>();
        row->bankID = QString::fromUtf8(id);
        row->bankName = QString::fromUtf8(name);
        row->isSupportInMoney = QStringLiteral("0");
        // The only ask flag that differs: "0" makes the first bank ask for the fund password, "1"
        // makes the SMS bank do without it. The typing at the end follows the same division.
        row->askFundPassword_InMoney = QString::fromUtf8(askFund);
        row->askBankPassword_InMoney = QStringLiteral("0");
        row->registStatus = QStringLiteral("1");
        row->bankPasswordName = QString::fromUtf8(passwordName);
        row->startTransfertime = QStringLiteral("0900");
        row->endTransfertime = QStringLiteral("1500");
        return std::shared_ptr<const BankM6_BanksInfoQueryRepRecVO>(row);
    };
    BankM6_MemoryData::getInstance()->publish(
        BankM6_MemoryData::kBankInfoArray,
        BankM6_MemoryData::BankRows{inBank("02500", "演示结算银行", "0", "取款密码"), inBank("13600", "短信确认银行", "1", "")});
    auto* screen = new BankM6_InFundVC;
    QWidget* window = bankM6GalleryWindow(screen);
    // Shown first: the form is cleared each time it comes into view.
    window->resize(int(Screen::kPhoneWidth), int(Screen::kPhoneHeight));
    // Everything typed has to come after this call, or the form would be empty again when it
    // appears.
    window->show();
    // As it opens: no bank chosen yet.
    if (state == InFundState::Opened) return window;
    // The SMS bank is published second and so is choice 2.
    screen->chooseBank(sms ? 2 : 1);
    screen->choosePool(1);
    screen->moneyTF->setText(QStringLiteral("3000"));
    screen->bankPasswordTF->setText(QStringLiteral("123456"));
    // Each bank shows one of these two rows, so only the matching field is filled.
    if (sms) screen->verificationCodeTF->setText(QStringLiteral("8642"));
    else screen->fundPasswordTF->setText(QStringLiteral("111111"));
    return window;
}

// The balance of a bank asking both passwords, as received.
QWidget* balanceQueryScreen()
{
    bankM6DemoSession();
    auto row = std::make_shared<BankM6_BanksInfoQueryRepRecVO>();
    row->bankID = QStringLiteral("02500");
    row->bankName = QStringLiteral("演示结算银行");
    // One assignment sets all three flags to "0": the query is supported and both passwords are
    // asked for.
    row->isSupportBalanceQuery = row->askFundPassword_BalanceQuery = row->askBankPassword_BalanceQuery =
        QStringLiteral("0");
    row->registStatus = QStringLiteral("1");
    BankM6_MemoryData::getInstance()->publish(BankM6_MemoryData::kBankInfoArray,
                                              BankM6_MemoryData::BankRows{row});
    auto* screen = new BankM6_BalanceQueryVC;
    QWidget* window = bankM6GalleryWindow(screen);
    window->resize(int(Screen::kPhoneWidth), int(Screen::kPhoneHeight));
    window->show();
    screen->chooseBank(1);
    screen->fundPasswordTF->setText(QStringLiteral("111111"));
    screen->bankPasswordTF->setText(QStringLiteral("123456"));
    // The balance the sample answer gives, as the screen shows it (under words too).
    screen->queryFirmBalance();
    return window;
}

// With typed false the page stays as loaded. With typed true the repeated password differs from
// the new one in its last digit, which leads to the mismatch the entry is named after.
QWidget* changeFundPasswordScreen(bool typed)
{
    bankM6DemoSession();
    auto* screen = new BankM6_ChangeFundPasswordVC;
    auto* window = new MainWindow;
    window->setRootViewController(new NavigationController(screen));
    screen->loadViewIfNeeded();
    if (typed) {
        screen->oldPassWordTF->setText(QStringLiteral("111111"));
        screen->changePassWordTF->setText(QStringLiteral("123456"));
        screen->repeatChangePassWordTF->setText(QStringLiteral("123457"));
        // The first failing check, as the trader sees it.
        screen->validateInputContent();
    }
    return window;
}
// The generic signing page with the SMS bank chosen.
QWidget* contractSignScreen()
{
    bankM6ContractSession();
    auto* page = new BankM6_ContractSignVC;
    QWidget* window = bankM6ShownGalleryWindow(page);
    // The count is read after the page was loaded and shown; if the bank is not offered, no row is
    // chosen and the texts below are still typed.
    for (int row = 0; row < page->signableBankArray().size(); ++row)
        if (page->signableBankArray().at(row)->bankID == QLatin1String("13600")) page->selectBankRow(row);
    page->bankCardIDTF->setText(QStringLiteral("6222020000012345"));
    page->cellPhoneNumberTF->setText(QStringLiteral("13800138000"));
    return window;
}

// The change of particulars from a registered trader's session, the types cached.
QWidget* changeUserInfoScreen()
{
    bankM6DemoSession();
    BankM6_UserInfoVO info;
    info.userType = QStringLiteral("2");
    info.certificateType = QStringLiteral("1");
    info.certificateID = QStringLiteral("110101199001011234");
    info.accountName = QStringLiteral("演示交易员");
    info.isRegisted = QStringLiteral("1");
    // Each pair is an ID and a name; the list built from them stands for the types a query would
    // otherwise have to bring.
    for (const auto& [id, name] : {std::pair{"0", "营业执照"}, std::pair{"1", "身份证"}}) {
        auto row = std::make_shared<BankM6_CardTypeQueryRepRecVO>();
        row->credentialsTypeID = QString::fromUtf8(id);
        row->credentialsTypeName = QString::fromUtf8(name);
        info.certificateTypeInfoArray << row;
    }
    BankM6_MemoryData::getInstance()->publish(BankM6_MemoryData::kLoginUserInfo, info);
    return bankM6ShownGalleryWindow(new BankM6_ChangeUserInfoVC);
}

// The test logon on the gallery's server: the account choice, or logged on with the
// buttons of the module's pages.
QWidget* welcomeScreen(bool loggedOn)
{
    Settings::setValue(BankM6_WelcomeVC::kServerUrlKey, QString::fromLatin1(kGalleryBankUrl));
    auto* screen = new BankM6_WelcomeVC;
    QWidget* window = bankM6ShownGalleryWindow(screen);
    if (loggedOn) screen->buttonFirstAcocuntClicked();
    return window;
}
} // namespace

// Screens and sample answers are registered first, then the entries. An entry's function captures
// nothing and builds its own session, so entries can be opened in any order and more than once
// without relying on each other. A suffix after a hyphen names a particular state of the same
// screen.
void registerBankM6Gallery()
{
    YR_BankFundM6Interface::registerScreens();
    // The bank's receiving account, owners, operators, pools, banks, certificate types and
    // its signed flag name rather than count (OP is a price in the quote documents).
    GalleryExchange::install(QString::fromLatin1(kGalleryBankUrl), &bankM6GalleryAnswer,
                             {QStringLiteral("RAN"), QStringLiteral("FB"), QStringLiteral("FBT"), QStringLiteral("OP"),
                              QStringLiteral("OB"), QStringLiteral("IB"), QStringLiteral("AA"), QStringLiteral("TBI"),
                              QStringLiteral("FFI"), QStringLiteral("TFI"), QStringLiteral("CT"), QStringLiteral("CTI"),
                              QStringLiteral("IR")});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_InOutFundMainTraderVC"), [] { return inOutFrameScreen(0); }});
    // The page is shown inside its frame, so this entry builds the same screen as the one before
    // it.
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_InFundOstravelkinVC"), [] { return inOutFrameScreen(0); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_OutFundVC"), [] { return outFundScreen(false); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_OutFundVC-check"), [] { return outFundScreen(true); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_InFundVC"), [] { return inFundScreen(InFundState::Chosen); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_InFundVC-sms"), [] { return inFundScreen(InFundState::Sms); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_InFundVC-opened"),
                  [] { return inFundScreen(InFundState::Opened); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_BalanceQueryVC"), [] { return balanceQueryScreen(); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_FlowQueryVC"), [] { return flowQueryScreen(); }});
    // Loading the view is enough here: it chooses the first pool and asks for its bookings by
    // itself.
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_FundsSystemFlowQueryVC"), [] {
                      bankM6DemoSession();
                      return bankM6GalleryWindow(new BankM6_FundsSystemFlowQueryVC);
                  }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_FundQueryVC"), [] {
                      bankM6DemoSession();
                      return bankM6GalleryWindow(new BankM6_FundQueryVC);
                  }});
    // The web page is given its bank name and address before the window loads it; neither is taken
    // from the session.
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_InOutWebVC"), [] {
                      bankM6DemoSession();
                      auto* page = new BankM6_InOutWebVC;
                      page->bankName = QStringLiteral("提示出金银行");
                      // Loopback with no server: the page shows its frame and title, nothing leaves the machine.
                      page->bankWebURL = Gallery::webAddress(QStringLiteral("webbank/index.html?orderNo=1027&amount=300.00"));
                      return bankM6GalleryWindow(page);
                  }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_ChangeFundPasswordVC"),
                  [] { return changeFundPasswordScreen(false); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_ContractMainVC"), [] { return contractFrameScreen(0); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_ContractSignOstravelkinVC"),
                  [] { return contractFrameScreen(0); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_ContractCancelVC"), [] { return contractFrameScreen(1); }});
    // Tab 2 of the contract frame; the entries above use 0 for signing and 1 for cancelling.
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_ContractSetMainBankVC"),
                  [] { return contractFrameScreen(2); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_ContractWebVC"), [] {
                      bankM6DemoSession();
                      auto* page = new BankM6_ContractWebVC;
                      page->bankName = QStringLiteral("网点银行");
                      // Loopback with no server: the page shows its frame and title, nothing leaves the machine.
                      page->bankWebURL = Gallery::webAddress(QStringLiteral("webbank/index.html?contractBank=10500"));
                      return bankM6GalleryWindow(page);
                  }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_FundTransferMainTraderVC"),
                  [] { return transferFrameScreen(0); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_FundTransferVC"), [] { return transferFrameScreen(0); }});
    // The transfer frame again, this time on its second tab, where the search is started so that
    // the three sample transfers are listed.
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_FundTransferFlowQueryVC"),
                  [] { return transferFrameScreen(1); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_ChangeFundPasswordVC-mismatch"),
                  [] { return changeFundPasswordScreen(true); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_ContractSignVC"), [] { return contractSignScreen(); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_UserCenterVC"), [] {
                      bankM6DemoSession();
                      // Shown at phone size at once, since nothing has to be chosen or typed on
                      // this page.
                      return bankM6ShownGalleryWindow(new BankM6_UserCenterVC);
                  }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_ChangeUserInfoVC"), [] { return changeUserInfoScreen(); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_WelcomeVC"), [] { return welcomeScreen(false); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_WelcomeVC-ready"), [] { return welcomeScreen(true); }});
}

} // namespace qorv
