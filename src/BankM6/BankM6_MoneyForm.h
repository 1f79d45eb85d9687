#pragma once
// What the two money movements of the bank form share (funds in from a bank, funds out to
// one): the fee asked for the movement under the form's lock, and the movement's reply,
// which either sends the trader to the bank's page (the form keeps its contents) or
// shows the server's message, whose button clears the form. The movement takes the kit's
// road (Movement): told even once the trader has left the form.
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
    // The road of this form's movement: a refusal logged with failureLog; once its answer
    // was lost, the amount, the passwords and the subclass's resend fields emptied and
    // what it shows asked again.
    Movement movementRoad(const char* failureLog);
    // A subclass's own fields a second tap would resend (an SMS code).
    virtual void clearResendExtras() {}
    // What a subclass shows of the outcome (the withdrawable amount).
    virtual void requeryOutcome() {}
    // What "in_funds" or "out_funds" for the bank named bankName tells once taken: the
    // bank's page when the answer names one (the form keeps its contents), else the
    // server's message, whose button clears the form. A server that says nothing of the
    // success has it told in the module's own words (successWords): unseen, it would leave
    // the amount and passwords in the form for a second tap to send again.
    template <typename Reply>
    MovementTold<Reply> movementTold(const QString& bankName, const QString& successWords)
    {
        QPointer<BankM6_MoneyForm> self(this);
        return [self, bankName, successWords](const Reply& reply) {
            MovementSuccess success;
            const QString said = reply.result ? reply.result->retMessage : QString();
            success.message = said.trimmed().isEmpty() ? successWords : said;
            success.confirmed = [self] {
                if (self) self->resetForm();
            };
            const QString address = reply.result ? bankM6PageAddress(*reply.result) : QString();
            if (!address.isNull()) success.page = [bankName, address] { return bankM6InOutPage(bankName, address); };
            return success;
        };
    }
};

} // namespace qorv
