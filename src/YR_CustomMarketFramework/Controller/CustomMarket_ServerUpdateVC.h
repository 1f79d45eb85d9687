#pragma once
// A web page with one button that ends the application.
#include "YR_CustomMarketFramework/Controller/CustomMarket_WebPageVC.h"

namespace qorv {

class Button;

class CustomMarket_ServerUpdateVC : public CustomMarket_WebPageVC {
    Q_OBJECT
public:
    explicit CustomMarket_ServerUpdateVC(QWidget* parent = nullptr);
    QString URL() const { return url_; }
    void setURL(const QString& url) { url_ = url; }
    Button* button() const { return button_; }
    void exitAppBtnClick();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    QRect contentRect() const override { return QRect(0, 0, width(), height() - 60); }

private:
    QString url_;
    Button* button_;
};

} // namespace qorv
