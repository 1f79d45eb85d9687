#pragma once
// The confirmation page of the bill screens, laid over the whole window by the overlay
// host: the figures of a planned delivery or transfer (or of the record about to be
// cancelled, confirmed or revoked), a confirm button that runs the page's promise and
// closes the page, and a cancel button that only closes it. One class serves the four
// pages; each is a list of lines (caption key, value), named after the label the value
// stands in.
#include "TradeKit/OverlayHost.h"
#include "platform/ui/Bundle.h"

#include <QHash>
#include <functional>

namespace qorv {

class Button;
class Label;

class IssueSale_BillAlertVC : public OverlayPage {
    Q_OBJECT
public:
    struct Line {
        QString name;         // the value label's name ("commodityID", "freezeTreadeFund")
        QString captionKey;   // bundle text beside it
        QString value;
    };
    IssueSale_BillAlertVC(const Bundle& bundle, QList<Line> lines, QWidget* parent = nullptr);

    Label* label(const QString& name) const { return values_.value(name); }
    Button* okButton() const { return ok_; }
    Button* cancelButton() const { return cancel_; }

    void quiteButtonClick() { confirm(); }
    void cancelButtonClick() { cancel(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* panel_;
    QList<Line> lines_;
    QHash<QString, Label*> values_;
    QList<Label*> captions_;
    Button* ok_;
    Button* cancel_;
};

} // namespace qorv
