#pragma once
// The answer to the platform's number challenge that the trader logon's check-string
// request carries. The seeds are the member's own (from the start record) for the member's
// market, else the market's pair from the enciphered seed table of the trade-manager
// bundle ("seed.txt"). Seeds are secrets: nothing here logs them.
#include "FrameworkInterface/HandOffRecords.h"

#include <QPair>
#include <QString>
#include <optional>

namespace qorv {

namespace TradeManagerSettingKeys {
// Key of the seed table's DES cipher.
inline constexpr const char* kSeedTableKey = "tradeManager/seedTableKey";
// Key of the check string's DES cipher (member, trader, password and date).
inline constexpr const char* kCheckStringKey = "tradeManager/checkStringKey";
} // namespace TradeManagerSettingKeys

namespace TradeManagerDefaults {
inline constexpr const char* kSeedTableKey = "vekp4093";
inline constexpr const char* kCheckStringKey = "mqa3v7/j";
} // namespace TradeManagerDefaults

class TradeManager_UtilGetNumQuestion {
public:
    // One "getnum" exchange on a transport of its own for `url`, blocking the caller.
    // Nothing when the exchange failed, the number is missing or empty, or the market has
    // no seeds (neither the member's market nor a row of the table).
    static std::optional<ShieldVO> getNumAnswer(const QString& pinsCode, const QString& url, const QString& marketID);
    // The market's seeds (A, B) from the table. Nothing for a market without a row; (0, 0)
    // when the table cannot be read at all.
    static std::optional<QPair<qint64, qint64>> getseedArrayMarketID(const QString& marketID);
    // The UTF-8 text of a Base64 DES-ECB cipher text under the key's first 8 bytes; null
    // when it does not decode or decipher. White space and control characters between the
    // Base64 groups are skipped; "=" ends the data.
    static QString decryptUseDES(const QString& base64, const QString& key);

    static QString seedTableKey();
    static QString checkStringKey();
};

} // namespace qorv
