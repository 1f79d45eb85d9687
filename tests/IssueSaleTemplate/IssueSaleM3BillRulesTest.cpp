// What the M3 bill screens compute: card actions and heights, state texts, the list's
// order, the bill password, registration, number intervals and distribution checks.
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillRules.h"
#include "IssueSaleTemplate/Records/IssueSaleM3_BillRecords.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {
// Turns Latin-1 literals into a list in the order given, with repeats kept, so an EXPECT_EQ
// against it checks order and count as well as content. The sort and interval tests use it too,
// for dates and ranges rather than action codes.
QStringList codes(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* c : list) out << QString::fromLatin1(c);
    return out;
}
} // namespace

// The buttons of an open card from the right edge, by state, flag and the server's codes.
TEST(IssueSaleM3BillRules, CardActionsByStateFlagAndServerCodes)
{
    // Two sources feed one list: codes the client adds from state and flag come first, then the
    // server's codes untouched. State "4" adds "9", and isNot 1 adds "8" after it, so "4" with 1
    // and server codes "5", "6" gives 9, 8, 5, 6. State "1" is the exception that adds no "8" even
    // with the flag at 1, while "-1" and an empty state still add it.
    struct Case {
        const char* name;
        const char* state;
        int isNot;
        QStringList server;
        QStringList expected;
    } cases[] = {
        {"distributing with numbers: details, numbers, confirm, cancel", "4", 1, codes({"5", "6"}),
         codes({"9", "8", "5", "6"})},
        {"cancelled state with numbers offers nothing of its own", "1", 1, {}, {}},
        {"registered without numbers: the server's codes alone", "0", 0, codes({"1", "2", "3"}),
         codes({"1", "2", "3"})},
        {"distributing without numbers: details first", "4", 0, codes({"7"}), codes({"9", "7"})},
        {"state -1 with numbers", "-1", 1, {}, codes({"8"})},
        {"unknown code kept, repeats kept", "3", 0, codes({"12", "3", "3"}), codes({"12", "3", "3"})},
        {"no state with numbers", "", 1, {}, codes({"8"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(issueSaleM3BillActionCodes(QString::fromLatin1(c.state), c.isNot, c.server), c.expected);
    }

    // The kind is looked up by the exact text of the code. " 3" with a leading blank gives None
    // although "3" gives Confirm, so the code is neither trimmed nor read as a number. "12" also
    // gives None here, although the list function above keeps it, so a caller must expect listed
    // codes that have no action.
    struct Kind {
        const char* code;
        IssueSaleM3BillActionKind kind;
    } kinds[] = {
        {"1", IssueSaleM3BillActionKind::Confirm},    {"3", IssueSaleM3BillActionKind::Confirm},
        {"5", IssueSaleM3BillActionKind::Confirm},    {"6", IssueSaleM3BillActionKind::Confirm},
        {"2", IssueSaleM3BillActionKind::Push},       {"4", IssueSaleM3BillActionKind::Push},
        {"7", IssueSaleM3BillActionKind::Push},       {"9", IssueSaleM3BillActionKind::Push},
        {"8", IssueSaleM3BillActionKind::ShowNumbers}, {"12", IssueSaleM3BillActionKind::None},
        {" 3", IssueSaleM3BillActionKind::None},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.code);
        EXPECT_EQ(issueSaleM3BillActionKind(QString::fromLatin1(k.code)), k.kind);
    }
}

TEST(IssueSaleM3BillRules, OpenCardHeightAndStateText)
{
    // Height depends on state and flag together, the text key on the state alone. States "3" and
    // "5" grow from 140 to 172 when isNot is 1. States "1" and "-1" stay at 140 even with the flag
    // set, and the remaining states in the table take 172. The key is not built from the state's
    // number: "-1" maps to billStatus6, and a state without a text, such as "7", gives an empty
    // key.
    struct Case {
        const char* state;
        int isNot;
        int height;
        const char* key;
    } cases[] = {
        {"1", 1, 140, "billStatus1"}, {"-1", 1, 140, "billStatus6"}, {"3", 0, 140, "billStatus3"},
        {"3", 1, 172, "billStatus3"}, {"5", 0, 140, "billStatus5"},  {"5", 1, 172, "billStatus5"},
        {"0", 0, 172, "billStatus0"}, {"4", 0, 172, "billStatus4"},  {"7", 0, 172, ""},
        {"", 1, 172, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + "/" + std::to_string(c.isNot));
        EXPECT_EQ(issueSaleM3BillOpenHeight(QString::fromLatin1(c.state), c.isNot), c.height);
        EXPECT_EQ(issueSaleM3BillStateKey(QString::fromLatin1(c.state)), QString::fromLatin1(c.key));
    }
}

// Later registration first; an unreadable date goes after the readable ones.
TEST(IssueSaleM3BillRules, BillsListLaterRegistrationFirst)
{
    // The unreadable date goes in second, so neither leaving the input order alone nor a plain
    // descending text sort passes. In text order "soon" stands above every digit and would come
    // out first.
    QList<std::shared_ptr<IssueSaleM3_BillLoadingQueryInfo>> rows;
    for (const char* d : {"2024-03-01", "soon", "2024-05-02", "2024-04-10"}) {
        auto r = std::make_shared<IssueSaleM3_BillLoadingQueryInfo>();
        r->registerDate = QString::fromLatin1(d);
        rows << r;
    }
    // The list is sorted in place, and the dates are then read back from the same shared records.
    issueSaleM3SortBills(rows);
    QStringList order;
    for (const auto& r : rows) order << r->registerDate;
    EXPECT_EQ(order, codes({"2024-05-02", "2024-04-10", "2024-03-01", "soon"}));
}

TEST(IssueSaleM3BillRules, PasswordRule)
{
    // A valid password has 8 to 15 characters with at least one Latin letter and one digit, and
    // other characters only add to the length. Six Chinese characters plus "a1" make exactly 8 and
    // pass. The line break case has nine characters with letters and digits, so the break alone is
    // what refuses it.
    struct Case {
        const char* name;
        QString password;
        bool valid;
    } cases[] = {
        {"eight: seven letters and a digit", QStringLiteral("abcdefg1"), true},
        {"fifteen", QStringLiteral("abcdefghijklmn1"), true},
        {"sixteen", QStringLiteral("abcdefghijklmno1"), false},
        {"seven", QStringLiteral("abcdef1"), false},
        {"letters only", QStringLiteral("abcdefgh"), false},
        {"digits only", QStringLiteral("12345678"), false},
        {"letter, digit, blank and punctuation", QStringLiteral("a1 !@#$%"), true},
        {"Chinese characters count", QStringLiteral("密码密码密码a1"), true},
        {"full-width letters and digits have no Latin letter", QStringLiteral("ａｂｃｄ１２３４"), false},
        {"a line break", QStringLiteral("abcd\n1234"), false},
        {"empty", QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(issueSaleM3BillPasswordValid(c.password), c.valid);
    }
    // Two empty entries are equal, so a check for equality first would report no mismatch. The
    // expected key shows that the first entry is tested against the rule before the two are
    // compared.
    EXPECT_EQ(issueSaleM3BillPasswordCheck(QString(), QString()), QStringLiteral("tx_password_error"))
        << "the rule before equality";
    // The entries differ only in case, which pins a case-sensitive comparison.
    EXPECT_EQ(issueSaleM3BillPasswordCheck(QStringLiteral("abcdefg1"), QStringLiteral("ABCDEFG1")),
              QStringLiteral("tx_password_sure_error"));
    // An empty result means the pair is accepted, so callers test for emptiness and not for a
    // success key.
    EXPECT_EQ(issueSaleM3BillPasswordCheck(QStringLiteral("abcdefg1"), QStringLiteral("abcdefg1")), QString());
}

TEST(IssueSaleM3BillRules, RegistrationChecksInOrder)
{
    // The baseline passes every check. Each case below changes a copy of it, so the key that comes
    // back is owed to that change alone.
    IssueSaleBillFormInput ok;
    ok.commodityID = QStringLiteral("1001");
    ok.commodityName = QStringLiteral("白银");
    ok.warehouse = QStringLiteral("一号库");
    ok.warehouseChosen = true;
    ok.units = QStringLiteral("6");
    ok.date = QStringLiteral("2026-12-20");
    // Today and the earliest date fall on the same day, and the earliest carries a time of 09:00.
    // The baseline passes, so the hour does not count. It is today that is held against the
    // earliest date: the failing case moves only today to the 14th and leaves the chosen date at
    // the 20th.
    ok.today = QStringLiteral("2026-12-15");
    ok.earliestDate = QStringLiteral("2026-12-15 09:00:00");
    ok.limit = 50;   // the holding
    // An empty key stands for "no check failed". The lots are text on purpose: "01", "-1" and
    // "1.5" would all convert to some number, yet each must be refused as not being a plain
    // positive whole count.
    struct Case {
        const char* name;
        std::function<void(IssueSaleBillFormInput&)> change;
        const char* key;
    } cases[] = {
        {"all pass (6 lots against a holding of 50, whatever the unit)", [](auto&) {}, ""},
        {"no commodity", [](auto& in) { in.commodityID.clear(); }, "tx_commdityID_nil"},
        {"no name", [](auto& in) { in.commodityName.clear(); }, "tx_commdityID_nil"},
        {"no warehouse chosen", [](auto& in) { in.warehouseChosen = false; }, "tx_warehouse_nil"},
        {"lots 0", [](auto& in) { in.units = QStringLiteral("0"); }, "tx_deliveryRate_error"},
        {"lots 01", [](auto& in) { in.units = QStringLiteral("01"); }, "tx_deliveryRate_error"},
        {"lots -1", [](auto& in) { in.units = QStringLiteral("-1"); }, "tx_deliveryRate_error"},
        {"lots 1.5", [](auto& in) { in.units = QStringLiteral("1.5"); }, "tx_deliveryRate_error"},
        {"lots empty", [](auto& in) { in.units.clear(); }, "tx_deliveryRate_error"},
        {"no date", [](auto& in) { in.date.clear(); }, "tx_deliveryDate_nil"},
        {"server's date before the earliest", [](auto& in) { in.today = QStringLiteral("2026-12-14"); },
         "tx_deliveryDdate_error"},
        {"an unreadable earliest date passes", [](auto& in) { in.earliestDate = QStringLiteral("x"); }, ""},
        {"above the holding", [](auto& in) { in.units = QStringLiteral("51"); }, "stockNotEnough"},
        {"at the holding", [](auto& in) { in.units = QStringLiteral("50"); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each row keeps one case's change from leaking into the next.
        IssueSaleBillFormInput in = ok;
        c.change(in);
        EXPECT_EQ(issueSaleBillFailedCheck(issueSaleM3RegisterChecks(), in), QString::fromLatin1(c.key));
    }
    // Holding 50, warehouse 80, lot of 10: the limits shown are 50 and 5 lots; 6 lots are 60.
    EXPECT_EQ(issueSaleDeliveryGoods(50, 80), 50);
    // Whole lots only: 50 / 10 = 5.
    EXPECT_EQ(issueSaleBillMaximumUnits(50, 10), 5);
    EXPECT_EQ(issueSaleM3RegisterQuantity(QStringLiteral("6"), 10), QStringLiteral("60"));
    // A lot size of 0 gives a limit of 0 and must not reach a division.
    EXPECT_EQ(issueSaleBillMaximumUnits(50, 0), 0);
    EXPECT_EQ(issueSaleM3RegisterQuantity(QStringLiteral("6"), 0), QStringLiteral("0"));
    // No typed count gives an empty quantity, which is kept apart from the "--" shown for a count
    // that cannot be used.
    EXPECT_EQ(issueSaleM3RegisterQuantity(QString(), 10), QString());
    // A count that is no whole number makes no quantity, rather than its first digits'.
    EXPECT_EQ(issueSaleM3RegisterQuantity(QStringLiteral("900719925474099"), 10), QStringLiteral("9007199254740990"));
    // This product has 19 digits. It is above 2^53, where a double would round it, but below
    // qint64's top of 9223372036854775807, so it has to be computed in whole numbers. At 10 to a
    // lot the largest count that fits is 922337203685477580, and one more gives
    // 9223372036854775810.
    EXPECT_EQ(issueSaleM3RegisterQuantity(QStringLiteral("123456789012345678"), 10), QStringLiteral("1234567890123456780"));
    // Lots whose quantity passes qint64 make none, rather than a wrapped one.
    for (const char* typed : {"6abc", "1e400", "2.5", "922337203685477581"})
        EXPECT_EQ(issueSaleM3RegisterQuantity(QLatin1String(typed), 10), QStringLiteral("--")) << typed;
}

TEST(IssueSaleM3BillRules, IntervalsShareTheirBounds)
{
    // Each interval ends at its start plus the cut, capped at max, and the next starts on that
    // same number. With 1 to 100 and a cut of 30 the starts are 1, 31, 61 and 91. A start equal to
    // max still makes an interval, hence "200--200". A cut of 0 must not be used as a step. For
    // 105 to 101 with a cut of 10, the C++ quotient -4 / 10 is 0, so counting intervals as
    // quotient plus one would wrongly make one.
    struct Case {
        const char* name;
        qint64 min, max, cut;
        QStringList intervals;
        bool choosable;
    } cases[] = {
        {"remainder in the last", 1, 100, 30, codes({"1--31", "31--61", "61--91", "91--100"}), true},
        {"three of a hundred", 1, 250, 100, codes({"1--101", "101--201", "201--250"}), true},
        {"the last may be one number", 0, 200, 100, codes({"0--100", "100--200", "200--200"}), true},
        {"the range fits one interval", 1, 20, 30, codes({"1--20"}), false},
        {"cut 0 is one interval", 1, 50, 0, codes({"1--50"}), false},
        {"max below min: none", 10, 1, 5, {}, false},
        {"max below min by less than the cut: none", 105, 101, 10, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IssueSaleM3Intervals got = issueSaleM3BillIntervals(c.min, c.max, c.cut);
        EXPECT_EQ(got.intervals, c.intervals);
        // There is something to choose only with two or more intervals; a single one and an empty
        // list both give false.
        EXPECT_EQ(got.choosable, c.choosable);
    }
}

TEST(IssueSaleM3BillRules, DistributionChecksInOrder)
{
    // The ID card and sex stay unset here and pass, while name, phone, address and post code are
    // filled. The name sits at its limit of seven, counted in characters and not in UTF-8 bytes.
    IssueSaleM3DistributionInput ok;
    ok.name = QStringLiteral("张三丰李四王五");   // seven characters
    ok.phone = QStringLiteral("13800138000");
    ok.address = QStringLiteral("一号路");
    ok.postCode = QStringLiteral("010000");
    // The post code is text of exactly six digits, so the baseline's leading zero counts: "010000"
    // passes and "10000" fails. Optional fields are checked once they hold something: an ID must
    // have 15 or 18 characters, and 16 digits are refused.
    struct Case {
        const char* name;
        std::function<void(IssueSaleM3DistributionInput&)> change;
        const char* key;
    } cases[] = {
        {"all pass, optional fields empty", [](auto&) {}, ""},
        {"no name", [](auto& in) { in.name.clear(); }, "deliverOnline_deliveryName_IsNil"},
        {"eight characters", [](auto& in) { in.name += u'x'; }, "deliverOnline_deliveryName_IsUp7"},
        {"fixed line", [](auto& in) { in.phone = QStringLiteral("01012345678"); }, ""},
        {"bad phone", [](auto& in) { in.phone = QStringLiteral("2380013800"); }, "deliverOnline_phone_error"},
        {"no address", [](auto& in) { in.address.clear(); }, "deliverOnline_address_error"},
        {"five-digit post code", [](auto& in) { in.postCode = QStringLiteral("10000"); }, "deliverOnline_postcode_error"},
        {"seven-digit post code", [](auto& in) { in.postCode = QStringLiteral("1000000"); },
         "deliverOnline_postcode_error"},
        {"18-character ID with X", [](auto& in) { in.idCard = QStringLiteral("11010519491231002X"); }, ""},
        {"15-digit ID", [](auto& in) { in.idCard = QStringLiteral("110105491231002"); }, ""},
        {"16-digit ID", [](auto& in) { in.idCard = QStringLiteral("1101054912310021"); }, "deliverOnline_idcard_error"},
        {"sex 女", [](auto& in) { in.sex = QStringLiteral("女"); }, ""},
        {"sex other", [](auto& in) { in.sex = QStringLiteral("M"); }, "deliverOnline_sex_error"},
        {"first failure wins", [](auto& in) { in.name.clear(); in.sex = QStringLiteral("M"); },
         "deliverOnline_deliveryName_IsNil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts again from the valid input. Only the last row breaks two fields at
        // once, and it expects the name's key because the name is checked before the sex.
        IssueSaleM3DistributionInput in = ok;
        c.change(in);
        EXPECT_EQ(issueSaleM3DistributionCheck(in), QString::fromUtf8(c.key));
    }
    // A null string stands for a field that was not sent and shows as "--". The next line passes a
    // string that is empty but not null, so the function has to tell the two apart with isNull(),
    // since isEmpty() is true for both.
    EXPECT_EQ(issueSaleM3DetailText(QString()), QStringLiteral("--"));
    EXPECT_EQ(issueSaleM3DetailText(QStringLiteral("")), QString()) << "sent empty, shown empty";
    EXPECT_EQ(issueSaleM3DetailText(QStringLiteral("12.5")), QStringLiteral("12.5"));
}
