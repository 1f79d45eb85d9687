// The delivery declaration form under the invented module's profile: the input checks in
// their order, the premium filter, the property list sent, the confirmation, and the
// properties following the chosen commodity strictly.
#include "M6TradeSessionFixture.h"
#include "M6TradeTemplate/Delivery/M6Trade_PropertyViews.h"
#include "M6TradeTemplate/Delivery/M6Trade_SettlementDeclarationVC.h"
#include "M6TradeTemplate/M6Trade_CustomAlertVC.h"
#include "support/FailExchange.h"
#include "support/FieldInput.h"
#include "TradeKit/InFlightLock.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;
namespace Checks = qorv::M6Trade_DeclarationChecks;

namespace {

// Builds a property the way a parsed reply would hold it. A null hvd, pti or ir leaves that member
// untouched, so a test can tell an absent element from an empty one. The defaults "7" and "1" are
// the values that turn up again as PTI and IR in the expected JSON.
std::shared_ptr<const Checks::Property> property(const char* id, const char* name, const char* hvd,
                                                 QStringList values = {}, const char* pti = "7", const char* ir = "1")
{
    auto p = std::make_shared<Checks::Property>();
    p->propertyID = QString::fromUtf8(id);
    p->propertyName = QString::fromUtf8(name);
    if (hvd) p->isHasDictionary = QString::fromLatin1(hvd);
    // The dictionary object is created when there is at least one value, so a property without
    // choices keeps the member as it was constructed instead of pointing at an empty list.
    if (!values.isEmpty()) {
        p->valueDictionary = std::make_shared<M6Trade_DeclarationPropertyResponseResultListRecVDLVO>();
        for (const QString& v : values) {
            auto row = std::make_shared<M6Trade_DeclarationPropertyResponseResultListRecVDLVVO>();
            row->value = v;
            p->valueDictionary->valueDictionarys.append(row);
        }
    }
    if (pti) p->propertyTypeNum = QString::fromLatin1(pti);
    if (ir) p->isRequired = QString::fromLatin1(ir);
    return p;
}

// Quantities and bounds are passed as text because the checks read them from text: this lets a
// case hand in "NaN", a word or an empty string where a number belongs. Left out, the premium
// range is -1 to 1, the same as that of C1 in settleableRows().
M6Trade_CommodityInfoResponseRecVO commodity(const char* minQty, const char* unit, const char* minP = "-1",
                                             const char* maxP = "1")
{
    M6Trade_CommodityInfoResponseRecVO c;
    c.commodityID = QStringLiteral("C1");
    c.minDeliveryQuantity = QString::fromLatin1(minQty);
    c.minDeliveryUnit = QString::fromLatin1(unit);
    c.minDelaySettleRisePremium = QString::fromLatin1(minP);
    c.maxDelaySettleRisePremium = QString::fromLatin1(maxP);
    return c;
}

// Takes the place of the text lookup that the checks are given. Returning the key itself lets the
// cases compare keys instead of translated wording. The unit message is the exception: it needs a
// placeholder, so that a unit of 10 comes out as "unit 10" and the test sees which value was
// filled in.
QString keyText(const QString& key)
{
    if (key == QLatin1String("declarationCountMinDeliveryUnit")) return QStringLiteral("unit %@");
    return key;
}

// Wraps the rows in a successful result (RETCODE 0). An empty string gives an empty RESULTLIST,
// which the form takes as a breed that has no properties: it becomes ready with nothing to fill
// in, unlike a failed query.
QByteArray propertyReply(const QString& rows)
{
    return replyDocument("breed_prop_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                           "<RESULTLIST>%1</RESULTLIST>")
                                                 .arg(rows));
}

// Settleable commodities: C1 (breed B1, 20 by 10, premium -1 to 1) and C2 (breed B2).
QString settleableRows()
{
    // The order matters: the form opens on the first row, and chooseCommodity(1) moves to the
    // second. The minimums differ on purpose for the tests: a count of 20 is the smallest that C1
    // takes, while C2 takes a count of 1.
    return QStringLiteral("<REC><COI>C1</COI><CON>一号</CON><BI>B1</BI><DW>2</DW><MDU>10</MDU><MDQ>20</MDQ><MINP>-1</MINP>"
                          "<MAXP>1</MAXP></REC>"
                          "<REC><COI>C2</COI><CON>二号</CON><BI>B2</BI><DW>2</DW><MDU>1</MDU><MDQ>1</MDQ><MINP>-5</MINP>"
                          "<MAXP>5</MAXP></REC>");
}

// A list property: HVD 1 together with a VDL of two values. The cell puts its prompt in front of
// them, so 上海 is row 1 and 深圳 is row 2 of the picker.
const char* const kPlaceRow = "<REC><PI>P1</PI><PN>产地</PN><HVD>1</HVD><VDL><VD><V>上海</V></VD><VD><V>深圳</V></VD></VDL>"
                              "<SN>1</SN><IR>1</IR><PVT>S</PVT><PTI>7</PTI></REC>";
// A typed property: HVD 2 and no VDL. Its cell starts empty, and the declaration is held back
// until something is entered, even though IR is 0 here.
const char* const kWeightRow = "<REC><PI>P3</PI><PN>重量</PN><HVD>2</HVD><SN>2</SN><IR>0</IR><PVT>N</PVT><PTI>9</PTI></REC>";

} // namespace

