#pragma once
// What the two money movements of the bank form share (funds in from a bank, funds out to
// one): the fee asked for the movement under the form's lock, and the movement's reply,
// which either sends the trader to the bank's page (the form keeps its contents) or
// shows the server's message, whose button clears the form. A movement whose answer is
// lost after it went out takes the kit's unknown-outcome road (Movement): the amount, the
// passwords and the subclass's own resend fields emptied, what it shows asked again.
#include "BankKit/BankKit_PickerForm.h"
#include "BankM6/BankM6_InOutFundMainVC.h"

#include <QPointer>

namespace qorv {

class BankM6_MoneyForm : public BankKit_PickerForm {
    Q_OBJECT
public:
    using BankKit_PickerForm::BankKit_PickerForm;

protected:
    // "fee_query" of the movement ("0" in, "1" out); a fee answered goes to then. False
    // when nothing went out.
    bool queryFee(const QString& direction, const QString& bankID, const QString& amount,
                  std::function<void(const QString& fee)> then);
    // The unknown-outcome road of this form's movement.
    Movement movementRoad();
    // A subclass's own fields a second tap would resend (an SMS code).
    virtual void clearResendExtras() {}
    // What a subclass shows of the outcome (the withdrawable amount).
    virtual void requeryOutcome() {}
    // The reply of "in_funds" or "out_funds" for the bank named bankName.
    template <typename Reply>
    static void movementAnswered(const QPointer<BankM6_MoneyForm>& self, const TypedReply<Reply>& reply,
                                 const char* failureLog, const QString& bankName)
    {
        if (!self || !self->acceptReply(reply, failureLog)) return;
        const QString message = reply->result ? reply->result->retMessage : QString();
        QORV_LOG_INFO("%@", message);
        const QString address = reply->result ? bankM6PageAddress(*reply->result) : QString();
        if (!address.isNull()) {
            pushBankM6InOutPage(self, bankName, address);
            return;
        }
        self->tools().showAlertControlWithMessageString(message, self->text(QStringLiteral("confirmButtonTitile")),
                                                        QString(), [self] {
                                                            if (self) self->resetForm();
                                                        },
                                                        {});
    }
};

} // namespace qorv
