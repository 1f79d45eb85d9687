// The funds-flow tab: card texts, the date checks, the first query, the one open card
// across replies and the no-data band, against a bank server on loopback.
#include "BankM3/YR_BankFundsFlowVC.h"
#include "BankM3/YR_BankProfile.h"
#include "BankM3/YR_BankTools.h"
#include "BankM3Fixture.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include <QDate>

using namespace qorv;
using namespace qorv::test;

namespace {

// Takes the expected texts from the same profile the screens use, so the tables below name keys
// instead of repeating wording. Keys go through fromLatin1 and must stay plain ASCII.
QString text(const char* key)
{
    return bankM3Profile().text(QString::fromLatin1(key));
}

// Builds a successful funds_records reply with count records numbered from 1. Record 2, for
// example, has R_NU 2, M_NU M2 and the time 10:02:00. The number is the last digit of the minute,
// so count must stay at 9 or below for the times to be well formed.
QString records(int count)
{
    QString rows;
    for (int i = 1; i <= count; ++i)
        rows += QStringLiteral("<REC><R_NU>%1</R_NU><M_NU>M%1</M_NU><T_B>0101</T_B><C_T>0</C_T><MO>%100.00</MO><ST>0</ST>"
                               "<NOTE>market_in</NOTE><DA>2026-12-14 10:0%1:00</DA></REC>")
                    .arg(i);
    // The list stands beside the RESULT element, not inside it, which is why it is appended here
    // and not passed as the third argument of bankM3Result.
    return bankM3Result("0") + QStringLiteral("<RESULTLIST>%1</RESULTLIST>").arg(rows);
}

// Adds a funds_records answer and an open session to the shared fixture; each test then shows the
// tab through showFlow() and swaps the answer when it needs another reply.
class BankM3FundsFlowTest : public BankM3Test {
protected:
    void SetUp() override
    {
        BankM3Test::SetUp();
        // The tab queries on its own once shown, and the server gives a 404 to a protocol without
        // an answer, so this must be in place before showFlow().
        bank.answer(QStringLiteral("funds_records"), records(3));
        openSession();
    }
    // Counts the funds_records requests recorded so far, the tab's own first query included;
    // requests of other protocols, such as those of the session setup, are left out by the name
    // filter.
    int sent() const { return static_cast<int>(bank.bodies().filter(QStringLiteral("name='funds_records'")).size()); }
    // Returns only after the first reply has filled the list or the wait has run out, so a test
    // starts with one query behind it. It expects three rows, so the answer from SetUp must still
    // stand when it is called. The check is an EXPECT because gtest's ASSERT macros cannot be used
    // in a function that returns a value.
    YR_BankFundsFlowVC* showFlow()
    {
        auto* flow = new YR_BankFundsFlowVC;
        push(flow);
        EXPECT_TRUE(pumpUntil([&] { return flow->cards().rows().size() == 3; }));
        return flow;
    }
    // Each card is a section of its own with a single row 0, so the section number is the card's
    // position. The height is asked of the card source directly, which shows open or closed
    // without waiting for a layout.
    static qreal heightOf(YR_BankFundsFlowVC* flow, int section)
    {
        return flow->cards().heightForRowAtIndexPath(flow->list()->tableView(), IndexPath{section, 0});
    }
};

} // namespace