// The checks run in a fixed order and the first failure speaks.
TEST(DeliveryDeclarationChecks, OrderOfTheChecks)
{
    const Checks::Properties none;
    // One property of each kind: HVD 1 is chosen from a list, HVD 2 is typed, HVD 0 may stay
    // empty. The kind also picks the wording of a refusal: 请选择 plus the name for the list, 请填写
    // plus the name for the typed one.
    const Checks::Properties props{property("P1", "产地", "1", {"上海"}), property("P2", "重量", "2"),
                                   property("P3", "备注", "0")};
    // HVD is read by its integer value: "01" is a list, "+2" a typed value.
    const Checks::Properties padded{property("P1", "产地", "01", {"上海"}), property("P2", "重量", "+2")};
    struct Case {
        const char* name;
        // The members are, in order, the count, the top quantity, the premium, whether it is a
        // sell, and the property values. Values belong to properties by position. A list shorter
        // than the properties is a failure of its own: with props, {"上海", "5", ""} passes because
        // the third value is there and empty, while {"上海", "5"} fails on 备注.
        Checks::Input input;
        // With a minimum of 20 and a unit of 10, a count of 10 is stopped by the minimum, 25 gets
        // past it but leaves 5 over when divided by 10, and 30 passes both. With a unit of 0 no
        // count but 0 can be a multiple, so 30 is refused and 0 goes through.
        M6Trade_CommodityInfoResponseRecVO commodity;
        const Checks::Properties* properties;
        const char* message;   // nullptr: passes
    } cases[] = {
        {"empty quantity", {"", "", "0", false, {}}, commodity("20", "10"), &none, "pleaseFillInDeclarationCount"},
        {"below the minimum", {"10", "", "0", false, {}}, commodity("20", "10"), &none,
         "declarationCountNoLessThanMinDeliveryQuantity"},
        {"not a multiple of the unit", {"25", "", "0", false, {}}, commodity("20", "10"), &none, "unit 10"},
        {"a multiple", {"30", "", "0", false, {}}, commodity("20", "10"), &none, nullptr},
        // A count is the whole entry, and whole: sent as its leading 30 or 12, it would be
        // a count the trader did not type.
        {"a quantity with text after it is asked again", {" 30kg", "", "0", false, {}}, commodity("20", "10"), &none,
         "pleaseFillInDeclarationCount"},
        {"a quantity that is not whole is asked again", {"30.5", "", "0", false, {}}, commodity("20", "10"), &none,
         "pleaseFillInDeclarationCount"},
        {"unit 0: every quantity but 0 fails", {"30", "", "0", false, {}}, commodity("0", "0"), &none, "unit 0"},
        {"unit 0 and quantity 0", {"0", "", "0", false, {}}, commodity("0", "0"), &none, nullptr},
        // A minimum or unit sent as a word is no 0: nothing could be told to meet it.
        {"a minimum that is a word", {"30", "", "0", false, {}}, commodity("十二点五", "10"), &none,
         "declarationCountNoLessThanMinDeliveryQuantity"},
        {"a unit that is a word", {"30", "", "0", false, {}}, commodity("20", "NaN"), &none, "unit --"},
        {"both left out read 0", {"0", "", "0", false, {}}, commodity("", ""), &none, nullptr},
        {"sell without top quantity", {"30", "", "0", true, {}}, commodity("20", "10"), &none, "topCountIsNotEmpty"},
        {"buy needs no top quantity", {"30", "", "0.5", false, {}}, commodity("20", "10"), &none, nullptr},
        {"sell with any top quantity text", {"30", "x", "0.5", true, {}}, commodity("20", "10"), &none, nullptr},
        {"empty premium", {"30", "", "", false, {}}, commodity("20", "10"), &none, "risePremiumNullError"},
        {"negative premium in range", {"30", "", "-0.5", false, {}}, commodity("20", "10"), &none, nullptr},
        {"upper bound allowed", {"30", "", "1", false, {}}, commodity("20", "10"), &none, nullptr},
        {"above the range", {"30", "", "1.5", false, {}}, commodity("20", "10"), &none,
         "pleaseInputRisePremiumWithinCorectRange"},
        {"0.0 is no decimal", {"30", "", "0.0", false, {}}, commodity("20", "10"), &none,
         "pleaseInputRisePremiumWithinCorectRange"},
        {"letters", {"30", "", "1a", false, {}}, commodity("20", "10"), &none, "pleaseInputRisePremiumWithinCorectRange"},
        {"a list property at its prompt", {"30", "", "0", false, {"pleaseSelect", "5", ""}}, commodity("20", "10"), &props,
         "请选择产地"},
        {"a typed property left empty", {"30", "", "0", false, {"上海", "", ""}}, commodity("20", "10"), &props,
         "请填写重量"},
        {"HVD 0 may stay empty", {"30", "", "0", false, {"上海", "5", ""}}, commodity("20", "10"), &props, nullptr},
        {"a missing value fails even there", {"30", "", "0", false, {"上海", "5"}}, commodity("20", "10"), &props,
         "请选择备注"},
        {"HVD 01 is a list", {"30", "", "0", false, {"pleaseSelect", "5"}}, commodity("20", "10"), &padded, "请选择产地"},
        {"HVD +2 is typed", {"30", "", "0", false, {"上海", ""}}, commodity("20", "10"), &padded, "请填写重量"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lookup is handed in as a function, so the checks run here without a form, a session
        // or a text bundle.
        const QString message = Checks::problem(c.input, c.commodity, *c.properties, keyText);
        // Success is a null string, not merely an empty one, so the passing branch asks isNull().
        // Comparing with an empty text would not do: Qt treats a null and an empty QString as
        // equal.
        if (c.message) { EXPECT_EQ(message, QString::fromUtf8(c.message)); }
        else EXPECT_TRUE(message.isNull()) << message.toStdString();
    }
}

// A count or premium typed as a word, "NaN" or an infinity is refused with the field's
// own text, even where no minimum or unit would refuse a count of 0 (a word read as 0
// would go out as typed).
TEST(DeliveryDeclarationChecks, TypedWordsAreRefused)
{
    const Checks::Properties none;
    // A minimum and unit of 0 accept a count of 0. Were a word read as 0, this commodity would let
    // it through, so a refusal here can come from nothing but the reading of the text itself.
    const auto free = commodity("0", "0");
    const Checks::Input valid{"0", "", "0", false, {}};
    // The starting input must pass first. Each later check changes one field of a copy, so a
    // refusal can be put down to that field.
    ASSERT_TRUE(Checks::problem(valid, free, none, keyText).isNull());
    // The empty string at the end takes a different path for each field: an empty count gets the
    // same message as a word, while an empty premium gets risePremiumNullError instead of the
    // range message.
    for (const char* word : {"abc", "十二点五", "NaN", "-nan", "inf", "-inf", "Infinity", ""}) {
        SCOPED_TRACE(word);
        Checks::Input count = valid;
        count.declarationCount = QString::fromUtf8(word);
        EXPECT_EQ(Checks::problem(count, free, none, keyText), QStringLiteral("pleaseFillInDeclarationCount"));
        Checks::Input premium = valid;
        premium.premium = QString::fromUtf8(word);
        EXPECT_EQ(Checks::problem(premium, free, none, keyText),
                  *word ? QStringLiteral("pleaseInputRisePremiumWithinCorectRange") : QStringLiteral("risePremiumNullError"));
    }
}

// The list goes out as JSON: its members and values matter, not their order or layout.
TEST(DeliveryDeclarationChecks, PropertyListAsJson)
{
    // Built by hand instead of through property(), so that the dictionary flag, the type and the
    // required flag all stay unset. Its JSON object is then expected without PTI and IR: absent
    // members are left out, not written as empty strings.
    auto noType = std::make_shared<Checks::Property>();
    noType->propertyID = QStringLiteral("P9");
    noType->propertyName = QStringLiteral("备 注");
    const Checks::Properties props{property("P1", "产地", "1", {"上海"}), noType};
    // The value " 12 " and the name "备 注" carry blanks to show that the text goes out exactly as
    // given, neither trimmed nor turned into a number.
    const QString text = Checks::propertyJson(props, {QStringLiteral("上海"), QStringLiteral(" 12 ")});
    EXPECT_TRUE(text.contains(QLatin1Char('\n'))) << "indented";
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    ASSERT_TRUE(doc.isArray());
    const QJsonArray expected{
        QJsonObject{{"PI", "P1"}, {"PN", "产地"}, {"PV", "上海"}, {"PTI", "7"}, {"IR", "1"}},
        QJsonObject{{"PI", "P9"}, {"PN", "备 注"}, {"PV", " 12 "}},
    };
    // Comparing parsed arrays keeps the order of the properties significant, while the order of
    // the members inside each object is not.
    EXPECT_EQ(doc.array(), expected);
    EXPECT_EQ(QJsonDocument::fromJson(Checks::propertyJson({}, {}).toUtf8()).array(), QJsonArray());
}

// Drives the real form against the scripted server. Replies are scripted before show(), because
// the form asks for the properties of its first commodity as soon as it is up; a reply scripted
// later could miss that query.
class DeliveryFormTest : public M6SessionTest {
protected:
    // Puts a fresh form into the window and lets pending work finish. Calling it again, as the
    // tests with a case table do, starts from a new form with empty fields and its own reply
    // count, while the session and the server's request counts carry on.
    M6Trade_SettlementDeclarationVC* show()
    {
        form = new M6Trade_SettlementDeclarationVC(profile);
        window->setRootViewController(form);
        settle();
        return form;
    }
    bool waitForRequests(const char* protocol, int n)
    {
        // The comma expression makes settle() run after the count is reached and still yields
        // true. On a timeout the && stops first, so nothing is settled and the caller's ASSERT
        // sees false.
        return waitFor([&] { return server.count(QLatin1String(protocol)) >= n; }) && (settle(), true);
    }
    // A QPointer turns null when the form is deleted. The test in which the page leaves depends on
    // this to prove that the form is really gone.
    QPointer<M6Trade_SettlementDeclarationVC> form;
};

TEST_F(DeliveryFormTest, ATapOnARowOfAChoiceListChoosesThatRow)
{
    startSession(QStringLiteral("20260105"), settleableRows());
    server.script(QStringLiteral("breed_prop_query"), {propertyReply(QString::fromUtf8(kPlaceRow) + QString::fromUtf8(kWeightRow))});
    show();
    ASSERT_TRUE(waitFor([&] { return form->propertiesReady(); }));
    M6Trade_CommodityPropertyCell* place = form->propertyCell(0);
    ASSERT_NE(place, nullptr);
    TextField* field = place->propertyValueTF();
    // Giving the field the focus is what brings up the picker as its input panel; until then there
    // is nothing on screen to tap.
    ASSERT_TRUE(InputViews::becomeFirstResponder(field));
    settle();
    PickerView* picker = place->pickerView();
    ASSERT_NE(InputViews::activePanel(), nullptr);
    ASSERT_TRUE(picker->isVisible());

    // Rows counted from the one in the middle; the wheel starts on the prompt (row 0).
    const struct {
        const char* name;
        int rowsFromMiddle;
        const char* shown;
    } taps[] = {
        {"the row below the prompt", 1, "上海"},
        {"a row further down", 1, "深圳"},
        {"two rows up, back to the prompt", -2, "pleaseSelect"},
        {"two rows down at once", 2, "深圳"},
        {"the middle row keeps its choice", 0, "深圳"},
    };
    const int rowHeight = int(picker->defaultRowHeight());
    // The taps build on each other, as the wheel is not reset between them. From row 0 they go to
    // 1, to 2, back by two to 0, on by two to 2, and then stay on 2. Reordering the table changes
    // the expected texts.
    for (const auto& t : taps) {
        SCOPED_TRACE(t.name);
        // The chosen row sits in the middle of the picker, so a row is reached by whole row
        // heights from the centre: -2 gives a point two rows above it.
        const QPoint at = picker->rect().center() + QPoint(0, t.rowsFromMiddle * rowHeight);
        // The tap goes to whatever lies on top at that point. Getting the picker back proves that
        // no overlay or child took the tap in its place.
        EXPECT_EQ(tapOnTop(picker, at), picker);
        settle();
        EXPECT_EQ(field->text(), QString::fromUtf8(t.shown));
        // The trader is still choosing: the field keeps the focus and the list stays up.
        EXPECT_TRUE(InputViews::isFirstResponder(field));
        EXPECT_TRUE(picker->isVisible());
    }
}

TEST_F(DeliveryFormTest, DeclaresASellWithItsPropertiesAfterConfirmation)
{
    startSession(QStringLiteral("20260105"), settleableRows());
    server.script(QStringLiteral("breed_prop_query"), {propertyReply(QString::fromUtf8(kPlaceRow) + QString::fromUtf8(kWeightRow))});
    server.script(QStringLiteral("dlvr_order"), {resultOnly("dlvr_order", 0, QString(), QStringLiteral("<ON>12</ON>"))});
    show();
    ASSERT_TRUE(waitFor([&] { return form->propertiesReady(); }));
    // Properties are asked for by breed (BI), not by commodity, so the query carries B1 although
    // the form shows C1.
    EXPECT_EQ(server.element(QStringLiteral("breed_prop_query"), QStringLiteral("BI")), QStringLiteral("B1"));
    EXPECT_EQ(server.paths().last(), QString::fromLatin1(kAlphaDeliveryPath));
    EXPECT_EQ(form->commodityTF()->text(), QStringLiteral("C1(一号)"));
    EXPECT_EQ(form->delaySettleRisePremiumRangeLabel()->text(), QStringLiteral("升贴水范围为-1~1"));
    EXPECT_TRUE(form->isBuySelected());
    EXPECT_FALSE(form->topCountTF()->isEnabled());
    ASSERT_EQ(form->commodityPropertyArray().size(), 2);

    // A choice row starts on its prompt; choosing a value, then row 0, puts the prompt back.
    M6Trade_CommodityPropertyCell* place = form->propertyCell(0);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->propertyValueTF()->text(), QStringLiteral("pleaseSelect"));
    // The prompt is put in front of the values sent by the server, so value n of the reply is row
    // n + 1, and row 0 means that nothing is chosen.
    EXPECT_EQ(place->propertyArray(), (QStringList{"pleaseSelect", "上海", "深圳"}));
    EXPECT_TRUE(place->dropDownArrowImageView()->isVisibleTo(place));
    place->pickerView()->userSelectRow(2, 0);
    EXPECT_EQ(place->propertyValueTF()->text(), QStringLiteral("深圳"));
    place->pickerView()->userSelectRow(0, 0);
    EXPECT_EQ(place->propertyValueTF()->text(), QStringLiteral("pleaseSelect"));
    // A typed row starts empty, without the arrow.
    M6Trade_CommodityPropertyCell* weight = form->propertyCell(1);
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(weight->propertyValueTF()->text(), QStringLiteral(""));
    EXPECT_FALSE(weight->dropDownArrowImageView()->isVisibleTo(weight));

    // The side is switched before the top quantity is filled in: the field is disabled while buy
    // is selected, and going back to buy empties it.
    form->buttonSellClick();
    EXPECT_TRUE(form->topCountTF()->isEnabled());
    form->declarationCountTF()->setText(QStringLiteral("30"));
    form->topCountTF()->setText(QStringLiteral("3"));
    form->delaySettleRisePremiumTF()->setText(QStringLiteral("-0.5"));
    form->buttonNotJoinMatchedTradeClick();
    // Everything but the first property is valid at this point: 30 is at least 20 and a multiple
    // of 10, and -0.5 lies within -1 to 1. The missing sheet therefore comes from the list
    // property; the next tap, with both properties filled in, opens it.
    form->buttonDeclarationClick();
    EXPECT_EQ(form->confirmationSheet(), nullptr) << "the list property is still at its prompt";
    place->pickerView()->userSelectRow(1, 0);
    weight->propertyValueTF()->setText(QStringLiteral("5.5"));

    form->buttonDeclarationClick();
    ASSERT_NE(form->confirmationSheet(), nullptr);
    EXPECT_EQ(form->confirmationSheet()->alertTitleLabel()->text(), QStringLiteral("settlementDeclarationConfirm"));
    auto* summary = form->confirmationSheet()->alertContentView()->findChild<M6Trade_SettlementDeclarationView*>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->buySellDirectionLabel()->text(), QStringLiteral("sellFlag"));
    EXPECT_EQ(summary->countLabel()->text(), QStringLiteral("30"));
    EXPECT_EQ(summary->risePremiumLabel()->text(), QStringLiteral("-0.5"));
    // Opening the confirmation must not send anything; the order goes out when the sheet itself is
    // confirmed.
    EXPECT_EQ(server.count(QStringLiteral("dlvr_order")), 0);

    int posted = 0;
    // The observer is registered before the confirmation, so a notification that follows quickly
    // on the reply is still counted.
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("Alpha_broadcast_delayOrder"), form,
                                                    [&](const Notification&) { ++posted; });
    form->confirmationSheet()->buttonConfirmClick();
    ASSERT_TRUE(waitForRequests("dlvr_order", 1));
    const auto sent = [&](const char* e) { return server.element(QStringLiteral("dlvr_order"), QLatin1String(e)); };
    EXPECT_EQ(sent("COI"), QStringLiteral("C1"));
    // Sell goes out as "2"; the buy test below expects "1" in the same element.
    EXPECT_EQ(sent("BS"), QStringLiteral("2"));
    EXPECT_EQ(sent("AQTY"), QStringLiteral("30"));
    EXPECT_EQ(sent("DDQTY"), QStringLiteral("3"));
    EXPECT_EQ(sent("PR"), QStringLiteral("-0.5"));
    // This follows from the earlier tap on buttonNotJoinMatchedTradeClick().
    EXPECT_EQ(sent("IUM"), QStringLiteral("2"));
    const QJsonArray expected{
        QJsonObject{{"PI", "P1"}, {"PN", "产地"}, {"PV", "上海"}, {"PTI", "7"}, {"IR", "1"}},
        QJsonObject{{"PI", "P3"}, {"PN", "重量"}, {"PV", "5.5"}, {"PTI", "9"}, {"IR", "0"}},
    };
    // DPL carries the property list as JSON text inside one element of the request. It is parsed
    // before comparing, so indentation and member order do not decide the result.
    EXPECT_EQ(QJsonDocument::fromJson(sent("DPL").toUtf8()).array(), expected);
    ASSERT_TRUE(waitFor([&] { return posted == 1 && AlertController::topAlert(); }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("declarationSuccess"));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    settle();
    // After a success the fields are emptied and the list property returns to its prompt, so the
    // same declaration cannot be repeated by a further tap without typing it again. The selected
    // side is kept.
    EXPECT_EQ(form->declarationCountTF()->text(), QString());
    EXPECT_EQ(form->topCountTF()->text(), QString());
    EXPECT_EQ(form->propertyCell(0)->propertyValueTF()->text(), QStringLiteral("pleaseSelect"));
    EXPECT_FALSE(form->isBuySelected()) << "the side stays";
}

