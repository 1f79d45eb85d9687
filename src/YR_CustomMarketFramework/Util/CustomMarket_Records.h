#pragma once
// The shell's own records: its market record (archived between runs), the about-us texts,
// the logged-on platform user and the version record.
#include "HttpTrade/RecordCore.h"
#include "platform/KeyedArchive.h"

#include <QString>
#include <memory>

namespace qorv {

// A market of the configuration, archived under "keymarketID", "keymarketName", ...
class CustomMarket_MarketInfoVO : public Record {
    QORV_RECORD(CustomMarket_MarketInfoVO, Record)
public:
    QString marketID, marketName, status, sort, logo, isShow, addURL, hqi, hqi_m6, isM6;

    QString description() const override;
    std::shared_ptr<CustomMarket_MarketInfoVO> copy() const;
    // Two market records are the same market when their IDs are equal.
    bool isEqual(const Record* other) const;
    void encodeWithCoder(KeyedArchive& coder) const;
    void initWithCoder(const KeyedArchive& coder);
};

struct CustomMarket_AboutUSInfoVO {
    QString website, copyright, custphone, mail, publishdate;
};

struct CustomMarket_LogonUserInfoVO {
    QString userID;
    QString pinsCode;   // the user code
    QString name;
    QString phone;
    QString mail;
    QString sessionID;
};

// The application's own build against the newest one the configuration names.
struct CustomMarket_VersionInfoVO {
    bool ingoreUpdate = false;   // the user skipped an optional update
    QString productName;
    QString currentVersion;
    QString currentVersionNum;   // own build
    QString lastVersion;
    QString lastVersionNum;      // newest build
    QString forcedUpdate;        // "Y" forced, "N" optional

    // The build numbers are not carried by a copy.
    CustomMarket_VersionInfoVO copy() const;

    enum class Decision { GoOn, ForcedPrompt, OptionalPrompt };
    Decision judge() const;
};

// The application bundle's facts the version check reads.
class CustomMarket_BundleInfo {
public:
    static QString buildNumber();     // "CFBundleVersion"
    // The version a trader reads ("CFBundleShortVersionString", "1.0.0"); the build number
    // is the same version as one number, for the update check.
    static QString versionName();
    static QString executableName();
    static QString displayName();     // "CFBundleDisplayName"
    // Tests pretend to be another build; a null text restores the real one.
    static void overrideBuildNumber(const QString& build);
};

} // namespace qorv
