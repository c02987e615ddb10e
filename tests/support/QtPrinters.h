/*
 * Quotes strings and puts lists in braces, so that empty text and the bounds of each entry show.
 */
#pragma once
// Readable gtest output for Qt values.
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    // Without this branch an empty list would print as {""}, the same as a list holding one empty
    // string.
    if (l.isEmpty()) {
        *os << "{}";
        return;
    }
    *os << '{' << l.join(QStringLiteral("\", \"")).prepend('"').append('"').toStdString() << '}';
}
