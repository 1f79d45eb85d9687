#pragma once
// About: the application's name and version, the operator's copyright, and the web
// site, customer-service number and e-mail address, each row shown only when the
// configuration gives it. The site opens in the browser; the number and the address
// are offered in a sheet first.
#include "YR_CustomMarketFramework/Controller/CustomMarket_BaseViewController.h"

#include <QUrl>

namespace qorv {

class Button;
class Label;

class CustomMarket_AboutVC : public CustomMarket_BaseViewController {
    Q_OBJECT
public:
    explicit CustomMarket_AboutVC(QWidget* parent = nullptr);

    // The links the rows open: a web site only with its own http(s) scheme; mail and
    // phone as "mailto:" / "tel:" with the value percent-encoded. Invalid when none.
    static QUrl websiteLink(const QString& website);
    static QUrl mailLink(const QString& mail);
    static QUrl phoneLink(const QString& phone);

    Label* appNameLabel() const { return appNameLabel_; }
    Label* appVersionLabel() const { return appVersionLabel_; }
    Label* copyrightLabel() const { return copyrightLabel_; }
    Button* officialWebsiteBtn() const { return officialWebsiteBtn_; }
    Button* callPhoneBtn() const { return callPhoneBtn_; }
    Button* mailBtn() const { return mailBtn_; }
    Button* adPhoneBtn() const { return adPhoneBtn_; }
    Button* protocolBtn() const { return protocolBtn_; }
    QWidget* firmWebsiteView() const { return firmWebsiteView_; }
    QWidget* customerServiceNumberView() const { return customerServiceNumberView_; }
    QWidget* firmEMailView() const { return firmEMailView_; }
    QWidget* adCommercialView() const { return adCommercialView_; }

    void refreshView();
    void officialWebsiteClick();
    void mailButtonClick();
    void callPhoneClick();
    void callADPhoneClick() {}
    void protocolClick();

protected:
    void viewDidLoad() override;

private:
    struct Row {
        QWidget* view;
        Label* caption;
        Button* button;
    };
    Row addRow(const QString& captionKey);
    static void showRow(const Row& row, const QString& value);
    // The sheet that offers one address; choosing it opens the link.
    void offer(const QString& value, const QUrl& link);

    Label* appNameLabel_;
    Label* appVersionLabel_;
    Label* copyrightLabel_;
    Row website_, phone_, mail_, ad_;
    Button* officialWebsiteBtn_;
    Button* callPhoneBtn_;
    Button* mailBtn_;
    Button* adPhoneBtn_;
    Button* protocolBtn_;
    QWidget* firmWebsiteView_;
    QWidget* customerServiceNumberView_;
    QWidget* firmEMailView_;
    QWidget* adCommercialView_;
};

} // namespace qorv