TEST_F(DeliveryFormTest, BuyGoesWithoutTopQuantityAndResetKeepsTheSide)
{
    startSession(QStringLiteral("20260105"), settleableRows());
    server.script(QStringLiteral("breed_prop_query"), {propertyReply(QString())});
    server.script(QStringLiteral("dlvr_order"), {resultOnly("dlvr_order", -7, QStringLiteral("超出范围"))});
    show();
    ASSERT_TRUE(waitFor([&] { return form->propertiesReady(); }));
    // The properties are ready although there are none: an empty reply counts as an answer, and
    // the table takes up no height.
    EXPECT_EQ(form->commodityPropertyTabelView()->height(), 0) << "no property, no table";
    form->buttonSellClick();
    form->topCountTF()->setText(QStringLiteral("9"));
    form->buttonBuyClick();
    EXPECT_EQ(form->topCountTF()->text(), QString()) << "back to buy empties it";
    // The count equals the minimum, which shows that the lower bound itself is allowed: 20 is not
    // below 20, and it is twice the unit of 10.
    form->declarationCountTF()->setText(QStringLiteral("20"));
    form->delaySettleRisePremiumTF()->setText(QStringLiteral("0"));
    form->buttonDeclarationClick();
    ASSERT_NE(form->confirmationSheet(), nullptr);
    form->confirmationSheet()->buttonConfirmClick();
    ASSERT_TRUE(waitForRequests("dlvr_order", 1));
    // The 9 typed while sell was selected must not go out with a buy; the element is expected
    // empty.
    EXPECT_EQ(server.element(QStringLiteral("dlvr_order"), QStringLiteral("DDQTY")), QStringLiteral(""));
    EXPECT_EQ(server.element(QStringLiteral("dlvr_order"), QStringLiteral("BS")), QStringLiteral("1"));
    EXPECT_EQ(QJsonDocument::fromJson(server.element(QStringLiteral("dlvr_order"), QStringLiteral("DPL")).toUtf8()).array(),
              QJsonArray());
    // The text of the server's refusal is shown as it came. The input stays in place so that the
    // trader can correct it, whereas a success empties the form.
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(QStringLiteral("超出范围")); }));
    EXPECT_EQ(form->declarationCountTF()->text(), QStringLiteral("20")) << "a refusal keeps the input";

    form->buttonSellClick();
    form->buttonResetClick();
    EXPECT_EQ(form->declarationCountTF()->text(), QString());
    EXPECT_EQ(form->delaySettleRisePremiumTF()->text(), QString());
    EXPECT_FALSE(form->isBuySelected());
}

