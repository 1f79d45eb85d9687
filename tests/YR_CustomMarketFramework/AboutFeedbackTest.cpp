// About, online account opening and feedback.
#include "AccountFixture.h"

#include "YR_CustomMarketFramework/Controller/CustomMarket_OpenAcountOnlineVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_ProtocolContentVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_AboutVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_FeedBackVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountSupport.h"
#include "YR_CustomMarketFramework/Util/FrameWorkCommunicate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WebPage.h"

#include <QPlainTextEdit>

using namespace qorv;
using namespace qorv::test;

namespace {

// Puts a FakeWebPage behind each web page a screen makes while a test runs, so the tests read
// which addresses were loaded instead of going to the network. The market data the screens read
// lives in the CustomMarket_MemoryData singleton, which configure() fills.
class AboutTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
    }
    // The page factory is a static setting, so left in place it would outlive this fixture and
    // give FakeWebPage to whatever test runs next in the process.
    void TearDown() override
    {
        WebPage::setFactory({});
        AccountTest::TearDown();
    }
    // Installs a whole new record, so a field left empty here is empty for the screen too and
    // nothing of an earlier case shows through. It is called before the screen is built, as the
    // rows take their height and title from it.
    static void configure(const QString& website, const QString& phone, const QString& mail)
    {
        auto info = std::make_shared<CustomMarket_AboutUSInfoVO>();
        info->website = website;
        info->custphone = phone;
        info->mail = mail;
        info->copyright = QStringLiteral("© 某交易中心");
        CustomMarket_MemoryData::GetInstance()->aboutUsInfoVO = info;
    }
};

// A configured field gives a row of height 44 with an underlined button carrying the value; an
// empty one folds the row to height 0 and hides its button. In "no phone" the website and mail
// rows stand while the phone row between them is folded.
TEST_F(AboutTest, RowsFollowTheConfiguredFields)
{
    const struct {
        const char* name;
        const char* website;
        const char* phone;
        const char* mail;
    } cases[] = {
        {"all three", "http://a.example", "400-1", "s@a.example"},
        {"no phone", "http://a.example", "", "s@a.example"},
        {"nothing", "", "", ""},
    };
    for (const auto& c : cases) {
        configure(QString::fromUtf8(c.website), QString::fromUtf8(c.phone), QString::fromUtf8(c.mail));
        auto* about = show(new CustomMarket_AboutVC);
        // The advertising row has no field in configure(), so its value is the literal "" and it
        // must stay folded in all three cases.
        const struct {
            QWidget* view;
            Button* button;
            const char* value;
        } rows[] = {{about->firmWebsiteView(), about->officialWebsiteBtn(), c.website},
                    {about->customerServiceNumberView(), about->callPhoneBtn(), c.phone},
                    {about->firmEMailView(), about->mailBtn(), c.mail},
                    {about->adCommercialView(), about->adPhoneBtn(), ""}};
        for (const auto& r : rows) {
            // Looks at the first character of the text: "" starts with the terminating zero and
            // counts as not shown, "400-1" starts with '4' and counts as shown.
            const bool shown = *r.value != 0;
            EXPECT_EQ(r.view->height(), shown ? 44 : 0) << c.name << " " << r.value;
            EXPECT_EQ(r.button->isVisibleTo(about), shown) << c.name << " " << r.value;
            if (shown) {
                EXPECT_EQ(r.button->title(), QString::fromUtf8(r.value)) << c.name;
                EXPECT_TRUE(r.button->titleFont().underline()) << c.name;
            }
        }
        EXPECT_EQ(about->copyrightLabel()->text(), QStringLiteral("© 某交易中心"));
        // The version as a trader reads it, never the build number it is checked by.
        EXPECT_EQ(about->appVersionLabel()->text(), QStringLiteral("版本 1.0.0"));
        // Each case shows a new screen, so the old window goes first. The row pointers above are
        // of no use after this.
        delete window.data();
        settle();
    }
}

