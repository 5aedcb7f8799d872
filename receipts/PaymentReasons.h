#pragma once
// The payment-reason list "Causali.lst" beside the program, shared by the
// receipts and the payment notices: one reason a line, Windows-1252, every
// line ended by CR LF. No widgets.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace domarel {

inline constexpr char kPaymentReasonFile[] = "Causali.lst";

// The lines of a reason file: a UTF-8 or UTF-16 (either order) byte-order
// mark selects that encoding when the whole rest of the file is valid in it
// (a list this program wrote never is, being Windows-1252 with CR LF after
// every line); anything else is Windows-1252. Lines end with CR LF, CR or LF,
// a break at the very end adds no line; every line trimmed, empty lines kept.
QStringList ParsePaymentReasons(const QByteArray& bytes);
// The file as written: each reason in Windows-1252 followed by CR LF; an
// empty list is an empty file. Every reason must fit the code page. The one
// list whose Windows-1252 bytes would read as UTF-8 (a first reason beginning
// "ï»¿") is written in UTF-8 behind its mark, so that it reads back as it was.
QByteArray PaymentReasonBytes(const QStringList& reasons);

// The list in the program folder; empty when the file is missing or unreadable.
QStringList ReadPaymentReasons();

// Why a list cannot be written, if it cannot.
enum class ReasonWriteResult { Written, Unchanged, NotInCodePage, Failed };
// Rewrites the file whole through a temporary file and a rename; the previous
// file stays whole on failure. A reason the code page cannot hold is never
// written altered: nothing is written then. A file that already holds these
// exact bytes is left alone.
ReasonWriteResult WritePaymentReasons(const QStringList& reasons);

// A reason as typed or pasted, ready for the list: line breaks and other
// control characters become blanks (a paste cannot split a reason in two
// lines), then trimmed.
QString CleanReasonEntry(const QString& text);

// Characters the entry field drops when typed (not when pasted): & / < >,
// U+0080, the pound and degree signs and the accented letters the list's
// typing has always refused.
bool IsRefusedReasonKey(QChar c);

// Where an import writes the chosen reason: the page and the reason line a
// token names ("ric_art_03" -> frmRicevute.txtCausale03); nothing for any
// other token. Tokens compare exactly, case included.
struct ReasonTarget {
  QString page;
  QString field;
};
std::optional<ReasonTarget> FindReasonTarget(const QString& token);

}  // namespace domarel