// The premium field keeps one point and two decimals, typed key by key.
TEST_F(DeliveryFormTest, PremiumFilter)
{
    startSession(QStringLiteral("20260105"), settleableRows());
    show();
    TextField* premium = form->delaySettleRisePremiumTF();
    struct Case {
        const char* current;
        const char* typed;
        bool accepted;
    } cases[] = {{"", ".", false}, {"1", ".", true}, {"1.", ".", false}, {"1.2", "5", true}, {"1.25", "5", false},
                 {"-", "1", true}, {"", "-", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " + " + c.typed);
        const QString current = QString::fromLatin1(c.current);
        // The arguments are the present text, where the change starts, how many characters it
        // replaces, and what goes in. Starting at the end and replacing 0 characters is a key
        // typed behind the text: "1.2" and "5" would give 1.25, which is accepted, while "1.25"
        // and "5" would give a third decimal.
        EXPECT_EQ(premium->acceptsChange(current, static_cast<int>(current.size()), 0, QString::fromLatin1(c.typed)),
                  c.accepted);
    }
}

// A selection in the premium gives way to what is typed, pasted or committed over it, the
// minus like any other character: what the edit leaves is judged, not where it begins.
TEST_F(DeliveryFormTest, ASelectionOverThePremiumIsReplacedLikeAnyOther)
{
    startSession(QStringLiteral("20260105"), settleableRows());
    show();
    TextField* premium = form->delaySettleRisePremiumTF();
    namespace input = test::fieldinput;
    const struct {
        const char* name;
        int from, span;   // the selection in "-5"; a span of 0 is the cursor there
        // One function pointer type covers keys, paste and commit, so that all three ways in run
        // through the same table. The captureless lambda adapts commit() to that type.
        void (*enter)(TextField*, const QString&);
        const char* entered;
        // "-5" means that the edit was refused and the text left alone. A refused paste is dropped
        // as a whole: 1.255 over the full selection does not leave 1.25. The filter judges the
        // form of the number and not its range: 35 and -7 are held here although C1 allows -1 to
        // 1, and the range is checked when declaring.
        const char* holds;
    } cases[] = {
        {"all, then a key", 0, 2, input::typeKeys, "3", "3"},
        {"all, then a full-width paste", 0, 2, input::paste, "３", "3"},
        {"all, then a commit", 0, 2, [](TextField* f, const QString& t) { input::commit(f, t); }, "3", "3"},
        {"the minus, then a key", 0, 1, input::typeKeys, "3", "35"},
        {"all, then a minus", 0, 2, input::typeKeys, "-", "-"},
        {"all, then a signed paste", 0, 2, input::paste, "-0.25", "-0.25"},
        {"the minus, then a minus", 0, 1, input::typeKeys, "-", "-5"},
        {"the digit, then a key", 1, 1, input::typeKeys, "7", "-7"},
        // Nothing stands in front of the minus, and no second minus goes in.
        {"a key in front of the minus", 0, 0, input::typeKeys, "3", "-5"},
        {"a minus behind the minus", 1, 0, input::typeKeys, "-", "-5"},
        {"the digit, then a minus", 1, 1, input::typeKeys, "-", "-5"},
        {"all, then a third decimal", 0, 2, input::paste, "1.255", "-5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from "-5" again, as the one before may have replaced it.
        premium->setText(QStringLiteral("-5"));
        premium->setFocus();
        if (c.span > 0) premium->setSelection(c.from, c.span);
        else premium->setCursorPosition(c.from);
        c.enter(premium, QString::fromUtf8(c.entered));
        EXPECT_EQ(premium->text(), QString::fromUtf8(c.holds));
    }
    // The check judges each change alike, wherever it is asked from.
    EXPECT_TRUE(premium->acceptsChange(QStringLiteral("-5"), 0, 2, QStringLiteral("3")));
    EXPECT_TRUE(premium->acceptsChange(QStringLiteral("-5"), 0, 1, QStringLiteral("3")));
    // The same character at the same place is refused once nothing is replaced: the result would
    // be "3-5", with the minus inside the number. Replacing the minus gives "35", which is why the
    // call above is accepted.
    EXPECT_FALSE(premium->acceptsChange(QStringLiteral("-5"), 0, 0, QStringLiteral("3")));
}

// The fields as the trader types them, key by key: the premium takes one leading minus
// and a price behind it; a key a field refuses stops the typing there, so "1e400" leaves 1
// and never 1400; full-width digits are the plain ones. The declaration sends what shows.
TEST_F(DeliveryFormTest, FieldsTypedKeyByKeyHoldWhatWasTyped)
{
    startSession(QStringLiteral("20260105"), settleableRows());
    show();
    TextField* premium = form->delaySettleRisePremiumTF();
    TextField* count = form->declarationCountTF();
    TextField* top = form->topCountTF();
    const struct {
        const char* name;
        // The table holds the field itself, so one loop serves all three. Its last case types into
        // the top count, which needs the switch to sell before the loop.
        TextField* field;
        const char* keys;
        const char* holds;
    } cases[] = {
        {"a negative premium", premium, "-12.5", "-12.5"},
        {"a minus inside the premium", premium, "1-2", "1"},
        {"a second minus", premium, "--2", "-"},
        {"1e400 into the premium", premium, "1e400", "1"},
        {"-1e400 into the premium", premium, "-1e400", "-1"},
        {"a third decimal", premium, "-1.255", "-1.25"},
        {"full-width digits and point in the premium", premium, "-１２．５", "-12.5"},
        {"1e400 into the count", count, "1e400", "1"},
        {"full-width digits in the count", count, "２０", "20"},
        {"1e400 into the top count", top, "1e400", "1"},
    };
    // The top count is the seller's: a buyer's form types nothing into it.
    ASSERT_TRUE(form->isBuySelected());
    typeKeys(top, QStringLiteral("5"));
    EXPECT_EQ(top->text(), QString());
    form->buttonSellClick();
    ASSERT_TRUE(top->isEnabled());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.field->clear();
        // Typing ends at the first refused key. For "1-2" the minus is refused and the 2 behind it
        // is not typed, so the field holds 1 and not 12.
        typeKeys(c.field, QString::fromUtf8(c.keys));
        EXPECT_EQ(c.field->text(), QString::fromUtf8(c.holds));
    }
}

