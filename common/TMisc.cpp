#include "TMisc.h"

#include "common/Platform.h"

#include <QUrlQuery>

namespace domarel {

void TMisc::Open(const QUrl& url) {
  if (!url.isValid() || url.isEmpty()) return;
  platform().openUrl(url);
}

void TMisc::OpenFile(const QString& path) {
  if (path.isEmpty()) return;
  Open(QUrl::fromLocalFile(path));
}

QUrl TMisc::MailUrl(const QString& address, const QString& subject, const QString& body) {
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(address.trimmed(), QUrl::DecodedMode);
  QUrlQuery query;
  // Encode everything that could end a field, so the text reaches the mail
  // program exactly as written.
  const auto encode = [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
  if (!subject.isEmpty()) query.addQueryItem(QStringLiteral("subject"), encode(subject));
  if (!body.isEmpty()) query.addQueryItem(QStringLiteral("body"), encode(body));
  if (!query.isEmpty()) url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
  return url;
}

void TMisc::OpenMail(const QString& address, const QString& subject, const QString& body) {
  // An empty address still opens a bare "mailto:": the mail program starts a
  // message for the user to address.
  Open(MailUrl(address, subject, body));
}

}  // namespace domarel
