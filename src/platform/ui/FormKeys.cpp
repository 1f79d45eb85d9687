/*
 * Moves Return from field to field of a form and finally clicks its submit button. A widget
 * becomes a form by getting a SubmitHolder child from setSubmit(); formOf() climbs from a field to
 * the nearest such widget. returnIn() works out the field order afresh on each call, so fields
 * shown, hidden or moved since then are taken into account.
 */
#include "platform/ui/FormKeys.h"

#include "platform/ui/InputView.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace qorv {

namespace {
const char* const kHolderName = "qorv_form_submit";

// Kept on the form as a child, so it goes with the form.
class SubmitHolder : public QObject {
public:
    explicit SubmitHolder(QWidget* form) : QObject(form) { setObjectName(QString::fromLatin1(kHolderName)); }
    static SubmitHolder* of(const QWidget* form)
    {
        // The class has no Q_OBJECT, so findChild() can tell a holder only by its name; no other
        // direct child of a form may use it.
        return form ? form->findChild<SubmitHolder*>(QString::fromLatin1(kHolderName), Qt::FindDirectChildrenOnly) : nullptr;
    }
    QPointer<QAbstractButton> submit;
};

bool takesTyping(const QLineEdit* field)
{
    return field->isVisible() && field->isEnabled() && !field->isReadOnly() && field->focusPolicy() != Qt::NoFocus;
}
} // namespace

void FormKeys::setSubmit(QWidget* form, QAbstractButton* submit)
{
    if (!form) return;
    SubmitHolder* holder = SubmitHolder::of(form);
    if (!submit) {
        delete holder;
        return;
    }
    if (!holder) holder = new SubmitHolder(form);
    holder->submit = submit;
}

QAbstractButton* FormKeys::submitOf(const QWidget* form)
{
    const SubmitHolder* holder = SubmitHolder::of(form);
    return holder ? holder->submit.data() : nullptr;
}

QWidget* FormKeys::formOf(const QWidget* field)
{
    // Tests the button, not the holder: once a form's button is deleted, its fields answer to the
    // next form outwards.
    for (QWidget* w = field ? field->parentWidget() : nullptr; w; w = w->parentWidget())
        if (submitOf(w)) return w;
    return nullptr;
}

bool FormKeys::returnIn(QLineEdit* field)
{
    QWidget* form = formOf(field);
    if (!form) return false;
    // The form's own fields as the trader sees them laid out; a field of a form nested in
    // this one answers to that form.
    QList<QLineEdit*> fields;
    for (QLineEdit* f : form->findChildren<QLineEdit*>())
        if (takesTyping(f) && formOf(f) == form) fields.append(f);
    auto place = [form](const QLineEdit* f) {
        // Positions are mapped into the form, as fields may have different parents. Fields at (x
        // 10, y 40), (200, 40) and (10, 80) are visited in that order.
        const QPoint p = f->mapTo(form, QPoint(0, 0));
        return std::make_pair(p.y(), p.x());
    };
    std::stable_sort(fields.begin(), fields.end(), [&](const QLineEdit* a, const QLineEdit* b) { return place(a) < place(b); });
    const qsizetype here = fields.indexOf(field);
    if (here >= 0 && here + 1 < fields.size()) {
        InputViews::becomeFirstResponder(fields.at(here + 1));
        return true;
    }
    // The editing ends before the click, so handlers of that end run first. They may disable or
    // delete the button, hence the weak pointer and the checks afterwards.
    const QPointer<QAbstractButton> submit(submitOf(form));
    InputViews::resignFirstResponder(field);
    if (submit && submit->isEnabled() && submit->isVisible()) submit->click();
    return true;
}

} // namespace qorv
