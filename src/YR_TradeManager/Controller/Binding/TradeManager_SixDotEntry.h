#pragma once
// The six-dot entry of the protection password: a field that takes the characters and a
// row of six dots (tags 101 to 106), the n-th shown once n characters are counted. The
// count follows the edits, not the text: an edit that removes characters takes one
// away, any other edit adds one, so a paste of several characters counts once. At the
// sixth the entry (the text before the edit and what the edit brings) is handed on and
// the row empties itself a moment later, so the next try starts empty.
#include <QString>
#include <QWidget>
#include <functional>

namespace qorv {

class TextField;

class TradeManager_SixDotEntry : public QWidget {
    Q_OBJECT
public:
    explicit TradeManager_SixDotEntry(QWidget* parent = nullptr);

    TextField* field() const { return field_; }
    qint64 length() const { return length_; }
    // Shows the first n dots and hides the others.
    void showDots(qint64 n);
    // Hides the dots, clears the field, counts 0.
    void reset();
    // Called from the completion: the full entry stays (six dots, no further characters)
    // until the owner resets it, instead of emptying itself a moment later.
    void holdUntilReset() { held_ = true; }
    // Called with the six-character entry.
    void setCompleted(std::function<void(const QString& entry)> completed) { completed_ = std::move(completed); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool change(const QString& current, int length, const QString& replacement);

    TextField* field_ = nullptr;
    QList<QWidget*> dots_;
    qint64 length_ = 0;
    bool held_ = false;
    // Counts resets, so a reset scheduled for an entry already reset leaves the next alone.
    quint64 resets_ = 0;
    std::function<void(const QString&)> completed_;
};

} // namespace qorv
