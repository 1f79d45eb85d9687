// The sale M3 module's session store, containers and services: a buffer written for one
// record and read back as the module's rows, the clean-up that keeps other modules'
// files, the trading tabs of a selling-only member and the key table, the holdings kept
// by sellable plus listing-sellable quantity, and the error tool's alert that runs a block.
#include "SaleM3TestSession.h"

#include <QDir>
#include <QFile>

using namespace qorv;
using namespace qorv::test;

namespace {

class SaleM3StoreTest : public SaleM3SessionTest {
protected:
    std::shared_ptr<IssueSale_MemoryData> loaded(const TraderVO& t)
    {
        if (!open([&] { return entry.gotoMainTradeViewByTraderVO(t, 0, url(), &host); })) return nullptr;
        return SaleM3_MemoryData::GetInstance();
    }
};

QStringList titlesOf(IssueSale_MainViewController& frame)
{
    frame.loadViewIfNeeded();
    QStringList titles;
    for (int i = 0; i < frame.pageCount(); ++i) titles.append(frame.titleLabel(i)->text());
    return titles;
}

} // namespace

// A day holding one order keeps it: the buffer is written with that one record and the
// next load of the day reads it back as the module's row, mode included. The clean-up
// removes this module's order and trade buffers and nothing of another module's.
TEST_F(SaleM3StoreTest, AOneRecordBufferAndTheCleanUp)
{
    auto memory = loaded(trader());
    ASSERT_TRUE(memory);
    auto order = std::make_shared<SaleM3_OrderInfo>();
    order->orderNO = QStringLiteral("7001");
    order->commodityID = QStringLiteral("S1");
    order->orderType = QStringLiteral("2");
    memory->cacheOrderArray({order});
    ASSERT_TRUE(memory->saveData());
    const QString orderBuffer = memory->orderBufferPath();
    ASSERT_TRUE(QFile::exists(orderBuffer)) << orderBuffer.toStdString();
    // Another module's buffers of the same trader and day in the same folder.
    const QString dir = QFileInfo(orderBuffer).absolutePath();
    const QString other = dir + QStringLiteral("/SaleM6.31.demo001.orderBuffer.20261214");
    const QString issue = dir + QStringLiteral("/IssueM3.31.demo001.tradeBuffer.20261214");
    for (const QString& path : {other, issue}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }

    memory = loaded(trader());
    ASSERT_TRUE(memory);
    const auto orders = memory->snapshot(IssueSale_MemoryData::kOrderArray);
    ASSERT_EQ(orders->size(), 1);
    const auto* row = dynamic_cast<const SaleM3_OrderInfo*>(orders->first().get());
    ASSERT_TRUE(row) << orders->first()->className().toStdString();
    EXPECT_EQ(row->orderType, QStringLiteral("2"));

    const QString commodityBuffer = memory->commodityBufferPath();
    ASSERT_TRUE(QFile::exists(commodityBuffer));
    entry.exitLogout();
    EXPECT_FALSE(QFile::exists(orderBuffer));
    EXPECT_TRUE(QFile::exists(commodityBuffer)) << "the commodity buffers stay";
    EXPECT_TRUE(QFile::exists(other)) << "the M6 sale module's buffer";
    EXPECT_TRUE(QFile::exists(issue)) << "the issue module's buffer";
}

