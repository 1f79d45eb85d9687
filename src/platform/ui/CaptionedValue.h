#pragma once
// A value shown under or beside a caption ("商品代码" over "AG100") is marked with its
// caption's text, so the gallery can tell a screen whose captions stand over empty values
// (its figures never came) from one that shows them, whichever screen lays them out.
#include <QString>
#include <QVariant>
#include <QWidget>

namespace qorv::captionedvalue {

inline constexpr char kProperty[] = "qorvCaptionOfValue";

inline void mark(QWidget* value, const QString& caption)
{
    if (value) value->setProperty(kProperty, caption);
}

// The caption the value stands under; empty for any other widget.
inline QString captionOf(const QWidget* w)
{
    return w ? w->property(kProperty).toString() : QString();
}

} // namespace qorv::captionedvalue
