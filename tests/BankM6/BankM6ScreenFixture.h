#pragma once
// What the bank M6 screen tests share: a bank servlet on loopback that answers each
// protocol from literal documents in turn (the last repeating), can hold a request
// until the test lets it go or take a request and close the connection unanswered, and a session with a small bank catalogue and two pools
// shown in a phone window.
#include "BankKit/BankKit_BaseVC.h"
#include "BankM6/BankM6_MemoryData.h"
#include "BankM6/BankM6_Profile.h"
#include "TradeKit/ModuleNotifications.h"
#include "FrameworkInterface/ModuleEntries.h"
#include "platform/TextCodec.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"

#include <QPointer>
#include "support/FakeHttpServer.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMap>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <condition_variable>
#include <mutex>

namespace qorv::test {

class BankM6Servlet {
public:
    BankM6Servlet()
    {
        // Requests are seen as they arrive, held ones too, in the order they were sent.
        server.setHandler([this](const RecordedRequest& r) {
            const QString body = decodeGB18030(r.body);
            static const QRegularExpression name(QStringLiteral("name='([a-z_]+)'"));
            const QString protocol = name.match(body).captured(1);
            bool held = false;
            {
                std::lock_guard lock(mutex_);
                held = !holdMarker_.isEmpty() && body.contains(holdMarker_);
                if (held) ++heldCount_;
            }
            if (held) {
                std::unique_lock lock(mutex_);
                released_.wait(lock, [this] { return holdMarker_.isEmpty(); });
            }
            // The answer is taken once the request goes ahead, so a test may script what a
            // held request will get.
            QString inner;
            {
                std::lock_guard lock(mutex_);
                // Taken (counted as served) and then the answer lost: the server acted.
                if (cut_.contains(protocol)) {
                    ++served_[protocol];
                    FakeReply lost;
                    lost.dropConnection = true;
                    return lost;
                }
                const QStringList answers = scripts_.value(protocol);
                const int n = served_[protocol]++;
                inner = answers.isEmpty()
                            ? QStringLiteral("<RESULT><RETCODE>-1</RETCODE><MESSAGE>unscripted</MESSAGE></RESULT>")
                            : answers.at(qMin(n, static_cast<int>(answers.size()) - 1));
            }
            return FakeReply{200, encodeGB18030(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE>"
                                                               "<REP name='%1'>%2</REP></DWIK_MOBILE>")
                                                    .arg(protocol, inner))};
        }, FakeHttpServer::Recorded::OnArrival);
    }
    ~BankM6Servlet() { release(); }

    QString url() const { return server.url(QStringLiteral("/bank-frontend/mobileHttpServlet")); }
    void script(const QString& protocol, const QStringList& inners)
    {
        std::lock_guard lock(mutex_);
        scripts_.insert(protocol, inners);
        served_.insert(protocol, 0);
    }
    // Requests of the protocol are taken and their connection closed without an answer.
    void cut(const QString& protocol)
    {
        std::lock_guard lock(mutex_);
        cut_.insert(protocol);
    }
    // Requests of the protocol are answered again.
    void uncut(const QString& protocol)
    {
        std::lock_guard lock(mutex_);
        cut_.remove(protocol);
    }
    // Requests whose document contains marker wait until release().
    void hold(const QString& marker)
    {
        std::lock_guard lock(mutex_);
        holdMarker_ = marker;
    }
    int heldCount()
    {
        std::lock_guard lock(mutex_);
        return heldCount_;
    }
    void release()
    {
        {
            std::lock_guard lock(mutex_);
            holdMarker_.clear();
        }
        released_.notify_all();
    }
    // The documents sent for a protocol, in order.
    QStringList documents(const QString& protocol) const
    {
        QStringList out;
        for (const auto& r : server.requests()) {
            const QString body = decodeGB18030(r.body);
            if (body.contains(QStringLiteral("name='%1'").arg(protocol))) out << body;
        }
        return out;
    }
    int count(const QString& protocol) const { return static_cast<int>(documents(protocol).size()); }
    // The element's text in the n-th request of the protocol (-1: the last); nil when absent.
    QString element(const QString& protocol, const QString& element, int n = -1) const
    {
        const QStringList docs = documents(protocol);
        if (docs.isEmpty()) return QString();
        const QString doc = n < 0 ? docs.last() : docs.value(n);
        const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(element));
        const auto m = re.match(doc);
        return m.hasMatch() ? m.captured(1) : QString();
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    QMap<QString, QStringList> scripts_;
    QMap<QString, int> served_;
    QSet<QString> cut_;
    QString holdMarker_;
    int heldCount_ = 0;

public:
    // Declared last so it goes first: a request still being answered when a test ends
    // finds the scripts it reads still there.
    FakeHttpServer server;
};

