#include "platform/graphics/PngBytes.h"

#include <QBuffer>

namespace platform {

QByteArray EncodePng(const QImage& Obraz) {
  QByteArray Bajty;
  QBuffer Buffer(&Bajty);
  if (Obraz.isNull() || !Buffer.open(QIODevice::WriteOnly) || !Obraz.save(&Buffer, "PNG")) {
    return {};
  }
  return Bajty;
}

}  // namespace platform
