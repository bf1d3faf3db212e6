// A picture as the bytes of a PNG file, made in memory so that the one writer of bytes
// (orvela::ReplaceFile) can write it whole or not at all.
#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// The PNG file of Obraz; empty for a null image or when encoding fails.
QByteArray EncodePng(const QImage& Obraz);

}  // namespace platform
