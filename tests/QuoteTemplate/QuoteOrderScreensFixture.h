#pragma once
// A quote module's session filled by hand (no pollers) on the fake trade server: one
// commodity C1 (orders of 1 to 10, deviations of 0 to 8, default 5, contract size 10) and
// C2 (known, never quoted), a quote of C1 (buy 10.5, sell 10), C1 chosen, and the
// counterpart member M9. A window shows the screens and their cards.
#include "QuoteSessionFixture.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Label.h"
#include "platform/Paths.h"
#include "platform/ui/MainWindow.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>

namespace qorv::test {

class QuoteOrderScreensTest : public QuoteSessionTest {
protected:
    // A twin's screens run on the same session under its own profile.
    explicit QuoteOrderScreensTest(QuoteTradeProfile module = alphaQuoteProfile()) : QuoteSessionTest(std::move(module)) {}

    void SetUp() override
    {
        QuoteSessionTest::SetUp();
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        window->setRootViewController(new ViewController);
        window->show();
        window->makeKeyAndVisible();
        server.script(QStringLiteral("otherfirm_query"),
                      {quoteReply("otherfirm_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>"
                                                                    "</RESULT><RESULTLIST><REC><EMID>M9</EMID></REC>"
                                                                    "</RESULTLIST>"))});
        fillSession();
        ModuleNotifications::observe(profile.module, profile.orderStatusNotification, &observer,
                                     [this](const Notification&) { ++orderStatusPosts; });
        ModuleNotifications::observe(profile.module, profile.holdStatusNotification, &observer,
                                     [this](const Notification&) { ++holdStatusPosts; });
        settle();
    }
    void TearDown() override
    {
        server.release();
        window.reset();
        settle();
        memory.reset();
        QuoteSessionTest::TearDown();
    }

    // The session of trader t1 (again after a re-logon code ended it).
    void fillSession()
    {
        memory = QuoteTrade_MemoryData::forProfile(profile);
        memory->initializeData();
        memory->setSession(sessionOf(QStringLiteral("t1")));
        QuoteTrade_MemoryData::CommodityRows rows;
        for (const char* id : {"C1", "C2"}) {
            auto c = std::make_shared<QuoteTrade_CommodityQueryInfo>();
            c->commodityID = QLatin1String(id);
            c->commodityName = QString::fromUtf8(id == QLatin1String("C1") ? "白银" : "铜");
            c->ctrtSize = QStringLiteral("10");
            c->pMinOrder = QStringLiteral("1");
            c->pMaxOrder = QStringLiteral("10");
            c->userQuoteDotDiffMIN = QStringLiteral("0");
            c->userQuoteDotDiffMAX = QStringLiteral("8");
            c->userQuoteDotDiffDefault = QStringLiteral("5");
            rows.append(c);
        }
        memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
        memory->setCommodityInfo(rows.first());
        quote(10.5, 10.0);
    }

    void quote(double buy, double sell, const QString& id = QStringLiteral("C1"))
    {
        auto item = std::make_shared<QuoteTrade_QuotationItem>();
        item->commodtityID = id;
        item->buyPrice = buy;
        item->sellPrice = sell;
        memory->storeQuotations({item}, memory->epoch());
    }

    UtilTradeOrderAlertViewController* card() const
    {
        return qobject_cast<UtilTradeOrderAlertViewController*>(window->topViewController());
    }
    QStringList cardValues() const
    {
        QStringList out;
        if (auto* c = card())
            for (auto* l : c->valueLabels()) out << l->text();
        return out;
    }
    QStringList orders() const { return server.bodies(QStringLiteral("orders")); }
    // The elements of an order document from U on, as the server received them.
    static QString elements(const QString& body)
    {
        const qsizetype from = body.indexOf(QStringLiteral("<U>"));
        const qsizetype to = body.indexOf(QStringLiteral("</REQ>"));
        return from < 0 || to < 0 ? body : body.mid(from, to - from);
    }
    static QString element(const QString& body, const QString& name)
    {
        const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(name));
        return re.match(body).captured(1);
    }
    static QByteArray ordersReply(qint64 code, const QString& message = {})
    {
        return quoteResult("orders", code, message);
    }
    // Gives the test module's bundle pictures of its own, each one colour, so a test tells
    // by colour which picture a view shows. The resources then hold only these.
    void useBundlePictures(const QList<QPair<QString, QColor>>& pictures)
    {
        const QString resources = tempPath() + QStringLiteral("/res");
        const QString dir = resources + QLatin1Char('/') + profile.module.bundleName + QStringLiteral(".bundle");
        ASSERT_TRUE(QDir().mkpath(dir));
        for (const auto& [name, colour] : pictures) {
            QImage picture(8, 8, QImage::Format_ARGB32);
            picture.fill(colour);
            ASSERT_TRUE(picture.save(dir + QLatin1Char('/') + name));
        }
        Paths::setResources(resources);
    }
    // The colour of a picture shown as useBundlePictures made it; invalid for none.
    static QColor colourOf(const QPixmap& picture)
    {
        const QImage image = picture.toImage();
        return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
    }

    std::unique_ptr<MainWindow> window;
    std::shared_ptr<QuoteTrade_MemoryData> memory;
    QObject observer;
    int orderStatusPosts = 0;
    int holdStatusPosts = 0;
};

} // namespace qorv::test
