#include "YR_CustomMarketFramework/Util/CustomMarket_Records.h"
#include "HttpTrade/Record.h"

#include "HttpTrade/ReplyFigure.h"
#include "HttpTrade/ResponseVO.h"
#include "platform/Format.h"

#include <QCoreApplication>

namespace qorv {

QORV_FIELDS(CustomMarket_MarketInfoVO, QORV_S("keymarketID", marketID), QORV_S("keymarketName", marketName),
            QORV_S("keystatus", status), QORV_S("keysort", sort), QORV_S("keylogo", logo),
            QORV_S("keyisShow", isShow), QORV_S("keyaddURL", addURL), QORV_S("keyhqi", hqi),
            QORV_S("keyhqi_m6", hqi_m6), QORV_S("keyisM6", isM6))

QString CustomMarket_MarketInfoVO::description() const
{
    return format("<%@[marketID = %@,marketName = %@,status = %@,sort = %@,logo = %@,isShow=%@,addURL=%@,hqi=%@,"
                  "hqi_m6=%@,isM6=%@]>",
                  className(), marketID, marketName, status, sort, logo, isShow, addURL, hqi, hqi_m6, isM6);
}

std::shared_ptr<CustomMarket_MarketInfoVO> CustomMarket_MarketInfoVO::copy() const
{
    return std::make_shared<CustomMarket_MarketInfoVO>(*this);
}

bool CustomMarket_MarketInfoVO::isEqual(const Record* other) const
{
    if (other == this) return true;
    auto market = dynamic_cast<const CustomMarket_MarketInfoVO*>(other);
    return market && market->marketID == marketID;
}

void CustomMarket_MarketInfoVO::encodeWithCoder(KeyedArchive& coder) const
{
    ResponseVO::encodeWithCoder(coder, *this);
}

void CustomMarket_MarketInfoVO::initWithCoder(const KeyedArchive& coder)
{
    ResponseVO::initWithCoder(coder, *this);
}

CustomMarket_VersionInfoVO CustomMarket_VersionInfoVO::copy() const
{
    CustomMarket_VersionInfoVO c;
    c.productName = productName;
    c.currentVersion = currentVersion;
    c.lastVersion = lastVersion;
    c.forcedUpdate = forcedUpdate;
    c.ingoreUpdate = ingoreUpdate;
    return c;
}

CustomMarket_VersionInfoVO::Decision CustomMarket_VersionInfoVO::judge() const
{
    // Build numbers are whole numbers; one that does not read ("3.1", a word) is no newer
    // build, and no update is asked for on a number nobody sent. No newest build at all
    // reads as 0, as before.
    const std::optional<qint64> current = ReplyFigure::whole(currentVersionNum);
    const std::optional<qint64> last =
        lastVersionNum.trimmed().isEmpty() ? std::optional<qint64>(0) : ReplyFigure::whole(lastVersionNum);
    if (!current || !last || *current >= *last) return Decision::GoOn;
    if (forcedUpdate == QLatin1String("Y")) return Decision::ForcedPrompt;
    if (ingoreUpdate) return Decision::GoOn;
    if (forcedUpdate == QLatin1String("N")) return Decision::OptionalPrompt;
    return Decision::GoOn;
}

namespace {
QString& buildOverride()
{
    static QString value;
    return value;
}
} // namespace

QString CustomMarket_BundleInfo::buildNumber()
{
    if (!buildOverride().isNull()) return buildOverride();
    return QStringLiteral(QORV_BUILD_NUMBER);
}

QString CustomMarket_BundleInfo::versionName()
{
    return QStringLiteral(QORV_VERSION_NAME);
}

QString CustomMarket_BundleInfo::executableName()
{
    return QStringLiteral("qorv-client");
}

QString CustomMarket_BundleInfo::displayName()
{
    return QStringLiteral("千瓦交易");
}

void CustomMarket_BundleInfo::overrideBuildNumber(const QString& build)
{
    buildOverride() = build;
}

} // namespace qorv
