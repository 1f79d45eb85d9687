#pragma once
// A web page with one button that ends the application.
#include "YR_CustomMarketFramework/Controller/CustomMarket_BaseViewController.h"

#include <QPointer>

#include "platform/ui/WebPage.h"

namespace qorv {

class Button;

class CustomMarket_ServerUpdateVC : public CustomMarket_BaseViewController {
    Q_OBJECT
public:
    explicit CustomMarket_ServerUpdateVC(QWidget* parent = nullptr);
    QString URL() const { return url_; }
    void setURL(const QString& url) { url_ = url; }
    WebPage* webView() const { return webView_; }
    Button* button() const { return button_; }
    QWidget* contentView() const { return contentView_; }
    void exitAppBtnClick();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString url_;
    QWidget* contentView_;
    Button* button_;
    QPointer<WebPage> webView_;
};

} // namespace qorv