// The trading tabs by the member's rights: without buy right and with batch picking "2"
// the buy tab goes and the card's keys select positions of the list shown; keys past 13
// keep the tab shown; the other containers' tabs.
TEST_F(SaleM3StoreTest, TradingTabsByRightsAndTheKeyTable)
{
    struct RightsCase {
        const char* name;
        bool isHaveBuy;
        const char* batchGet;
        QStringList titles;
    } rights[] = {
        {"buys", true, "2", {"买入", "卖出", "撤单", "存货", "查询"}},
        {"sells only", false, "2", {"卖出", "撤单", "存货", "查询"}},
        {"no buy right, batch 1", false, "1", {"买入", "卖出", "撤单", "存货", "查询"}},
    };
    for (const auto& r : rights) {
        SCOPED_TRACE(r.name);
        TraderVO t = trader();
        t.isHaveBuy = r.isHaveBuy;
        t.batchGet = QString::fromUtf8(r.batchGet);
        ASSERT_TRUE(loaded(t));
        SaleM3_TradeMainViewController frame;
        frame.setSelectWithE_IssueM6FunctionKey(1);
        EXPECT_EQ(titlesOf(frame), r.titles);
        EXPECT_EQ(frame.titleLabel(int(frame.selectVC()))->text(), r.titles.value(1)) << "key 1: the second tab shown";
    }

    const qint64 kept = -1;
    const qint64 tabs[] = {0, 1, 2, 3, 4, 0, 1, 0, 1, 2, 0, 1, 2, 3, kept, kept, kept};
    for (quint64 key = 0; key < std::size(tabs); ++key) {
        SaleM3_BillMainViewController container;
        container.setSelectWithE_IssueM6FunctionKey(2);
        container.setSelectWithE_IssueM6FunctionKey(key);
        EXPECT_EQ(container.selectVC(), tabs[key] == kept ? 2 : tabs[key]) << "key " << key;
    }
    struct Case {
        std::function<IssueSale_MainViewController*()> make;
        QStringList titles;
    } cases[] = {
        {[] { return new SaleM3_AllCommodityMainViewController; }, {"全部商品", "自选商品"}},
        {[] { return new SaleM3_QueryMainViewController; }, {"订购", "补货配货", "查询"}},
        {[] { return new SaleM3_BillMainViewController; }, {"注册", "过户", "提货单查询", "查询费用"}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<IssueSale_MainViewController> frame(c.make());
        EXPECT_EQ(titlesOf(*frame), c.titles) << frame->objectName().toStdString();
    }
}

// The holdings snapshot keeps a row while its sellable plus listing-sellable quantity is
// not 0, by commodity; a refusal with a plain code shows an alert whose button runs the
// caller's block, a re-logon code reaches the host without one.
TEST_F(SaleM3StoreTest, HoldingsAndTheErrorToolsBlock)
{
    ASSERT_TRUE(loaded(trader()));
    servlet.script(QStringLiteral("holding_query"),
                   {protocolReply(QStringLiteral("holding_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
                                                 "<REC><CO_I>S3</CO_I><SE_H>0</SE_H><S_V_H>2</S_V_H></REC>"
                                                 "<REC><CO_I>S2</CO_I><SE_H>0</SE_H><S_V_H>0</S_V_H></REC>"
                                                 "<REC><CO_I>S1</CO_I><SE_H>3</SE_H><S_V_H>-3</S_V_H></REC>"
                                                 "<REC><CO_I>S0</CO_I><SE_H>5</SE_H><S_V_H>0</S_V_H></REC>"
                                                 "</RESULTLIST>"))});
    std::optional<QStringList> kept;
    SaleM3_HoldingCommodityInfoTrade::getHoldingQueryDataWithBlack([&](const IssueSale_MemoryData::HoldingRows& rows) {
        QStringList ids;
        for (const auto& row : rows) ids << row->commodityID;
        kept = ids;
    });
    ASSERT_TRUE(pumpUntil([&] { return kept.has_value(); }, 10000));
    EXPECT_EQ(*kept, QStringList({"S0", "S3"}));
    EXPECT_EQ(servlet.element(QStringLiteral("holding_query"), QStringLiteral("COMMODITY_ID")), QString(""));

    int ran = 0;
    SaleM3_ProcessErrorTool().processErrorResponse(AlertCause::outcome(), nullptr, -1009, QStringLiteral("价格超出范围"), [&] { ++ran; });
    settle();
    ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("价格超出范围")});
    AlertController* alert = AlertController::topAlert();
    ASSERT_EQ(alert->actions().size(), 1);
    EXPECT_EQ(ran, 0);
    ASSERT_TRUE(alert->pressAction(0));
    settle();
    EXPECT_EQ(ran, 1);
    SaleM3_ProcessErrorTool().processErrorResponse(AlertCause::outcome(), nullptr, -1008, QStringLiteral("请重新登录"), [&] { ++ran; });
    settle();
    EXPECT_TRUE(alertMessages().isEmpty());
    EXPECT_EQ(host.received(), QStringList{QStringLiteral("请重新登录")});
    EXPECT_EQ(ran, 1);
}