// A slow reply for the first breed, overtaken by the reply for the second, is never
// applied: the table and the declaration hold the second breed's properties.
TEST_F(DeliveryFormTest, PropertiesFollowTheLatestCommodityOnly)
{
    startSession(QStringLiteral("20260105"), settleableRows());
    // The first breed's reply waits until the test lets it go; the second answers at once.
    auto gate = std::make_shared<QSemaphore>();
    // The handler answers by the breed in the request body, so the outcome does not depend on the
    // order of arrival. It holds its own share of the semaphore, which therefore lives as long as
    // the handler does.
    server.server.setHandler([gate](const RecordedRequest& request) {
        FakeReply reply;
        if (request.body.contains("<BI>B1</BI>")) {
            // Holds back the reply for B1 until the test releases the gate, while the query for B2
            // is answered in the meantime. The request has to be counted on arrival, since the
            // test waits for it while this reply is still blocked.
            gate->acquire();
            reply.body = propertyReply(QString::fromUtf8(kPlaceRow));
        } else if (request.body.contains("<BI>B2</BI>")) {
            reply.body = propertyReply(QString::fromUtf8(kWeightRow));
        } else {
            reply.body = resultOnly("breed_prop_query", -1, QStringLiteral("unscripted"));
        }
        return reply;
    }, FakeHttpServer::Recorded::OnArrival);
    struct Release {
        std::shared_ptr<QSemaphore> gate;
        // A failed ASSERT returns from the test early. Releasing in the destructor lets a blocked
        // handler go on in that case too, so it does not wait forever.
        ~Release() { gate->release(1); }
    } release{gate};
    show();
    ASSERT_TRUE(waitForRequests("breed_prop_query", 1));
    EXPECT_FALSE(form->propertiesReady());
    form->declarationCountTF()->setText(QStringLiteral("30"));
    form->buttonDeclarationClick();
    EXPECT_EQ(form->confirmationSheet(), nullptr) << "no declaring before the properties are in";

    form->chooseCommodity(1);
    EXPECT_EQ(form->declarationCountTF()->text(), QString()) << "a change empties the fields";
    EXPECT_TRUE(form->commodityPropertyArray().isEmpty()) << "and the table at once";
    ASSERT_TRUE(waitFor([&] { return form->propertiesReady(); }));
    // The last argument is a position counted from 0, so 1 is the second query.
    EXPECT_EQ(server.element(QStringLiteral("breed_prop_query"), QStringLiteral("BI"), 1), QStringLiteral("B2"));
    // The held reply is let go after the properties of B2 are in, which produces the overtaking
    // that the test is about.
    gate->release(1);
    // The count takes in replies that are dropped as well. Waiting for 2 makes sure that the late
    // reply has reached the form; without it the checks below could pass before it came.
    ASSERT_TRUE(waitFor([&] { return form->propertyRepliesHeard() == 2; }));
    settle();
    ASSERT_EQ(form->commodityPropertyArray().size(), 1) << "the overtaken reply is dropped";
    // The size alone proves nothing, as both replies carry one property. The identifier decides:
    // P3 belongs to B2, while P1 would mean that the late reply had been applied.
    EXPECT_EQ(form->commodityPropertyArray().first()->propertyID, QStringLiteral("P3"));
    EXPECT_EQ(form->commodityTF()->text(), QStringLiteral("C2(二号)"));
}