// What a card shows for a record: the bank's stored name, type and status from the item
// tables (empty for a code not in them), the remark by its first marker in a fixed order.
TEST(BankM3FundsFlowTexts, CardTexts)
{
    // Only 0101 has a stored name, so the row with bank 0999 must give an empty name while its
    // type and status are still filled in.
    const QMap<QString, QString> names{{QStringLiteral("0101"), QStringLiteral("工商银行")}};
    // Statuses 3, 6 and 13 are expected to share one text, while 7 is in no table and gives none.
    // An expected QString() also matches an empty string, since Qt compares null and empty strings
    // as equal.
    const struct {
        const char* name;
        const char* bank;
        const char* type;
        const char* status;
        const char* note;
        QString bankText, typeText, statusText, noteText;
    } rows[] = {
        {"stored bank, money in, done", "0101", "0", "0", "交易员入金", QStringLiteral("工商银行"),
         text("YR_Bank_transferType_in"), text("YR_Bank_transferStatus_ok"), QStringLiteral("交易员入金")},
        {"unknown bank", "0999", "1", "1", "", QString(), text("YR_Bank_transferType_out"),
         text("YR_Bank_transferStatus_fail"), QString()},
        {"fee, processing", "0101", "2", "2", "", QStringLiteral("工商银行"), text("YR_Bank_transferType_in_out_fee"),
         text("YR_Bank_transferStatus_process"), QString()},
        {"other, a shared status", "0101", "3", "13", "", QStringLiteral("工商银行"),
         text("YR_Bank_transferType_other"), text("YR_Bank_transferStatus"), QString()},
        {"reversals", "0101", "4", "3", "", QStringLiteral("工商银行"), text("YR_Bank_transferType_in_reverse"),
         text("YR_Bank_transferStatus"), QString()},
        {"out reversal", "0101", "5", "6", "", QStringLiteral("工商银行"), text("YR_Bank_transferType_out_reverse"),
         text("YR_Bank_transferStatus"), QString()},
        {"unknown codes", "0101", "9", "7", "", QStringLiteral("工商银行"), QString(), QString(), QString()},
        {"codes that are no number", "0101", "x", "", "", QStringLiteral("工商银行"), QString(), QString(), QString()},
        {"market in", "0101", "0", "0", "by market_in", QStringLiteral("工商银行"), text("YR_Bank_transferType_in"),
         text("YR_Bank_transferStatus_ok"), text("YR_Bank_market_in")},
        {"market out", "0101", "0", "0", "market_out", QStringLiteral("工商银行"), text("YR_Bank_transferType_in"),
         text("YR_Bank_transferStatus_ok"), text("YR_Bank_market_out")},
        {"bank out", "0101", "0", "0", "x bank_out y", QStringLiteral("工商银行"), text("YR_Bank_transferType_in"),
         text("YR_Bank_transferStatus_ok"), text("YR_Bank_bank_out")},
        {"bank in among words", "0101", "0", "0", "from bank_in today", QStringLiteral("工商银行"),
         text("YR_Bank_transferType_in"), text("YR_Bank_transferStatus_ok"), text("YR_Bank_bank_in")},
        {"two markers: the earlier in the order wins", "0101", "0", "0", "bank_out then market_in",
         QStringLiteral("工商银行"), text("YR_Bank_transferType_in"), text("YR_Bank_transferStatus_ok"),
         text("YR_Bank_market_in")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        FundsRecord record;
        record.recordNumber = QStringLiteral("17");
        record.marketNumber = QStringLiteral("M17");
        record.transferBank = QString::fromLatin1(r.bank);
        record.type = QString::fromLatin1(r.type);
        record.status = QString::fromLatin1(r.status);
        record.money = QStringLiteral("1,000.50");
        // The remark can hold Chinese text and needs fromUtf8; the codes above are ASCII, for
        // which fromLatin1 is enough.
        record.note = QString::fromUtf8(r.note);
        record.date = QStringLiteral("2026-12-14 10:00:00");
        const QVariantMap texts = YR_BankFundsFlowVC::cardTexts(record, names);
        EXPECT_EQ(texts.value(QStringLiteral("bankName")).toString(), r.bankText);
        EXPECT_EQ(texts.value(QStringLiteral("type")).toString(), r.typeText);
        EXPECT_EQ(texts.value(QStringLiteral("status")).toString(), r.statusText);
        // A marker is found anywhere in the remark and its text replaces the whole remark: "from
        // bank_in today" becomes the bank_in text alone. Position does not decide between two
        // markers: "bank_out then market_in" gives the market_in text. A remark without a marker
        // passes unchanged.
        EXPECT_EQ(texts.value(QStringLiteral("note")).toString(), r.noteText);
        EXPECT_EQ(texts.value(QStringLiteral("tradeMoney")).toString(), QStringLiteral("1,000.50"));
        EXPECT_EQ(texts.value(QStringLiteral("date")).toString(), record.date);
    }
}

// The money of a record as it came, but a text that names no finite number (a word a
// trader would take for 12.5, NaN, an infinity, a number past range) shows "--"; a money
// the record left out stays empty.
TEST(BankM3FundsFlowTexts, AMoneyThatDoesNotReadShowsADash)
{
    // A grouping comma and a minus sign still read as a number. NaN and inf name doubles that are
    // not finite, and 1e400 lies beyond the largest double, about 1.8e308, so a conversion that
    // merely succeeds would not be enough to accept a text.
    const struct {
        const char* money;
        const char* shown;
    } rows[] = {{"1,000.50", "1,000.50"}, {"-300.00", "-300.00"}, {"0", "0"},      {"", ""},
                {"十二点五", "--"},       {"NaN", "--"},         {"inf", "--"}, {"1e400", "--"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.money);
        FundsRecord record;
        record.transferBank = QStringLiteral("0101");
        record.money = QString::fromUtf8(r.money);
        EXPECT_EQ(YR_BankFundsFlowVC::cardTexts(record, {}).value(QStringLiteral("tradeMoney")).toString(),
                  QString::fromUtf8(r.shown));
    }
}

// Both cards show the record number beside its own caption, on a line of figures, and no
// figure stands bare under the bank's name (a lone "6" there read as nothing a trader knew).
TEST(BankM3FundsFlowTexts, EveryFigureOfACardStandsBesideItsCaption)
{
    FundsRecord record;
    // Differs from the market number M000006, so a card that put the wrong number in this label
    // would fail the text check below.
    record.recordNumber = QStringLiteral("6");
    record.marketNumber = QStringLiteral("M000006");
    record.transferBank = QStringLiteral("0101");
    record.type = QStringLiteral("0");
    record.status = QStringLiteral("0");
    record.money = QStringLiteral("100.00");
    record.note = QStringLiteral("market_in");
    record.date = QStringLiteral("2026-12-14 10:00:00");
    const QVariantMap texts =
        YR_BankFundsFlowVC::cardTexts(record, {{QStringLiteral("0101"), QStringLiteral("工商银行")}});
    const QString caption = text("YR_Bank_flow_recordNumber");
    // A missing key is taken to come back as the key itself. Without this guard, card and test
    // could both hold the raw key and the caption search would still succeed.
    ASSERT_NE(caption, QStringLiteral("YR_Bank_flow_recordNumber")) << "the bundle has the caption";
    YR_BankFundsFlowShortCell shortCard;
    YR_BankFundsFlowLongCell longCard;
    const struct {
        const char* name;
        ListCard* card;
        qreal height;
    } cards[] = {{"short", &shortCard, YR_BankFundsFlowShortCell::kHeight},
                 {"long", &longCard, YR_BankFundsFlowLongCell::kHeight}};
    for (const auto& c : cards) {
        SCOPED_TRACE(c.name);
        c.card->matchDataWith(texts);
        // Each card gets the height the list gives it, so the positions compared below are those
        // of its real layout.
        c.card->resize(375, int(c.height));
        c.card->show();
        // Positions mean nothing until the card has been laid out, and a width on the first
        // caption is the sign of that. The isEmpty() test comes first because first() must not be
        // called on an empty list.
        ASSERT_TRUE(pumpUntil([&] { return !c.card->captionLabels().isEmpty() && c.card->captionLabels().first()->width() > 0; }));
        const Label* number = c.card->label(QStringLiteral("recordNumber"));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text(), QStringLiteral("6"));
        const Label* numberCaption = nullptr;
        for (const Label* l : c.card->captionLabels())
            if (l->text() == caption) numberCaption = l;
        ASSERT_NE(numberCaption, nullptr) << "the record number has its caption";
        // An equal y puts caption and figure on one line, and the smaller x puts the caption on
        // the left. Both are relative to the label's parent, so the comparison counts on the two
        // labels sharing one.
        EXPECT_EQ(numberCaption->y(), number->y());
        EXPECT_LT(numberCaption->x(), number->x());
        // Above the first line of figures only the bank's name shows.
        const int firstLine = c.card->captionLabels().first()->y();
        for (const Label* l : c.card->findChildren<Label*>()) {
            // Hidden and empty labels are skipped because a trader sees nothing of them, wherever
            // they lie.
            if (!l->isVisibleTo(c.card) || l->text().isEmpty() || l->y() >= firstLine) continue;
            EXPECT_EQ(l->text(), QStringLiteral("工商银行")) << qPrintable(l->objectName());
        }
        c.card->hide();
    }
}

