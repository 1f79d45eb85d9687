#pragma once
// A comment row: the writer, the text wrapped over as many lines as it needs, the time
// and where it was written.
#include "Quotation/Controller/Quotation_CommentBoard.h"
#include "platform/ui/TableView.h"

namespace qorv {

class Label;

class Quotation_TovelCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int kTextInset = 70;    // the avatar and margins beside the text
    static constexpr int kFixedHeight = 54;  // name, time and margins around the text
    explicit Quotation_TovelCell(QWidget* parent = nullptr);
    void setData(const Quotation_CommentRow& row);
    // The row height of a comment in a list width wide.
    static int heightFor(const Quotation_CommentRow& row, int width);

    Label* userName() const { return name_; }
    Label* userText() const { return text_; }
    Label* time() const { return time_; }
    Label* from() const { return from_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Label* avatar_;
    Label* name_;
    Label* text_;
    Label* time_;
    Label* from_;
};

} // namespace qorv
