#pragma once
// The quantities every writer of a shown quantity is tried with, and what a trader must
// read for each: the whole digits exactly, a fraction without trailing zeros, never an
// exponent, "--" for what the figure does not hold. Round market-wide quantities (100000,
// 2500000) are where a double's shortest 'g' text wrote "1e+05"; past 2^53 its digits
// were rounded (…992, …800); a 20-digit quantity is past the 64 bits a quantity is held in.

namespace qorv::test {

struct QuantityTextCase {
    const char* sent;
    const char* shown;
};

inline constexpr QuantityTextCase kQuantityTextCases[] = {
    {"100000", "100000"},
    {"200000", "200000"},
    {"2500000", "2500000"},
    {"10.00", "10"},
    {"2.5", "2.5"},
    {"1.5e5", "150000"},
    {"9007199254740993", "9007199254740993"},
    {"1234567890123456789", "1234567890123456789"},
    {"12345678901234567890", "--"},
    {"abc", "--"},
};

} // namespace qorv::test