// The first query goes with today's date in both fields; equal dates are a search, a
// start after the end is refused in the module's alert with nothing sent.
TEST_F(BankM3FundsFlowTest, FirstQueryAndDateChecks)
{
    auto* flow = showFlow();
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    ASSERT_EQ(sent(), 1);
    // The two elements must be adjacent and in this order, and both must carry the same day.
    EXPECT_TRUE(bank.lastBody().contains(
        QStringLiteral("<START_DATE>%1</START_DATE><END_DATE>%1</END_DATE>").arg(today)));

    flow->list()->startDateField()->setText(QStringLiteral("2026-03-02"));
    flow->list()->endDateField()->setText(QStringLiteral("2026-03-02"));
    EXPECT_TRUE(flow->list()->search());
    ASSERT_TRUE(pumpUntil([&] { return sent() == 2; }));
    EXPECT_TRUE(bank.lastBody().contains(QStringLiteral("<START_DATE>2026-03-02</START_DATE><END_DATE>2026-03-02</END_DATE>")));
    settle();

    // Only the start moves, to one day past the end date still in the field: 03-03 against 03-02,
    // the smallest span that is refused.
    flow->list()->startDateField()->setText(QStringLiteral("2026-03-03"));
    EXPECT_FALSE(flow->list()->search());
    // Gives a query sent by mistake time to reach the server before the count is compared; it must
    // still be 2.
    settle();
    EXPECT_EQ(messagesShown(), QStringList{text("YR_Bank_startDate_endDate_error")});
    EXPECT_EQ(sent(), 2);
}

