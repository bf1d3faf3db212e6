// A picture as the bytes of a PNG file, made in memory for the one writer of bytes.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/graphics/PngBytes.h"

namespace {

TEST(EncodePng, BytesDecodeToTheSamePixels) {
  QImage Obraz(5, 3, QImage::Format_RGB32);
  Obraz.fill(Qt::white);
  Obraz.setPixel(1, 2, qRgb(255, 0, 0));
  Obraz.setPixel(4, 0, qRgb(0, 255, 255));
  const QByteArray Png = platform::EncodePng(Obraz);
  ASSERT_TRUE(Png.startsWith("\x89PNG\r\n\x1a\n"));
  const QImage Zpet = QImage::fromData(Png, "PNG").convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(Zpet, Obraz);
}

TEST(EncodePng, NullImageGivesNoBytes) {
  EXPECT_TRUE(platform::EncodePng(QImage()).isEmpty());
}

}  // namespace
