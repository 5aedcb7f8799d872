#pragma once
// The shell's dialogs that cards, pages and export dialogs open: the help
// window and the tax-code and VAT-number checks. They are reached by their
// form names through the form set (RegisterDialog), so this layer does not
// depend on the shell that registers them.

#include <QString>
#include <QStringList>

class QWidget;

namespace domarel {

// The help channel: a help window owned by the caller with the topic and
// the paragraphs (joined by a blank line), shown modally and freed.
void ShowHelp(QWidget* owner, const QString& topic, const QString& text);
// Paragraphs joined as the help window shows them.
QString JoinHelpParagraphs(const QStringList& paragraphs);

// The tax-code button of every card: a non-empty all-digit code goes to the
// VAT check, anything else to the tax-code check, with the field trimmed.
void OpenTaxCodeCheck(QWidget* owner, const QString& field);
// The VAT-number button of every card.
void OpenVatNumberCheck(QWidget* owner, const QString& field);

}  // namespace domarel