// Only a link that names http or https itself is opened. An address without a scheme still appears
// as the button's title, exactly as configured, but tapping it does nothing.
TEST_F(AboutTest, WebSiteOpensOnlyWithItsOwnScheme)
{
    EXPECT_FALSE(CustomMarket_AboutVC::websiteLink(QStringLiteral("www.a.example")).isValid());
    EXPECT_FALSE(CustomMarket_AboutVC::websiteLink(QStringLiteral("ftp://a.example")).isValid());
    EXPECT_EQ(CustomMarket_AboutVC::websiteLink(QStringLiteral("https://a.example/x")), QUrl(QStringLiteral("https://a.example/x")));

    configure(QStringLiteral("www.a.example"), QString(), QString());
    auto* about = show(new CustomMarket_AboutVC);
    EXPECT_EQ(about->officialWebsiteBtn()->title(), QStringLiteral("www.a.example"));
    about->officialWebsiteBtn()->click();
    EXPECT_TRUE(openedUrls.isEmpty());
    // The record is changed after the screen was built, and the next tap must open the new
    // address: the link is made from the record at the tap, not kept from when the row was laid
    // out.
    CustomMarket_MemoryData::GetInstance()->aboutUsInfoVO->website = QStringLiteral("http://a.example");
    about->officialWebsiteBtn()->click();
    EXPECT_EQ(openedUrls, QList<QUrl>{QUrl(QStringLiteral("http://a.example"))});
}

// A tap first offers an action sheet, and only the choice in it opens a link. Characters with a
// meaning of their own in a URL are escaped: the '#' of "400 800#1" becomes %23, as a bare one
// would start a fragment and cut the number to "400 800". The space becomes %20 and the '+' of the
// mail address %2B.
TEST_F(AboutTest, MailAndPhoneAreOfferedThenOpenedEncoded)
{
    configure(QString(), QStringLiteral("400 800#1"), QStringLiteral("a.b+c@x.example"));
    auto* about = show(new CustomMarket_AboutVC);
    const struct {
        Button* button;
        const char* choice;
        const char* link;
    } cases[] = {{about->mailBtn(), "a.b+c@x.example", "mailto:a.b%2Bc@x.example"},
                 {about->callPhoneBtn(), "400 800#1", "tel:400%20800%231"}};
    for (const auto& c : cases) {
        c.button->click();
        settle();
        AlertController* sheet = AlertController::topAlert();
        ASSERT_TRUE(sheet) << c.choice;
        EXPECT_EQ(sheet->preferredStyle(), AlertController::Style::ActionSheet);
        // The value itself and the cancel entry.
        EXPECT_TRUE(sheet->actions().size() == 2);
        sheet->pressAction(QStringLiteral("取消"));
        settle();
        EXPECT_TRUE(openedUrls.isEmpty()) << c.choice;

        // Cancelling closed the first sheet, so the button is tapped again to get a new one.
        c.button->click();
        settle();
        ASSERT_TRUE(AlertController::topAlert());
        AlertController::topAlert()->pressAction(QString::fromUtf8(c.choice));
        settle();
        // This has to stop the test on an empty list, since first() below needs an element.
        ASSERT_EQ(openedUrls.size(), 1) << c.choice;
        EXPECT_EQ(openedUrls.first().toEncoded(), QByteArray(c.link));
        // Both cases share this list; without clearing it the phone link would be counted as the
        // second one.
        openedUrls.clear();
    }
}

TEST_F(AboutTest, ProtocolOpensTheServiceAgreement)
{
    configure(QString(), QString(), QString());
    auto* about = show(new CustomMarket_AboutVC);
    about->protocolBtn()->click();
    settle();
    EXPECT_TRUE(qobject_cast<CustomMarket_ProtocolContentVC*>(nav->topViewController()));
}

TEST_F(AboutTest, AccountOpeningLoadsTheMarketsAddressWhenThereIsOne)
{
    FrameWorkCommunicate callback;
    // Builds the screen through the callback, shows it, and returns what its page loaded. The list
    // is copied out before the window is deleted, because the page goes with the screen.
    const auto loaded = [this, &callback] {
        auto* screen = qobject_cast<CustomMarket_OpenAcountOnlineVC*>(callback.getSelectedMemberVC());
        show(screen);
        auto* page = qobject_cast<FakeWebPage*>(screen->webView());
        // A missing page would also give an empty list, which two of the three calls expect; this
        // check keeps them from passing for that reason.
        EXPECT_TRUE(page);
        const QList<QUrl> urls = page ? page->loadedUrls() : QList<QUrl>{};
        delete window.data();
        settle();
        return urls;
    };
    EXPECT_TRUE(loaded().isEmpty());

    auto market = std::make_shared<CustomMarket_MarketInfoVO>();
    market->marketID = QStringLiteral("1");
    market->addURL = QStringLiteral("https://open.example/kh?m=1");
    // The array holds a shared pointer, so the later change to market->addURL reaches the stored
    // market without setting the array again.
    CustomMarket_MemoryData::GetInstance()->setAllMarketInfoArray({market});
    EXPECT_EQ(loaded(), QList<QUrl>{QUrl(QStringLiteral("https://open.example/kh?m=1"))});

    // Only web addresses load.
    market->addURL = QStringLiteral("file:///etc/passwd");
    EXPECT_TRUE(loaded().isEmpty());
}