// One card open at a time, by position, through new replies; a refusal keeps the list.
TEST_F(BankM3FundsFlowTest, OneOpenCardAcrossReplies)
{
    auto* flow = showFlow();
    EXPECT_EQ(heightOf(flow, 2), YR_BankFundsFlowShortCell::kHeight);
    flow->cards().buttonShowLongCellClick(2);
    EXPECT_EQ(heightOf(flow, 2), YR_BankFundsFlowLongCell::kHeight);
    // Opening card 0 has to close card 2 without a click on it, which the two heights below show.
    flow->cards().buttonShowLongCellClick(0);
    EXPECT_EQ(heightOf(flow, 0), YR_BankFundsFlowLongCell::kHeight);
    EXPECT_EQ(heightOf(flow, 2), YR_BankFundsFlowShortCell::kHeight);

    // Two records instead of three let the wait below tell the new reply from the old one, and
    // position 0 still exists in the shorter list.
    bank.answer(QStringLiteral("funds_records"), records(2));
    flow->list()->search();
    ASSERT_TRUE(pumpUntil([&] { return flow->cards().rows().size() == 2; }));
    EXPECT_EQ(flow->cards().selectedCellIndex(), 0);
    EXPECT_EQ(heightOf(flow, 0), YR_BankFundsFlowLongCell::kHeight);

    // A refusal leaves the row count as it was, so the wait watches for the alert instead; the two
    // rows still there afterwards are those of the previous reply.
    bank.answer(QStringLiteral("funds_records"), bankM3Result("-1", QStringLiteral("查询失败")));
    flow->list()->search();
    ASSERT_TRUE(pumpUntil([] { return !messagesShown().isEmpty(); }));
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("查询失败")});
    EXPECT_EQ(flow->cards().rows().size(), 2);
}

// An empty list shows the no-data band with its picture and text.
TEST_F(BankM3FundsFlowTest, NoDataBand)
{
    auto* flow = showFlow();
    EXPECT_FALSE(flow->list()->noDataView()->isVisibleTo(flow));
    // This reply succeeds but has no RESULTLIST element at all; it must clear the three rows
    // already shown, not leave them standing.
    bank.answer(QStringLiteral("funds_records"), bankM3Result("0"));
    flow->list()->search();
    ASSERT_TRUE(pumpUntil([&] { return flow->cards().rows().isEmpty(); }));
    EXPECT_TRUE(flow->list()->noDataView()->isVisibleTo(flow));
    EXPECT_EQ(flow->list()->noDataView()->label()->text(), text("YR_Bank_bank_mode_no_data"));
    // Looks the picture up in the module's bundle by name, so it shows that the resource exists
    // and loads, not that the band is displaying it.
    EXPECT_FALSE(bankM3Profile().module.bundle().image(QStringLiteral("noDataImage.png")).isNull());
}
