/*
 * Holds the fixed data of the pretend trading centre and the lookups over it. standard() fills a
 * complete M6 centre, and standardM3() takes that result and edits it into an M3 one, so a change
 * to the first reaches the second. DemoExchange applies its options to such a set, then looks
 * modes up by ID to decide which servlets to create. The paths set here serve both as routes and
 * as parts of the announced addresses, which keeps the two in step.
 */
#include "DemoData.h"

#include <QStringList>

namespace demo {

// Keeps the list's order and puts the separator only between entries; an empty list gives an empty
// string.
QString DemoData::hqi() const
{
    QStringList parts;
    for (const QuotationMarket& q : quotationMarkets) parts << q.tradeMode + QLatin1Char('|') + q.id;
    return parts.join(QLatin1Char(';'));
}

// Exact, case-sensitive match; the first of two equal IDs wins. The pointer leads into the traders
// list, so it is valid only while this DemoData lives and the list is unchanged. The loop must
// stay by reference, or the address of a temporary copy would be returned.
const Trader* DemoData::trader(const QString& traderId) const
{
    for (const Trader& t : traders)
        if (t.traderId == traderId) return &t;
    return nullptr;
}

// Null means that the centre does not run the mode, and DemoExchange then creates no servlet for
// it: mode "9" is found in the M3 set but not in the standard one. The pointer has the same
// lifetime as that of trader().
const TradeMode* DemoData::mode(const QString& id) const
{
    for (const TradeMode& m : tradeModes)
        if (m.id == id) return &m;
    return nullptr;
}

QString DemoData::currentBuild()
{
    // The macro must expand to a quoted string, since QStringLiteral accepts only a literal.
    return QStringLiteral(QORV_DEMO_BUILD_NUMBER);
}

DemoData DemoData::standard()
{
    DemoData d;
    // These tables are filled by position, so a field added in the middle of a struct shifts the
    // values here. The final true is isM6.
    d.market = Market{QStringLiteral("3086"), QStringLiteral("千瓦演示交易中心"), QStringLiteral("1"),
                      QStringLiteral("1"), QStringLiteral("Y"), true};
    // The modes an M6 centre runs; each has its own front-end servlet on the trade port.
    d.tradeModes = {
        {QStringLiteral("1"), QStringLiteral("发行交易"), QStringLiteral("1"), QStringLiteral("/issue-frontend-trade/mobileHttpServlet")},
        {QStringLiteral("3"), QStringLiteral("报价交易"), QStringLiteral("3"), QStringLiteral("/quote-frontend-trade/mobileHttpServlet")},
        {QStringLiteral("4"), QStringLiteral("订单交易"), QStringLiteral("4"), QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet")},
        {QStringLiteral("6"), QStringLiteral("银行资金"), QStringLiteral("6"), QStringLiteral("/bank-frontend/mobileHttpServlet")},
        {QStringLiteral("10"), QStringLiteral("挂牌交易"), QStringLiteral("10"), QStringLiteral("/sale-frontend-trade/mobileHttpServlet")},
        {QStringLiteral("11"), QStringLiteral("现货交易"), QStringLiteral("11"), QStringLiteral("/react-frontend-trade/mobileHttpServlet")},
        {QStringLiteral("12"), QStringLiteral("直销交易"), QStringLiteral("12"), QStringLiteral("/directsell-frontend-trade/mobileHttpServlet")},
    };
    // The order here is the order hqi() sends: "4|41;1|11;3|31;11|61;12|121;10|101". The bank mode
    // has no quotation market.
    d.quotationMarkets = {
        {QStringLiteral("4"), QStringLiteral("41")},
        {QStringLiteral("1"), QStringLiteral("11")},
        {QStringLiteral("3"), QStringLiteral("31")},
        {QStringLiteral("11"), QStringLiteral("61")},
        {QStringLiteral("12"), QStringLiteral("121")},
        {QStringLiteral("10"), QStringLiteral("101")},
    };
    d.banks = {QStringLiteral("中国工商银行"), QStringLiteral("中国建设银行"), QStringLiteral("中国农业银行"),
               QStringLiteral("中国银行")};
    // The braces after the rights are the allowed modes, empty for all of them. The two flags that
    // follow demand a new trade password and a new fund password: demo003 must change only the
    // first, demo004 both. The last value is the fund password, separate from the logon password
    // even where the two are equal.
    d.traders = {
        {QStringLiteral("demo001"), QStringLiteral("111111"), QStringLiteral("演示交易员甲"), QStringLiteral("3086"),
         QStringLiteral("1"), QStringLiteral("101,102"), {}, false, false, QStringLiteral("111111")},
        {QStringLiteral("demo002"), QStringLiteral("222222"), QStringLiteral("演示交易员乙"), QStringLiteral("3086"),
         QStringLiteral("1"), QStringLiteral("101,102"), {QStringLiteral("4"), QStringLiteral("6")}, false, false,
         QStringLiteral("222222")},
        // Their first logon on an M6 market asks for new passwords.
        {QStringLiteral("demo003"), QStringLiteral("demo3003"), QStringLiteral("演示交易员丙"), QStringLiteral("3086"),
         QStringLiteral("1"), QStringLiteral("101,102"), {}, true, false, QStringLiteral("333333")},
        {QStringLiteral("demo004"), QStringLiteral("demo4004"), QStringLiteral("演示交易员丁"), QStringLiteral("3086"),
         QStringLiteral("1"), QStringLiteral("101,102,103"), {QStringLiteral("4"), QStringLiteral("6")}, true, true,
         QStringLiteral("444444")},
        // The bank module's two test traders (its stand-alone logon screen), one password.
        {QStringLiteral("bank001"), QStringLiteral("888888"), QStringLiteral("银行测试交易员一"), QStringLiteral("3086"),
         QStringLiteral("1"), QStringLiteral("101,102"), {QStringLiteral("6")}, false, false, QStringLiteral("888888")},
        {QStringLiteral("bank002"), QStringLiteral("888888"), QStringLiteral("银行测试交易员二"), QStringLiteral("3086"),
         QStringLiteral("1"), QStringLiteral("101,102"), {QStringLiteral("6")}, false, false, QStringLiteral("888888")},
    };
    // The two accounts cover both cases: one has a phone and no questions, the other has questions
    // and no phone.
    d.platformAccounts = {
        {QStringLiteral("demo01"), QStringLiteral("demo1234"), QStringLiteral("演示用户"), QStringLiteral("13800000001"),
         QStringLiteral("demo01@demo-exchange.invalid"), {}, {}, {}, {}},
        {QStringLiteral("demo02"), QStringLiteral("demo5678"), QStringLiteral("密保用户"), QString(), QString(),
         QStringLiteral("您母亲的姓名是？"), QStringLiteral("李梅"), QStringLiteral("您的出生地是？"), QStringLiteral("北京")},
    };
    d.about = AboutUs{QStringLiteral("http://127.0.0.1/"), QStringLiteral("演示交易中心 版权所有"),
                      QStringLiteral("400-000-0000"), QStringLiteral("service@demo-exchange.invalid"),
                      QStringLiteral("2026-01-05")};
    d.versionName = QStringLiteral("1.0.0");
    // By default the announced build equals the client's own, so the document offers nothing
    // newer.
    d.buildNumber = currentBuild();
    d.updateRule = QStringLiteral("N");
    // Servlet paths start with a slash because they are appended to a host and port.
    // newsDetailPath has no closing slash, since the page route adds one: notice 7 is
    // /news/detail/7.html.
    d.platformPath = QStringLiteral("/platform-frontend/mobileHttpServlet");
    d.newsPath = QStringLiteral("/news-frontend/mobileHttpServlet");
    d.newsDetailPath = QStringLiteral("/news/detail");
    d.filePath = QStringLiteral("/file/");
    d.downloadPage = QStringLiteral("download/index.html");
    return d;
}

DemoData DemoData::standardM3()
{
    DemoData d = standard();
    // Drops the M6 key from the configuration document and makes DemoExchange choose the M3
    // servlets for the modes both generations share.
    d.market.isM6 = false;
    // The react servlet is created only for an M6 market, so the mode must not be announced here.
    d.tradeModes.removeIf([](const TradeMode& m) { return m.id == QLatin1String("11"); });
    // Appended modes come last in the document, after direct selling.
    d.tradeModes.append({QStringLiteral("9"), QStringLiteral("调期交易"), QStringLiteral("9"),
                         QStringLiteral("/turndate-frontend-trade/mobileHttpServlet")});
    // The issue entrance: the issue market's servlet, entered as mode "8".
    d.tradeModes.append({QStringLiteral("8"), QStringLiteral("发行认购"), QStringLiteral("8"),
                         QStringLiteral("/issue-frontend-trade/mobileHttpServlet")});
    // The turn-date commodities' quotation market, so a commodity detail offers their panel.
    d.quotationMarkets.append({QStringLiteral("9"), QStringLiteral("91")});
    // With the market added above, hqi() now ends in ";9|91".
    return d;
}

} // namespace demo