// ------------------------------------------------------------------------- feedback

class FeedbackTest : public AccountTest {
protected:
    // Logs on before the form is built, as the sent document carries the session's number and the
    // user code.
    CustomMarket_FeedBackVC* open()
    {
        logOn();
        return show(new CustomMarket_FeedBackVC);
    }
    // Taps the button and waits until the form has no request out, then lets the reply's alert
    // appear. The form must outlive the call, as the wait reads it.
    void send(CustomMarket_FeedBackVC* form)
    {
        form->commitToServerBtnClick();
        pumpUntil([form] { return form->pendingRequests() == 0; });
        settle();
    }
};

// The limit counts UTF-16 units, not visible characters, so the emoji used below takes two of the
// 256.
TEST_F(FeedbackTest, RemarkIsCutAt256WithoutSplittingACharacter)
{
    auto* form = open();
    EXPECT_EQ(form->wordCountLabel()->text(), QStringLiteral("0/256"));
    EXPECT_TRUE(form->placeholderLabel()->isVisibleTo(form));
    const QString pasted = QString(300, QLatin1Char('a'));
    form->commitContent()->setPlainText(pasted);
    EXPECT_EQ(form->commitContent()->toPlainText(), QString(256, QLatin1Char('a')));
    EXPECT_EQ(form->wordCountLabel()->text(), QStringLiteral("256/256"));
    EXPECT_FALSE(form->placeholderLabel()->isVisibleTo(form));

    // A character of two halves across the limit goes whole.
    const QString face = QStringLiteral("\U0001F600");
    // With 255 letters in front, the emoji takes units 256 and 257 and the limit falls between its
    // halves, so the result is 255 long. With 254 letters it ends exactly at 256 and stays.
    const QString across = QString(255, QLatin1Char('b')) + face + QStringLiteral("tail");
    EXPECT_EQ(CustomMarket_FeedBackVC::cutRemark(across), QString(255, QLatin1Char('b')));
    const QString within = QString(254, QLatin1Char('b')) + face + QStringLiteral("tail");
    EXPECT_EQ(CustomMarket_FeedBackVC::cutRemark(within), QString(254, QLatin1Char('b')) + face);
    // The field itself must cut the same way as cutRemark(): the counter shows 255, not 256.
    form->commitContent()->setPlainText(across);
    EXPECT_EQ(form->wordCountLabel()->text(), QStringLiteral("255/256"));

    form->commitContent()->clear();
    EXPECT_TRUE(form->placeholderLabel()->isVisibleTo(form));
    EXPECT_EQ(form->wordCountLabel()->text(), QStringLiteral("0/256"));
}

// An edit is taken when the text is shorter than 36 or when its range is exactly 1. So 35 with
// range 0 passes and 36 with range 0 does not, while 40 with range 1 passes and 40 with range 2
// does not.
TEST_F(FeedbackTest, ContactTakesTypingBelow36AndAlwaysOneCharacterChanges)
{
    const struct {
        int length;
        int range;
        bool accepted;
    } cases[] = {{0, 0, true}, {35, 0, true}, {36, 0, false}, {36, 1, true}, {40, 1, true}, {40, 2, false}, {10, 3, true}};
    for (const auto& c : cases)
        EXPECT_EQ(CustomMarket_FeedBackVC::contactAccepts(QString(c.length, QLatin1Char('x')), c.range), c.accepted)
            << c.length << "/" << c.range;

    auto* form = open();
    // A paste below the limit is taken whole, even past it; then only deleting works.
    form->commitContact()->insertText(QString(30, QLatin1Char('1')));
    // The text is 30 long here, below 36, so all ten characters go in and make 40. The next
    // insertion meets 40 and is refused; the deletion has range 1 and leaves 39.
    form->commitContact()->insertText(QString(10, QLatin1Char('2')));
    EXPECT_EQ(form->commitContact()->text().size(), 40);
    form->commitContact()->insertText(QStringLiteral("3"));
    EXPECT_EQ(form->commitContact()->text().size(), 40);
    form->commitContact()->deleteBackward();
    EXPECT_EQ(form->commitContact()->text().size(), 39);
}