// The texts of the passing messages on screen, oldest first.
QStringList infoFrameTexts()
{
    // The messages are found by the object name "infoFrame" and the text is read from the first
    // label inside. A change to that name would make the list empty; a frame without a label adds
    // nothing.
    QStringList out;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("infoFrame"))
            if (auto* label = w->findChild<QLabel*>()) out << label->text();
    return out;
}

// A property query that fails (refused, or lost on the way) is told at once; a declaration
// tapped afterwards says the properties did not come and asks again, and once they have
// come the declaration goes on to its confirmation.
TEST_F(DeliveryFormTest, AFailedPropertyQueryIsToldAndAskedAgainOnTheNextTap)
{
    const struct {
        const char* name;
        // An empty reply stands for an answer lost on the way. No fixed text is expected for it,
        // so that case checks just that some alert appears.
        QByteArray failure;
        QString told;
    } cases[] = {
        {"refused", resultOnly("breed_prop_query", -5, QStringLiteral("品种属性暂不可查")), QStringLiteral("品种属性暂不可查")},
        {"lost on the way", QByteArray(), QString()},
    };
    startSession(QStringLiteral("20260105"), settleableRows());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's count runs on through both cases, so positions are taken relative to it. If
        // the first case starts at 0, its retry is query 1 and the count ends at 2; the second
        // then starts at 2, and its retry is query 3.
        const int asked = server.count(QStringLiteral("breed_prop_query"));
        // The replies are used in order: the query made on opening fails, and the one made by the
        // tap succeeds.
        server.script(QStringLiteral("breed_prop_query"), {c.failure, propertyReply(QString::fromUtf8(kWeightRow))});
        show();
        // The minimum the commodity asks for stands in the empty count.
        EXPECT_TRUE(form->declarationCountTF()->placeholderText().endsWith(QStringLiteral("20")))
            << form->declarationCountTF()->placeholderText().toStdString();
        ASSERT_TRUE(waitFor([&] { return form->propertyRepliesHeard() == 1; }));
        settle();
        EXPECT_EQ(form->propertyState(), M6Trade_SettlementDeclarationVC::PropertyState::Failed);
        ASSERT_FALSE(alertMessages().isEmpty()) << "the failure is told";
        if (!c.told.isEmpty()) { EXPECT_TRUE(alertMessages().contains(c.told)); }
        AlertController::dismissPresentedAlerts();
        settle();

        // The count and premium are valid, so the missing properties are the one thing that can
        // hold back the confirmation.
        form->declarationCountTF()->setText(QStringLiteral("20"));
        form->delaySettleRisePremiumTF()->setText(QStringLiteral("0"));
        // This single tap does two things: it reports that the properties failed, and it sends the
        // query again. It does not open the confirmation later by itself; the trader has to tap
        // once more.
        form->buttonDeclarationClick();
        EXPECT_EQ(form->confirmationSheet(), nullptr);
        EXPECT_TRUE(infoFrameTexts().contains(QStringLiteral("propertiesFailed")));
        EXPECT_FALSE(infoFrameTexts().contains(QStringLiteral("propertiesLoading"))) << "nothing was loading";
        ASSERT_TRUE(waitFor([&] { return form->propertiesReady(); }));
        EXPECT_EQ(server.count(QStringLiteral("breed_prop_query")), asked + 2);
        EXPECT_EQ(server.element(QStringLiteral("breed_prop_query"), QStringLiteral("BI"), asked + 1), QStringLiteral("B1"));
        ASSERT_EQ(form->commodityPropertyArray().size(), 1);

        // Only the property needs a value now: the count and premium entered before the retry are
        // still in place, since the new reply does not empty the fields.
        form->propertyCell(0)->propertyValueTF()->setText(QStringLiteral("5"));
        form->buttonDeclarationClick();
        ASSERT_NE(form->confirmationSheet(), nullptr);
        form->confirmationSheet()->buttonCancelClick();
        settle();
        EXPECT_EQ(server.count(QStringLiteral("dlvr_order")), 0);
    }
}

