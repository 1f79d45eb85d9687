#include "TimebargainM6/TimebargainM6_Records.h"

#include <any>

#include <gtest/gtest.h>

using namespace qorv;

// The quotation thread posts its reply as the notification object; observers written
// with the module's names must read what the template's code posted, and back.
TEST(TimebargainM6RecordNames, NotificationObjectsMatchEitherName)
{
    auto reply = std::make_shared<M6Trade_CommodityQuotationResponseVO>();
    const std::any posted = reply;
    const auto* read = std::any_cast<std::shared_ptr<TimebargainM6_CommodityQuotationResponseVO>>(&posted);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->get(), reply.get());

    const std::any fromModule = std::make_shared<TimebargainM6_OrderSubmitRequestVO>();
    EXPECT_TRUE(std::any_cast<std::shared_ptr<M6Trade_OrderSubmitRequestVO>>(&fromModule));

    // A reply the module's request asks for is read as the module's reply class.
    TimebargainM6_SystemTradeTimeRequestVO request;
    EXPECT_TRUE(std::dynamic_pointer_cast<TimebargainM6_SystemTradeTimeResponseVO>(request.getResponseVO()));
    EXPECT_EQ(request.getProtocolName(), QStringLiteral("systime_query"));
}
