// The order query, withdraw page and deal detail rebuilt after a reply from what they kept
// show exactly what a rebuild from the whole cache shows.
#include "M6TradeTemplate/Queries/M6Trade_QueryRows.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"
#include "TradeKit/CacheMerge.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qorv;
namespace R = qorv::M6Trade_QueryRows;

namespace {

std::shared_ptr<const Record> keptOrder(qint64 num, int status, int side = 1, const QString& price = QStringLiteral("4000.25"))
{
    auto o = std::make_shared<M6Trade_OrderResponseResultListRecVO>();
    o->orderBillNum = QString::number(num);
    o->orderStatus = QString::number(status);
    o->buySign = QString::number(side);
    o->commodityID = QStringLiteral("C%1").arg(num % 4);
    o->contractTransferSign = QStringLiteral("1");
    o->transferMode = QString::number(1 + num % 3);
    o->orderPrice = price;
    o->orderCount = QStringLiteral("10.00");
    o->surplus = QStringLiteral("10");
    o->frozenFund = QStringLiteral("400.00");
    o->submitOrderTime = QStringLiteral("2026-01-05 09:%1:00").arg(num % 60, 2, 10, QLatin1Char('0'));
    o->withDrawOrderTime = status == 4 ? QStringLiteral("2026-01-05 11:00:00") : QString();
    return o;
}

std::shared_ptr<const Record> keptDeal(qint64 num, int side = 1, const QString& fee = QStringLiteral("1.5"))
{
    auto d = std::make_shared<M6Trade_DealDetailResponseResultListRecVO>();
    d->dealNum = QString::number(num);
    d->orderBillNum = QString::number(num + 7);
    d->buySign = QString::number(side);
    d->commodityID = QStringLiteral("C%1").arg(num % 4);
    d->dealPrice = QStringLiteral("1234567.85");
    d->tradeFee = fee;
    d->extraFee = QStringLiteral("0.25");
    d->dealMode = QString::number(1 + num % 2);
    d->dealTime = QStringLiteral("2026-01-05 10:00:00");
    return d;
}

// A day's orders as the cache holds them: numbers 9..130 (some one digit shorter, so text
// order and number order differ), open, partly traded, traded and withdrawn, both sides.
R::Rows keptOrderDay()
{
    R::Rows cache;
    for (qint64 n = 130; n >= 9; --n) cache.append(keptOrder(n, 1 + n % 4, 1 + n % 2));
    return cache;
}

R::Rows orderPage(std::initializer_list<std::shared_ptr<const Record>> rows) { return R::Rows(rows); }

R::Rows mergedOrders(const R::Rows& cache, const R::Rows& page)
{
    return CacheMerge::mergeOrders(cache, page, CacheMerge::ElementKey(QStringLiteral("ON")));
}

struct OrderReply {
    const char* name;
    std::function<R::Rows(const R::Rows&)> apply;
};

const std::vector<OrderReply>& orderReplies()
{
    static const std::vector<OrderReply> table = {
        {"no change", [](const R::Rows& c) { return mergedOrders(c, {}); }},
        {"a new order", [](const R::Rows& c) { return mergedOrders(c, orderPage({keptOrder(131, 1)})); }},
        {"a new order of a longer number", [](const R::Rows& c) { return mergedOrders(c, orderPage({keptOrder(1000, 1, 2)})); }},
        {"an order traded",
         [](const R::Rows& c) { return mergedOrders(c, orderPage({keptOrder(101, 3)})); }},
        {"an order withdrawn and one partly traded",
         [](const R::Rows& c) { return mergedOrders(c, orderPage({keptOrder(57, 4), keptOrder(13, 2)})); }},
        {"ten orders changed and a new one",
         [](const R::Rows& c) {
             R::Rows page;
             for (qint64 n = 15; n < 125; n += 11) page.append(keptOrder(n, 3, 2, QStringLiteral("4100")));
             page.append(keptOrder(200, 1));
             return mergedOrders(c, page);
         }},
        {"orders gone",
         [](R::Rows c) {
             c.remove(3, 2);
             c.removeLast();
             return c;
         }},
        {"orders reordered",
         [](R::Rows c) {
             std::reverse(c.begin() + 10, c.begin() + 50);
             c.swapItemsAt(0, 90);
             return c;
         }},
        {"an order twice under one number",
         [](R::Rows c) {
             c.insert(20, keptOrder(100, 1, 2));
             return c;
         }},
        {"a new day", [](const R::Rows&) { return mergedOrders({}, orderPage({keptOrder(1, 1), keptOrder(2, 2)})); }},
    };
    return table;
}

QString sameText(const QString& s) { return QStringLiteral("<%1>").arg(s); }

QList<QVariantMap> maps(const QList<M6Trade_CardRow>& rows)
{
    QList<QVariantMap> out;
    for (const auto& r : rows) out.append(r.toMap());
    return out;
}

TEST(M6TradeKeptRowsTest, OrderQueryAndWithdrawCardsAfterAReplyEqualAWholeRebuild)
{
    for (const QString& filter : {R::kAll, QStringLiteral("2")}) {
        for (const OrderReply& reply : orderReplies()) {
            const R::Rows before = keptOrderDay();
            KeptCards query, withdraw;
            const auto buildQuery = [&filter](const R::Rows& rows, QList<qsizetype>* sources) {
                return R::orderInfoRows(rows, filter, sameText, sameText, sameText, sources);
            };
            const auto buildWithdraw = [](const R::Rows& rows, QList<qsizetype>* sources) {
                return R::withdrawCards(rows, sameText, sameText, sources);
            };
            // Both lists show the cache in its own order.
            query.rebuild(before, QString(), buildQuery);
            withdraw.rebuild(before, QString(), buildWithdraw);

            const R::Rows after = reply.apply(before);
            EXPECT_EQ(maps(query.rebuild(after, QString(), buildQuery)),
                      maps(R::orderInfoRows(after, filter, sameText, sameText, sameText)))
                << reply.name << " filter " << filter.toStdString();
            EXPECT_EQ(maps(withdraw.rebuild(after, QString(), buildWithdraw)), maps(R::withdrawCards(after, sameText, sameText)))
                << reply.name;
        }
    }
}

TEST(M6TradeKeptRowsTest, AReplyBuildsOnlyTheOrdersItChanged)
{
    const R::Rows before = keptOrderDay();
    QStringList named;
    const auto name = [&named](const QString& id) { named.append(id); return id; };
    KeptCards withdraw;
    const auto build = [&name](const R::Rows& rows, QList<qsizetype>* sources) {
        return R::withdrawCards(rows, name, sameText, sources);
    };
    withdraw.rebuild(before, QString(), build);
    EXPECT_EQ(named.size(), 2) << "one lookup per commodity of the open orders (C0, C1) in the first build";
    named.clear();
    const auto cards = withdraw.rebuild(mergedOrders(before, orderPage({keptOrder(131, 1), keptOrder(58, 2)})), QString(), build);
    EXPECT_EQ(named, (QStringList{"C3", "C2"})) << "only the two orders of the reply are built";
    EXPECT_EQ(cards.first().text(QStringLiteral("orderNum")), QStringLiteral("131"));
}

TEST(M6TradeKeptRowsTest, DealDetailAfterPagesEqualsAWholeRebuild)
{
    R::Rows day;
    for (qint64 n = 80; n > 40; --n) day.append(keptDeal(n, 1 + n % 2, n % 5 ? QStringLiteral("1.5") : QString()));
    const auto dealNum = CacheMerge::ElementKey(QStringLiteral("TN"));
    const struct {
        const char* name;
        R::Rows page;
        int queryFlag;
    } pages[] = {
        {"newer deals", {keptDeal(82), keptDeal(81, 2)}, 1},
        {"newer deals repeating the newest cached", {keptDeal(83), keptDeal(82, 2)}, 1},
        {"an older page", {keptDeal(40), keptDeal(39, 2), keptDeal(38)}, 0},
        {"an older page repeating the oldest cached", {keptDeal(39, 1, QStringLiteral("9")), keptDeal(37)}, 0},
    };
    for (const QString& filter : {R::kAll, QStringLiteral("1")}) {
        KeptCards kept;
        const auto build = [&filter](const R::Rows& rows, QList<qsizetype>* sources) {
            return R::dealDetailRows(rows, filter, sameText, sameText, sources);
        };
        R::Rows cache = day;
        kept.rebuild(cache, QString(), build);
        for (const auto& p : pages) {
            cache = CacheMerge::mergeDealPage(cache, p.page, p.queryFlag, dealNum);
            EXPECT_EQ(maps(kept.rebuild(cache, QString(), build)), maps(R::dealDetailRows(cache, filter, sameText, sameText)))
                << p.name << " filter " << filter.toStdString();
        }
    }
}

} // namespace
