#pragma once
// The shell opener: the only road by which the program hands a document,
// folder, e-mail link or web page to the desktop. It takes a path or a URL,
// never a command line, and reports nothing: what the desktop does with it is
// the desktop's business.

#include <QString>
#include <QUrl>

namespace domarel {

class TMisc {
 public:
  // Opens a URL as it is (a web address, a built mailto: link).
  static void Open(const QUrl& url);
  // Opens a local file or folder by its full path, blanks and all.
  static void OpenFile(const QString& path);
  // Opens a new e-mail to address with subject and body, properly encoded;
  // an empty address opens a bare "mailto:".
  static void OpenMail(const QString& address, const QString& subject = QString(), const QString& body = QString());
  // Builds the mailto: link OpenMail opens.
  static QUrl MailUrl(const QString& address, const QString& subject, const QString& body);
};

// Addresses of the product.
inline constexpr char kProductWebSite[] = "https://www.domarel.it/";
inline constexpr char kSupportEmail[] = "assistenza@domarel.it";

}  // namespace domarel
