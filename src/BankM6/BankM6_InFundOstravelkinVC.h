#pragma once
// The funds-in tab: money comes in by a bank transfer the trader makes outside the client,
// to the payee and receipt account shown here. Each time the tab comes into view it asks
// the server for the trader's contract rows and shows the first row's receipt account;
// the two copy buttons put the name or the account on the clipboard and say so. Before
// any account has arrived the account button copies nothing. The ask is a quiet query: no
// indicator covers the tab, and a showing while an earlier ask is out asks again; the
// newest ask's reply is the one shown.
#include "BankM6/BankM6_BaseVC.h"

namespace qorv {

class Button;
class Label;

class BankM6_InFundOstravelkinVC : public BankM6_BaseVC {
    Q_OBJECT
public:
    explicit BankM6_InFundOstravelkinVC(QWidget* parent = nullptr);

    // Asks for the receipt account; false when nothing went out.
    bool queryRegestInfo();
    // Whether the newest ask is still unanswered.
    bool isAskingReceiptAccount() const { return answered_ != asks_; }
    void nameCopyClick();
    void accountCopyClick();

    QString receiptAccountL;   // the last account received, or nil

    Label* nameLab;
    Label* accountLab;
    Button* nameCopyButton;
    Button* accountCopyButton;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Label* nameCaption_;
    Label* accountCaption_;
    quint64 asks_ = 0;
    quint64 answered_ = 0;
    void copied(const QString& text);
};

} // namespace qorv