// A bank row of the catalogue: ID, name, out support, ask flags (fund, bank), signed
// state and the bank's password name.
inline std::shared_ptr<const BankM6_BanksInfoQueryRepRecVO> bankM6Row(const char* id, const char* name,
                                                                     const char* out, const char* askFund,
                                                                     const char* askBank, const char* registStatus,
                                                                     const char* passwordName = "")
{
    auto row = std::make_shared<BankM6_BanksInfoQueryRepRecVO>();
    row->bankID = QString::fromUtf8(id);
    row->bankName = QString::fromUtf8(name);
    row->isSupportOutMoney = QString::fromUtf8(out);
    row->askFundPassword_OutMoney = QString::fromUtf8(askFund);
    row->askBankPassword_OutMoney = QString::fromUtf8(askBank);
    row->registStatus = QString::fromUtf8(registStatus);
    row->bankPasswordName = QString::fromUtf8(passwordName);
    row->startTransfertime = QStringLiteral("0900");
    row->endTransfertime = QStringLiteral("1530");
    return row;
}

inline std::shared_ptr<const BankM6_FundspoolInfoQueryRepRecVO> bankM6Pool(const char* id, const char* name)
{
    auto row = std::make_shared<BankM6_FundspoolInfoQueryRepRecVO>();
    row->fundsPoolID = QString::fromUtf8(id);
    row->fundsPoolName = QString::fromUtf8(name);
    return row;
}

// A one-line caption reads whole: in the font it is drawn in, its text is no wider than the
// label, which lies inside its parent.
inline ::testing::AssertionResult captionReadsWhole(const Label* caption)
{
    const qreal needed = QFontMetricsF(caption->effectiveFont()).horizontalAdvance(caption->text());
    if (caption->width() <= 0 || needed > caption->width() ||
        (caption->parentWidget() && !caption->parentWidget()->rect().contains(caption->geometry())))
        return ::testing::AssertionFailure() << '"' << caption->text().toStdString() << "\" needs " << needed
                                             << " px in a label " << caption->width() << " wide";
    return ::testing::AssertionSuccess();
}

