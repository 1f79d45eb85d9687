// The codes the issue/sale records hold as integers, as every issue/sale module reads them:
// a commodity's status (issue M6, sale M6, issue M3, sale M3), its bill kind (issue M6,
// sale M6), its fee and bill-fee algorithms (issue M3, sale M3) and a bill's number flag
// (issue M3, sale M3). Each module's records give these elements as integers and read a
// missing one as 0, so one reading serves them all: an integral text is its integer ("01"
// is 1), a blank the default 0, anything else (a fraction, a word, a number past every
// range) no code at all, never a value cut to fit.
#include "IssueSaleTemplate/Records/IssueSaleM3Records.h"
#include "IssueSaleTemplate/Records/IssueSaleM3_BillRecords.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

constexpr int kNone = -100;   // the code does not read

int orNone(const std::optional<int>& value)
{
    return value.value_or(kNone);
}

} // namespace

TEST(IssueSaleCodeReadings, IntegerCodesReadByTheirIntegerValueAndABlankIsZero)
{
    const struct {
        const char* text;
        int status;          // 0 to 2
        int isBill;          // 0 to 2
        int feeKind;         // commType and deliveryCommType: 1 or 2
        int numberFlag;      // isNot: 0 or 1, -1 for neither
    } cases[] = {
        {"0", 0, 0, kNone, 0},
        {"1", 1, 1, 1, 1},
        {"2", 2, 2, 2, -1},
        {"01", 1, 1, 1, 1},
        {"+2", 2, 2, 2, -1},
        {" 02 ", 2, 2, 2, -1},
        {"00", 0, 0, kNone, 0},
        {"-0", 0, 0, kNone, 0},
        {"3", kNone, kNone, kNone, -1},
        {"-1", kNone, kNone, kNone, -1},
        // Not cut to its low 16 bits: 65537 is no status, though its low bits are 1.
        {"65537", kNone, kNone, kNone, -1},
        {"99999999999999999999", kNone, kNone, kNone, -1},
        {"1.0", kNone, kNone, kNone, -1},
        {"1a", kNone, kNone, kNone, -1},
        {"0x1", kNone, kNone, kNone, -1},
        {"１", kNone, kNone, kNone, -1},
        {"是", kNone, kNone, kNone, -1},
        // Left out: the protocol's 0, which a fee algorithm does not name.
        {"", 0, 0, kNone, 0},
        {"  ", 0, 0, kNone, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const QString text = QString::fromUtf8(c.text);
        IssueSaleM3_CommodityQueryInfo commodity;
        commodity.status = commodity.isBill = commodity.commType = commodity.deliveryCommType = text;
        EXPECT_EQ(orNone(commodity.statusValue()), c.status);
        EXPECT_EQ(orNone(commodity.isBillValue()), c.isBill);
        EXPECT_EQ(orNone(commodity.commTypeValue()), c.feeKind);
        EXPECT_EQ(orNone(commodity.deliveryCommTypeValue()), c.feeKind);
        IssueSaleM3_BillLoadingQueryInfo bill;
        bill.isNot = text;
        EXPECT_EQ(bill.isNotValue(), c.numberFlag);
    }
}
