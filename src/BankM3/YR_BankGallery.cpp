/*
 * Supplies the screen gallery with bank pages filled from canned replies. registerBankM3Gallery()
 * first registers the screens and installs bankM3GalleryAnswer() for the gallery's address, then
 * adds named entries, each holding a function that builds its window. Those functions go through
 * shownWindow(), which sets up the sample session before showing the page. Pages that need data
 * then pump events until the sample replies are in, and only after that choose a bank, type values
 * or open a card.
 */
#include "BankM3/YR_BankGallery.h"

#include "TradeKit/GalleryExchange.h"
#include "BankM3/YR_BankFundInterface.h"
#include "BankM3/YR_BankFundsFlowVC.h"
#include "BankM3/YR_BankMoneyVCs.h"
#include "BankM3/YR_BankTools.h"
#include "TradeKit/ModuleAlerts.h"
#include "BankM3/YR_BankFundsPasswordVC.h"
#include "BankM3/YR_BankMainVC.h"
#include "BankM3/YR_BankMemoryData.h"
#include "platform/EventWait.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextField.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace qorv {

namespace {
// The gallery's bank server: requests to its address get the sample documents below.
// Its own address: the M6 gallery answers its address with its own documents.
const char* const kGalleryBankUrl = "http://127.0.0.1:9/bank-m3-frontend/gallery";

// Picks the sample document by protocol name. A protocol without a sample gets RETCODE -1, so a
// new request on a gallery page needs a branch here.
QString bankM3GalleryAnswer(const QString& protocol)
{
    // RESULT is left open here: each branch adds its own fields, if any, and closes it, and list
    // replies put RESULTLIST after the closing tag.
    const QString ok = QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>");
    if (protocol == QLatin1String("init_money_pwd")) return ok + QStringLiteral("<HAS_P>0</HAS_P></RESULT>");
    if (protocol == QLatin1String("firm_banks_query"))
        return ok + QStringLiteral(
                        "</RESULT><RESULTLIST>"
                        "<REC><BK_ID>0101</BK_ID><BK_N>中国工商银行</BK_N><ASK_F_P>0</ASK_F_P><ASK_B_P>0</ASK_B_P></REC>"
                        "<REC><BK_ID>0102</BK_ID><BK_N>中国建设银行</BK_N><ASK_F_P>0</ASK_F_P><ASK_B_P>1</ASK_B_P></REC>"
                        "<REC><BK_ID>0104</BK_ID><BK_N>交通银行</BK_N><ASK_F_P>1</ASK_F_P><ASK_B_P>1</ASK_B_P></REC>"
                        "</RESULTLIST>");
    if (protocol == QLatin1String("firm_money_query")) return ok + QStringLiteral("<OUT_M>498797.50</OUT_M></RESULT>");
    if (protocol == QLatin1String("balance_query"))
        return ok + QStringLiteral("<A_B>498797.50</A_B><C_O_B>497597.50</C_O_B><F_B>1200.00</F_B>"
                                   "<M_B>499997.50</M_B><B_B>199000.00</B_B><B_A>6222****0101</B_A></RESULT>");
    if (protocol == QLatin1String("funds_records")) {
        // The columns fill %1 to %5 in turn, although the template uses %4 before %3. The first
        // row becomes R_NU 1026, M_NU M1026, C_T 0, MO 2000.50 and ST 0. The last column holds
        // Chinese text, hence fromUtf8 for it alone.
        const char* const rows[][5] = {{"1026", "0", "0", "2000.50", "market_in 交易员入金"},
                                       {"1025", "1", "2", "300.00", "market_out 交易员出金"},
                                       {"1024", "0", "1", "5000.00", "bank_in 银行端入金"}};
        QString list;
        for (const auto& r : rows)
            list += QStringLiteral("<REC><R_NU>%1</R_NU><M_NU>M%1</M_NU><T_B>0101</T_B><C_T>%2</C_T><MO>%4</MO>"
                                   "<ST>%3</ST><NOTE>%5</NOTE><DA>2026-03-02 10:15:00</DA></REC>")
                        .arg(QLatin1String(r[0]), QLatin1String(r[1]), QLatin1String(r[2]), QLatin1String(r[3]),
                             QString::fromUtf8(r[4]));
        return ok + QStringLiteral("</RESULT><RESULTLIST>%1</RESULTLIST>").arg(list);
    }
    if (protocol == QLatin1String("in_out_funds")) return ok + QStringLiteral("</RESULT>");
    return QStringLiteral("<RESULT><RETCODE>-1</RETCODE><MESSAGE>gallery</MESSAGE></RESULT>");
}

// Lets the sample replies arrive before the picture is taken.
void waitFor(const std::function<bool()>& done)
{
    // Gives up after three seconds and reports nothing, so callers go on with whatever has
    // arrived. Each round turns both runNextOrWait() and Qt's own loop, so events keep being
    // handled during the wait.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 3000) {
        runNextOrWait(1);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

void galleryM3Session()
{
    TraderVO trader;
    trader.marketID = QStringLiteral("3086");
    trader.marketName = QStringLiteral("示范交易中心");
    trader.traderID = QStringLiteral("880000000001");
    trader.sessionID = QStringLiteral("1");
    trader.tradeModeArray = {QStringLiteral("4"), QStringLiteral("6")};
    YR_BankMemoryData::GetInstance()->setUp(trader, QString::fromLatin1(kGalleryBankUrl), nullptr);
}

QWidget* shownWindow(ViewController* screen)
{
    // Has to come before the window is shown: the pages read the trader from this session as they
    // appear, and their requests depend on it.
    galleryM3Session();
    auto* window = new MainWindow;
    window->setRootViewController(new NavigationController(screen));
    window->resize(int(Screen::kPhoneWidth), int(Screen::kPhoneHeight));
    window->show();
    return window;
}

QWidget* mainPage(qint64 tab)
{
    auto* main = new YR_BankMainTraderVC;
    // Set before the page is shown, because it names the tab the frame opens with.
    main->setSelectVC(tab);
    return shownWindow(main);
}

// A picker tab of the main page with its list in and the bank of row 1 chosen; fill
// types into the form what the picture shows.
template <typename Form>
QWidget* pickerTab(qint64 tab, const std::function<void(Form*)>& fill)
{
    // A bank remembered from an earlier showing could otherwise be selected when the list arrives,
    // since viewWillAppear() reads it and applyBanks() looks for it.
    YR_BankNSUserDefaultsTools::cleanUp();
    auto* main = new YR_BankMainTraderVC;
    main->setSelectVC(tab);
    QWidget* window = shownWindow(main);
    auto* form = qobject_cast<Form*>(main->pageController(int(tab)));
    if (!form) return window;
    // Every list of the first showing in (money out asks twice), so none comes after the choice.
    auto applied = std::make_shared<int>(0);
    // The counter is shared with the slot, which can outlast this function because the connection
    // lives on with the form.
    QObject::connect(form, &YR_BankPickerFormVC::banksApplied, form, [applied] { ++*applied; });
    // The two flags add up as numbers: money out, which lists at load and again on appearing,
    // waits for 1 + 1 = 2 lists.
    const int lists = form->kind().listsAtLoad + form->kind().listsOnAppear;
    waitFor([applied, lists] { return *applied >= lists; });
    // Row 0 is the placeholder, so row 1 is the first sample bank, 0101. Both its flags are 0,
    // which means both passwords are asked for.
    form->chooseBank(1);
    if (fill) fill(form);
    // The replies the choice and the fill asked for.
    waitFor([form] { return !form->requestLock().isLocked(); });
    // Keeps pumping for the full 200 ms, passing on only the time left: after 150 ms the next wait
    // is given 50.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200) {
        runNextOrWait(int(200 - settle.elapsed()));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return window;
}

QWidget* fundsFlowTab()
{
    auto* main = new YR_BankMainTraderVC;
    main->setSelectVC(3);
    QWidget* window = shownWindow(main);
    if (auto* flow = qobject_cast<YR_BankFundsFlowVC*>(main->pageController(3))) {
        // The rows have to be in before a card can be opened by its position.
        waitFor([flow] { return !flow->cards().rows().isEmpty(); });
        flow->cards().buttonShowLongCellClick(1);
    }
    return window;
}

// A password page, filled so that every rule of the form fails when formAlert is set.
template <typename Page>
QWidget* passwordPage(bool formAlert)
{
    auto* page = new Page;
    QWidget* window = shownWindow(page);
    if (formAlert) {
        // An empty password fails the first rule, "12345" against it fails the repeat, and the
        // empty text fails the pattern. validateForm() is called directly, so nothing is sent.
        page->passwordTF->setText(QString());
        page->surePasswordTF->setText(QStringLiteral("12345"));
        page->validateForm();
    }
    return window;
}
} // namespace

void registerBankM3Gallery()
{
    YR_BankFundInterface::registerScreens();
    // The banks' password flags and the first-password flag are yes or no, not figures.
    GalleryExchange::install(QString::fromLatin1(kGalleryBankUrl), &bankM3GalleryAnswer,
                             {QStringLiteral("ASK_F_P"), QStringLiteral("ASK_B_P"), QStringLiteral("HAS_P")});
    const QString library = QStringLiteral("BankM3");
    Gallery::add({library, QStringLiteral("YR_BankInMoneyVC"), [] {
                      return pickerTab<YR_BankInMoneyVC>(0, [](YR_BankInMoneyVC* in) {
                          in->moneyTF->setText(QStringLiteral("2000.50"));
                      });
                  }});
    Gallery::add({library, QStringLiteral("YR_BankInMoneyVC-check-alert"), [] {
                      return pickerTab<YR_BankInMoneyVC>(0, [](YR_BankInMoneyVC* in) {
                          // Three decimals and two empty password fields give the form check
                          // something to refuse.
                          in->moneyTF->setText(QStringLiteral("100.555"));
                          in->subBtnClick();
                      });
                  }});
    Gallery::add({library, QStringLiteral("YR_BankInMoneyVC-confirm-alert"), [] {
                      return pickerTab<YR_BankInMoneyVC>(0, [](YR_BankInMoneyVC* in) {
                          // With everything filled in, the form goes on to the confirmation. It is
                          // left unanswered here, so no transfer is sent.
                          in->moneyTF->setText(QStringLiteral("2000.50"));
                          in->fundPasswordTF->setText(QStringLiteral("246802"));
                          in->bankPasswordTF->setText(QStringLiteral("135790"));
                          in->subBtnClick();
                      });
                  }});
    Gallery::add({library, QStringLiteral("YR_BankOutMoneyVC"), [] {
                      return pickerTab<YR_BankOutMoneyVC>(1, [](YR_BankOutMoneyVC* out) {
                          out->moneyTF->setText(QStringLiteral("300"));
                      });
                  }});
    Gallery::add({library, QStringLiteral("YR_BankFirmBalanceVC"), [] {
                      return pickerTab<YR_BankFirmBalanceVC>(2, [](YR_BankFirmBalanceVC* balance) {
                          // The panel stays hidden until a balance reply arrives, so both
                          // passwords are typed and the query is submitted to the sample answers.
                          balance->fundPasswordTF->setText(QStringLiteral("246802"));
                          balance->bankPasswordTF->setText(QStringLiteral("135790"));
                          balance->subBtnClick();
                      });
                  }});
    Gallery::add({library, QStringLiteral("YR_BankFundsFlowVC"), [] { return fundsFlowTab(); }});
    Gallery::add({library, QStringLiteral("YR_BankMainTraderVC"), [] { return mainPage(0); }});
    Gallery::add({library, QStringLiteral("YR_BankMainTraderVC-balance"), [] { return mainPage(2); }});
    Gallery::add({library, QStringLiteral("YR_BankFirstSetFundsPasswordVC"),
                  [] { return passwordPage<YR_BankFirstSetFundsPasswordVC>(false); }});
    Gallery::add({library, QStringLiteral("YR_BankFirstSetFundsPasswordVC-rules-alert"),
                  [] { return passwordPage<YR_BankFirstSetFundsPasswordVC>(true); }});
    Gallery::add({library, QStringLiteral("YR_BankFundsPasswordVC"),
                  [] { return passwordPage<YR_BankFundsPasswordVC>(false); }});
}

} // namespace qorv
