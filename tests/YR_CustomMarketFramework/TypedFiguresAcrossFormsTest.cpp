// The count, price and amount fields of the order and money forms, typed as a desktop
// trader types them: key by key on the keyboard, a selection replaced by a key or by a
// paste. Each field holds what was typed or refuses the key or paste alone; a refused
// leading 0 never swallows the digits typed after it.
#include "support/TestSupport.h"

#include "BankM3/YR_BankMoneyVCs.h"
#include "BankM6/BankM6_FundTransferVC.h"
#include "BankM6/BankM6_InFundVC.h"
#include "BankM6/BankM6_OutFundVC.h"
#include "IssueM3/IssueM3_Profile.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderForm.h"
#include "M3TradeTemplate/Delivery/M3Trade_DelayVC.h"
#include "QuoteM3/QuoteM3_Profile.h"
#include "QuoteTemplate/Orders/QuoteTrade_StopPanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZJJC_ViewController.h"
#include "SaleM3/SaleM3_Profile.h"
#include "SaleM6/SaleM6_Profile.h"
#include "TimebargainM3/TimebargainM3_Profile.h"
#include "platform/ui/TextField.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <functional>
#include <memory>

using namespace qorv;
using namespace qorv::test;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// A form made for one row, and the field of it that the row types into.
struct FormField {
    std::unique_ptr<QWidget> form;
    TextField* field = nullptr;
};
using MakeField = std::function<FormField()>;