class BankM6ScreenTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        startSession({QStringLiteral("4"), QStringLiteral("6")});
        auto memory = BankM6_MemoryData::existing();
        memory->publish(BankM6_MemoryData::kBankInfoArray,
                        BankM6_MemoryData::BankRows{
                            bankM6Row("02500", "演示结算银行", "0", "0", "1", "1"),
                            bankM6Row("10500", "未签约银行", "0", "0", "0", "-1"),
                            bankM6Row("14900", "提示出金银行", "0", "1", "0", "1", "查询密码"),
                            bankM6Row("13600", "不支持出金银行", "1", "0", "0", "1"),
                            bankM6Row("30100", "双密码银行", "0", "0", "0", "1"),
                        });
        memory->publish(BankM6_MemoryData::kFundsPoolArray,
                        BankM6_MemoryData::PoolRows{bankM6Pool("11", "挂牌交易资金池"), bankM6Pool("99", "现货资金池")});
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
        bank.release();
        AlertController::dismissPresentedAlerts();
        if (auto m = BankM6_MemoryData::existing()) m->dispose();
        window.reset();
        settle();
        QorvTest::TearDown();
    }
    // A new bank session of trader T0101 (session 7731) of the trade modes on this
    // servlet; its tables start empty.
    void startSession(const QStringList& tradeModes)
    {
        TraderVO t;
        t.marketID = QStringLiteral("3086");
        t.marketName = QStringLiteral("演示市场");
        t.traderID = QStringLiteral("T0101");
        t.sessionID = QStringLiteral("7731");
        t.tradeModeArray = tradeModes;
        BankM6_MemoryData::getInstance()->setUp(t, bank.url(), &host);
    }
    template <typename Screen>
    Screen* push(Screen* screen)
    {
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    static QStringList messagesShown()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }
    // The bank session ends while its question is asked: with a racing tap the tap says the
    // session ended (and sends nothing), otherwise the question closes by itself and nothing
    // is told.
    void endSessionUnder(const QPointer<AlertController>& asked, bool racing, const QString& ended)
    {
        BankM6_MemoryData::existing()->dispose();
        if (racing) {
            ASSERT_TRUE(asked->pressAction(QStringLiteral("确定")));
            ASSERT_TRUE(pumpUntil([&] { return messagesShown() == QStringList{ended}; }))
                << messagesShown().join(u'|').toStdString();
        } else {
            ASSERT_TRUE(pumpUntil([&] { return !asked; })) << "the question closed by itself";
            settle();
            EXPECT_TRUE(messagesShown().isEmpty()) << messagesShown().join(u'|').toStdString();
        }
    }
    // The text of the info frame a form check shows, or nil.
    static QString infoFrameText(QWidget* screen)
    {
        const auto frames = screen->findChildren<QWidget*>(QStringLiteral("bankInfoFrame"));
        return frames.isEmpty() ? QString() : frames.last()->findChild<QLabel*>()->text();
    }

    // Counts the module's word that money may have moved while the counter lives (its
    // observer goes with it).
    struct MoneyMovedCount {
        MoneyMovedCount()
        {
            ModuleNotifications::observe(bankM6Profile().module, BankKit_BaseVC::moneyMovedName(bankM6Profile()),
                                         &context, [this](const Notification&) { ++count; });
        }
        QObject context;
        int count = 0;
    };
    // Moves the session to a server that refuses every connection: nothing goes out.
    void moveToADeadServer()
    {
        TraderVO t;
        t.marketID = QStringLiteral("3086");
        t.marketName = QStringLiteral("演示市场");
        t.traderID = QStringLiteral("T0101");
        t.sessionID = QStringLiteral("7731");
        t.tradeModeArray = QStringList{QStringLiteral("4"), QStringLiteral("6")};
        BankM6_MemoryData::getInstance()->setUp(t, QStringLiteral("http://127.0.0.1:1/bank-frontend/mobileHttpServlet"),
                                                &host);
    }
    // Waits for the one alert a movement's failure shows, with the form unlocked again.
    static QStringList alertsOnceUnlocked(BankKit_BaseVC* screen)
    {
        pumpUntil([&] { return !messagesShown().isEmpty() && !screen->requestLock().isLocked(); }, 10000);
        return messagesShown();
    }

    BankM6Servlet bank;
    RecordingHost host;
    std::unique_ptr<MainWindow> window;
    ViewController* root = nullptr;
    NavigationController* nav = nullptr;
};

// What the tests of a bank form do with the form they show as `screen`.
template <typename Form>
class BankM6FormDriver {
protected:
    int bankRow(const char* id) const
    {
        for (int i = 0; i < screen->bankRows().size(); ++i)
            if (screen->bankRows().at(i).bankID == QLatin1String(id)) return i;
        return -1;
    }
    void fill(const char* amount, const char* fund, const char* bankPassword)
    {
        screen->moneyTF->setText(QString::fromLatin1(amount));
        screen->fundPasswordTF->setText(QString::fromLatin1(fund));
        screen->bankPasswordTF->setText(QString::fromLatin1(bankPassword));
    }
    // Submits, waits for the fee's answer and presses its first button (confirm).
    void submitAndConfirm()
    {
        screen->submitBtnClicked();
        ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
        AlertController::topAlert()->pressAction(0);
        settle();
    }

    Form* screen = nullptr;
};

} // namespace qorv::test
