#pragma once
// Pictures of a window for a look, as it stands centred on screens of
// 1024x600 and 1366x768: name-1024x600.png and name-1366x768.png in dir.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QWidget>

namespace domarel::testing {

inline void SaveOnScreens(QWidget& window, const QString& dir, const QString& name) {
  const QImage shot = window.grab().toImage();
  for (const QSize screen : {QSize(1024, 600), QSize(1366, 768)}) {
    QImage canvas(screen, QImage::Format_RGB32);
    canvas.fill(QColor(0x40, 0x40, 0x40));
    QPainter p(&canvas);
    p.drawImage((screen.width() - shot.width()) / 2, (screen.height() - shot.height()) / 2, shot);
    p.end();
    canvas.save(QStringLiteral("%1/%2-%3x%4.png").arg(dir, name).arg(screen.width()).arg(screen.height()));
  }
}

}  // namespace domarel::testing
