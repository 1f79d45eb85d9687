#include "IssueM6/IssueM6_Records.h"

#include <gtest/gtest.h>

using namespace qorv;

// The issue module's requests answer replies of its own names, whose nested results, list
// holders and rows are its own too: logs, descriptions and archives say "IssueM6_".
TEST(IssueM6Records, RepliesResultsAndRowsCarryTheModulesNames)
{
    struct Case {
        std::shared_ptr<RequestVO> request;
        const char* reply;
        const char* result;
        const char* list;   // nullptr: no list
    } cases[] = {
        {std::make_shared<IssueM6_TradeQueryRequestVO>(), "IssueM6_TradeQueryResponseVO", "IssueM6_TradeResponseResultVO",
         "IssueM6_TradeInfoResultList"},
        {std::make_shared<IssueM6_OrderQueryRequestVO>(), "IssueM6_OrderQueryResponseVO", "IssueM6_OrderResponseResultVO",
         "IssueM6_OrderInfoResultList"},
        {std::make_shared<IssueM6_CommodityQueryRequestVO>(), "IssueM6_CommodityQueryResponseVO",
         "IssueM6_CommodityQueryResponseResultVO", "IssueM6_CommodityQueryInfoResultList"},
        {std::make_shared<IssueM6_SysTimeQueryRequestVO>(), "IssueM6_SysTimeQueryResponseVO",
         "IssueM6_SysTimeQueryResponseResultVO", nullptr},
        {std::make_shared<IssueM6_DeliveryTypeRequestVO>(), "IssueM6_DeliveryTypeResponseVO",
         "IssueM6_DeliveryTypeResponseResultVO", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        auto reply = c.request->getResponseVO();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->className(), QLatin1String(c.reply));
        const QString rows = c.list ? QStringLiteral("<RESULTLIST><REC></REC></RESULTLIST>") : QString();
        reply->setValueFromXmlStr(QStringLiteral("<?xml version=\"1.0\"?><DWIK_MOBILE><REP name='") +
                                      c.request->getProtocolName() +
                                      QStringLiteral("'><RESULT><RETCODE>0</RETCODE></RESULT>") + rows +
                                      QStringLiteral("</REP></DWIK_MOBILE>"),
                                  c.request.get());
        const QString text = reply->description();
        EXPECT_TRUE(text.contains(QLatin1String(c.result))) << text.toStdString();
        if (c.list) {
            EXPECT_TRUE(text.contains(QLatin1String(c.list))) << text.toStdString();
        }
    }
}
