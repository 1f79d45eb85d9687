/*
 * Pins the rules that turn JSON into record fields: leafText converts one value, modelWithJSON
 * fills a whole market document, and description() prints a record as JSON again. Data of the
 * wrong type costs just the field, row or record it belongs to, while text that is not a JSON
 * object yields no document at all and an error message. Nil is a null QString, distinct from the
 * empty text.
 */
#include "PlatformRecords/JsonMapper.h"
#include "PlatformRecords/MarketSetConfig.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace qorv;

namespace {

QJsonValue valueOf(const char* json)
{
    // Wrap the literal so that scalars parse too.
    const QByteArray doc = QByteArray("{\"v\":") + json + "}";
    QJsonParseError err;
    const QJsonDocument d = QJsonDocument::fromJson(doc, &err);
    // Reports a broken literal by its text. Otherwise the lookup below would return an undefined
    // value, which could pass for one of the nil cases.
    EXPECT_EQ(err.error, QJsonParseError::NoError) << json;
    return d.object().value(QStringLiteral("v"));
}

} // namespace

TEST(JsonMapperLeaf, ValuesBecomeTextOrNil)
{
    // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992, so the exact
    // text shows that the integer did not pass through a double. 1e20 is too large for 64 bits and
    // must still print all its digits.
    struct Case {
        const char* name;
        const char* json;
        const char* expected; // nullptr: nil
    } cases[] = {
        {"text as it stands", "\" 12 \"", " 12 "},
        {"empty text stays empty", "\"\"", ""},
        {"integer without fraction", "3086", "3086"},
        {"negative integer", "-1", "-1"},
        {"integral double prints as integer", "3.0", "3"},
        {"fraction", "1.5", "1.5"},
        {"short decimal", "0.1", "0.1"},
        {"integer beyond double precision kept exact", "9007199254740993", "9007199254740993"},
        {"large integral double without exponent", "1e20", "100000000000000000000"},
        {"true", "true", "1"},
        {"false", "false", "0"},
        {"null is nil", "null", nullptr},
        {"object is nil", "{\"a\":1}", nullptr},
        {"array is nil", "[1]", nullptr},
    };
    for (const auto& c : cases) {
        const QString text = JsonMapper::leafText(valueOf(c.json));
        if (!c.expected) {
            // Null needs its own check, because a null QString compares equal to an empty one.
            EXPECT_TRUE(text.isNull()) << c.name << ": " << text.toStdString();
        } else {
            EXPECT_FALSE(text.isNull()) << c.name;
            EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.name;
        }
    }
}

TEST(JsonMapperFill, WrongTypesLeaveNilAndNonObjectRowsAreSkipped)
{
    const QByteArray json = R"({
        "RESULTS": [ {"ID": "1"} ],
        "MRESULTLIST": {"TRADEMODELID": "1"},
        "SRESULTLIST": [ 7, "text", {"TRADEMODELID": "4", "TRADENAME": ["x"]}, null ],
        "iOSUPLOAD": "Y",
        "OPENBANKLIST": [ {"BANKNAME": {"n": 1}}, {"BANKNAME": 95588} ]
    })";
    auto doc = JsonMapper::modelWithJSON<CustomMarket_MarketJsonResp>(json);
    ASSERT_TRUE(doc);
    // RESULTS is an array where one object belongs, so there is no record; MRESULTLIST is an
    // object where a list belongs, so the list is empty.
    EXPECT_FALSE(doc->result);
    EXPECT_TRUE(doc->mresultList.isEmpty());
    // Of the four entries only the object becomes a row. Its TRADENAME is an array, which leaves
    // that field nil but keeps the row.
    ASSERT_EQ(doc->sresultList.size(), 1);
    EXPECT_EQ(doc->sresultList[0]->tradeModelID, QStringLiteral("4"));
    EXPECT_TRUE(doc->sresultList[0]->tradeName.isNull());
    EXPECT_FALSE(doc->iOSupLoad);
    ASSERT_EQ(doc->openBankList.size(), 2);
    EXPECT_TRUE(doc->openBankList[0]->bankName.isNull());
    EXPECT_EQ(doc->openBankList[1]->bankName, QStringLiteral("95588"));
}

TEST(JsonMapperFill, TextThatIsNotAnObjectGivesNoRecord)
{
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {{"array", "[{\"RESULTS\":{}}]"}, {"truncated", "{\"RESULTS\":{"}, {"empty", ""}, {"html", "<html></html>"}};
    for (const auto& c : cases) {
        // Declared inside the loop, so a message from an earlier case cannot satisfy the check for
        // a later one.
        QString error;
        EXPECT_FALSE(JsonMapper::modelWithJSON<CustomMarket_MarketJsonResp>(QByteArray(c.text), &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}

TEST(JsonMapperText, RecordPrintsItsKeysAndLeavesNilOut)
{
    CustomMarket_MarketSetInfoResponseSResultRecVO row;
    row.tradeModelID = QStringLiteral("1");
    row.tradeName = QStringLiteral("");
    // The empty name is printed as "", whereas a nil field would leave its key out.
    EXPECT_EQ(row.description(), QStringLiteral(R"({"TRADEMODELID":"1","TRADENAME":""})"));
}
