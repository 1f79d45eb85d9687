#pragma once
// The market's web delivery site (or its store-bill site) inside the client, logged on
// with the trader's session: the session store's address followed by the session, the
// trader, the module's trade mode and the logon kinds. Only a web address loads; the
// values are percent-encoded, so a trader ID or session cannot add parameters, and an
// address that carries a query already gets "&" before them. A load that fails, or an
// address that is no web address, shows the profile's fixed text in the page. The log
// line names the address with the session masked.
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "platform/ui/WebPage.h"

#include <QPointer>
#include <QUrl>

namespace qorv {

class IssueSale_DeliveryWebVC : public IssueSale_BaseViewController {
    Q_OBJECT
public:
    explicit IssueSale_DeliveryWebVC(IssueSaleProfile profile, QWidget* parent = nullptr);

    // YES: the web delivery page of bill management; NO: the store-bill page.
    void setIsTrade(bool isTrade) { isTrade_ = isTrade; }
    bool isTrade() const { return isTrade_; }
    WebPage* webView() const { return web_; }
    // The address the page loads (or would load) for the session store's values.
    QUrl address() const;
    QString failureText() const;

    // The site's address with the session parameters after it.
    static QString addressWith(const QString& deliveryURL, qint64 sessionID, const QString& traderID,
                               const QString& moduleID);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFailure();

    bool isTrade_ = false;
    QPointer<WebPage> web_;
};

} // namespace qorv
