#include "platform/ui/FormKeys.h"

#include "platform/ui/InputView.h"
#include "platform/ui/TextField.h"

#include <QAbstractButton>
#include <QPointer>

namespace qorv {

void FormKeys::chain(const QList<TextField*>& fields, QAbstractButton* submit)
{
    QList<QPointer<TextField>> form;
    for (TextField* f : fields)
        if (f) form.append(f);
    const QPointer<QAbstractButton> button(submit);
    for (int i = 0; i < form.size(); ++i) {
        TextField* field = form.at(i);
        QObject::connect(field, &TextField::shouldReturn, field, [form, button, i] {
            TextField* here = form.at(i);
            // The next field the trader can see (a logon by phone hides none, another kind may).
            for (int next = i + 1; next < form.size(); ++next) {
                TextField* f = form.at(next);
                if (f && f->isVisible() && f->isEnabled()) {
                    InputViews::becomeFirstResponder(f);
                    return;
                }
            }
            if (here) InputViews::resignFirstResponder(here);
            if (button && button->isEnabled() && button->isVisible()) button->click();
        });
    }
}

} // namespace qorv
