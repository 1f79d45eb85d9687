#pragma once
// The online account-opening screen, reached through the callback object. Until the
// user centre joins the client it names the market's account-opening address only.
#include "FrameworkInterface/PlaceholderViewController.h"

namespace qorv {

class CustomMarket_OpenAcountOnlineVC : public PlaceholderViewController {
    Q_OBJECT
public:
    explicit CustomMarket_OpenAcountOnlineVC(QWidget* parent = nullptr);
    QString addUserURL() const { return addUserURL_; }
    void setAddUserURL(const QString& url);

private:
    QString addUserURL_;
};

} // namespace qorv
