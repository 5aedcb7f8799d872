// The chime the build ships, decoded with a real MP3 decoder (sox with its
// MP3 format); skipped where none is installed.
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(Chime, IsAShortMp3ThatNeverClips) {
  // DOMAREL_CHIME is a string macro giving the chime's path.
  const QString chime = QStringLiteral(DOMAREL_CHIME);
  ASSERT_TRUE(QFileInfo::exists(chime));
  const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
  if (sox.isEmpty()) GTEST_SKIP() << "sox is not installed";
  QProcess decode;
  // sox "stat" with the null output "-n" decodes the whole file and writes its statistics to
  // standard error, which is why only that stream is read.
  decode.start(sox, {QStringLiteral("-t"), QStringLiteral("mp3"), chime, QStringLiteral("-n"), QStringLiteral("stat")});
  ASSERT_TRUE(decode.waitForFinished(30000));
  const QString out = QString::fromLocal8Bit(decode.readAllStandardError());
  // Only a failure that names a missing handler is a skip; any other failure fails the test and
  // shows sox's output.
  if (decode.exitCode() != 0 && out.contains(QStringLiteral("no handler"), Qt::CaseInsensitive))
    GTEST_SKIP() << "sox cannot read MP3 (libsox-fmt-mp3 missing)";
  ASSERT_EQ(decode.exitCode(), 0) << qPrintable(out);
  const auto value = [&out](const char* name) {
    // Each statistic is read from a "name: value" line; name is a regex fragment, hence the
    // escaped parentheses and the literal run of spaces in "RMS     amplitude".
    const auto m = QRegularExpression(QStringLiteral("%1:\\s+(-?[0-9.]+)").arg(QLatin1String(name))).match(out);
    EXPECT_TRUE(m.hasMatch()) << name;
    return m.captured(1).toDouble();
  };
  const double seconds = value("Length \\(seconds\\)");
  EXPECT_GE(seconds, 0.5);
  EXPECT_LE(seconds, 2.0);
  // The peak is the larger magnitude of the two extremes: a maximum of 0.6 and a minimum of -0.8
  // give 0.8.
  const double peak = std::max(value("Maximum amplitude"), -value("Minimum amplitude"));
  EXPECT_GT(peak, 0.1);   // audible
  EXPECT_LT(peak, 0.99);  // never at full scale
  EXPECT_GT(value("RMS     amplitude"), 0.01);
}

}  // namespace
