#pragma once
// Opening a trading account online: the configured market's account-opening page, whole
// as the configuration gives it. Without an address the page stays empty.
#include "YR_CustomMarketFramework/Controller/CustomMarket_WebPageVC.h"

namespace qorv {

class CustomMarket_OpenAcountOnlineVC : public CustomMarket_WebPageVC {
    Q_OBJECT
public:
    explicit CustomMarket_OpenAcountOnlineVC(QWidget* parent = nullptr);
    QString addUserURL() const { return addUserURL_; }
    void setAddUserURL(const QString& url) { addUserURL_ = url; }

protected:
    void viewDidLoad() override;

private:
    QString addUserURL_;
};

} // namespace qorv
