#pragma once
// The in/out funds frame of the bank card's key 0: three tabs (funds in, funds out, the
// in/out flow) under a bar of titles. Every tab screen is made and loaded with the frame
// and kept for its life: a switch only moves screens into and out of view, and each
// refreshes itself as it appears. The underline is ten points short of its title on
// either side.
//
// BankM6_InOutWebVC is the bank's own page that a funds reply sends the trader to.
#include "BankKit/BankKit_PickerForm.h"
#include "BankKit/BankKit_WebVC.h"
#include "TradeKit/TitleTabFrameVC.h"

namespace qorv {

class BankM6_InOutFundMainVC : public TitleTabFrameVC {
    Q_OBJECT
public:
    static constexpr int kUnderlineInset = 10;

    BankM6_InOutFundMainVC(QList<Page> pages, QWidget* parent = nullptr);

protected:
    void viewDidLoad() override;
};

class BankM6_InOutFundMainTraderVC : public BankM6_InOutFundMainVC {
    Q_OBJECT
public:
    // The three tabs: title key, storyboard and identifier.
    static QList<Page> tabs();
    explicit BankM6_InOutFundMainTraderVC(QWidget* parent = nullptr);
};

class BankM6_InOutWebVC : public BankKit_WebVC {
    Q_OBJECT
public:
    explicit BankM6_InOutWebVC(QWidget* parent = nullptr);
};

// The bank page a web result sends the trader to: BANKURL without line breaks,
// deciphered, with the INFO rows as parameters; nil when the reply names none (or none
// that is a web address).
template <typename WebResult>
QString bankM6PageAddress(const WebResult& result);

QString bankM6PageAddressOf(const QString& bankURL, const QList<QPair<QString, QString>>& rows);

// What a bank form does with the bank: its support and ask flags are taken from the
// catalogue row by operation.
enum class BankM6FormOperation { InMoney, OutMoney, BalanceQuery };
// The session's banks as a form of the operation reads them, in catalogue order.
QList<BankKit_Bank> bankM6FormBanks(BankM6FormOperation operation);

// The session's funds pools as a money form offers them.
QList<BankKit_Pool> bankM6FormPools();

// The bank page of a money movement, titled with the bank's name.
ViewController* bankM6InOutPage(const QString& bankName, const QString& address);

template <typename WebResult>
QString bankM6PageAddress(const WebResult& result)
{
    QList<QPair<QString, QString>> rows;
    if (result.infoList)
        for (const auto& info : result.infoList->infos)
            if (info) rows.append({info->key, info->value});
    return bankM6PageAddressOf(result.bankURL, rows);
}

} // namespace qorv
