#pragma once
// Harness of the DES texts a server sends enciphered: bank M6's web page address (BANKURL,
// under the module's key, the trader's rows appended), its account particulars and card
// numbers, and sale M6's consignee identity card and phone (under the personal-data key).
// A text that does not decipher is no value; one that deciphers must never give an
// address the web page would open outside http(s), nor a consignee field the screens
// cannot show. A broken property aborts.
#include "FuzzFolder.h"
#include "BankM6/BankM6_ContractSetMainBankVC.h"
#include "BankM6/BankM6_ContractSignOstravelkinVC.h"
#include "BankM6/BankM6_SystemTools.h"
#include "IssueSaleTemplate/Records/IssueSaleSettlementRecords.h"
#include "SaleM6/SaleM6_Classes.h"
#include "SaleM6/SaleM6_Settlement.h"
#include "platform/ui/WebPage.h"

#include <QByteArray>
#include <QUrl>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace qorv::fuzz {

[[noreturn]] inline void cipherBroken(const char* what, const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(text.left(200)));
    std::abort();
}

// The first byte chooses how the rest reaches the readers: even, as the text the server
// sent (Base64 or not); odd, as the plain text the server enciphered, so that every
// address and value a server could send is read, not only those the fuzzer's bytes
// happen to decipher to.
inline void serverCiphers(const uint8_t* data, size_t size)
{
    privateDataFolder();
    if (size == 0) return;
    const QString given = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const bool enciphered = data[0] & 1;
    const QString bankText =
        enciphered ? BankM6_SystemTools::encryptUseDES(given, BankM6_SystemTools::moduleKey()) : given;
    const QString personalText = enciphered ? SaleM6_ValidatorRulesTool::encryptPersonalData(given) : given;

    // Bank M6: the web page the trader is sent to, with rows that need escaping.
    const QList<BankM6_SystemTools::KeyValue> rows{{QStringLiteral("userID"), QStringLiteral("880000000001")},
                                                   {QStringLiteral("money"), QStringLiteral("1 000&x=1")}};
    const QString address = BankM6_SystemTools::bankWebAddress(bankText, rows);
    if (!address.isNull()) {
        const QUrl url(address);
        if (!WebPage::isWebAddress(url)) cipherBroken("a bank page address that is no http(s) address", address);
        // The trader's rows stay values: none starts another parameter or a fragment.
        if (!address.endsWith(QStringLiteral("&money=1%20000%26x%3D1")))
            cipherBroken("the trader's rows were not appended as values", address);
    }
    const QString deciphered = BankM6_SystemTools::decryptUseDES(bankText, BankM6_SystemTools::moduleKey());
    if (!deciphered.isNull()) {
        const QString again = BankM6_SystemTools::decryptUseDES(
            BankM6_SystemTools::encryptUseDES(deciphered, BankM6_SystemTools::moduleKey()), BankM6_SystemTools::moduleKey());
        if (!again.isNull() && again != deciphered) cipherBroken("a deciphered bank text enciphers to another", deciphered);
    }
    (void)BankM6_ContractSignOstravelkinVC::particularsAccountName(bankText);
    const QString card = BankM6_SetMainBankCell::maskedCardNumber(deciphered.isNull() ? QString() : deciphered);
    if (deciphered.size() >= 4 && !card.endsWith(deciphered.right(4))) cipherBroken("a card number lost its last digits", card);

    // Sale M6: a consignee row from the address query.
    IssueSale_QueryAddressInfo info;
    info.addressID = QStringLiteral("1");
    info.name = QStringLiteral("张三");
    info.idCardNum = personalText;
    info.phoneNum = personalText;
    const SaleM6_AddressModel model = SaleM6_AddressModel::addressModelWith(info);
    // A value that does not decipher shows empty: never nil, which a form would show as
    // no field at all.
    if (model.idCardNum.isNull() || model.phoneNum.isNull()) cipherBroken("a consignee field read as nil", personalText);
    if (enciphered && !personalText.isNull() && model.idCardNum != given && !model.idCardNum.isEmpty())
        cipherBroken("a consignee's identity card deciphered to another text", model.idCardNum);
}

} // namespace qorv::fuzz
