#include "ListingKit/Listing_JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

struct JsonTextCase {
    const char* name;
    const char* json;    // the value as a listing row carries it
    const char* shown;
};

class ListingJsonTextTest : public ::testing::TestWithParam<JsonTextCase> {};

} // namespace

TEST_P(ListingJsonTextTest, WritesAValueAsTheListingKeepsIt)
{
    const JsonTextCase& c = GetParam();
    // Parsed as a reply's DA is, inside an array, so the value is what the parser made of it.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[") + c.json + "]");
    ASSERT_TRUE(doc.isArray() && doc.array().size() == 1) << c.json;
    EXPECT_EQ(listingJsonText(doc.array().at(0)), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Values, ListingJsonTextTest,
    ::testing::Values(
        // A small fraction is its digits, never the double's "1e-05".
        JsonTextCase{"small_fraction", "0.00001", "0.00001"},
        JsonTextCase{"fraction_without_trailing_zeros", "2.50", "2.5"},
        JsonTextCase{"negative_fraction", "-0.75", "-0.75"},
        JsonTextCase{"whole_number", "100000", "100000"},
        JsonTextCase{"whole_number_with_an_exponent", "1e5", "100000"},
        JsonTextCase{"whole_number_with_a_point", "40.0", "40"},
        // 19 digits fit in 64 bits: the digits sent, not the double's nearest.
        JsonTextCase{"nineteen_digits", "1234567890123456789", "1234567890123456789"},
        // Past 64 bits the parser kept only a double: no digits are made up for it, and no
        // exponent is shown ("1e+20", "12345678901234567000" before).
        JsonTextCase{"past_64_bits_with_an_exponent", "1e20", "--"},
        JsonTextCase{"twenty_digits", "12345678901234567890", "--"},
        JsonTextCase{"text_as_sent", "\"1e-05\"", "1e-05"},
        JsonTextCase{"true_as_one", "true", "1"},
        JsonTextCase{"null", "null", "<null>"},
        JsonTextCase{"array_as_its_json", "[1, \"a\"]", "[1,\"a\"]"}),
    [](const ::testing::TestParamInfo<JsonTextCase>& info) { return std::string(info.param.name); });