class TypedFiguresAcrossFormsTest : public QorvTest {
protected:
    // Keys as the keyboard sends them, one press and release each; a full-width digit
    // comes as its own text, as a keyboard set to full width types it.
    static void type(TextField* field, const QString& keys)
    {
        for (const QChar c : keys) {
            if (c.unicode() < 128) QTest::keyClick(field, c.toLatin1());
            else QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    static void selectAll(TextField* field) { QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier); }
    // Shift and the left arrow from the end: the last characters selected.
    static void selectLast(TextField* field, int count)
    {
        QTest::keyClick(field, Qt::Key_End);
        for (int i = 0; i < count; ++i) QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    }
    static void paste(TextField* field, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    // The field emptied as the trader empties it: all selected, then deleted.
    static void empty(TextField* field)
    {
        selectAll(field);
        QTest::keyClick(field, Qt::Key_Backspace);
    }
};

template <typename Form, typename Base>
FormField made(Form* form, TextField* (Base::*field)() const)
{
    FormField out;
    out.field = (form->*field)();
    out.form.reset(form);
    return out;
}

FormField issueSaleForm(const IssueSaleProfile& profile, bool price)
{
    return made(new IssueSale_OrderFormCell(profile, IssueSaleSide::Buy),
                price ? &IssueSale_OrderFormCell::priceTF : &IssueSale_OrderFormCell::quantityTF);
}

// The limit form's stop fields open with their boxes, and a box opens once a price is in.
FormField limitOpenField(TextField* (QuoteTrade_ZJJC_OrderCell::*field)() const, int box = -1)
{
    auto* form = new QuoteTrade_ZJJC_OrderCell(quoteM3Profile());
    if (box >= 0) {
        form->tfPrice()->setText(u("110"));
        form->btnClick(box);
    }
    return made(form, field);
}

FormField holdingStopField(bool loss)
{
    auto* panel = new QuoteTrade_StopPanel(quoteM3Profile());
    if (loss) panel->btnStopLossClick();
    else panel->btnStopProfitClick();
    return made(panel, loss ? &QuoteTrade_StopPanel::tfStopLoss : &QuoteTrade_StopPanel::tfStopProfit);
}

template <typename Form, typename Base>
FormField bankAmount(TextField* Base::*amount)
{
    auto* form = new Form;
    FormField out;
    out.field = form->*amount;
    out.form.reset(form);
    return out;
}

// Every count field that refuses a leading 0, on the form the trader meets it.
TEST_F(TypedFiguresAcrossFormsTest, CountFieldsTypedKeyByKey)
{
    const struct {
        const char* form;
        MakeField make;
    } rows[] = {
        {"issue M3 buy", [] { return issueSaleForm(issueM3Profile(), false); }},
        {"sale M3 buy", [] { return issueSaleForm(saleM3Profile(), false); }},
        {"sale M6 buy", [] { return issueSaleForm(saleM6Profile(), false); }},
        {"quote M3 指价建仓", [] { return limitOpenField(&QuoteTrade_ZJJC_OrderCell::tfQuantity); }},
        {"time-bargain M3 交收申报",
         [] { return made(new M3Trade_DeliverySubmitView(timebargainM3Profile()), &M3Trade_DelayForm::quantityField); }},
        {"time-bargain M3 中立仓申报",
         [] { return made(new M3Trade_NeutralSubmitView(timebargainM3Profile()), &M3Trade_DelayForm::quantityField); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.form);
        const FormField made = row.make();
        TextField* count = made.field;
        ASSERT_NE(count, nullptr);
        ASSERT_TRUE(count->isEnabled());

        // A leading 0 is refused alone: the digits after it are the count typed.
        type(count, u("05"));
        EXPECT_EQ(count->text(), u("5"));
        type(count, u("5"));
        EXPECT_EQ(count->text(), u("55"));
        empty(count);
        type(count, u("0070"));
        EXPECT_EQ(count->text(), u("70"));

        // A key over a selection takes its place. A 0 over the whole count is a leading 0,
        // refused alone: the count and its selection stay, and the next digit replaces it.
        selectAll(count);
        type(count, u("0"));
        EXPECT_EQ(count->text(), u("70"));
        type(count, u("3"));
        EXPECT_EQ(count->text(), u("3"));
        type(count, u("8"));
        EXPECT_EQ(count->text(), u("38"));
        // A paste over a selection takes its place too, its digits typed in turn.
        selectAll(count);
        paste(count, u("4"));
        EXPECT_EQ(count->text(), u("4"));
        selectAll(count);
        paste(count, u("12"));
        EXPECT_EQ(count->text(), u("12")) << "a count takes a paste digit by digit";
        selectAll(count);
        paste(count, u("２００"));
        EXPECT_EQ(count->text(), u("200"));
        selectAll(count);
        paste(count, u("3x"));
        EXPECT_EQ(count->text(), u("200")) << "a paste with a letter is refused whole";

        // Full-width digits go in as the plain ones.
        empty(count);
        type(count, u("１２"));
        EXPECT_EQ(count->text(), u("12"));

        // A letter still stops the keys after it, until a deletion.
        empty(count);
        type(count, u("1e400"));
        EXPECT_EQ(count->text(), u("1"));
        QTest::keyClick(count, Qt::Key_Backspace);
        type(count, u("6"));
        EXPECT_EQ(count->text(), u("6"));
    }
}

// Every price and amount field, on the form the trader meets it: a selection gives way to
// what is typed or pasted over it, full-width digits are the plain ones, and bank M3's
// amounts may start from their point where a price or a bank M6 amount may not.
TEST_F(TypedFiguresAcrossFormsTest, PriceAndAmountFieldsTypedKeyByKey)
{
    const struct {
        const char* form;
        MakeField make;
        // What ".5" leaves, typed and pasted.
        const char* fromPoint;
    } rows[] = {
        {"bank M3 入金", [] { return bankAmount<YR_BankInMoneyVC>(&YR_BankInMoneyVC::moneyTF); }, ".5"},
        {"bank M3 出金", [] { return bankAmount<YR_BankOutMoneyVC>(&YR_BankOutMoneyVC::moneyTF); }, ".5"},
        {"bank M6 入金", [] { return bankAmount<BankM6_InFundVC>(&BankM6_InFundVC::moneyTF); }, ""},
        {"bank M6 出金", [] { return bankAmount<BankM6_OutFundVC>(&BankM6_OutFundVC::moneyTF); }, ""},
        {"bank M6 划转", [] { return bankAmount<BankM6_FundTransferVC>(&BankM6_FundTransferVC::transferMoneyTF); }, ""},
        {"issue M3 price", [] { return issueSaleForm(issueM3Profile(), true); }, ""},
        {"sale M3 price", [] { return issueSaleForm(saleM3Profile(), true); }, ""},
        {"quote M3 指定价", [] { return limitOpenField(&QuoteTrade_ZJJC_OrderCell::tfPrice); }, ""},
        {"quote M3 指价建仓 stop-loss",
         [] { return limitOpenField(&QuoteTrade_ZJJC_OrderCell::tfStopLoss, QuoteTrade_ZJJC_OrderCell::StopLossBox); },
         ""},
        {"quote M3 指价建仓 take-profit",
         [] { return limitOpenField(&QuoteTrade_ZJJC_OrderCell::tfStopProfit, QuoteTrade_ZJJC_OrderCell::StopProfitBox); },
         ""},
        {"quote M3 holding stop-loss", [] { return holdingStopField(true); }, ""},
        {"quote M3 holding take-profit", [] { return holdingStopField(false); }, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.form);
        const FormField made = row.make();
        TextField* figure = made.field;
        ASSERT_NE(figure, nullptr);
        ASSERT_TRUE(figure->isEnabled());
        figure->clear();

        // Select-all and paste replaces the figure, and so does a key over it.
        type(figure, u("100.50"));
        ASSERT_EQ(figure->text(), u("100.50"));
        selectAll(figure);
        paste(figure, u("200.75"));
        EXPECT_EQ(figure->text(), u("200.75"));
        selectAll(figure);
        type(figure, u("9"));
        EXPECT_EQ(figure->text(), u("9"));
        // A key or a paste over the decimals takes their place: never three decimals.
        type(figure, u(".25"));
        selectLast(figure, 2);
        type(figure, u("7"));
        EXPECT_EQ(figure->text(), u("9.7"));
        selectLast(figure, 1);
        paste(figure, u("35"));
        EXPECT_EQ(figure->text(), u("9.35"));
        selectLast(figure, 2);
        paste(figure, u("123"));
        EXPECT_EQ(figure->text(), u("9.35")) << "three decimals are refused whole";

        // Full-width digits and point go in as the plain ones.
        empty(figure);
        type(figure, u("１２．５"));
        EXPECT_EQ(figure->text(), u("12.5"));

        // From its point, typed and pasted.
        empty(figure);
        type(figure, u(".5"));
        EXPECT_EQ(figure->text(), u(row.fromPoint));
        empty(figure);
        paste(figure, u(".5"));
        EXPECT_EQ(figure->text(), u(row.fromPoint));

        // A letter stops the keys after it, so the digits around it never join.
        empty(figure);
        type(figure, u("1e400"));
        EXPECT_EQ(figure->text(), u("1"));
    }
}

} // namespace
