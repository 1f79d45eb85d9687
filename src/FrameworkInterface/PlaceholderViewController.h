#pragma once
// A plainly labelled stand-in for a screen whose subsystem is not in the client yet: it
// says what would be here and shows no data.
#include "platform/ui/ViewController.h"

namespace qorv {

class Label;

class PlaceholderViewController : public ViewController {
    Q_OBJECT
public:
    PlaceholderViewController(const QString& title, const QString& explanation, QWidget* parent = nullptr);
    QString explanation() const;
    void setExplanation(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Label* heading_;
    Label* body_;
};

} // namespace qorv