TEST_F(DeliveryFormTest, NoSettleableCommoditySaysSoAndDeclaresNothing)
{
    startSession();   // no commodity settles
    show();
    EXPECT_EQ(form->info(), nullptr);
    form->declarationCountTF()->setText(QStringLiteral("30"));
    form->delaySettleRisePremiumTF()->setText(QStringLiteral("0"));
    form->buttonDeclarationClick();
    // Calls the sending step directly, past the checks of the button and the confirmation. It has
    // to hold back by itself when there is no commodity.
    form->declarationData();
    settle();
    EXPECT_EQ(server.count(QStringLiteral("breed_prop_query")), 0);
    EXPECT_EQ(server.count(QStringLiteral("dlvr_order")), 0);
}

TEST_F(DeliveryFormTest, TheDeclarationKeepsTheFormLockedUntilItsOwnReply)
{
    startSession(QStringLiteral("20260105"), settleableRows());
    server.script(QStringLiteral("breed_prop_query"), {propertyReply(QString())});
    server.script(QStringLiteral("dlvr_order"), {resultOnly("dlvr_order", 0, QString(), QStringLiteral("<ON>12</ON>"))});
    // The declaration stalls on its way back; the form's property queries answer at once.
    auto exchange = std::make_shared<FailExchange>();
    // The marker limits the fault to requests whose body names dlvr_order, so the property queries
    // pass unhindered while the declaration hangs.
    exchange->setBodyMarker("name='dlvr_order'");
    exchange->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(exchange);
    show();
    ASSERT_TRUE(waitFor([&] { return form->propertiesReady(); }));
    form->declarationCountTF()->setText(QStringLiteral("20"));
    form->delaySettleRisePremiumTF()->setText(QStringLiteral("0"));
    form->buttonDeclarationClick();
    ASSERT_NE(form->confirmationSheet(), nullptr);
    form->confirmationSheet()->buttonConfirmClick();
    // Waits until the declaration has gone out and its reply is held. The state checked next is
    // then that of a request truly under way, not of one about to start.
    ASSERT_TRUE(exchange->waitUntilFaulting());
    EXPECT_TRUE(form->isSubmissionInFlight());
    EXPECT_TRUE(form->isActivityIndicatorShown());

    // Another request's reply, then another request's failure: still locked and busy.
    form->chooseCommodity(1);
    ASSERT_TRUE(waitFor([&] { return form->propertiesReady(); }));
    // The script is changed before the commodity, because the change itself sends the query that
    // is meant to fail.
    server.script(QStringLiteral("breed_prop_query"), {QByteArray()});
    form->chooseCommodity(0);
    ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); }));
    settle();
    // The lock and the indicator belong to the declaration, not to whichever request finishes
    // next. Were they cleared by another reply or failure, the trader could send a second
    // declaration while the first is open.
    EXPECT_TRUE(form->isSubmissionInFlight());
    EXPECT_TRUE(form->isActivityIndicatorShown());
    AlertController::dismissPresentedAlerts();

    // A second tap sends nothing.
    server.script(QStringLiteral("breed_prop_query"), {propertyReply(QString())});
    form->chooseCommodity(1);
    ASSERT_TRUE(waitFor([&] { return form->propertiesReady(); }));
    // The input is valid for C2, which takes a count of 1 and a premium of 0. Both the button and
    // the direct call to declarationData() are therefore stopped by the lock and not by a check.
    form->declarationCountTF()->setText(QStringLiteral("1"));
    form->delaySettleRisePremiumTF()->setText(QStringLiteral("0"));
    form->buttonDeclarationClick();
    form->declarationData();
    settle();
    EXPECT_EQ(server.count(QStringLiteral("dlvr_order")), 1);

    // Its own reply unlocks.
    exchange->release();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(QStringLiteral("declarationSuccess")); }));
    EXPECT_FALSE(form->isSubmissionInFlight());
    EXPECT_FALSE(form->isActivityIndicatorShown());
    // The tap made while the form was locked was dropped, not stored: unlocking does not send it
    // afterwards.
    EXPECT_EQ(server.count(QStringLiteral("dlvr_order")), 1);
}

