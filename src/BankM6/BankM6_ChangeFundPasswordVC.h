#pragma once
// Changes the trader's fund password: old, new and repeated password, each at most 16
// characters without blanks or emoji. The first failing check shows as the info frame;
// both passwords go enciphered with the module key. The form stays locked while its
// request is out; success pops the screen after its alert, a refusal keeps the fields, a
// lost answer empties them and says which password may now be the trader's. The outcome
// is told even once the screen has gone.
#include "BankM6/BankM6_BaseVC.h"

namespace qorv {

class Button;
class TextField;

class BankM6_ChangeFundPasswordVC : public BankM6_BaseVC {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 16;

    explicit BankM6_ChangeFundPasswordVC(QWidget* parent = nullptr);

    // The string key of the first failing check, or nil when the form may be sent.
    static QString validationFailureKey(const QString& oldPassword, const QString& newPassword,
                                        const QString& repeatPassword);
    // Whether a field whose text is current takes the replacement.
    static bool acceptsReplacement(const QString& current, const QString& replacement);

    bool validateInputContent();
    void buttonSignClicked();
    void buttonResetClicked();
    // Sends the change; false when nothing went out. Its outcome is told whether or not
    // the screen still shows.
    bool changeFundPasswordQuery();
    // Empties what a second tap would send again (the three passwords), once the answer
    // was lost after the request went out whole.
    void clearResend();

    TextField* oldPassWordTF = nullptr;
    TextField* changePassWordTF = nullptr;
    TextField* repeatChangePassWordTF = nullptr;
    Button* confirmButton = nullptr;
    Button* resetButton = nullptr;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void initView();
};

} // namespace qorv
