#pragma once
// 1-based text functions with the classic BASIC rules, so every window counts the same way.
#include <QString>

namespace tk {

// Field n (1-based) of s split at sep; "" when n < 1, n > field count or sep is empty (n > 1).
QString NthField(const QString& s, const QString& sep, int n);
// Number of fields of s split at sep; 0 for an empty text, 1 when sep is empty or absent.
int CountFields(const QString& s, const QString& sep);
// 1-based position of find in s from position start (case-insensitive); 0 when absent.
// start < 1 counts as 1; an empty find returns 0.
int InStr(int start, const QString& s, const QString& find);
inline int InStr(const QString& s, const QString& find) { return InStr(1, s, find); }
// Case-sensitive variant.
int InStrB(int start, const QString& s, const QString& find);
// len characters of s from 1-based position start; the rest when len < 0.
// start < 1 counts as 1; start past the end gives "".
QString Mid(const QString& s, int start, int len = -1);
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
// Decimal number at the start of s (leading blanks skipped), 0 when there is none; the
// decimal point may be a comma ("7,5" is 7.5), and the number ends at a second one.
double Val(const QString& s);
// Integer part of Val, cut towards zero.
int IVal(const QString& s);
// A number as an int, cut towards zero and held at the ends of the int range; not a number
// gives 0. Every conversion of a read number to int goes through this (never int(double)).
int ToInt(double v);
// The same for a 64-bit count.
long long ToLong(double v);
// Case-insensitive equality, as text comparisons of the program are.
bool SameText(const QString& a, const QString& b);
// Round half away from zero.
long long RoundHalfAway(double v);

} // namespace tk
