/*
 * Carries out the shared steps of both money movements: asking the fee and preparing the cleanup
 * of the form after a movement. Callbacks hold the form weakly, since a reply may outlive it.
 */
#include "BankM6/BankM6_MoneyForm.h"

#include "BankM6/BankM6_Records.h"
#include "platform/ui/TextField.h"

namespace qorv {

BankKit_BaseVC::Movement BankM6_MoneyForm::movementRoad(const char* failureLog)
{
    QPointer<BankM6_MoneyForm> self(this);
    // Emptying these fields keeps a second tap from sending the same movement again.
    Movement movement([self] {
        if (!self) return;
        for (TextField* f : {self->moneyTF, self->fundPasswordTF, self->bankPasswordTF}) f->clear();
        self->clearResendExtras();
    });
    movement.failureLog = failureLog;
    movement.requery = [self] {
        if (self) self->requeryOutcome();
    };
    return movement;
}

bool BankM6_MoneyForm::queryFee(const QString& direction, const QString& bankID, const QString& amount,
                                std::function<void(const QString& fee)> then)
{
    auto request = std::make_shared<BankM6_FeeQueryRequestVO>();
    request->bankID = bankID;
    request->inOrOutMoneyType = direction;
    request->inOrOutMoney = amount;
    QPointer<BankM6_MoneyForm> self(this);
    return sendRequest<BankM6_FeeQueryResponseVO>(
        request, [self, then = std::move(then)](TypedReply<BankM6_FeeQueryResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###手续费请求出错:%@")) return;
            QORV_LOG_INFO("%@", reply->result ? reply->result->retMessage : QString());
            // Reached only with the form alive and the reply accepted, so then may use the form at
            // once; a reply without a result passes a null fee.
            then(reply->result ? reply->result->fee : QString());
        });
}

} // namespace qorv