// The trader leaves the declaration page while the declaration is out: its outcome is
// still told (success, refusal, a lost answer as unknown), once, and the lists hear of a
// declaration that may stand; nothing of the gone page is touched.
TEST_F(DeliveryFormTest, DeclarationAnsweredAfterItsPageLeft)
{
    // The expected text is read through the same key and bundle as the lock's message, so a change
    // of wording does not break the test.
    const QString unknown = Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
    const struct {
        const char* name;
        QByteArray reply;
        bool cut;
        QString told;
        // A lost answer counts like a success here, as the order may have been accepted; the lists
        // have to reload to find out. A refusal leaves nothing new to show, hence 0.
        int posts;
    } cases[] = {
        {"accepted", resultOnly("dlvr_order", 0, QString(), QStringLiteral("<ON>12</ON>")), false,
         QStringLiteral("declarationSuccess"), 1},
        {"refused", resultOnly("dlvr_order", -3, QStringLiteral("仓单不足")), false, QStringLiteral("仓单不足"), 0},
        {"answer lost", resultOnly("dlvr_order", 0, QString()), true, unknown, 1},
    };
    startSession(QStringLiteral("20260105"), settleableRows());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("breed_prop_query"), {propertyReply(QString())});
        server.script(QStringLiteral("dlvr_order"), {c.reply});
        auto exchange = std::make_shared<FailExchange>();
        exchange->setBodyMarker("name='dlvr_order'");
        if (c.cut) exchange->setFault(FailExchange::Fault::CutAfter, 40);
        ScopedExchange scoped(exchange);
        int posts = 0;
        // The observer is tied to a local object instead of the form, since the form is deleted
        // before the answer arrives. Both it and the counter are new in each round, so a case does
        // not count the notifications of the one before.
        QObject context;
        NotificationCenter::defaultCenter().addObserver(profile.module.notificationName(QStringLiteral("broadcast_delayOrder")),
                                                        &context, [&](const Notification&) { ++posts; });
        show();
        ASSERT_TRUE(waitFor([&] { return form->propertiesReady(); }));
        form->declarationCountTF()->setText(QStringLiteral("20"));
        form->delaySettleRisePremiumTF()->setText(QStringLiteral("0"));
        form->buttonDeclarationClick();
        ASSERT_NE(form->confirmationSheet(), nullptr);
        const int sent = server.count(QStringLiteral("dlvr_order"));
        form->confirmationSheet()->buttonConfirmClick();
        // The page goes before any answer can reach it: answers come through the main
        // queue, and only deletions are run here.
        window->setRootViewController(new ViewController);
        // Runs the pending deletions and no other queued events. A full turn of the event loop
        // could deliver the answer while the page still exists, and the test would then check the
        // ordinary path.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(form) << "the page is gone before the answer";
        ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); }));
        settle();
        // Comparing the whole list, not just asking whether it contains the text, also proves that
        // the outcome is told once and that no other alert stands beside it.
        EXPECT_EQ(alertMessages(), QStringList{c.told});
        EXPECT_EQ(posts, c.posts);
        EXPECT_EQ(server.count(QStringLiteral("dlvr_order")), sent + 1);
        // A success's button belonged to the page: it touches nothing that is gone.
        AlertController::topAlert()->pressAction(0);
        AlertController::dismissPresentedAlerts();
        settle();
    }
}
