#pragma once
// A bank's own web page that a bank reply sends the trader to (a transfer, a contract):
// titled with the bank's name, the indicator shown while a navigation loads. Only an
// http or https address with a host is loaded; anything else (a reply that did not
// decipher, another scheme) leaves the page empty. Made fresh for one reply and dropped
// when the trader goes back.
#include "BankKit/BankKit_BaseVC.h"

#include "platform/ui/WebPage.h"

#include <QPointer>

namespace qorv {



class BankKit_WebVC : public BankKit_BaseVC {
    Q_OBJECT
public:
    explicit BankKit_WebVC(BankKitProfile profile, QWidget* parent = nullptr);

    // Set before the page is shown.
    QString bankName;
    QString bankWebURL;

    WebPage* webView() const { return webView_; }
    QWidget* contentView() const { return contentView_; }
    // Whether the address was loaded.
    bool loadedAddress() const { return loaded_; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* contentView_;
    QPointer<WebPage> webView_;
    bool loaded_ = false;
};

} // namespace qorv
