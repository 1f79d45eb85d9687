/*
 * Builds the title, text and link of a share from the current commodity in the shared memory data,
 * and hands them to a social service. Each of the five targets goes through shareTo, which checks
 * for the service's application before it builds any content. Title and text both start from
 * figures(), which runs anew on each call, so neither keeps a state between shares.
 */
#include "Quotation/Controller/Quotation_ShareTools.h"

#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/Settings.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/SocialServices.h"
#include "platform/Format.h"

#include <QUrl>

namespace qorv {

namespace {
struct Figures {
    QString name, id;
    // While this is false the three texts below stay empty, so a caller tests it first and writes
    // its own "--" line.
    bool hasPrice = false;
    QString price, change, rate;
};

// What the texts show of the current commodity: "--" without a price; a reference price
// of 0 gives no rate (there is nothing to compare against).
Figures figures()
{
    auto memory = Quotation_MemoryData::getInstance();
    const Quotation_CommodityInfo current = memory->curCommodityInfo();
    const auto property = memory->commodityProperty(current);
    const auto data = memory->getCommodityDataWithCommodityInfo(current);
    Figures f;
    f.name = property ? property->commodityName : QString();
    // Without a property the name stays empty, but the ID from the current commodity still
    // identifies it in the title.
    f.id = property ? property->commodityID : current.commodityID;
    const auto quote = data ? data->quote : nullptr;
    // A missing quote and a price of 0 both count as no price; name and ID are already set and go
    // back to the caller.
    if (!quote || quote->curPrice == 0) return f;
    const int precision = property ? property->getPrecision() : 0;
    const float change = quote->curPrice - quote->yesterBalancePrice;
    f.hasPrice = true;
    f.price = Quotation_CommonTools::StringWithDouble(quote->curPrice, precision);
    f.change = Quotation_CommonTools::StringWithDouble(change, precision);
    // The change is measured against yesterday's balance price: 103 against 100 gives a change of
    // 3 and a rate of "3.00%". The test for 0 keeps the division from running without a base.
    f.rate = quote->yesterBalancePrice == 0
                 ? QStringLiteral("--")
                 : fixedDecimals(static_cast<double>(change / quote->yesterBalancePrice * 100.0f), 2) + QLatin1Char('%');
    return f;
}

QString text(const char* key)
{
    return Bundle(QuotationCommunicate::bundleName()).localizedString(QLatin1String(key));
}

void shareTo(SocialServices::Service service, const char* missingKey)
{
    // This check comes first, so that without the application the trader gets the message under
    // missingKey and no request goes out.
    if (!SocialServices::isInstalled(service)) {
        Quotation_CommonTools::showDialogWithMessage(text(missingKey));
        return;
    }
    // Weibo alone gets an authorisation request ahead of the share, with the redirect address from
    // the settings or else the default.
    if (service == SocialServices::Service::Weibo)
        SocialServices::sendAuthRequest(service, QStringLiteral("all"),
                                        Settings::string(QLatin1String(QuotationShareSettingKeys::kWeiboRedirectURI),
                                                         QLatin1String(QuotationShareSettingKeys::kWeiboRedirectURIDefault)));
    SocialServices::share(service, Quotation_ShareTools::getTitle(), Quotation_ShareTools::getDesc(),
                          Quotation_ShareTools::getUrl());
}
} // namespace

QString Quotation_ShareTools::getTitle()
{
    const Figures f = figures();
    if (!f.hasPrice) return QStringLiteral("%1(%2)\n最新价:-- 涨跌:-- 幅度:--").arg(f.name, f.id);
    return QStringLiteral("%1(%2)\n最新价:%3 涨跌:%4 幅度:%5").arg(f.name, f.id, f.price, f.change, f.rate);
}

QString Quotation_ShareTools::getDesc()
{
    const Figures f = figures();
    if (!f.hasPrice) return QStringLiteral("最新价:--\n涨跌:-- \n幅度:--");
    return QStringLiteral("最新价:%1\n涨跌:%2 \n幅度:%3").arg(f.price, f.change, f.rate);
}

QString Quotation_ShareTools::getUrl()
{
    auto memory = Quotation_MemoryData::getInstance();
    const Quotation_CommodityInfo current = memory->curCommodityInfo();
    const auto market = memory->marketData(current.marketID);
    const auto property = memory->commodityProperty(current);
    const auto encode = [](const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    // All three values go into one arg call, which doesn't scan inserted text again. An ID "A/B"
    // is encoded as "A%2FB"; with chained arg calls its "%2" would be taken for a place marker.
    return QStringLiteral("%1/hq.html?marketID=%2&commodityID=%3")
        .arg(memory->shareUrl, encode(market ? market->marketID : QString()),
             encode(property ? property->commodityID : QString()));
}

QImage Quotation_ShareTools::getImage()
{
    return Bundle(QuotationCommunicate::bundleName()).image(QStringLiteral("logo.png")).toImage();
}

void Quotation_ShareTools::WXFridentsShare()
{
    shareTo(SocialServices::Service::WeChat, "NOWEIXIN");
}

void Quotation_ShareTools::WXCircelShare()
{
    shareTo(SocialServices::Service::WeChat, "NOWEIXIN");
}

void Quotation_ShareTools::WeiBoShare()
{
    shareTo(SocialServices::Service::Weibo, "NOSINA");
}

void Quotation_ShareTools::QQFridentsShare()
{
    shareTo(SocialServices::Service::QQ, "NOQQ");
}

void Quotation_ShareTools::QQHomeShare()
{
    shareTo(SocialServices::Service::QQ, "NOQQ");
}

void Quotation_ShareTools::shareWithType(int type)
{
    // The order is that of the panel's buttons, so type 2 is Weibo. A new target needs its entry
    // here, a higher bound below and a button at the same place in the panel; other numbers do
    // nothing.
    static void (*const targets[])() = {&WXFridentsShare, &WXCircelShare, &WeiBoShare, &QQFridentsShare, &QQHomeShare};
    if (type >= 0 && type < 5) targets[type]();
}

} // namespace qorv
