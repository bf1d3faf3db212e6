// The picture's own types in the window's toolkit: a pixel buffer shown as a QImage over the
// same pixels (no copy), and the colour, point and rectangle as Qt's.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include "platform/graphics/Bitmapa.h"

namespace platform {

// A QImage (Format_RGB32) over Obraz's pixels: painting on it draws into Obraz. Valid while
// Obraz lives and is not assigned.
inline QImage WrapImage(TBitmapa& Obraz) {
  return QImage(reinterpret_cast<uchar*>(Obraz.Data()), Obraz.Width(), Obraz.Height(),
                static_cast<qsizetype>(Obraz.BytesPerLine()), QImage::Format_RGB32);
}

// The same, read only: a change to the QImage makes a copy of its own first.
inline QImage WrapImage(const TBitmapa& Obraz) {
  return QImage(reinterpret_cast<const uchar*>(Obraz.Data()), Obraz.Width(), Obraz.Height(),
                static_cast<qsizetype>(Obraz.BytesPerLine()), QImage::Format_RGB32);
}

// A copy of Obraz's pixels as opaque colours (any format); null for a null image.
inline TBitmapa BitmapaOf(const QImage& Obraz) {
  const QImage Rgb = Obraz.convertToFormat(QImage::Format_RGB32);
  TBitmapa Kopie(Rgb.width(), Rgb.height());
  for (int Y = 0; Y < Kopie.Height(); ++Y) {
    const auto* Radek = reinterpret_cast<const QRgb*>(Rgb.constScanLine(Y));
    for (int X = 0; X < Kopie.Width(); ++X) {
      Kopie.SetPixel(X, Y, 0xFF000000u | Radek[X]);
    }
  }
  return Kopie;
}

inline QColor QColorOf(TBarva Barva) {
  return QColor(Barva.Red(), Barva.Green(), Barva.Blue());
}

inline QRect QRectOf(const TObdelnik& Obdelnik) {
  return QRect(Obdelnik.X, Obdelnik.Y, Obdelnik.Sirka, Obdelnik.Vyska);
}

inline TBod BodOf(QPoint Bod) {
  return TBod{Bod.x(), Bod.y()};
}

}  // namespace platform
