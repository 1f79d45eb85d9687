/*
 * Shows a single web page filling the screen: the logged-on site or a fixed failure text.
 * viewDidLoad reads the session store and picks the title from isTrade_, so setIsTrade has to be
 * called before it. An unusable address and a failed load both end in showFailure.
 */
#include "IssueSaleTemplate/Delivery/IssueSale_DeliveryWebVC.h"

#include "HttpTrade/QorvLog.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "platform/ui/WebPage.h"

#include <QRegularExpression>
#include <QResizeEvent>

namespace qorv {

IssueSale_DeliveryWebVC::IssueSale_DeliveryWebVC(IssueSaleProfile profile, QWidget* parent)
    : IssueSale_BaseViewController(std::move(profile), parent)
{
}

QString IssueSale_DeliveryWebVC::addressWith(const QString& deliveryURL, qint64 sessionID, const QString& traderID,
                                             const QString& moduleID)
{
    // Encoded values may hold "%2F" (from "/"), so the three go into one arg() call, which fills
    // the markers in a single pass. With chained calls, the trader ID's "%2F" would be taken as
    // marker %2 by the next one.
    const auto value = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    // A second "?" would hide the parameters from the server.
    const QChar joint = deliveryURL.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return deliveryURL + joint + QStringLiteral("sessionID=%1&userID=%2&FromModuleID=%3&FromLogonType=mobile&LogonType=web")
                                     .arg(value(QString::number(sessionID)), value(traderID), value(moduleID));
}

QUrl IssueSale_DeliveryWebVC::address() const
{
    const auto memory = IssueSale_MemoryData::existingFor(issueProfile());
    if (!memory) return QUrl();
    const auto session = memory->session();
    if (session->deliveryURL.isEmpty()) return QUrl();
    // StrictMode leaves a malformed address invalid, where the default mode would try to repair
    // it.
    return QUrl(addressWith(session->deliveryURL, session->sessionID, session->traderID, session->moduleID),
                QUrl::StrictMode);
}

QString IssueSale_DeliveryWebVC::failureText() const
{
    const auto& texts = issueProfile().webDeliveryTexts;
    return isTrade_ ? texts.tradeFailure : texts.storeFailure;
}

void IssueSale_DeliveryWebVC::viewDidLoad()
{
    IssueSale_BaseViewController::viewDidLoad();
    const auto& texts = issueProfile().webDeliveryTexts;
    setLogoTitle(text(isTrade_ ? texts.tradeTitleKey : texts.storeTitleKey));
    web_ = WebPage::create(this);
    web_->widget()->setGeometry(rect());
    // A load that fails, before or after the site answered, shows the fixed text in place
    // of the site.
    connect(web_, &WebPage::loadFinished, this, [this](bool ok) {
        if (!ok) showFailure();
    });
    const QUrl url = address();
    if (!WebPage::isWebAddress(url)) {
        QORV_LOG_INFO("%@ 交收地址不可用", metaObject()->className());
        showFailure();
        return;
    }
    QUrl logged = url;
    QString query = logged.query();
    // Only the logged copy is masked; url is loaded as built. "(^|&)" ties the match to a whole
    // parameter name and \1 puts the separator back: "sessionID=42&userID=t7" is logged as
    // "sessionID=******&userID=t7".
    query.replace(QRegularExpression(QStringLiteral("(^|&)sessionID=[^&]*")), QStringLiteral("\\1sessionID=******"));
    logged.setQuery(query);
    QORV_LOG_INFO("%@ url = %@", metaObject()->className(), logged.toString());
    web_->load(url);
}

void IssueSale_DeliveryWebVC::showFailure()
{
    if (web_) web_->loadHtml(failureText());
}

void IssueSale_DeliveryWebVC::resizeEvent(QResizeEvent* event)
{
    IssueSale_BaseViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad has created the page, hence the null check;
    // viewDidLoad sets the first geometry itself.
    if (web_) web_->widget()->setGeometry(rect());
}

} // namespace qorv