TEST_F(FeedbackTest, KindsSwitchTheirMarks)
{
    auto* form = open();
    EXPECT_EQ(form->status(), QStringLiteral("2"));
    // Reads all three marks each time, so a tap must also clear the mark of the kind chosen
    // before.
    const auto marks = [form] {
        return QStringList{form->radioImage(form->consultButtonState()), form->radioImage(form->adviceButtonState()),
                           form->radioImage(form->othersButtonState())};
    };
    EXPECT_EQ(marks(), (QStringList{"radio_checked_false.png", "radio_checked_true.png", "radio_checked_false.png"}));
    form->othersButtonState()->click();
    EXPECT_EQ(form->status(), QStringLiteral("3"));
    EXPECT_EQ(marks(), (QStringList{"radio_checked_false.png", "radio_checked_false.png", "radio_checked_true.png"}));
    form->consultButtonState()->click();
    EXPECT_EQ(form->status(), QStringLiteral("1"));
}

TEST_F(FeedbackTest, EmptyRemarkIsRefusedWithoutARequest)
{
    auto* form = open();
    form->commitToServerBtnClick();
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("FeedbackContentNeeded")));
    // The count covers the whole test, so neither the logon in open() nor the refused tap may have
    // sent anything.
    EXPECT_EQ(server.requestCount(), 0);
}

// Two sends from one form: a refusal that keeps what was typed, then a success that empties remark
// and contact but leaves the chosen kind.
TEST_F(FeedbackTest, SentDocumentAndTheReplies)
{
    auto* form = open();
    // Two spaces are not an empty remark: they pass the check and are sent untrimmed.
    form->commitContent()->setPlainText(QStringLiteral("  "));
    form->commitContact()->setText(QStringLiteral("13800000001"));

    // Code 1 is a refusal: the server's message, the form kept.
    answer(QStringLiteral("feedback"), QStringLiteral("<RETCODE>1</RETCODE><MESSAGE>暂不受理</MESSAGE>"));
    send(form);
    const QString doc = lastSent(QStringLiteral("feedback"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("PINSCODE")), QStringLiteral("UC-1"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("SESSIONID")), QStringLiteral("4242"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("IDEASTYLE")), QStringLiteral("2"));
    EXPECT_EQ(elementOf(doc, QStringLiteral("IDEAMESSAGE")), QStringLiteral("  "));
    EXPECT_EQ(elementOf(doc, QStringLiteral("CONTACT")), QStringLiteral("13800000001"));
    EXPECT_EQ(alertMessage(), QStringLiteral("暂不受理"));
    closeAlerts();
    EXPECT_EQ(form->commitContent()->toPlainText(), QStringLiteral("  "));

    form->othersBtnClick();
    // The reply's message is empty, so the success text below has to come from the app's own
    // texts.
    answer(QStringLiteral("feedback"), QStringLiteral("<RETCODE>0</RETCODE><MESSAGE></MESSAGE>"));
    send(form);
    EXPECT_EQ(elementOf(lastSent(QStringLiteral("feedback")), QStringLiteral("IDEASTYLE")), QStringLiteral("3"));
    EXPECT_EQ(alertMessage(), accountText(QStringLiteral("FeedbackSuccess")));
    EXPECT_TRUE(form->commitContent()->toPlainText().isEmpty());
    EXPECT_TRUE(form->commitContact()->text().isEmpty());
    EXPECT_EQ(form->status(), QStringLiteral("3"));
}

TEST_F(FeedbackTest, TransportFailureKeepsTheForm)
{
    auto* form = open();
    // The address points to a closed port, so the connection itself fails. The singleton is then
    // dropped and the logon repeated, because the logon record lived in the old instance.
    PlatformServerURL::set(QStringLiteral("http://127.0.0.1:%1/platform").arg(FakeHttpServer::closedPort()));
    CustomMarket_MemoryData::cleanInstance();
    logOn();
    form->commitContent()->setPlainText(QStringLiteral("意见"));
    send(form);
    // Some message must appear; its wording is not pinned here.
    EXPECT_FALSE(alertMessage().isNull());
    EXPECT_EQ(form->commitContent()->toPlainText(), QStringLiteral("意见"));
}

} // namespace
