#pragma once
// The horizontal column strips of a quote list: the header's and the rows'. They stay in
// step through position notifications carrying the strip's offset (a number under the
// list's key), so a drag on either moves both, and so other lists of the same kind (the
// breed and own-commodity lists) can join by name alone.
//
// Each strip observes one name and posts another (issue lists: rows post "..._cell",
// the header "..._title"; other lists one name both ways). A strip that is moved to
// where it already is reports nothing, so the exchange ends once all strips agree. A
// move back to 0 is posted like any other: kept quiet, it would leave the header standing
// at the last step it heard of while the rows show their first column. Strips come to
// rest on 80-point steps.
#include <QObject>
#include <QPointF>
#include <QString>

namespace qorv {

struct Quotation_StripNames {
    QString rowsPost;     // posted by a moving row, observed by the header
    QString headerPost;   // posted by the moving header, observed by the rows
    QString key;          // the user-information key of the offset
    // The names of a trade type's quote list ("1", "3", "4").
    static Quotation_StripNames quoteList(const QString& tradeModeID);
};

class Quotation_QuoteStrip : public QObject {
    Q_OBJECT
public:
    // observe: the name this strip follows; post: the name it announces its moves under.
    Quotation_QuoteStrip(QString observe, QString post, QString key, QObject* parent = nullptr);
    ~Quotation_QuoteStrip() override;

    qreal offset() const { return offset_; }
    // Moves the strip (a drag, or a notification); a move to the same place does nothing.
    void moveTo(qreal offset);

signals:
    void moved(qreal offset);

private:
    QString post_;
    QString key_;
    qreal offset_ = 0;
    quint64 observer_ = 0;
};

// Where a strip released at offset comes to rest: the whole part of x taken modulo 80
// (with x's sign) is dropped, and a remainder of 40 or more goes on to the next step.
// The fraction of x stays, as the header and the rows snap alike.
QPointF Quotation_nearestTargetOffsetForOffset(const QPointF& offset);

} // namespace qorv
